#!/usr/bin/env python3
"""Writes 96_opzioni_cdz.sql and ../Listino/96_prezzi_opzioni_cdz.sql: the
remote-condensation and special-variant air conditioners in the codes of
every combination of the options the forms show (codici_remoti), so that
whatever the user chooses lists a series. Each model is a copy of a model
of the series' default code (after every other file, so it keeps the base
model's electrical data, drawings, picture and description), with its
code, its fans and accessories, and, where the choice changes the nominal
conditions, its figures; each option changes what it changes alone:

- remote condensers "VKT SL" and "VKT SSL" (digit 1 = 1, 2): the VKT
  condenser with low-noise fans of the same air flow; same figures;
  list price of the condenser + 10 % and + 20 %;
- condensers for 46 degC outdoor air "VKT (SV)" and "VKT SL (SL)" (digit 1 =
  5, 6): the hot climate T3 of ISO 5151, rated at 46 degC outdoor air,
  whose units must run up to 52 degC (its maximum cooling operating
  condition, 43 degC for the climate T1 of the VKT units): the condenser
  keeps the compressors within their condensing limit of 60 degC
  (TcMaxEst) there, condensing 8 K above the air where the VKT coil
  condenses 15 K above it (58 degC at 43 degC). A coil f times larger at
  the same face velocity and rows (f times the air, the same
  effectiveness) condenses 15 K / f above the air, so the coil is the VKT
  coil made 15/8 times longer at the same height, rows and circuits, with
  15/8 of its air and of its fans' power (the same face velocity and
  pressure drop), condensing at 54 degC in air at 46 degC. Figures of the
  air-cooled units moved from condensing 50 degC (the VKT coil at 35
  degC) to 54 degC, at the evaporating temperature where the
  compressors' capacity meets the indoor coil's (the coil by the wet-coil
  method of batteria_umida.py, R410A evaporating, indoor air 24 degC /
  50 %), as the evaporator floats up when less refrigerant is pumped:
  capacity and input by the compressors' EN 12900 polynomials, the
  sensible capacity by that coil's there. The Dual Fluid units, like
  every unit for a remote condenser, are rated at their condensing
  temperature (45 degC), whichever condenser they are sold with: they keep
  their base's figures. List price of the condenser:
  the VKT price list read at its air flow (interpolated between the VKT
  sizes, log-log, by air flow), and the low-noise one (digit 1 = 6) that
  + 10 %, as VKT SL over VKT;
- the maker's condensers of the Dual Fluid units: the VKT of the unit's
  size (the air-cooled unit whose indoor coil it has) is named in the
  designation and priced with it (genera_varianti.py), with the
  premiums above;
- the customer's condenser (digit 1 = 3): the VKR unit on the standard
  form; the VKDF unit for Dual Fluid without the maker's condenser and its
  price;
- the scroll compressors (digit 8 = 0) of the units whose base has
  inverter-driven ones (VKR, VKDF): the same scroll compressors at the
  speed of their polynomials, on the mains without the drive, so the
  same figures (the drive's losses, 2 to 3 %, and the permanent-magnet
  motor's gain over the induction motor's are of one size), and the list
  price without the drive with its filter and control: the unit's price
  less the share the drive adds, PREZZO_INVERTER;
- underfloor discharge, the other fan and the versions with electric
  heater and humidifier: the options of the VKW
  units (genera_condizionatori_acqua.py: plug fans 80 % of the centrifugal
  fans' power and 8 % of the price, so a centrifugal copy of a plug-fan
  unit takes 8 % of the centrifugal price off; underfloor plenum, heater
  and humidifier of the VKW size of the nearest air flow,
  genera_accessori_cdz.py);
- Free Cooling on tower or dry-cooler water (unit type 2, which the form's
  type handler turns into coil variant 9): the VKFC unit rated as VKL on
  tower water (genera_condizionatori_wc.py: polynomials at condensing
  45 degC where the compressors balance the indoor coil in air at 27 degC /
  47 %, and the coil's sensible capacity there), its free-cooling coil by batteria_umida.py at the
  calibration's conditions: water in at 10 degC with the condenser's
  nominal flow at 35 -> 40 degC, air of the main coil (27 degC) at 50 %.
A copy whose fans or compressors differ from its base model's has a data
sheet description of its own (../testi/74_paragrafi_opzioni.sql): the
base's paragraphs with those of its fans and compressors. Run it again
after changing a model of the other generators."""
import csv
import functools
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import batteria_umida  # noqa: E402
import genera_accessori_cdz as accessori  # noqa: E402
import genera_condizionatori as vk  # noqa: E402
import genera_condizionatori_acqua as vkw  # noqa: E402
import genera_condizionatori_wc as wc  # noqa: E402
import genera_dati_elettrici_cdz as elettrici  # noqa: E402

