// Refrigerant side of the physical coil model: the refrigerant state of a
// condensing or evaporating coil, the zone log-mean temperature differences,
// the tube-side resistances of the vapour, liquid, condensing and boiling
// zones and the tube-side pressure drops.
#include "coils.h"

#include <algorithm>
#include <cmath>

namespace exchangers {

using platform::vb::CSng;

namespace {

// (d1 - d2) / ln(d1 / d2); d1 when they are equal. Crossing or touching
// temperatures give 0: the zone cannot exchange.
Single logMedia(Single d1, Single d2)
{
    if (d1 == d2)
        return d1;
    const double rapporto = static_cast<double>(d1) / d2;
    if (!(rapporto > 0) || !std::isfinite(rapporto))
        return 0;
    return CSng((d1 - d2) / std::log(rapporto));
}

} // namespace

// The refrigerant of the coil in the tables; false (code 7201) without them.
bool cls_Coils::caricaRefrigerante()
{
    r_ = nullptr;
    if (Refr && Refr->Refrigeranti)
        if (auto r = Refr->Refrigeranti->item(Refrigerante))
            r_ = r.get();
    if (!r_)
        Errore += "7201;";
    return r_ != nullptr;
}

void cls_Coils::caricaRefrigeranteCND()
{
    auto& r = *r_;
    Pc = CSng(r.PDew(Tc));
    glide = Tc - r.TBubble(Pc);
    rLat = (r.HvSat(Pc) - r.HlSat(Pc)) * 1000;
    lLiq = r.lLiq(Pc, TSub) / 1000.0;
    lGas = r.lGas(Pc, TSurr) / 1000.0;
    cpGas = r.CPGas(Pc, TSurr);
    cpLiq = r.CpLiq(Pc, TSub);
    dVapSat = r.DvSat(Pc);
    dGas = r.DGas(Pc, TSurr);
    muGas = r.vGas(Pc, TSurr) / 1e6;
    dLiq = r.DLiq(Pc, TSub);
    muLiq = r.vLiq(Pc, TSub) / 1e6;
    const double hGas = r.HGas(Pc, TSurr);
    const double hLiq = r.HLiq(Pc, TSub);
    dhGas = CSng(hGas - r.HvSat(Pc));
    dhTot = CSng(hGas - hLiq);
    dhLiq = CSng(r.HlSat(Pc) - hLiq);
}

void cls_Coils::caricaRefrigeranteEVAP()
{
    auto& r = *r_;
    Pe = CSng(r.PDew(Te));
    const Single tb = CSng(r.TBubble(Pe));
    dVapSat = r.DvSat(Pe);
    const Single hl = CSng(r.HlSat(Pe));
    const Single hv = CSng(r.HvSat(Pe));
    lGas = r.lGas(Pe, TSurr) / 1000.0;
    cpGas = r.CPGas(Pe, TSurr);
    dGas = r.DGas(Pe, TSurr);
    muGas = r.vGas(Pe, TSurr) / 1e6;
    glide = Te - tb;
    dhGas = CSng(r.HGas(Pe, TSurr) - hv);
    dLiq = r.DLiq(Pe, tb);
    muLiq = r.vLiq(Pe, tb) / 1e6;
    lLiq = r.lLiq(Pe, tb) / 1000.0;
    Pc = CSng(r.PDew(Tc));
    const Single h3 = r.HLiq(Pc, TSub);
    Titolo = CSng((h3 - hl) / static_cast<double>(hv - hl));
    dhTot = CSng(hv - h3 + dhGas);
    tensSup = (1 - Titolo) * (r.TmvSat(Pe) - r.TmlSat(Pe)) + r.TmlSat(Pe);
}

// Zone differences. Condensing coil: dew temperature tD, bubble temperature
// tB and liquid outlet tL, each lowered by the pressure drops before it.
Single cls_Coils::DTMLG_Gas_CND()
{
    const bool contro = tipoFlusso == "ControCorrente";
    const Single tD = CSng(Tc - dpGasK);
    Single d1 = 0, d2 = 0;
    if (contro) {
        if (TaGas > Tc) {
            d1 = TaGas - tD;
            d2 = Taout - TSurr;
        } else {
            d1 = tD - TaGas;
            d2 = TSurr - Taout;
        }
    } else if (TaGas > TSurr) {
        d1 = TaGas - TSurr;
        d2 = Taout - tD;
    } else {
        d1 = TSurr - TaGas;
        d2 = tD - Taout;
    }
    if (!(CSng(static_cast<double>(d1) / d2) > 0))
        erroreDT = true;
    return erroreDT ? 0 : logMedia(d1, d2);
}

Single cls_Coils::DTMLG_Misc_CND()
{
    const Single tD = CSng(Tc - dpGasK);
    const Single tB = CSng(Tc - dpGasK - dpMiscelaK - glide);
    Single d1 = 0, d2 = 0;
    if (TaGas > Tc) {
        d1 = TaGas - tD;
        d2 = TaLiq - tB;
    } else {
        d1 = tD - TaGas;
        d2 = tB - TaLiq;
    }
    if (!(CSng(static_cast<double>(d1) / d2) > 0))
        erroreDT = true;
    return erroreDT ? 0 : logMedia(d1, d2);
}

Single cls_Coils::DTMLG_Liquido()
{
    const bool contro = tipoFlusso == "ControCorrente";
    const Single tB = CSng(Tc - dpGasK - dpMiscelaK - glide);
    const Single tL = CSng(TSub - dpGasK - dpMiscelaK);
    Single d1 = 0, d2 = 0;
    const bool caldo = TaLiq > TSub;
    if (contro) {
        d1 = caldo ? TaLiq - tL : tL - TaLiq;
        d2 = caldo ? Tain - tB : tB - Tain;
    } else {
        d1 = caldo ? TaLiq - tB : tB - TaLiq;
        d2 = caldo ? Tain - tL : tL - Tain;
    }
    if (!(CSng(static_cast<double>(d1) / d2) > 0))
        erroreDT = true;
    return erroreDT ? 0 : logMedia(d1, d2);
}

Single cls_Coils::DTMLG_Gas_EVAP() const
{
    if (tipoFlusso == "ControCorrente")
        return logMedia(CSng(TaGas - Te), CSng(Tain - TSurr));
    return logMedia(CSng(TaGas - TSurr), CSng(Taout - Te));
}

Single cls_Coils::DTMLG_Misc_EVAP() const
{
    const Single tI = CSng(dpMiscelaK + Te - (1 - Titolo) * glide);
    return logMedia(CSng(TaGas - Te), CSng(TaLiq - tI));
}

// Tube side. Every resistance is referred to the air-side area and divided
// by the geometry's tube-side correction.
Single cls_Coils::getReGas() const { return CSng(dGas * velGas() * (Geometria.DHidr() / 1000) / muGas); }
Single cls_Coils::getReLiquido() const { return CSng(dLiq * velLiquido() * (Geometria.DHidr() / 1000) / muLiq); }

double cls_Coils::velLiquido() const { return qf / static_cast<double>(NCircuiti) / dLiq / Geometria.sezTubi(); }
double cls_Coils::velGas() const { return qf / static_cast<double>(NCircuiti) / dGas / Geometria.sezTubi(); }

Single cls_Coils::getRiGas() const
{
    const double nu = nusseltTubo(getReGas(), getPr(lGas, cpGas * 1000, muGas), Geometria.DHidr(), Lunghezza);
    const double alfa = lGas * nu / (Geometria.Di / 1000.0);
    return CSng((Geometria.faw() / static_cast<double>(Geometria.fi())) / alfa / Geometria.kCorrKi);
}

Single cls_Coils::getRiLiquido() const
{
    const double nu = nusseltTubo(getReLiquido(), getPr(lLiq, cpLiq * 1000, muLiq), Geometria.DHidr(), Lunghezza);
    const double alfa = lLiq * nu / (Geometria.Di / 1000.0);
    return CSng((Geometria.faw() / static_cast<double>(Geometria.fi())) / alfa / Geometria.kCorrKi);
}

// Film condensation inside the tubes: the larger of the laminar (falling as
// the film difference grows) and turbulent (rising with it) coefficients, each
// iterated with the film difference it leaves of the zone's mean difference.
Single cls_Coils::getRiCondensazione()
{
    const double rapporto = Geometria.faw() / static_cast<double>(Geometria.fi());
    const double rwl = rapporto * (Geometria.spTubi / 1000.0) / mat_Tubi.KMat;
    DTMLG_Liquido();
    const double dtm = DTMLG_Misc_CND();
    DTMLG_Gas_CND();
    const double calore = static_cast<double>(dhTot) - dhLiq - dhGas;
    const double re = getRe(0);
    // Without a two-phase zone or a temperature difference there is no film.
    if (!(dtm > 0) || !(calore > 0))
        return CSng(rapporto / 1e-9 / Geometria.kCorrKi);
    const double A = 0.943 * std::pow(std::pow(lLiq, 3) * dLiq * dLiq * calore * 1000 * 9.81 / muLiq / (Lunghezza / 1000.0),
                                      0.25);
    double dT = 0.1 * dtm;
    double a1 = 0;
    for (int i = 0; i < 15; ++i) {
        a1 = A * std::pow(dT, -0.25);
        const double rc = rapporto / a1;
        dT = rc / (re + rwl + rc) * dtm;
    }
    const double B = 0.003 * std::sqrt(std::pow(lLiq, 3) * dLiq * dLiq * (Lunghezza / 1000.0) * 9.81 /
                                       std::pow(muLiq, 3) / rLat);
    dT = 0.1 * dtm;
    double a2 = 0;
    for (int i = 0; i < 15; ++i) {
        a2 = B * std::sqrt(dT);
        const double rc = rapporto / a2;
        dT = rc / (re + rwl + rc) * dtm;
    }
    return CSng(rapporto / std::max(a1, a2) / Geometria.kCorrKi);
}

// Flow boiling: the larger of the convective and nucleate-boiling coefficients.
Single cls_Coils::getRiEvaporazione() const
{
    const double rapporto = Geometria.faw() / static_cast<double>(Geometria.fi());
    const double rl = dLiq, rv = dVapSat;
    const double sigma = CSng(tensSup);
    const double G = qf / (NCircuiti * static_cast<double>(Geometria.sezTubo));
    const double c1 = 0.0115 * lLiq * std::pow(rl, 0.06) /
                      (std::pow(9.81, 0.3) * std::pow(rv, 0.66) * std::pow(muLiq, 0.575) * std::pow(muGas, 0.225));
    const double q = std::max(0.0, Qt * 1000.0 / (Aa / rapporto));
    const double lc = std::sqrt(2 * sigma / 9.81 / (rl - rv));
    const double db = 0.511 * lc;
    const double ub = 0.56 * std::sqrt(9.81 / db);
    const double rp = mat_Tubi.fAttrito;
    const double c2 = 2.059 * std::pow(std::max(0.0, static_cast<double>(dhTot) - dhGas), 0.133) * std::pow(lLiq, 0.6) *
                      std::pow(rp, 0.133) * std::pow(rv, 0.133) /
                      (std::pow(Te + 273.16, 0.4) * std::pow(9.81, 0.2) * std::pow(sigma, 0.3) * std::pow(ub, 0.266) *
                       std::pow(db, 0.399) * std::pow(rl, 0.233));
    const double D = Geometria.DHidr() / 1000;
    const double F = 0.9 * std::pow(std::max(0.0, 1.0 - Titolo), 0.1);
    const double ac = c1 * F * std::pow(G, 1.4) / std::sqrt(D);
    const double an = c2 * F * std::pow(G, 0.1) * std::pow(q, 0.7) / std::sqrt(D);
    const double alfa = std::max(ac, an);
    // No flow or a liquid no denser than its vapour: no boiling coefficient.
    if (!(alfa > 0) || !std::isfinite(alfa))
        return CSng(rapporto / 1e-9 / Geometria.kCorrKi);
    return CSng(rapporto / alfa / Geometria.kCorrKi);
}

void cls_Coils::getKGE_EVAP(double& Kge_Misc, double& Kge_Gas) const
{
    if (qf != 0) {
        Kge_Misc = (RiMisc + Rw) / CSng(RiMisc + Re + Rw);
        Kge_Gas = (RiGas + Rw) / CSng(RiGas + Re + Rw);
        return;
    }
    const double r = Geometria.faw() / static_cast<double>(Geometria.fi());
    Kge_Misc = (6.025 * r + 1) / (6.025 * r + 201);
    Kge_Gas = (51.025 * r + 1) / (51.025 * r + 201);
}

Single fattoreAttrito(double Rey, double D, double k, bool rugositaFuoriLog)
{
    if (!(Rey > 0))
        return 0;
    double liscio = 0.03;
    double colebrook = 0.03;
    const double rugosita = (k / 1000) / 3.71 / (D / 1000);
    for (int i = 0; i < 15; ++i) {
        liscio = std::pow(2 * logDecimale(Rey * std::sqrt(liscio)), -2);
        const double lisciaColebrook = 2.51 / (Rey * std::sqrt(colebrook));
        colebrook = std::pow(rugositaFuoriLog ? -2 * logDecimale(lisciaColebrook) + rugosita
                                              : -2 * logDecimale(lisciaColebrook + rugosita),
                             -2);
    }
    const Single valori[] = {CSng(64 / Rey),
                             CSng(0.3164 * std::pow(Rey, -0.25)),
                             CSng(0.0054 + 0.3964 * std::pow(Rey, -0.3)),
                             CSng(liscio),
                             CSng(k > 0 ? std::pow(2 * logDecimale(D / k) + 1.14, -2) : 0),
                             CSng(colebrook)};
    return *std::max_element(std::begin(valori), std::end(valori));
}

// Loss coefficient of a zone: friction along the tubes of one circuit plus a
// bend per tube and 5 for the headers, scaled by the zone's share of the area.
Single cls_Coils::coeffZona(Single rey, double quota) const
{
    const double somma = Aa_Gas + Aa_Misc + Aa_Liq;
    if (!(somma > 0))
        return 0;
    const double D = Geometria.DHidr();
    const double lambda = fattoreAttrito(rey, D, mat_Tubi.fAttrito);
    return CSng(((Lunghezza / D * lambda + 1) * NTS + 5) * (quota / somma));
}

Single cls_Coils::get_dpGas() const
{
    const double v = velGas();
    return CSng(coeffZona(getReGas(), Aa_Gas) * dGas * v * v / 2 / 100);
}

Single cls_Coils::get_dpLiquido() const
{
    const double v = velLiquido();
    return CSng(coeffZona(getReLiquido(), Aa_Liq) * dLiq * v * v / 2 / 100);
}

double cls_Coils::moltiplicatoreBifase(double G) const
{
    const double J = std::sqrt(G) * (muLiq / muGas) /
                     (62 * std::pow(muLiq, 1.0 / 6) * std::pow(9.81, 1.0 / 6) * std::cbrt(dLiq) * std::pow(dLiq / dGas, 0.1));
    double S = 0;
    for (int i = 1; i <= 10; ++i) {
        const double x = (i - 1) / 10.0 + 0.05;
        const double xe = std::pow(x, 14.0 / 19);
        S += 0.1 * std::pow(xe + J * xe * std::sqrt(1 - x), 19.0 / 8);
    }
    return S;
}

// Two-phase drop: the friction of the vapour flow times a multiplier averaged
// over ten qualities, plus the acceleration (a recovery when condensing).
Single cls_Coils::get_dpMiscela() const
{
    const bool evapora = tipoBatteria == "BED";
    const double G = qf / (NCircuiti * static_cast<double>(Geometria.sezTubo));
    const double K = coeffZona(evapora ? getReGas() : getReLiquido(), Aa_Misc);
    const double attrito = G * G * K * moltiplicatoreBifase(G) / 2 / dVapSat;
    const double accelerazione = evapora ? G * G * (1 / dVapSat - 1 / dLiq) : G * G * (1 / dLiq - 1 / dVapSat);
    return CSng((attrito + accelerazione) / 100);
}

// The dew temperature at the pressure raised by a drop in Pa/100 (the
// tables' pressure is in MPa), less the temperature t.
Single cls_Coils::saturazioneCon(Single dp, Single t) const
{
    const Single p = tipoBatteria == "BED" ? Pe : Pc;
    return CSng(r_->TDew(CSng(p + dp / 10000.0)) - t);
}

} // namespace exchangers
