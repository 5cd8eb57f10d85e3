#include "condensatoriacqua.h"

#include "righescambiatori.h"
#include "scambiatoriacqua.h"

#include "properties/modfluidi.h"
#include "properties/modrefr.h"

#include <cmath>

namespace exchangers {

using platform::vb::CSng;
using properties::getPortataFluido;
using properties::getPotenzaFluido;
using namespace scambiatore;

namespace {

// The two condensers differ only in the steps below; `piastre` picks the
// plate variant, else the shell-and-tube one.
double valutaCondensatore(bool piastre, const std::string& codice, const std::string& refrigerante, double te,
                          double tc, double twIn, double twOut, double& qw, double& vw, double& dpw,
                          Integer codFluido, double rf, Integer nScambio, double resa)
{
    const double fR = fattoreRefrigerante(refrigerante, piastre ? 0.875 : 0.825);
    const float Tm = CSng((twIn + twOut) / 2);
    AcquaEFluido p;

    const RigaCondensatore& riga = rigaCondensatore(piastre, codice);
    if (!riga.trovata) {
        if (!piastre || codice.empty())
            return 0;
        // A plate condenser the catalogue does not list rejects the heat asked of it.
        return proprieta(codFluido, Tm, p) ? resa / std::pow(p.rMu(), 0.03) : resa;
    }
    const double vwNom = riga.vwNom, Mn = riga.Mn, sup = riga.sup, nNom = riga.nNom;
    const double Anom = piastre ? sup * nNom : sup;
    const double A = piastre ? nScambio * sup : sup;
    // A dead row, or water that does not heat: no division by zero, no result.
    if (vwNom <= 0 || Mn <= 0 || Anom <= 0 || A <= 0 || nNom <= 0 || twOut <= twIn)
        return 0;
    const double rv = Mn / vwNom;
    if (!proprieta(codFluido, Tm, p))
        return 0;
    const double rMu = p.rMu();
    const double kLambda = CSng(piastre ? std::pow(p.fluido.lambda / p.acqua.lambda, 2)
                                        : std::pow(p.fluido.lambda / p.acqua.lambda, 0.15));
    const Proprieta& w = p.acqua;
    const Proprieta& f = p.fluido;

    // Calibration on the catalogue point (TE 2 °C, TC 40 °C, water 30 -> 35 °C).
    const double Qnom = piastre ? getPotenzaFluido(Mn, twOut, twIn, w.cp, w.rho) : getPotenzaFluido(Mn, 35, 30, w.cp, w.rho);
    const double Unom = calcolaKGlobale(6000, CSng(4202 * std::pow(vwNom, 0.8)), rf);
    const double kNom = Qnom / (Unom * Anom * lmtdNominale / 1000);

    const double dpNom = piastre ? riga.dpn : riga.dpn * 100.0;
    const double kdp = dpNom / (Mn * Mn);
    const double kCorr = riga.kCorr;
    const double effTe = properties::getEffettoFrigorifero(refrigerante, te, 4, tc, 3);
    const double effNom = properties::getEffettoFrigorifero(refrigerante, 2, 4, 40, 3);
    const auto perdita = [&](double q) { return q * q * kdp * std::pow(rMu, 0.1); };

    if (refrigerante == "R410A") {
        qw = getPortataFluido(resa, twOut, twIn, f.cp, f.rho);
        dpw = perdita(qw);
        vw = vwNom;
        return piastre ? resa / std::pow(rMu, 0.03) : resa;
    }
    if (tc <= twOut)
        return 0;

    const double dT = twOut - twIn;
    const double k5 = 5 / dT;
    const double rEff = effNom > 0 ? std::sqrt(effTe / effNom) : 1;
    const double lm = lmtd(tc - twIn, tc - twOut);
    const double fPassi = piastre ? 1 : nScambio / nNom;
    qw = Mn;
    double Q = 0, Qw = 0;
    for (int passo = 0; passo < passiMassimi; ++passo) {
        vw = fPassi * qw / rv;
        Qw = getPotenzaFluido(qw, twOut, twIn, w.cp, w.rho);
        const double alfaR = piastre ? 6000 * k5 * rEff : 6000 * rEff;
        const double alfaW = ((piastre ? 2850 * k5 : 2850) + 41.6 * Tm) * std::pow(vw, 0.8) * std::pow(k5, 0.15);
        const double U = calcolaKGlobale(CSng(alfaR), CSng(alfaW), rf) * kNom;
        Q = U * A * lm / 1000 * kCorr * fR;
        if (flussoChiuso(Q, Qw))
            break;
        qw = getPortataFluido(Q, twOut, twIn, w.cp, w.rho);
    }
    Q = (Qw + Q) / 2 * kLambda;
    qw = getPortataFluido(Q, twOut, twIn, f.cp, f.rho);
    dpw = perdita(qw);
    return Q;
}

} // namespace

double calcoloCondPiastre(const std::string& codice, const std::string& refrigerante, double te, double tc,
                          double twIn, double twOut, double& qw, double& vw, double& dpw, Integer codFluido, double rf,
                          Integer nPiastre, double resa)
{
    return valutaCondensatore(true, codice, refrigerante, te, tc, twIn, twOut, qw, vw, dpw, codFluido, rf, nPiastre,
                              resa);
}

double calcoloCondFT(const std::string& codice, const std::string& refrigerante, double te, double tc, double twIn,
                     double twOut, double& qw, double& vw, double& dpw, Integer codFluido, double rf, Integer nPassi,
                     double resa)
{
    return valutaCondensatore(false, codice, refrigerante, te, tc, twIn, twOut, qw, vw, dpw, codFluido, rf, nPassi,
                              resa);
}

} // namespace exchangers
