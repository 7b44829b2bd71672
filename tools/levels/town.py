"""Street-grid towns: blocks of buildings between streets, cover along the kerbs. Routes run on
street centre lines, so props keep to the sides."""
import random

import props


def fill_block(L, x0, z0, x1, z1, rng, style, margin=1.2, max_h=None):
    """Two to four buildings in the block [x0,x1] x [z0,z1], with alleys between them."""
    w, d = x1 - x0, z1 - z0
    split_x = w > d
    cuts = rng.choice([1, 2]) if max(w, d) > 16 else 1
    parts = []
    if split_x:
        edges = sorted(rng.uniform(0.35, 0.65) * w for _ in range(cuts))
        xs = [x0] + [x0 + e for e in edges] + [x1]
        parts = [(xs[i], z0, xs[i + 1], z1) for i in range(len(xs) - 1)]
    else:
        edges = sorted(rng.uniform(0.35, 0.65) * d for _ in range(cuts))
        zs = [z0] + [z0 + e for e in edges] + [z1]
        parts = [(x0, zs[i], x1, zs[i + 1]) for i in range(len(zs) - 1)]
    for (a, b, c, e) in parts:
        bw, bd = c - a - 2 * margin, e - b - 2 * margin
        if bw < 3 or bd < 3:
            continue
        h = rng.choice(style["heights"])
        if max_h:
            h = min(h, max_h)
        color = rng.choice(style["walls"])
        sides = ["n", "s", "e", "w"]
        props.building(L, (a + c) / 2, (b + e) / 2, bw, bd, h, color, style.get("texture", "plaster"),
                       roof=style.get("roof", (0.35, 0.33, 0.3)), door_side=rng.choice(sides),
                       window=style.get("window", props.DARK_GLASS))


def kerb_cover(L, street, rng, style, count=4, offset=None):
    """Crates, barrels and sandbags along both sides of a street.
    street: ('x', x_centre, z_from, z_to, width) for a north-south street, or ('z', ...)."""
    axis, c, a, b, width = street
    offset = offset if offset is not None else width / 2 - 1.0
    span = b - a
    for i in range(count):
        t = a + span * (i + 0.5) / count + rng.uniform(-1.5, 1.5)
        side = 1 if i % 2 == 0 else -1
        kind = rng.choice(style.get("cover", ["crate", "barrel", "sandbags", "crate"]))
        if axis == "x":
            x, z, rot = c + side * offset, t, 0
        else:
            x, z, rot = t, c + side * offset, 90
        if kind == "crate":
            props.crate(L, x, z, 1.1, stack=rng.choice([1, 1, 2]), rot=rng.uniform(-20, 20))
        elif kind == "barrel":
            props.barrel(L, x, z, explosive=rng.random() < 0.35)
        elif kind == "sandbags":
            props.sandbags(L, x if axis == "z" else c + side * (offset - 0.2),
                           z if axis == "x" else c + side * (offset - 0.2), 2.4,
                           rot=90 if axis == "x" else 0)
        elif kind == "car":
            props.car(L, c + side * (offset - 0.3) if axis == "x" else x,
                      z if axis == "x" else c + side * (offset - 0.3),
                      rot=0 if axis == "x" else 90, color=rng.choice(style["cars"]))


def seeded(name):
    return random.Random(sum(ord(ch) * (i + 1) for i, ch in enumerate(name)))