TA_VKT, DTC_VKT = 35.0, 15.0
TC_MAX_COMPRESSORI = 60.0
TA_46, TA_MASSIMA_46 = 46.0, 52.0  # ISO 5151 climate T3: rating and maximum operating outdoor air
DTC_46 = TC_MAX_COMPRESSORI - TA_MASSIMA_46
TC_VKT, TC_46 = TA_VKT + DTC_VKT, TA_46 + DTC_46
FACCIA_46 = DTC_VKT / DTC_46  # 15/8 of the VKT coil
PREZZO_CONDENSATORE = {"1": 0.10, "2": 0.20}  # VKT SL, VKT SSL over VKT
PREZZO_INVERTER = 0.07  # the compressors' drive with its filter and control, share of the unit's price

# The digits of the options the forms offer for the remote-condensation and
# special-variant units: the remote condensers (the customer's is VKR's, and
# the Dual Fluid unit's own), air discharge with fan type (digit 5: 1, 2
# centrifugal, 3, 4 plug fan, upward and underfloor) and compressor (digit 8:
# the centrifugal fan comes with the scroll compressor only), the versions.
CONDENSATORI = "012356"
VENTILATORI_COMPRESSORI = [("1", "0"), ("2", "0"), ("3", "0"), ("4", "0"), ("3", "1"), ("4", "1")]
VERSIONI = "0123"


def codici_remoti():
    """(base series, code of its form's defaults): the codes of every
    combination of the options that list it, the default code left out."""
    scelte = {("VKA", "00463001"): [], ("VKB", "00461000"): [], ("VKR", "30463001"): [],
              ("VKDF", "00463071"): [], ("VKFC", "41463080"): []}
    for (ventilatori, compressore) in VENTILATORI_COMPRESSORI:
        for versione in VERSIONI:
            coda = ventilatori + versione
            for condensatore in CONDENSATORI:
                # standard form opened for remote condensation: the inverter
                # units are VKA's, the scroll ones VKB's
                base = ("VKR", "30463001") if condensatore == "3" else \
                    ("VKA", "00463001") if compressore == "1" else ("VKB", "00461000")
                scelte[base].append(f"{condensatore}046{coda}0{compressore}")
                scelte[("VKDF", "00463071")].append(f"{condensatore}046{coda}7{compressore}")
            # Free Cooling, scroll only: water-cooled, or on tower water
            # (coil variant 9)
            for tipo, variante in (("1", "8"), ("2", "9")) if compressore == "0" else ():
                scelte[("VKFC", "41463080")].append(f"4{tipo}46{coda}{variante}{compressore}")
    return {(serie, base): [c for c in codici if c != base] for (serie, base), codici in scelte.items()}


SCELTE = codici_remoti()


# Paragraphs of the fans (plug, centrifugal) and compressors (inverter, scroll).
PARAGRAFI = {"ventilatori": ("VENTILATORI_PLUG", "VENTILATORI"), "compressori": ("COMPRESSORI_INV", "COMPRESSORI")}


