#!/usr/bin/env python3
"""Writes 10_compressori.sql: the scroll compressor families of the catalogue.

Each compressor is a displacement with a volumetric and an overall isentropic
efficiency that depend on the pressure ratio (a scroll has a fixed built-in
ratio, so its efficiency peaks near it). Capacity and absorbed power are
computed on the refrigerant tables at 10 K suction superheat and no
subcooling (EN 12900 conditions, dew-point temperatures), then fitted with
the ten-term EN 12900 polynomial in te and tc ("COP" rows, kW).

    python3 genera_compressori.py /work/shared/refdata > 10_compressori.sql
"""
import csv
import math
import os
import sys

SURRISCALDAMENTO = 10.0  # K at the suction
TE = [-15, -10, -5, 0, 5, 10, 15]  # fit grid, °C (dew point)
TC = [30, 35, 40, 45, 50, 55, 60]

# (refrigerant, code prefix, nominal capacities kW at te 7 / tc 50)
FAMIGLIE = [
    ("R410A", "SCA", [2.0, 3.0, 4.0, 5.0, 6.5, 8.0, 10.0, 13.0, 16.0, 20.0, 25.0, 30.0, 40.0, 50.0, 60.0]),
    ("R407C", "SCC", [2.0, 3.0, 4.0, 5.0, 6.5, 8.0, 10.0, 13.0, 16.0, 20.0, 25.0, 30.0, 40.0, 50.0, 60.0]),
    ("R134a", "SCB", [8.0, 16.0, 30.0, 50.0]),
]


def eta_volumetrico(rp):
    return 0.985 - 0.014 * rp


def eta_isentropico(rp):
    # overall (electrical) isentropic efficiency, best at the built-in ratio 2.8
    return 0.70 - 0.15 * math.log(rp / 2.8) ** 2


def leggi(path):
    with open(path, newline="") as f:
        return [{k: float(v) for k, v in r.items()} for r in csv.DictReader(f)]


def interp(x, xs, ys):
    for i in range(len(xs) - 1):
        if xs[i] <= x <= xs[i + 1] or (i == len(xs) - 2):
            return ys[i] + (x - xs[i]) * (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i])
    raise ValueError(x)


class Refrigerante:
    def __init__(self, cartella, nome):
        self.sat = leggi(os.path.join(cartella, f"refrigerant_saturation_{nome}.csv"))
        self.sh = leggi(os.path.join(cartella, f"refrigerant_superheated_{nome}.csv"))

    def p_dew(self, t):
        return interp(t, [r["T_C"] for r in self.sat], [r["P_dew_kPa"] for r in self.sat])

    def h_liquido(self, p):
        # saturated liquid at the bubble point of pressure p
        rows = self.sat
        return interp(p, [r["P_bubble_kPa"] for r in rows], [r["hL_J_kg"] for r in rows])

    def blocco(self, tsat):
        return [r for r in self.sh if r["T_sat_C"] == tsat]

    def aspirazione(self, te):
        b = self.blocco(te)
        t = te + SURRISCALDAMENTO
        xs = [r["T_C"] for r in b]
        return (interp(t, xs, [r["h_J_kg"] for r in b]), interp(t, xs, [r["s_J_kgK"] for r in b]),
                interp(t, xs, [r["rho_kg_m3"] for r in b]))

    def h_isentropica(self, tc, s):
        b = self.blocco(tc)
        return interp(s, [r["s_J_kgK"] for r in b], [r["h_J_kg"] for r in b])


def prestazioni(ref, cilindrata_m3h, te, tc):
    """Capacity and absorbed power in kW of one compressor."""
    pe, pc = ref.p_dew(te), ref.p_dew(tc)
    rp = pc / pe
    h1, s1, rho1 = ref.aspirazione(te)
    m = cilindrata_m3h / 3600.0 * rho1 * eta_volumetrico(rp)
    resa = m * (h1 - ref.h_liquido(pc)) / 1000.0
    potenza = m * (ref.h_isentropica(tc, s1) - h1) / eta_isentropico(rp) / 1000.0
    return resa, potenza


