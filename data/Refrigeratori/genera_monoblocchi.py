#!/usr/bin/env python3
"""Writes 92_monoblocchi.sql and ../Listino/92_prezzi_monoblocchi.sql: the
monoblock (single-package) air conditioners of the monoblock form, R407C,
with their series rows, input masks, pictures and list prices.

The monoblock form builds seven-digit codes: "0", the unit type (0 wall-hung
outdoor VMP, 1 vertical outdoor VMV, 2 wall-hung outdoor of the Solvarin line
VMS, 3 vertical indoor of the Solvarin line VMI), "2" (R407C), "6", the air
discharge (1 upward, 2 underfloor), the version (0 cooling, 3 cooling with
free cooling) and "0". Every size of a type is offered in its four codes;
model code = series, size, "-", discharge and version digits.

Types 0 to 2 are direct-expansion units with their condenser in the same
casing: each size carries the compressors, indoor and outdoor coils and
nominal figures of the split unit of genera_condizionatori.py with the same
compressors (VKC series), so that its rating rests on the same component
data. The Solvarin line works at 46 C outdoor air: its condenser coil has one
row and a fifth more face than the split unit's, at the same face velocity.
At the rating's outdoor 35 degC its larger coil condenses closer to the air:
the split unit condenses 15 K above it, the Solvarin coil 15 K times the
ratio of the two coils' heat per kelvin, m cp (1 - exp(-NTU)) with the
air-side NTU of batteria_umida.py (Wang, Chi & Chang; Schmidt fin) and the
condensing side's resistance left out (it moves the ratio by under 3 %); its
figures are the split unit's moved from the one condensing temperature to
the other by the compressors' polynomials, each at the evaporating
temperature where they balance the indoor coil (genera_condizionatori_wc.py).
Type 3 is a chilled-water unit: the cooling and hot-water coils of the VKW
sizes of genera_condizionatori_acqua.py. The hot-water coil of the DX types
is the VKW coil of the nearest air flow; PtAggNom is that coil's heating
at the unit's air flow (genera_condizionatori_acqua.pt_calda). Prices: the split unit's price plus
a tenth for the single casing; the VKW price for type 3. Run it again after
changing a model."""
import math
import os

import batteria_umida
import genera_condizionatori as vk
import genera_condizionatori_acqua as vkw
import genera_condizionatori_wc as wc

# type: series, sizes (split model of the VKC series or VKW size), picture colour
TIPI = {
    0: ("VMP", ["08", "13"]),
    1: ("VMV", ["20", "32", "40"]),
    2: ("VMS", ["08", "13"]),
    3: ("VMI", ["12", "20"]),
}
LIMITI = (0, 15, 30, 62)
MASCHERA_DX = "0000000010101000000"     # outdoor air, indoor air and humidity
MASCHERA_ACQUA = "1100000000101000000"  # chilled water in and out, indoor air


def codici(tipo):
    for mandata in (1, 2):
        for versione in (0, 3):
            yield f"0{tipo}26{mandata}{versione}0", mandata, versione


TAE = 35.0            # outdoor air of the rating, degC
SALTO_SPLIT = 15.0    # K between the split unit's condensing and the outdoor air


def calorePerKelvin(a, b, ranghi, circuiti, n, aria):
    """W/K that n condenser coils carry per kelvin between condensing and the
    entering air (air side only)."""
    coil = batteria_umida.Batteria("20", a, b, ranghi, circuiti)
    m = aria / n / 3600 * batteria_umida.P_ATM / (batteria_umida.R_ARIA * (TAE + 273.15))
    ho = coil.h_aria(m)
    ntu = coil.eta_superficie(ho) * ho * coil.Ao / (m * batteria_umida.CP_ARIA)
    return n * m * batteria_umida.CP_ARIA * (1 - math.exp(-ntu))


