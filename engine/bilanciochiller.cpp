/*
 * Turns a model row into the pieces a chiller balance is built from, then supports its passes. The
 * row's fields become the tolerance, the exchanger pairs and the coil pair, whose catalogue links
 * are looked up before a rating. During the passes an Iterazione narrows the TE and TC brackets
 * from the imbalances given to it. Coil ratings go through the shared exchangers::Batteria, and
 * the water conversions load their fluid before reading its properties.
 */
#include "bilanciochiller.h"

#include "bilanciamento.h"
#include "caricabatterie.h"
#include "exchangers/coildx.h"
#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "exchangers/righescambiatori.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "properties/modfluidi.h"

#include <algorithm>
#include <cmath>

namespace engine {

using platform::vb::CInt;
using platform::vb::CSng;
using platform::vb::Integer;

namespace {

// Puts the index in place of the first "%": "Cond%Pozzo" with 2 gives "Cond2Pozzo". A name without
// "%" comes back unchanged.
std::string campo(const char* nome, int i)
{
    std::string s(nome);
    const auto p = s.find('%');
    if (p != std::string::npos)
        s.replace(p, 1, std::to_string(i));
    return s;
}

// Whether an exchanger the unit lists has no code or no row: `trovata`
// tells whether a code has one.
template <class Trovata>
bool manca(const Scambiatori& s, Trovata trovata)
{
    // An exchanger with a count of 0 is skipped, so a pair with both counts at 0 passes as not
    // missing; collegamentiEvap tests the total for that reason.
    for (int i = 0; i < 2; ++i) {
        if (s.n[i] <= 0)
            continue;
        if (s.cod[i].empty() || !trovata(s.cod[i]))
            return true;
    }
    return false;
}

} // namespace

ModelloChiller::ModelloChiller(const platform::dao::Recordset& riga, double frazioneTolleranza)
{
    const double v = frame::leggiCampoNumero(riga, "Refrigerante");
    // A fractional index gives an empty name instead of being cut to a neighbour: 2.5 would
    // otherwise become 2, "R407C".
    refrigerante = v == std::floor(v) ? nomeRefrigerante(static_cast<int>(v)) : std::string();
    r410a = refrigerante == "R410A";
    modello = frame::leggiCampoTesto(riga, "Modello");
    // The field is tested as text so that an empty one leaves pfNom and tol at 0, which makes
    // tolFinale fall back on the compressors' capacity.
    if (!frame::leggiCampoTesto(riga, "PfNom").empty()) {
        pfNom = frame::leggiCampoNumero(riga, "PfNom");
        tol = CSng(pfNom * frazioneTolleranza);
    }
    dte = frame::leggiCampoNumero(riga, "Dte");
    dtc = frame::leggiCampoNumero(riga, "Dtc");
}

// With PfNom 200 and a fraction of 0.001, tol is 0.2 kW but the result is 2 kW; without PfNom and
// with pc 150 it is 1.5 kW.
float ModelloChiller::tolFinale(double pc) const { return std::max(tol, CSng(0.01 * (pfNom > 0 ? pfNom : pc))); }

// Stops at the first side out of tolerance, so a balance is reported once even when both sides are
// out.
bool ModelloChiller::nonBilanciato(double pc, std::initializer_list<double> squilibri, double TE, double TC,
                                   const std::string& serie) const
{
    for (const double s : squilibri) {
        if (squilibrato(s, tolFinale(pc))) {
            segnalaNonBilanciato(TE, TC, serie, modello);
            return true;
        }
    }
    return false;
}

namespace {
// A chiller bracket has closed only when narrower than this, K. Its water
// sides can change by a third of their heat per kelvin or more (a small plate
// exchanger on a given flow, whose inlet follows the heat), and their
// tolerance is 1 % of the nominal capacity: a bracket of a few hundredths of
// a kelvin may still hold a balance point that is out of tolerance at its
// middle, and opening it again there threw the bisection's work away pass
// after pass. A closed bracket still opens again by the usual kelvin.
constexpr double chiusaChiller = 0.002;
constexpr double riaperturaChiller = 1;

Forcella forcellaChiller(double basso, double alto) { return Forcella(basso, alto, chiusaChiller, riaperturaChiller); }
} // namespace

Iterazione::Iterazione(double teLow, double teHigh, double tcLow, double tcHigh, double teLow2, double teHigh2,
                       double tcLow2, double tcHigh2, float tolleranza)
    : te(forcellaChiller(teLow, teHigh)), tc(forcellaChiller(tcLow, tcHigh)), riavvio{teLow2, teHigh2, tcLow2, tcHigh2},
      tol(tolleranza)
{
}

bool Iterazione::aggiornaTE(double TE, double pcomp, double pevap)
{
    // Evaporators taking more than the compressors deliver mean TE is too low: with 95 against 100
    // kW the balance point lies above TE.
    te.restringi(TE, pcomp < pevap, squilibrato(pcomp - pevap, tol));
    // After the one restart a further exit returns false, so the brackets can't restart endlessly;
    // nonBilanciato then judges the end state.
    if (!te.uscita() || riavviato)
        return false;
    te = forcellaChiller(riavvio[0], riavvio[1]);
    // TC restarts too, since its bounds were narrowed at TE values of the abandoned bracket.
    tc = forcellaChiller(riavvio[2], riavvio[3]);
    passi = 0;
    riavviato = true;
    return true;
}

void Iterazione::aggiornaTC(double TC, double pcomp, double pa, double pcond)
{
    // The condensers must reject capacity plus absorbed power: 100 + 30 kW against 120 puts the
    // balance point above TC. Within tolerance the TC bracket stays as it is.
    if (squilibrato(pcomp + pa - pcond, tol))
        tc.restringi(TC, pcomp + pa > pcond, true);
}

Scambiatori::Scambiatori(const platform::dao::Recordset& riga, const char* codice, const char* numero,
                         const char* piastre_, const char* tipo)
{
    for (int i = 0; i < 2; ++i) {
        cod[i] = frame::leggiCampoTesto(riga, campo(codice, i + 1));
        n[i] = CInt(frame::leggiCampoNumero(riga, campo(numero, i + 1)));
        piastre[i] = CInt(frame::leggiCampoNumero(riga, campo(piastre_, i + 1)));
    }
    // One type field serves both exchangers; any text other than "FT", an empty one included,
    // means plates.
    ft = frame::leggiCampoTesto(riga, tipo) == "FT";
}

Scambiatori scambiatoriEvap(const platform::dao::Recordset& riga)
{
    return Scambiatori(riga, "EVAP%", "NEvap%", "nPiastreEvap%", "tipoEvap");
}

bool collegamentiEvap(Compressori& compressori, const Scambiatori& evap, std::int16_t messaggio, const std::string& serie,
                      const std::string& modello)
{
    if (!compressori.collegati(serie, modello))
        return false;
    // Reached only with the compressors' links intact, so a model gets one message, not two.
    if (evap.totale() <= 0 || mancaEvaporatore(evap)) {
        segnalaCollegamento(messaggio, serie, modello, true);
        return false;
    }
    return true;
}

bool mancaEvaporatore(const Scambiatori& s)
{
    return manca(s, [&](const std::string& c) { return exchangers::rigaEvaporatore(!s.ft, c).trovata; });
}

bool mancaCondensatore(const Scambiatori& s)
{
    return manca(s, [&](const std::string& c) { return exchangers::rigaCondensatore(!s.ft, c).trovata; });
}

bool mancaBatteria(const std::string& codice, int numero)
{
    if (numero <= 0)
        return false;
    // An empty code with a count is a broken link in itself and needs no lookup.
    if (codice.empty())
        return true;
    // The seek moves the current row of the shared recordset, and noMatch answers for this last
    // seek.
    frame::rsBatterie.seek("=", {codice});
    return frame::rsBatterie.noMatch();
}

BatterieEsterne::BatterieEsterne(const platform::dao::Recordset& riga)
    : cod{frame::leggiCampoTesto(riga, "Cond1"), frame::leggiCampoTesto(riga, "Cond2")},
      n{CInt(frame::leggiCampoNumero(riga, "NCond1")), CInt(frame::leggiCampoNumero(riga, "NCond2"))}
{
}

bool BatterieEsterne::manca() const { return mancaBatteria(cod[0], 1) || mancaBatteria(cod[1], n[1]); }

// Rates each code once and multiplies by its count: 2 coils of 30000 W and 1 of 28000 W give 88
// kW. Afterwards exchangers::Batteria holds the last coil rated, not the sum.
double BatterieEsterne::valuta(double TE, double TC, double Ta, double UR, double qAria,
                               const std::string& refrigerante, bool prima) const
{
    double q = 0;
    for (int i = 0; i < 2; ++i) {
        if (n[i] <= 0)
            continue;
        setBatteriaBED(cod[i], TE, TC, Ta, UR, qAria, refrigerante);
        if (prima)
            exchangers::calcolaBatteria(exchangers::Batteria);
        else
            exchangers::calcolaBED(exchangers::Batteria);
        q += n[i] * exchangers::Batteria.Qt / 1000;
    }
    return q;
}

namespace {

bool proprieta(Integer codFluido, double tMedia, double& cp, double& rho)
{
    properties::caricaFluido(codFluido);
    double c = 0, v = 0;
    // Cleared first, so that values left unset read as no properties and the callers return 0.
    cp = 0;
    rho = 0;
    properties::getProprietaFluido(CSng(tMedia), c, cp, rho, v);
    return cp > 0 && rho > 0;
}

} // namespace

bool fluidiNoti(std::initializer_list<Integer> codici)
{
    for (const Integer c : codici)
        if (!properties::fluidoNoto(c))
            return false;
    return true;
}

double portataAcqua(Integer codFluido, double potenza, double t1, double t2)
{
    double cp = 0, rho = 0;
    // Equal temperatures are caught before the fluid is loaded. Between 30 and 35 °C the
    // properties are taken at 32.5; a fluid without usable cp or density also gives 0.
    if (t1 == t2 || !proprieta(codFluido, (t1 + t2) / 2, cp, rho))
        return 0;
    return properties::getPortataFluido(potenza, t1, t2, cp, rho);
}

double deltaTAcqua(Integer codFluido, double potenza, double portata, double tMedia)
{
    double cp = 0, rho = 0;
    // Written as a negation so that a flow that is not a number is turned away along with zero and
    // negative ones.
    if (!(portata > 0) || !proprieta(codFluido, tMedia, cp, rho))
        return 0;
    return properties::getDTFluido(potenza, portata, 0, cp, rho);
}

} // namespace engine
