"""Rating of a finned water coil that cools moist air, from its geometry, by
published methods independent of the program's coil models. The catalogue
generators of the chilled-water and added water coils state their figures
with it.

- Moist air at 101325 Pa: saturation pressure over water of Hyland & Wexler
  (1983), moist-air enthalpy and humidity ratio as in ASHRAE Handbook -
  Fundamentals (2017), ch. 1, eqs. 6, 20, 22 and 30. The module checks its
  saturation pressure against two published points when it is loaded.
- Water: density, specific heat, conductivity and viscosity of the shared
  property table secondary_fluids.csv (IAPWS-95, IAPWS 2008/2011).
- Air side: the j factor of plain fin-and-tube coils of Wang, Chi & Chang,
  "Heat transfer and friction characteristics of plain fin-and-tube heat
  exchangers, part II: correlation", Int. J. Heat Mass Transfer 43 (2000)
  2693-2700 (eqs. for N >= 2 rows); fin efficiency of the hexagonal fin of a
  staggered bundle by the sector method of Schmidt (1949), as ASHRAE
  Fundamentals ch. 4 gives it; aluminium fins 204 W/(m K), copper tubes.
- Water side, the mean Nusselt number of a straight tube of the coil's
  finned length: turbulent from Re 10 000, Gnielinski (1976) with the
  Filonenko friction factor; laminar up to Re 2300, Gnielinski's mean value
  for developing flow at constant wall temperature (VDI Heat Atlas, 2nd ed.
  (2010), chapter G1); between them linear in Re from the
  laminar value at 2300 to the turbulent value at 10 000 (Gnielinski,
  "Ein neues Berechnungsverfahren fuer die Waermeuebertragung im
  Uebergangsbereich zwischen laminarer und turbulenter Rohrstroemung",
  Forsch. Ingenieurwes. 61 (1995) 240-248; VDI Heat Atlas, chapter G1).
- Wet coil: the enthalpy-effectiveness method of Braun, Klein & Mitchell,
  "Effectiveness models for cooling towers and cooling coils", ASHRAE
  Transactions 95 (2) (1989) 164-174: air-side driving potential in
  enthalpy, the saturation enthalpy of air linearised between the water's
  inlet and outlet temperatures, wet fin efficiency with the fin parameter
  scaled by that slope, and the leaving air from the effective surface
  state. The coil is taken wholly dry or wholly wet, whichever transfers
  more (as the simple cooling-coil model of the ASHRAE HVAC 2 Toolkit does).
- Heating (water warmer than the air): the coil is dry, the same
  effectiveness on the dry UA, the air's moisture unchanged.
- Direct-expansion coils: the refrigerant evaporates at one temperature
  (capacity ratio 0, Braun, Klein & Mitchell as above); its coefficient is
  the simplified flow-boiling correlation of Gungor & Winterton, "Simplified
  general correlation for saturated flow boiling and comparisons of
  correlations with data", Chem. Eng. Res. Des. 65 (1987) 148-156, at the
  mean quality between the inlet (liquid from the condensing temperature)
  and dry vapour, with the saturation properties of the shared table
  refrigerant_saturation_<name>.csv.
- Multi-row coils in counter-cross flow with four or more rows are rated as
  counterflow (Kays & London, Compact Heat Exchangers, 3rd ed., fig. 2-14:
  within 1 % of counterflow from four passes); coils of fewer rows as that
  many crossflow passes in overall counterflow, each row a pass with the
  air unmixed and the water mixed (the same book, ch. 2: crossflow with one
  fluid mixed, and the effectiveness of identical passes in overall
  counterflow).
"""
import csv
import math
import os

P_ATM = 101325.0
K_ALLUMINIO = 204.0
K_RAME = 390.0
CP_ARIA, CP_VAPORE, R_ARIA = 1006.0, 1860.0, 287.055
MU_ARIA, K_ARIA = 1.83e-5, 0.0259  # dry air at about 20 °C
PR_ARIA = MU_ARIA * CP_ARIA / K_ARIA

# Geometries of the catalogue's coils (data/coils/20_parametribatterie.sql):
# outer and inner tube diameter, tube pitch across and along the air flow,
# fin thickness, all in mm.
GEOMETRIE = {
    "20": (9.52, 8.92, 25.0, 21.65, 0.12),
    "32": (12.7, 11.9, 31.75, 27.5, 0.15),
}


def p_saturazione(t):
    """Pa, over liquid water (Hyland & Wexler 1983)."""
    T = t + 273.15
    return math.exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T
                    - 1.4452093e-8 * T ** 3 + 6.5459673 * math.log(T))


