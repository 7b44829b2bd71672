#!/usr/bin/env python3
"""Paints the daily reward's pictures (coin, taken mark, video badge) into content/.

Run by hand from the repository root: python3 tools/pictures/reward_pictures.py
Pure Python (zlib only); every pixel is the mean of 4x4 samples, so edges are smooth.
"""
import math
import os
import struct
import zlib

OUT = os.path.join("content", "Resources", "UIInterface", "DailyBonus")
SS = 4  # samples per pixel along each axis


def save_png(path, width, height, pixels):
    """pixels: list of rows of (r, g, b, a) tuples, 0..255."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def paint(size, shade):
    """shade(x, y) -> (r, g, b, a) floats 0..1 at a point in 0..1 coordinates, or None."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) / size
                    y = (py + (sy + 0.5) / SS) / size
                    c = shade(x, y)
                    if c is None:
                        continue
                    r, g, b, a = c
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SS * SS
            a = acc[3] / n
            if a <= 0:
                row.append((0, 0, 0, 0))
                continue
            row.append(tuple(int(round(min(1.0, v / acc[3]) * 255)) for v in acc[:3])
                       + (int(round(a * 255)),))
        rows.append(row)
    return rows


def star(x, y, cx, cy, outer, inner, points=5):
    """True inside a star centred at (cx, cy), one point up."""
    dx, dy = x - cx, cy - y
    r = math.hypot(dx, dy)
    if r > outer:
        return False
    ang = math.atan2(dx, dy) % (2 * math.pi / points)
    half = math.pi / points
    t = abs(ang - half) / half  # 1 at a point, 0 between points
    # Straight edges: the edge radius between the inner and outer corner at this angle.
    a0 = half * (1 - t)
    # Solve the line from outer corner (angle 0) to inner corner (angle half) in polar form.
    ox, oy = outer, 0.0
    ix, iy = inner * math.cos(half), inner * math.sin(half)
    ex, ey = math.cos(a0), math.sin(a0)
    # Ray from the centre along (ex, ey) meets segment o-i.
    denom = ex * (iy - oy) - ey * (ix - ox)
    if abs(denom) < 1e-9:
        return r <= outer
    s = (ox * (iy - oy) - oy * (ix - ox)) / denom
    return r <= s


def coin(x, y):
    r = math.hypot(x - 0.5, y - 0.5)
    if r > 0.47:
        return None
    light = 0.5 - (x - 0.5) * 0.6 - (y - 0.5) * 0.9  # lit from the top left
    if r > 0.40:  # rim
        k = 0.75 + 0.35 * light
        return (0.80 * k, 0.55 * k, 0.10 * k, 1.0)
    if r > 0.36:  # groove
        return (0.62, 0.40, 0.05, 1.0)
    if star(x, y, 0.5, 0.52, 0.24, 0.10):
        return (1.0, 0.93, 0.55, 1.0)
    k = 0.82 + 0.3 * light
    return (min(1.0, 0.98 * k), min(1.0, 0.76 * k), 0.18 * k, 1.0)


def seg_dist(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - (ax + t * vx), py - (ay + t * vy))


def done(x, y):
    r = math.hypot(x - 0.5, y - 0.5)
    if r > 0.46:
        return None
    if r > 0.41:
        return (1.0, 1.0, 1.0, 1.0)
    tick = min(seg_dist(x, y, 0.27, 0.52, 0.43, 0.68), seg_dist(x, y, 0.43, 0.68, 0.74, 0.34))
    if tick < 0.065:
        return (1.0, 1.0, 1.0, 1.0)
    return (0.16, 0.62, 0.30, 1.0)


def video(x, y):
    # A rounded screen with a play triangle.
    dx = max(abs(x - 0.5) - 0.36, 0.0)
    dy = max(abs(y - 0.5) - 0.26, 0.0)
    if math.hypot(dx, dy) > 0.1:
        return None
    inside = (x > 0.40 and x < 0.66 and abs(y - 0.5) < (0.66 - x) * 0.62)
    if inside:
        return (0.95, 0.45, 0.10, 1.0)
    return (1.0, 1.0, 1.0, 1.0)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, size, shade in (("Coin", 128, coin), ("Done", 128, done), ("Video", 64, video)):
        save_png(os.path.join(OUT, name + ".png"), size, size, paint(size, shade))
        print("wrote", os.path.join(OUT, name + ".png"))


if __name__ == "__main__":
    main()
