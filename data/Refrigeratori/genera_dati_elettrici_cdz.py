#!/usr/bin/env python3
"""Writes 95_dati_elettrici_cdz.sql: the electrical data of every packaged
air conditioner of the catalogue that has compressors, for the position
record (full-load power and current, starting current). It reads the model
rows that the other generators wrote (3x_*.sql, 60_varianti.sql,
92_monoblocchi.sql) and the compressors' EN 12900 polynomials
(10_compressori.sql). Run it again after any of them.

Per compressor (the position record multiplies by the number of
compressors, so a unit with two kinds carries their mean):
- maximum power input PotMaxAssCompr, kW: the power polynomial at the corner
  of the unit's own limits where a scroll draws most, its highest
  evaporating and condensing temperatures (TevMaxEst, TcMaxEst: 15 / 60 °C,
  15 / 62 °C for the monoblocks), times the largest input correction the
  catalogue admits, 1.15 (the band of a calibrated kCorrPa), so that no
  input the program lists inside the limits exceeds it; never below the
  stated nominal input per compressor;
- maximum operating current IMaxAssCompr, A: that power at 400 V three
  phase (IEC 60038) with a power factor of 0.85, I = P / (sqrt(3) 400 0.85);
- locked-rotor current ISpuntoCompr, A: 6 times the maximum operating current
  of the largest compressor of the unit, direct-on-line start of a
  three-phase induction motor (IEC 60034-12, design N: starting current
  about 5 to 8 times rated); the record adds the others' running current.
Fans: the indoor fans three phase at 400 V, I = P / (sqrt(3) 400 0.78)
(power factor times motor efficiency 0.78); each condenser's fans single
phase at 230 V with a power factor of 0.9, and as many condensers (Ncond)
as outdoor coils. Units without an outdoor coil (water-cooled, customer's
condenser) have none."""
import csv
import glob
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genera_condizionatori_wc as wc  # noqa: E402

KCORR_PA_MASSIMO = 1.15
V_TRIFASE, V_MONOFASE = 400.0, 230.0
COS_PHI_COMPRESSORE = 0.85
RAPPORTO_SPUNTO = 6.0
COS_PHI_ETA_VENTILATORI = 0.78
COS_PHI_CONDENSATORE = 0.9
FILE_MODELLI = ["3[0-9]_*.sql", "60_varianti.sql", "92_monoblocchi.sql"]


def righe_modelli(cartella):
    """Field dictionaries of every model row of the generated files."""
    for modello in FILE_MODELLI:
        for nome in sorted(glob.glob(os.path.join(cartella, modello))):
            with open(nome, encoding="utf-8") as f:
                for riga in f:
                    if not riga.startswith("INSERT INTO Condizionatori ("):
                        continue
                    campi = riga[riga.index("(") + 1:riga.index(")")].split(", ")
                    valori = riga[riga.index(" VALUES (") + 9:riga.rindex(")")]
                    letti = next(csv.reader([valori], quotechar="'", skipinitialspace=True))
                    yield {c: (None if v == "NULL" else v) for c, v in zip(campi, letti)}


def potenza_massima(codice, te, tc):
    return sum(x * t for x, t in zip(wc.polinomi()[codice][1], wc.termini(te, tc)))


def corrente_trifase(kw, fattore):
    return kw * 1000 / (math.sqrt(3) * V_TRIFASE * fattore)


def numero(v, cifre):
    return f"{round(v, cifre):g}"


def dati(riga):
    """The SET clause of one model, or None when it has no compressor."""
    compressori = [(riga.get(f"Compr{i}"), int(float(riga.get(f"NCompr{i}") or 0))) for i in (1, 2)]
    compressori = [(c, n) for c, n in compressori if c and n > 0]
    if not compressori:
        return None
    n = sum(k for _, k in compressori)
    te, tc = float(riga["TevMaxEst"]), float(riga["TcMaxEst"])
    p_max = {c: KCORR_PA_MASSIMO * potenza_massima(c, te, tc) for c, _ in compressori}
    p_media = max(sum(p_max[c] * k for c, k in compressori) / n, float(riga.get("PaNom") or 0) / n)
    spunto = RAPPORTO_SPUNTO * corrente_trifase(max(p_max.values()), COS_PHI_COMPRESSORE)
    interni = float(riga.get("PnVenttotIndoor") or 0)
    esterni = float(riga.get("PnVentOutdoor") or 0)
    n_cond = int(float(riga.get("nBattOutdoor") or 0)) if riga.get("BattOutdoor") else 0
    i_esterni = esterni / n_cond * 1000 / (V_MONOFASE * COS_PHI_CONDENSATORE) if n_cond else 0
    return (f"PotMaxAssCompr = {numero(p_media, 2)}, "
            f"IMaxAssCompr = {numero(corrente_trifase(p_media, COS_PHI_COMPRESSORE), 1)}, "
            f"ISpuntoCompr = {numero(spunto, 0)}, "
            f"InVenttotIndoor = {numero(corrente_trifase(interni, COS_PHI_ETA_VENTILATORI), 2)}, "
            f"Ncond = {n_cond}, InVentOutdoor = {numero(i_esterni, 2)}")


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    righe = ["-- Written by genera_dati_elettrici_cdz.py: electrical data of every air",
             "-- conditioner with compressors, for the position record: per compressor the",
             "-- maximum power input (kW, EN 12900 polynomial at the unit's highest te / tc,",
             "-- times 1.15, the largest calibrated input correction), the",
             "-- maximum operating current and the locked-rotor current (A, 400 V three",
             "-- phase, power factor 0.85, locked rotor 6 x), the indoor fans' current and",
             "-- each condenser's fan current (230 V) with the number of condensers. After",
             "-- every file of model rows.", ""]
    for riga in righe_modelli(cartella):
        insieme = dati(riga)
        if insieme:
            cod = riga["Cod"].replace("'", "''")
            righe.append(f"UPDATE Condizionatori SET {insieme} WHERE Cod = '{cod}';")
    with open(os.path.join(cartella, "95_dati_elettrici_cdz.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")


if __name__ == "__main__":
    main()
