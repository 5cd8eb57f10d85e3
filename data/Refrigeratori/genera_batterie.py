#!/usr/bin/env python3
"""Writes 40_batterie.sql: the catalogue's finned refrigerant coils, one
indoor direct-expansion coil (BED...) and one outdoor condensing coil
(BCC...) per unit size, the number being the size's cooling capacity in kW.

Each coil follows from the size by the design rules below, with R410A
(evaporating 7 degC, 4 K superheat; condensing 50 degC, 3 K subcooling):

- indoor coil: the air leaves 24 degC / 50 % at 13 degC / 90 %, a usual
  comfort-cooling coil exit, so the air flow per kW is 1 / (h_in - h_out),
  moist-air enthalpies after ASHRAE Handbook - Fundamentals (2017), ch. 1
  (Hyland-Wexler saturation pressure over water, eqs. 6 and 32); 2.5 m/s
  face velocity, 4 rows up to 30 kW and 5 above;
- outdoor coil: it rejects 1.3 times the cooling capacity and warms the
  35 degC air by 10 K; 2.5 m/s face velocity; geometry "20" (3/8" tube) and
  3 rows up to 24 kW, geometry "32" (1/2" tube) above, 4 rows above 48 kW;
- refrigerant circuits (Alim): the refrigerant flow of the size (cooling
  capacity over the refrigerating effect of the shared CoolProp tables) at a
  mass flux of about 200 kg/(m2 s) in the evaporating tubes and about
  250 kg/(m2 s) in the condensing tubes, within the usual 100 to
  400 kg/(m2 s) of air-conditioning coils;
- the face is about 2.5 times as long as it is high, lengths rounded to
  50 mm, the height a whole number of tubes.

    python3 genera_batterie.py /work/shared/refdata > 40_batterie.sql
"""
import csv
import math
import os
import sys

QUI = os.path.dirname(os.path.abspath(__file__))
REFDATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(QUI, "..", "..", "..", "shared", "refdata")

TAGLIE = [5, 7, 9, 12, 15, 19, 24, 30, 38, 48, 60, 75, 95]
# geometry: (tube pitch mm, outer diameter mm, inner diameter mm)
GEOMETRIE = {"20": (25.0, 9.52, 8.92), "32": (31.75, 12.7, 11.9)}
VELOCITA_FRONTALE = 2.5  # m/s
FLUSSO_EVAPORAZIONE = 200.0  # kg/(m2 s)
FLUSSO_CONDENSAZIONE = 250.0
RAPPORTO_FRONTE = 2.5  # length over height
P_ATM = 101325.0


def p_saturazione(t):
    """Saturation pressure over liquid water, Pa (Hyland-Wexler)."""
    k = t + 273.15
    return math.exp(-5.8002206e3 / k + 1.3914993 - 4.8640239e-2 * k + 4.1764768e-5 * k ** 2
                    - 1.4452093e-8 * k ** 3 + 6.5459673 * math.log(k))


def aria_umida(t, ur):
    """Enthalpy kJ/kg of dry air and density kg/m3 of moist air at t degC, ur %."""
    pw = ur / 100 * p_saturazione(t)
    w = 0.621945 * pw / (P_ATM - pw)
    h = 1.006 * t + w * (2501 + 1.86 * t)
    v = 287.042 * (t + 273.15) * (1 + 1.607858 * w) / P_ATM
    return h, (1 + w) / v


def effetto_frigorifero():
    """R410A, kJ/kg: vapour at 7 degC + 4 K against liquid at 47 degC."""
    with open(os.path.join(REFDATA, "refrigerant_saturation_R410A.csv"), newline="") as f:
        sat = {float(r["T_C"]): r for r in csv.DictReader(f)}
    vapore = float(sat[7.0]["hV_J_kg"]) + 4 * float(sat[7.0]["cpV_J_kgK"])
    return (vapore - float(sat[47.0]["hL_J_kg"])) / 1000


def circuiti(portata, geometria, flusso):
    di = GEOMETRIE[geometria][2] / 1000
    return max(1, round(portata / (flusso * math.pi * di * di / 4)))


def faccia(aria, geometria):
    """Length and height mm of the face for an air flow in m3/h."""
    passo = GEOMETRIE[geometria][0]
    area = aria / 3600 / VELOCITA_FRONTALE * 1e6
    tubi = max(4, round(math.sqrt(area / RAPPORTO_FRONTE) / passo))
    altezza = tubi * passo
    return int(round(area / altezza / 50) * 50), round(altezza, 2)


def main():
    h_in, densita_in = aria_umida(24, 50)
    h_out, _ = aria_umida(13, 90)
    aria_per_kw_interna = 3600 / (h_in - h_out) / densita_in
    _, densita_est = aria_umida(35, 40)
    aria_per_kw_esterna = 3600 * 1.3 / (1.006 * 10) / densita_est
    effetto = effetto_frigorifero()

    righe = ["-- Written by genera_batterie.py: the catalogue's finned refrigerant coils,",
             "-- one indoor direct-expansion coil (BED...) and one outdoor condensing coil",
             "-- (BCC...) per unit size (the number, kW of cooling); the description gives",
             "-- the coil's nominal air flow. Alim = refrigerant circuits; A length, B height, mm.",
             "",
             "INSERT INTO Batterie (Cod, Descrizione, NumRanghi, Alim, DiamTubi, Geom, A, B, Kv, "
             "PassoAlette, kBatterie, KdpAria) VALUES"]
    valori = []
    for kw in TAGLIE:
        portata = kw / effetto
        ranghi = 5
        aria = round(kw * aria_per_kw_interna, -1)
        a, b = faccia(aria, "20")
        valori.append(f"('BED{kw:03d}', 'Evaporatore DX {kw} kW, {ranghi} ranghi, {aria:.0f} m3/h', {ranghi}, "
                      f"{circuiti(portata, '20', FLUSSO_EVAPORAZIONE)}, 9.52, '20', {a}, {b:g}, 0, 2.1, 1, 1)")
    for kw in TAGLIE:
        portata = kw / effetto
        geom = "20" if kw <= 24 else "32"
        ranghi = 4
        aria = round(kw * aria_per_kw_esterna, -1)
        a, b = faccia(aria, geom)
        valori.append(f"('BCC{kw:03d}', 'Condensatore aria {kw} kW frigoriferi, {ranghi} ranghi, {aria:.0f} m3/h', "
                      f"{ranghi}, {circuiti(portata, geom, FLUSSO_CONDENSAZIONE)}, {GEOMETRIE[geom][1]}, '{geom}', "
                      f"{a}, {b:g}, 0, 2.1, 1, 1)")
    righe.append(",\n".join(valori) + ";")
    print("\n".join(righe))


if __name__ == "__main__":
    main()
