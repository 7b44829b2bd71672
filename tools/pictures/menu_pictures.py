#!/usr/bin/env python3
"""Paints the lucky-draw and rate-us pictures (RGBA PNG, supersampled shapes).

    python3 tools/pictures/menu_pictures.py content/Resources
"""
import math, struct, sys, zlib, os

def write_png(path, w, h, px):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            r, g, b, a = px[y * w + x]
            raw += bytes((int(r), int(g), int(b), int(a)))
    def chunk(t, d):
        c = struct.pack(">I", len(d)) + t + d
        return c + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "wb").write(data)

def render(w, h, shade, ss=4):
    """shade(u, v) -> (r, g, b, a) in 0..1 for u, v in 0..1 (v down)."""
    px = []
    for y in range(h):
        for x in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    u = (x + (sx + 0.5) / ss) / w
                    v = (y + (sy + 0.5) / ss) / h
                    r, g, b, a = shade(u, v)
                    acc[0] += r * a; acc[1] += g * a; acc[2] += b * a; acc[3] += a
            n = ss * ss
            a = acc[3] / n
            if a > 0:
                px.append((acc[0] / acc[3] * 255, acc[1] / acc[3] * 255, acc[2] / acc[3] * 255, a * 255))
            else:
                px.append((0, 0, 0, 0))
    return px

def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))

def coin(u, v):
    x, y = u - 0.5, v - 0.5
    d = math.hypot(x, y)
    if d > 0.47: return (0, 0, 0, 0)
    rim = (0.72, 0.48, 0.08)
    face = (0.99, 0.80, 0.22)
    light = (1.0, 0.95, 0.62)
    if d > 0.41: c = rim
    elif d > 0.36: c = (0.93, 0.66, 0.14)
    elif 0.30 < d < 0.33: c = (0.85, 0.58, 0.12)
    else:
        c = mix(face, light, max(0.0, -(x + y) * 1.4))
        # a raised star in the middle
        ang = math.atan2(y, x)
        r = 0.17 * (0.6 + 0.4 * math.cos(5 * (ang + math.pi / 2))) + 0.05
        if d < r: c = mix(c, (0.9, 0.6, 0.1), 0.55)
    shine = max(0.0, 0.3 - math.hypot(x + 0.16, y + 0.18)) * 1.2
    c = mix(c, (1, 1, 1), min(shine, 0.5))
    return (*c, 1.0)

def rounded(u, v, r, inset=0.0):
    x, y = abs(u - 0.5) - (0.5 - inset - r), abs(v - 0.5) - (0.5 - inset - r)
    return math.hypot(max(x, 0), max(y, 0)) + min(max(x, y), 0) - r  # <0 inside

def slot(u, v):
    d = rounded(u, v, 0.14, 0.02)
    if d > 0: return (0, 0, 0, 0)
    # white tile, a little lighter at the top edge so the tint reads as a raised face
    edge = -d
    t = 1.0 if edge > 0.04 else 0.82
    top = 1.0 - 0.18 * v
    return (t * top, t * top, t * top, 1.0)

def frame(u, v):
    d = rounded(u, v, 0.14, 0.0)
    if d > 0: return (0, 0, 0, 0)
    if d > -0.055: return (1.0, 1.0, 1.0, 1.0)
    if d > -0.085: return (1.0, 0.85, 0.3, 0.5 * (1 + (d + 0.085) / 0.03))
    return (0, 0, 0, 0)

def ring(u, v):
    x, y = u - 0.5, v - 0.5
    d = math.hypot(x, y)
    if d > 0.5 or d < 0.30: return (0, 0, 0, 0)
    if d > 0.485 or d < 0.315: return (0.95, 0.72, 0.25, 1.0)
    # dark band with faint spokes between the ten slots
    ang = (math.atan2(y, x) / (2 * math.pi) * 10) % 1.0
    spoke = 1.0 if abs(ang - 0.5) < 0.015 else 0.0
    base = (0.16, 0.1, 0.08)
    return (*mix(base, (0.55, 0.35, 0.15), spoke * 0.6), 0.95)

