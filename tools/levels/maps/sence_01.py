"""Map 2, a snowy base: barracks, a hangar, fuel tanks and a headquarters on a frozen grid,
pines and watch towers along the fence, white fog. Clearing with allies."""
import common
import grid
import props
import town
from kit import Level
from scene import Standard

SNOW = (0.9, 0.93, 0.97)
STYLE = {
    "heights": [3.5, 4.5, 6.0],
    "walls": [(0.55, 0.6, 0.55), (0.62, 0.62, 0.6), (0.5, 0.55, 0.5)],
    "texture": "metal_green",
    "roof": (0.85, 0.88, 0.92),
    "cover": ["crate", "barrel", "sandbags", "crate"],
    "cars": [(0.3, 0.35, 0.28)],
}
XS, XW = [-30, 0, 30], [8, 10, 8]
ZS, ZW = [-25, 5, 32], [8, 10, 8]


def build():
    L = Level("sence_01", 50)
    rng = town.seeded(L.name)
    props.floor(L, (102, 102), SNOW, "snow", tile=6.0)
    props.perimeter(L, 3.5, (0.5, 0.52, 0.55), "concrete")
    for x, w in zip(XS, XW):
        L.deco("Road", (x, 0.01, 0), (w, 0.02, 98), (0.55, 0.57, 0.6), "asphalt")
    for z, w in zip(ZS, ZW):
        L.deco("Road", (0, 0.02, z), (98, 0.02, w), (0.55, 0.57, 0.6), "asphalt")
    # North-west: two long barracks.
    for z in (13.5, 23.5):
        props.building(L, -15.5, z, 18, 6, 4.0, (0.5, 0.56, 0.48), "metal_green",
                       roof=SNOW, door_side="n")
    # North-east: the hangar, an arched roof on a block.
    L.block("Hangar", (15.5, 4.0, 19), (18, 8, 15), (0.48, 0.5, 0.52), "metal", tile=3.0)
    L.deco("HangarRoof", (15.5, 8.0, 19), (15, 18.2, 6), (0.85, 0.88, 0.92), "metal",
           mesh_="cylinder", rot=(0, 0, 90))
    L.deco("HangarDoor", (15.5, 3.2, 11.45), (12, 6.4, 0.1), (0.3, 0.32, 0.34), "metal")
    # South-west: the headquarters, two floors with a radio mast.
    props.building(L, -15.5, -10.5, 17, 15, 7.0, (0.6, 0.6, 0.58), "concrete", roof=SNOW,
                   door_side="e")
    L.deco("Mast", (-15.5, 12, -10.5), (0.25, 10, 0.25), (0.4, 0.4, 0.42))
    L.deco("MastLight", (-15.5, 17.1, -10.5), (0.4, 0.4, 0.4), (1, 0.1, 0.1), unlit=True,
           emissive=(1, 0.1, 0.1), mesh_="sphere")
    # South-east: fuel tanks behind a low wall.
    for x, z in ((11, -15), (20, -6)):
        L.block("FuelTank", (x, 3.0, z), (6.5, 6.0, 6.5), (0.7, 0.72, 0.7), "metal",
                mesh_="cylinder")
        L.deco("TankTop", (x, 6.05, z), (6.6, 0.1, 6.6), SNOW, mesh_="cylinder")
    L.block("PipeRun", (15.5, 1.0, -10.5), (0.6, 0.6, 8.0), (0.45, 0.45, 0.4), rot_y=40,
            mesh_="box")
    # Outer strips: containers west, garages east.
    for z in (-14, -5, 16, 24):
        props.container(L, -42, z, rot=90, color=rng.choice([(0.2, 0.35, 0.5), (0.55, 0.2, 0.15),
                                                             (0.35, 0.4, 0.25)]),
                        stack=rng.choice([1, 2]))
    for z in (-12, 18):
        props.building(L, 42, z, 12, 14, 4.0, (0.45, 0.48, 0.5), "metal", roof=SNOW,
                       door_side="w")
    for st in [("x", 0, -18, 0, 10), ("x", 0, 12, 26, 10), ("x", -30, -18, 26, 8),
               ("x", 30, -18, 26, 8), ("z", -25, -24, 24, 8), ("z", 5, -24, 24, 10)]:
        town.kerb_cover(L, st, rng, STYLE, count=4)
    # Helipad and trucks in the southern yard; towers on the fence corners.
    L.deco("Helipad", (-16, 0.02, -40), (9, 0.03, 9), (0.35, 0.36, 0.38), mesh_="cylinder")
    L.deco("HelipadH", (-16, 0.04, -40), (1.0, 0.02, 5), (0.95, 0.85, 0.2))
    props.truck(L, 16, -40, rot=90)
    props.truck(L, -14, 44, rot=-90, color=(0.4, 0.42, 0.38))
    for x, z in ((-46, -46), (46, -46), (-46, 46), (46, 46)):
        props.tower(L, x, z, 6.0, color=(0.4, 0.42, 0.44), texture="metal")
    for i in range(22):
        x = rng.choice([-1, 1]) * rng.uniform(36, 47)
        z = rng.uniform(-20, 28)
        if abs(z - 5) > 7 and all(abs(z - cz) > 4 for cz in (-14, -5, 16, 24, -12, 18)):
            props.tree(L, x, z + 0.0, h=rng.uniform(5, 8), leaves=(0.2, 0.32, 0.24),
                       round_=False)
    for x in XS:
        props.lamp(L, x + XW[XS.index(x)] / 2 - 0.5, -12, 6.0, light=(0.85, 0.9, 1.0))
        props.lamp(L, x - XW[XS.index(x)] / 2 + 0.5, 20, 6.0, light=(0.85, 0.9, 1.0))
    # Fence posts and razor wire along the boundary, snow drifts against it.
    for i in range(-48, 49, 4):
        for px, pz in ((i, 49.4), (i, -49.4), (49.4, i), (-49.4, i)):
            L.deco("FencePost", (px, 4.2, pz), (0.15, 1.4, 0.15), (0.3, 0.3, 0.32))
    for px, pz, sx, sz in ((0, 49.4, 98, 0.05), (0, -49.4, 98, 0.05), (49.4, 0, 0.05, 98),
                           (-49.4, 0, 0.05, 98)):
        L.deco("Wire", (px, 4.8, pz), (sx, 0.12, sz), (0.5, 0.5, 0.52))
    for _ in range(30):
        x, z = rng.uniform(-48, 48), rng.choice([-1, 1]) * rng.uniform(46, 48.5)
        if rng.random() < 0.5:
            x, z = z, x
        L.deco("Drift", (x, 0.1, z), (rng.uniform(2, 5), 0.9, rng.uniform(1.5, 3)), SNOW,
               mesh_="sphere")
    # Radar dish and antennae on the headquarters roof, flags by the gate.
    L.deco("RadarBase", (-10, 7.8, -6), (1.2, 1.6, 1.2), (0.5, 0.5, 0.52), mesh_="cylinder")
    L.deco("RadarDish", (-10, 9.2, -6), (3.2, 0.3, 3.2), (0.85, 0.86, 0.88), mesh_="cylinder",
           rot=(35, 20, 0))
    for x in (-4, 4):
        L.deco("FlagPole", (x, 4, -47), (0.1, 8, 0.1), (0.7, 0.7, 0.7))
        L.deco("Flag", (x + 0.7, 7.4, -47), (1.4, 0.9, 0.03), (0.15, 0.3, 0.6))
    # Crates by the hangar door and the barracks.
    for x, z in ((9, 9.5), (22, 9.5), (-20, 9.5), (-10, 9.5)):
        props.crate(L, x, z, 1.1, stack=rng.choice([1, 2]), rot=rng.uniform(-15, 15))

    render = common.render_settings(
        sun_dir=(0.3, -0.6, 0.5), sun=(0.85, 0.88, 0.95), ambient=(0.52, 0.55, 0.6),
        sky_top=(0.55, 0.62, 0.72), sky_horizon=(0.86, 0.89, 0.93), sky_bottom=(0.8, 0.82, 0.86),
        fog=((0.86, 0.89, 0.93), 25.0, 120.0))
    es, er, ps, pr = grid.layout(XS, ZS, 50)
    pickups = [(2.5, 0, -8), (-28, 0, 12), (28, 0, -4), (14, 0, 7), (-12, 0, 34)]
    amb = common.ambience(["Sounds/Ambient_Wind"], ["Sounds/Ambient_Wind", "Sounds/Ambient_Radio",
                                                   "Sounds/Ambient_Gunfire"])
    return Standard(L, "clear", render, es, ps, er, pr, pickups, allies=True, total_time=180,
                    ambience=amb)
