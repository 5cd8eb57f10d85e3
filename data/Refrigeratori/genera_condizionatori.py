#!/usr/bin/env python3
"""Writes 31_condizionatori_vk.sql: the air-cooled packaged air conditioners
VKA, VKB (R410A) and VKC (R407C) with their series rows, their indoor
direct-expansion and outdoor condensing coils (table Batterie) and their
data-sheet pictures.

Sizing: the indoor air flow is about 190 m³/h per kW of cooling and the
indoor coils have four rows at about 2.5 m/s face velocity; the outdoor coils
take about 430 m³/h per kW at about 2.6 m/s. All coils use geometry "20" of
the coil database (3/8" tube, 25 x 21.65 mm). The nominal capacities PfNom,
PsNom and PaNom are those of the catalogue at indoor air 24 °C / 50 % and
outdoor air 35 °C. Run it again after changing a model."""
import os

PASSO_TUBI = 25.0  # mm, geometry "20"

# series: (code, refrigerant index, limits TevMin, TevMax, TcMin, TcMax)
SERIE = {
    "VKA": ("00463001", 3, (0, 15, 30, 60)),
    "VKB": ("00461000", 3, (0, 15, 30, 60)),
    "VKC": ("00261000", 2, (0, 15, 30, 60)),
}

# model: series, name, compressors ((code, n), (code, n)), indoor coil
# (length, height mm, rows, circuits, number of coils, air m³/h of the unit),
# outdoor coil (length, height, rows, circuits, coils, air m³/h),
# PfNom, PsNom, PaNom (kW), indoor and outdoor fan power (kW)
MODELLI = [
    ("VKA", "06", (("SCA065", 1), ("", 0)), (800, 375, 4, 6, 1, 1250), (800, 625, 2, 5, 1, 2800), 6.0, 4.7, 2.2, 0.25, 0.2),
    ("VKA", "08", (("SCA080", 1), ("", 0)), (900, 400, 4, 8, 1, 1550), (900, 700, 2, 7, 1, 3500), 7.4, 5.7, 2.7, 0.3, 0.25),
    ("VKA", "10", (("SCA100", 1), ("", 0)), (1000, 450, 4, 9, 1, 1950), (1000, 800, 2, 8, 1, 4300), 9.3, 7.2, 3.4, 0.37, 0.3),
    ("VKA", "13", (("SCA130", 1), ("", 0)), (1100, 500, 4, 10, 1, 2500), (1200, 850, 2, 9, 1, 5600), 12.1, 9.3, 4.4, 0.45, 0.37),
    ("VKA", "16", (("SCA160", 1), ("", 0)), (1250, 550, 4, 11, 1, 3100), (1300, 950, 2, 10, 1, 6900), 14.9, 11.5, 5.4, 0.55, 0.45),
    ("VKB", "25", (("SCA130", 2), ("", 0)), (1400, 750, 4, 15, 1, 4800), (1500, 1100, 3, 18, 1, 10800), 24.0, 18.2, 8.8, 0.9, 0.75),
    ("VKB", "40", (("SCA200", 2), ("", 0)), (1950, 850, 4, 17, 1, 7400), (1900, 1300, 3, 22, 1, 16500), 37.1, 28.1, 13.5, 1.5, 1.1),
    ("VKB", "50", (("SCA250", 2), ("", 0)), (1400, 700, 4, 14, 2, 9200), (1300, 1000, 3, 15, 2, 20800), 46.1, 34.8, 16.8, 1.8, 1.5),
    ("VKB", "60", (("SCA300", 2), ("", 0)), (1650, 750, 4, 15, 2, 11100), (1500, 1100, 3, 17, 2, 24800), 55.6, 42.2, 20.2, 2.2, 1.8),
    ("VKB", "80", (("SCA200", 2), ("SCA200", 2)), (1950, 850, 4, 17, 2, 14800), (1900, 1300, 3, 22, 2, 33000), 74.2, 56.2, 27.0, 3.0, 2.2),
    ("VKB", "100", (("SCA300", 2), ("SCA200", 2)), (2200, 900, 4, 18, 2, 18500), (2000, 1400, 3, 24, 2, 41000), 92.2, 69.6, 33.7, 3.7, 3.0),
    ("VKC", "08", (("SCC080", 1), ("", 0)), (900, 400, 4, 8, 1, 1550), (1000, 700, 3, 8, 1, 3600), 7.7, 5.8, 2.4, 0.3, 0.25),
    ("VKC", "13", (("SCC130", 1), ("", 0)), (1100, 500, 4, 10, 1, 2500), (1200, 900, 3, 11, 1, 5800), 12.4, 9.5, 3.8, 0.45, 0.37),
    ("VKC", "20", (("SCC100", 2), ("", 0)), (1400, 600, 4, 12, 1, 3800), (1400, 1000, 3, 13, 1, 8800), 19.0, 14.5, 6.0, 0.7, 0.55),
    ("VKC", "32", (("SCC160", 2), ("", 0)), (1650, 800, 4, 16, 1, 6000), (1700, 1200, 3, 18, 1, 14000), 30.5, 22.8, 9.5, 1.1, 0.9),
    ("VKC", "40", (("SCC200", 2), ("", 0)), (1400, 650, 4, 13, 2, 7500), (1300, 1000, 3, 15, 2, 17500), 37.9, 28.7, 12.2, 1.4, 1.1),
]