def glow(u, v):
    x, y = u - 0.5, v - 0.5
    d = math.hypot(x, y) * 2
    if d > 1: return (0, 0, 0, 0)
    ang = math.atan2(y, x)
    rays = 0.5 + 0.5 * math.cos(12 * ang)
    a = (1 - d) ** 1.5 * (0.45 + 0.55 * rays)
    return (1.0, 0.86, 0.4, min(a, 1.0))

def draw_button(u, v):
    x, y = u - 0.5, v - 0.5
    d = math.hypot(x, y)
    if d > 0.49: return (0, 0, 0, 0)
    if d > 0.44: return (0.98, 0.78, 0.28, 1.0)
    if d > 0.42: return (0.6, 0.35, 0.08, 1.0)
    c = mix((0.86, 0.2, 0.16), (0.55, 0.07, 0.06), min(1.0, max(0.0, v * 1.1)))
    shine = max(0.0, 0.22 - math.hypot(x + 0.1, y + 0.2)) * 2.0
    return (*mix(c, (1, 0.9, 0.85), min(shine, 0.45)), 1.0)

def watch(u, v):
    x, y = u - 0.5, v - 0.5
    d = math.hypot(x, y)
    if d > 0.47: return (0, 0, 0, 0)
    tri = x > -0.13 and abs(y) < 0.2 - (x + 0.13) * 0.2 / 0.33 and x < 0.2
    if tri: return (1, 1, 1, 1)
    if d > 0.41: return (1.0, 1.0, 1.0, 1.0)
    return (0.12, 0.55, 0.78, 1.0)

STAR = []
for k in range(10):
    a = -math.pi / 2 + k * math.pi / 5
    r = 0.95 if k % 2 == 0 else 0.40
    STAR.append((r * math.cos(a), r * math.sin(a)))

def star_shape(u, v):
    """Signed distance-ish: negative inside the five-pointed star."""
    x, y = (u - 0.5) * 2, (v - 0.54) * 2
    inside = False
    n = len(STAR)
    best = 9.0
    for k in range(n):
        (x1, y1), (x2, y2) = STAR[k], STAR[(k + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            inside = not inside
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return -best if inside else best

def star(u, v, half, filled):
    # a half star is painted into its own half-width picture
    if half == "left": u = u * 0.5
    if half == "right": u = 0.5 + u * 0.5
    d = star_shape(u, v)
    if d > 0: return (0, 0, 0, 0)
    if filled:
        c = mix((1.0, 0.84, 0.25), (1.0, 0.95, 0.6), max(0, 0.5 - v))
        if d > -0.06: c = (0.85, 0.55, 0.1)
        return (*c, 1.0)
    c = (0.32, 0.34, 0.38) if d < -0.07 else (0.55, 0.57, 0.62)
    return (*c, 1.0)

if __name__ == "__main__":
    root = sys.argv[1]
    jobs = [
        ("UIInterface/LuckDraw/Coin.png", 96, 96, coin),
        ("UIInterface/LuckDraw/Slot.png", 96, 96, slot),
        ("UIInterface/LuckDraw/SlotFrame.png", 128, 128, frame),
        ("UIInterface/LuckDraw/Ring.png", 512, 512, ring),
        ("UIInterface/LuckDraw/Glow.png", 256, 256, glow),
        ("UIInterface/LuckDraw/Watch.png", 64, 64, watch),
        ("UIInterface/LuckDraw/DrawButton.png", 256, 256, draw_button),
        ("UIInterface/RateUs/StarLeft.png", 32, 64, lambda u, v: star(u, v, "left", True)),
        ("UIInterface/RateUs/StarRight.png", 32, 64, lambda u, v: star(u, v, "right", True)),
        ("UIInterface/RateUs/StarEmpty.png", 64, 64, lambda u, v: star(u, v, "both", False)),
    ]
    for path, w, h, fn in jobs:
        write_png(os.path.join(root, path), w, h, render(w, h, fn, 3 if w > 200 else 4))
        print(path)
