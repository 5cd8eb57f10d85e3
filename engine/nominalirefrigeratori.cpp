// The nominal ratings of chillers, heat pumps, units without condenser,
// condensing units and free-cooling chillers, chosen by the series code.
#include "nominali.h"

#include "calcolochiller.h"
#include "calcolomotocond.h"
#include "calcolopdc.h"
#include "freecooling.h"
#include "tipirefrigeratori.h"
#include "frame/core/readers.h"
#include "platform/basic/vbnum.h"

#include <cmath>

namespace engine {

using frame::leggiCampoNumero;
using frame::leggiCampoTesto;

namespace {

constexpr double rfEvap = 0.000022; // fouling, m²K/W
constexpr double rfCond = 0.000044;
constexpr Integer acqua = 0;
constexpr Integer fluidoCondCaldo = 7;  // condenser fluid of the 40 -> 45 °C water-cooled chillers
constexpr Integer fluidoFreeCooling = 6;

// The length test comes first because the unsigned subtraction would wrap for a text shorter than
// the ending, and compare would then throw. With "HT" and a series of 6 characters the comparison
// starts at position 4.
bool finisceCon(const std::string& s, const std::string& fine)
{
    return s.size() >= fine.size() && s.compare(s.size() - fine.size(), fine.size(), fine) == 0;
}

// Counts positions from 1, so the caller must never ask for position 0. A code that is too short
// gives '\0', which equals none of the digits tested below, and the caller falls into its default
// case.
char cifra(const std::string& codice, std::size_t posizione)
{
    return posizione <= codice.size() ? codice[posizione - 1] : '\0';
}

// The quantities of a rating: none count when its capacity is 0, whatever
// power its last pass left.
void aggiungi(ValutazioneNominale& v, const char* fattoreResa, const char* catResa, double resa,
              const char* fattorePotenza, const char* catPotenza, double potenza)
{
    v.grandezze.push_back({fattoreResa, catResa, resa, false, resa});
    // The test is also false for a capacity that is not a number, so the power becomes 0 then too.
    const double pa = resa > 0 ? potenza : 0;
    v.grandezze.push_back({fattorePotenza, catPotenza, pa, false, pa});
}

// A positive whole number read from a field that may hold text, or 0.
double numeroPositivo(const platform::dao::Recordset& riga, const char* campo)
{
    const double n = leggiCampoNumero(riga, campo);
    // NaN and infinity give 0 as well, so the caller can test ranges on an ordinary number before
    // it converts.
    return std::isfinite(n) && n > 0 ? n : 0;
}

} // namespace

// Rates the model at fixed conditions that depend on its type, and adds each capacity with its
// power to the result in the order cooling, then heating or free cooling. The limits are set anew
// before each kind of rating, so the two steps must stay together. A model without a series, or
// with a code of no type tested here, comes back with valutata false and no quantities; a rating
// that ends at capacity 0 still counts as valued.
ValutazioneNominale valutaRefrigeratore(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                                        platform::dao::Recordset& tabSerie)
{
    ValutazioneNominale v;
    const auto serie = serieDelModello(riga, tabSerie);
    if (!serie)
        return v;
    const std::string codice = leggiCampoTesto(riga, "codSerie");
    const double PfNom = leggiCampoNumero(riga, "PfNom");
    impostaLimiti(riga, tabSerie, "Est");

    double TE = 0, TC = 0, Pa = 0, qw = 0, dpw = 0;
    v.valutata = true;
    if (isTipoRefrigeratore(codice)) {
        double Pf = 0;
        if (isCondensazioneAriaRefr(codice)) {
            // The series name decides here, not the code: a name ending in "HT" is rated with
            // water from 23 to 18 °C instead of 12 to 7 °C, the same 5 K drop at the same 35 °C
            // air.
            const bool altaTemperatura = finisceCon(*serie, "HT");
            Pf = calcoloChillerAria(db, riga, *serie, acqua, rfEvap, 35, altaTemperatura ? 23 : 12,
                                    altaTemperatura ? 18 : 7, TE, TC, Pa, qw, dpw);
        } else {
            // A '4' as sixth character of the code moves the condenser water from 30 -> 35 to 40
            // -> 45 °C and changes its fluid with it; the evaporator side stays at 12 -> 7 °C on
            // water.
            const bool caldo = cifra(codice, 6) == '4';
            double qwCond = 0, dpwCond = 0;
            Pf = calcoloChillerAcqua(db, riga, *serie, acqua, caldo ? fluidoCondCaldo : acqua, rfEvap, rfCond,
                                     caldo ? 40 : 30, caldo ? 45 : 35, 12, 7, TE, TC, Pa, qw, dpw, qwCond, dpwCond);
        }
        aggiungi(v, "kCorrPf", "PfNom", Pf, "kCorrPa", "PaNom", Pa);
    } else if (isTipoPompaCaloreRefr(codice)) {
        double Pf = 0, Pt = 0, Pat = 0;
        if (isCondensazioneAriaRefr(codice)) {
            // For heat pumps the code's first two characters decide, and the choice holds for both
            // ratings: "08" cools water to 18 instead of 7 °C and heats it to 35 instead of 45 °C.
            const bool altaTemperatura = codice.rfind("08", 0) == 0;
            Pf = calcoloChillerAria(db, riga, *serie, acqua, rfEvap, 35, altaTemperatura ? 23 : 12,
                                    altaTemperatura ? 18 : 7, TE, TC, Pa, qw, dpw);
            aggiungi(v, "kCorrPf", "PfNom", Pf, "kCorrPa", "PaNom", Pa);
            // The cooling limits have served by now; the heating rating below needs its own.
            impostaLimiti(riga, tabSerie, "Inv");
            // The heating water flow is that of the catalogue capacity.
            const float r = PfNom > 0 && Pf > 0 ? platform::vb::CSng(PfNom / Pf) : 0.0f;
            // With a catalogue capacity of 100, a rated one of 80 and a cooling flow of 4, r is
            // 1.25 and the heating flow 5. When either capacity is not above 0, r and the flow are
            // 0.
            double TwIn = 0, qwCaldo = r * qw, dpwCaldo = 0;
            Pt = calcoloPdcAriaAcqua(db, riga, *serie, acqua, rfEvap, 7, 87, TwIn, altaTemperatura ? 35 : 45, TE, TC,
                                     Pat, qwCaldo, dpwCaldo);
        } else {
            double qwCond = 0, dpwCond = 0;
            Pf = calcoloChillerAcqua(db, riga, *serie, acqua, acqua, rfEvap, rfCond, 30, 35, 12, 7, TE, TC, Pa, qw,
                                     dpw, qwCond, dpwCond);
            aggiungi(v, "kCorrPf", "PfNom", Pf, "kCorrPa", "PaNom", Pa);
            impostaLimiti(riga, tabSerie, "Inv");
            // Unlike the air-cooled case, both water flows start from 0 rather than from the
            // cooling flow: the user side is given by 40 -> 45 °C and the source side by 15 -> 10
            // °C.
            double TwInUt = 40, TwInSorg = 15, qwSorg = 0, dpwSorg = 0, qwUt = 0, dpwUt = 0;
            Pt = calcoloPdcAcquaAcqua(db, riga, *serie, acqua, acqua, rfEvap, rfCond, TwInUt, 45, TwInSorg, 10, TE, TC,
                                      Pat, qwSorg, dpwSorg, qwUt, dpwUt);
        }
        aggiungi(v, "kCorrPt", "PtNom", Pt, "kCorrPat", "PatNom", Pat);
    } else if (isTipoMotoevaporante(codice)) {
        // The condensing temperature is imposed at 45 °C, so only the evaporating one is left for
        // the rating to find.
        const double Pf = calcoloChillerTcImposto(db, riga, *serie, acqua, rfEvap, 12, 7, TE, 45, Pa, qw, dpw);
        aggiungi(v, "kCorrPf", "PfNom", Pf, "kCorrPa", "PaNom", Pa);
    } else if (isTipoMotocondensante(codice)) {
        // The evaporating temperature is imposed here: 5 °C when the third character of the code
        // is '3', otherwise 4 °C. TC comes out of the rating.
        TE = cifra(codice, 3) == '3' ? 5 : 4; // R410A
        const double Pf = isCondensazioneAriaRefr(codice)
                              ? calcoloMotocondAria(db, riga, *serie, 35, TE, TC, Pa)
                              : calcoloMotocondAcqua(db, riga, *serie, acqua, rfCond, 15, 35, qw, dpw, TE, TC, Pa);
        aggiungi(v, "kCorrPf", "PfNom", Pf, "kCorrPa", "PaNom", Pa);
        if (isTipoMotocondReversibile(codice)) {
            impostaLimiti(riga, tabSerie, "Inv", true);
            double Pat = 0;
            const double Pt = calcoloMotocondPdc(db, riga, *serie, 7, 87, 40, Pat);
            aggiungi(v, "kCorrPt", "PtNom", Pt, "kCorrPat", "PatNom", Pat);
        }
    } else if (isTipoMotoevaporantePdc(codice)) {
        const double Pf = calcoloChillerTcImposto(db, riga, *serie, acqua, rfEvap, 12, 7, TE, 45, Pa, qw, dpw);
        aggiungi(v, "kCorrPf", "PfNom", Pf, "kCorrPa", "PaNom", Pa);
        impostaLimiti(riga, tabSerie, "Inv", true);
        // The heating flow starts from the cooling flow as it is, without the scaling to the
        // catalogue capacity used for the air-cooled heat pumps.
        double TwIn = 40, Pat = 0, qwCaldo = qw, dpwCaldo = 0;
        const double Pt =
            calcoloPdcTeImposto(db, riga, *serie, acqua, 0, TwIn, 45, 4, TC, Pat, qwCaldo, dpwCaldo);
        aggiungi(v, "kCorrPt", "PtNom", Pt, "kCorrPat", "PatNom", Pat);
    } else if (isTipoFreeCooling(codice)) {
        const double Pf =
            calcoloChillerAria(db, riga, *serie, fluidoFreeCooling, rfEvap, 35, 15, 10, TE, TC, Pa, qw, dpw);
        aggiungi(v, "kCorrPf", "PfNom", Pf, "kCorrPa", "PaNom", Pa);
        double Pfc = 0;
        // The free-cooling coils need a whole number of coils and an air
        // flow; without them the coil is not rated.
        const double nBatt = numeroPositivo(riga, "nBattFC");
        const double qAria = numeroPositivo(riga, "qAriaFC");
        // Pf above 0 protects the division in the flow below, and the bounds on the coil count
        // keep CInt within a 16-bit Integer. The water flow is scaled to the catalogue capacity:
        // nominal 50, rated 40 and qw 8 give 10.
        if (Pf > 0 && nBatt >= 1 && nBatt <= 32767 && qAria > 0) {
            double TwOut = 0, dpwFC = 0;
            Pfc = calcoloFreeCooling(leggiCampoTesto(riga, "BattFC"), platform::vb::CInt(nBatt), 5, 15, TwOut,
                                     PfNom * qw / Pf, dpwFC, qAria, fluidoFreeCooling,
                                     leggiCampoNumero(riga, "kCorrPfc"));
        }
        // Added even when the coil was not rated, with capacity 0, so a free-cooling chiller has
        // three quantities in every case. It has no power beside it and so does not go through
        // aggiungi.
        v.grandezze.push_back({"kCorrPfc", "PfcNom", Pfc, false, Pfc});
    } else {
        v.valutata = false;
    }
    return v;
}

} // namespace engine
