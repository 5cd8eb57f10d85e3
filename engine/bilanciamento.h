#pragma once
#include "exchangers/newcoils.h"
#include "platform/dao/database.h"

#include <cstdint>
#include <functional>
#include <string>

// What every unit balance shares: the operating limits of the model being
// rated, the refrigerant index of the catalogue, the compressor pair, the
// coil database held open round the bisection loop, and the messages of a
// broken catalogue link or of a balance outside the limits.
namespace engine {

// Limits of the model being rated, °C, set by the caller before each balance;
// a balance point outside them (bounds included in the range) gives no result.
extern double TevMin, TevMax, TcMin, TcMax;

// Refrigerant name handed to the component models for the catalogue's index:
// 0 "R22", 1 "R134a", 2 "R407C", 3 "R410A", anything else "".
std::string nomeRefrigerante(int indice);

// Messages of a broken catalogue link (table Messaggi of the texts, in the
// interface language); the series and the model name follow.
inline constexpr std::int16_t msgMancaCompressore = 2851;
inline constexpr std::int16_t msgMancaEvaporatore = 2852;
inline constexpr std::int16_t msgMancaGasAria = 2853;
inline constexpr std::int16_t msgMancaCondAria = 2854;
inline constexpr std::int16_t msgMancaScambiatoreAcqua = 2855;
inline constexpr std::int16_t msgMancaRecuperatore = 2856;

// The broken-link message `messaggio` & " " & serie & " " & modello, after a
// beep when `conBeep`; while an AvvisoUnoPerCorsa lives, only the first of
// its run.
void segnalaCollegamento(std::int16_t messaggio, const std::string& serie, const std::string& modello, bool conBeep);

// Lives for one selection run: a broken catalogue link is reported once per
// run, not once per model of the series.
class AvvisoUnoPerCorsa {
public:
    AvvisoUnoPerCorsa();
    ~AvvisoUnoPerCorsa();
    AvvisoUnoPerCorsa(const AvvisoUnoPerCorsa&) = delete;
    AvvisoUnoPerCorsa& operator=(const AvvisoUnoPerCorsa&) = delete;
};

// Air temperatures the air-conditioner balances can rate, °C. The evaporating
// bracket [indoor − 30, indoor − 10] must lie inside the refrigerant tables
// (−40 to 70 °C) and leave the direct-expansion coils cooling; the condensing
// bracket [outdoor + 2, 70] must stay open.
struct CampoTemperatura {
    double min, max;
    bool contiene(double t) const { return t >= min && t <= max; }
};
inline constexpr CampoTemperatura campoAriaInterna{-10, 45};
inline constexpr CampoTemperatura campoAriaEsterna{-30, 60};
// Condenser water of the water-cooled air conditioners, °C: every shipped
// series condenses at most at 60 °C, 5 K (Dtc) above the leaving water, and
// water near freezing is no condenser water.
inline constexpr CampoTemperatura campoAcquaCondensatore{5, 55};
// The same for the water-cooled chillers and condensing units, which
// condense at most at 65 °C, 5 K above the leaving water.
inline constexpr CampoTemperatura campoAcquaCondensatoreRefrigeratori{5, 60};

// True when TE and TC lie within the limits.
bool entroLimiti(double TE, double TC);

// In calibration mode, the temperatures outside the limits, TC first, each in
// a plain box naming the model that cannot be calibrated.
void segnalaFuoriLimiti(double TE, double TC, const std::string& serie, const std::string& modello);

// True while a side's imbalance (kW), rounded to single precision, is at or
// above the tolerance.
bool squilibrato(double differenza, float tol);

// One temperature of a balance, found by halving its bracket. In a balance of
// two coupled sides the other temperature moves this side's balance point
// between passes, so an end set in an earlier pass may no longer hold: a
// bracket that has closed while its side is still out of balance opens again
// on the side the balance point lies, by a step that doubles each time, never
// beyond its starting bound. A bracket that closes on a starting bound cannot
// open further: the balance point lies outside it.
class Forcella {
public:
    Forcella(double basso, double alto);
    // A balance with a finer tolerance closes its bracket narrower (chiusa,
    // K) and opens it again by a smaller first step (riapertura, K).
    Forcella(double basso, double alto, double chiusa, double riapertura);
    double medio() const { return (basso_ + alto_) / 2; }
    double basso() const { return basso_; }
    double alto() const { return alto_; }
    // The side's balance point lies above `t` (`sopra`) or below it; `riapri`
    // when the side is still out of balance at `t`, so that a closed bracket
    // opens again.
    void restringi(double t, bool sopra, bool riapri);
    // True once the bracket has closed on a starting bound with its side out of
    // balance.
    bool uscita() const { return uscita_; }

private:
    double basso0_, alto0_, basso_, alto_;
    double chiusa_, riapertura_; // K
    bool uscita_ = false;
};

// The temperature at which one side of a balance closes, its imbalance
// (kW) monotone in it. From a first guess the search steps toward the
// balance, doubling its step, until the imbalance changes sign or the
// bracket [basso, alto] ends; then regula falsi (Illinois) closes on it;
// what the evaluation leaves behind belongs to the temperature returned. An
// imbalance that is not a number (the side cannot be rated there) ends the
// bracket before that temperature. `trovata` is false when the side keeps
// its sign over the whole bracket.
struct Radice {
    double t = 0;
    double squilibrio = 0;
    bool trovata = false;
};
Radice cercaRadice(const std::function<double(double)>& squilibrio, double basso, double alto, double inizio,
                   double passo, bool crescente, float tol);

// Both temperatures of a balance whose two sides each depend on both, as
// imbalances (kW) of (TE, TC): the evaporating side rising with TE, the
// condensing side falling with TC. TE is solved on the evaporating side for
// every TC tried, from the last TE found, and TC on the condensing side with
// that TE, so that no bound set at one TC is kept at another. The
// evaluations end at the (TE, TC) handed back.
struct Ricerca {
    double basso, alto, inizio, passo;
};
void bilancioAnnidato(const std::function<double(double, double)>& evaporante,
                      const std::function<double(double, double)>& condensante, Ricerca te, Ricerca tc, float tol,
                      double& TE, double& TC);

// In calibration mode, the balance that ended out of balance, in a plain box
// naming the model that cannot be calibrated.
void segnalaNonBilanciato(double TE, double TC, const std::string& serie, const std::string& modello);

// The compressors of a model row (Compr1/NCompr1, Compr2/NCompr2) on the
// Compressori table.
class Compressori {
public:
    Compressori(const platform::dao::Database& db, const platform::dao::Recordset& riga);
    // Capacity of both codes at (TE, TC), kW, the second code first; their
    // absorbed power to `potenza`. A missing code or a count of 0 gives 0.
    double resa(double TE, double TC, double& potenza);
    // True when a code that the row names with a count above 0 is missing
    // from the table.
    bool collegamentoMancante();
    // collegamentoMancante() as a balance reports it: false, after the
    // broken-link box naming the model, when a code is missing.
    bool collegati(const std::string& serie, const std::string& modello);
    // resa() inside a balance's pass: compressors that give nothing are a
    // broken link, reported as such (the result is then 0).
    double resaInBilancio(double TE, double TC, double& potenza, const std::string& serie,
                          const std::string& modello);

private:
    platform::dao::Recordset rs_;
    std::string cod1_, cod2_;
    short n1_ = 0, n2_ = 0;
};

// The coil database opened for direct coil ratings inside a balance loop:
// dbNewCoils with rsParametriBatterie and rsMateriali on "Primarykey",
// closed again when the object ends unless the run keeps it.
using CoilDbAperto = exchangers::BatterieAperte;

} // namespace engine
