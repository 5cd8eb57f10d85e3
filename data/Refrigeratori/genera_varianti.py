#!/usr/bin/env python3
"""Writes 60_varianti.sql and ../Listino/26_prezzi_varianti.sql: the special
air-conditioner variants of the special-variants form, with their series
rows, models, added water coils, input masks and list prices.

Dual Fluid, series VKDF: the VKR direct-expansion units for a condenser the
customer provides (genera_condizionatori_wc.py: compressors, indoor coil, air
flow and the nominal figures of the compressors' polynomials at evaporating
7 degC and condensing 45 degC), with an added chilled-water coil on their
own air stream. Code of the Dual Fluid form's defaults: 0 0 4 6 3 0 7 1,
with the maker's VKT remote condenser of the unit's size (that of the
air-cooled unit whose indoor coil it has, "VKT06" for VKDF06), named in
its designation and priced with it as in the VKA and VKB price list
(condenser and its fan speed control, ../Listino/20_prezzi_cdz.sql).

Free Cooling, series VKFC: the same compressors and indoor coils, water
cooled by the plate condenser of the smallest VKH size whose heat at
30 -> 35 degC (capacity + power from the polynomials at 7 / 40 degC) is at
least the unit's; nominal figures as VKL's of unit type 1 (condensing at
40 degC, evaporating where the compressors balance the indoor coil rated by
the wet-coil method, genera_condizionatori_wc.py); a size that no VKH condenser carries (40) has no Free Cooling
unit. The added free-cooling coil takes the condenser's water. Its limits
are VKL's, whose compressors and plate condensers it has (condensing down
to 25 degC). Code of the Free Cooling form's defaults: 4 1 4 6 3 0 8 0.

The added water coil of both has the indoor coil's face (so the unit's air
flow passes it at the indoor coil's face velocity) and four rows; its
circuits keep the water at about 0.8 m/s (3/8" tube, 8.8 mm bore), at most
one circuit per tube of a row: for Free Cooling the condenser's nominal
water (capacity + power at 30 -> 35 degC); for Dual Fluid the water the coil
itself carries at 7 -> 12 degC, the fewest circuits, from half of those the
unit's nominal capacity at a 5 K rise would need, that keep it within
0.8 m/s (as the VKWT coils are circuited for their own duty). A coil
circuited for the unit's capacity, which it does not reach, runs its tubes
near the laminar end of the transition band (Re 2300 to 10 000, Gnielinski
1995), where its leaving water hardly moves with the flow and its rating
lands on the edge between the dry and the wet coil. Sizing rules of the VKW
coils (genera_condizionatori_acqua.py), independent of this program's
rating. Its figures PfNomDual and PsNomDual are its rating by the wet-coil
method of batteria_umida.py at the conditions the calibration rates it at:
indoor air 24 degC / 50 %; Dual Fluid chilled water 7 -> 12 degC; Free
Cooling water entering at 10 degC with the condenser's nominal flow, the
flow that carries PfNom + PaNom at 30 -> 35 degC. Its list price, with
valves and header: 15 % of the unit's.

Dual Coils, series VKD: the VKW chilled-water units (genera_condizionatori_acqua.py)
with a second, identical chilled-water coil as a backup fed by its own water
circuit. Its codes are those of the chilled-water form with the coil variant
"9" as digit 7: 4 3 3 6 d v 9 0. Main and second coil are the VKW coil of
the size (BattIndoorW = BattAggFcDual = BFAVKWnn), so the nominal figures are
the VKW ones: the coil's rating at indoor air 24 °C / 50 % and chilled water
7 -> 12 °C, sized at about 250 m³/h of air per kW and 2.4 m/s face velocity
(the sizing rules of genera_condizionatori_acqua.py). The second coil is
rated beside the first at the same air and with the first coil's water
flow, so its figures PfNomDual and PsNomDual are the VKW coil's. The list price
adds the second coil, its valves and its header: 22 % of the VKW price.

The input masks of the special codes are those of the standard codes with
the same unit type (air-cooled, water-cooled, chilled water), with the coil
variant as digit 7; Free Cooling on tower or dry-cooler water (unit type 2)
has coil variant 9 as well as 8. Run it again after changing a model."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genera_condizionatori as vk  # noqa: E402
import genera_condizionatori_acqua as vkw  # noqa: E402
import genera_condizionatori_wc as wc  # noqa: E402
import batteria_umida  # noqa: E402

SERIE = "VKD"
PREZZO_SECONDA_BATTERIA = 0.22  # share of the VKW price

DUAL_FLUID, CODICE_DUAL_FLUID = "VKDF", "00463071"
FREE_COOLING, CODICE_FREE_COOLING = "VKFC", "41463080"
RANGHI_AGGIUNTA = 4
PREZZO_BATTERIA_AGGIUNTA = 0.15  # share of the unit's price
TC_FREE_COOLING = 40.0
VELOCITA_ACQUA = 0.8                             # m/s in the tubes
SEZIONE_TUBO = math.pi * 0.0088 ** 2 / 4         # m², 3/8" tube
CP_ACQUA = 4.186                                 # kJ/(kg K), 1000 kg/m³
TW_FREE_COOLING = 10.0                           # water into the free-cooling coil, degC


def circuiti(calore, altezza):
    """Circuits for the water that carries `calore` kW at a 5 K rise."""
    portata = calore / (CP_ACQUA * 5) / 1000        # m³/s
    return min(int(altezza // vk.PASSO_TUBI), math.ceil(portata / (VELOCITA_ACQUA * SEZIONE_TUBO)))


def batteria_dual_fluid(lunghezza, altezza, aria, calore):
    """The Dual Fluid coil and its rating at 7 -> 12 degC: the fewest
    circuits, from half of those for `calore` kW up, whose own water stays
    within VELOCITA_ACQUA."""
    massimo = circuiti(calore, altezza)
    for n in range(-(-massimo // 2), massimo + 1):
        coil = batteria_umida.Batteria("20", lunghezza, altezza, RANGHI_AGGIUNTA, n)
        r = batteria_umida.valuta_a_temperature(coil, aria, vkw.TAI, vkw.URI, 7.0, 12.0)
        if r.portata_acqua / 3600 / n / SEZIONE_TUBO <= VELOCITA_ACQUA:
            break
    return n, r


def portata_condensatore(calore):
    """m³/h of condenser water that carries `calore` kW at 30 -> 35 degC."""
    rho, cp, _, _ = batteria_umida.acqua(32.5)
    return calore * 1000 / (cp * 5) / rho * 3600


def prezzi_condensatori(cartella):
    """Cod: (Cond_VJQ, RegGiriVent) of the air-cooled units' price list."""
    prezzi = {}
    with open(os.path.join(cartella, "..", "Listino", "20_prezzi_cdz.sql"), encoding="utf-8") as f:
        for riga in f:
            if riga.startswith("('"):
                cod, _, cond, regolatore = riga.strip().rstrip(",;").strip("()").split(", ")
                prezzi[cod.strip("'")] = (float(cond), float(regolatore))
    return prezzi