IMMAGINI = [("VKA", "VKA.png", -1), ("VKB", "VKB.png", -1), ("VKC", "VKC.png", 0)]


def testo(v):
    return "NULL" if v is None else "'" + str(v).replace("'", "''") + "'"


def numero(v):
    return repr(float(v)) if isinstance(v, float) else str(v)


def main():
    righe = ["-- Written by genera_condizionatori.py: the VKA, VKB (R410A) and VKC (R407C)",
             "-- air-cooled packaged air conditioners with their coils, series and pictures.", ""]
    righe.append("INSERT INTO Serie (codSerie, Serie, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst) VALUES")
    righe.append(",\n".join(f"({testo(c)}, {testo(s)}, {l[0]}, {l[1]}, {l[2]}, {l[3]})"
                            for s, (c, _, l) in SERIE.items()) + ";")
    righe.append("")
    batterie = []
    modelli = []
    for indice, (serie, nome, compr, ind, out, pf, ps, pa, vIn, vOut) in enumerate(MODELLI):
        codSerie, refr, lim = SERIE[serie]
        cod = f"{serie}{nome}"
        bIn, bOut = f"{cod}-EV", f"{cod}-CD"
        for codice, (a, b, r, alim, _, _), descr in ((bIn, ind, "evaporante"), (bOut, out, "condensante")):
            batterie.append(f"({testo(codice)}, 'Batteria {descr} {cod}', {r}, {alim}, 9.52, '20', {a}, {b}, 0, 2.1)")
        (c1, n1), (c2, n2) = compr
        campi = {
            "Cod": testo(cod), "codSerie": testo(codSerie), "Serie": testo(serie), "Modello": testo(nome),
            "TipoCompr": "'S'", "Indice": indice + 1, "Refrigerante": refr,
            "PfNom": pf, "PsNom": ps, "PaNom": pa,
            "Compr1": testo(c1), "NCompr1": n1, "Compr2": testo(c2 or None), "NCompr2": n2,
            "BattIndoorED": testo(bIn), "nBattIndoorED": ind[4], "PortataAriaIndoor": ind[5],
            "BattOutdoor": testo(bOut), "nBattOutdoor": out[4], "PortataAriaOutdoor": out[5],
            "kCorrPf": 1, "kCorrPs": 1, "kCorrPa": 1, "kCorrPt": 1, "kCorrPat": 1, "kCorrPtAgg": 1,
            "TevMinEst": lim[0], "TevMaxEst": lim[1], "TcMinEst": lim[2], "TcMaxEst": lim[3],
            "CodImage": testo(serie), "codDescrizione": testo(f"{serie}-STD"),
            "Disegno": testo(f"D-{cod}"), "DisegnoCond": testo(f"DC-{cod}"), "DisegnoCond_H": testo(f"DCH-{cod}"),
            "SiglaCondRemoto": testo(f"VKT{nome}"),
            "PnVentIndoor": vIn, "PnVenttotIndoor": vIn, "PnVentOutdoor": vOut,
        }
        modelli.append("INSERT INTO Condizionatori (" + ", ".join(campi) + ") VALUES (" +
                       ", ".join(numero(v) for v in campi.values()) + ");")
    righe.append("INSERT INTO Batterie (Cod, Descrizione, NumRanghi, Alim, DiamTubi, Geom, A, B, Kv, PassoAlette) VALUES")
    righe.append(",\n".join(batterie) + ";")
    righe.append("")
    righe.extend(modelli)
    righe.append("")
    righe.append("INSERT INTO ImageReport (brandt, CodImage, DefaultImageGrande, ImageGrande, Eurovent) VALUES")
    righe.append(",\n".join(f"('Orvisel', {testo(c)}, -1, {testo(f)}, {e})" for c, f, e in IMMAGINI) + ";")
    cartella = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(cartella, "31_condizionatori_vk.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")


if __name__ == "__main__":
    main()
