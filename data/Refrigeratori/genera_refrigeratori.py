#!/usr/bin/env python3
"""Writes 50_refrigeratori.sql: the sample catalogue of water chillers, heat
pumps, units without condenser and condensing units (table Refrigeratori),
with their series, water exchangers, finned coils, recovery curve, pump
curves and list prices.

Nominal figures come from the compressors of 10_compressori.sql (the
ten-term EN 12900 polynomials, capacity and absorbed power in kW), stated at
the conditions at which the program's calibration rates each kind of unit,
with the evaporating (TE) and condensing (TC) temperatures that those
conditions give by the offsets below:

  cooling, water 12 -> 7 °C:           TE 2 °C (5 K below the water outlet)
  cooling, 40 % ethylene glycol 15 -> 10 °C (free cooling): TE 5 °C
  air-cooled condenser, air 35 °C:     TC 35 °C + Dtc (below), 50 °C for the
                                       standard coil
  water condenser, water 30 -> 35 °C:  TC 40 °C (5 K above the water outlet)
  well water 15 -> 35 °C:              TC 40 °C (a fourth of the flow lowers
                                       the water-side coefficient about as
                                       much as the mean difference, 12.4 K
                                       against 7.2 K, raises it)
  heating, water 40 -> 45 °C:          TC 50 °C; from source water 15 -> 10 °C: TE 5 °C
  heating, air 7 °C / 87 %:            TE 0 °C (7 K below the air); R410A:
                                       7 °C + Dte
  units without condenser:             TC 45 °C given; in heating TE 4 °C given,
                                       water 40 -> 45 °C: TC 50 °C
  condensing units:                    TE 4 °C given (5 °C for R410A), air 35 °C
                                       or well water 15 -> 35 °C (R410A: 35 °C +
                                       Dtc, 5 K on water: TC 40 °C); in heating
                                       TC 40 °C given, air 7 °C: TE 0 °C

PfNom and PaNom are the compressors' capacity and absorbed power there, PtNom
their capacity plus power at the heating point. The R410A units carry their
offsets in the model row (TE = water or air + Dte, TC = water or air + Dtc),
and the program rates them with the same offsets. A water condenser's offset
is the 5 K of the water condensers' own rating (30 -> 35 °C at TC 40 °C),
the approach of the water-cooled R410A air conditioners as well.

Condensing offset of an air-cooled coil: the refrigerant condenses at one
temperature, so the coil's effectiveness is 1 - exp(-NTU) whatever the
heat, and TC - air = rejected heat / (effectiveness x air capacity rate).
The standard coil takes 470 m³/h of air per kW of cooling at 1.6 m/s: the
air rises 8.25 K (1.3 kW rejected per kW of cooling), and TC 15 K above the
air gives an effectiveness of 0.55 (NTU 0.80, three rows). A coil f times
larger at the same face velocity keeps its NTU, so Dtc = 15 K / f; the same
coil with fans slowed to a fraction f of the air has NTU 0.80 / sqrt(f) (air
coefficient as the square root of the velocity) and Dtc = 8.25 K /
(f x effectiveness). Fan power follows the fan laws: 0.1 kW per 1000 m³/h at
full speed, times f² for slowed fans; centrifugal and high-static fans for
ducts take 0.2 and 0.3 kW per 1000 m³/h.

The heat pumps ORH share Dtc between their outdoor coil in cooling and their
plates in heating: a coil 1.5 times larger gives Dtc 10 K, which condenses
10 K above the 45 °C water in heating as well, a fair offset for plates
sized as evaporators (5 K) and taking 1.3 times their cooling heat.

The model name is its size, fixed when the series was designed: the
compressors' cooling capacity at TE 2 °C (5 °C for condensing units) and TC
50 °C (40 °C water-cooled); the rated figures are those above.

The exchangers are chosen from their own catalogue rating: a plate or
shell-and-tube evaporator is rated for water 12 -> 7 °C at TE 2 °C, TC 40 °C,
a water condenser for water 30 -> 35 °C at TC 40 °C (nominal flow Mn =
capacity / (5 K x cp x density), divided by the exchanger's published factor
for R407C: 0.875 for plates, 0.825 for shell-and-tube condensers). Plates
of 0.1 m², about 3 kW/m²K at the nominal point (7.2 K mean difference); shell
and tube: 0.6 m² per tube-row of 9.52 mm tubes, about 2 kW/m²K. Finned coils
of geometry "20" (3/8" tube, 25 x 21.65 mm, 2.1 mm fins, three rows) at a
face velocity of 1.6 m/s, about 1.5 kW of heat per circuit, as the air
conditioners of this catalogue have.

The free-cooling units (series ORF) state PfNom and PaNom on their fluid,
40 % ethylene glycol: the compressors' figures times the glycol derating of
the catalogue's correction table at 40 % (capacity 0.9065, power 0.9775).
Their free-cooling coils are condenser-sized coils of the same geometry fed
with that glycol at the flow that carries the stated cooling capacity from
15 to 10 °C; PfcNom is their dry heat at
outdoor air 5 °C and fluid in 15 °C from published correlations of that
geometry (resa_batteria_secca), the fluid side on the basis of the catalogue's
coil method (batteria_umida.py: laminar, transitional and turbulent), with the
glycol's properties at 12.5 °C from the shared CoolProp tables
(secondary_fluids.csv: MEG 40 %).

Currents at 400 V three-phase, power factor 0.85 (compressors) and 0.8 (fans
and pumps); pumps for 150 kPa at the nominal flow, 200 kPa shut-off,
efficiency 0.5. Weights about 8 kg per kW of cooling plus 120 kg. List
prices from 2500 plus 260 per kW.

    python3 genera_refrigeratori.py      (run again after changing a model)
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import batteria_umida  # noqa: E402

CARTELLA = os.path.dirname(os.path.abspath(__file__))
CP_RHO_9 = 4190.0 * 999.7  # water at 9.5 °C, J/m³K
CP_RHO_33 = 4179.0 * 995.0  # water at 32.5 °C
CP_RHO_43 = 4181.0 * 991.0  # water at 42.5 °C
F_R407C = {"piastre": 0.875, "condFT": 0.825, "evapFT": 1.0}
REFR = {"R22": 0, "R134a": 1, "R407C": 2, "R410A": 3}
# 40 % ethylene glycol at 12.5 °C, between the 10 and 15 °C rows of the shared
# CoolProp table secondary_fluids.csv (MEG, 40 %): kg/m³, J/kgK, W/mK, Pa s.
MEG40 = {"rho": 1055.29, "cp": 3487.83, "k": 0.41953, "mu": 3.6311e-3}
# Glycol derating of an evaporator, capacity and absorbed power, at 40 %: the
# cubic through the catalogue's correction table (0, 10, 30, 50 % glycol:
# capacity 1, 0.975, 0.93, 0.88; power 1, 1.01, 0.99, 0.975) that every
# rating on glycol applies to the compressors' water figures.
GLICOLE40_RESA, GLICOLE40_POTENZA = 0.9065, 0.9775


def compressori():
    """Code -> (capacity, power) polynomials of 10_compressori.sql."""
    testo = open(os.path.join(CARTELLA, "10_compressori.sql"), encoding="utf-8").read()
    out = {}
    for m in re.finditer(r"\('(\w+)', '[^']*', '\w+', 'COP', ([^)]*)\)", testo):
        v = [float(x) for x in m.group(2).split(",")]
        out[m.group(1)] = (v[0:10], v[10:20])
    return out


POLI = compressori()


def polinomio(k, te, tc):
    return (k[0] + k[1] * te + k[2] * tc + k[3] * te * te + k[4] * te * tc + k[5] * tc * tc + k[6] * te ** 3
            + k[7] * te * te * tc + k[8] * te * tc * tc + k[9] * tc ** 3)


def compr(gruppi, te, tc):
    """Capacity and absorbed power, kW, of the compressor groups."""
    q = p = 0.0
    for cod, n in gruppi:
        c, a = POLI[cod]
        q += n * polinomio(c, te, tc)
        p += n * polinomio(a, te, tc)
    return q, p


# Series: (name, code, refrigerant, kind[, options]).
#   kind: "aria" air-cooled chiller, "pdc" air-to-water heat pump, "fc" free cooling,
#   "rec" total heat recovery, "acqua" water-cooled chiller, "pdcw" water-to-water
#   heat pump, "me" without condenser, "mep" reversible without condenser,
#   "mca" air-cooled condensing unit, "mcr" reversible, "mcw" water-cooled
#   options: "versione" the version ending of the model codes (the same units
#   under the code of another version), "coil" the outdoor coil f times the
#   standard one at the same face velocity, "giri" the fans slowed to a fraction
#   of the air, "ventilatori" kW per 1000 m³/h of fans for ducts, "descrizione"
#   the data-sheet description of another series of the same build.
LIM_F = (-10, 15, 25, 65)
LIM_H = (-25, 15, 25, 65)
SERIE = [
    ("ORA", "0030101", "R410A", "aria"),
    ("ORA", "0030111", "R410A", "aria", {"versione": "SL", "giri": 0.85}),
    ("ORA", "0030121", "R410A", "aria", {"versione": "SSL", "giri": 0.7}),
    ("ORL", "0930101", "R410A", "aria", {"coil": 1.25, "descrizione": "ORA-STD"}),
    ("ORH", "0130101", "R410A", "pdc", {"coil": 1.5}),
    ("ORF", "0430101", "R410A", "fc"),
    ("ORC", "0020101", "R407C", "aria"),
    ("ORP", "0120101", "R407C", "pdc"),
    ("ORR", "0022101", "R407C", "rec"),
    ("OWC", "1020002", "R407C", "acqua"),
    ("OWP", "1120001", "R407C", "pdcw"),
    ("OME", "2220001", "R407C", "me"),
    ("OMP", "2520001", "R407C", "mep"),
    ("OCA", "0320100", "R407C", "mca"),
    ("OCR", "0620100", "R407C", "mcr"),
    ("OCW", "1320001", "R407C", "mcw"),
    ("OKA", "0330100", "R410A", "mca"),
    ("OKA", "0330110", "R410A", "mca", {"versione": "SL", "giri": 0.85}),
    ("OKA", "0330120", "R410A", "mca", {"versione": "SSL", "giri": 0.7}),
    ("OKA", "0330130", "R410A", "mca", {"versione": "ZU"}),
    ("OKA", "0330200", "R410A", "mca", {"versione": "C", "ventilatori": 0.2}),
    ("OKA", "0330300", "R410A", "mca", {"versione": "AP", "ventilatori": 0.3}),
    ("OKR", "0630100", "R410A", "mcr"),
    ("OKW", "1330000", "R410A", "mcw"),
    ("OCB", "0310100", "R134a", "mca"),
]

# Sizes of each series: compressor groups ((code, count), ...).
TAGLIE = {
    "ORA": [(("SCA065", 1),), (("SCA130", 1),), (("SCA130", 2),), (("SCA300", 2),), (("SCA300", 4),)],
    "ORL": [(("SCA130", 1),), (("SCA130", 2),), (("SCA300", 2),), (("SCA400", 2),), (("SCA300", 4),)],
    "ORH": [(("SCA065", 1),), (("SCA130", 1),), (("SCA130", 2),), (("SCA300", 2),), (("SCA300", 4),)],
    "ORF": [(("SCA200", 2),), (("SCA300", 2),), (("SCA400", 2),), (("SCA600", 2),), (("SCA600", 4),)],
    "ORC": [(("SCC100", 1),), (("SCC200", 1),), (("SCC200", 2),), (("SCC400", 2),),
            (("SCC600", 2), ("SCC500", 2))],
    "ORP": [(("SCC065", 1),), (("SCC130", 1),), (("SCC130", 2),), (("SCC300", 2),), (("SCC500", 2),)],
    "ORR": [(("SCC200", 1),), (("SCC200", 2),), (("SCC400", 2),), (("SCC600", 2),), (("SCC600", 4),)],
    "OWC": [(("SCC300", 2),), (("SCC500", 2),), (("SCC600", 4),), (("SCC600", 6),), (("SCC600", 8),)],
    "OWP": [(("SCC100", 1),), (("SCC200", 1),), (("SCC300", 2),), (("SCC500", 2),), (("SCC600", 4),)],
    "OME": [(("SCC130", 1),), (("SCC250", 1),), (("SCC250", 2),), (("SCC500", 2),), (("SCC600", 4),)],
    "OMP": [(("SCC080", 1),), (("SCC160", 1),), (("SCC160", 2),), (("SCC300", 2),), (("SCC500", 2),)],
    "OCA": [(("SCC080", 1),), (("SCC160", 1),), (("SCC160", 2),), (("SCC300", 2),), (("SCC500", 2),)],
    "OCR": [(("SCC080", 1),), (("SCC160", 1),), (("SCC160", 2),), (("SCC300", 2),), (("SCC500", 2),)],
    "OCW": [(("SCC130", 1),), (("SCC250", 1),), (("SCC250", 2),), (("SCC500", 2),), (("SCC600", 4),)],
    "OKA": [(("SCA080", 1),), (("SCA160", 1),), (("SCA160", 2),), (("SCA300", 2),), (("SCA500", 2),)],
    "OKR": [(("SCA080", 1),), (("SCA160", 1),), (("SCA160", 2),), (("SCA300", 2),), (("SCA500", 2),)],
    "OKW": [(("SCA130", 1),), (("SCA250", 1),), (("SCA250", 2),), (("SCA500", 2),), (("SCA600", 4),)],
    "OCB": [(("SCB080", 1),), (("SCB160", 1),), (("SCB160", 2),), (("SCB300", 2),), (("SCB500", 2),)],
}

# Rating points (TE, TC) of each kind, cooling and heating, at the conditions
# of the calibration; the R410A units take theirs from their offsets
# (punti_r410a).
PUNTI = {
    "aria": ((2, 50), None), "fc": ((5, 50), None), "rec": ((2, 50), None),
    "pdc": ((2, 50), (0, 50)), "acqua": ((2, 40), None), "pdcw": ((2, 40), (5, 50)),
    "me": ((2, 45), None), "mep": ((2, 45), (4, 50)),
    "mca": ((4, 50), None), "mcr": ((4, 50), (0, 40)), "mcw": ((4, 40), None),
}
# The size designation of each kind (see the model name above).
DESIGNAZIONE = {"acqua": (2, 40), "pdcw": (2, 40), "mca": (5, 50), "mcr": (5, 50), "mcw": (5, 40)}
# R410A: TE = water (or air in heating) + Dte, TC = air (or water in heating) + Dtc.
DTE_R410A, DTC_R410A = -5, 15
# A water condenser condenses 5 K above the leaving water (its rating point).
DTC_R410A_ACQUA = 5
# The standard outdoor coil: air per kW of cooling, its rise and effectiveness.
ARIA_KW = 470.0
SALTO_ARIA = 1.3 / (1.2 * 1.006 * ARIA_KW / 3600)
NTU_STANDARD = -math.log(1 - SALTO_ARIA / DTC_R410A)


def dtc_aria(coil=1.0, giri=1.0):
    """K above the outdoor air at which an air-cooled coil condenses."""
    if giri == 1.0:
        return round(DTC_R410A / coil)
    efficacia = 1 - math.exp(-NTU_STANDARD / math.sqrt(giri))
    return round(SALTO_ARIA / (giri * efficacia))


def punti_r410a(tipo, dte, dtc):
    """(TE, TC) in cooling and heating of an R410A unit at the calibration's conditions."""
    if tipo in ("mca", "mcr", "mcw"):
        # air 35 °C, or well water leaving at 35 °C
        return (5, 35 + dtc), (7 + dte, 40) if tipo == "mcr" else None
    acqua_out = 10 if tipo == "fc" else 7
    return (acqua_out + dte, 35 + dtc), (7 + dte, 45 + dtc) if tipo == "pdc" else None


