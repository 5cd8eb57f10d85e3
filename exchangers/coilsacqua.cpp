// Water-coil solvers of the physical coil model: at given rows and circuits,
// the outlet air temperature is bisected until the area that the capacity
// needs equals the coil's air-side area. Chilled water follows the
// dehumidification line; hot water heats at constant humidity ratio.
#include "coils.h"
#include "scambiatoriacqua.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace exchangers {

using platform::vb::CSng;

namespace {

constexpr int passiBisezione = 51;
constexpr double tolleranzaArea = 0.005; // m²
// A balance counts as found when the area that the last pass needs is
// within this share of the coil's area, even if the absolute tolerance was
// not met (the bracket closed on the balance point).
constexpr double scartoAmmesso = 0.005;
constexpr int passiInterni = 100;
// Outlet enthalpy steady on the dehumidification line, kcal/kg: well inside
// what moves the capacity by the area tolerance.
constexpr double tolleranzaEntalpia = 1e-5;

} // namespace

// Fluid properties at the mean water temperature, velocity and tube side.
void cls_Coils::proprietaAcqua()
{
    Fluidi.getParametriFluido(CSng((Twin + Twout) / 2.0));
    mw = Fluidi.MU;
    dw = Fluidi.d;
    Cw = Fluidi.c;
    CPw = Fluidi.Cp;
    Vw = velAcqua(qw);
    Ri = getRi();
}

// Water outlet at the given flow (fluid properties at the mean temperature)
// or the flow at the given outlet.
void cls_Coils::latoAcqua(bool fredda)
{
    if (qwRic > 0) {
        Twout = Twin;
        for (int i = 0; i < passiInterni; ++i) {
            const Single prima = Twout;
            Fluidi.getParametriFluido(CSng((Twout + Twin) / 2.0));
            // Chilled water takes its flow in l/h, hot water in m³/h.
            const Single dt = fredda ? Fluidi.getDT(Qt * 1000, qwRic, Twin) : Fluidi.getDT(Qt, qwRic, Twin);
            Twout = fredda ? Twin + dt : Twin - dt;
            if (std::fabs(prima - Twout) < 0.001)
                break;
        }
        qWater = fredda ? CSng(qwRic / 1000.0) : qwRic;
        qw = fredda ? qwRic : qWater * 1000;
    } else {
        Fluidi.getParametriFluido(CSng((Twout + Twin) / 2.0));
        qWater = Fluidi.getQw(Qt, Twin, Twout);
        qw = qWater * 1000;
    }
}

// Area the capacity needs at the current outlet; infinite when the air and
// water temperatures cross.
double cls_Coils::areaRichiesta() const
{
    const double dt = DTMLG();
    if (!(dt > 0))
        return std::numeric_limits<double>::infinity();
    return Qt * 1000.0 / (dt / (Re + Ri + Rw));
}

// Area that the chilled-water capacity needs at the current outlet. While the
// surface stays above the room air's dew point the coil cools on the
// temperature difference; past the point where the surface reaches it, heat
// and moisture leave the air together on the difference between the air's
// enthalpy and that of saturated air at the water (Threlkeld; Braun, Klein &
// Mitchell): the air film's conductance over the moist air's specific heat,
// the wall and tube side scaled by the slope of the saturated air's
// enthalpy. A single temperature difference would credit the wet surface
// with only the small gain that the moist air's apparent specific heat
// gives the film coefficient. Both parts take the film of the air cooled at
// its own moisture, so that the wet part grows from nothing as the room air
// moves; the wet part's fins, which carry the latent heat too, conduct at the
// wet fin's efficiency.
double cls_Coils::areaRaffreddamento() const
{
    constexpr double infinita = std::numeric_limits<double>::infinity();
    const bool contro = tipoFlusso == "ControCorrente";
    const double cw = Twout > Twin ? Qt / (Twout - Twin) : 0; // kW/K
    if (!(cw > 0))
        return infinita;
    const double cp = 1 + 1.805 * Xin; // kJ/kg K, as caloreSensibile
    const double mcp = kghAria / 860.0 * cp / 4.186; // kW/K
    const double ra = resistenzaAria(1000 * cp);
    const double rt = Ri + Rw;
    // Water at the air inlet, and how it moves as the air cools: colder in
    // counter-flow, warmer in parallel flow.
    const double acquaIngressoAria = contro ? Twout : Twin;
    const double verso = contro ? 1 : -1;
    // On the dry part the surface lies at (1 - k) tw + k t.
    const double k = rt / (ra + rt);
    const double rugiada = aria_.getTBS_UR_X(100, Xin);
    const double superficie = acquaIngressoAria + (Tain - acquaIngressoAria) * k;
    const double pendenza = (1 - k) * verso * mcp / cw + k; // surface per kelvin of air
    double confine = Taout; // the air where the surface reaches the dew point
    if (superficie <= rugiada)
        confine = Tain;
    else if (pendenza > 0)
        confine = std::clamp(Tain - (superficie - rugiada) / pendenza, static_cast<double>(Taout),
                             static_cast<double>(Tain));
    const double qSecco = mcp * (Tain - confine);
    const double acquaConfine = acquaIngressoAria - verso * qSecco / cw;
    double area = 0;
    if (qSecco > 0) {
        const double d = scambiatore::lmtd(Tain - acquaIngressoAria, confine - acquaConfine);
        if (!(d > 0))
            return infinita;
        area += qSecco * 1000 * (ra + rt) / d;
    }
    const double qUmido = Qt - qSecco;
    if (qUmido > 1e-6 * Qt) {
        const double acquaUscitaAria = contro ? Twin : Twout;
        const double hs1 = aria_.getEntalpiaUR(acquaConfine, 100), hs2 = aria_.getEntalpiaUR(acquaUscitaAria, 100);
        const double hConfine = Hin - qSecco * 860 / kghAria;
        const double d = 4.186 * scambiatore::lmtd(hConfine - hs1, Hout - hs2); // kJ/kg
        if (!(d > 0))
            return infinita;
        // Slope of the saturated air's enthalpy over the water of the wet part.
        const double dt = acquaConfine - acquaUscitaAria;
        const double b = std::fabs(dt) > 0.01
                             ? 4.186 * (hs1 - hs2) / dt
                             : 4.186 * (aria_.getEntalpiaUR(acquaUscitaAria + 0.05, 100) -
                                        aria_.getEntalpiaUR(acquaUscitaAria - 0.05, 100)) / 0.1;
        area += qUmido * 1000 * (cp * getReBagnata(1000 * b) + b * rt) / d;
    }
    return area;
}

