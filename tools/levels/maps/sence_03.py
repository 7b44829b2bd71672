"""Map 4, a jungle village: a ring path and two cross paths through the trees, thatched huts,
a longhouse and rocks between them, green haze. Clearing, no allies."""
import math

import common
import props
import town
from kit import Level
from scene import Standard

R = [(-28, -12), (-12, -28), (12, -28), (28, -12), (28, 12), (12, 28), (-12, 28), (-28, 12)]
N1, C, S1, E1, W1 = (0, 28), (0, 0), (0, -28), (28, 0), (-28, 0)


def p3(p):
    return (p[0], 0, p[1])


def seg_dist(p, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    t = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - az) * dz) / (dx * dx + dz * dz or 1)))
    return math.hypot(p[0] - ax - t * dx, p[1] - az - t * dz)


def hut(L, x, z, w, d, rot, wall=(0.55, 0.4, 0.25), thatch=(0.62, 0.52, 0.3)):
    h = 2.8
    L.block("Hut", (x, h / 2, z), (w, h, d), wall, "crate", tile=1.5, rot_y=rot)
    a = math.radians(rot)
    for s in (-1, 1):
        # Two roof slopes meeting over the ridge.
        ox, oz = math.cos(a) * s * w * 0.26, -math.sin(a) * s * w * 0.26
        L.deco("Thatch", (x + ox, h + 0.75, z + oz), (w * 0.62, 0.18, d + 0.8), thatch, "rags",
               rot=(0, rot, -s * 33))
    L.deco("HutDoor", (x + math.sin(a) * (d / 2 + 0.03), 1.0, z + math.cos(a) * (d / 2 + 0.03)),
           (1.0, 2.0, 0.06), (0.2, 0.14, 0.08), rot=(0, rot, 0))


def build():
    L = Level("sence_03", 45)
    rng = town.seeded(L.name)
    props.floor(L, (92, 92), (0.35, 0.45, 0.22), "grass", tile=5.0)
    props.perimeter(L, 6.0, (0.2, 0.32, 0.15), "grass")
    paths = [(R[i], R[(i + 1) % 8]) for i in range(8)]
    paths += [((0, -42), (0, 42)), ((-42, 0), (42, 0))]
    spawns_e = [(0, 40), (-12, 38), (12, 38), (40, 0), (-40, 0)]
    spawns_p = [(0, -40), (-14, -38), (14, -38)]
    firsts = [N1, R[6], R[5], E1, W1, S1, R[1], R[2]]
    paths += list(zip(spawns_e + spawns_p, firsts))
    for a, b in paths[:10]:
        length = math.dist(a, b)
        ang = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
        L.deco("Path", ((a[0] + b[0]) / 2, 0.015, (a[1] + b[1]) / 2), (4.0, 0.02, length + 4),
               (0.45, 0.36, 0.24), "dirt", rot=(0, ang, 0))
    placed = []

    def free(x, z, r_path, r_obj):
        if abs(x) > 41 or abs(z) > 41:
            return False
        if any(seg_dist((x, z), a, b) < r_path for a, b in paths):
            return False
        return all(math.hypot(x - px, z - pz) > r_obj + pr for px, pz, pr in placed)

    # The longhouse and the huts first, then rocks and trees wherever room is left.
    L.block("Longhouse", (-12, 1.8, 12), (12, 3.6, 6), (0.5, 0.36, 0.22), "crate", tile=1.5,
            rot_y=45)
    for s in (-1, 1):
        L.deco("LonghouseRoof", (-12 + s * 1.2, 4.3, 12 - s * 1.2), (4.6, 0.2, 13.5),
               (0.6, 0.5, 0.28), "rags", rot=(0, 45, -s * 32))
    placed.append((-12, 12, 7.5))
    tries = 0
    huts = 0
    while huts < 16 and tries < 2000:
        tries += 1
        x, z = rng.uniform(-40, 40), rng.uniform(-40, 40)
        if free(x, z, 6.0, 3.5):
            hut(L, x, z, rng.uniform(3.8, 5.0), rng.uniform(3.8, 5.0), rng.uniform(0, 360))
            placed.append((x, z, 3.5))
            huts += 1
    for _ in range(14):
        for _t in range(200):
            x, z = rng.uniform(-40, 40), rng.uniform(-40, 40)
            if free(x, z, 3.2, 1.5):
                s = rng.uniform(1.0, 2.2)
                L.block("Rock", (x, s * 0.35, z), (s * 1.3, s * 0.9, s), (0.42, 0.42, 0.38),
                        "concrete", mesh_="sphere", rot_y=rng.uniform(0, 180))
                placed.append((x, z, s * 0.7))
                break
    trees = 0
    for _t in range(4000):
        if trees >= 70:
            break
        x, z = rng.uniform(-41, 41), rng.uniform(-41, 41)
        if free(x, z, 3.0, 1.6):
            if rng.random() < 0.35:
                props.palm(L, x, z, h=rng.uniform(6, 9))
            else:
                props.tree(L, x, z, h=rng.uniform(6, 11),
                           leaves=rng.choice([(0.15, 0.38, 0.12), (0.2, 0.45, 0.15),
                                              (0.12, 0.32, 0.1)]))
            placed.append((x, z, 1.2))
            trees += 1
    # Crates and barrels by the huts near the centre; a totem by the crossing.
    for x, z in ((4.5, 5), (-5, -4.5), (5, -5.5), (-4.5, 26.0), (24.5, 4.0), (-24.5, -4.5)):
        if free(x, z, 3.0, 1.0):
            props.crate(L, x, z, 1.0, stack=rng.choice([1, 2]), rot=rng.uniform(0, 40))
            placed.append((x, z, 0.8))
    L.block("Totem", (4, 2.0, 4), (0.8, 4.0, 0.8), (0.45, 0.28, 0.15), "crate", tile=1.0)

    render = common.render_settings(
        sun_dir=(0.2, -0.9, 0.3), sun=(0.95, 0.95, 0.8), ambient=(0.36, 0.42, 0.32),
        sky_top=(0.35, 0.55, 0.6), sky_horizon=(0.7, 0.8, 0.65), sky_bottom=(0.3, 0.38, 0.25),
        fog=((0.55, 0.65, 0.5), 18.0, 95.0), sun_disc=(1.0, 0.95, 0.75))
    es = [(p3(p), 180 if p[1] > 20 else (-90 if p[0] > 0 else 90)) for p in spawns_e]
    er = [[p3(q) for q in r] for r in (
        [N1, C, E1, R[4], R[5]],
        [R[6], R[7], W1, C, N1],
        [R[5], R[4], E1, R[3], R[2], S1, C, N1],
        [E1, R[3], R[2], R[1], R[0], W1, C],
        [W1, R[0], R[1], S1, C])]
    ps = [(p3(p), 0) for p in spawns_p]
    pr = [[p3(q) for q in r] for r in ([S1, C, N1, C], [R[1], R[0], W1, C, S1],
                                       [R[2], R[3], E1, C, S1])]
    pickups = [(2, 0, -14), (-2, 0, 14), (14, 0, 2), (-16, 0, -2), (22, 0, 20)]
    amb = common.ambience(["Sounds/Ambient_Birds"], ["Sounds/Ambient_Birds",
                                                    "Sounds/Ambient_Gunfire"])
    return Standard(L, "clear", render, es, ps, er, pr, pickups, allies=False, total_time=180,
                    ambience=amb)
