#include "modcompressori.h"
#include "frame/core/readers.h"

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

// Coefficients as the field reader gives them: single precision, 0 when missing.
template <int N>
std::array<double, N> coefficienti(const platform::dao::Recordset& rs, const std::array<std::string, 10>& campi)
{
    std::array<double, N> k{};
    for (int i = 0; i < N; ++i)
        k[i] = leggiCampoNumero(rs, campi[i]);
    return k;
}

// EN 12900: K1 + K2 te + K3 tc + K4 te² + K5 te tc + K6 tc² + K7 te³ + K8 te² tc + K9 te tc² + K10 tc³
double polinomio10(const std::array<double, 10>& k, double te, double tc)
{
    return k[0] + k[1] * te + k[2] * tc + k[3] * te * te + k[4] * te * tc + k[5] * tc * tc + k[6] * te * te * te
           + k[7] * te * te * tc + k[8] * te * tc * tc + k[9] * tc * tc * tc;
}

bool trova(platform::dao::Recordset& rs, const std::string& codice)
{
    rs.seek("=", {codice});
    return !rs.noMatch();
}

} // namespace

double polinomio9(const std::array<double, 9>& k, double te, double tc)
{
    return k[0] + k[1] * te + k[2] * te * te + k[3] * tc + k[4] * tc * tc + k[5] * te * tc + k[6] * te * te * tc
           + k[7] * te * tc * tc + k[8] * te * te * tc * tc;
}

double getResaCompressore(platform::dao::Recordset& rs, const std::string& codice, platform::vb::Integer n, double te,
                          double tc, double& potenza)
{
    if (!trova(rs, codice)) {
        potenza = 0;
        return 0;
    }
    if (leggiCampoTesto(rs, "tipoCalcolo") != "STD") {
        if (leggiCampoTesto(rs, "tipoCalcolo") == "COP")
            return calcoloPolinomioCOP(rs, codice, n, te, tc, potenza);
        return calcoloPolinomio10(rs, codice, n, te, tc, potenza);
    }
    const double numero = n;
    const double resa = leggiCampoNumero(rs, "kCorr") * (numero * polinomio9(coefficienti<9>(rs, campiC()), te, tc));
    potenza = leggiCampoNumero(rs, "kCorrPa") * (numero * polinomio9(coefficienti<9>(rs, campiA()), te, tc));
    return resa;
}

double calcoloPolinomioCOP(platform::dao::Recordset& rs, const std::string& codice, platform::vb::Integer n, double te,
                           double tc, double& potenza)
{
    if (!trova(rs, codice)) {
        potenza = 0;
        return 0;
    }
    const double numero = n;
    const double resa = leggiCampoNumero(rs, "kCorr") * (numero * polinomio10(coefficienti<10>(rs, campiC()), te, tc));
    potenza = numero * polinomio10(coefficienti<10>(rs, campiA()), te, tc);
    return resa;
}

double calcoloPolinomio10(platform::dao::Recordset& rs, const std::string& codice, platform::vb::Integer n, double te,
                          double tc, double& potenza)
{
    if (!trova(rs, codice)) {
        potenza = 0;
        return 0;
    }
    const double numero = n;
    const double resa =
        leggiCampoNumero(rs, "kCorr") * (numero * polinomio10(coefficienti<10>(rs, campiC()), te, tc)) / 1000.0;
    potenza = numero * polinomio10(coefficienti<10>(rs, campiA()), te, tc) / 1000.0;
    return resa;
}

} // namespace exchangers
