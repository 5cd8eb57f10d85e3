#!/usr/bin/env python3
"""Writes 33_condizionatori_vkh.sql, ../Listino/26_prezzi_cdz_wc.sql and
../Disegni/21_disegni_cdz_wc.sql: the water-cooled packaged air conditioners
VKH (R407C, brazed-plate or shell-and-tube condenser) and VKL (R410A, the
series of the form's water mode), and the units VKR (R410A) for a condenser
the customer provides, with their series rows, pictures, drawings and list
prices.

The units share the indoor direct-expansion coils and the compressors of the
air-cooled series of the same size (VKC for VKH, VKA and VKB for VKR). Their
nominal figures are the compressors' own catalogue data (the EN 12900
polynomials of table Compressori, 10_compressori.sql) at the rating point:
VKH at evaporating 7 degC and condensing 40 degC (indoor air 24 degC / 50 %,
condenser water 30 -> 35 degC), VKR at evaporating 7 degC and the customer's
condensing temperature of 45 degC. The sensible capacity is 76 % of the
total, as for the air-cooled sizes. Each VKH condenser is the smallest of
the catalogue (50_scambiatori.sql) whose rating at 30 -> 35 degC carries the
unit's heat (capacity + power).

VKL: the VKR compressors, indoor coils and fans with the condenser of the
smallest VKH size whose heat at evaporating 7 and condensing 40 degC
carries the unit's (a size that none carries, 40, has no VKL), offered in
every code of the water mode: unit types 1 (condenser water 30 -> 35 degC),
2 (tower or dry-cooler water 35 -> 40 degC, indoor air 27 degC / 47 %) and
4 (well water 15 -> 30 degC; not the 25, see NON_OFFERTE), both discharges
and fans, the four versions.
Its figures are the polynomials at the rating point of its type: condensing
at the leaving water + Dtc (5 K, the R410A condenser rule of the balance),
evaporating where the compressors' capacity meets that of the indoor coils
rated by the wet-coil method of batteria_umida.py (direct expansion, R410A
fed from the condensing temperature) in the indoor air of its type; its
sensible capacity is the coils' at that point. Plug fans,
underfloor plenum, electric heater and humidifier as the VKW units
(genera_condizionatori_acqua.py), with the heater and humidifier family of
the VKW size of the nearest air flow. Price: the VKR unit's plus 12 % for
the water condenser with its valves, plus the options. Run it again after
changing a model."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import batteria_umida  # noqa: E402
import genera_condizionatori as vk  # noqa: E402
import genera_condizionatori_acqua as vkw  # noqa: E402

TE_NOMINALE = 7.0
TC_VKH, TC_VKR = 40.0, 45.0
QUOTA_SENSIBILE = 0.76

# series: code of the form's options, refrigerant index, limits TevMin,
# TevMax, TcMin, TcMax, picture (water-cooled units with their water
# connections, VKR with the refrigerant connections for the customer's
# condenser: data/Archivi/genera_immagini.py)
SERIE = {
    "VKH": ("41263000", 2, (0, 15, 25, 60), "VKH.png"),
    "VKR": ("30463001", 3, (0, 15, 30, 60), "VKR.png"),
    "VKL": ("41463000", 3, (0, 15, 25, 60), "VKL.png"),
}

# VKL: unit type: condenser water in, out (degC), indoor air (degC, %)
VKL = {1: (30.0, 35.0, 24.0, 50.0), 2: (35.0, 40.0, 27.0, 47.0), 4: (15.0, 30.0, 24.0, 50.0)}
DTC_VKL = 5.0
PREZZO_CONDENSATORE = 0.12  # share of the VKR price
# Sizes not offered on a unit type: at well water's condensing 35 degC the
# compressors of the 25 outgrow its indoor coil (the coil's dehumidification
# then takes a third more of the capacity than the series' sensible share).
NON_OFFERTE = {("25", 4)}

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
    resa, potenza = prestazioni_esatte(compressori, te, tc)
    return round(resa, 1), round(potenza, 2)


def prestazioni_esatte(compressori, te, tc):
    k = polinomi()
    resa = potenza = 0.0
    for cod, n in compressori:
        if n:
            c, a = k[cod]
            resa += n * sum(x * t for x, t in zip(c, termini(te, tc)))
            potenza += n * sum(x * t for x, t in zip(a, termini(te, tc)))
    return resa, potenza


def condensatore(compressori, tc):
    """The condenser (tipoCond, code, plates) of the smallest VKH size whose
    heat at 7 / 40 degC covers the unit's at 7 degC / tc; None when none does."""
    pf, pa = prestazioni(compressori, TE_NOMINALE, tc)
    for _, compr_vkh, _, _, _, cond, _, _ in VKH:
        pf_vkh, pa_vkh = prestazioni(compr_vkh, TE_NOMINALE, TC_VKH)
        if pf_vkh + pa_vkh >= pf + pa:
            return cond
    return None


