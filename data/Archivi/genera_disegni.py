#!/usr/bin/env python3
"""Draws the dimensional drawings of the air-conditioner series (table
Unit_Disegni of Disegni.mdb) into Disegni/: the indoor unit in front and side
view, the remote condenser in front view and in plan, with dimension lines;
and of the chiller series: the unit in front and side view, and in plan.
Plain greyscale PNG, no libraries beyond the standard one. Run it again
after changing a series."""
import math
import os
import struct
import zlib

W, H = 480, 300
CARTA, TRATTO, QUOTA = 255, 30, 110

# series: (unit width, unit height, unit depth, condenser width, condenser height, fans), in drawing pixels
SERIE = {
    "VKA": (150, 190, 70, 170, 110, 1),
    "VKB": (200, 210, 90, 230, 120, 2),
    "VKC": (160, 200, 75, 180, 115, 1),
}

# chiller series: (width, height, depth, fans on top; 0 for a water-cooled unit), in drawing pixels
REFRIGERATORI = {
    "ORA": (260, 120, 80, 3), "ORH": (260, 120, 80, 3), "ORF": (300, 130, 90, 4),
    "ORC": (260, 120, 80, 3), "ORP": (260, 120, 80, 3), "ORR": (280, 120, 85, 3),
    "OWC": (220, 110, 70, 0), "OWP": (220, 110, 70, 0), "OME": (200, 100, 70, 0),
    "OMP": (200, 100, 70, 0), "OCA": (230, 110, 75, 2), "OCR": (230, 110, 75, 2),
    "OCW": (200, 100, 70, 0), "ORL": (300, 120, 85, 4), "OKA": (230, 110, 75, 2),
    "OKR": (230, 110, 75, 2), "OKW": (200, 100, 70, 0), "OCB": (230, 110, 75, 2),
}