def termini(te, tc):
    return [1, te, tc, te * te, te * tc, tc * tc, te ** 3, te * te * tc, te * tc * tc, tc ** 3]


def minimi_quadrati(righe, valori):
    n = len(righe[0])
    scala = [max(abs(r[j]) for r in righe) for j in range(n)]
    a = [[sum(r[i] / scala[i] * r[j] / scala[j] for r in righe) for j in range(n)]
         + [sum(r[i] / scala[i] * v for r, v in zip(righe, valori))] for i in range(n)]
    for c in range(n):  # Gauss-Jordan with partial pivoting
        p = max(range(c, n), key=lambda i: abs(a[i][c]))
        a[c], a[p] = a[p], a[c]
        for i in range(n):
            if i != c:
                f = a[i][c] / a[c][c]
                a[i] = [x - f * y for x, y in zip(a[i], a[c])]
    return [a[i][n] / a[i][i] / scala[i] for i in range(n)]


def polinomio(k, te, tc):
    return sum(c * t for c, t in zip(k, termini(te, tc)))


def main():
    cartella = sys.argv[1] if len(sys.argv) > 1 else "/work/shared/refdata"
    righe_sql = []
    scarto_max = 0.0
    for nome, prefisso, taglie in FAMIGLIE:
        ref = Refrigerante(cartella, nome)
        # capacity of 1 m³/h of displacement at the nominal point (te 7 between grid rows)
        r5, _ = prestazioni(ref, 1.0, 5, 50)
        r10, _ = prestazioni(ref, 1.0, 10, 50)
        resa_unitaria = r5 + (r10 - r5) * 2 / 5
        for kw in taglie:
            cil = kw / resa_unitaria
            punti = [(te, tc) for te in TE for tc in TC]
            x = [termini(te, tc) for te, tc in punti]
            rese, potenze = zip(*(prestazioni(ref, cil, te, tc) for te, tc in punti))
            c = minimi_quadrati(x, rese)
            a = minimi_quadrati(x, potenze)
            for (te, tc), q, p in zip(punti, rese, potenze):
                scarto_max = max(scarto_max, abs(polinomio(c, te, tc) / q - 1), abs(polinomio(a, te, tc) / p - 1))
            codice = f"{prefisso}{round(kw * 10):03d}"
            valori = ", ".join(f"{v:.7g}" for v in c + a)
            righe_sql.append(f"('{codice}', 'Scroll {nome} {kw:g} kW, {cil:.2f} m3/h', '{nome}', "
                             f"'COP', {valori}, 1, 1)")
    print("-- Catalogue: scroll compressors for R410A, R407C and R134a, about 2 to 60 kW of cooling at")
    print("-- te 7 / tc 50 °C (dew points, 10 K suction superheat, no subcooling).")
    print("-- Written by genera_compressori.py from the refrigerant tables: displacement with a")
    print("-- volumetric efficiency 0.985 - 0.014 rp and an overall isentropic efficiency")
    print("-- 0.70 - 0.15 ln(rp / 2.8)^2 (rp = pressure ratio), fitted over te -15..15, tc 30..60 °C")
    print(f"-- with the ten-term EN 12900 polynomial in kW. Largest fit residual: {scarto_max * 100:.2f} %.")
    print()
    print("CREATE TABLE Compressori (")
    print("  Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,")
    print("  Descrizione TEXT,")
    print("  Refrigerante TEXT,")
    print("  tipoCalcolo TEXT,")
    print("  " + ", ".join(f"C{i} SINGLE" for i in range(1, 11)) + ",")
    print("  " + ", ".join(f"A{i} SINGLE" for i in range(1, 11)) + ",")
    print("  kCorr SINGLE,")
    print("  kCorrPa SINGLE,")
    print("  CA9 SINGLE")
    print(");")
    print()
    cols = ", ".join([f"C{i}" for i in range(1, 11)] + [f"A{i}" for i in range(1, 11)])
    print(f"INSERT INTO Compressori (Cod, Descrizione, Refrigerante, tipoCalcolo, {cols}, kCorr, kCorrPa) VALUES")
    print(",\n".join(righe_sql) + ";")


if __name__ == "__main__":
    main()