def batteria_interna(codice):
    """(length, height, rows, circuits) of an indoor coil "VKA06-EV" of the air-cooled series."""
    serie, nome = codice[:3], codice[3:].split("-")[0]
    for s, n, _, (lung, alt, ranghi, circuiti, _, _), *_ in vk.MODELLI:
        if (s, n) == (serie, nome):
            return lung, alt, ranghi, circuiti
    raise KeyError(codice)


def nominali_r410a(compressori, coil, n_coil, aria, tai, uri, tc):
    """PfNom, PsNom, PaNom of a water-cooled R410A unit condensing at tc in
    indoor air tai / uri: the compressors' polynomials where they balance
    the indoor coils (evaporazione), and the coils' sensible capacity there,
    never above the capacity."""
    te = evaporazione(compressori, coil, n_coil, aria, tai, uri, tc)
    pf, pa = prestazioni(compressori, te, tc)
    lung, alt, ranghi, circuiti = batteria_interna(coil)
    r = batteria_umida.valuta_espansione_diretta(batteria_umida.Batteria("20", lung, alt, ranghi, circuiti),
                                                 aria / n_coil, tai, uri, "R410A", te, tc)
    return pf, min(pf, round(n_coil * r.Qs, 1)), pa


def evaporazione(compressori, coil, n_coil, aria, tai, uri, tc, refrigerante="R410A"):
    """degC: the evaporating temperature at which the compressors' capacity
    at tc equals that of the indoor coils, rated by the wet-coil method of
    batteria_umida.py, in air at tai / uri."""
    lung, alt, ranghi, circuiti = batteria_interna(coil)
    batteria = batteria_umida.Batteria("20", lung, alt, ranghi, circuiti)
    basso, alto = tai - 30, tai - 5
    for _ in range(40):
        te = (basso + alto) / 2
        resa_coil = n_coil * batteria_umida.valuta_espansione_diretta(batteria, aria / n_coil, tai, uri,
                                                                      refrigerante, te, tc).Qt
        basso, alto = (te, alto) if resa_coil > prestazioni_esatte(compressori, te, tc)[0] else (basso, te)
    return (basso + alto) / 2


def rapporti_condensazione(compressori, coil, n_coil, aria, tc_da, tc_a, refrigerante="R410A"):
    """Capacity and input of the compressors condensing at tc_a over those
    at tc_da, each at the evaporating temperature where they balance the
    indoor coils in indoor air 24 degC / 50 %."""
    argomenti = (compressori, coil, n_coil, aria, vkw.TAI, vkw.URI)
    pf_da, pa_da = prestazioni_esatte(compressori, evaporazione(*argomenti, tc_da, refrigerante), tc_da)
    pf_a, pa_a = prestazioni_esatte(compressori, evaporazione(*argomenti, tc_a, refrigerante), tc_a)
    return pf_a / pf_da, pa_a / pa_da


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
        "CodImage": testo(serie), "codDescrizione": testo(f"{serie}-STD"),
        "Disegno": testo(f"D-{cod}"), "DisegnoCond": testo(f"DC-{cod}"), "DisegnoCond_H": testo(f"DCH-{cod}"),
        "PnVentIndoor": ventilatori, "PnVenttotIndoor": ventilatori, "PnVentOutdoor": 0,
    }
    campi.update(altri)
    return cod, ("INSERT INTO Condizionatori (" + ", ".join(campi) + ") VALUES (" +
                 ", ".join(numero(v) for v in campi.values()) + ");")


def codici_vkl():
    """(code, unit type, discharge digit, version) of every code of the water mode."""
    for tipo in VKL:
        for mandata in (1, 2, 3, 4):
            for versione in (0, 1, 2, 3):
                yield f"4{tipo}46{mandata}{versione}00", tipo, mandata, versione


def codici_serie(serie):
    return [c for c, *_ in codici_vkl()] if serie == "VKL" else [SERIE[serie][0]]