class Foglio:
    def __init__(self):
        self.px = [bytearray([CARTA]) * W for _ in range(H)]

    def punto(self, x, y, c=TRATTO):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def linea(self, x0, y0, x1, y1, c=TRATTO):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.punto(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def rettangolo(self, x, y, w, h, c=TRATTO):
        self.linea(x, y, x + w, y, c)
        self.linea(x + w, y, x + w, y + h, c)
        self.linea(x + w, y + h, x, y + h, c)
        self.linea(x, y + h, x, y, c)

    def cerchio(self, cx, cy, r, c=TRATTO):
        for i in range(360):
            a = math.radians(i)
            self.punto(round(cx + r * math.cos(a)), round(cy + r * math.sin(a)), c)

    def quota_orizz(self, x0, x1, y):
        self.linea(x0, y, x1, y, QUOTA)
        for x in (x0, x1):
            self.linea(x, y - 5, x, y + 5, QUOTA)
            d = 1 if x == x0 else -1
            self.linea(x, y, x + 6 * d, y - 3, QUOTA)
            self.linea(x, y, x + 6 * d, y + 3, QUOTA)

    def quota_vert(self, x, y0, y1):
        self.linea(x, y0, x, y1, QUOTA)
        for y in (y0, y1):
            self.linea(x - 5, y, x + 5, y, QUOTA)
            d = 1 if y == y0 else -1
            self.linea(x, y, x - 3, y + 6 * d, QUOTA)
            self.linea(x, y, x + 3, y + 6 * d, QUOTA)

    def salva(self, nome):
        grezzi = b"".join(b"\x00" + bytes(r) for r in self.px)

        def blocco(tipo, dati):
            return struct.pack(">I", len(dati)) + tipo + dati + struct.pack(">I", zlib.crc32(tipo + dati) & 0xFFFFFFFF)

        with open(nome, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(blocco(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 0, 0, 0, 0)))
            f.write(blocco(b"IDAT", zlib.compress(grezzi, 9)))
            f.write(blocco(b"IEND", b""))


def ventilatori_visti_dall_alto(f, x, y, w, h, n, margine, croce):
    """n fans in a row over the box (x, y, w, h): guard ring and hub, with the
    guard's cross when `croce`."""
    passo = w // n
    for i in range(n):
        cx = x + passo * i + passo // 2
        r = min(passo, h) // 2 - margine
        f.cerchio(cx, y + h // 2, r)
        f.cerchio(cx, y + h // 2, r // 4)
        if croce:
            f.linea(cx - r, y + h // 2, cx + r, y + h // 2)
            f.linea(cx, y + h // 2 - r, cx, y + h // 2 + r)


def quote_e_fianco(f, x, y, w, h, p, scostamento, distanza):
    """Width and height dimensions of the front view and the side view of
    depth p beside it, with its width dimension."""
    f.quota_orizz(x, x + w, y + h + scostamento)
    f.quota_vert(x - 18, y, y + h)
    sx = x + w + distanza
    f.rettangolo(sx, y, p, h)  # side view
    f.quota_orizz(sx, sx + p, y + h + scostamento)


def unita(w, h, p):
    f = Foglio()
    x, y = 60, (H - h) // 2
    f.rettangolo(x, y, w, h)
    f.rettangolo(x + 10, y + 12, w - 20, h // 3)  # supply grille
    for gy in range(y + 18, y + 12 + h // 3, 6):
        f.linea(x + 14, gy, x + w - 14, gy)
    f.rettangolo(x + 10, y + h // 2, w - 20, h // 2 - 12)  # front panel
    quote_e_fianco(f, x, y, w, h, p, 18, 70)
    return f


def condensatore(w, h, ventilatori):
    f = Foglio()
    x, y = (W - w) // 2, (H - h) // 2
    f.rettangolo(x, y, w, h)
    ventilatori_visti_dall_alto(f, x, y, w, h, ventilatori, 8, True)
    f.quota_orizz(x, x + w, y + h + 18)
    f.quota_vert(x - 18, y, y + h)
    return f


def pianta(w, ventilatori):
    f = Foglio()
    p = 60
    x, y = (W - w) // 2, (H - p) // 2
    f.rettangolo(x, y, w, p)
    for i in range(1, 8):
        f.linea(x, y + i * p // 8, x + w, y + i * p // 8, QUOTA)  # coil fins
    for gx in range(x - 12, x + w + 13, w + 24):
        f.rettangolo(gx - 4, y + p, 8, 30)  # feet
    f.quota_orizz(x, x + w, y + p + 48)
    f.quota_vert(x - 24, y, y + p)
    return f


def refrigeratore(w, h, p, ventilatori):
    f = Foglio()
    x, y = 40, (H - h) // 2 + 10
    f.rettangolo(x, y, w, h)
    f.rettangolo(x - 6, y + h, w + 12, 6)  # base frame
    f.rettangolo(x + w - 50, y + h // 3, 40, h // 2)  # electrical panel
    if ventilatori:
        passo = w // ventilatori
        for i in range(ventilatori):
            cx = x + passo * i + passo // 2
            f.rettangolo(cx - passo // 2 + 6, y - 14, passo - 12, 14)  # fan guard
        for gx in range(x + 8, x + w - 60, 6):
            f.linea(gx, y + 8, gx, y + h - 8, QUOTA)  # coil fins
    else:
        for cy in (y + 20, y + 40):
            f.cerchio(x + w + 10, cy, 6)  # water connections
    quote_e_fianco(f, x, y, w, h, p, 24, 50)
    return f


def pianta_refrigeratore(w, p, ventilatori):
    f = Foglio()
    x, y = (W - w) // 2, (H - p) // 2
    f.rettangolo(x, y, w, p)
    if ventilatori:
        ventilatori_visti_dall_alto(f, x, y, w, p, ventilatori, 6, False)
    else:
        f.rettangolo(x + 10, y + 10, w // 2, p - 20)  # compressor bay
    f.quota_orizz(x, x + w, y + p + 24)
    f.quota_vert(x - 18, y, y + p)
    return f


def main():
    cartella = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Disegni")
    os.makedirs(cartella, exist_ok=True)
    for serie, (uw, uh, up, cw, ch, nv) in SERIE.items():
        unita(uw, uh, up).salva(os.path.join(cartella, serie + "_unita.png"))
        condensatore(cw, ch, nv).salva(os.path.join(cartella, serie + "_condensatore.png"))
        pianta(cw, nv).salva(os.path.join(cartella, serie + "_condensatore_pianta.png"))
    for serie, (w, h, p, nv) in REFRIGERATORI.items():
        refrigeratore(w, h, p, nv).salva(os.path.join(cartella, serie + "_refrigeratore.png"))
        pianta_refrigeratore(w, p, nv).salva(os.path.join(cartella, serie + "_refrigeratore_pianta.png"))


if __name__ == "__main__":
    main()
