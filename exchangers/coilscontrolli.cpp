// Input checks, error message, price and weight of the physical coil model.
#include "coils.h"

#include "platform/basic/ui.h"

#include <cmath>

namespace exchangers {

using platform::vb::CLng;
using platform::vb::CSng;

namespace {

struct TestoErrore {
    const char* codice;
    const char* testo;
};

// One line per input-check code; a coil that fails shows every line it has.
constexpr TestoErrore testiErrore[] = {
    {"2", "Lunghezza o altezza della batteria nulla."},
    {"3", "Portata d'aria nulla."},
    {"4", "Conducibilit\u00e0 del materiale dei tubi non valida."},
    {"5", "Conducibilit\u00e0 del materiale delle alette non valida."},
    {"6", "Numero di ranghi non ammesso per la geometria della batteria."},
    {"7", "Le temperature dell'acqua e dell'aria non lasciano una differenza utile allo scambio."},
    {"8", "Salto termico dell'acqua fuori campo (da 0,1 a 100 K)."},
    {"9", "Salto termico dell'aria fuori campo (da 0,1 a 100 K) o acqua in uscita sotto la temperatura minima "
          "del fluido."},
    {"10", "Acqua in ingresso sotto la temperatura minima del fluido."},
    {"11", "La batteria non trova un bilancio con questi dati: nessun risultato."},
    {"12", "Geometria della batteria mancante o non valida."},
    {"13", "Propriet\u00e0 del fluido nei tubi non disponibili."},
    {"7201", "Refrigerante non presente nelle tabelle del refrigerante."},
    {"7202", "Le tabelle del refrigerante non danno uno stato per queste temperature."},
};

} // namespace

std::string testoErroreBatteria(const std::string& errore)
{
    if (errore == "100")
        return "Perdite di carico lato refrigerante troppo elevate. Aumentare il numero di circuiti.";
    if (errore == "101")
        return "Diminuire il DT di sottoraffreddamento.";
    std::string testo;
    std::size_t inizio = 0;
    for (auto fine = errore.find(';'); fine != std::string::npos; fine = errore.find(';', inizio)) {
        const auto codice = errore.substr(inizio, fine - inizio);
        for (const auto& t : testiErrore)
            if (codice == t.codice)
                testo += (testo.empty() ? "" : "\n") + std::string(t.testo);
        inizio = fine + 1;
    }
    return testo;
}

void cls_Coils::mostraErroreBatteria() const
{
    if (Errore.empty())
        return;
    platform::Beep();
    platform::MsgBox(testoErroreBatteria(Errore), platform::vbCritical | platform::vbOKOnly, "ATTENZIONE");
}

bool cls_Coils::controlliBatteria()
{
    Errore.clear();
    if (static_cast<long long>(Lunghezza) * Altezza == 0)
        Errore += "2;";
    if (qAria == 0)
        Errore += "3;";
    if (mat_Tubi.KMat <= 0)
        Errore += "4;";
    if (mat_Alette.KMat <= 0)
        Errore += "5;";
    if (NRanghi > 0 && !Geometria.rangoAmmesso(NRanghi))
        Errore += "6;";
    if (tipoBatteria == "BAF") {
        if (CSng(Tain - Twin) >= 1) {
            if (CSng(TaoutRic - Twin) <= 0 && QtRic == 0 && NRanghi == 0)
                Errore += "7;";
            else if (CSng(Tain - Twout) <= 0 && qwRic == 0)
                Errore += "7;";
        } else {
            Errore += "7;";
        }
        if (QtRic == 0 && NRanghi == 0 && (CSng(Tain - TaoutRic) < 0.1F || CSng(Tain - TaoutRic) > 100))
            Errore += "9;";
        if (qwRic <= 0 && (CSng(Twout - Twin) < 0.1F || CSng(Twout - Twin) > 100))
            Errore += "8;";
        Fluidi.initFluido(codFluidoTubi);
        if (Twin < Fluidi.getMinTemp())
            Errore += "10;";
    } else if (tipoBatteria == "BAC") {
        if (CSng(Twin - Tain) >= 1) {
            if (CSng(Twin - Taout) <= 0 && QtRic == 0 && NRanghi == 0)
                Errore += "7;";
            else if (CSng(Twout - Tain) <= 0 && qwRic == 0)
                Errore += "7;";
        } else {
            Errore += "7;";
        }
        if (QtRic == 0 && NRanghi == 0 && (CSng(TaoutRic - Tain) < 0.1F || CSng(TaoutRic - Tain) > 100))
            Errore += "9;";
        if (qwRic <= 0 && (CSng(Twin - Twout) < 0.1F || CSng(Twin - Twout) > 100))
            Errore += "8;";
        // The lowest temperature of the fluid held before this one is loaded.
        const double minimo = Fluidi.getMinTemp();
        Fluidi.initFluido(codFluidoTubi);
        if (qwRic <= 0 && Twout < minimo)
            Errore += "9;";
    } else if (tipoBatteria == "BCC") {
        if (QtRic == 0 && NRanghi == 0 && (CSng(TaoutRic - Tain) < 0.1F || CSng(TaoutRic - Tain) > 100))
            Errore += "9;";
        if (!(CSng(Tc - Tain) >= 1 && CSng(TSurr - Taout) > 0))
            Errore += "7;";
    } else if (tipoBatteria == "BED") {
        if (QtRic == 0 && NRanghi == 0 && (CSng(Tain - TaoutRic) < 0.1F || CSng(Tain - TaoutRic) > 100))
            Errore += "9;";
        if (!(CSng(Tain - TSurr) >= 1))
            Errore += "7;";
    }
    // The geometry must give tubes, free passages between tubes and fins,
    // and a tube-side correction: every correlation divides by them.
    const auto& g = Geometria;
    if (g.De <= 0 || g.Di <= 0 || g.PTubi <= g.De || g.PRanghi <= 0 || g.LD <= 0 || g.PA <= g.LD || g.kCorrKi <= 0) {
        Errore += "12;";
    } else if (Altezza != 0) {
        // At least one tube per row, and a tube count the coil can hold.
        const double tubi = platform::vb::roundHalfEven(Altezza / static_cast<double>(g.PTubi));
        if (tubi < 1 || tubi * std::max<Integer>(NRanghi, 1) > 32767)
            Errore += "2;";
    }
    return Errore.empty();
}

Long cls_Coils::get_Prezzo() const
{
    auto rs = db_.openDynaset("Prezzi", "NR = ? AND NT = ?", {static_cast<int>(NRanghi), static_cast<int>(NTubi)});
    if (!rs.hasCurrent())
        return 0;
    const double mm = rs.value("MM").toDouble();
    const double base = rs.value("Base").toDouble();
    const Long p1 = CLng(base + mm * Lunghezza * std::pow(2.5 / Geometria.PA, 0.05));
    const Long p2 = CLng(Geometria.KPrz * static_cast<double>(p1));
    const Long p3 = CLng((mat_Alette.PrzAlette - mat_Alette.PrzAletteSTD + 1) * static_cast<double>(p2));
    return CLng((mat_Tubi.PrzTubi - mat_Tubi.PrzTubiSTD + 1) * static_cast<double>(p3));
}

double cls_Coils::get_Peso() const
{
    const auto& g = Geometria;
    constexpr double pi = cls_Coils_Geometrie::pi;
    double peso = (g.PRanghi / 1000.0) * NRanghi * (Lunghezza / static_cast<double>(g.PA)) * (Altezza / 1000.0) *
                  mat_Alette.pesoSpecifico * (g.LD / 1000.0);
    if (peso > 0) {
        const Single l = CSng(Lunghezza / 1000.0 * NTubi * NRanghi);
        peso += mat_Tubi.pesoSpecifico * static_cast<double>(g.supTubo(l)) * 0.001 * g.spTubi;
        const double profondita = (g.RT + 55) / 1000.0;
        peso += (profondita * (Lunghezza / 1000.0) * 0.002 * 2 + profondita * (Altezza / 1000.0) * 0.002 * 2) *
                mat_Telaio.pesoSpecifico;
        std::string diam;
        const double d = g.diamCollmm(diam);
        peso += mat_Tubi.pesoSpecifico * static_cast<double>(CSng((2.0 * Altezza + 300) / 1000 * (d / 1000 * pi))) *
                0.001 * g.spCollettore();
    }
    return peso * 1.1;
}

} // namespace exchangers
