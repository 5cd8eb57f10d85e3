#!/usr/bin/env python3
"""Writes 60_varianti.sql and ../Listino/26_prezzi_varianti.sql: the special
air-conditioner variants of the special-variants form, with their series
rows, models, input masks and list prices.

Dual Coils, series VKD: the VKW chilled-water units (genera_condizionatori_acqua.py)
with a second, identical chilled-water coil as a backup fed by its own water
circuit. Its codes are those of the chilled-water form with the coil variant
"9" as digit 7: 4 3 3 6 d v 9 0. Main and second coil are the VKW coil of
the size (BattIndoorW = BattAggFcDual = BFAVKWnn), so the nominal figures are
the VKW ones: the coil's rating at indoor air 24 °C / 50 % and chilled water
7 -> 12 °C, sized at about 250 m³/h of air per kW and 2.4 m/s face velocity
(the sizing rules of genera_condizionatori_acqua.py). The second coil has
no calibration of its own (kCorrPfDual = kCorrPsDual = 1). The list price
adds the second coil, its valves and its header: 22 % of the VKW price.

The input masks of the special codes are those of the standard codes with
the same unit type (air-cooled, water-cooled, chilled water), with the coil
variant as digit 7. Run it again after changing a model."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genera_condizionatori_acqua as vkw  # noqa: E402

SERIE = "VKD"
PREZZO_SECONDA_BATTERIA = 0.22  # share of the VKW price


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    codici = [(f"4336{m}{v}90", m, v) for _, m, v in vkw.codici()]
    righe = ["-- Written by genera_varianti.py: the special air-conditioner variants.",
             "-- Dual Coils VKD: the VKW chilled-water units with a second, identical",
             "-- chilled-water coil (6 to 57 kW at 24 °C / 50 %, water 7 -> 12 °C).", ""]
    righe.append("INSERT INTO Serie (codSerie, Serie, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst) VALUES")
    righe.append(",\n".join(f"({vkw.testo(c)}, {vkw.testo(SERIE)}, 0, 0, 0, 0)" for c, _, _ in codici) + ";")
    righe.append("")
    prezzi = []
    indice = 0
    for (nome, pf, ps, aria, _, _, vent, corrente, riscaldamento, umidif, potUmidif, prezzo) in vkw.TAGLIE:
        batteria = f"BFAVKW{nome}"
        for codSerie, mandata, versione in codici:
            indice += 1
            cod = f"{SERIE}{nome}-{mandata}{versione}"
            plug = mandata >= 3
            ventilatori = round(vent * (vkw.PLUG_FAN if plug else 1), 2)
            conRiscaldamento = versione in (1, 2)
            conUmidificatore = versione in (2, 3)
            campi = {
                "Cod": vkw.testo(cod), "codSerie": vkw.testo(codSerie), "Serie": vkw.testo(SERIE),
                "Modello": vkw.testo(nome), "Indice": indice, "PfNom": pf, "PsNom": ps, "PaNom": 0,
                "PortataAriaIndoor": aria, "BattIndoorW": vkw.testo(batteria),
                "BattAgg1": vkw.testo(f"BCAVKW{nome}" if conRiscaldamento else None),
                "BattAggFcDual": vkw.testo(batteria), "nBattAggFcDual": 1,
                "kCorrPfDual": 1, "kCorrPsDual": 1,
                "kCorrPf": 1, "kCorrPs": 1, "kCorrPa": 1, "kCorrPt": 1, "kCorrPat": 1, "kCorrPtAgg": 1,
                "TevMinEst": 0, "TevMaxEst": 0, "TcMinEst": 0, "TcMaxEst": 0,
                "CodImage": vkw.testo("VKW"), "codDescrizione": vkw.testo("VKW-STD"),
                "Codbattelet": vkw.testo("BEVKW" if conRiscaldamento else None),
                "Potbattelt": riscaldamento if conRiscaldamento else 0,
                "CodUmidificatore": vkw.testo("UMVKW" if conUmidificatore else None),
                "Umidificatore": vkw.testo(str(umidif) if conUmidificatore else None),
                "PotMaxAssUmidif": potUmidif if conUmidificatore else 0,
                "PnVentIndoor": ventilatori, "PnVenttotIndoor": ventilatori, "PnVentOutdoor": 0,
                "PotMaxAssCompr": 0, "IMaxAssCompr": 0, "ISpuntoCompr": 0,
                "InVenttotIndoor": round(corrente * (vkw.PLUG_FAN if plug else 1), 1), "InVentOutdoor": 0,
            }
            righe.append("INSERT INTO Condizionatori (" + ", ".join(campi) + ") VALUES (" +
                         ", ".join(vkw.numero(v) for v in campi.values()) + ");")
            listino = prezzo * (1 + PREZZO_SECONDA_BATTERIA) \
                + (round(prezzo * vkw.PREZZO_PLUG_FAN, -1) if plug else 0) \
                + (vkw.PREZZO_SOTTO if mandata in (2, 4) else 0) \
                + (round(riscaldamento * vkw.PREZZO_RISCALDAMENTO, -1) if conRiscaldamento else 0) \
                + (umidif * vkw.PREZZO_UMIDIFICATORE if conUmidificatore else 0)
            prezzi.append(f"({vkw.testo(cod)}, {int(round(listino, -1))})")
    righe += ["",
              "-- Input masks: the standard code's of the same unit type, with the variant",
              "-- (7 air-cooled Dual Fluid, 8 water-cooled Free Cooling, 9 chilled-water",
              "-- Dual Coils) as digit 7.",
              "INSERT INTO SequenzeInput (codSerie, DatiInput)",
              "SELECT substr(codSerie, 1, 6) || CASE substr(codSerie, 2, 1) WHEN '0' THEN '7' "
              "WHEN '3' THEN '9' ELSE '8' END || substr(codSerie, 8, 1), DatiInput",
              "FROM SequenzeInput WHERE length(codSerie) = 8 AND substr(codSerie, 7, 1) = '0'",
              "AND substr(codSerie, 2, 1) IN ('0', '1', '2', '3');"]
    with open(os.path.join(cartella, "60_varianti.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")

    listino = ["-- Written by data/Refrigeratori/genera_varianti.py: list prices of the",
               "-- special air-conditioner variants (euro, one unit, as configured by its code).", "",
               "INSERT INTO ListinoCdz (Cod, Versione_RR) VALUES",
               ",\n".join(prezzi) + ";"]
    with open(os.path.join(cartella, "..", "Listino", "26_prezzi_varianti.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(listino) + "\n")


if __name__ == "__main__":
    main()