def varianti_dx(cartella):
    """SQL of the Dual Fluid and Free Cooling series: series rows, added coils,
    models and list prices."""
    righe = ["", "-- Dual Fluid VKDF and Free Cooling VKFC: the VKR units with an added water coil.",
             "INSERT INTO Serie (codSerie, Serie, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst) VALUES"]
    limiti = {DUAL_FLUID: wc.SERIE["VKR"][2], FREE_COOLING: wc.SERIE["VKL"][2]}
    righe.append(",\n".join(f"({wc.testo(c)}, {wc.testo(s)}, {', '.join(str(v) for v in limiti[s])})"
                            for c, s in ((CODICE_DUAL_FLUID, DUAL_FLUID), (CODICE_FREE_COOLING, FREE_COOLING))) + ";")
    condensatori = prezzi_condensatori(cartella)
    batterie, modelli, prezzi, prezzi_df = [], [], [], []
    for i, (nome, compr, coil, n, aria, vent, prezzo) in enumerate(wc.VKR):
        lung, alt, _, _ = wc.batteria_interna(coil)
        pf_df = wc.prestazioni(compr, wc.TE_NOMINALE, wc.TC_VKR)[0]
        calore_fc = sum(wc.prestazioni(compr, wc.TE_NOMINALE, TC_FREE_COOLING))
        cond = wc.condensatore(compr, TC_FREE_COOLING)
        for serie, codSerie, tipo, descrizione in (
                (DUAL_FLUID, CODICE_DUAL_FLUID, "BFA", "acqua refrigerata"),
                (FREE_COOLING, CODICE_FREE_COOLING, "BCA", "free cooling")):
            if serie == FREE_COOLING and cond is None:
                continue
            batteria = f"{tipo}{serie}{nome}"
            if serie == DUAL_FLUID:
                n_circuiti, dual = batteria_dual_fluid(lung, alt, aria, pf_df)
            else:
                n_circuiti = circuiti(calore_fc, alt)
                dual = batteria_umida.valuta(batteria_umida.Batteria("20", lung, alt, RANGHI_AGGIUNTA, n_circuiti),
                                             aria, vkw.TAI, vkw.URI, TW_FREE_COOLING, portata_condensatore(calore_fc))
            batterie.append(f"({wc.testo(batteria)}, 'Batteria {descrizione} {serie}{nome}, "
                            f"{RANGHI_AGGIUNTA} ranghi, {aria} m3/h', {RANGHI_AGGIUNTA}, {n_circuiti}, 9.52, '20', "
                            f"{lung}, {alt}, 0, 2.1, 1, 1)")
            altri = {"Cod": wc.testo(f"{serie}{nome}"), "codSerie": wc.testo(codSerie), "Serie": wc.testo(serie),
                     "BattAggFcDual": wc.testo(batteria), "nBattAggFcDual": 1,
                     "PfNomDual": round(dual.Qt, 1), "PsNomDual": round(dual.Qs, 1),
                     "kCorrPfDual": 1, "kCorrPsDual": 1, "codDescrizione": wc.testo(f"{serie}-STD")}
            unita = int(round(prezzo * (1 + PREZZO_BATTERIA_AGGIUNTA), -1))
            if serie == DUAL_FLUID:
                altri["SiglaCondRemoto"] = wc.testo(f"VKT{nome}")
                cond_vkt, regolatore = condensatori[coil.split("-")[0]]
                prezzi_df.append(f"({wc.testo(serie + nome)}, {unita}, {cond_vkt:g}, {regolatore:g})")
            else:
                prezzi.append(f"({wc.testo(serie + nome)}, {unita})")
            if serie == FREE_COOLING:
                pf, ps, pa = wc.nominali_r410a(compr, coil, n, aria, vkw.TAI, vkw.URI, TC_FREE_COOLING)
                tipoCond, codCond, piastre = cond
                altri.update({"PfNom": pf, "PsNom": ps, "PaNom": pa,
                              "tipoCond": wc.testo(tipoCond), "Cond1": wc.testo(codCond), "NCond1": 1,
                              "nPiastreCond1": piastre, "Dtc": 5, "CodImage": wc.testo("VKH")})
                altri.update(zip(("TevMinEst", "TevMaxEst", "TcMinEst", "TcMaxEst"), limiti[FREE_COOLING]))
            modelli.append(wc.riga_modello(i, "VKR", nome, compr, coil, n, aria, vent, altri)[1])
    righe.append("")
    righe.append("INSERT INTO Batterie (Cod, Descrizione, NumRanghi, Alim, DiamTubi, Geom, A, B, Kv, PassoAlette, "
                 "kBatterie, KdpAria) VALUES")
    righe.append(",\n".join(batterie) + ";")
    righe.append("")
    return righe + modelli, prezzi, prezzi_df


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
                "PtAggNom": vkw.pt_calda(nome, aria) if conRiscaldamento else 0,
                "BattAggFcDual": vkw.testo(batteria), "nBattAggFcDual": 1,
                "PfNomDual": pf, "PsNomDual": ps, "kCorrPfDual": 1, "kCorrPsDual": 1,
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
    dx, prezzi_dx, prezzi_df = varianti_dx(cartella)
    righe += dx
    prezzi += prezzi_dx
    righe += ["",
              "-- Input masks: the standard code's of the same unit type, with the variant",
              "-- (7 air-cooled Dual Fluid, 8 water-cooled Free Cooling, 9 chilled-water",
              "-- Dual Coils) as digit 7. The Dual Fluid unit is rated at the condensing",
              "-- temperature of box 18, which its masks show.",
              "INSERT INTO SequenzeInput (codSerie, DatiInput)",
              "SELECT substr(codSerie, 1, 6) || CASE substr(codSerie, 2, 1) WHEN '0' THEN '7' "
              "WHEN '3' THEN '9' ELSE '8' END || substr(codSerie, 8, 1),",
              "CASE substr(codSerie, 2, 1) WHEN '0' THEN substr(DatiInput, 1, 18) || '1' ELSE DatiInput END",
              "FROM SequenzeInput WHERE length(codSerie) = 8 AND substr(codSerie, 7, 1) = '0'",
              "AND substr(codSerie, 2, 1) IN ('0', '1', '2', '3');",
              "-- Free Cooling on tower or dry-cooler water, coil variant 9.",
              "INSERT INTO SequenzeInput (codSerie, DatiInput)",
              "SELECT substr(codSerie, 1, 6) || '9' || substr(codSerie, 8, 1), DatiInput",
              "FROM SequenzeInput WHERE length(codSerie) = 8 AND substr(codSerie, 7, 1) = '0'",
              "AND substr(codSerie, 2, 1) = '2';"]
    with open(os.path.join(cartella, "60_varianti.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe) + "\n")

    listino = ["-- Written by data/Refrigeratori/genera_varianti.py: list prices of the",
               "-- special air-conditioner variants (euro, one unit, as configured by its code).", "",
               "INSERT INTO ListinoCdz (Cod, Versione_RR) VALUES",
               ",\n".join(prezzi) + ";", "",
               "-- Dual Fluid with the VKT remote condenser of its size and the condenser's fan speed control.",
               "INSERT INTO ListinoCdz (Cod, Versione_RR, Cond_VJQ, RegGiriVent) VALUES",
               ",\n".join(prezzi_df) + ";"]
    with open(os.path.join(cartella, "..", "Listino", "26_prezzi_varianti.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(listino) + "\n")


if __name__ == "__main__":
    main()
