#!/usr/bin/env python3
"""Rates the smooth copper tube's KRigatura (table Materiali, 10_materiali.sql).

The coil model's tube-side refrigerant coefficient is
    base = (Di / 11.9) * (G/n)^ERigatura * KRigatura        W/(m2 K)
with Di in mm, G/n in kg/h per circuit and ERigatura = 0.8; evaporation takes
1.18 * base, condensation 0.75 * base. This script computes, for the
catalogue's reference circuit, the coefficients that published correlations
give and the KRigatura each one implies:

- tube 9.52 x 0.30 mm (Di 8.92 mm, geometry "20"), 40 kg/h per circuit;
- evaporation at 7 degC dew point, fed with liquid 3 K below the bubble point
  at 50 degC condensing; mean over the quality from the inlet to 1;
- condensation at 50 degC dew point, mean over the quality from 1 to 0.

Correlations:
- flow boiling: K. E. Gungor, R. H. S. Winterton, "A general correlation for
  flow boiling in tubes and annuli", Int. J. Heat Mass Transfer 29 (1986)
  351-358 (h = E h_l + S h_pool, with the horizontal-tube Froude corrections),
  the pool term by M. G. Cooper, "Heat flow rates in saturated nucleate pool
  boiling - a wide-ranging examination using reduced properties", Adv. Heat
  Transfer 16 (1984) 157-239, for a surface roughness Rp = 1 um;
- film condensation: M. M. Shah, "A general correlation for heat transfer
  during film condensation inside pipes", Int. J. Heat Mass Transfer 22
  (1979) 547-556.

Heat flux of the boiling term: 7 kW/m2 on the inner surface. The catalogue's
indoor coils (40_batterie.sql) carry about 2 kW per circuit (BED012: 12 kW
on 6 circuits) over about 10 m of tube (5 rows of 14 tubes, 0.85 m long, on 6
circuits), 0.28 m2 inside: about 7 kW/m2 over the whole length, a little more
over the boiling length, since the superheating end takes a tenth or more of
the tube for a few per cent of the heat. The table shows 5 and 10 kW/m2 beside it.

Properties: the CoolProp tables of the shared reference folder (see
genera_tabelle.py); liquid values at the dew pressure (the "_Pdew" columns),
so the blends are rated at their dew pressure with their bubble-point liquid.
Molar masses and critical pressures: E. W. Lemmon, "Pseudo-pure fluid
equations of state for the refrigerant blends R-410A, R-404A, R-507A, and
R-407C", Int. J. Thermophys. 24 (2003) 991-1006; R22: the Kamei et al. (1995)
equation of state that the tables use.

    python3 data/coils/fattore_rigatura.py [REFDATA_FOLDER]
"""
import csv
import math
import os
import sys

QUI = os.path.dirname(os.path.abspath(__file__))
REFDATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(QUI, "..", "..", "..", "shared", "refdata")

# molar mass kg/kmol, critical pressure kPa
REFRIGERANTI = {"R410A": (72.585, 4901.2), "R407C": (86.204, 4631.7), "R22": (86.468, 4990.0)}

DI = 0.00892  # m
PORTATA = 40.0  # kg/h per circuit
E_RIGATURA = 0.8
T_EVAP, T_COND, SOTTORAFFREDDAMENTO = 7.0, 50.0, 3.0
Q_RIFERIMENTO, Q_SENSIBILITA = 7000.0, (5000.0, 10000.0)  # W/m2
G_ACC = 9.81
PASSI = 2000  # midpoint steps of the quality means


def flusso_massico():
    return PORTATA / 3600 / (math.pi * DI ** 2 / 4)  # kg/(m2 s)


class Refrigerante:
    def __init__(self, nome):
        with open(os.path.join(REFDATA, f"refrigerant_saturation_{nome}.csv"), newline="") as f:
            righe = list(csv.DictReader(f))
        self.massa_molare, self.p_critica = REFRIGERANTI[nome]
        self.righe = {float(r["T_C"]): r for r in righe}

    def __call__(self, campo, t):
        """Value of a column at temperature t, linear between the 1 K rows."""
        t0 = math.floor(t)
        a = float(self.righe[t0][campo])
        if t == t0:
            return a
        b = float(self.righe[t0 + 1][campo])
        return a + (t - t0) * (b - a)


def dittus_boelter(re, pr, k):
    return 0.023 * re ** 0.8 * pr ** 0.4 * k / DI


def cooper(pr, massa_molare, q):
    """Nucleate pool boiling, Rp = 1 um (the -0.2 log10 Rp terms vanish)."""
    return 55 * pr ** 0.12 * (-math.log10(pr)) ** -0.55 * massa_molare ** -0.5 * q ** 0.67


def media(f, x0, x1):
    dx = (x1 - x0) / PASSI
    return sum(f(x0 + (i + 0.5) * dx) for i in range(PASSI)) / PASSI


def titolo_ingresso(r):
    """Inlet quality of the evaporator: liquid 3 K below the bubble point at
    the condensing pressure (its enthalpy that of the saturated liquid at that
    temperature: pressure hardly changes a liquid's enthalpy)."""
    h_liq = r("hL_J_kg", r("T_bubble_Pdew_C", T_COND) - SOTTORAFFREDDAMENTO)
    return (h_liq - r("hL_Pdew_J_kg", T_EVAP)) / r("latent_heat_Pdew_J_kg", T_EVAP)


