#include "evaporatori.h"

#include "righescambiatori.h"
#include "scambiatoriacqua.h"

#include "properties/modfluidi.h"
#include "properties/modrefr.h"

#include <cmath>

// The evaporators of a reversible unit in heating, condensing into the user
// water: the condenser method with correlations of their own.
namespace exchangers {

using platform::vb::CSng;
using properties::getPortataFluido;
using properties::getPotenzaFluido;
using namespace scambiatore;

namespace {

// `piastre` picks the plate exchanger (flows in l/s, surface per plate),
// else the shell and tube.
double valutaEvaporatorePdc(bool piastre, const std::string& codice, const std::string& refrigerante, double te,
                            double tc, double twIn, double twOut, double& qw, double& vw, double& dpw,
                            Integer codFluido, double rf, Integer nScambio, double resa)
{
    const double fR = fattoreRefrigerante(refrigerante, piastre ? 0.875 : 0.825);
    const RigaEvaporatore& riga = rigaEvaporatore(piastre, codice);
    if (!riga.trovata)
        return 0;
    const double vwNom = riga.vw;
    const double qNom = riga.Mn * (piastre ? 3.6 : 1.0);
    const double sup = riga.supScambio;
    const double nNom = piastre ? riga.nPiastreNom : 1.0;
    const double Anom = piastre ? nNom * sup : sup;
    const double A = piastre ? nScambio * sup : sup;
    if (vwNom <= 0 || qNom <= 0 || Anom <= 0 || A <= 0 || twOut <= twIn)
        return 0;
    double rv = qNom / vwNom;
    const float Tm = CSng((twIn + twOut) / 2);
    AcquaEFluido p;
    if (!proprieta(codFluido, Tm, p))
        return 0;
    const double rMu = p.rMu();
    const double rc = p.rC();
    const Proprieta& w = p.acqua;
    const Proprieta& f = p.fluido;

    // Calibration on the condensing catalogue point (TE 2 °C, TC 40 °C, water 30 -> 35 °C).
    const double Qnom = getPotenzaFluido(qNom, 35, 30, w.cp, w.rho);
    const double Unom = calcolaKGlobale(piastre ? 5000 : 6000, CSng(4202 * std::pow(vwNom, 0.8)), rf);
    const double kNom = Qnom / (Unom * Anom * lmtdNominale / 1000);
    const double dpNom = piastre ? riga.dpn : riga.dpn * 100.0;
    const double kdp = dpNom / (qNom * qNom);
    const double kCorr = riga.kCorr;
    const double effTe = properties::getEffettoFrigorifero(refrigerante, te, 4, tc, 3);
    const double effNom = properties::getEffettoFrigorifero(refrigerante, 2, 4, 40, 3);
    if (piastre)
        rv = rv * nScambio / nNom;
    const auto perdita = [&](double q) { return q * q * kdp * std::pow(rMu, 0.1); };

    if (refrigerante == "R410A") {
        qw = getPortataFluido(resa, twOut, twIn, f.cp, f.rho);
        dpw = perdita(qw);
        vw = vwNom;
        return resa;
    }
    if (tc <= twOut || !(effNom > 0) || !(effTe > 0))
        return 0;

    const double dT = twOut - twIn;
    const double rEff = effTe / effNom;
    const double alfaR = piastre ? 5000 * std::pow(rEff, 2.5) : 6000 * std::sqrt(rEff);
    const double fattoreW = piastre ? 1 + 0.15 * (dT - 5) : std::pow(5 / dT, 0.15);
    double lm = lmtd(tc - twIn, tc - twOut);
    if (piastre && tc - twOut > 5)
        lm *= 1 + 0.09 * ((tc - twOut) - 5);
    // The shell and tube is rated with two water passes.
    const double fVelocita = piastre ? 1 : nScambio / 2.0 * std::pow(rc, 4.5);

    qw = qNom;
    double Q = 0;
    for (int passo = 0; passo < passiMassimi; ++passo) {
        vw = fVelocita * qw / rv;
        const double Qw = getPotenzaFluido(qw, twOut, twIn, f.cp, f.rho);
        const double alfaW = (2850 + 41.6 * Tm) * std::pow(vw, 0.8) * fattoreW;
        const double U = calcolaKGlobale(CSng(alfaR), CSng(alfaW), rf) * kNom * std::pow(rc, 1.5);
        Q = U * A * lm / 1000 * kCorr * fR;
        if (flussoChiuso(Q, Qw))
            break;
        qw = getPortataFluido(Q, twOut, twIn, f.cp, f.rho);
    }
    dpw = perdita(qw);
    if (piastre)
        dpw = dpw * nScambio / nNom;
    return Q;
}

} // namespace

double calcoloEvapFTPdc(const std::string& codice, const std::string& refrigerante, double te, double tc, double twIn,
                        double twOut, double& qw, double& vw, double& dpw, Integer codFluido, double rf, Integer nPassi,
                        double resa)
{
    return valutaEvaporatorePdc(false, codice, refrigerante, te, tc, twIn, twOut, qw, vw, dpw, codFluido, rf, nPassi,
                                resa);
}

double calcoloEvapPiastrePdc(const std::string& codice, const std::string& refrigerante, double te, double tc,
                             double twIn, double twOut, double& qw, double& vw, double& dpw, Integer codFluido,
                             double rf, Integer nPiastre, double resa)
{
    return valutaEvaporatorePdc(true, codice, refrigerante, te, tc, twIn, twOut, qw, vw, dpw, codFluido, rf, nPiastre,
                                resa);
}

} // namespace exchangers
