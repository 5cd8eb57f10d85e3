#!/usr/bin/env python3
"""Draws the data-sheet pictures of the air-conditioner series (table
ImageReport) into Image/: an indoor unit with its front grille beside its
air-cooled condenser with fans, in the series' colour; a chilled-water or
water-cooled unit (no fans) with its water connections instead; a unit for
the customer's condenser with its capped refrigerant connections. The chiller series get an
outdoor cabinet: finned coils under a row of fans when air-cooled, closed
panels with water connections otherwise. Plain PNG, no libraries beyond the
standard one. Run it again after changing a series."""
import math
import os
import struct
import zlib

W, H = 520, 320
SFONDO = (255, 255, 255)
TRATTO = (40, 40, 48)

# picture code: (cabinet colour, number of condenser fans; 0 water
# connections, ATTACCHI_CLIENTE refrigerant connections for the customer's condenser)
ATTACCHI_CLIENTE = -1
SERIE = {
    "VKA": ((70, 120, 180), 1),
    "VKB": ((60, 150, 110), 2),
    "VKC": ((190, 120, 60), 1),
    "VKW": ((90, 110, 160), 0),
    "VMP": ((120, 140, 70), 1),
    "VMV": ((100, 100, 150), 2),
    "VMS": ((200, 150, 40), 1),
    "VMI": ((140, 90, 120), 0),
    "VKH": ((190, 120, 60), 0),
    "VKL": ((70, 120, 180), 0),
    "VKR": ((70, 120, 180), ATTACCHI_CLIENTE),
}
# chiller series: (cabinet colour, fans on top; 0 for a water-cooled unit)
REFRIGERATORI = {
    "ORA": ((70, 120, 180), 3), "ORH": ((180, 80, 70), 3), "ORF": ((60, 150, 170), 4),
    "ORC": ((110, 130, 150), 3), "ORP": ((170, 110, 80), 3), "ORR": ((120, 100, 160), 3),
    "OWC": ((80, 100, 140), 0), "OWP": ((160, 90, 90), 0), "OME": ((100, 120, 100), 0),
    "OMP": ((150, 120, 90), 0), "OCA": ((90, 140, 110), 2), "OCR": ((160, 140, 70), 2),
    "OCW": ((90, 110, 120), 0), "ORL": ((200, 150, 40), 4), "OKA": ((70, 150, 130), 2),
    "OKR": ((170, 120, 60), 2), "OKW": ((80, 120, 130), 0), "OCB": ((120, 150, 90), 2),
}
ACQUA_FREDDA = (40, 110, 220)
ACQUA_CALDA = (210, 60, 50)