def umidita_assoluta(t, ur):
    pw = ur / 100 * p_saturazione(t)
    return 0.621945 * pw / (P_ATM - pw)


def entalpia(t, w):
    """J/kg of dry air."""
    return 1006.0 * t + w * (2501000.0 + 1860.0 * t)


def entalpia_satura(t):
    return entalpia(t, umidita_assoluta(t, 100))


def t_da_entalpia_satura(h):
    basso, alto = -20.0, 60.0
    for _ in range(60):
        medio = (basso + alto) / 2
        basso, alto = (medio, alto) if entalpia_satura(medio) < h else (basso, medio)
    return (basso + alto) / 2


# Published points: 2.3392 kPa at 20 °C (ASHRAE Fundamentals 2017, ch. 1,
# Table 3) and 611.657 Pa at the triple point, 0.01 °C (IAPWS-95).
assert abs(p_saturazione(20) / 2339.2 - 1) < 1e-3
assert abs(p_saturazione(0.01) / 611.657 - 1) < 1e-3

_ACQUA = None


def acqua(t):
    """rho kg/m³, cp J/(kg K), k W/(m K), mu Pa s of water at t °C."""
    global _ACQUA
    if _ACQUA is None:
        cartella = os.environ.get("REFDATA", "/work/shared/refdata")
        with open(os.path.join(cartella, "secondary_fluids.csv"), newline="") as f:
            _ACQUA = [tuple(float(r[c]) for c in ("T_C", "rho_kg_m3", "cp_J_kgK", "k_W_mK", "mu_Pa_s"))
                      for r in csv.DictReader(f) if r["fluid"] == "Water"]
    righe = _ACQUA
    for a, b in zip(righe, righe[1:]):
        if a[0] <= t <= b[0] or b is righe[-1]:
            x = (t - a[0]) / (b[0] - a[0])
            return tuple(p + x * (q - p) for p, q in zip(a[1:], b[1:]))
    return righe[0][1:]


def nusselt_tubo(re, pr, di_su_l):
    """Mean Nusselt number of a straight tube of inner diameter over length
    di_su_l at Reynolds number re and Prandtl number pr (the water side
    above: Gnielinski, laminar, transitional and turbulent)."""
    def turbolento(re):
        f = (0.79 * math.log(re) - 1.64) ** -2
        return f / 8 * (re - 1000) * pr / (1 + 12.7 * math.sqrt(f / 8) * (pr ** (2 / 3) - 1))

    def laminare(re):
        x = re * pr * di_su_l
        nu2 = 1.615 * x ** (1 / 3)
        nu3 = (2 / (1 + 22 * pr)) ** (1 / 6) * math.sqrt(x)
        return (3.66 ** 3 + 0.7 ** 3 + (nu2 - 0.7) ** 3 + nu3 ** 3) ** (1 / 3)
    if re <= 2300:
        return laminare(re)
    if re >= 1e4:
        return turbolento(re)
    gamma = (re - 2300) / (1e4 - 2300)
    return (1 - gamma) * laminare(2300) + gamma * turbolento(1e4)


