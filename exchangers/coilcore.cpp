#include "coilcore.h"
#include "tuborefrigerante.h"
#include "frame/core/readers.h"
#include "platform/dao/keptbystamp.h"
#include "properties/modfluidi.h"
#include "properties/modrefr.h"
#include "properties/psy.h"

#include <cmath>
#include <string>

namespace exchangers {

namespace {

using platform::vb::CSng;
using platform::vb::roundHalfEven;

constexpr double pi = 3.1415926;

// Row correction of the evaporating and chilled-water cores: deep coils lose
// less than the coefficient of the geometry says.
double correzioneRanghi(Integer ranghi)
{
    return ranghi <= 8 ? FCorr : FCorr + (1.0 - FCorr) * ranghi / 20.0;
}

// Overall coefficient referred to the air-side surface; 0 when either side carries no heat.
double coefficienteGlobale(double alfaAria, double efficienza, double alfaInterno)
{
    if (alfaAria <= 0 || efficienza <= 0 || alfaInterno <= 0)
        return 0;
    return 1.0 / (1.0 / (alfaAria * efficienza) + kGeometria / alfaInterno);
}

// Air side of every core: its coefficient, W/m²K, the fins' efficiency and
// the finned surface, m², which becomes the current one.
struct LatoAria {
    double alfa = 0;
    Single eta = 0;
    double superficie = 0;
};

LatoAria latoAria(const DatiBatteria& b, double qAria)
{
    LatoAria a;
    a.alfa = getAlfaAria(qAria, a.eta, b.NRanghi, b.NTubi, b.NCircuiti, b.Lunghezza, b.PassoAlette, b.spAlette);
    a.superficie = calcolaSuperfici(getPassoTubi(), getPassoRanghi(), b.PassoAlette, b.Lunghezza, getDi(), getDe(),
                                    b.spAlette, b.NTubi, b.NRanghi);
    superficieCorrente = a.superficie;
    return a;
}

// Air-side part of every core: overall coefficient times surface, W/K.
double conduttanza(const DatiBatteria& b, double qAria, double alfaInterno)
{
    const LatoAria a = latoAria(b, qAria);
    return coefficienteGlobale(a.alfa, a.eta, alfaInterno) * a.superficie;
}

double areaFrontaleTubi(Integer lunghezza, Integer nTubi)
{
    return nTubi * getPassoTubi() * lunghezza / 1e6;
}

} // namespace

namespace {

void leggiRiga(RigaGeometria& r)
{
    const auto& rs = rsParametriBatterie;
    r.passoTubi = frame::leggiCampoNumero(rs, "PTubi");
    r.passoRanghi = frame::leggiCampoNumero(rs, "PRanghi");
    r.dpa = frame::leggiCampoNumero(rs, "dpa");
    r.dpb = frame::leggiCampoNumero(rs, "dpb");
    r.dpc = frame::leggiCampoNumero(rs, "dpc");
}

// The current row of rsParametriBatterie, read again only when another row
// (by its key) or a changed table stands there.
const RigaGeometria& rigaCorrente()
{
    struct RigaLetta {
        int colonnaChiave = -1;
        std::string geometria; // the key of the row it came from
        RigaGeometria riga;
    };
    static platform::dao::KeptByStamp<RigaLetta> letta;
    static RigaGeometria senzaChiave;
    auto& rs = rsParametriBatterie;
    if (rs.isOpen()) {
        const RigaLetta* p = letta.find(rs.tableStamp()); // brings the table up to date
        const int colonna = p ? p->colonnaChiave : rs.fieldIndex("Geometria");
        const platform::dao::Value* chiave = rs.field(colonna);
        if (chiave && chiave->isText()) {
            if (!p || chiave->text() != p->geometria) {
                RigaLetta nuova{colonna, chiave->text(), {}};
                leggiRiga(nuova.riga);
                p = &letta.keep(std::move(nuova));
            }
            return p->riga;
        }
    }
    // No table or no current row: read as the field reader does.
    leggiRiga(senzaChiave);
    return senzaChiave;
}

// The row held by the rating now running, if any.
const RigaGeometria* rigaFissata = nullptr;

} // namespace

const RigaGeometria& rigaGeometria() { return rigaFissata ? *rigaFissata : rigaCorrente(); }

RigaGeometriaFissata::RigaGeometriaFissata() : riga_(rigaGeometria()), prima_(rigaFissata) { rigaFissata = &riga_; }

RigaGeometriaFissata::~RigaGeometriaFissata() { rigaFissata = prima_; }

Single getPassoTubi() { return rigaGeometria().passoTubi; }
Single getPassoRanghi() { return rigaGeometria().passoRanghi; }

Single getVelocitaFrontale(double qAria, Integer lunghezza, Integer nTubi)
{
    const double area = areaFrontaleTubi(lunghezza, nTubi);
    return area > 0 ? CSng(qAria / (area * 3600.0)) : 0.0f;
}

Single getPortataAria(Single velocita, Integer lunghezza, Integer nTubi)
{
    return CSng(areaFrontaleTubi(lunghezza, nTubi) * 3600.0 * velocita);
}

Single calcolaSuperfici(Single passoTubi, Single passoRanghi, double passoAlette, Integer lunghezza, Single di,
                        Single de, double spAlette, Integer tubiRango, Integer ranghi)
{
    if (passoAlette <= 0)
        return 0;
    const double r = de / 2.0 + spAlette; // collar radius
    const double perAletta =
        2.0 * (passoTubi * passoRanghi - 3.14 * r * r) + 2.0 * 3.14 * r * (passoAlette - spAlette); // mm²
    const double s = static_cast<double>(ranghi) * tubiRango * (perAletta * (1000.0 / passoAlette) / 1e6)
                     * lunghezza / 1000.0;
    return CSng(s + s * (spAlette - 0.1) * 0.5);
}

namespace {

// m l of the geometry's fins at the coefficient alfa, W/m²K: Schmidt's
// circular fin (the plate fin as an annulus of the same area per tube, outer
// radius R over the tube's r) as a straight fin whose length is stretched by
// 1 + 0.35 ln(R / r); negative when the fins conduct nothing.
double parametroAletta(double alfa, double spAlette)
{
    const double raggio = std::sqrt(getPassoTubi() * getPassoRanghi() / pi);
    const double r = getDe() / 2.0;
    const double conduzione = kAlette * spAlette / 1000.0;
    if (conduzione <= 0 || r <= 0 || raggio <= r)
        return -1;
    return (raggio - r) / 1000.0 * std::sqrt(2.0 * std::max(alfa, 0.0) / conduzione)
           * (1.0 + 0.35 * std::log(raggio / r));
}

double tanhSu(double y) { return y < 1e-6 ? 1.0 : std::tanh(y) / y; }

} // namespace

double efficienzaAletta(double alfa, double spAlette)
{
    const double y = parametroAletta(alfa, spAlette);
    return y < 0 ? 0 : tanhSu(y);
}

double efficienzaAlettaUmida(double alfa, double beta, double rapporto, double spAlette)
{
    const double l = parametroAletta(alfa, spAlette);
    if (l < 0)
        return 0;
    if (rapporto >= 1 || l < 1e-6)
        return tanhSu(l);
    const double s = std::sqrt(beta), sl = s * l;
    if (rapporto * std::cosh(sl) <= 1)
        return tanhSu(sl); // the tips below the dew point too: wholly wet
    // The wet share u of the fin's length: the root's potential over the
    // dew point's, 1 / rapporto, grows with it. Newton's steps, halving the
    // bracket where a step would leave it.
    double u = 0.5, basso = 0, alto = 1;
    for (int i = 0; i < 60; ++i) {
        const double c = std::cosh(sl * u), sh = std::sinh(sl * u), t = std::tanh(l * (1 - u));
        const double scarto = c + s * t * sh - 1 / rapporto;
        (scarto < 0 ? basso : alto) = u;
        const double pendenza = sl * (sh * t * t + s * t * c);
        double nuova = pendenza > 0 ? u - scarto / pendenza : (basso + alto) / 2;
        if (!(nuova > basso && nuova < alto))
            nuova = (basso + alto) / 2;
        const bool chiuso = std::fabs(nuova - u) < 1e-12;
        u = nuova;
        if (chiuso)
            break;
    }
    // The heat at the root over that of the whole fin at the root's potential.
    return rapporto * (std::sinh(sl * u) / s + std::tanh(l * (1 - u)) * std::cosh(sl * u)) / l;
}

double getAlfaAria(double qAria, Single& efficienza, Integer ranghi, Integer nTubi, Integer circuiti,
                   Integer lunghezza, double passoAlette, double spAlette)
{
    efficienza = 0;
    if (passoAlette <= 0)
        return 0;
    const double passoT = getPassoTubi();
    const double de = getDe();
    const double alette = roundHalfEven(lunghezza / passoAlette);
    const double areaLibera =
        nTubi * (passoT * lunghezza - (passoT - de) * alette * spAlette - lunghezza * de) / 1e6 * 3600.0;
    if (areaLibera <= 0)
        return 0;
    const double v = qAria / areaLibera;
    const double alfa = 24.0 * std::pow(v, 0.62);
    Batteria.alfaAria = alfa;
    efficienza = CSng(efficienzaAletta(alfa, spAlette));
    return alfa;
}

namespace {

// Mean Nusselt numbers of a tube l long (VDI Heat Atlas, 2nd ed. (2010), G1):
// laminar, the flow developing from the inlet (eqs. 12, 13, 15); turbulent,
// Gnielinski (1976). They hold for water and glycol solutions alike.
double nusseltLaminare(double re, double pr, double dSuL)
{
    const double x = re * pr * dSuL;
    const double nu2 = 1.615 * std::cbrt(x);
    const double nu3 = std::pow(2.0 / (1.0 + 22.0 * pr), 1.0 / 6.0) * std::sqrt(x);
    return std::cbrt(3.66 * 3.66 * 3.66 + 0.7 * 0.7 * 0.7 + std::pow(nu2 - 0.7, 3) + nu3 * nu3 * nu3);
}

double nusseltTurbolento(double re, double pr)
{
    const double f = std::pow(0.79 * std::log(re) - 1.64, -2);
    return f / 8.0 * (re - 1000.0) * pr / (1.0 + 12.7 * std::sqrt(f / 8.0) * (std::pow(pr, 2.0 / 3.0) - 1.0));
}

} // namespace

double getAlfaAcqua(double qw, Single tMedia, Integer circuiti, Integer lunghezza)
{
    using properties::cpFluido;
    using properties::densitaFluido;
    using properties::viscositaFluido;
    const double v = velocitaTubi(CSng(qw / 3600.0), circuiti);
    double lambda = 0;
    properties::getProprietaFluido(tMedia, lambda, cpFluido, densitaFluido, viscositaFluido);
    if (v <= 0 || lambda <= 0 || viscositaFluido <= 0 || lunghezza <= 0)
        return 0;
    const double di = getDi();
    const double pr = cpFluido * viscositaFluido / lambda;
    const double re = di / 1000.0 * v * densitaFluido / viscositaFluido;
    // Each return bend mixes the fluid: it develops again in every tube, one
    // finned length long.
    const double dSuL = di / lunghezza;
    double nu;
    if (re <= 2300) {
        nu = nusseltLaminare(re, pr, dSuL);
    } else if (re >= 1e4) {
        nu = nusseltTurbolento(re, pr);
    } else {
        // Gnielinski's (1995) transition: linear between the two ends.
        const double gamma = (re - 2300.0) / (1e4 - 2300.0);
        nu = (1.0 - gamma) * nusseltLaminare(2300.0, pr, dSuL) + gamma * nusseltTurbolento(1e4, pr);
    }
    double alfa = nu * lambda / (di * 1e-3);
    alfa *= std::pow(std::max<double>(kTubi, 0) / 380.0, 0.01);
    Batteria.alfaInterno = alfa;
    return alfa;
}

double massaAria(double qAria) { return 1.2 * std::pow(1.0 - 0.0000226 * properties::altitudine, 4.256) * qAria; }

Single getCapacitaAria(double qAria)
{
    portataMassicaAria = massaAria(qAria);
    return CSng(portataMassicaAria / 3600.0 * 1004.64);
}

Single getCapacitaAcqua(double twIn, double twOut, double qw)
{
    double lambda = 0;
    properties::getProprietaFluido(CSng((twIn + twOut) / 2.0), lambda, properties::cpFluido, properties::densitaFluido,
                                   properties::viscositaFluido);
    return CSng(qw / 1000.0 / 3600.0 * properties::cpFluido * properties::densitaFluido);
}

double getFattoreBypass(Integer ranghi, double velocita, double tAin, double urIn, Integer lunghezza, double spAlette,
                        double passoAlette)
{
    if (velocita <= 0 || passoAlette <= 0 || ranghi <= 0)
        return kByPass;
    const double passoT = getPassoTubi();
    const double p = 25.4 / passoAlette; // fins per inch
    const auto tubi = static_cast<Integer>(passoT > 0 ? roundHalfEven(1000.0 / passoT) : 0);
    const double sr =
        calcolaSuperfici(CSng(passoT), getPassoRanghi(), passoAlette, lunghezza, getDi(), getDe(), spAlette, tubi, 1);
    double ur = urIn, x = 0;
    properties::psyEntalpia(tAin, properties::psyNonDato, ur, x);
    const double vs = properties::psyVs(CSng(tAin), 1000.0 * x);
    const double esponente = std::pow(velocita, std::pow(ranghi, 0.23) * (0.66 - 0.025 * p)) * (-4.0 * std::pow(p, 0.6))
                             * sr * ranghi / ((1.0 / vs) * 0.24 * 3600.0 * velocita);
    return kByPass * std::exp(esponente);
}

Single getBypass(double area, double qAria, Integer ranghi, double tAin, double urIn, double spAlette,
                 double passoAlette)
{
    const double w = area > 0 ? qAria / (area * 3600.0) : 0;
    return CSng(getFattoreBypass(ranghi, w, tAin, urIn, 1000, spAlette, passoAlette));
}

Single fattoreUmido(double xIn, double& xOut)
{
    if (xOut > xIn) {
        xOut = xIn;
        return 1;
    }
    return CSng(1.0 - 7.0 * (xIn - xOut));
}

Single getPortataMaxAcqua(Integer circuiti)
{
    const double r = getDi() / 2.0 / 1000.0;
    return CSng(pi * r * r * 1000.0 * 5.0 * 3600.0 * circuiti);
}

double efficienzaControcorrente(double ntu, double cr)
{
    if (std::fabs(1.0 - cr) < 1e-9)
        return ntu / (1.0 + ntu);
    const double e = std::exp(-(1.0 - cr) * ntu);
    return (1.0 - e) / (1.0 - cr * e);
}

double temperaturaSatura(double (*proprieta)(double), double valore, double t)
{
    for (int i = 0; i < 30; ++i) {
        const double pendenza = (proprieta(t + 0.01) - proprieta(t - 0.01)) / 0.02;
        const double passo = (proprieta(t) - valore) / pendenza;
        t -= passo;
        if (std::fabs(passo) < 1e-9)
            break;
    }
    return t;
}

Single resaBFA(double tAin, double& tAout, double qAria, double twIn, double twOut, double qw, const DatiBatteria& b,
               Single vs)
{
    const double alfaI = getAlfaAcqua(qw, CSng((twIn + twOut) / 2.0), b.NCircuiti, b.Lunghezza);
    const double us = conduttanza(b, qAria, alfaI);
    const double ca = getCapacitaAria(qAria);
    const double cw = getCapacitaAcqua(twIn, twOut, qw);
    const double cMin = std::min(ca, cw), cMax = std::max(ca, cw);
    if (cMin <= 0)
        return 0;
    double eps = efficienzaControcorrente(us / cMin, cMin / cMax) * correzioneRanghi(b.NRanghi);
    if (eps > 0.99)
        eps = 0.99;
    else if (eps < 0.19)
        eps = 0.19;
    const Single q = CSng((tAin - twIn) * cMin * eps);
    tAout = tAin - q * 0.86 * vs / (qAria * 0.24);
    return q;
}

namespace {

// Saturated air's enthalpy, J/kg.
double hSatura(double t) { return 4186.0 * properties::psyEntalpia(t, 100.0); }

} // namespace

ResaFredda resaFredda(double tAin, double xIn, double tRugiada, double qAria, double twIn, double twOut, double qw,
                      const DatiBatteria& b)
{
    ResaFredda r{0, 0, tAin, xIn};
    const double alfaI = getAlfaAcqua(qw, CSng((twIn + twOut) / 2.0), b.NCircuiti, b.Lunghezza);
    const LatoAria aria = latoAria(b, qAria);
    const double alfaA = aria.alfa, s = aria.superficie;
    const Single eta = aria.eta;
    getCapacitaAria(qAria);
    const double m = portataMassicaAria / 3600.0; // kg/s
    const double cp = 1000.0 * (1 + 1.805 * xIn); // J/kg K, the moist air as psyEntalpia has it
    const double ca = m * cp, cw = getCapacitaAcqua(twIn, twOut, qw);
    if (!(ca > 0 && cw > 0 && alfaA > 0 && eta > 0 && alfaI > 0 && s > 0 && tAin > twIn))
        return r;
    // The tube side referred to the finned surface by this coil's own ratio
    // of the two surfaces: the water's resistance weighs most where it runs
    // transitional, or laminar on a glycol.
    const double areaTubi = pi * getDi() / 1000.0 * b.Lunghezza / 1000.0 * b.NTubi * b.NRanghi; // m²
    const double resAria = 1 / (alfaA * eta), resAcqua = (areaTubi > 0 ? s / areaTubi : kGeometria) / alfaI;
    const double uaSecca = s / (resAria + resAcqua); // W/K
    const double hIn = 4186.0 * properties::psyEntalpia_T_X(tAin, xIn), hsIn = hSatura(twIn);
    // Saturated air's enthalpy taken as a line between the water's inlet and
    // the warmest the wet part's surface gets: the water's outlet, or the dew
    // point while that lies below it, so that a wet part with its surface
    // just below the dew point carries what a dry one would.
    const double tUmida = std::min(twOut, tRugiada);
    const double bs = tUmida - twIn > 0.05 ? (hSatura(tUmida) - hsIn) / (tUmida - twIn)
                                           : hSatura(twIn + 0.5) - hSatura(twIn - 0.5);
    // The surface lies between the water and the air at the tube side's share.
    const double k = resAcqua / (resAria + resAcqua);
    const double correzione = correzioneRanghi(b.NRanghi);
    // Effectiveness times the smaller capacity rate of a part of the coil.
    const auto portata = [&](double ua, double c1, double c2) {
        const double cMin = std::min(c1, c2), cMax = std::max(c1, c2);
        return ua > 0 ? std::min(efficienzaControcorrente(ua / cMin, cMin / cMax) * correzione, 0.99) * cMin : 0.0;
    };
    // The fins are wet from their roots out to where they warm past the dew
    // point: taken at the wet surface's mean root, between the coldest root
    // of the dry coil (at the air outlet) and the dew point or its warmest
    // root, whichever is colder. At the first wet surface only the roots are
    // wet and the fins conduct as dry ones; wholly wet, as the wet fin.
    const double qSecca = portata(uaSecca, ca, cw) * (tAin - twIn);
    const double acquaSecca = twIn + qSecca / cw;
    const double radiceFredda = twIn + (tAin - qSecca / ca - twIn) * k;
    const double radiceCalda = acquaSecca + (tAin - acquaSecca) * k;
    const double radice = (std::min(tRugiada, radiceCalda) + radiceFredda) / 2;
    const double rapporto = radice < tRugiada ? (hIn - hSatura(tRugiada)) / (hIn - hSatura(radice)) : 1.0;
    const double etaUmida = efficienzaAlettaUmida(alfaA, bs / cp, rapporto, b.spAlette);
    const double uaUmida = s / (cp / (alfaA * etaUmida) + bs * resAcqua); // kg/s
    // The dry share f of the surface meets the air first, then the wet one;
    // the water crosses them the other way. Heat of each part, W, and the air
    // and water where they meet.
    struct Parti {
        double secco, umido, aria, acqua;
    };
    const auto parti = [&](double f) {
        const double ed = portata(f * uaSecca, ca, cw), ew = portata((1 - f) * uaUmida, m, cw / bs);
        // secco = ed (tAin - acqua), acqua = twIn + umido / cw, umido = ew (hIn - secco / m - hsIn).
        const double a1 = ed * (tAin - twIn), b1 = ed / cw, a2 = ew * (hIn - hsIn), b2 = ew / m;
        const double secco = (a1 - b1 * a2) / (1 - b1 * b2);
        const double umido = a2 - b2 * secco;
        return Parti{secco, umido, tAin - secco / ca, twIn + umido / cw};
    };
    const auto superficie = [&](const Parti& p) { return p.acqua + (p.aria - p.acqua) * k; };
    double f = 1;
    Parti p = parti(1);
    if (superficie(p) < tRugiada) {
        if (const Parti umida = parti(0); superficie(umida) <= tRugiada) {
            f = 0;
            p = umida;
        } else {
            double asciutta = 0, bagnata = 1; // the surface where the parts meet: above, below the dew point
            for (int i = 0; i < 60 && bagnata - asciutta > 1e-12; ++i) {
                f = (asciutta + bagnata) / 2;
                (superficie(parti(f)) > tRugiada ? asciutta : bagnata) = f;
            }
            f = (asciutta + bagnata) / 2;
            p = parti(f);
        }
    }
    r.qt = p.secco + std::max(p.umido, 0.0);
    const double hOut = hIn - r.qt / m;
    r.tAout = p.aria;
    const double ntu = (1 - f) * alfaA * etaUmida * s / ca; // the wet part's air side
    if (p.umido > 0 && ntu > 1e-9) {
        const double hConfine = hIn - p.secco / m, e = std::exp(-ntu);
        // Sought from the air inlet down: saturated air's enthalpy is convex,
        // so Newton's steps from above stay above the answer, where a step
        // from the water's side can run past boiling in hot air.
        const double tSuperficie = temperaturaSatura(hSatura, hConfine - (hConfine - hOut) / (1 - e), tAin);
        r.tAout = tSuperficie + (p.aria - tSuperficie) * e;
    }
    r.xOut = properties::psyX_T_H(r.tAout, hOut / 4186.0);
    if (r.xOut > xIn) {
        r.xOut = xIn;
        r.tAout = properties::psyTBS_H_X(hOut / 4186.0, xIn);
    }
    r.qs = r.xOut < xIn ? ca * (tAin - r.tAout) : r.qt;
    return r;
}

Single resaBCA(double tAin, double urIn, double& tAout, double qAria, double twIn, double twOut, double qw,
               const DatiBatteria& b)
{
    const double alfaI = getAlfaAcqua(qw, CSng((twIn + twOut) / 2.0), b.NCircuiti, b.Lunghezza);
    const double us = conduttanza(b, qAria, alfaI);
    const double ca = getCapacitaAria(qAria);
    const double cw = getCapacitaAcqua(twIn, twOut, qw);
    const double cMin = std::min(ca, cw), cMax = std::max(ca, cw);
    if (cMin <= 0)
        return 0;
    double eps = efficienzaControcorrente(us / cMin, std::min(cMin / cMax, 1.0)) * FCorr;
    if (eps > 0.99)
        eps = 0.99;
    const Single q = CSng((twIn - tAin) * cMin * eps);
    double ur = urIn, x = 0;
    properties::psyEntalpia(tAin, properties::psyNonDato, ur, x);
    const double vs = properties::psyVs(CSng(tAin), 1000.0 * x);
    tAout = tAin + q * 0.86 / (qAria * 0.24 / vs);
    return q;
}

Single resaBED(double tAin, double& tAout, double qAria, double tRefr, double qRefr, const DatiBatteria& b, Single vs)
{
    const double alfaI = getAlfaEvaporazione(tAin, qRefr, b.NTubi, b.NCircuiti);
    const double us = conduttanza(b, qAria, alfaI);
    const double ca = getCapacitaAria(qAria);
    if (ca <= 0)
        return 0;
    double eps = (1.0 - std::exp(-us / ca)) * correzioneRanghi(b.NRanghi);
    if (eps > 0.99)
        eps = 0.99;
    const Single q = CSng((tAin - (tRefr + deltaSurriscaldamento / 10.0)) * ca * eps);
    tAout = tAin - q * 0.86 * vs / (qAria * 0.24);
    return q;
}

Single resaBCC(double tAin, double& tAout, double qAria, double tRefr, double qRefr, const DatiBatteria& b, Single vs)
{
    const double alfaI = getAlfaCondensazione(qRefr, b.NTubi, b.NCircuiti);
    const double us = conduttanza(b, qAria, alfaI);
    const double ca = getCapacitaAria(qAria);
    if (ca <= 0)
        return 0;
    double eps = (1.0 - std::exp(-us / ca)) * FCorr;
    if (eps > 0.99)
        eps = 0.99;
    const Single q = CSng((tRefr - tAin) * ca * eps);
    tAout = tAin + q * 0.86 / (qAria * 0.24 / vs);
    return q;
}

Single resaBCV(double tAin, double& tAout, double qAria, double tVapore, const DatiBatteria& b, Single vs)
{
    constexpr double alfaVapore = 12000; // W/m²K, condensing steam
    const double us = conduttanza(b, qAria, alfaVapore);
    const double ca = getCapacitaAria(qAria);
    if (ca <= 0)
        return 0;
    double eps = (1.0 - std::exp(-us / ca)) * FCorr;
    if (eps > 0.99)
        eps = 0.99;
    const Single q = CSng((tVapore - tAin) * ca * eps);
    tAout = tAin + q * 0.86 / (qAria * 0.24 / vs);
    return q;
}

} // namespace exchangers