class Tela:
    def __init__(self):
        self.px = [[SFONDO] * W for _ in range(H)]

    def punto(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def rettangolo(self, x0, y0, x1, y1, c, pieno=True):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if pieno or y in (y0, y1) or x in (x0, x1):
                    self.punto(x, y, c)

    def cerchio(self, cx, cy, r, c, spessore=2):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d = math.hypot(x - cx, y - cy)
                if r - spessore <= d <= r:
                    self.punto(x, y, c)

    def pale(self, cx, cy, r, c):
        for k in range(3):
            a0 = k * 2 * math.pi / 3
            for i in range(r):
                for da in (-0.25, 0, 0.25):
                    a = a0 + da * (1 - i / r)
                    self.punto(int(cx + i * math.cos(a)), int(cy + i * math.sin(a)), c)

    def png(self, percorso):
        grezzo = b"".join(b"\x00" + bytes(v for p in riga for v in p) for riga in self.px)

        def blocco(tipo, dati):
            return struct.pack(">I", len(dati)) + tipo + dati + struct.pack(">I", zlib.crc32(tipo + dati))

        with open(percorso, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(blocco(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)))
            f.write(blocco(b"IDAT", zlib.compress(grezzo, 9)))
            f.write(blocco(b"IEND", b""))


def disegna(colore, ventilatori):
    t = Tela()
    chiaro = tuple(min(255, v + 70) for v in colore)
    # Indoor unit: cabinet, grille, filter door.
    t.rettangolo(30, 40, 200, 290, colore)
    t.rettangolo(30, 40, 200, 290, TRATTO, pieno=False)
    for y in range(60, 140, 8):
        t.rettangolo(45, y, 185, y + 3, chiaro)
    t.rettangolo(45, 160, 185, 275, chiaro)
    t.rettangolo(45, 160, 185, 275, TRATTO, pieno=False)
    if ventilatori == ATTACCHI_CLIENTE:
        # Liquid and gas lines ending in capped connections.
        t.rettangolo(200, 250, 290, 253, TRATTO)
        t.rettangolo(200, 262, 290, 264, TRATTO)
        t.rettangolo(290, 244, 300, 258, TRATTO)
        t.rettangolo(290, 257, 300, 270, TRATTO)
        return t
    if ventilatori == 0:
        # Water connections: supply and return.
        t.rettangolo(200, 250, 300, 255, ACQUA_FREDDA)
        t.rettangolo(200, 266, 300, 271, ACQUA_CALDA)
        t.rettangolo(300, 244, 312, 261, TRATTO)
        t.rettangolo(300, 260, 312, 277, TRATTO)
        return t
    # Condenser: casing, fans seen from above.
    larg = 110 * ventilatori + 30
    x0 = 240
    t.rettangolo(x0, 150, x0 + larg, 290, chiaro)
    t.rettangolo(x0, 150, x0 + larg, 290, TRATTO, pieno=False)
    for k in range(ventilatori):
        cx = x0 + 70 + 110 * k
        t.cerchio(cx, 220, 48, TRATTO, 3)
        t.pale(cx, 220, 44, colore)
    # Refrigerant lines between the two.
    t.rettangolo(200, 250, x0, 253, TRATTO)
    t.rettangolo(200, 262, x0, 264, TRATTO)
    return t


def refrigeratore(colore, ventilatori):
    t = Tela()
    chiaro = tuple(min(255, v + 70) for v in colore)
    # Cabinet on its base frame.
    t.rettangolo(30, 110, 490, 280, colore)
    t.rettangolo(30, 110, 490, 280, TRATTO, pieno=False)
    t.rettangolo(20, 280, 500, 292, TRATTO)
    # Electrical panel door.
    t.rettangolo(400, 200, 475, 270, chiaro)
    t.rettangolo(400, 200, 475, 270, TRATTO, pieno=False)
    if ventilatori == 0:
        # Closed panels with louvres; water connections of both circuits.
        for y in range(125, 265, 10):
            t.rettangolo(45, y, 385, y + 4, chiaro)
        for k, c in enumerate((ACQUA_FREDDA, ACQUA_CALDA, ACQUA_FREDDA, ACQUA_CALDA)):
            y = 130 + 14 * k
            t.rettangolo(490, y, 512, y + 6, c)
        return t
    # Finned coils along the side, fans in a row on top.
    for x in range(45, 385, 5):
        t.rettangolo(x, 125, x + 2, 265, chiaro)
    t.rettangolo(45, 125, 385, 265, TRATTO, pieno=False)
    passo = 460 // ventilatori
    for k in range(ventilatori):
        cx = 30 + passo * k + passo // 2
        t.rettangolo(cx - passo // 2 + 8, 88, cx + passo // 2 - 8, 110, chiaro)
        t.rettangolo(cx - passo // 2 + 8, 88, cx + passo // 2 - 8, 110, TRATTO, pieno=False)
        t.cerchio(cx, 60, 30, TRATTO, 3)
        t.pale(cx, 60, 27, colore)
    return t


def main():
    cartella = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Image")
    os.makedirs(cartella, exist_ok=True)
    for codice, (colore, ventilatori) in SERIE.items():
        disegna(colore, ventilatori).png(os.path.join(cartella, codice + ".png"))
    for codice, (colore, ventilatori) in REFRIGERATORI.items():
        refrigeratore(colore, ventilatori).png(os.path.join(cartella, codice + ".png"))


if __name__ == "__main__":
    main()
