#include "modcompressori.h"
#include "frame/core/readers.h"
#include "platform/dao/keptbystamp.h"

#include <array>

namespace exchangers {

namespace {

using frame::leggiCampoNumero;
using frame::leggiCampoTesto;

// Field names built once: the balances call these hundreds of times per model.
template <char Prefisso, int N>
std::array<std::string, N> nomiCampi()
{
    std::array<std::string, N> nomi;
    for (int i = 0; i < N; ++i)
        nomi[i] = std::string(1, Prefisso) + std::to_string(i + 1);
    return nomi;
}

const std::array<std::string, 10>& campiC()
{
    static const auto nomi = nomiCampi<'C', 10>();
    return nomi;
}

const std::array<std::string, 10>& campiA()
{
    static const auto nomi = nomiCampi<'A', 10>();
    return nomi;
}

// EN 12900: K1 + K2 te + K3 tc + K4 te² + K5 te tc + K6 tc² + K7 te³ + K8 te² tc + K9 te tc² + K10 tc³
double polinomio10(const std::array<double, 10>& k, double te, double tc)
{
    return k[0] + k[1] * te + k[2] * tc + k[3] * te * te + k[4] * te * tc + k[5] * tc * tc + k[6] * te * te * te
           + k[7] * te * te * tc + k[8] * te * tc * tc + k[9] * tc * tc * tc;
}

enum class Forma { STD, COP, W };

// One compressor's row as the field reader gives it (single precision, 0 when
// missing). The balances rate the same few codes hundreds of times per model.
struct Compressore {
    bool trovato = false; // the code is in the table
    Forma forma = Forma::STD;
    double kCorr = 0, kCorrPa = 0;
    std::array<double, 10> c{}, a{}; // "COP" and W forms
    std::array<double, 9> c9{}, a9{};  // "STD" form
};

// Rows sought so far, keyed by compressor code; the table's stamp tells when
// they must be sought again (rows written, another table opened).
platform::dao::KeptByStamp<Compressore> letti;

// The row of `codice`, sought once while the table stays as it is; nullptr
// when the code is not in the table.
const Compressore* trova(platform::dao::Recordset& rs, const std::string& codice)
{
    const Compressore* kept = letti.find(rs.tableStamp(), codice);
    if (!kept) {
        Compressore k;
        rs.seek("=", {codice});
        if (!rs.noMatch()) {
            k.trovato = true;
            const std::string tipo = leggiCampoTesto(rs, "tipoCalcolo");
            k.forma = tipo == "STD" ? Forma::STD : tipo == "COP" ? Forma::COP : Forma::W;
            k.kCorr = leggiCampoNumero(rs, "kCorr");
            k.kCorrPa = leggiCampoNumero(rs, "kCorrPa");
            if (k.forma == Forma::STD) {
                for (int i = 0; i < 9; ++i) {
                    k.c9[i] = leggiCampoNumero(rs, campiC()[i]);
                    k.a9[i] = leggiCampoNumero(rs, campiA()[i]);
                }
            } else {
                for (int i = 0; i < 10; ++i) {
                    k.c[i] = leggiCampoNumero(rs, campiC()[i]);
                    k.a[i] = leggiCampoNumero(rs, campiA()[i]);
                }
            }
        }
        kept = &letti.keep(codice, k);
    }
    return kept->trovato ? kept : nullptr;
}

} // namespace

bool compressoreInTabella(platform::dao::Recordset& rs, const std::string& codice) { return trova(rs, codice) != nullptr; }

double polinomio9(const std::array<double, 9>& k, double te, double tc)
{
    return k[0] + k[1] * te + k[2] * te * te + k[3] * tc + k[4] * tc * tc + k[5] * te * tc + k[6] * te * te * tc
           + k[7] * te * tc * tc + k[8] * te * te * tc * tc;
}

double getResaCompressore(platform::dao::Recordset& rs, const std::string& codice, platform::vb::Integer n, double te,
                          double tc, double& potenza)
{
    const Compressore* k = trova(rs, codice);
    if (!k) {
        potenza = 0;
        return 0;
    }
    if (k->forma == Forma::COP)
        return calcoloPolinomioCOP(rs, codice, n, te, tc, potenza);
    if (k->forma == Forma::W)
        return calcoloPolinomio10(rs, codice, n, te, tc, potenza);
    const double numero = n;
    const double resa = k->kCorr * (numero * polinomio9(k->c9, te, tc));
    potenza = k->kCorrPa * (numero * polinomio9(k->a9, te, tc));
    return resa;
}

double calcoloPolinomioCOP(platform::dao::Recordset& rs, const std::string& codice, platform::vb::Integer n, double te,
                           double tc, double& potenza)
{
    const Compressore* k = trova(rs, codice);
    if (!k) {
        potenza = 0;
        return 0;
    }
    const double numero = n;
    const double resa = k->kCorr * (numero * polinomio10(k->c, te, tc));
    potenza = numero * polinomio10(k->a, te, tc);
    return resa;
}

double calcoloPolinomio10(platform::dao::Recordset& rs, const std::string& codice, platform::vb::Integer n, double te,
                          double tc, double& potenza)
{
    const Compressore* k = trova(rs, codice);
    if (!k) {
        potenza = 0;
        return 0;
    }
    const double numero = n;
    const double resa = k->kCorr * (numero * polinomio10(k->c, te, tc)) / 1000.0;
    potenza = numero * polinomio10(k->a, te, tc) / 1000.0;
    return resa;
}

} // namespace exchangers