class Batteria:
    """A coil: geometry code, finned length and height (mm), rows, circuits,
    fin pitch (mm)."""

    def __init__(self, geometria, lunghezza, altezza, ranghi, circuiti, passo_alette=2.1):
        self.De, self.Di, self.Pt, self.Pl, self.sp = (v / 1000 for v in GEOMETRIE[geometria])
        self.L, self.H = lunghezza / 1000, altezza / 1000
        self.N, self.circuiti, self.Fp = ranghi, circuiti, passo_alette / 1000
        self.tubi = int(round(altezza / GEOMETRIE[geometria][2])) * ranghi
        self.Dc = self.De + 2 * self.sp
        profondita = ranghi * self.Pl
        alette = self.L / self.Fp
        self.A_alette = 2 * alette * (self.H * profondita - self.tubi * math.pi * self.Dc ** 2 / 4)
        self.A_tubi = self.tubi * math.pi * self.Dc * (self.L - alette * self.sp)
        self.Ao = self.A_alette + self.A_tubi
        self.Ai = self.tubi * math.pi * self.Di * self.L
        self.sigma = (self.Pt - self.Dc) * (self.Fp - self.sp) / (self.Pt * self.Fp)
        self.Dh = 4 * self.sigma * self.L * self.H * profondita / self.Ao

    def h_aria(self, portata_massica):
        """Dry air-side coefficient W/(m² K) (Wang, Chi & Chang 2000)."""
        g_max = portata_massica / (self.sigma * self.L * self.H)
        re = g_max * self.Dc / MU_ARIA
        n, lr = self.N, math.log(re)
        p3 = -0.361 - 0.042 * n / lr + 0.158 * math.log(n * (self.Fp / self.Dc) ** 0.41)
        p4 = -1.224 - 0.076 * (self.Pl / self.Dh) ** 1.42 / lr
        p5 = -0.083 + 0.058 * n / lr
        p6 = -5.735 + 1.21 * math.log(re / n)
        j = 0.086 * re ** p3 * n ** p4 * (self.Fp / self.Dc) ** p5 * (self.Fp / self.Dh) ** p6 \
            * (self.Fp / self.Pt) ** -0.93
        return j * g_max * CP_ARIA / PR_ARIA ** (2 / 3)

    def eta_superficie(self, h):
        """Overall surface efficiency at the fin coefficient h (Schmidt)."""
        r = self.Dc / 2
        xm, xl = self.Pt / 2, math.sqrt((self.Pt / 2) ** 2 + self.Pl ** 2) / 2
        req = 1.27 * (xm / r) * math.sqrt(xl / xm - 0.3)
        phi = (req - 1) * (1 + 0.35 * math.log(req))
        mr = math.sqrt(2 * h / (K_ALLUMINIO * self.sp)) * r * phi
        eta_f = math.tanh(mr) / mr
        return 1 - self.A_alette / self.Ao * (1 - eta_f)

    def h_acqua(self, portata_kg_s, t):
        """Water-side coefficient W/(m² K) (Gnielinski, laminar, transitional
        and turbulent)."""
        rho, cp, k, mu = acqua(t)
        re = 4 * portata_kg_s / self.circuiti / (math.pi * self.Di * mu)
        return nusselt_tubo(re, mu * cp / k, self.Di / self.L) * k / self.Di

    def resistenza_parete(self):
        return math.log(self.De / self.Di) / (2 * math.pi * K_RAME * self.L * self.tubi)


def efficacia_controcorrente(ntu, cr):
    if abs(1 - cr) < 1e-9:
        return ntu / (1 + ntu)
    e = math.exp(-ntu * (1 - cr))
    return (1 - e) / (1 - cr * e)


def efficacia(ranghi, ntu, cr, acqua_min):
    """Effectiveness of a coil of `ranghi` rows in counter-cross flow;
    `acqua_min` when the water has the smaller capacity rate."""
    if ranghi >= 4:
        return efficacia_controcorrente(ntu, cr)
    return efficacia_passaggi(ranghi, ntu, cr, acqua_min)


def efficacia_passaggi(ranghi, ntu, cr, acqua_min):
    """`ranghi` crossflow passes, air unmixed and water mixed, in overall
    counterflow."""
    n = ntu / ranghi
    if cr < 1e-9:
        passo = 1 - math.exp(-n)
    elif acqua_min:  # the mixed fluid has the smaller capacity rate
        passo = 1 - math.exp(-(1 - math.exp(-cr * n)) / cr)
    else:
        passo = (1 - math.exp(-cr * (1 - math.exp(-n)))) / cr
    if abs(1 - cr) < 1e-9:
        return ranghi * passo / (1 + (ranghi - 1) * passo)
    r = ((1 - passo * cr) / (1 - passo)) ** ranghi
    return (r - 1) / (r - cr)


class Risultato:
    def __init__(self, qt, qs, tw_out, portata_acqua, bagnata):
        self.Qt, self.Qs = qt, qs                # kW
        self.TwOut = tw_out                      # °C
        self.portata_acqua = portata_acqua       # m³/h at the mean water temperature
        self.bagnata = bagnata


