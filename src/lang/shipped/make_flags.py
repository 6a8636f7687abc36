#!/usr/bin/env python3
"""Draws the flag pictures of the shipped languages as 24-bit BMP files.

Run it in this folder after changing a drawing: python3 make_flags.py
Each flag is 60 x 40 pixels; the options window scales it into its slot.
"""
import struct

W, H = 60, 40

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
RED = (206, 17, 38)
GOLD = (255, 206, 0)
GREEN = (0, 146, 70)
BLUE = (0, 85, 164)
SP_RED = (170, 21, 27)
SP_YELLOW = (241, 191, 0)
GREY = (200, 200, 200)
DARK = (90, 90, 90)
SEA = (60, 120, 200)


def bands(colours, horizontal, weights=None):
    weights = weights or [1] * len(colours)
    total = sum(weights)

    def pixel(x, y):
        pos, size = (y, H) if horizontal else (x, W)
        edge = 0
        for colour, weight in zip(colours, weights):
            edge += weight
            if pos * total < edge * size:
                return colour
        return colours[-1]

    return pixel


def cross(x, y):
    return RED if abs(x - W // 2 + 0.5) < 4 or abs(y - H // 2 + 0.5) < 4 else WHITE


def default_flag(x, y):
    if x < 2 or y < 2 or x >= W - 2 or y >= H - 2:
        return DARK
    if (x - W / 2 + 0.5) ** 2 + (y - H / 2 + 0.5) ** 2 < 13 ** 2:
        return SEA
    return GREY


FLAGS = {
    "English": cross,
    "Deutsch": bands([BLACK, RED, GOLD], horizontal=True),
    "Italiano": bands([GREEN, WHITE, RED], horizontal=False),
    "Français": bands([BLUE, WHITE, RED], horizontal=False),
    "Español": bands([SP_RED, SP_YELLOW, SP_RED], horizontal=True, weights=[1, 2, 1]),
    "DefaultFlag": default_flag,
}


def framed(pixel):
    # A thin grey frame keeps a white band apart from a white background.
    def framed_pixel(x, y):
        if x == 0 or y == 0 or x == W - 1 or y == H - 1:
            return (128, 128, 128)
        return pixel(x, y)

    return framed_pixel


def write_bmp(path, pixel):
    row_size = (W * 3 + 3) // 4 * 4
    image = bytearray()
    for y in range(H - 1, -1, -1):  # bottom row first
        row = bytearray()
        for x in range(W):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        image += row + bytes(row_size - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + image)


if __name__ == "__main__":
    for name, pixel in FLAGS.items():
        write_bmp(name + ".bmp", framed(pixel))
