#!/usr/bin/env python3
"""Draws the maker's logo of the data sheets into Image/LogoOrvisel.png: a
blue disc with a white snowflake beside the word ORVISEL in block capitals.
Plain PNG, standard library only. Run it again after changing the logo."""
import math
import os
import struct
import zlib

W, H = 520, 200
BLU = (31, 78, 121)
BIANCO = (255, 255, 255)
AZZURRO = (120, 170, 215)

# 5 x 7 block capitals of the word
LETTERE = {
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
}


def disegna():
    px = [[BIANCO] * W for _ in range(H)]

    def punto(x, y, c):
        if 0 <= x < W and 0 <= y < H:
            px[y][x] = c

    # disc with a six-armed snowflake
    cx, cy, r = 100, 100, 88
    for y in range(H):
        for x in range(200):
            if math.hypot(x - cx, y - cy) <= r:
                punto(x, y, BLU)
    for k in range(6):
        a = k * math.pi / 3
        for t in range(0, 70):
            for w in range(-3, 4):
                x = cx + t * math.cos(a) - w * math.sin(a)
                y = cy + t * math.sin(a) + w * math.cos(a)
                punto(int(round(x)), int(round(y)), BIANCO)
        for ramo in (-1, 1):  # side branches
            b = a + ramo * math.pi / 4
            bx, by = cx + 40 * math.cos(a), cy + 40 * math.sin(a)
            for t in range(0, 24):
                for w in range(-2, 3):
                    x = bx + t * math.cos(b) - w * math.sin(b)
                    y = by + t * math.sin(b) + w * math.cos(b)
                    punto(int(round(x)), int(round(y)), BIANCO)

    # the word, 6 px to a dot
    x0, y0, dot = 212, 79, 6
    for i, ch in enumerate("ORVISEL"):
        for riga, bits in enumerate(LETTERE[ch]):
            for col, b in enumerate(bits):
                if b == "1":
                    for dy in range(dot):
                        for dx in range(dot):
                            punto(x0 + i * 42 + col * dot + dx, y0 + riga * dot + dy, BLU)
    for x in range(212, 500):  # underline
        for y in range(130, 134):
            punto(x, y, AZZURRO)
    return px


def png(px, path):
    raw = b"".join(b"\x00" + bytes(c for p in riga for c in p) for riga in px)

    def chunk(tipo, dati):
        return struct.pack(">I", len(dati)) + tipo + dati + struct.pack(">I", zlib.crc32(tipo + dati) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    qui = os.path.dirname(os.path.abspath(__file__))
    png(disegna(), os.path.join(qui, "Image", "LogoOrvisel.png"))