// Capacities of the current outlet state, the water side that carries them
// and the air-side resistance. Air that would lose less enthalpy than its
// sensible heat leaves at its own moisture, and air that keeps its moisture
// lost sensible heat alone. A coil that removes a little moisture keeps its
// little latent load: the sensible heat is that of the moist air, so that
// the sensible share reaches 1 just as the coil dries, without a step.
void cls_Coils::caricoRaffreddamento()
{
    Qs = caloreSensibile();
    Qt = CSng((Hin - Hout) * kghAria / 860);
    if (Qt < Qs || CSng(Xin) <= Xout) {
        Qt = Qs;
        Hout = Hin - Qs * 860.0 / kghAria;
        URout = aria_.getUr(Taout, Hout * 4.186);
        Xout = CSng(aria_.getX_T_H(Taout, Hout));
    }
    latoAcqua(true);
    proprietaAcqua();
    Re = getRe(0);
}

void cls_Coils::risolviBAF()
{
    Errore.clear();
    convergenza_ = true;
    Rw = resistenzaParete();
    Single inferiore = Twin;
    Single superiore = Tain;
    Re = 0;
    qWater = 0;
    double area = std::numeric_limits<double>::infinity();
    bool bilanciato = false;
    for (int passo = 0; passo < passiBisezione && !bilanciato; ++passo) {
        Taout = CSng((inferiore + superiore) / 2.0);
        if (passo == 0)
            URout = 90;
        double ur = URout;
        double x = 0;
        Hout = aria_.getEntalpia(Taout, -100, ur, x);
        Xout = CSng(x);
        // The outlet state settles on the dehumidification line; the pass
        // then rates the state it settled on, so that the outcome of an outlet
        // temperature does not hang on where the previous pass left the air.
        for (int i = 0; i < passiInterni; ++i) {
            const double prima = Hout;
            caricoRaffreddamento();
            lineaDeumidifica();
            if (std::fabs(prima - Hout) < tolleranzaEntalpia)
                break;
        }
        caricoRaffreddamento();
        if (Twout >= Tain) {
            inferiore = Taout;
            area = std::numeric_limits<double>::infinity();
            continue;
        }
        Ri = getRi();
        Re = getRe(0);
        area = areaRaffreddamento();
        if (std::fabs(Aa - area) < tolleranzaArea)
            bilanciato = true;
        else if (area >= Aa)
            inferiore = Taout;
        else
            superiore = Taout;
    }
    if (!bilanciato && !(std::fabs(Aa - area) <= scartoAmmesso * Aa))
        convergenza_ = false;
    dpAria = get_dpLatoAria();
    dpWater = get_dpAcqua();
}

void cls_Coils::risolviBAC()
{
    Errore.clear();
    convergenza_ = true;
    Rw = resistenzaParete();
    Single inferiore = CSng(Tain + 1);
    Single superiore = Twin;
    Re = 0;
    qWater = 0;
    double area = std::numeric_limits<double>::infinity();
    bool bilanciato = false;
    for (int passo = 0; passo < passiBisezione && !bilanciato; ++passo) {
        Taout = CSng((inferiore + superiore) / 2.0);
        Xout = CSng(Xin);
        URout = aria_.getUR_T_X(Taout, Xout);
        double ur = URout;
        double x = 0;
        Hout = aria_.getEntalpia(Taout, -100, ur, x);
        Re = getRe(0);
        Qt = CSng((Taout - Tain) * kghAria * 0.24 / 860);
        Qs = Qt;
        latoAcqua(false);
        proprietaAcqua();
        if (Twout <= Tain) {
            superiore = Taout;
            area = std::numeric_limits<double>::infinity();
            continue;
        }
        area = areaRichiesta();
        if (std::fabs(Aa - area) < tolleranzaArea)
            bilanciato = true;
        else if (CSng(Aa) > area)
            inferiore = Taout;
        else
            superiore = Taout;
    }
    if (!bilanciato && !(std::fabs(Aa - area) <= scartoAmmesso * Aa))
        convergenza_ = false;
    dpAria = get_dpLatoAria();
    dpWater = get_dpAcqua();
}