def testo(v):
    return "NULL" if v is None else "'" + str(v).replace("'", "''") + "'"


def numero(v):
    if v is None:
        return "NULL"
    if isinstance(v, str):
        return testo(v)
    return f"{v:.6g}" if isinstance(v, float) else str(v)


def insert(tabella, campi):
    return (f"INSERT INTO {tabella} (" + ", ".join(campi) + ") VALUES (" +
            ", ".join(numero(v) for v in campi.values()) + ");")


class Catalogo:
    def __init__(self):
        self.disegni = []  # (drawing code, series)
        self.righe = {"EvaporatoriPiastre": [], "Evaporatori": [], "CondensatoriPiastre": [],
                      "CondensatoriFT": [], "Batterie": [], "CurvePompe": [], "Listino": []}

    def evap_piastre(self, cod, q, fr):
        mn = q / fr * 1000.0 / (5 * CP_RHO_9) * 1000.0  # l/s
        npiastre = max(10, round(q * 1000 / (3000 * 7.21) / 0.1))
        self.righe["EvaporatoriPiastre"].append(insert("EvaporatoriPiastre", {
            "Cod": cod, "supScambio": 0.1, "NPiastreNom": npiastre, "vw": 0.4, "Mn": round(mn, 4),
            "Dpn": 35.0, "kCorr": 1, "qwMin": round(mn * 0.4, 4), "qwMax": round(mn * 1.8, 4)}))
        return npiastre

    def evap_ft(self, cod, q):
        mn = q * 3.6e6 / (5 * CP_RHO_9)  # m³/h
        ntubi = max(20, round(q / 2))
        self.righe["Evaporatori"].append(insert("Evaporatori", {
            "Cod": cod, "supScambio": round(q * 1000 / (2000 * 7.21), 2), "NTubiTotale": ntubi,
            "Lunghezza": 2000, "DiametroTubi": 9.52, "vw": 1.0, "Mn": round(mn, 3), "Dpn": 0.4, "esp": 0.8,
            "kCorr": 1, "qwMin": round(mn / 3.6 * 0.4, 4), "qwMax": round(mn / 3.6 * 1.8, 4)}))

    def cond_piastre(self, cod, q, fr, cp_rho=CP_RHO_33):
        mn = q / fr * 3.6e6 / (5 * cp_rho)  # m³/h
        npiastre = max(10, round(q * 1000 / (3000 * 7.21) / 0.1))
        self.righe["CondensatoriPiastre"].append(insert("CondensatoriPiastre", {
            "Cod": cod, "supScambio": 0.1, "NPiastreNom": npiastre, "vw": 0.4, "Mn": round(mn, 4),
            "Dpn": 30.0, "kCorr": 1}))
        return npiastre

    def cond_ft(self, cod, q, fr):
        mn = q / fr * 3.6e6 / (5 * CP_RHO_33)
        self.righe["CondensatoriFT"].append(insert("CondensatoriFT", {
            "Cod": cod, "supScambio": round(q * 1000 / (2000 * 7.21), 2), "nPassiNom": 2, "vw": 1.2,
            "Mn": round(mn, 3), "Dpn": 0.35, "kCorr": 1}))

    def batteria(self, cod, qaria, calore, descr):
        """One coil of the given air flow (m³/h) and heat (kW); returns its code."""
        altezza, lunghezza, circuiti = misure_batteria(qaria, calore)
        self.righe["Batterie"].append(
            f"({testo(cod)}, {testo(descr)}, 3, {circuiti}, 9.52, '20', {lunghezza}, {altezza}, 0, 2.1)")

    def pompa(self, cod, qls):
        self.righe["CurvePompe"].append(insert("CurvePompe", {
            "Cod": cod, "a": 0, "b": round(-50 / (qls * qls), 6), "c": 0, "d": 200}))
        return 150 * qls / 1000 / 0.5  # kW

    def prezzo(self, cod, pf):
        base = round(2500 + 260 * pf, -1)
        self.righe["Listino"].append(insert("Listino", {
            "Cod": cod, "Base": base, "HR": round(base * 0.12, -1), '"HRT-P"': round(base * 0.2, -1),
            '"HRT-S"': round(base * 0.25, -1), "SL": round(base * 0.08, -1), "SSL": round(base * 0.15, -1),
            "Z": round(base * 0.05, -1), "SP": round(base * 0.1, -1), "PU": round(base * 0.12, -1),
            "SPU": round(base * 0.2, -1)}))


