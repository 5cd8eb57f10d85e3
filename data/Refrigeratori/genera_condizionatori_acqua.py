#!/usr/bin/env python3
"""Writes 32_condizionatori_vkw.sql and ../Listino/25_prezzi_cdz_acqua.sql:
the chilled-water packaged air conditioners VKW (no compressor, one
chilled-water cooling coil) with their series rows, coils, data-sheet picture
and list prices.

The chilled-water form builds the codes 4 3 3 6 d 0 0 0 plus the version:
unit type 3 (chilled water), refrigerant 3 ("H2O"), no remote condenser and
no compressor choice. Digit 5 is the air discharge (1 upward, 2 underfloor)
plus 2 for the plug fan, digit 6 the version (0 cooling, 1 electric heating,
2 heating and humidification, 3 humidification). Every size is offered in
every one of these 16 codes; model code = series, size, "-", digits 5 and 6.

The high-temperature units VKWT of unit type 5 ("Acqua HT", codes
4 5 3 6 d v 0 0) are the same sizes for chilled water 13 -> 18 °C.

Sizing at indoor air 24 °C / 50 % and chilled water 7 -> 12 °C: about 250 m³/h
of air per kW, face velocity about 2.4 m/s, water about 0.9 to 1.4 m/s in the
tubes. Geometry "20" (3/8" tube) up to 20 kW, "32" (1/2") above. PfNom and
PsNom are the coil's rating by the wet-coil effectiveness method of
batteria_umida.py (Braun, Klein & Mitchell 1989, on the coil's geometry) at
the conditions that the calibration rates the units at: indoor air 24 °C /
50 %, water 7 -> 12 °C (13 -> 18 °C for VKWT), rounded to 0.1 kW. The
VKWT coils have the VKW coil's face and rows; the high-temperature duty is
about half, so they have the fewest circuits, from half the VKW coil's up,
that keep the water within 1.4 m/s. The
hot-water coil of the heating versions has the cooling coil's face and two
rows (water 45 -> 40 °C, air 20 °C); its PtAggNom is its dry heating by the
same method at the calibration's conditions, water 80 -> 60 °C and indoor
air 24 °C / 50 % at the unit's air flow. Run it again after changing a
model."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import batteria_umida  # noqa: E402

SERIE = "VKW"
SERIE_HT = "VKWT"
IMMAGINE = "VKW.png"
# series: unit-type digit of the code, chilled water in and out (°C)
TIPI = {SERIE: (3, 7.0, 12.0), SERIE_HT: (5, 13.0, 18.0)}
VELOCITA_MASSIMA = 1.4  # m/s of water in the tubes

# size: air m³/h, cooling coil (geometry, tube mm, A, B mm, rows, circuits),
# hot-water coil circuits, centrifugal fan kW, fan current A, electric heater
# kW, humidifier kg/h and its absorbed kW, base price (euro)
DIMENSIONI = [
    ("06", 1500, ("20", 9.52, 700, 250, 5, 5), 3, 0.35, 1.6, 3.0, 2, 1.5, 4150),
    ("12", 3000, ("20", 9.52, 1000, 350, 5, 8), 6, 0.6, 2.7, 6.0, 3, 2.25, 5380),
    ("20", 5000, ("20", 9.52, 1300, 450, 5, 15), 9, 1.0, 4.4, 9.0, 5, 3.75, 7120),
    ("28", 7500, ("32", 12.7, 1600, 540, 4, 12), 9, 1.5, 6.5, 12.0, 8, 6.0, 9260),
    ("42", 11250, ("32", 12.7, 2000, 635, 4, 15), 14, 2.2, 9.5, 18.0, 10, 7.5, 12480),
    ("57", 15000, ("32", 12.7, 2200, 762, 4, 18), 16, 3.0, 13.0, 24.0, 15, 11.25, 15350),
]
TAI, URI = 24.0, 50.0  # indoor air of the rating, °C and %
TW_CALDA = (80.0, 60.0)  # hot water of the rating, in and out, °C


def nominali(aria, batteria, tw_in, tw_out):
    """PfNom, PsNom (kW) of the cooling coil at indoor air 24 °C / 50 % and
    water tw_in -> tw_out."""
    geom, _, a, b, ranghi, circuiti = batteria
    r = batteria_umida.valuta_a_temperature(batteria_umida.Batteria(geom, a, b, ranghi, circuiti),
                                            aria, TAI, URI, tw_in, tw_out)
    return round(r.Qt, 1), round(r.Qs, 1)


def pt_calda(nome, aria):
    """PtAggNom (kW) of the hot-water coil of a size at `aria` m³/h."""
    d = next(d for d in DIMENSIONI if d[0] == nome)
    geom, _, a, b, _, _ = d[2]
    coil = batteria_umida.Batteria(geom, a, b, 2, d[3])
    return round(batteria_umida.valuta_a_temperature(coil, aria, TAI, URI, *TW_CALDA).Qt, 1)


# size: PfNom, PsNom (kW) at 7 -> 12 °C, then the fields of DIMENSIONI
TAGLIE = [(d[0], *nominali(d[1], d[2], 7.0, 12.0), *d[1:]) for d in DIMENSIONI]

PLUG_FAN = 0.8          # absorbed power of the plug fans, share of the centrifugal fans'
PREZZO_PLUG_FAN = 0.08  # plug fan with speed control, share of the base price
PREZZO_SOTTO = 150      # underfloor discharge plenum
PREZZO_RISCALDAMENTO = 45  # electric heater, euro per kW
PREZZO_UMIDIFICATORE = 160  # humidifier, euro per kg/h


def testo(v):
    return "NULL" if v is None else "'" + str(v).replace("'", "''") + "'"


def numero(v):
    return repr(float(v)) if isinstance(v, float) else str(v)


def codici(tipo=3):
    """(code, discharge digit, version digit) of every code of the form's
    chilled-water mode for unit type `tipo` (3 chilled water, 5 high temperature)."""
    for mandata in (1, 2, 3, 4):
        for versione in (0, 1, 2, 3):
            yield f"4{tipo}36{mandata}{versione}00", mandata, versione


def modelli_taglia(nome, pf, ps, aria, batteria):
    """(series, code, discharge, version, PfNom, PsNom) of every model of a size."""
    for serie, (tipo, tw_in, tw_out) in TIPI.items():
        if serie != SERIE:
            pf, ps = nominali(aria, batteria_serie(serie, aria, batteria), tw_in, tw_out)
        for codSerie, mandata, versione in codici(tipo):
            yield serie, codSerie, mandata, versione, pf, ps


def batteria_serie(serie, aria, batteria):
    """The cooling coil of a size in a series."""
    if serie == SERIE:
        return batteria
    geom, tubo, a, b, ranghi, circuiti = batteria
    _, tw_in, tw_out = TIPI[serie]
    for n in range(-(-circuiti // 2), circuiti + 1):
        coil = batteria_umida.Batteria(geom, a, b, ranghi, n)
        r = batteria_umida.valuta_a_temperature(coil, aria, TAI, URI, tw_in, tw_out)
        if r.portata_acqua / 3600 / n / (3.141592653589793 * coil.Di ** 2 / 4) <= VELOCITA_MASSIMA:
            break
    return geom, tubo, a, b, ranghi, n


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    righe = ["-- Written by genera_condizionatori_acqua.py: the VKW chilled-water packaged",
             "-- air conditioners (6 to 57 kW at 24 °C / 50 %, water 7 -> 12 °C) and the",
             "-- high-temperature VKWT (water 13 -> 18 °C), every size in every code of",
             "-- its unit type in the chilled-water form, with their coils, series and",
             "-- picture. Capacities: the wet-coil method of batteria_umida.py. The",
             "-- evaporating and condensing limits do not apply.", ""]
    righe.append("INSERT INTO Serie (codSerie, Serie, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst) VALUES")
    righe.append(",\n".join(f"({testo(c)}, {testo(s)}, 0, 0, 0, 0)"
                            for s, (tipo, *_) in TIPI.items() for c, _, _ in codici(tipo)) + ";")
    righe.append("")

    batterie = []
    modelli = []
    prezzi = []
    indice = 0
    for (nome, pf, ps, aria, batteria, circuitiCalda, vent, corrente,
         riscaldamento, umidif, potUmidif, prezzo) in TAGLIE:
        geom, tubo, a, b, ranghi, circuiti = batteria
        bCalda = f"BCA{SERIE}{nome}"
        for serie in TIPI:
            batterie.append(f"('BFA{serie}{nome}', 'Batteria acqua refrigerata {serie}{nome}, {ranghi} ranghi, "
                            f"{aria} m3/h', {ranghi}, {batteria_serie(serie, aria, batteria)[5]}, {tubo}, {testo(geom)}, "
                            f"{a}, {b}, 0, 2.1, 1, 1)")
        batterie.append(f"({testo(bCalda)}, 'Batteria acqua calda {SERIE}{nome}, 2 ranghi, {aria} m3/h', "
                        f"2, {circuitiCalda}, {tubo}, {testo(geom)}, {a}, {b}, 0, 2.1, 1, 1)")
        for serie, codSerie, mandata, versione, pf, ps in modelli_taglia(nome, pf, ps, aria, batteria):
            indice += 1
            cod = f"{serie}{nome}-{mandata}{versione}"
            plug = mandata >= 3
            ventilatori = round(vent * (PLUG_FAN if plug else 1), 2)
            conRiscaldamento = versione in (1, 2)
            conUmidificatore = versione in (2, 3)
            campi = {
                "Cod": testo(cod), "codSerie": testo(codSerie), "Serie": testo(serie), "Modello": testo(nome),
                "Indice": indice, "PfNom": pf, "PsNom": ps, "PaNom": 0,
                "PortataAriaIndoor": aria, "BattIndoorW": testo(f"BFA{serie}{nome}"),
                "BattAgg1": testo(bCalda if conRiscaldamento else None),
                "PtAggNom": pt_calda(nome, aria) if conRiscaldamento else 0,
                "kCorrPf": 1, "kCorrPs": 1, "kCorrPa": 1, "kCorrPt": 1, "kCorrPat": 1, "kCorrPtAgg": 1,
                "TevMinEst": 0, "TevMaxEst": 0, "TcMinEst": 0, "TcMaxEst": 0,
                "CodImage": testo(SERIE), "codDescrizione": testo(f"{SERIE}-STD"),
                "Codbattelet": testo(f"BE{SERIE}" if conRiscaldamento else None),
                "Potbattelt": riscaldamento if conRiscaldamento else 0,
                "CodUmidificatore": testo(f"UM{SERIE}" if conUmidificatore else None),
                "Umidificatore": testo(str(umidif) if conUmidificatore else None),
                "PotMaxAssUmidif": potUmidif if conUmidificatore else 0,
                "PnVentIndoor": ventilatori, "PnVenttotIndoor": ventilatori, "PnVentOutdoor": 0,
                "PotMaxAssCompr": 0, "IMaxAssCompr": 0, "ISpuntoCompr": 0,
                "InVenttotIndoor": round(corrente * (PLUG_FAN if plug else 1), 1), "InVentOutdoor": 0,
            }
            modelli.append("INSERT INTO Condizionatori (" + ", ".join(campi) + ") VALUES (" +
                           ", ".join(numero(v) for v in campi.values()) + ");")
            listino = prezzo + (round(prezzo * PREZZO_PLUG_FAN, -1) if plug else 0) \
                + (PREZZO_SOTTO if mandata in (2, 4) else 0) \
                + (round(riscaldamento * PREZZO_RISCALDAMENTO, -1) if conRiscaldamento else 0) \
                + (umidif * PREZZO_UMIDIFICATORE if conUmidificatore else 0)
            prezzi.append(f"({testo(cod)}, {int(listino)})")

    righe.append("INSERT INTO Batterie (Cod, Descrizione, NumRanghi, Alim, DiamTubi, Geom, A, B, Kv, PassoAlette, "
                 "kBatterie, KdpAria) VALUES")
    righe.append(",\n".join(batterie) + ";")
    righe.append("")
    righe.extend(modelli)
    righe.append("")
    righe.append("INSERT INTO ImageReport (brandt, CodImage, DefaultImageGrande, ImageGrande, Eurovent) VALUES")
    righe.append(f"('Orvisel', {testo(SERIE)}, -1, {testo(IMMAGINE)}, 0);")
    with open(os.path.join(cartella, "32_condizionatori_vkw.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")

    listino = ["-- Written by data/Refrigeratori/genera_condizionatori_acqua.py: list prices of",
               "-- the VKW chilled-water air conditioners (euro, one unit, as configured by",
               "-- its code: plug fan, underfloor discharge, electric heater, humidifier).", "",
               "INSERT INTO ListinoCdz (Cod, Versione_RR) VALUES",
               ",\n".join(prezzi) + ";"]
    with open(os.path.join(cartella, "..", "Listino", "25_prezzi_cdz_acqua.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(listino) + "\n")


if __name__ == "__main__":
    main()