def gungor_winterton(r, x, q):
    t, g = T_EVAP, flusso_massico()
    rho_l, rho_v = r("rhoL_Pdew_kg_m3", t), r("rhoV_kg_m3", t)
    mu_l, mu_v, k_l = r("muL_Pdew_Pa_s", t), r("muV_Pa_s", t), r("kL_Pdew_W_mK", t)
    re_l = g * (1 - x) * DI / mu_l
    h_l = dittus_boelter(re_l, r("cpL_Pdew_J_kgK", t) * mu_l / k_l, k_l)
    inv_xtt = (x / (1 - x)) ** 0.9 * (rho_l / rho_v) ** 0.5 * (mu_v / mu_l) ** 0.1
    bo = q / (g * r("latent_heat_Pdew_J_kg", t))
    e = 1 + 24000 * bo ** 1.16 + 1.37 * inv_xtt ** 0.86
    s = 1 / (1 + 1.15e-6 * e ** 2 * re_l ** 1.17)
    fr = g ** 2 / (rho_l ** 2 * G_ACC * DI)
    if fr < 0.05:  # stratified flow in a horizontal tube
        e *= fr ** (0.1 - 2 * fr)
        s *= fr ** 0.5
    pr = r("P_dew_kPa", t) / r.p_critica
    return e * h_l + s * cooper(pr, r.massa_molare, q)


def rapporto_shah(x, pr):
    """Shah's local coefficient over that of the whole flow as liquid."""
    return (1 - x) ** 0.8 + 3.8 * x ** 0.76 * (1 - x) ** 0.04 / pr ** 0.38


def shah(r, x):
    t = T_COND
    mu_l, k_l = r("muL_Pdew_Pa_s", t), r("kL_Pdew_W_mK", t)
    h_lo = dittus_boelter(flusso_massico() * DI / mu_l, r("cpL_Pdew_J_kgK", t) * mu_l / k_l, k_l)
    return h_lo * rapporto_shah(x, r("P_dew_kPa", t) / r.p_critica)


def verifica():
    """Checks against published figures."""
    # Cooper: water at 1 atm (pc 22064 kPa, M 18.02) with 4.3 K wall superheat,
    # the example that the documentation of the ht library (C. Bell) takes from
    # Rohsenow, Hartnett, Cho, Handbook of Heat Transfer, 3rd ed., McGraw-Hill
    # 1998: 1558 W/(m2 K). h = a q^0.67 and q = h dT give h = (a dT^0.67)^(1/0.33).
    a = cooper(101.325 / 22064, 18.02, 1.0)
    assert abs((a * 4.3 ** 0.67) ** (1 / 0.33) - 1558) < 10
    # Shah's own mean for condensation from x = 1 to 0 (his eq. for the whole
    # condenser): h_lo (0.55 + 2.09 / pr^0.38); the numerical mean of the
    # local equation must land on it within the 2 per cent of his rounding.
    for pr in (0.1, 0.3, 0.5):
        assert abs(media(lambda x: rapporto_shah(x, pr), 0, 1) / (0.55 + 2.09 / pr ** 0.38) - 1) < 0.025


def main():
    verifica()
    base = DI * 1000 / 11.9 * PORTATA ** E_RIGATURA
    flussi = (Q_RIFERIMENTO,) + Q_SENSIBILITA
    print(f"Di {DI * 1000:.2f} mm, {PORTATA:.0f} kg/h per circuit = {flusso_massico():.1f} kg/(m2 s); "
          f"(Di/11.9) * {PORTATA:.0f}^{E_RIGATURA} = {base:.2f}")
    print("evaporation at %.0f degC (Gungor-Winterton, mean from the inlet quality to 1), "
          "q = %s kW/m2" % (T_EVAP, " / ".join("%.0f" % (q / 1000) for q in flussi)))
    print("condensation at %.0f degC (Shah, mean from quality 1 to 0)" % T_COND)
    print()
    print("             inlet  h_evap W/(m2 K)     K_evap = h_evap / (1.18 base)  h_cond    K_cond = h_cond")
    print("refrigerant  x      q 7 / 5 / 10        q 7 / 5 / 10                   W/(m2 K)  / (0.75 base)")
    k_410a = None
    for nome in REFRIGERANTI:
        r = Refrigerante(nome)
        x_in = titolo_ingresso(r)
        h_ev = [media(lambda x: gungor_winterton(r, x, q), x_in, 1) for q in flussi]
        k_ev = [h / (1.18 * base) for h in h_ev]
        h_co = media(lambda x: shah(r, x), 0, 1)
        k_co = h_co / (0.75 * base)
        print(f"{nome:<12} {x_in:5.3f}  " + " / ".join(f"{h:4.0f}" for h in h_ev)
              + "  " + " / ".join(f"{k:5.1f}" for k in k_ev)
              + f"          {h_co:4.0f}      {k_co:5.1f}")
        if nome == "R410A":
            k_410a = (k_ev[0], k_co)
    proposta = 5 * round((k_410a[0] + k_410a[1]) / 2 / 5)
    print()
    print(f"KRigatura for smooth copper: mean of the R410A evaporating ({k_410a[0]:.1f}) and "
          f"condensing ({k_410a[1]:.1f}) factors, rounded to 5: {proposta}")


if __name__ == "__main__":
    main()