def descrizione(riga, base, codice):
    """(description code, {paragraph: replacement}) of the copy, or None when
    it is described as its base model."""
    sostituzioni, suffisso = {}, ""
    plug_base, plug = base[4] in "34", codice[4] in "34"
    if plug != plug_base:
        da, a = PARAGRAFI["ventilatori"] if plug_base else PARAGRAFI["ventilatori"][::-1]
        sostituzioni[da], suffisso = a, suffisso + ("-PLUG" if plug else "-CENTR")
    if codice[7] != base[7]:
        da, a = PARAGRAFI["compressori"] if base[7] == "1" else PARAGRAFI["compressori"][::-1]
        sostituzioni[da], suffisso = a, suffisso + ("-INV" if codice[7] == "1" else "-SCROLL")
    return (riga["codDescrizione"] + suffisso, sostituzioni) if sostituzioni else None


def paragrafi(base, nuovo, sostituzioni):
    """SQL of the description `nuovo`: the paragraphs of `base` with the replacements."""
    caso = "CASE {0} " + " ".join(f"WHEN '{d}' THEN '{a}'" for d, a in sostituzioni.items()) + " ELSE {0} END"
    colonne = [f"Par{i:02d}" for i in range(1, 16)]
    return [f"INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, {', '.join(colonne)}) SELECT '{nuovo}', "
            f"LinguaStampa, {', '.join(caso.format(c) for c in colonne)} FROM SequenzaParagrafi "
            f"WHERE CodDescr = '{base}';",
            f"INSERT INTO Paragrafi_2015 (Codice, CodParagrafi, Ordinamento) SELECT '{nuovo}', "
            f"{caso.format('CodParagrafi')}, Ordinamento FROM Paragrafi_2015 WHERE Codice = '{base}';"]


def testo(v):
    return "NULL" if v is None else "'" + str(v).replace("'", "''") + "'"


def prezzi_base(cartella):
    """Cod: {column: price} of the list-price files of the base series."""
    risultato = {}
    for nome in ("20_prezzi_cdz.sql", "26_prezzi_cdz_wc.sql", "26_prezzi_varianti.sql"):
        colonne = []
        with open(os.path.join(cartella, "..", "Listino", nome), encoding="utf-8") as f:
            for riga in f:
                if riga.startswith("INSERT INTO ListinoCdz ("):
                    colonne = riga[riga.index("(") + 1:riga.index(")")].split(", ")
                elif riga.startswith("('"):
                    valori = riga.strip().rstrip(",;").strip("()").split(", ")
                    risultato[valori[0].strip("'")] = {c: float(v) for c, v in zip(colonne[1:], valori[1:])}
    return risultato


def compressori(riga):
    return [(riga.get(f"Compr{i}"), int(float(riga.get(f"NCompr{i}") or 0))) for i in (1, 2)
            if riga.get(f"Compr{i}")]


def una_volta(calcolo):
    """`calcolo(riga, *args)` worked out once per model and arguments: many
    codes copy the same model with the same change."""
    fatti = {}

    def memo(riga, *args):
        chiave = (riga["Cod"],) + args
        if chiave not in fatti:
            fatti[chiave] = calcolo(riga, *args)
        return fatti[chiave]
    return memo


@una_volta
def punto_condensazione(riga, tc):
    """Capacity, sensible capacity and input (kW) of the row's compressors
    condensing at tc, at the evaporating temperature where they balance the
    indoor coils in indoor air 24 degC / 50 %: the sensible capacity is the
    coils' there (the wet-coil method of batteria_umida.py)."""
    coil, n = riga["BattIndoorED"], int(float(riga["nBattIndoorED"]))
    aria = float(riga["PortataAriaIndoor"])
    te = wc.evaporazione(compressori(riga), coil, n, aria, vkw.TAI, vkw.URI, tc)
    pf, pa = wc.prestazioni_esatte(compressori(riga), te, tc)
    batteria = batteria_umida.Batteria("20", *wc.batteria_interna(coil))
    qs = n * batteria_umida.valuta_espansione_diretta(batteria, aria / n, vkw.TAI, vkw.URI, "R410A", te, tc).Qs
    return pf, qs, pa


