#pragma once
#include "platform/dao/database.h"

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

// Texts of the broken-link messages; the series and the model name follow.
inline constexpr const char* msgMancaCompressore = "Manca il collegamento al compressore per il modello ";
inline constexpr const char* msgMancaEvaporatore = "Manca il collegamento all'evaporatore per il modello ";
inline constexpr const char* msgMancaGasAria = "Manca il collegamento allo scambiatore GAS/ARIA per il modello ";
inline constexpr const char* msgMancaCondAria = "Manca il collegamento al condensatore ad aria per il modello ";

// Critical box titled "ATTENZIONE": testo & serie & " " & modello, after a
// beep when `conBeep`.
void segnalaCollegamento(const char* testo, const std::string& serie, const std::string& modello, bool conBeep);

// True when TE and TC lie within the limits.
bool entroLimiti(double TE, double TC);

// In calibration mode, the temperatures outside the limits, TC first, each in
// a plain box naming the model that cannot be calibrated.
void segnalaFuoriLimiti(double TE, double TC, const std::string& serie, const std::string& modello);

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

private:
    platform::dao::Recordset rs_;
    std::string cod1_, cod2_;
    short n1_ = 0, n2_ = 0;
};

// The coil database opened for direct coil ratings inside a balance loop:
// dbNewCoils with rsParametriBatterie and rsMateriali on "Primarykey",
// closed again when the object ends.
class CoilDbAperto {
public:
    CoilDbAperto();
    ~CoilDbAperto();
    CoilDbAperto(const CoilDbAperto&) = delete;
    CoilDbAperto& operator=(const CoilDbAperto&) = delete;
};

} // namespace engine
