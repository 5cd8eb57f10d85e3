#include "evaporatori.h"

#include "righescambiatori.h"
#include "scambiatoriacqua.h"

#include "properties/modfluidi.h"
#include "properties/modrefr.h"

#include <algorithm>
#include <cmath>

namespace exchangers {

bool portataFuoriLimiti = false;
Single kCorrPfCorrente = 1;

using platform::vb::CInt;
using platform::vb::CSng;
using properties::getPortataFluido;
using properties::getPotenzaFluido;
using namespace scambiatore;

namespace {

// The catalogue point of the evaporators: water 12 -> 7 °C at TE 2 °C.
constexpr double tMediaNominale = 9.5;
// Fouling factor the plate correlations are fitted with.
constexpr double rfPiastre = 0.000022;

// The water flow (m³/h) against the range of the evaporator's row.
void verificaPortata(const RigaEvaporatore& r, double qw)
{
    const Single f = CSng(qw / 3.6 * kCorrPfCorrente);
    portataFuoriLimiti = r.qwMax != 0 && (f < r.qwMin || f > r.qwMax);
}

// Properties are read at 0.21 °C at least: the water table ends at 0 °C.
float temperaturaProprieta(double twIn, double twOut) { return CSng(std::max((twIn + twOut) / 2, 0.21)); }

// Liquid Prandtl number at the TE of the last refrigerating-effect look-up.
double prandtlLiquido() { return properties::CPLRefr * properties::RMULRefr / properties::CTLRefr; }

} // namespace

Single velocitaNelTubo(double portataMassica, Integer nTubi)
{
    if (nTubi <= 0 || properties::DVRefr <= 0)
        return 0;
    const Single r = CSng(9.52 / 2 / 1000);
    const Single sezione = CSng(3.1415926 * CSng(r * r));
    const Single perTubo = CSng(portataMassica / nTubi);
    const Single volumeSpecifico = CSng(1 / CSng(properties::DVRefr / 1000));
    return CSng(CSng(volumeSpecifico * perTubo) / CSng(sezione * 3600000.0));
}

double calcoloEvapPiastre(const std::string& codice, Integer nPiastre, const std::string& refrigerante, double te,
                          double tc, double twIn, double twOut, double& qw, double& dpw, Integer codFluido, double rf,
                          double resa)
{
    portataFuoriLimiti = false;
    if (codice.empty() || twIn <= twOut)
        return 0;
    const RigaEvaporatore& riga = rigaEvaporatore(true, codice);
    const double fR = fattoreRefrigerante(refrigerante, 0.875);
    const double Tm = (twIn + twOut) / 2;
    AcquaEFluido p;
    if (!proprieta(codFluido, temperaturaProprieta(twIn, twOut), p))
        return 0;
    const double rMu = p.rMu();
    const Proprieta& w = p.acqua;
    const Proprieta& f = p.fluido;
    const auto coda = [&](double Q) {
        verificaPortata(riga, qw);
        return codFluido >= 11 ? Q * 0.85 : Q;
    };
    // Capacity asked of an exchanger the model cannot rate: resa, corrected
    // for the fluid's viscosity, with its water flow.
    const auto passante = [&](double perditaPerFlusso2) {
        const double Q = resa / std::pow(rMu, 0.1);
        qw = getPortataFluido(Q, twIn, twOut, f.cp, f.rho);
        dpw = qw * qw * perditaPerFlusso2 * std::pow(rMu, 0.1);
        return coda(Q);
    };

    if (!riga.trovata || nPiastre < 1)
        return passante(0);
    const double vwNom = riga.vw, Mn = riga.Mn, sup = riga.supScambio, nNom = riga.nPiastreNom;
    if (vwNom <= 0 || Mn <= 0 || sup <= 0 || nNom <= 0)
        return 0;
    const double qNom = Mn * 3.6;
    double rv = qNom / vwNom;
    const double Anom = nNom * sup;

    const double Qnom = getPotenzaFluido(qNom, 12, 7, w.cp, w.rho);
    const double Unom = calcolaKGlobale(5000, CSng(3245.2 * std::pow(vwNom, 0.8)), rf);
    const double kNom = Qnom / (Unom * Anom * lmtdNominale / 1000);
    const double A = nPiastre * sup;
    const double kdp = riga.dpn / (qNom * qNom);
    const double kCorr = riga.kCorr;
    rv = rv * nPiastre / nNom;

    if (refrigerante == "R410A")
        return passante(kdp);
    if (te >= twOut)
        return 0;

    const double rc = p.rC();
    const double x = twOut - te;
    const double y = twIn - twOut;
    const double lm = lmtd(twIn - te, twOut - te);
    qw = qNom;
    double Q = 0;
    for (int passo = 0; passo < passiMassimi; ++passo) {
        const double v = qw / rv;
        const double Qw = getPotenzaFluido(qw, twIn, twOut, f.cp, f.rho);
        const double alfaW = (2850 + 41.6 * Tm) * std::pow(v, 0.8);
        double U = calcolaKGlobale(5000, CSng(alfaW), rfPiastre) * kNom;
        if (x < 5)
            U *= std::pow(x / 5, 0.05);
        else if (x > 5)
            U *= std::pow(5 / x, 0.1);
        if (y > 5)
            U *= std::pow(y / 5, 0.15);
        U *= std::pow(rc, 1.5);
        Q = U * A * lm / 1000 * kCorr * fR;
        if (flussoChiuso(Q, Qw))
            break;
        qw = getPortataFluido(Q, twIn, twOut, f.cp, f.rho);
    }
    dpw = qw * qw * kdp * std::pow(rMu, 0.1);
    return coda(Q);
}

double calcoloEvapFT(const std::string& codice, const std::string& refrigerante, double te, double tc, double twIn,
                     double twOut, double& qw, double& dpw, Integer codFluido, double rf, double& velRefrigerante,
                     double resa)
{
    portataFuoriLimiti = false;
    if (twIn <= twOut)
        return 0;
    const RigaEvaporatore& riga = rigaEvaporatore(false, codice);
    const double Tm = (twIn + twOut) / 2;
    AcquaEFluido p;

    if (refrigerante == "R410A") {
        // Only the water side of the capacity the caller hands in.
        if (!proprieta(codFluido, temperaturaProprieta(twIn, twOut), p))
            return 0;
        qw = getPortataFluido(resa, twIn, twOut, p.fluido.cp, p.fluido.rho);
        const double Mn = riga.Mn;
        if (Mn > 0) {
            dpw = qw * qw * riga.dpn * 100 / (Mn * Mn) * std::pow(p.rMu(), 0.1);
            verificaPortata(riga, qw);
        } else {
            dpw = 0;
        }
        return 0;
    }
    if (te >= twOut)
        return 0;

    properties::getEffettoFrigorifero(refrigerante, te, 0, tc, 0);
    const double Pr = prandtlLiquido();
    if (!riga.trovata)
        return 0;
    const double A = riga.supScambio;
    Integer nT = CInt(riga.nTubiTotale);
    const double lunghezza = riga.lunghezza;
    if (lunghezza > 0 && nT == 0) {
        // The tube count from the surface over the outer surface of one tube.
        const double diametro = riga.diametroTubi;
        nT = CInt(A / (6.28 * (diametro + 0.41) / 2 * lunghezza / 1e6));
    }
    const double vwNom = riga.vw, Mn = riga.Mn;
    if (vwNom <= 0 || nT <= 0 || Mn <= 0 || A <= 0 || !(Pr > 0))
        return 0;
    const double rv = Mn / vwNom;
    double esp = riga.esp;
    if (esp == 0)
        esp = 0.8;

    if (!proprieta(codFluido, temperaturaProprieta(twIn, twOut), p))
        return 0;
    // The current fluid (the caller's) at the catalogue mean of 9.5 °C.
    Proprieta p9 = p.fluido;
    properties::getProprietaFluido(CSng(tMediaNominale), p9.lambda, p9.cp, p9.rho, p9.mu);
    const double rMu = p.rMu();
    const double rc = p.rC();
    const Proprieta& w = p.acqua;
    const Proprieta& f = p.fluido;

    // Calibration on the catalogue point: "R22", water 12 -> 7 °C, TE 2 °C, TC 40 °C.
    const double vNom = std::pow((p9.rho * p9.cp) / (w.rho * w.cp), 4.5) * Mn / rv;
    const double effR22 = properties::getEffettoFrigorifero("R22", 2, 4, 40, 3);
    const double PrR22 = prandtlLiquido();
    const double Qnom = getPotenzaFluido(Mn, 12, 7, p9.cp, p9.rho);
    const double Gnom = Qnom * 860 / (nT * effR22);
    // The same refrigerant coefficient as the passes below, so that the
    // catalogue point rates at its catalogue capacity.
    const double alfaRNom = (20.3 * Gnom + 4180) * 2.6964 / PrR22;
    const double alfaWNom = 3245.2 * std::pow(vNom, esp);
    const double Unom = calcolaKGlobale(CSng(alfaRNom), CSng(alfaWNom), rf);
    const double kNom = Qnom / (Unom * A * lmtdNominale / 1000);

    const double kdp = riga.dpn * 100.0 / (Mn * Mn);
    const double kCorr = riga.kCorr;
    const double effTe = properties::getEffettoFrigorifero(refrigerante, te, 4, tc, 3);
    const double effNom = properties::getEffettoFrigorifero(refrigerante, 2, 4, 40, 3);
    if (!(effTe > 0) || !(effNom > 0))
        return 0;
    const double fattoreC = std::pow(rc, 4.5);
    const double lm = lmtd(twIn - te, twOut - te);

    double q = Mn, Q = 0, G = 0;
    for (int passo = 0; passo < passiMassimi; ++passo) {
        const double v = q / rv;
        const double Qw = getPotenzaFluido(q, twIn, twOut, f.cp, f.rho);
        G = Qw * 860 / (nT * effTe);
        const double alfaR = (20.3 * G + 4180) * 2.6964 / Pr * std::sqrt(effTe / effNom);
        const double alfaW = (2850 + 41.6 * Tm) * std::pow(v, esp);
        const double U = calcolaKGlobale(CSng(alfaR), CSng(alfaW), rf) * kNom * fattoreC;
        Q = U * A * lm / 1000 * kCorr;
        if (flussoChiuso(Q, Qw))
            break;
        q = getPortataFluido(Q, twIn, twOut, f.cp, f.rho);
    }
    Q *= fattoreC;
    qw = getPortataFluido(Q, twIn, twOut, f.cp, f.rho);
    dpw = qw * qw * kdp * std::pow(rMu, 0.1);
    velRefrigerante = velocitaNelTubo(nT * G, nT);
    verificaPortata(riga, qw);
    return codFluido >= 11 ? Q * 0.7 : Q;
}

} // namespace exchangers