def figure_condensazione(riga, tc_da, tc_a):
    """PfNom, PsNom, PaNom of the row moved from condensing at tc_da to tc_a,
    each in the ratio of its quantity at the two points (punto_condensazione),
    to 10 W as the input (a rounding to 100 W would move a figure by up to
    1 %, as much as the option changes it); the sensible capacity never
    above the capacity."""
    da, a = punto_condensazione(riga, tc_da), punto_condensazione(riga, tc_a)
    pf, ps, pa = (float(riga[c]) * a[i] / da[i] for i, c in enumerate(("PfNom", "PsNom", "PaNom")))
    return round(pf, 2), round(min(ps, pf), 2), round(pa, 2)


def modello_aria(riga):
    """The air-cooled model (genera_condizionatori.MODELLI) whose indoor coil the row has."""
    serie_nome = riga["BattIndoorED"].split("-")[0]
    return next(m for m in vk.MODELLI if m[0] + m[1] == serie_nome)


def batteria_46(riga):
    """(code, SQL values) of the outdoor coil of the 46 degC condenser of an air-cooled row."""
    serie, nome, _, _, (lung, alt, ranghi, circuiti, _, _), *_ = modello_aria(riga)
    codice = f"{serie}{nome}-CD46"
    return codice, (f"({testo(codice)}, 'Batteria condensante {serie}{nome} per 46 gradi', {ranghi}, {circuiti}, "
                    f"9.52, '20', {round(lung * FACCIA_46)}, {alt}, 0, 2.1)")


def prezzo_condensatore(aria, prezzi):
    """The VKT condenser's list price at the air flow `aria` (m³/h): the
    VKT sizes of the price list interpolated log-log by their air flow,
    the end segments carried on beyond them."""
    punti = sorted((m[4][5], prezzi[m[0] + m[1]]["Cond_VJQ"]) for m in vk.MODELLI
                   if m[0] in ("VKA", "VKB") and prezzi.get(m[0] + m[1], {}).get("Cond_VJQ"))
    i = min(max(1, next((k for k, (a, _) in enumerate(punti) if a >= aria), len(punti) - 1)), len(punti) - 1)
    (a0, p0), (a1, p1) = punti[i - 1], punti[i]
    return math.exp(math.log(p0) + (math.log(p1) - math.log(p0)) * (math.log(aria) - math.log(a0))
                    / (math.log(a1) - math.log(a0)))


def batteria_aggiunta(cod, batterie):
    a, b, ranghi, circuiti = batterie[cod]
    return batteria_umida.Batteria("20", a, b, ranghi, circuiti)


@functools.lru_cache
def righe_batterie(cartella):
    """Coil code: (length, height, rows, circuits) of the special variants' added coils."""
    batterie = {}
    with open(os.path.join(cartella, "60_varianti.sql"), encoding="utf-8") as f:
        for riga in f:
            if riga.startswith("('BFAVKDF") or riga.startswith("('BCAVKFC"):
                v = next(csv.reader([riga.strip().rstrip(",;")[1:-1]], quotechar="'", skipinitialspace=True))
                batterie[v[0]] = (float(v[6]), float(v[7]), int(v[2]), int(v[3]))
    return batterie


@una_volta
def figure_torre(riga):
    """Figures of the row on tower water: the VKL rating point, then the
    free-cooling coil."""
    batterie = righe_batterie(os.path.dirname(os.path.abspath(__file__)))
    _, tw_out, tai, uri = wc.VKL[2]
    pf, ps, pa = wc.nominali_r410a(compressori(riga), riga["BattIndoorED"], int(float(riga["nBattIndoorED"])),
                                   float(riga["PortataAriaIndoor"]), tai, uri, tw_out + wc.DTC_VKL)
    rho, cp, _, _ = batteria_umida.acqua(37.5)
    portata = (pf + pa) * 1000 / (cp * 5) / rho * 3600
    dual = batteria_umida.valuta(batteria_aggiunta(riga["BattAggFcDual"], batterie),
                                 float(riga["PortataAriaIndoor"]), tai, vkw.URI, 10.0, portata)
    return {"PfNom": pf, "PsNom": ps, "PaNom": pa, "PfNomDual": round(dual.Qt, 1),
            "PsNomDual": round(dual.Qs, 1)}


