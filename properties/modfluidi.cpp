#include "modfluidi.h"
#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "platform/basic/regional.h"
#include "platform/basic/vberror.h"
#include "platform/dao/keptbystamp.h"

namespace properties {

using platform::VbError;
using platform::vb::Integer;

platform::dao::Database dbFluidi;
platform::dao::Recordset rsCoeffFluidi;
TabellaFluido tabellaFluido{};
std::array<float, puntiFluido> vCpf{};
float cpfFluido = 0;
double cpFluido = 0;
double densitaFluido = 0;
double viscositaFluido = 0;

namespace {

// Opened with the coefficients: every rating on a brine asks for its concentration.
platform::dao::Recordset rsConcentrazioni;

[[noreturn]] void fuoriIntervallo() { throw VbError(VbError::SubscriptOutOfRange, "Subscript out of range"); }

float numero(const std::string& testo) { return static_cast<float>(platform::Regional::current().parse(testo).value_or(0.0)); }

} // namespace

void apriCoeffFluidi()
{
    dbFluidi = frame::apriDatabase("fluidi.mdb");
    rsCoeffFluidi = dbFluidi.openTable("CoeffFluidi");
    rsCoeffFluidi.setIndex("PrimaryKey");
    rsConcentrazioni = dbFluidi.openTable("Concentrazioni");
}

void chiudiCoeffFluidi()
{
    rsCoeffFluidi.close();
    rsConcentrazioni.close();
    dbFluidi.close();
}

Integer getConcentrazione(Integer codice)
{
    // The small table as the data layer holds it in memory, each code looked
    // up once while the table stays as it is: the ratings ask for every
    // model, and a statement on the file each time costs more than the
    // rating's arithmetic.
    static platform::dao::KeptByStamp<std::string, Integer> lette; // the field's text, "" without a row
    platform::dao::Recordset proprio; // when the coefficients were not opened here
    if (!rsConcentrazioni.isOpen())
        proprio = dbFluidi.openTable("Concentrazioni");
    platform::dao::Recordset& rs = rsConcentrazioni.isOpen() ? rsConcentrazioni : proprio;
    const std::string* testo = lette.find(rs.tableStamp(), codice);
    if (!testo) {
        const platform::dao::Value chiave(static_cast<int>(codice));
        std::string letto;
        for (rs.moveFirst(); rs.hasCurrent(); rs.moveNext())
            if (!rs.value("Codice").isNull() && platform::dao::compareKeys(rs.value("Codice"), chiave) == 0) {
                letto = frame::utilita.getField(rs, "Concentrazione");
                break;
            }
        testo = &lette.keep(codice, letto);
    }
    // "Altro" (a fluid without data), any other text and no row give 0.
    const auto v = platform::Regional::current().parse(*testo);
    return v ? platform::vb::CInt(*v) : Integer{0};
}

void loadFluidi(platform::FillableList& lista)
{
    auto rs = dbFluidi.openQuery("select Fluido, cpf from Fluidi where Lingua=? order by codice",
                                 {frame::linguaCorrente});
    lista.clear();
    for (int pos = 0; rs.hasCurrent(); ++pos, rs.moveNext()) {
        lista.addItem(frame::utilita.getField(rs, "Fluido"));
        if (pos >= puntiFluido)
            fuoriIntervallo();
        vCpf[pos] = numero(frame::utilita.getField(rs, "cpf"));
    }
    if (lista.listCount() > 0)
        lista.setListIndex(0);
}

std::string getFluidoLingua(Integer lingua, const std::string& fluido)
{
    auto q = dbFluidi.openQuery("SELECT Codice, Fluido FROM Fluidi WHERE Fluido = ?", {fluido});
    if (!q.hasCurrent())
        return {};
    const int codice = static_cast<int>(q.value("Codice").toDouble());
    q.close();
    auto t = dbFluidi.openTable("Fluidi");
    t.setIndex("PrimaryKey");
    t.seek("=", {static_cast<int>(lingua), codice});
    return t.noMatch() ? std::string() : frame::utilita.getField(t, "Fluido");
}

bool fluidoNoto(Integer codice)
{
    if (codice < 0 || codice >= puntiFluido || !rsCoeffFluidi.isOpen())
        return false;
    // Every run asks for its fluids: each is sought once while the table stays as it is.
    static platform::dao::KeptByStamp<bool, Integer> noti;
    if (const bool* noto = noti.find(rsCoeffFluidi.tableStamp(), codice))
        return *noto;
    rsCoeffFluidi.seek(">=", {static_cast<int>(codice)});
    return noti.keep(codice, !rsCoeffFluidi.noMatch() && !rsCoeffFluidi.eof() &&
                                 rsCoeffFluidi.value(rsCoeffFluidi.fieldIndex("Fluido")).toDouble() == codice);
}

void caricaFluido(Integer codice)
{
    // A rating loads its fluid for every coil: each is taken once while the table stays as it is.
    static platform::dao::KeptByStamp<TabellaFluido, Integer> caricati;
    if (codice < 0 || codice >= puntiFluido)
        fuoriIntervallo();
    if (const TabellaFluido* caricato = caricati.find(rsCoeffFluidi.tableStamp(), codice)) {
        tabellaFluido = *caricato;
        cpfFluido = vCpf[codice];
        return;
    }
    // A fresh table: points the new fluid leaves empty must not keep the
    // previous fluid's values, and its end must read as conductivity 0.
    tabellaFluido = {};
    // The rows of one fluid lie together in index order; ">=" on the leading
    // field alone finds its first row.
    rsCoeffFluidi.seek(">=", {static_cast<int>(codice)});
    const int campi = rsCoeffFluidi.fieldCount();
    const int campoFluido = rsCoeffFluidi.fieldIndex("Fluido");
    const int campoS = rsCoeffFluidi.fieldIndex("S");
    while (!rsCoeffFluidi.eof() && rsCoeffFluidi.value(campoFluido).toDouble() == codice) {
        const std::string s = rsCoeffFluidi.value(campoS).toString();
        float PuntoFluido::*membro = s == "F"    ? &PuntoFluido::F
                                     : s == "C"  ? &PuntoFluido::C
                                     : s == "CS" ? &PuntoFluido::CS
                                     : s == "D"  ? &PuntoFluido::D
                                     : s == "V"  ? &PuntoFluido::V
                                                 : nullptr;
        for (int i = 2; i < campi; ++i) {
            const int punto = i - 2;
            if (punto >= puntiFluido)
                fuoriIntervallo();
            const auto v = rsCoeffFluidi.value(i);
            if (membro && !v.isNull())
                tabellaFluido[punto].*membro = static_cast<float>(v.toDouble());
        }
        rsCoeffFluidi.moveNext();
    }
    caricati.keep(codice, tabellaFluido);
    cpfFluido = vCpf[codice];
}

bool interpolaFluido(const TabellaFluido& tab, float T, double& C, double& CS, double& D, double& V)
{
    int sotto = -1, sopra = -1;
    for (int i = 0; i < puntiFluido; ++i) {
        if (tab[i].C == 0)
            break;
        if (T <= tab[i].F) {
            sopra = i;
            break;
        }
        sotto = i;
    }
    int a, b;
    if (sopra >= 1) {
        a = sopra - 1;
        b = sopra;
    } else if (sotto >= 1) {
        a = sotto - 1; // above the last point: along the last two
        b = sotto;
    } else {
        return false;
    }
    const double Fa = tab[a].F, Fb = tab[b].F, t = T;
    auto lin = [&](float PuntoFluido::*m) {
        return (static_cast<double>(tab[b].*m) * (Fa - t) + static_cast<double>(tab[a].*m) * (t - Fb)) / (Fa - Fb);
    };
    C = lin(&PuntoFluido::C);
    CS = lin(&PuntoFluido::CS);
    D = lin(&PuntoFluido::D);
    V = lin(&PuntoFluido::V);
    return true;
}

float getProprietaFluido(float T, double& C, double& CS, double& D, double& V)
{
    return interpolaFluido(tabellaFluido, T, C, CS, D, V) ? tabellaFluido[0].F : 0.0f;
}

double getTempMinFluido() { return tabellaFluido[0].F; }

Integer getCodiceAnticongelante(float T)
{
    // The codes run from water to the strongest antifreeze. A code without
    // rows is skipped; when no fluid reaches below T the one that reaches
    // lowest stays current.
    Integer migliore = -1;
    float minimo = 0;
    for (Integer codice = 0; codice < puntiFluido; ++codice) {
        caricaFluido(codice);
        if (tabellaFluido[0].C == 0)
            continue;
        const float tMin = static_cast<float>(getTempMinFluido());
        if (tMin < T)
            return codice;
        if (migliore < 0 || tMin < minimo) {
            migliore = codice;
            minimo = tMin;
        }
    }
    if (migliore < 0)
        return 0;
    caricaFluido(migliore);
    return migliore;
}

namespace {
double dividi(double a, double b)
{
    if (b == 0)
        throw VbError(VbError::DivisionByZero, "Division by zero");
    return a / b;
}
} // namespace

double getPortataFluido(double P, double t1, double t2, double cp, double rho)
{
    return dividi(P * 1000, (t1 - t2) * cp * rho) * 3600;
}

double getPotenzaFluido(double q, double t1, double t2, double cp, double rho)
{
    return (t1 - t2) * cp * rho * (q / 3600) / 1000;
}

double getDTFluido(double P, double q, double, double cp, double rho)
{
    return dividi(dividi(P * 1000, q / 3600), cp * rho);
}

} // namespace properties
