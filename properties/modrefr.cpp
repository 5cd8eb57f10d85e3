#include "modrefr.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/dao/guasto.h"
#include "platform/dao/keptbystamp.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <vector>

namespace properties {

using platform::dao::Value;
using platform::vb::CSng;

platform::dao::Database dbRefrigeranti;
platform::dao::Recordset rsPropMiscele;
std::string refrigeranteCorrente;
double CPLRefr = 0;
double CPVRefr = 0;
double CTLRefr = 0;
double DLRefr = 0;
double DVRefr = 0;
double RMULRefr = 0;
double RMUVRefr = 0;
double caloreLatenteRefr = 0;

namespace {

enum Campo { cT, cP, cHXL, cHL, cHV, cHXV, cHSURR, cCPL, cCPV, cCTL, cDL, cDV, cRMUL, cRMUV, nCampi };
constexpr std::array<const char*, nCampi> nomiCampi = {"T",   "P",   "HXL", "HL",  "HV",  "HXV",  "HSURR",
                                                       "CPL", "CPV", "CTL", "DL",  "DV",  "RMUL", "RMUV"};

using Riga = std::array<float, nCampi>;

// The rows of one refrigerant in the order of index "PrimaryKey" (T), and the
// order of index "Pressione" (P) over them.
struct Serie {
    std::vector<Riga> righe;
    std::vector<int> perPressione;
};

// The rows of each refrigerant by lower-case name, taken when the table is
// opened (it is only read during a run), so that a look-up is a search among
// a hundred rows instead of a seek over the table. The next run takes them
// again while the table's stamp stands.
using Miscele = std::map<std::string, Serie>;
platform::dao::KeptByStamp<Miscele> tenute;
const Miscele nessuna;

// The open table as the look-ups read it.
struct Tabella {
    const Miscele* miscele = &nessuna;    // in `tenute`
    std::string ultimoNome;               // the last name asked for, as given
    const Serie* ultimaSerie = nullptr;   // and its rows (nullptr: those of R22 missing too)
    bool ultimoValido = false;
} tab;

// Opens not yet closed: a run inside another run (a calibration that rates
// through a selection, say) keeps the table of the outer one open.
int aperture = 0;

// A look-up with no table open would take no refrigerant's properties.
void richiediTabella()
{
    if (aperture == 0)
        throw platform::dao::DaoError(platform::VbError::DatabaseError,
                                      "Refrigeranti.mdb: refrigerant look-up with the property table closed",
                                      "Refrigeranti.mdb");
}

std::string minuscolo(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A number of the current row as the numeric field reader gives it: single
// precision, Null or unreadable as 0.
float numero(int i, const char* nome)
{
    if (i < 0)
        return 0;
    const Value v = rsPropMiscele.value(i);
    if (v.isNull())
        return 0;
    if (v.isText())
        return frame::leggiCampoNumero(rsPropMiscele, nome);
    return CSng(v.toDouble());
}

const Serie* serie(const std::string& nome)
{
    richiediTabella();
    if (tab.ultimoValido && nome == tab.ultimoNome)
        return tab.ultimaSerie;
    auto it = tab.miscele->find(minuscolo(nome));
    if (it == tab.miscele->end())
        it = tab.miscele->find("r22");
    tab.ultimoNome = nome;
    tab.ultimaSerie = it == tab.miscele->end() ? nullptr : &it->second;
    tab.ultimoValido = true;
    return tab.ultimaSerie;
}

// The row pair of a lookup at key value x: k the first row at or above x and
// j the row below it, both of the refrigerant's own rows. Below its first row
// the pair is its first two rows, above its last row its last two, so the line
// through them is extended. `esatta`: x falls on row k. False when neither the
// refrigerant nor R22 has rows.
bool coppia(Campo chiave, const std::string& nome, double x, const Riga*& k, const Riga*& j, bool& esatta)
{
    const Serie* s = serie(nome);
    if (!s || s->righe.empty())
        return false;
    const int n = static_cast<int>(s->righe.size());
    auto riga = [&](int pos) -> const Riga& {
        return chiave == cP ? s->righe[s->perPressione[pos]] : s->righe[pos];
    };
    int lo = 0, hi = n; // first position whose key is >= x
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (static_cast<double>(riga(mid)[chiave]) >= x)
            hi = mid;
        else
            lo = mid + 1;
    }
    esatta = false;
    if (lo < n) {
        k = &riga(lo);
        if (CSng(x) >= (*k)[chiave]) {
            esatta = true;
            return true;
        }
        if (lo >= 1) {
            j = &riga(lo - 1);
            return true;
        }
        k = &riga(0); // below the first row
        if (n < 2) {
            esatta = true;
            return true;
        }
        j = &riga(1);
        return true;
    }
    k = &riga(n - 1); // above the last row
    if (n < 2) {
        esatta = true;
        return true;
    }
    j = &riga(n - 2);
    return true;
}

// y(x) on the line through rows k and j.
double valore(const Riga& k, const Riga* j, bool esatta, Campo chiave, Campo y, double x)
{
    if (esatta)
        return k[y];
    const double s = (static_cast<double>(k[y]) - (*j)[y]) / (static_cast<double>(k[chiave]) - (*j)[chiave]);
    return s * x + ((*j)[y] - (*j)[chiave] * s);
}

// The rows of the open table by refrigerant, taken again only when the
// table changed since they were last taken.
const Miscele* righeDellaTabella()
{
    if (const Miscele* kept = tenute.find(rsPropMiscele.tableStamp()))
        return kept;
    Miscele miscele;
    std::array<int, nCampi> pos{};
    for (int c = 0; c < nCampi; ++c)
        pos[c] = rsPropMiscele.fieldIndex(nomiCampi[c]);
    for (; rsPropMiscele.hasCurrent(); rsPropMiscele.moveNext()) {
        Riga r{};
        for (int c = 0; c < nCampi; ++c)
            r[c] = numero(pos[c], nomiCampi[c]);
        miscele[minuscolo(frame::leggiCampoTesto(rsPropMiscele, "Miscela"))].righe.push_back(r);
    }
    for (auto& [nome, s] : miscele) {
        s.perPressione.resize(s.righe.size());
        for (size_t i = 0; i < s.righe.size(); ++i)
            s.perPressione[i] = static_cast<int>(i);
        std::stable_sort(s.perPressione.begin(), s.perPressione.end(),
                         [&](int a, int b) { return s.righe[a][cP] < s.righe[b][cP]; });
    }
    const Miscele* tenuta = &tenute.keep(std::move(miscele));
    rsPropMiscele.moveFirst();
    return tenuta;
}

} // namespace

void apriPropMiscele()
{
    if (aperture > 0) {
        ++aperture;
        return;
    }
    // A file that cannot be read is told by name and cause, and left closed:
    // the table counts as open only once its rows are taken, so that the
    // next open tries again (a mended file) instead of finding it open and empty.
    try {
        platform::dao::suFile(frame::percorsoApp + "Refrigeranti.mdb", [] {
            dbRefrigeranti = frame::apriDatabase("Refrigeranti.mdb");
            rsPropMiscele = dbRefrigeranti.openTable("PropMiscele");
            rsPropMiscele.setIndex("PrimaryKey");
            tab = {};
            tab.miscele = righeDellaTabella();
        });
    } catch (...) {
        tab = {};
        rsPropMiscele.close();
        dbRefrigeranti.close();
        throw;
    }
    aperture = 1;
}

void chiudiPropMiscele()
{
    if (aperture == 0 || --aperture > 0)
        return;
    rsPropMiscele.close();
    dbRefrigeranti.close();
    tab = {};
}

std::string nomeTabellaRefrigerante(const std::string& refrigerante)
{
    richiediTabella();
    return tab.miscele->count(minuscolo(refrigerante)) ? refrigerante : std::string("R22");
}

double getPsat_T(const std::string& refrigerante, double T)
{
    const Riga *k = nullptr, *j = nullptr;
    bool esatta = false;
    return coppia(cT, refrigerante, T, k, j, esatta) ? valore(*k, j, esatta, cT, cP, T) : 0;
}

double getTsat_P(const std::string& refrigerante, double P)
{
    const Riga *k = nullptr, *j = nullptr;
    bool esatta = false;
    return coppia(cP, refrigerante, P, k, j, esatta) ? valore(*k, j, esatta, cP, cT, P) : 0;
}

double getEffettoFrigorifero(const std::string& refrigerante, double Te, double surriscaldamento, double Tc,
                             double sottoraffreddamento)
{
    const Riga *k = nullptr, *j = nullptr;
    bool esatta = false;

    const double tLiquido = Tc - sottoraffreddamento;
    if (!coppia(cT, refrigerante, tLiquido, k, j, esatta))
        return 0;
    const double hxl = valore(*k, j, esatta, cT, cHXL, tLiquido);

    coppia(cT, refrigerante, Te, k, j, esatta);
    // The latent heat comes from the row at or above Te, not interpolated.
    caloreLatenteRefr = (static_cast<double>((*k)[cHV]) - (*k)[cHL]) / 4186.8;
    const double hxv = valore(*k, j, esatta, cT, cHXV, Te);
    const double hsurr = valore(*k, j, esatta, cT, cHSURR, Te);
    CPLRefr = valore(*k, j, esatta, cT, cCPL, Te);
    CPVRefr = valore(*k, j, esatta, cT, cCPV, Te);
    CTLRefr = valore(*k, j, esatta, cT, cCTL, Te);
    DLRefr = valore(*k, j, esatta, cT, cDL, Te);
    DVRefr = valore(*k, j, esatta, cT, cDV, Te);
    RMULRefr = valore(*k, j, esatta, cT, cRMUL, Te);
    RMUVRefr = valore(*k, j, esatta, cT, cRMUV, Te);
    return (hxv + (hsurr - hxv) * surriscaldamento / 50 - hxl) / 4186.8;
}

} // namespace properties