def cambi(riga, base, codice):
    """Field: SQL value of the copy of `riga` in `codice`."""
    nuovi = {"codSerie": testo(codice), "Cod": testo(f"{riga['Cod']}-{codice}")}
    descritta = descrizione(riga, base, codice)
    if descritta:
        nuovi["codDescrizione"] = testo(descritta[0])
    serie = riga["Serie"]
    # A Dual Fluid unit is rated at its condensing temperature whichever
    # remote condenser it is sold with: its figures stay its base's.
    if codice[0] in "56" and base[0] not in "56" and serie != "VKDF":
        pf, ps, pa = figure_condensazione(riga, TC_VKT, TC_46)
        esterni = round(float(riga["PnVentOutdoor"]) * FACCIA_46, 2)
        n_cond = int(float(riga["nBattOutdoor"]))
        nuovi.update({"BattOutdoor": testo(batteria_46(riga)[0]),
                      "PortataAriaOutdoor": round(float(riga["PortataAriaOutdoor"]) * FACCIA_46, -1),
                      "PnVentOutdoor": esterni,
                      "InVentOutdoor": round(esterni / n_cond * 1000 /
                                             (elettrici.V_MONOFASE * elettrici.COS_PHI_CONDENSATORE), 2),
                      "PfNom": pf, "PsNom": ps, "PaNom": pa})
    if codice[0] == "3" and base[0] != "3":
        nuovi["SiglaCondRemoto"] = "NULL"
    if codice[1] == "2" and base[1] != "2":
        nuovi.update(figure_torre(riga))
    ventilatori = float(riga["PnVenttotIndoor"])
    plug_base, plug = base[4] in "34", codice[4] in "34"
    if plug != plug_base:
        ventilatori = round(ventilatori * vkw.PLUG_FAN if plug else ventilatori / vkw.PLUG_FAN, 2)
        nuovi.update({"PnVentIndoor": ventilatori, "PnVenttotIndoor": ventilatori,
                      "InVenttotIndoor": round(elettrici.corrente_trifase(ventilatori,
                                                                          elettrici.COS_PHI_ETA_VENTILATORI), 2)})
    versione = int(codice[5])
    vicina = min(vkw.TAGLIE, key=lambda t: abs(t[3] - float(riga["PortataAriaIndoor"])))
    if versione in (1, 2):
        nuovi.update({"Codbattelet": testo(f"BE{vkw.SERIE}{vicina[0]}"), "Potbattelt": vicina[8]})
    if versione in (2, 3):
        kw = accessori.umidificatore(vicina[3]) * accessori.KW_PER_KGH
        nuovi.update({"CodUmidificatore": testo(f"UM{vkw.SERIE}{vicina[0]}"), "Umidificatore": testo(f"{kw:g}"),
                      "PotMaxAssUmidif": kw, "CorMaxAssUmidif": accessori.corrente(kw)})
    return nuovi, vicina