// Puts the outlet air on the straight line from the inlet air to saturated
// air at the mean surface temperature of the coil; on a water coil, once its
// resistances are known, on the line that the coil's slices draw
// (pendenzaUmida).
void cls_Coils::lineaDeumidifica()
{
    kDeum = Geometria.kDeum;
    double Ts = 0;
    if (tipoBatteria == "BED") {
        // The two-phase zone's pressure drop lowers its temperature; before the
        // first flow is known a fixed 1.5 K stands for it.
        if (qf != 0 && Aa_Misc + Aa_Gas + Aa_Liq != 0) {
            dpMiscela = get_dpMiscela();
            dpMiscelaK = saturazioneCon(dpMiscela, Te);
        } else {
            dpMiscelaK = 1.5;
        }
        double kgeMisc = 0, kgeGas = 0;
        getKGE_EVAP(kgeMisc, kgeGas);
        Ts = Te + (Tain - Te) * static_cast<double>(kDeum) * kgeMisc;
    } else if (qWater == 0) {
        Ts = Twout + 0.5;
    } else {
        // The surface lies between the mean water and the mean air, at the
        // share of the tube side and wall in the total resistance. Taken
        // between the two inlets, the surface would move twice as far with the
        // tube-side resistance; with the water flow following the capacity
        // (outlet water given) the wet coil then has several balances, and
        // its rating jumps between them or finds none.
        const double acqua = (Twin + Twout) / 2.0, aria = (Tain + Taout) / 2.0;
        Ts = acqua + (aria - acqua) * static_cast<double>(kDeum) * getKGE();
    }
    double Xs = aria_.getX_T_Ur(Ts, 100);
    const double Xi = aria_.getX_T_Ur(Tain, URin);
    if (Xs > Xi) {
        Ts = aria_.getTBS_UR_X(100, Xi);
        Xs = Xi;
    }
    if (tipoBatteria != "BED" && qWater != 0 && Re > 0 && Taout < Tain)
        Xout = CSng(Xi - pendenzaUmida(Xi) * (Tain - Taout));
    else // saturated inlet air at the surface temperature: no line to follow
        Xout = Tain == Ts ? CSng(Xi) : CSng(Xs + (Taout - Ts) * (Xi - Xs) / (Tain - Ts));
    URout = aria_.getUR_T_X(Taout, Xout);
    if (URout > 100) {
        Xout = aria_.getX_T_Ur(Taout, 100);
        URout = 100;
    }
    double ur = URout;
    double x = 0;
    Hout = aria_.getEntalpia(Taout, -100, ur, x);
    if (Hout > Hin) {
        Xout = CSng(Xi);
        URout = std::min<double>(aria_.getUR_T_X(Taout, Xout), 100);
        ur = URout;
        Hout = aria_.getEntalpia(Taout, -100, ur, x);
    }
}

// Moisture that a water coil removes per kelvin of cooling, kg/kg K: the air
// crosses the coil in slices, each facing the surface between its water and
// its air; a slice whose surface lies above the air's dew point cools the air
// alone, a colder one draws the air straight towards saturation at its
// surface. A coil whose cold end condenses while its warm end stays dry thus
// removes the moisture that one mean surface temperature would miss.
double cls_Coils::pendenzaUmida(double Xi) const
{
    constexpr int fette = 20;
    const bool contro = tipoFlusso == "ControCorrente";
    const double k = static_cast<double>(Geometria.kDeum) * getKGE();
    const double acquaEntrata = contro ? Twout : Twin, acquaUscita = contro ? Twin : Twout;
    const double caldo = acquaEntrata + (Tain - acquaEntrata) * k;
    const double freddo = acquaUscita + (Taout - acquaUscita) * k;
    // Heat and moisture cross the air film alike: its dry coefficient.
    const double ntu = Aa / getRe(1) / (kghAria / 3600.0 * 1006);
    const double e = std::exp(-ntu / fette);
    double t = Tain, x = Xi;
    for (int i = 0; i < fette; ++i) {
        const double ts = caldo + (freddo - caldo) * (i + 0.5) / fette;
        const double xs = aria_.getX_T_Ur(ts, 100);
        t = ts + (t - ts) * e;
        if (x > xs)
            x = xs + (x - xs) * e;
    }
    return t < Tain ? (Xi - x) / (Tain - t) : 0;
}

} // namespace exchangers
