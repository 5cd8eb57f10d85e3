#include "coilwater.h"
#include "coilcore.h"
#include "coildp.h"
#include "coilsearch.h"
#include "platform/basic/ui.h"
#include "properties/modfluidi.h"
#include "properties/psy.h"

#include <cmath>

namespace exchangers {

namespace {

using platform::vb::CInt;
using platform::vb::CSng;
using properties::cpFluido;
using properties::densitaFluido;
using properties::psyNonDato;

constexpr int maxPassateBFA = 60;
// Bisections on a temperature or flow bracket close long before this.
constexpr int maxPassateBisezione = 200;
// A coil's heat and its water's agree to this share of the capacity.
constexpr double tolleranzaCalore = 1e-4;

bool dato(double temperatura) { return temperatura > nonDato; }

// A record given too little to rate: the beep tells the user, the code the caller.
Integer datiMancanti(Integer codice)
{
    platform::Beep();
    return codice;
}

void preparaAria(DatiBatteria& b)
{
    if (b.MaxDp == 0)
        b.MaxDp = 30;
    const Single passo = getPassoTubi();
    b.NTubi = passo > 0 ? CInt(b.Altezza / passo) : 0;
    if (b.qAria != 0)
        b.Va = getVelocitaFrontale(b.qAria, b.Lunghezza, b.NTubi);
    else
        b.qAria = getPortataAria(CSng(b.Va), b.Lunghezza, b.NTubi);
}

void perditeEVelocita(DatiBatteria& b)
{
    b.dpAria = getDpAria(b.NRanghi, b.Va, b.PassoAlette, b.Qt, b.Qs);
    b.Vw = velocitaTubi(CSng(b.qw / 3600.0), b.NCircuiti);
    b.Superficie = superficieCorrente;
}

double dpAcqua(const DatiBatteria& b, double qw, double twOut)
{
    return getDpAcquaBatteria(qw, CSng((b.Twin + twOut) / 2.0), b.NRanghi, b.NCircuiti, b.Lunghezza, b.NTubi)
           + perditaCollettori(qw);
}

// Dew point of air with humidity ratio x, sought from t (°C) down.
double puntoRugiada(double x, double t)
{
    const auto xSatura = [](double ts) {
        double ur = 100, xs = 0;
        properties::psyEntalpia(ts, psyNonDato, ur, xs);
        return xs;
    };
    return temperaturaSatura(xSatura, x, t);
}

void ariaUscitaSecca(DatiBatteria& b, double x)
{
    b.URout = properties::psyUR_T_X(b.Taout, x);
    double ur = b.URout, xOut = 0;
    b.Hout = properties::psyEntalpia(b.Taout, psyNonDato, ur, xOut);
}

// The given flow finds no outlet: nothing is rated, the air and the water
// leave as they came (and the flow keeps its pressure drop).
Single nessunaUscita(DatiBatteria& b, double& twOut)
{
    twOut = b.Twin;
    b.Qs = 0;
    b.Taout = b.Tain;
    b.URout = b.URin;
    b.Hout = b.Hin;
    b.dpw = dpAcqua(b, b.qw, twOut);
    return 0;
}

} // namespace

double perditaCollettori(double qw)
{
    return KvCorrente * (qw / 1000.0) * (qw / 1000.0);
}

double perditaAcqua(const DatiBatteria& b, double qw) { return dpAcqua(b, qw, b.Twout); }

Integer calcolaBFA(DatiBatteria& b)
{
    const RigaGeometriaFissata riga;
    preparaAria(b);
    double qt;
    if (b.NRanghi <= 0) {
        if (dato(b.Twout)) {
            if (dato(b.Taout))
                qt = cercaRanghiBFA(b, modoPortata);
            else if (b.Qt > 0)
                qt = cercaRanghiBFAResa(b, b.Qt * 1000.0, modoPortata);
            else
                return datiMancanti(3);
        } else if (b.qw <= 0) {
            return datiMancanti(5);
        } else if (dato(b.Taout)) {
            qt = cercaRanghiBFA(b, modoUscita);
        } else if (b.Qt > 0) {
            qt = cercaRanghiBFAResa(b, b.Qt * 1000.0, modoUscita);
        } else {
            return datiMancanti(4);
        }
    } else if (b.qw > 0) {
        qt = b.NCircuiti <= 0 ? cercaCircuitiBFAPortata(b) : risolviBFAPortata(b, b.Twout);
    } else if (dato(b.Twout)) {
        qt = b.NCircuiti <= 0 ? cercaCircuitiBFA(b)
                              : risolviBFA(b, b.Twout, b.qw, CSng(10.0 * b.NCircuiti), getPortataMaxAcqua(b.NCircuiti));
    } else {
        return 2; // nothing to rate, and nothing to tell
    }
    b.Qt = qt;
    properties::psyEntalpia(b.Tain, psyNonDato, b.URin, b.Xin);
    properties::psyEntalpia(b.Taout, psyNonDato, b.URout, b.Xout);
    perditeEVelocita(b);
    return 0;
}

Integer calcolaBCA(DatiBatteria& b)
{
    const RigaGeometriaFissata riga;
    preparaAria(b);
    double qt;
    if (b.NRanghi <= 0) {
        if (dato(b.Twout)) {
            if (dato(b.Taout))
                qt = cercaRanghiBCA(b, modoPortata);
            else if (b.Qt > 0)
                qt = cercaRanghiBCAResa(b, b.Qt, modoPortata);
            else
                return datiMancanti(3);
        } else if (b.qw <= 0) {
            return datiMancanti(5);
        } else if (dato(b.Taout)) {
            qt = cercaRanghiBCA(b, modoUscita);
        } else if (b.Qt > 0) {
            qt = cercaRanghiBCAResa(b, b.Qt, modoUscita);
        } else {
            return datiMancanti(4);
        }
    } else if (b.qw > 0) {
        qt = b.NCircuiti <= 0 ? cercaCircuitiBCAPortata(b) : risolviBCAPortata(b, b.Twout);
    } else if (dato(b.Twout)) {
        qt = b.NCircuiti <= 0
                 ? cercaCircuitiBCA(b)
                 : risolviBCA(b, b.Twout, b.qw, CSng(10.0 * b.NCircuiti), getPortataMaxAcqua(b.NCircuiti));
    } else {
        return datiMancanti(2);
    }
    b.Qt = qt;
    perditeEVelocita(b);
    return 0;
}

Single risolviBFA(DatiBatteria& b, double& twOut, double& qw, Single qwMin, Single qwMax)
{
    double xIn = 0;
    b.Hin = properties::psyEntalpia(b.Tain, psyNonDato, b.URin, xIn);
    const double rugiada = puntoRugiada(xIn, b.Tain);

    // Flow that carries the capacity with the requested water rise.
    qw = (static_cast<double>(qwMin) + qwMax) / 2;
    const bool limitiStretti = std::fabs(static_cast<double>(qwMax) - qwMin) < 0.1;
    ResaFredda r;
    // Flows known to leave the water too far from its inlet (poca) and not
    // far enough (troppa): a step of the iteration that falls outside them,
    // as on a laminar glycol whose water side grows about as fast as its
    // flow, halves them instead.
    double poca = 0, troppa = 0;
    for (int passata = 1;; ++passata) {
        r = resaFredda(b.Tain, xIn, rugiada, b.qAria, b.Twin, twOut, qw, b);
        const double t = b.Twin + properties::getDTFluido(r.qt, qw, 0, cpFluido, densitaFluido);
        if (std::fabs(t - twOut) < 0.001)
            break;
        const double salto = twOut - b.Twin;
        (std::fabs(t - b.Twin) > std::fabs(salto) ? poca : troppa) = qw;
        double nuova = salto != 0 ? properties::getPortataFluido(r.qt, twOut, b.Twin, cpFluido, densitaFluido) : 0;
        if (poca > 0 && troppa > 0 && !(nuova > std::min(poca, troppa) && nuova < std::max(poca, troppa)))
            nuova = std::sqrt(poca * troppa);
        if (limitiStretti || passata >= maxPassateBFA || !(nuova > 0) || !std::isfinite(nuova)) {
            twOut = t; // the flow cannot give the requested outlet: keep the one reached
            break;
        }
        qw = nuova;
    }
    b.Qs = CSng(r.qs);
    b.Taout = r.tAout;
    b.Hout = properties::psyEntalpia_T_X(r.tAout, r.xOut);
    b.URout = std::min(properties::psyUR_T_X(r.tAout, r.xOut), 100.0f);
    if (twOut != b.Twin)
        qw = properties::getPortataFluido(r.qt, twOut, b.Twin, cpFluido, densitaFluido);
    b.dpw = dpAcqua(b, qw, twOut);
    return CSng(r.qt);
}

Single risolviBCA(DatiBatteria& b, double& twOut, double& qw, Single qwMin, Single qwMax)
{
    double x = 0;
    b.Hin = properties::psyEntalpia(b.Tain, psyNonDato, b.URin, x);
    double lo = qwMin, hi = qwMax, q = 0, t = twOut;
    bool chiuso = false;
    for (int passata = 0;; ++passata) {
        qw = (lo + hi) / 2;
        q = resaBCA(b.Tain, b.URin, b.Taout, b.qAria, b.Twin, twOut, qw, b);
        t = b.Twin - properties::getDTFluido(q, qw, 0, cpFluido, densitaFluido);
        if (std::fabs(t - twOut) < 0.01)
            break;
        if (t < twOut)
            lo = qw;
        else
            hi = qw;
        if (std::fabs(lo - hi) < 1 || passata >= maxPassateBisezione) {
            chiuso = true;
            break;
        }
    }
    ariaUscitaSecca(b, x);
    if (chiuso)
        twOut = t;
    b.dpw = dpAcqua(b, qw, twOut);
    b.Qs = q;
    return CSng(q);
}

Single risolviBFAPortata(DatiBatteria& b, double& twOut)
{
    double x = 0;
    b.Hin = properties::psyEntalpia(b.Tain, psyNonDato, b.URin, x);
    const double rugiada = puntoRugiada(x, b.Tain);
    // The outlet where the given flow carries just what the coil gives: the
    // coil's heat less the water's falls from the water inlet side to the
    // air's. Closing on the heat, not on a flow step, keeps the capacity
    // smooth in the air and the water's heat equal to the coil's; the coil
    // is rated at the given flow itself, so that no search for another flow
    // (which a laminar glycol's steep water side can leave unfinished) stands
    // between the outlet and the heat.
    const double verso = b.Tain >= b.Twin ? 1 : -1;
    const auto scarto = [&](double t, Single& qt) {
        const ResaFredda r = resaFredda(b.Tain, x, rugiada, b.qAria, b.Twin, t, b.qw, b);
        qt = CSng(r.qt);
        b.Qs = CSng(r.qs);
        b.Taout = r.tAout;
        b.Hout = properties::psyEntalpia_T_X(r.tAout, r.xOut);
        b.URout = std::min(properties::psyUR_T_X(r.tAout, r.xOut), 100.0f);
        return verso * (r.qt - properties::getPotenzaFluido(b.qw, t, b.Twin, cpFluido, densitaFluido));
    };
    // Regula falsi, Illinois variant, on the bracket [water inlet, air inlet]:
    // its two ends rated first, then the residual of an end kept twice
    // running is halved. The ends always bracket the outlet: at the water
    // inlet the residual is the coil's heat (none closes the search there),
    // and no coil warms its water up to the air's inlet, so there the given
    // flow carries more than the coil gives. A rating that gives no number
    // rates nothing.
    double lato1 = b.Twin, lato2 = b.Tain, s1 = 0, s2 = 0;
    int tenuto = 0; // the end, 1 or 2, that the last pass kept
    Single qt = 0;
    for (int passata = 0; passata < maxPassateBisezione; ++passata) {
        twOut = passata == 0 ? lato1 : passata == 1 ? lato2 : (lato1 * s2 - lato2 * s1) / (s2 - s1);
        const double s = scarto(twOut, qt);
        if (!std::isfinite(s) || !std::isfinite(b.Qs) || !std::isfinite(b.Taout) || !std::isfinite(b.Hout))
            return nessunaUscita(b, twOut);
        if (std::fabs(s) <= tolleranzaCalore * std::fabs(qt) || (passata > 1 && std::fabs(lato2 - lato1) < 1e-5))
            break;
        if (passata == 0) {
            s1 = s;
        } else if (passata == 1) {
            s2 = s;
        } else if (s > 0) {
            lato1 = twOut;
            s1 = s;
            if (tenuto == 2)
                s2 /= 2;
            tenuto = 2;
        } else {
            lato2 = twOut;
            s2 = s;
            if (tenuto == 1)
                s1 /= 2;
            tenuto = 1;
        }
    }
    b.dpw = dpAcqua(b, b.qw, twOut);
    return qt;
}

Single risolviBCAPortata(DatiBatteria& b, double& twOut)
{
    double x = 0;
    b.Hin = properties::psyEntalpia(b.Tain, psyNonDato, b.URin, x);
    if (b.qw <= 0)
        return 0;
    double t1 = b.Tain, t2 = b.Twin, q = 0;
    bool chiuso = false;
    for (int passata = 0;; ++passata) {
        twOut = (t1 + t2) / 2;
        q = resaBCA(b.Tain, b.URin, b.Taout, b.qAria, b.Twin, twOut, b.qw, b);
        const double t = b.Twin - q * 0.86 / b.qw;
        if (std::fabs(twOut - t) < 0.01)
            break;
        if (t >= twOut)
            t1 = twOut;
        else
            t2 = twOut;
        if (std::fabs(t2 - t1) < 0.01 || passata >= maxPassateBisezione) {
            chiuso = true;
            break;
        }
    }
    // Closed against an end: the water cannot deliver the heat between the air and its inlet.
    if (chiuso && (std::fabs(twOut - b.Tain) < 0.1 || std::fabs(twOut - b.Twin) < 0.1))
        return 0;
    ariaUscitaSecca(b, x);
    b.dpw = dpAcqua(b, b.qw, twOut);
    b.Qs = q;
    return CSng(q);
}

} // namespace exchangers
