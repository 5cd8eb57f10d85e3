#!/usr/bin/env python3
"""Writes 33_condizionatori_vkh.sql, ../Listino/26_prezzi_cdz_wc.sql and
../Disegni/21_disegni_cdz_wc.sql: the water-cooled packaged air conditioners
VKH (R407C, brazed-plate or shell-and-tube condenser) and the units VKR
(R410A) for a condenser the customer provides, with their series rows,
pictures, drawings and list prices.

The units share the indoor direct-expansion coils and the compressors of the
air-cooled series of the same size (VKC for VKH, VKA and VKB for VKR). Their
nominal figures are the compressors' own catalogue data (the EN 12900
polynomials of table Compressori, 10_compressori.sql) at the rating point:
VKH at evaporating 7 degC and condensing 40 degC (indoor air 24 degC / 50 %,
condenser water 30 -> 35 degC), VKR at evaporating 7 degC and the customer's
condensing temperature of 45 degC. The sensible capacity is 76 % of the
total, as for the air-cooled sizes. Each VKH condenser is the smallest of
the catalogue (50_scambiatori.sql) whose rating at 30 -> 35 degC carries the
unit's heat (capacity + power). Run it again after changing a model."""
import os
import re

TE_NOMINALE = 7.0
TC_VKH, TC_VKR = 40.0, 45.0
QUOTA_SENSIBILE = 0.76

# series: code of the form's options, refrigerant index, limits TevMin,
# TevMax, TcMin, TcMax, picture
SERIE = {
    "VKH": ("41263000", 2, (0, 15, 25, 60), "VKC.png"),
    "VKR": ("30463001", 3, (0, 15, 30, 60), "VKA.png"),
}

# VKH: size, compressors, indoor coil code, coils, air m³/h, condenser
# (tipoCond, code, plates), fans kW, price
VKH = [
    ("08", (("SCC080", 1), ("", 0)), "VKC08-EV", 1, 1550, ("P", "CP10-B", 52), 0.3, 6850),
    ("13", (("SCC130", 1), ("", 0)), "VKC13-EV", 1, 2500, ("P", "CP25-A", 32), 0.45, 8420),
    ("20", (("SCC100", 2), ("", 0)), "VKC20-EV", 1, 3800, ("P", "CP25-B", 54), 0.7, 10950),
    ("32", (("SCC160", 2), ("", 0)), "VKC32-EV", 1, 6000, ("P", "CP25-B", 54), 1.1, 14780),
    ("40", (("SCC200", 2), ("", 0)), "VKC40-EV", 2, 7500, ("FT", "CF060", 0), 1.4, 17900),
]
# VKR: size, compressors, indoor coil code, coils, air m³/h, fans kW, price
VKR = [
    ("06", (("SCA065", 1), ("", 0)), "VKA06-EV", 1, 1250, 0.25, 5150),
    ("10", (("SCA100", 1), ("", 0)), "VKA10-EV", 1, 1950, 0.37, 6240),
    ("16", (("SCA160", 1), ("", 0)), "VKA16-EV", 1, 3100, 0.55, 8180),
    ("25", (("SCA130", 2), ("", 0)), "VKB25-EV", 1, 4800, 0.9, 11930),
    ("40", (("SCA200", 2), ("", 0)), "VKB40-EV", 1, 7400, 1.5, 16240),
]


def polinomi():
    """Capacity and power coefficients of every compressor of the catalogue."""
    testo_sql = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "10_compressori.sql")).read()
    risultato = {}
    for riga in re.findall(r"^\('(SC[AC]\d+)', '[^']*', '[^']*', 'COP', ([^)]*)\)", testo_sql, re.M):
        valori = [float(v) for v in riga[1].split(",")]
        risultato[riga[0]] = (valori[:10], valori[10:20])
    return risultato


def termini(te, tc):
    return [1, te, tc, te * te, te * tc, tc * tc, te ** 3, te * te * tc, te * tc * tc, tc ** 3]


def prestazioni(compressori, te, tc):
    k = polinomi()
    resa = potenza = 0.0
    for cod, n in compressori:
        if n:
            c, a = k[cod]
            resa += n * sum(x * t for x, t in zip(c, termini(te, tc)))
            potenza += n * sum(x * t for x, t in zip(a, termini(te, tc)))
    return round(resa, 1), round(potenza, 2)


def testo(v):
    return "NULL" if v is None else "'" + str(v).replace("'", "''") + "'"


def numero(v):
    return repr(float(v)) if isinstance(v, float) else str(v)


