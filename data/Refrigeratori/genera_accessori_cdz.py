#!/usr/bin/env python3
"""Writes 91_accessori_cdz.sql and ../Listino/91_prezzi_accessori_cdz.sql: the
electric heaters (table BatteriaEL) and humidifiers (table Umidificazione)
that the VKW chilled-water air conditioners offer, one family per size, and
the models' heater and humidifier codes. The VKD units of the special
variants are VKW units with a second coil: they carry the same accessories.

Electric heaters: finned resistance heaters in three steps around the heater
of the model's catalogue (half, the catalogue size, one and a half). A
resistive three-phase load at 400 V draws I = P / (sqrt(3) x 400 V) with
cos phi = 1 (IEC 60038 nominal voltage).

Humidifiers: electrode steam humidifiers of 4 to 24 kg/h in steps of 4 kg/h.
Steam from mains water at 15 C takes the enthalpy of evaporation at 100 C,
2257 kJ/kg (steam table, IAPWS-IF97), plus 4.19 kJ/(kg K) x 85 K of sensible
heat: 2613 kJ/kg = 0.726 kWh/kg; with about 3 % loss from the cylinder, the
absorbed power is 0.75 kW per kg/h. They draw their current at 400 V three
phase as the heaters do. Their size (field Umidif) reads "<kg/h> kg/h", as
the grids and the data sheet show it. The model's humidifier is the size closest above
the steam it needs to raise indoor air of the unit's flow by 1 g/kg at
1.2 kg/m3; its family holds the size below and the size above as well. The
catalogue field Umidificatore holds the absorbed power (kW) of that
humidifier, which is how the selection and the accessory pickers read it.

The list price of a unit with humidifier follows its humidifier (160 euro per
kg/h, as in genera_condizionatori_acqua.py). Run it again after changing a
model there.

The water-cooled VKL units (genera_condizionatori_wc.py) carry the heater
and humidifier family of the VKW size of the nearest air flow; their
humidifier is that family's catalogue size, with its price."""
import math
import os

import genera_condizionatori_acqua as vkw
import genera_dati_elettrici_cdz
import genera_varianti

# Series built on the VKW units, which carry their heaters and humidifiers.
SERIE_VKW = (vkw.SERIE, vkw.SERIE_HT, genera_varianti.SERIE)

KW_PER_KGH = 0.75
TAGLIE_UMIDIFICATORE = [4, 8, 12, 16, 20, 24]  # kg/h
AUMENTO_UMIDITA = 1.0  # g/kg


def corrente(kw):
    return round(kw * 1000 / (math.sqrt(3) * 400), 1)


def numero(v):
    return f"{v:g}"


def umidificatore(aria):
    vapore = aria * 1.2 * AUMENTO_UMIDITA / 1000
    return next(t for t in TAGLIE_UMIDIFICATORE if t >= vapore)


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    righe = ["-- Written by genera_accessori_cdz.py: electric heaters and humidifiers of the",
             "-- VKW chilled-water air conditioners, one family per size, with their",
             "-- absorbed power (kW) and current (A, 400 V three phase).", "",
             "CREATE TABLE IF NOT EXISTS BatteriaEL (",
             "  CodBattEL TEXT COLLATE NOCASE, CodVideo TEXT, AssElet SINGLE, AssCorr SINGLE",
             ");",
             "CREATE TABLE IF NOT EXISTS Umidificazione (",
             "  CodUmidificatore TEXT COLLATE NOCASE, Umidif TEXT, AssElet SINGLE, AssCorr SINGLE",
             ");", ""]
    batterie, umidificatori, modelli, prezzi = [], [], [], []
    famiglie = {}  # humidifier family: catalogue size kg/h
    for (nome, _pf, _ps, aria, _batt, _circ, _vent, _corr, riscaldamento, umidifVecchio, _pot,
         _prezzo) in vkw.TAGLIE:
        famigliaBE, famigliaUM = f"BE{vkw.SERIE}{nome}", f"UM{vkw.SERIE}{nome}"
        for k, passo in enumerate((0.5, 1, 1.5), 1):
            kw = riscaldamento * passo
            batterie.append(f"('{famigliaBE}', '{famigliaBE}-{k}', {numero(kw)}, {numero(corrente(kw))})")
        taglia = umidificatore(aria)
        i = TAGLIE_UMIDIFICATORE.index(taglia)
        for t in TAGLIE_UMIDIFICATORE[max(0, i - 1):i + 2]:
            kw = t * KW_PER_KGH
            umidificatori.append(f"('{famigliaUM}', '{t} kg/h', {numero(kw)}, {numero(corrente(kw))})")
        kw = taglia * KW_PER_KGH
        famiglie[famigliaUM] = taglia
        modelli.append(f"UPDATE Condizionatori SET Umidificatore = '{numero(kw)}', PotMaxAssUmidif = {numero(kw)}, "
                       f"CorMaxAssUmidif = {numero(corrente(kw))} "
                       f"WHERE Serie = 'VKL' AND CodUmidificatore = '{famigliaUM}';")
        differenza = (taglia - umidifVecchio) * vkw.PREZZO_UMIDIFICATORE
        for serie in SERIE_VKW:
            modelli.append(f"UPDATE Condizionatori SET Codbattelet = '{famigliaBE}' "
                           f"WHERE Serie = '{serie}' AND Modello = '{nome}' AND Codbattelet IS NOT NULL;")
            modelli.append(f"UPDATE Condizionatori SET CodUmidificatore = '{famigliaUM}', "
                           f"Umidificatore = '{numero(kw)}', PotMaxAssUmidif = {numero(kw)}, "
                           f"CorMaxAssUmidif = {numero(corrente(kw))} "
                           f"WHERE Serie = '{serie}' AND Modello = '{nome}' AND CodUmidificatore IS NOT NULL;")
            for codSerie, mandata, versione in vkw.codici():
                if versione in (2, 3) and differenza:
                    prezzi.append(f"UPDATE ListinoCdz SET Versione_RR = Versione_RR + {differenza} "
                                  f"WHERE Cod = '{serie}{nome}-{mandata}{versione}';")

    for riga in genera_dati_elettrici_cdz.righe_modelli(cartella):
        if riga["Serie"] == "VKL" and riga.get("CodUmidificatore"):
            prezzi.append(f"UPDATE ListinoCdz SET Versione_RR = Versione_RR + "
                          f"{famiglie[riga['CodUmidificatore']] * vkw.PREZZO_UMIDIFICATORE} WHERE Cod = '{riga['Cod']}';")

    righe.append("INSERT INTO BatteriaEL (CodBattEL, CodVideo, AssElet, AssCorr) VALUES")
    righe.append(",\n".join(batterie) + ";")
    righe.append("")
    righe.append("INSERT INTO Umidificazione (CodUmidificatore, Umidif, AssElet, AssCorr) VALUES")
    righe.append(",\n".join(umidificatori) + ";")
    righe.append("")
    righe.extend(modelli)
    with open(os.path.join(cartella, "91_accessori_cdz.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")

    listino = ["-- Written by data/Refrigeratori/genera_accessori_cdz.py: list prices of the",
               "-- VKW and VKL units with humidifier, following the humidifier they carry.", ""]
    with open(os.path.join(cartella, "..", "Listino", "91_prezzi_accessori_cdz.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(listino + prezzi) + "\n")


if __name__ == "__main__":
    main()