def misure_batteria(qaria, calore):
    """Height and length (mm) and circuits of a geometry "20" coil."""
    faccia = qaria / 3600 / 1.6  # m²
    altezza = min(1600, max(500, round(math.sqrt(faccia / 2.0) * 1000 / 25) * 25))
    lunghezza = round(faccia / (altezza / 1000) * 1000 / 10) * 10
    circuiti = max(2, min(altezza // 25, round(calore / 1.5)))
    return altezza, lunghezza, circuiti


def resa_batteria_secca(qaria, calore, qw, t_aria, t_acqua, fluido):
    """Heat, kW, that one dry geometry "20" coil (3 rows, 9.52 x 0.30 mm tubes at
    25 x 21.65 mm staggered, 0.12 mm aluminium fins at 2.1 mm) passes from
    the fluid (MEG40) entering at t_acqua with qw m³/h to air entering at
    t_aria with qaria m³/h. Air side: Wang, Chi & Chang, "Heat transfer and friction
    characteristics of plain fin-and-tube heat exchangers, part II:
    correlation", Int. J. Heat Mass Transfer 43 (2000) 2693-2700, with the fin
    efficiency of Schmidt's equivalent circular fin for hexagonal fins; water
    side: the mean Nusselt number of a tube of the finned length of the
    catalogue's coil method (batteria_umida.nusselt_tubo: Gnielinski, laminar,
    transitional and turbulent); the rows in counterflow, each in crossflow with the air
    unmixed and the fluid mixed (Kays & London, Compact Heat Exchangers,
    passes in counterflow). Air at 1.25 kg/m³."""
    de, di, pt, pl, sf, pa, n = 9.52e-3, 8.92e-3, 25e-3, 21.65e-3, 0.12e-3, 2.1e-3, 3
    dc = de + 2 * sf
    altezza, lunghezza, circuiti = misure_batteria(qaria, calore)
    h, lung = altezza / 1000, lunghezza / 1000
    tubi = h / pt  # per row
    alette = lung / pa
    a_alette = 2 * alette * (h * n * pl - n * tubi * math.pi * dc ** 2 / 4)
    a_est = a_alette + n * tubi * math.pi * dc * (lung - alette * sf)
    sigma = (pt - dc) * (pa - sf) / (pt * pa)
    dh = 4 * sigma * h * lung * n * pl / a_est
    rho, cp, mu, pr = 1.25, 1006.0, 1.76e-5, 0.71
    g = rho * qaria / 3600 / (h * lung) / sigma
    re = g * dc / mu
    p3 = -0.361 - 0.042 * n / math.log(re) + 0.158 * math.log(n * (pa / dc) ** 0.41)
    p4 = -1.224 - 0.076 * (pl / dh) ** 1.42 / math.log(re)
    p5 = -0.083 + 0.058 * n / math.log(re)
    p6 = -5.735 + 1.21 * math.log(re / n)
    j = 0.086 * re ** p3 * n ** p4 * (pa / dc) ** p5 * (pa / dh) ** p6 * (pa / pt) ** -0.93
    h_aria = j * g * cp / pr ** (2 / 3)
    r = dc / 2
    xm, xl = pt / 2, math.sqrt((pt / 2) ** 2 + pl ** 2) / 2
    req = 1.27 * xm / r * math.sqrt(xl / xm - 0.3)
    phi = (req - 1) * (1 + 0.35 * math.log(req))
    mr = math.sqrt(2 * h_aria / (204 * sf)) * r * phi
    eta = 1 - a_alette / a_est * (1 - math.tanh(mr) / mr)
    rho_w, mu_w, k_w, cp_w = fluido["rho"], fluido["mu"], fluido["k"], fluido["cp"]
    pr_w = cp_w * mu_w / k_w
    re_w = rho_w * qw / 3600 / (circuiti * math.pi * di ** 2 / 4) * di / mu_w
    nu = batteria_umida.nusselt_tubo(re_w, pr_w, di / lung)
    ua = 1 / (1 / (eta * h_aria * a_est) + 1 / (nu * k_w / di * math.pi * di * lung * n * tubi)) / 1000
    c_aria, c_acqua = qaria / 3600 * rho * cp / 1000, qw / 3600 * cp_w * rho_w / 1000
    cmin, cmax = min(c_aria, c_acqua), max(c_aria, c_acqua)
    cr, ntu = cmin / cmax, ua / cmin / n
    eps_fila = (1 - math.exp(-cr * (1 - math.exp(-ntu)))) / cr if c_aria <= c_acqua \
        else 1 - math.exp(-(1 - math.exp(-cr * ntu)) / cr)
    x = ((1 - eps_fila * cr) / (1 - eps_fila)) ** n
    return (x - 1) / (x - cr) * cmin * (t_acqua - t_aria)


def corrente(kw, fp):
    return kw * 1000 / (math.sqrt(3) * 400 * fp)


def modello(cat, serie, cod_serie, refr, tipo, indice, gruppi, opzioni):
    r410a = refr == "R410A"
    coil, giri = opzioni.get("coil", 1.0), opzioni.get("giri", 1.0)
    dtc_r410a = DTC_R410A_ACQUA if tipo == "mcw" else dtc_aria(coil, giri)
    dte, dtc = (DTE_R410A, dtc_r410a) if r410a else (0, 0)
    freddo, caldo = punti_r410a(tipo, dte, dtc) if r410a else PUNTI[tipo]
    pf, pa = compr(gruppi, *freddo)
    # A free-cooling unit states its figures on its glycol.
    pf_cat, pa_cat = (pf * GLICOLE40_RESA, pa * GLICOLE40_POTENZA) if tipo == "fc" else (pf, pa)
    nome = f"{round(compr(gruppi, *DESIGNAZIONE.get(tipo, (2, 50)))[0]):d}"
    cod = f"{serie}{nome}{opzioni.get('versione', '')}"
    (c1, n1), (c2, n2) = (gruppi + ((None, 0),))[:2]
    ncompr = n1 + n2
    campi = {
        "Cod": cod, "codSerie": cod_serie, "Serie": serie, "Modello": nome, "TipoCompr": "S",
        "TipoCompr_AGE": "S", "OrdinamentoCompr": 1, "Indice": indice, "Refrigerante": REFR[refr],
        "PfNom": round(pf_cat, 2), "PaNom": round(pa_cat, 2), "Compr1": c1, "NCompr1": n1, "Compr2": c2, "NCompr2": n2,
        "Dte": dte, "Dtc": dtc,
        "kCorrPf": 1, "kCorrPa": 1, "kCorrPt": 1, "kCorrPat": 1, "kCorrdpEvap": 1, "kCorrdpCond": 1,
        "kCorrPtr": 1, "kCorrPtd": 1, "kCorrPfc": 1,
        "TevMinEst": LIM_F[0], "TevMaxEst": LIM_F[1], "TcMinEst": LIM_F[2], "TcMaxEst": LIM_F[3],
        "codDescrizione": opzioni.get("descrizione", f"{serie}-STD"), "Disegno": f"D-{cod}",
        "CorrenteAssCompr": round(corrente(pa / ncompr, 0.85), 2),
    }
    if caldo:
        qh, ph = compr(gruppi, *caldo)
        campi.update({"PtNom": round(qh + ph, 2), "PatNom": round(ph, 2), "TevMinInv": LIM_H[0],
                      "TevMaxInv": LIM_H[1], "TcMinInv": LIM_H[2], "TcMaxInv": LIM_H[3]})
    rej = pf + pa
    fr = F_R407C if refr == "R407C" else {"piastre": 1.0, "condFT": 1.0, "evapFT": 1.0}
    aria = 0.0
    # user-side evaporators (water chillers of every kind but the condensing units)
    if tipo not in ("mca", "mcr", "mcw"):
        ev = f"E-{cod}"
        if tipo == "acqua":
            cat.evap_ft(ev, pf)
            campi.update({"tipoEvap": "FT", "EVAP1": ev, "NEvap1": 1})
        else:
            npl = cat.evap_piastre(ev, pf, fr["piastre"])
            campi.update({"tipoEvap": "P", "EVAP1": ev, "NEvap1": 1, "nPiastreEvap1": npl})
            if tipo == "pdcw":
                # in heating the user-side plates condense, so they are also a condenser row
                cat.cond_piastre(ev, campi["PtNom"], fr["piastre"], CP_RHO_43)
    # air-cooled condenser coils
    if tipo in ("aria", "pdc", "fc", "rec", "mca", "mcr"):
        aria = ARIA_KW * pf * coil * giri
        ncoil = 1 if aria <= 20000 or tipo in ("mca", "mcr") else 2
        bc = f"C-{cod}"
        cat.batteria(bc, aria / ncoil, rej / ncoil, f"Batteria condensante {cod}")
        campi.update({"Cond1": bc, "NCond1": ncoil, "PortataAria": round(aria / 3600, 4)})
    # water condensers
    if tipo in ("acqua", "pdcw", "mcw"):
        cd = f"W-{cod}"
        if tipo == "acqua":
            cat.cond_ft(cd, rej, fr["condFT"])
            campi.update({"tipoCond": "FT", "Cond1": cd, "NCond1": 1})
        else:
            npl = cat.cond_piastre(cd, rej, fr["piastre"])
            campi.update({"tipoCond": "P", "Cond1": cd, "NCond1": 1, "nPiastreCond1": npl})
            if tipo == "mcw":
                campi.update({"Cond1Pozzo": cd, "NCond1Pozzo": 1, "nPiastreCond1Pozzo": npl})
            if tipo == "pdcw":
                # in heating the source-side plates evaporate: an evaporator row as well
                qh = campi["PtNom"] - campi["PatNom"]
                cat.evap_piastre(cd, qh, fr["piastre"])
    # total heat recovery exchangers
    if tipo == "rec":
        rc = f"R-{cod}"
        npl = cat.cond_piastre(rc, rej, fr["piastre"], CP_RHO_43)
        campi.update({"tipoRec": "P", "Rec1": rc, "NRec1": 1, "nPiastreRec1": npl})
    # free-cooling coils: two rows less air than the condenser, one per fan section
    if tipo == "fc":
        nfc = campi["NCond1"]
        bf = f"F-{cod}"
        cat.batteria(bf, aria / nfc, pf / nfc, f"Batteria free cooling {cod}")
        # the unit's glycol through the coils at the flow of its cooling 15 -> 10 °C,
        # air 5 °C, glycol in 15 °C
        qw = pf_cat * 3.6e6 / (5 * MEG40["rho"] * MEG40["cp"])
        campi.update({"BattFC": bf, "nBattFC": nfc, "qAriaFC": round(aria / nfc),
                      "PfcNom": round(nfc * resa_batteria_secca(aria / nfc, pf / nfc, qw / nfc, 5, 15, MEG40), 2)})
    ventilatori = aria / 1000 * opzioni.get("ventilatori", 0.1 * giri * giri)
    portata_ls = pf / (5 * CP_RHO_9) * 1e6
    pompa = cat.pompa(f"P-{cod}", portata_ls) if tipo not in ("mca", "mcr", "mcw", "me", "mep") else 0
    peso = round(120 + 8 * pf)
    campi.update({
        "PnVent": round(ventilatori, 2), "cnVent": round(corrente(ventilatori, 0.8), 2),
        "PotNomPompa": round(pompa, 2) if pompa else None,
        "CorrNomPompa": round(corrente(pompa, 0.8), 2) if pompa else None,
        "PrevPompa": f"P-{cod}" if pompa else None,
        "PesoSP": peso + round(2 * pf) + 60 if pompa else None, "pesoPU": peso + 30 if pompa else None,
        "pesoTrasp": peso, "PesoFunzionamento": round(peso * 1.05),
        "contenutoAcquaSerbatoio": round(100 + 2 * pf) if pompa else None,
        "Lung": round(800 + 12 * pf, -1), "Larg": 900 if pf < 60 else 1200, "Alt": 1300 if pf < 60 else 2000,
        "SPLung": round(1100 + 12 * pf, -1) if pompa else None, "SPLarg": (900 if pf < 60 else 1200) if pompa else None,
        "SPAlt": (1300 if pf < 60 else 2000) if pompa else None,
    })
    cat.prezzo(cod, pf)
    cat.disegni.append((f"D-{cod}", serie))
    return insert("Refrigeratori", campi)


SCHEMA = """CREATE TABLE Refrigeratori (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  codSerie TEXT COLLATE NOCASE, Serie TEXT COLLATE NOCASE, Modello TEXT,
  TipoCompr TEXT, TipoCompr_AGE TEXT, OrdinamentoCompr LONG, Indice LONG,
  Refrigerante SINGLE, PfNom DOUBLE, PaNom SINGLE, PfcNom SINGLE, PtNom SINGLE, PatNom SINGLE,
  Dte SINGLE, Dtc SINGLE,
  Compr1 TEXT, NCompr1 SINGLE, Compr2 TEXT, NCompr2 SINGLE,
  tipoEvap TEXT, EVAP1 TEXT, NEvap1 SINGLE, nPiastreEvap1 SINGLE, EVAP2 TEXT, NEvap2 SINGLE, nPiastreEvap2 SINGLE,
  tipoCond TEXT, Cond1 TEXT, NCond1 SINGLE, nPiastreCond1 SINGLE, Cond2 TEXT, NCond2 SINGLE, nPiastreCond2 SINGLE,
  Cond1Pozzo TEXT, NCond1Pozzo SINGLE, nPiastreCond1Pozzo SINGLE,
  Cond2Pozzo TEXT, NCond2Pozzo SINGLE, nPiastreCond2Pozzo SINGLE,
  PortataAria SINGLE,
  tipoRec TEXT, Rec1 TEXT, NRec1 SINGLE, nPiastreRec1 SINGLE, Rec2 TEXT, NRec2 SINGLE, nPiastreRec2 SINGLE,
  kCorrPf DOUBLE, kCorrPa DOUBLE, kCorrPt DOUBLE, kCorrPat DOUBLE, kCorrdpEvap DOUBLE, kCorrdpCond DOUBLE,
  kCorrPtr DOUBLE, kCorrPtd DOUBLE, kCorrPfc DOUBLE,
  BattFC TEXT, nBattFC SINGLE, qAriaFC DOUBLE,
  TevMinEst SINGLE, TevMaxEst SINGLE, TcMinEst SINGLE, TcMaxEst SINGLE,
  TevMinInv SINGLE, TevMaxInv SINGLE, TcMinInv SINGLE, TcMaxInv SINGLE,
  PesoSP SINGLE, pesoPU SINGLE, pesoTrasp SINGLE, PesoFunzionamento SINGLE, contenutoAcquaSerbatoio SINGLE,
  Lung SINGLE, Larg SINGLE, Alt SINGLE, SPLung SINGLE, SPLarg SINGLE, SPAlt SINGLE,
  PnVent SINGLE, cnVent SINGLE, CorrenteAssCompr SINGLE, PotNomPompa SINGLE, CorrNomPompa SINGLE,
  PrevPompa TEXT, codDescrizione TEXT, Disegno TEXT
);
CREATE INDEX "Refrigeratori.codSerie" ON Refrigeratori (codSerie, Serie);

-- Heat-recovery curve: share (%) of the condensing heat that the partial
-- recovery takes at each rise of the recovery water (K); the first row counts.
CREATE TABLE RecuperoSerie (
  DT1 TEXT, DT2 TEXT, DT3 TEXT, DT4 TEXT, P1 TEXT, P2 TEXT, P3 TEXT, P4 TEXT
);

-- Pump curves: head kPa = a q³ + b q² + c q + d, q in l/s.
CREATE TABLE CurvePompe (
  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  a SINGLE, b SINGLE, c SINGLE, d SINGLE
);
"""

# A desuperheater takes about a fifth of the condensing heat at a small water
# rise and less as the water leaves hotter.
RECUPERO = "INSERT INTO RecuperoSerie VALUES ('0', '10', '20', '30', '25', '22', '18', '15');"


def main():
    cat = Catalogo()
    modelli = []
    serie = []
    for nome, cod_serie, refr, tipo, *opzioni in SERIE:
        caldo = PUNTI[tipo][1] is not None
        lh = LIM_H if caldo else (None,) * 4
        serie.append(f"({testo(cod_serie)}, {testo(nome)}, {LIM_F[0]}, {LIM_F[1]}, {LIM_F[2]}, {LIM_F[3]}, "
                     f"{numero(lh[0])}, {numero(lh[1])}, {numero(lh[2])}, {numero(lh[3])})")
        for i, gruppi in enumerate(TAGLIE[nome]):
            modelli.append(modello(cat, nome, cod_serie, refr, tipo, i + 1, gruppi, *(opzioni or [{}])))
    out = ["-- Written by genera_refrigeratori.py: the sample chillers, heat pumps, units without",
           "-- condenser and condensing units with their series, exchangers, coils, recovery curve,",
           "-- pump curves; the list prices go to Listino (data/Listino/30_prezzi_refrigeratori.sql).", "", SCHEMA, RECUPERO, ""]
    out.append("INSERT INTO Serie (codSerie, Serie, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst, "
               "TevMinInv, TevMaxInv, TcMinInv, TcMaxInv) VALUES")
    out.append(",\n".join(serie) + ";")
    out.append("")
    out.extend(modelli)
    out.append("")
    for t in ("EvaporatoriPiastre", "Evaporatori", "CondensatoriPiastre", "CondensatoriFT", "CurvePompe"):
        out.extend(cat.righe[t])
        out.append("")
    out.append("INSERT INTO Batterie (Cod, Descrizione, NumRanghi, Alim, DiamTubi, Geom, A, B, Kv, PassoAlette) VALUES")
    out.append(",\n".join(cat.righe["Batterie"]) + ";")
    with open(os.path.join(CARTELLA, "50_refrigeratori.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    listino = os.path.join(CARTELLA, "..", "Listino", "30_prezzi_refrigeratori.sql")
    with open(listino, "w", encoding="utf-8") as f:
        f.write("-- Written by data/Refrigeratori/genera_refrigeratori.py: list prices of the sample\n"
                "-- chillers (base unit, recovery, versions and the tank and pump options).\n\n")
        f.write("\n".join(cat.righe["Listino"]) + "\n")
    # Drawings and pictures drawn by data/Archivi/genera_disegni.py and
    # genera_immagini.py: the units of a series share them.
    disegni = os.path.join(CARTELLA, "..", "Disegni", "22_disegni_refrigeratori.sql")
    with open(disegni, "w", encoding="utf-8") as f:
        f.write("-- Written by data/Refrigeratori/genera_refrigeratori.py: the drawing of each sample\n"
                "-- chiller (Refrigeratori.Disegno), front and side view and plan, and its print language.\n\n")
        f.write("INSERT INTO Unit_Disegni (Cod, FileDisegno, FileDisegno2) VALUES\n")
        f.write(",\n".join(f"({testo(d)}, {testo(s + '_refrigeratore.png')}, {testo(s + '_refrigeratore_pianta.png')})"
                           for d, s in cat.disegni) + ";\n\n")
        f.write("INSERT INTO Disegni (Cod, Lingua) VALUES\n")
        f.write(",\n".join(f"({testo(d)}, 0)" for d, _ in cat.disegni) + ";\n")
    with open(os.path.join(CARTELLA, "51_immagini_refrigeratori.sql"), "w", encoding="utf-8") as f:
        f.write("-- Written by genera_refrigeratori.py: the data-sheet picture of each chiller series,\n"
                "-- under the series name as picture code.\n\n")
        f.write("INSERT INTO ImageReport (brandt, CodImage, DefaultImageGrande, ImageGrande, Eurovent) VALUES\n")
        nomi = dict.fromkeys(s[0] for s in SERIE)
        f.write(",\n".join(f"('Orvisel', {testo(n)}, -1, {testo(n + '.png')}, 0)" for n in nomi) + ";\n")


if __name__ == "__main__":
    main()