def valuta(batteria, aria_m3h, t_aria, ur_aria, tw_in, portata_acqua_m3h):
    """The coil with `aria_m3h` of air at t_aria / ur_aria (volume at the inlet
    state) and `portata_acqua_m3h` of water entering at tw_in."""
    w_in = umidita_assoluta(t_aria, ur_aria)
    rho_aria = P_ATM / (R_ARIA * (t_aria + 273.15) * (1 + 1.607858 * w_in)) * (1 + w_in)
    m_aria = aria_m3h / 3600 * rho_aria / (1 + w_in)     # kg/s of dry air
    cp_umida = CP_ARIA + w_in * CP_VAPORE
    h_in = entalpia(t_aria, w_in)
    ho = batteria.h_aria(m_aria * (1 + w_in))

    def lato_acqua(tw_out):
        t_media = (tw_in + tw_out) / 2
        rho, cp, _, _ = acqua(t_media)
        m_w = portata_acqua_m3h / 3600 * rho
        return m_w, cp, batteria.h_acqua(m_w, t_media)

    def secca(tw_out):
        m_w, cp, hi = lato_acqua(tw_out)
        ua = 1 / (1 / (batteria.eta_superficie(ho) * ho * batteria.Ao) + batteria.resistenza_parete()
                  + 1 / (hi * batteria.Ai))
        c_aria, c_acqua = m_aria * cp_umida, m_w * cp
        cmin, cmax = min(c_aria, c_acqua), max(c_aria, c_acqua)
        q = efficacia(batteria.N, ua / cmin, cmin / cmax, c_acqua < c_aria) * cmin * (t_aria - tw_in)
        return q, q, tw_in + q / c_acqua

    def bagnata(tw_out):
        m_w, cp, hi = lato_acqua(tw_out)
        cs = (entalpia_satura(tw_out) - entalpia_satura(tw_in)) / (tw_out - tw_in) if tw_out - tw_in > 0.05 \
            else (entalpia_satura(tw_in + 0.5) - entalpia_satura(tw_in - 0.5))
        ho_bagnata = ho * cs / cp_umida
        eta_o = batteria.eta_superficie(ho_bagnata)
        ua = 1 / (cp_umida / (eta_o * ho * batteria.Ao) + cs * (batteria.resistenza_parete() + 1 / (hi * batteria.Ai)))
        c_aria, c_acqua = m_aria, m_w * cp / cs
        cmin, cmax = min(c_aria, c_acqua), max(c_aria, c_acqua)
        q = efficacia(batteria.N, ua / cmin, cmin / cmax, c_acqua < c_aria) * cmin * (h_in - entalpia_satura(tw_in))
        # Leaving air from the effective surface state.
        h_out = h_in - q / m_aria
        ntu_o = eta_o * ho * batteria.Ao / (m_aria * cp_umida)
        h_sup = h_in - (h_in - h_out) / (1 - math.exp(-ntu_o))
        t_sup = t_da_entalpia_satura(h_sup)
        t_out = t_sup + (t_aria - t_sup) * math.exp(-ntu_o)
        return q, m_aria * cp_umida * (t_aria - t_out), tw_in + q / (m_w * cp)

    def punto_fisso(metodo):
        tw_out = tw_in + 3
        for _ in range(100):
            q, qs, nuova = metodo(tw_out)
            if abs(nuova - tw_out) < 1e-6:
                break
            tw_out = nuova
        return q, qs, tw_out

    if tw_in > t_aria:
        q, _, tw_out = punto_fisso(secca)  # heats: a negative q
        return Risultato(-q / 1000, -q / 1000, tw_out, portata_acqua_m3h, False)
    dry, wet = punto_fisso(secca), punto_fisso(bagnata)
    q, qs, tw_out = max(dry, wet)
    return Risultato(q / 1000, min(qs, q) / 1000, tw_out, portata_acqua_m3h, wet[0] > dry[0])


def _saturazione(refrigerante):
    cartella = os.environ.get("REFDATA", "/work/shared/refdata")
    with open(os.path.join(cartella, f"refrigerant_saturation_{refrigerante}.csv"), newline="") as f:
        return {int(round(float(r["T_C"]))): r for r in csv.DictReader(f)}


def _proprieta(tabella, t, campo):
    a = int(math.floor(t))
    x = t - a
    return float(tabella[a][campo]) * (1 - x) + float(tabella[a + 1][campo]) * x


def bulbo_umido(t, ur):
    """°C: the temperature whose saturated air has the enthalpy of air at t / ur."""
    return t_da_entalpia_satura(entalpia(t, umidita_assoluta(t, ur)))