def prezzo(riga, base, codice, prezzi, vicina):
    """(column: price) of the copy."""
    p = dict(prezzi[riga["Cod"]])
    unita = p["Versione_RR"]
    if p.get("Cond_VJQ"):
        # the base has the maker's condenser
        if codice[0] == "3":
            p["Cond_VJQ"] = p["RegGiriVent"] = 0
        elif codice[0] in PREZZO_CONDENSATORE:
            colonna = {"1": "Cond_VJQSL", "2": "Cond_VJQSSL"}[codice[0]]
            p[colonna] = round(p.pop("Cond_VJQ") * (1 + PREZZO_CONDENSATORE[codice[0]]), -1)
        elif codice[0] in "56":
            aria = modello_aria(riga)[4][5] * FACCIA_46
            sl = codice[0] == "6"
            p.pop("Cond_VJQ")
            p["Cond_VJQSL" if sl else "Cond_VJQ"] = \
                round(prezzo_condensatore(aria, prezzi) * (1 + PREZZO_CONDENSATORE["1"] if sl else 1), -1)
    if base[7] == "1" and codice[7] == "0":
        p["Versione_RR"] -= round(unita * PREZZO_INVERTER / (1 + PREZZO_INVERTER), -1)
    if (codice[4] in "34") and base[4] not in "34":
        p["Versione_RR"] += round(unita * vkw.PREZZO_PLUG_FAN, -1)
    elif base[4] in "34" and codice[4] not in "34":
        p["Versione_RR"] -= round(unita * vkw.PREZZO_PLUG_FAN / (1 + vkw.PREZZO_PLUG_FAN), -1)
    if codice[4] in "24" and base[4] not in "24":
        p["Versione_RR"] += vkw.PREZZO_SOTTO
    versione = int(codice[5])
    if versione in (1, 2):
        p["Versione_RR"] += round(vicina[8] * vkw.PREZZO_RISCALDAMENTO, -1)
    if versione in (2, 3):
        p["Versione_RR"] += accessori.umidificatore(vicina[3]) * vkw.PREZZO_UMIDIFICATORE
    return p


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    prezzi = prezzi_base(cartella)
    righe_per_serie = {}
    for riga in elettrici.righe_modelli(cartella):
        righe_per_serie.setdefault((riga["Serie"], riga["codSerie"]), []).append(riga)
    sql = ["-- Written by genera_opzioni_cdz.py: the remote-condensation and special-variant",
           "-- air conditioners in the codes of every combination of the forms' options,",
           "-- copied from the models of their series' default code.", ""]
    listino = ["-- Written by data/Refrigeratori/genera_opzioni_cdz.py: list prices of the",
               "-- air conditioners in the codes of the forms' other choices (euro).", ""]
    testi = ["-- Written by data/Refrigeratori/genera_opzioni_cdz.py: the data-sheet",
             "-- descriptions of the air conditioners whose fans or compressors differ from",
             "-- those of the model they are copied from.", ""]
    descritte, batterie = set(), {}
    for (serie, base), scelte in SCELTE.items():
        for codice in scelte:
            descritta = descrizione(righe_per_serie[(serie, base)][0], base, codice)
            if descritta and descritta[0] not in descritte:
                descritte.add(descritta[0])
                testi += paragrafi(righe_per_serie[(serie, base)][0]["codDescrizione"], *descritta)
            sql.append(f"INSERT INTO Serie (codSerie, Serie, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst) "
                       f"SELECT '{codice}', Serie, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst FROM Serie "
                       f"WHERE codSerie = '{base}' AND Serie = '{serie}';")
            for riga in righe_per_serie[(serie, base)]:
                if codice[0] in "56" and serie != "VKDF":
                    batterie.setdefault(*batteria_46(riga))
                nuovi, vicina = cambi(riga, base, codice)
                sql.append(f"CREATE TEMP TABLE copia AS SELECT * FROM Condizionatori WHERE Cod = {testo(riga['Cod'])};")
                sql.append("UPDATE copia SET " + ", ".join(f"{c} = {v}" for c, v in nuovi.items()) + ";")
                sql.append("INSERT INTO Condizionatori SELECT * FROM copia;")
                sql.append("DROP TABLE copia;")
                p = prezzo(riga, base, codice, prezzi, vicina)
                listino.append(f"INSERT INTO ListinoCdz (Cod, {', '.join(p)}) VALUES ({nuovi['Cod']}, "
                               f"{', '.join(f'{v:g}' for v in p.values())});")
    sql += ["", "-- The outdoor coils of the condensers for 46 degC outdoor air.",
            "INSERT INTO Batterie (Cod, Descrizione, NumRanghi, Alim, DiamTubi, Geom, A, B, Kv, PassoAlette) VALUES",
            ",\n".join(batterie.values()) + ";"]
    with open(os.path.join(cartella, "96_opzioni_cdz.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(sql) + "\n")
    with open(os.path.join(cartella, "..", "Listino", "96_prezzi_opzioni_cdz.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(listino) + "\n")
    with open(os.path.join(cartella, "..", "testi", "74_paragrafi_opzioni.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(testi) + "\n")


if __name__ == "__main__":
    main()
