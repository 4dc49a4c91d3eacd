#!/usr/bin/python3
"""Draws the display program's three bitmaps as 8-bit palette BMP files.

    make_bitmaps.py OUTDIR

gamma_curve.bmp (640 x 45): a grey ramp corrected by gamma 2.2 with the curve
drawn over it; color_temperature.bmp (640 x 45): a warm-to-cold colour ramp;
slider.bmp (30 x 34): the upward-pointing slider marker. Only the standard
library is used, and the output depends on nothing but this file.
"""
import os
import struct
import sys

GAMMA = 2.2


def write_bmp(path, width, height, palette, pixel):
    """Writes a bottom-up 8-bit BMP; pixel(x, y) gives the palette index."""
    assert len(palette) == 256
    stride = (width + 3) & ~3
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytes(pixel(x, y) for x in range(width))
        rows += row + bytes(stride - width)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(pal)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(rows), 2835, 2835, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + pal + rows)


def lerp(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def gamma_curve(path):
    width, height = 640, 45
    curve_index, grid_index = 254, 255
    # 0..253 grey levels, then the curve and grid colours.
    palette = [(round(i * 255 / 253),) * 3 for i in range(254)] + [(255, 200, 0), (90, 90, 90)]
    curve_y = []
    for x in range(width):
        t = x / (width - 1)
        curve_y.append(round((height - 3) * (1 - t ** GAMMA)) + 1)

    def pixel(x, y):
        if abs(y - curve_y[x]) <= 1:
            return curve_index
        if x % 80 == 0 or y == height // 2:
            return grid_index
        return round(((x / (width - 1)) ** (1 / GAMMA)) * 253)

    write_bmp(path, width, height, palette, pixel)


def color_temperature(path):
    width, height = 640, 45
    warm, neutral, cold = (255, 120, 20), (255, 246, 236), (150, 185, 255)
    palette = []
    for i in range(256):
        t = i / 255
        palette.append(lerp(warm, neutral, t * 2) if t < 0.5 else lerp(neutral, cold, (t - 0.5) * 2))

    def pixel(x, y):
        return round(x * 255 / (width - 1))

    write_bmp(path, width, height, palette, pixel)


def slider(path):
    width, height = 30, 34
    # The window region cuts the marker's outline; the bitmap shades it from
    # a white tip to a grey foot, with a dark edge where the region cuts.
    palette = [lerp((255, 255, 255), (120, 120, 120), i / 255) for i in range(255)] + [(30, 30, 30)]
    tip, left, right = (14, 2), (1, 32), (28, 32)

    def inside_margin(x, y):
        if y < tip[1] + 2 or y > left[1] - 2:
            return False
        half = (y - tip[1]) * (right[0] - left[0]) / (2 * (left[1] - tip[1]))
        return abs(x + 0.5 - (tip[0] + 0.5)) < half - 1.5

    def pixel(x, y):
        if not inside_margin(x, y):
            return 255
        return min(254, round(y * 254 / (height - 1)))

    write_bmp(path, width, height, palette, pixel)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    gamma_curve(os.path.join(out, "gamma_curve.bmp"))
    color_temperature(os.path.join(out, "color_temperature.bmp"))
    slider(os.path.join(out, "slider.bmp"))


if __name__ == "__main__":
    main()