def riga_modello(indice, serie, nome, compr, coil, n_coil, aria, ventilatori, altri):
    cod_serie, refr, lim, _ = SERIE[serie]
    (c1, n1), (c2, n2) = compr
    tc = TC_VKH if serie == "VKH" else TC_VKR
    pf, pa = prestazioni(compr, TE_NOMINALE, tc)
    cod = f"{serie}{nome}"
    campi = {
        "Cod": testo(cod), "codSerie": testo(cod_serie), "Serie": testo(serie), "Modello": testo(nome),
        "TipoCompr": "'S'", "Indice": indice + 1, "Refrigerante": refr,
        "PfNom": pf, "PsNom": round(pf * QUOTA_SENSIBILE, 1), "PaNom": pa,
        "Compr1": testo(c1), "NCompr1": n1, "Compr2": testo(c2 or None), "NCompr2": n2,
        "BattIndoorED": testo(coil), "nBattIndoorED": n_coil, "PortataAriaIndoor": aria,
        "kCorrPf": 1, "kCorrPs": 1, "kCorrPa": 1, "kCorrPt": 1, "kCorrPat": 1, "kCorrPtAgg": 1,
        "TevMinEst": lim[0], "TevMaxEst": lim[1], "TcMinEst": lim[2], "TcMaxEst": lim[3],
        "CodImage": testo(serie), "codDescrizione": testo("VKH-STD" if serie == "VKH" else "VKA-STD"),
        "Disegno": testo(f"D-{cod}"), "DisegnoCond": testo(f"DC-{cod}"), "DisegnoCond_H": testo(f"DCH-{cod}"),
        "PnVentIndoor": ventilatori, "PnVenttotIndoor": ventilatori, "PnVentOutdoor": 0,
    }
    campi.update(altri)
    return cod, ("INSERT INTO Condizionatori (" + ", ".join(campi) + ") VALUES (" +
                 ", ".join(numero(v) for v in campi.values()) + ");")


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    righe = ["-- Written by genera_condizionatori_wc.py: the water-cooled air conditioners VKH (R407C)",
             "-- and the units VKR (R410A) for the customer's condenser, with their series and pictures.",
             "-- Nominal figures: the compressors' catalogue polynomials at the rating point.", ""]
    righe.append("INSERT INTO Serie (codSerie, Serie, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst) VALUES")
    righe.append(",\n".join(f"({testo(c)}, {testo(s)}, {l[0]}, {l[1]}, {l[2]}, {l[3]})"
                            for s, (c, _, l, _) in SERIE.items()) + ";")
    righe.append("")
    prezzi, disegni = [], []
    for i, (nome, compr, coil, n, aria, (tipo, cond, piastre), vent, prezzo) in enumerate(VKH):
        cod, sql = riga_modello(i, "VKH", nome, compr, coil, n, aria, vent, {
            "tipoCond": testo(tipo), "Cond1": testo(cond), "NCond1": 1, "nPiastreCond1": piastre, "Dtc": 5})
        righe.append(sql)
        prezzi.append(f"({testo(cod)}, {prezzo}, 0, 0)")
        disegni += [f"({testo('D-' + cod)}, 'VKC_unita.png', NULL)"]
    for i, (nome, compr, coil, n, aria, vent, prezzo) in enumerate(VKR):
        cod, sql = riga_modello(i, "VKR", nome, compr, coil, n, aria, vent, {})
        righe.append(sql)
        prezzi.append(f"({testo(cod)}, {prezzo}, 0, 0)")
        disegni += [f"({testo('D-' + cod)}, 'VKA_unita.png', NULL)"]
    righe.append("")
    righe.append("INSERT INTO ImageReport (brandt, CodImage, DefaultImageGrande, ImageGrande, Eurovent) VALUES")
    righe.append(",\n".join(f"('Orvisel', {testo(s)}, -1, {testo(v[3])}, 0)" for s, v in SERIE.items()) + ";")
    with open(os.path.join(cartella, "33_condizionatori_vkh.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")
    with open(os.path.join(cartella, "..", "Listino", "26_prezzi_cdz_wc.sql"), "w", encoding="utf-8") as f:
        f.write("-- List prices of the VKH and VKR units (euro): written by\n"
                "-- data/Refrigeratori/genera_condizionatori_wc.py; no remote condenser of the maker.\n\n"
                "INSERT INTO ListinoCdz (Cod, Versione_RR, Cond_VJQ, RegGiriVent) VALUES\n" +
                ",\n".join(prezzi) + ";\n")
    with open(os.path.join(cartella, "..", "Disegni", "21_disegni_cdz_wc.sql"), "w", encoding="utf-8") as f:
        f.write("-- Drawings of the VKH and VKR units: the indoor unit of the air-cooled series of the\n"
                "-- same frame. Written by data/Refrigeratori/genera_condizionatori_wc.py.\n\n"
                "INSERT INTO Unit_Disegni (Cod, FileDisegno, FileDisegno2) VALUES\n" + ",\n".join(disegni) + ";\n\n"
                "-- The print language of each drawing, set by the print command.\n"
                "INSERT INTO Disegni (Cod, Lingua) VALUES\n" +
                ",\n".join(d[:d.index(",")] + ", 0)" for d in disegni) + ";\n")


if __name__ == "__main__":
    main()