def modelli_vkl():
    """(model row, price row, drawing rows) of every VKL model."""
    indice = 0
    for nome, compr, coil, n, aria, vent, prezzo in VKR:
        cond = condensatore(compr, TC_VKH)
        if cond is None:
            continue
        vicina = min(vkw.TAGLIE, key=lambda t: abs(t[3] - aria))
        base = f"VKL{nome}"
        disegni = [f"({testo('D-' + base)}, 'VKA_unita.png', NULL)"]
        for k, (codSerie, tipo, mandata, versione) in enumerate(codici_vkl()):
            if (nome, tipo) in NON_OFFERTE:
                continue
            tw_in, tw_out, tai, uri = VKL[tipo]
            pf, ps, pa = nominali_r410a(compr, coil, n, aria, tai, uri, tw_out + DTC_VKL)
            plug = mandata >= 3
            riscaldamento = versione in (1, 2)
            cod = f"{base}-{tipo}{mandata}{versione}"
            ventilatori = round(vent * (vkw.PLUG_FAN if plug else 1), 2)
            _, sql = riga_modello(indice, "VKL", nome, compr, coil, n, aria, ventilatori, {
                "Cod": testo(cod), "codSerie": testo(codSerie), "PfNom": pf,
                "PsNom": ps, "PaNom": pa, "tipoCond": testo(cond[0]), "Cond1": testo(cond[1]), "NCond1": 1,
                "nPiastreCond1": cond[2], "Dtc": DTC_VKL, "codDescrizione": testo("VKL-STD"),
                "Disegno": testo(f"D-{base}"), "DisegnoCond": testo(f"DC-{base}"),
                "DisegnoCond_H": testo(f"DCH-{base}"),
                "Codbattelet": testo(f"BE{vkw.SERIE}{vicina[0]}" if riscaldamento else None),
                "Potbattelt": vicina[8] if riscaldamento else 0,
                "CodUmidificatore": testo(f"UM{vkw.SERIE}{vicina[0]}" if versione in (2, 3) else None)})
            indice += 1
            listino = prezzo * (1 + PREZZO_CONDENSATORE) + (round(prezzo * vkw.PREZZO_PLUG_FAN, -1) if plug else 0) \
                + (vkw.PREZZO_SOTTO if mandata in (2, 4) else 0) \
                + (round(vicina[8] * vkw.PREZZO_RISCALDAMENTO, -1) if riscaldamento else 0)
            yield sql, f"({testo(cod)}, {int(round(listino, -1))}, 0, 0)", disegni if k == 0 else []


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    righe = ["-- Written by genera_condizionatori_wc.py: the water-cooled air conditioners VKH (R407C)",
             "-- and VKL (R410A) and the units VKR (R410A) for the customer's condenser, with their",
             "-- series and pictures.",
             "-- Nominal figures: the compressors' catalogue polynomials at the rating point.", ""]
    righe.append("INSERT INTO Serie (codSerie, Serie, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst) VALUES")
    righe.append(",\n".join(f"({testo(c)}, {testo(s)}, {l[0]}, {l[1]}, {l[2]}, {l[3]})"
                            for s, (_, _, l, _) in SERIE.items() for c in codici_serie(s)) + ";")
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
    for riga, prezzo, disegno in modelli_vkl():
        righe.append(riga)
        prezzi.append(prezzo)
        disegni += disegno
    righe.append("")
    righe.append("INSERT INTO ImageReport (brandt, CodImage, DefaultImageGrande, ImageGrande, Eurovent) VALUES")
    righe.append(",\n".join(f"('Orvisel', {testo(s)}, -1, {testo(v[3])}, 0)" for s, v in SERIE.items()) + ";")
    with open(os.path.join(cartella, "33_condizionatori_vkh.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")
    with open(os.path.join(cartella, "..", "Listino", "26_prezzi_cdz_wc.sql"), "w", encoding="utf-8") as f:
        f.write("-- List prices of the VKH, VKL and VKR units (euro): written by\n"
                "-- data/Refrigeratori/genera_condizionatori_wc.py; no remote condenser of the maker.\n\n"
                "INSERT INTO ListinoCdz (Cod, Versione_RR, Cond_VJQ, RegGiriVent) VALUES\n" +
                ",\n".join(prezzi) + ";\n")
    with open(os.path.join(cartella, "..", "Disegni", "21_disegni_cdz_wc.sql"), "w", encoding="utf-8") as f:
        f.write("-- Drawings of the VKH, VKL and VKR units: the indoor unit of the air-cooled series of the\n"
                "-- same frame. Written by data/Refrigeratori/genera_condizionatori_wc.py.\n\n"
                "INSERT INTO Unit_Disegni (Cod, FileDisegno, FileDisegno2) VALUES\n" + ",\n".join(disegni) + ";\n\n"
                "-- The print language of each drawing, set by the print command.\n"
                "INSERT INTO Disegni (Cod, Lingua) VALUES\n" +
                ",\n".join(d[:d.index(",")] + ", 0)" for d in disegni) + ";\n")


if __name__ == "__main__":
    main()
