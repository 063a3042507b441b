#!/usr/bin/env python3
"""Draws Quib's application icon (a pin flag on a green, with a protractor
arc) and writes it as a Windows .ico with 16, 32 and 48 pixel images.

Usage: make_icon.py OUTPUT.ico
"""
import math
import struct
import sys


def draw(size):
    """Returns rows of (r, g, b, a) tuples, top row first."""
    s = size / 32.0
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]
    cx, cy, radius = size / 2 - 0.5, size / 2 - 0.5, size / 2 - 0.5
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - cx, y - cy)
            if d <= radius:
                px[y][x] = (34, 139, 34, 255)  # the green
            if radius - 2.2 * s <= d <= radius:
                px[y][x] = (255, 255, 255, 255)  # protractor rim
    # Protractor ticks on the rim every 30 degrees.
    for deg in range(0, 360, 30):
        a = math.radians(deg)
        for t in range(int(3 * s) + 1):
            r = radius - 2 * s - t
            x, y = int(round(cx + r * math.cos(a))), int(round(cy - r * math.sin(a)))
            if 0 <= x < size and 0 <= y < size:
                px[y][x] = (255, 66, 66, 255)
    # Flag pole and a red pennant.
    pole_x = int(round(14 * s))
    for y in range(int(6 * s), int(25 * s)):
        for w in range(max(1, int(round(s)))):
            px[y][pole_x + w] = (250, 250, 250, 255)
    for y in range(int(6 * s), int(13 * s)):
        span = int((13 * s - y) * 1.3)
        for x in range(pole_x + 1, min(size, pole_x + 2 + span)):
            px[y][x] = (220, 30, 30, 255)
    # The hole.
    for y in range(int(24 * s), int(27 * s)):
        for x in range(int(11 * s), int(19 * s)):
            px[y][x] = (20, 40, 20, 255)
    return px


def bmp_entry(size):
    rows = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(
        struct.pack("BBBB", b, g, r, a) for row in reversed(rows) for (r, g, b, a) in row
    )
    mask_row = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        out = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                out[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(out)
    return header + pixels + mask


def main():
    sizes = [16, 32, 48]
    images = [bmp_entry(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, img in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    out += b"".join(images)
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