def valuta_espansione_diretta(batteria, aria_m3h, t_aria, ur_aria, refrigerante, te, tc):
    """The coil with `aria_m3h` of air at t_aria / ur_aria (volume at the inlet
    state) and `refrigerante` evaporating at te, fed with liquid from tc."""
    sat = _saturazione(refrigerante)
    p = lambda campo, t=te: _proprieta(sat, t, campo)  # noqa: E731
    h_lv = p("hV_J_kg") - p("hL_J_kg")
    x_medio = ((p("hL_J_kg", tc) - p("hL_J_kg")) / h_lv + 1) / 2
    w_in = umidita_assoluta(t_aria, ur_aria)
    rho_aria = P_ATM / (R_ARIA * (t_aria + 273.15) * (1 + 1.607858 * w_in)) * (1 + w_in)
    m_aria = aria_m3h / 3600 * rho_aria / (1 + w_in)
    cp_umida = CP_ARIA + w_in * CP_VAPORE
    h_in = entalpia(t_aria, w_in)
    ho = batteria.h_aria(m_aria * (1 + w_in))

    def h_ebollizione(q):
        """Gungor & Winterton (1987) at the mean quality for `q` W."""
        g = q / (p("hV_J_kg") - p("hL_J_kg", tc)) / batteria.circuiti / (math.pi * batteria.Di ** 2 / 4)
        mu, k, cp = p("muL_Pa_s"), p("kL_W_mK"), p("cpL_J_kgK")
        re = g * (1 - x_medio) * batteria.Di / mu
        h_liquido = 0.023 * re ** 0.8 * (mu * cp / k) ** 0.4 * k / batteria.Di
        bo = q / batteria.Ai / (g * h_lv)
        e = 1 + 3000 * bo ** 0.86 + 1.12 * (x_medio / (1 - x_medio)) ** 0.75 \
            * (p("rhoL_kg_m3") / p("rhoV_kg_m3")) ** 0.41
        return e * h_liquido

    def secca(q):
        hi = h_ebollizione(q)
        ua = 1 / (1 / (batteria.eta_superficie(ho) * ho * batteria.Ao) + batteria.resistenza_parete()
                  + 1 / (hi * batteria.Ai))
        nuova = (1 - math.exp(-ua / (m_aria * cp_umida))) * m_aria * cp_umida * (t_aria - te)
        return nuova, nuova

    def bagnata(q):
        hi = h_ebollizione(q)
        # Saturation slope between the refrigerant and the saturated state of
        # the leaving air's enthalpy, which bounds the surface from above.
        h_out = h_in - q / m_aria
        t_sup = t_da_entalpia_satura(h_out)
        cs = (entalpia_satura(t_sup) - entalpia_satura(te)) / (t_sup - te) if t_sup - te > 0.05 \
            else entalpia_satura(te + 0.5) - entalpia_satura(te - 0.5)
        eta_o = batteria.eta_superficie(ho * cs / cp_umida)
        ua = 1 / (cp_umida / (eta_o * ho * batteria.Ao) + cs * (batteria.resistenza_parete() + 1 / (hi * batteria.Ai)))
        nuova = (1 - math.exp(-ua / m_aria)) * m_aria * (h_in - entalpia_satura(te))
        h_out = h_in - nuova / m_aria
        ntu_o = eta_o * ho * batteria.Ao / (m_aria * cp_umida)
        h_sup = h_in - (h_in - h_out) / (1 - math.exp(-ntu_o))
        t_sup = t_da_entalpia_satura(h_sup)
        t_out = t_sup + (t_aria - t_sup) * math.exp(-ntu_o)
        return nuova, m_aria * cp_umida * (t_aria - t_out)

    def punto_fisso(metodo):
        q = m_aria * cp_umida * (t_aria - te) / 2
        for _ in range(200):
            nuova, qs = metodo(q)
            if abs(nuova - q) < 1e-3:
                break
            q = nuova
        return nuova, qs

    dry, wet = punto_fisso(secca), punto_fisso(bagnata)
    q, qs = max(dry, wet)
    return Risultato(q / 1000, min(qs, q) / 1000, te, 0, wet[0] > dry[0])


def valuta_a_temperature(batteria, aria_m3h, t_aria, ur_aria, tw_in, tw_out):
    """As `valuta`, with the water flow that leaves at tw_out. Where the tube
    flow turns laminar more than one flow may do so; the largest is taken,
    the one of the turbulent flow that the coils are sized for."""
    verso = 1 if tw_in < t_aria else -1  # a heating coil's water leaves cooler at a lower flow

    def scarto(portata):
        return verso * (valuta(batteria, aria_m3h, t_aria, ur_aria, tw_in, portata).TwOut - tw_out)
    alto = 100.0
    basso = alto / 1.25
    while scarto(basso) <= 0:
        alto, basso = basso, basso / 1.25
        if basso < 1e-3:
            raise ValueError("no water flow leaves the coil at the temperature asked")
    for _ in range(60):
        medio = math.sqrt(basso * alto)
        basso, alto = (medio, alto) if scarto(medio) > 0 else (basso, medio)
    return valuta(batteria, aria_m3h, t_aria, ur_aria, tw_in, math.sqrt(basso * alto))