def tagliaCalda(aria):
    """The VKW size of the nearest air flow, whose hot-water coil a DX unit takes."""
    return min(vkw.TAGLIE, key=lambda t: abs(t[3] - aria))[0]


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    split = {nome: m for m in vk.MODELLI for s, nome in [(m[0], m[1])] if s == "VKC"}
    acqua = {t[0]: t for t in vkw.TAGLIE}
    prezziSplit = {}
    with open(os.path.join(cartella, "..", "Listino", "20_prezzi_cdz.sql"), encoding="utf-8") as f:
        for riga in f:
            if riga.startswith("('VKC"):
                cod, prezzo = riga.strip("(),;\n").split(", ")[:2]
                prezziSplit[cod.strip("'")[3:]] = float(prezzo)

    righe = ["-- Written by genera_monoblocchi.py: the monoblock air conditioners VMP, VMV,",
             "-- VMS (R407C, direct expansion) and VMI (chilled water) of the monoblock",
             "-- form, with their series, coils, input masks and pictures.", ""]
    serie, batterie, modelli, maschere, prezzi = [], [], [], [], []
    indice = 0
    for tipo, (nomeSerie, taglie) in TIPI.items():
        for codSerie, _, _ in codici(tipo):
            serie.append(f"('{codSerie}', '{nomeSerie}', {', '.join(map(str, LIMITI))})")
            maschere.append(f"('{codSerie}', '{MASCHERA_ACQUA if tipo == 3 else MASCHERA_DX}')")
        for nome in taglie:
            base = f"{nomeSerie}{nome}"
            if tipo == 3:
                t = acqua[nome]
                campiTaglia = {
                    "PfNom": t[1], "PsNom": t[2], "PaNom": 0, "PortataAriaIndoor": t[3],
                    "BattIndoorW": vk.testo(f"BFA{vkw.SERIE}{nome}"), "BattAgg1": vk.testo(f"BCA{vkw.SERIE}{nome}"),
                    "PtAggNom": vkw.pt_calda(nome, t[3]),
                    "PnVentIndoor": t[6], "PnVenttotIndoor": t[6], "PnVentOutdoor": 0,
                    "InVenttotIndoor": t[7], "InVentOutdoor": 0,
                }
                prezzo = t[11]
            else:
                _, _, compr, ind, out, pf, ps, pa, vIn, vOut = split[nome]
                bIn, bOut = f"{base}-EV", f"{base}-CD"
                a, b, r, alim = ind[:4]
                batterie.append(f"('{bIn}', 'Batteria evaporante {base}', {r}, {alim}, 9.52, '20', {a}, {b}, 0, 2.1)")
                a, b, r, alim = out[:4]
                ariaOut = out[5]
                if tipo == 2:
                    split_cd = calorePerKelvin(a, b, r, alim, out[4], ariaOut)
                    a, r, alim, ariaOut = round(a * 1.2), r + 1, alim + 2, round(ariaOut * 1.2)
                    tc = TAE + SALTO_SPLIT * split_cd / calorePerKelvin(a, b, r, alim, out[4], ariaOut)
                    k_pf, k_pa = wc.rapporti_condensazione(compr, f"VKC{nome}-EV", ind[4], ind[5],
                                                           TAE + SALTO_SPLIT, tc, "R407C")
                    pf, ps, pa = round(pf * k_pf, 1), round(ps * k_pf, 1), round(pa * k_pa, 2)
                batterie.append(f"('{bOut}', 'Batteria condensante {base}', {r}, {alim}, 9.52, '20', {a}, {b}, 0, 2.1)")
                (c1, n1), (c2, n2) = compr
                campiTaglia = {
                    "PfNom": pf, "PsNom": ps, "PaNom": pa,
                    "Compr1": vk.testo(c1), "NCompr1": n1, "Compr2": vk.testo(c2 or None), "NCompr2": n2,
                    "BattIndoorED": vk.testo(bIn), "nBattIndoorED": ind[4], "PortataAriaIndoor": ind[5],
                    "BattOutdoor": vk.testo(bOut), "nBattOutdoor": out[4], "PortataAriaOutdoor": ariaOut,
                    "BattAgg1": vk.testo(f"BCA{vkw.SERIE}{tagliaCalda(ind[5])}"),
                    "PtAggNom": vkw.pt_calda(tagliaCalda(ind[5]), ind[5]),
                    "PnVentIndoor": vIn, "PnVenttotIndoor": vIn,
                    "PnVentOutdoor": round(vOut * (1.2 if tipo == 2 else 1), 2),
                }
                prezzo = round(prezziSplit[nome] * 1.1, -1)
            for codSerie, mandata, versione in codici(tipo):
                indice += 1
                cod = f"{base}-{mandata}{versione}"
                campi = {
                    "Cod": vk.testo(cod), "codSerie": vk.testo(codSerie), "Serie": vk.testo(nomeSerie),
                    "Modello": vk.testo(nome), "TipoCompr": "'S'", "Indice": indice, "Refrigerante": 2,
                    **campiTaglia,
                    "kCorrPf": 1, "kCorrPs": 1, "kCorrPa": 1, "kCorrPt": 1, "kCorrPat": 1, "kCorrPtAgg": 1,
                    "TevMinEst": LIMITI[0], "TevMaxEst": LIMITI[1], "TcMinEst": LIMITI[2], "TcMaxEst": LIMITI[3],
                    "CodImage": vk.testo(nomeSerie),
                    # Data-sheet paragraphs of the split or chilled-water units of the same components.
                    "codDescrizione": vk.testo(f"{vkw.SERIE}-STD" if tipo == 3 else "VKC-STD"),
                    "PotBattElt": 0, "PotMaxAssUmidif": 0,
                }
                modelli.append("INSERT INTO Condizionatori (" + ", ".join(campi) + ") VALUES (" +
                               ", ".join(vk.numero(v) for v in campi.values()) + ");")
                prezzi.append(f"('{cod}', {int(prezzo + (150 if mandata == 2 else 0))})")

    righe.append("INSERT INTO Serie (codSerie, Serie, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst) VALUES")
    righe.append(",\n".join(serie) + ";")
    righe.append("")
    righe.append("INSERT INTO SequenzeInput (codSerie, DatiInput) VALUES")
    righe.append(",\n".join(maschere) + ";")
    righe.append("")
    righe.append("INSERT INTO Batterie (Cod, Descrizione, NumRanghi, Alim, DiamTubi, Geom, A, B, Kv, PassoAlette) VALUES")
    righe.append(",\n".join(batterie) + ";")
    righe.append("")
    righe.extend(modelli)
    righe.append("")
    righe.append("INSERT INTO ImageReport (brandt, CodImage, DefaultImageGrande, ImageGrande, Eurovent) VALUES")
    righe.append(",\n".join(f"('Orvisel', '{s}', -1, '{s}.png', 0)" for s, _ in TIPI.values()) + ";")
    with open(os.path.join(cartella, "92_monoblocchi.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")

    listino = ["-- Written by data/Refrigeratori/genera_monoblocchi.py: list prices of the",
               "-- monoblock air conditioners (euro, one unit; underfloor discharge plenum 150).", "",
               "INSERT INTO ListinoCdz (Cod, Versione_RR) VALUES", ",\n".join(prezzi) + ";"]
    with open(os.path.join(cartella, "..", "Listino", "92_prezzi_monoblocchi.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(listino) + "\n")


if __name__ == "__main__":
    main()
