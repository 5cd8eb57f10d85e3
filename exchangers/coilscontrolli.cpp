// Input checks, error message, price and weight of the physical coil model.
#include "coils.h"

#include "frame/core/messaggi.h"
#include "platform/basic/ui.h"

#include <algorithm>
#include <vector>

#include <cmath>

namespace exchangers {

using platform::vb::CLng;
using platform::vb::CSng;

namespace {

// The message of the texts database for each input-check code.
constexpr std::pair<const char*, std::int16_t> messaggiErrore[] = {
    {"2", 2802},  {"3", 2803},  {"4", 2804},     {"5", 2805},     {"6", 2806},   {"7", 2807},
    {"8", 2808},  {"9", 2809},  {"10", 2810},    {"11", 2811},    {"12", 2812},  {"13", 2813},
    {"7201", 2814}, {"7202", 2815}, {"100", 2816}, {"101", 2817},
};
// Introduces the list of model names in each closing message of a run.
constexpr std::int16_t msgModelliEsclusi = 2800;

// The messages of the codes in `errore` ("7;9;", or "100" alone), in order,
// each once.
std::vector<std::int16_t> messaggiDi(const std::string& errore)
{
    // Splits at the semicolons: "7;9;" yields "7" and "9", while "100" has no separator and is
    // taken whole. Codes missing from the table are dropped silently.
    std::vector<std::int16_t> numeri;
    std::size_t inizio = 0;
    while (inizio < errore.size()) {
        auto fine = errore.find(';', inizio);
        if (fine == std::string::npos)
            fine = errore.size();
        const auto codice = errore.substr(inizio, fine - inizio);
        // The checks can append one code twice, as with "2;" for a zero length and a height below
        // one tube, so a number already present is skipped.
        for (const auto& [c, n] : messaggiErrore)
            if (codice == c && std::find(numeri.begin(), numeri.end(), n) == numeri.end())
                numeri.push_back(n);
        // For an unterminated last code this lands past the end and closes the loop.
        inizio = fine + 1;
    }
    return numeri;
}

// The coils left out while a run lives: by cause, the models they belong to.
struct Esclusioni {
    // Number of BatterieEscluse objects alive; above zero, errors are collected instead of shown.
    int corse = 0;
    std::string modello;
    // A vector rather than a map, so causes are reported in the order in which they first
    // occurred.
    std::vector<std::pair<std::int16_t, std::vector<std::string>>> cause;
};
// The single collection shared by BatterieEscluse and mostraErroreBatteria, built on first use.
Esclusioni& esclusioni()
{
    static Esclusioni e;
    return e;
}

} // namespace

std::string testoErroreBatteria(const std::string& errore)
{
    std::string testo;
    for (const auto n : messaggiDi(errore))
        testo += (testo.empty() ? "" : "\n") + frame::testoMessaggio(n);
    return testo;
}

BatterieEscluse::BatterieEscluse() { ++esclusioni().corse; }

BatterieEscluse::~BatterieEscluse()
{
    auto& e = esclusioni();
    // Nested runs add to the same collection, and only the end of the outermost one reports it.
    if (--e.corse > 0)
        return;
    // The causes are moved out and the state reset before any message appears, so a run started
    // while a message is open would begin with an empty collection.
    auto cause = std::move(e.cause);
    e = {};
    if (cause.empty())
        return;
    platform::Beep();
    const std::string elenco = frame::testoMessaggio(msgModelliEsclusi);
    for (const auto& [n, modelli] : cause) {
        std::string nomi;
        for (const auto& m : modelli)
            nomi += (nomi.empty() ? "" : ", ") + m;
        frame::mostraMessaggio(n, "\n" + elenco + " " + nomi);
    }
}

// The name stays in force until the next call, so it must be set before the coil of that model is
// checked. Otherwise the exclusion is booked under the previous model.
void BatterieEscluse::modello(const std::string& nome) { esclusioni().modello = nome; }

// Reports the codes left in Errore. Inside a run it only files the current model under each cause,
// and outside one it shows a single message at once.
void cls_Coils::mostraErroreBatteria() const
{
    const auto numeri = messaggiDi(Errore);
    if (numeri.empty())
        return;
    auto& e = esclusioni();
    if (e.corse > 0) {
        for (const auto n : numeri) {
            auto causa = std::find_if(e.cause.begin(), e.cause.end(), [n](const auto& c) { return c.first == n; });
            if (causa == e.cause.end())
                causa = e.cause.insert(e.cause.end(), {n, {}});
            // A model tried in many variants is named once per cause, but can appear under several
            // causes.
            if (std::find(causa->second.begin(), causa->second.end(), e.modello) == causa->second.end())
                causa->second.push_back(e.modello);
        }
        return;
    }
    platform::Beep();
    std::string altre;
    // The first message goes by its number, so the text appended to it starts from the second.
    for (std::size_t i = 1; i < numeri.size(); ++i)
        altre += "\n" + frame::testoMessaggio(numeri[i]);
    frame::mostraMessaggio(numeri[0], altre);
}

// Gathers every failing code instead of stopping at the first, and returns true when there is
// none. For BAF and BAC it also leaves codFluidoTubi loaded in Fluidi.
bool cls_Coils::controlliBatteria()
{
    Errore.clear();
    // One product tests both dimensions for zero, widened so that it cannot overflow.
    if (static_cast<long long>(Lunghezza) * Altezza == 0)
        Errore += "2;";
    if (qAria == 0)
        Errore += "3;";
    if (mat_Tubi.KMat <= 0)
        Errore += "4;";
    if (mat_Alette.KMat <= 0)
        Errore += "5;";
    // Zero rows means the row count is still to be found, so there is nothing to check yet.
    if (NRanghi > 0 && !Geometria.rangoAmmesso(NRanghi))
        Errore += "6;";
    if (tipoBatteria == "BAF") {
        if (CSng(Tain - Twin) >= 1) {
            // The requested outlet air counts only when neither a capacity nor a row count is
            // given, since either of those decides the outlet itself. In the same way a given
            // water flow makes the outlet water a result.
            if (CSng(TaoutRic - Twin) <= 0 && QtRic == 0 && NRanghi == 0)
                Errore += "7;";
            else if (CSng(Tain - Twout) <= 0 && qwRic == 0)
                Errore += "7;";
        } else {
            Errore += "7;";
        }
        if (QtRic == 0 && NRanghi == 0 && (CSng(Tain - TaoutRic) < 0.1F || CSng(Tain - TaoutRic) > 100))
            Errore += "9;";
        // Rounding to single absorbs the noise of double subtraction: 12.1 - 12 gives
        // 0.0999999999999996, which rounds to 0.1F and passes.
        if (qwRic <= 0 && (CSng(Twout - Twin) < 0.1F || CSng(Twout - Twin) > 100))
            Errore += "8;";
        // The fluid must be loaded first, so that the minimum read next belongs to it.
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
        // A height of 10 mm at a tube pitch of 25 rounds to 0 tubes and is refused. Open rows
        // count as one, and 32767 is the largest value of a 16-bit integer.
        if (tubi < 1 || tubi * std::max<Integer>(NRanghi, 1) > 32767)
            Errore += "2;";
    }
    return Errore.empty();
}

// Looks up the price row by rows and tubes, then applies the corrections one after another. Each
// step is rounded to a whole number before the next, so merging or reordering them can change the
// result. A combination without a price row gives 0.
Long cls_Coils::get_Prezzo() const
{
    auto rs = db_.openDynaset("Prezzi", "NR = ? AND NT = ?", {static_cast<int>(NRanghi), static_cast<int>(NTubi)});
    if (!rs.hasCurrent())
        return 0;
    const double mm = rs.value("MM").toDouble();
    const double base = rs.value("Base").toDouble();
    // The fin pitch correction is 1 at 2.5 mm and about 1.011 at 2.0 mm, where more fins are
    // needed.
    const Long p1 = CLng(base + mm * Lunghezza * std::pow(2.5 / Geometria.PA, 0.05));
    const Long p2 = CLng(Geometria.KPrz * static_cast<double>(p1));
    // The material enters as its difference from the standard one: 0.15 above standard multiplies
    // the price by 1.15.
    const Long p3 = CLng((mat_Alette.PrzAlette - mat_Alette.PrzAletteSTD + 1) * static_cast<double>(p2));
    return CLng((mat_Tubi.PrzTubi - mat_Tubi.PrzTubiSTD + 1) * static_cast<double>(p3));
}

double cls_Coils::get_Peso() const
{
    const auto& g = Geometria;
    constexpr double pi = cls_Coils_Geometrie::pi;
    // Fins as solid plates: depth times height times thickness times the number of pitches along
    // the coil. The tube holes are not deducted.
    double peso = (g.PRanghi / 1000.0) * NRanghi * (Lunghezza / static_cast<double>(g.PA)) * (Altezza / 1000.0) *
                  mat_Alette.pesoSpecifico * (g.LD / 1000.0);
    // Without rows or length there is no coil, so headers and casing are left out too and the
    // result is 0.
    if (peso > 0) {
        const Single l = CSng(Lunghezza / 1000.0 * NTubi * NRanghi);
        peso += mat_Tubi.pesoSpecifico * static_cast<double>(g.supTubo(l)) * 0.001 * g.spTubi;
        const double profondita = (g.RT + 55) / 1000.0;
        // Four casing sheets 2 mm thick, two along the length and two along the height.
        peso += (profondita * (Lunghezza / 1000.0) * 0.002 * 2 + profondita * (Altezza / 1000.0) * 0.002 * 2) *
                mat_Telaio.pesoSpecifico;
        std::string diam;
        const double d = g.diamCollmm(diam);
        // Two headers, each as long as the coil's height plus 150 mm, unrolled into sheet of the
        // header's wall thickness.
        peso += mat_Tubi.pesoSpecifico * static_cast<double>(CSng((2.0 * Altezza + 300) / 1000 * (d / 1000 * pi))) *
                0.001 * g.spCollettore();
    }
    // Adds a flat ten percent.
    return peso * 1.1;
}

} // namespace exchangers
