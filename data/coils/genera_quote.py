#!/usr/bin/env python3
"""Writes 50_quote_batterie.sql: the header quotes of the water coils.

Table QuoteBatterie, one row per geometry, coil type and height class; the
coil geometry class finds the row of a coil with a ">=" seek on
(Geometria, Tipo, AltezzaMax), that is the smallest class that holds the
coil's finned height (mm):

  G    thread of the inlet and outlet connections, an ISO 228-1 "G"
       designation of the header table below
  KK   outer diameter of the headers, mm
  KD   water flow the connections carry at the header velocity, m3/h
  AD   centre distance of the inlet and outlet connections, mm: from the
       top tube to the bottom tube of the class's height
  RN   circuits the headers feed: the tubes of the front row of the class's
       height (one circuit per front tube, the most a coil of that height has)

Basis:
  - Tube velocity 1.5 m/s in every circuit (the design velocity of the
    physical coil model's water searches), inside the range of water
    velocities of ASHRAE Handbook - HVAC Systems and Equipment, chapter
    "Air-Cooling and Dehumidifying Coils".
  - Header velocity at most 1.2 m/s: the limit for water pipes of 50 mm and
    smaller of ASHRAE Handbook - Fundamentals, chapter "Pipe Sizing", kept
    here for the larger headers too.
  - Header sizes: the nominal pipe sizes 1/2" to 4" with their outside
    diameters rounded to the millimetre (ISO 65 / EN 10255: 21.3, 26.9,
    33.7, 42.4, 48.3, 60.3, 76.1, 88.9, 114.3 mm; 1 3/4" taken as 54 mm,
    the copper tube of EN 1057), walls 1.0 mm below 48 mm, 1.5 mm below
    76 mm, 2.0 mm below 100 mm and 2.5 mm above: the header table of the
    coil geometry class.
  - Tubes and pitches of ParametriBatterie (20_parametribatterie.sql); pi
    taken as 22/7 as in the coil model.

    python3 genera_quote.py > 50_quote_batterie.sql
"""
import math

PI = 22 / 7
V_TUBO = 1.5  # m/s
V_COLLETTORE = 1.2  # m/s

COLLETTORI = [("½''", 22), ("¾''", 28), ("1''", 35), ("1¼''", 42), ("1½''", 48),
              ("1¾''", 54), ("2''", 60), ("2½''", 76), ("3''", 89), ("4''", 114)]

# geometry: inner tube diameter mm, tube pitch across the air mm
GEOMETRIE = {"20": (8.92, 25.0), "32": (11.9, 31.75), "36": (14.88, 38.1)}
TIPI = ["BAC", "BAF"]
ALTEZZE = [300, 450, 600, 750, 900, 1050, 1200, 1500]


def parete(d):
    return 1.0 if d < 48 else 1.5 if d < 76 else 2.0 if d < 100 else 2.5


def sezione(d_mm):
    return (d_mm / 2000) ** 2 * PI


def quote(di, passo, altezza):
    circuiti = int(altezza // passo)
    portata = circuiti * sezione(di) * V_TUBO  # m3/s
    for nome, d in COLLETTORI:
        interno = d - 2 * parete(d)
        if sezione(interno) * V_COLLETTORE >= portata:
            break
    else:
        raise SystemExit("no header carries %.4f m3/s" % portata)
    kd = sezione(interno) * V_COLLETTORE * 3600
    ad = (circuiti - 1) * passo
    return nome, d, kd, ad, circuiti


def main():
    print("-- Written by genera_quote.py: header quotes of the water coils (basis in the script).")
    print()
    print("CREATE TABLE QuoteBatterie (Geometria TEXT NOT NULL COLLATE NOCASE, Tipo TEXT NOT NULL COLLATE NOCASE,")
    print("  AltezzaMax SINGLE NOT NULL, G TEXT, KK SINGLE, KD SINGLE, AD SINGLE, RN SINGLE,")
    print("  PRIMARY KEY (Geometria, Tipo, AltezzaMax));")
    print()
    righe = []
    for geom, (di, passo) in sorted(GEOMETRIE.items()):
        for tipo in TIPI:
            for h in ALTEZZE:
                g, kk, kd, ad, rn = quote(di, passo, h)
                righe.append("('%s', '%s', %d, '%s', %d, %.2f, %.2f, %d)" % (geom, tipo, h, g.replace("'", "''"), kk, kd, ad, rn))
    print("INSERT INTO QuoteBatterie VALUES\n" + ",\n".join(righe) + ";")


main()
