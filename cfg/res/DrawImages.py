#!/usr/bin/env python3
"""Draws the program's icon and the two arrow bitmaps of the macro event list.

usage: DrawImages.py OUTPUT_FOLDER

Writes arrow_up.bmp and arrow_down.bmp (16 x 16, 24 bits per pixel, a red
arrow on white) and strixon.ico (32 x 32 and 16 x 16, 32 bits per pixel).
Only the standard library is used, so the build needs nothing but Python.
"""
import os
import struct
import sys

WHITE = (255, 255, 255)
RED = (220, 0, 0)


def arrow_rows(size, pointing_up):
    """Rows (top first) of a solid arrow: a triangular head over a shaft."""
    rows = []
    head = size // 2
    for y in range(size):
        row = []
        for x in range(size):
            t = y if pointing_up else size - 1 - y
            centre = (size - 1) / 2
            if 1 <= t <= head:
                inside = abs(x - centre) <= t - 0.5
            elif head < t < size - 1:
                inside = abs(x - centre) <= size / 8
            else:
                inside = False
            row.append(RED if inside else WHITE)
        rows.append(row)
    return rows


def bmp_24(rows):
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        pixels += line
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + header + pixels


def icon_image(size):
    """A dark key cap with a red key on it, as 32-bit BGRA rows, top first."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            edge = min(x, y, size - 1 - x, size - 1 - y)
            if edge == 0:
                row.append((0, 0, 0, 0))
            elif edge <= max(1, size // 16):
                row.append((40, 40, 40, 255))
            elif size // 4 <= x < size - size // 4 and size // 4 <= y < size - size // 4:
                row.append((0, 0, 210, 255))
            else:
                row.append((70, 70, 70, 255))
        rows.append(row)
    return rows


def ico_entry(size):
    rows = icon_image(size)
    xor = bytearray()
    for row in reversed(rows):
        for px in row:
            xor += bytes(px)
    mask_stride = ((size + 31) // 32) * 4
    and_mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        and_mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    return header + xor + and_mask


def ico(sizes):
    images = [ico_entry(s) for s in sizes]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for s, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    return bytes(out)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "arrow_up.bmp"), "wb") as f:
        f.write(bmp_24(arrow_rows(16, True)))
    with open(os.path.join(folder, "arrow_down.bmp"), "wb") as f:
        f.write(bmp_24(arrow_rows(16, False)))
    with open(os.path.join(folder, "strixon.ico"), "wb") as f:
        f.write(ico([32, 16]))


if __name__ == "__main__":
    main()
