"""Map 7, a refinery yard: storage tanks, pipe racks and corrugated sheds in dusty afternoon
light, a flare tower with a ladder on the southern apron. Bomb defusal."""
import common
import grid
import props
import town
from kit import Level
from scene import Standard

XS, XW = [-26, 0, 26], [8, 10, 8]
ZS, ZW = [-24, 4, 30], [8, 8, 8]
STYLE = {
    "heights": [4.0, 5.0, 6.0],
    "walls": [(0.6, 0.6, 0.58), (0.55, 0.5, 0.42), (0.45, 0.5, 0.52)],
    "texture": "metal",
    "roof": (0.4, 0.4, 0.42),
    "cover": ["barrel", "crate", "barrel", "sandbags"],
    "cars": [(0.6, 0.55, 0.2)],
}
TANK = (0.82, 0.8, 0.75)


def tanks(L, x0, z0, x1, z1, rng):
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    r = min(x1 - x0, z1 - z0) / 2 - 2.0
    L.block("Tank", (cx, 4.5, cz), (2 * r, 9.0, 2 * r), TANK, "metal", mesh_="cylinder")
    L.deco("TankRoof", (cx, 9.2, cz), (2 * r - 0.5, 0.6, 2 * r - 0.5), (0.7, 0.7, 0.66),
           mesh_="sphere")
    L.deco("TankBand", (cx, 6.0, cz), (2 * r + 0.08, 0.5, 2 * r + 0.08), (0.75, 0.2, 0.12),
           mesh_="cylinder")
    L.block("TankBund", (cx, 0.4, z0 + 0.6), (x1 - x0 - 1.2, 0.8, 0.4), (0.5, 0.5, 0.48),
            "concrete", blocks=False)


def pipe_rack(L, x, z0, z1, h=4.0):
    for z in range(int(z0), int(z1) + 1, 4):
        L.block("PipePost", (x, h / 2, z), (0.35, h, 0.35), (0.45, 0.45, 0.45))
    for i, col in enumerate([(0.75, 0.2, 0.12), (0.8, 0.75, 0.2), (0.3, 0.5, 0.7)]):
        L.deco("Pipe", (x + (i - 1) * 0.5, h + 0.25, (z0 + z1) / 2), (0.4, 0.4, z1 - z0 + 1), col,
               "metal", mesh_="cylinder", rot=(90, 0, 0))


def build():
    L = Level("sence_06", 45)
    rng = town.seeded(L.name)
    props.floor(L, (92, 92), (0.62, 0.56, 0.46), "dirt", tile=5.0)
    props.perimeter(L, 4.0, (0.5, 0.48, 0.44), "concrete")
    for x, w in zip(XS, XW):
        L.deco("Road", (x, 0.01, 0), (w, 0.02, 88), (0.4, 0.39, 0.38), "asphalt")
    for z, w in zip(ZS, ZW):
        L.deco("Road", (0, 0.02, z), (88, 0.02, w), (0.4, 0.39, 0.38), "asphalt")
    blocks = grid.blocks(XS, XW, ZS, ZW, 45)
    for i, b in enumerate(blocks):
        x0, z0, x1, z1 = b
        if i in (1, 3, 6):
            tanks(L, *b, rng)
        elif i in (2, 4):
            town.fill_block(L, x0, z0, x1, z1, rng, STYLE, margin=1.5)
            pipe_rack(L, x0 + 0.8, z0 + 1.5, z1 - 1.5)
        else:
            town.fill_block(L, x0, z0, x1, z1, rng, STYLE, margin=1.5)
    for st in [("x", 0, -19, -1, 10), ("x", 0, 9, 25, 10), ("x", -26, -19, 25, 8),
               ("x", 26, -19, 25, 8), ("z", -24, -20, 20, 8), ("z", 4, -20, 20, 8)]:
        town.kerb_cover(L, st, rng, STYLE, count=4)
    # The flare tower on the southern apron, climbed by its ladder.
    props.tower(L, -14, -36, 7.0, color=(0.55, 0.5, 0.45), texture="metal")
    L.deco("FlareStack", (-14, 12, -36), (0.6, 10, 0.6), (0.4, 0.4, 0.4), mesh_="cylinder")
    L.deco("Flare", (-14, 17.6, -36), (0.9, 1.4, 0.9), (1, 0.6, 0.2), unlit=True,
           emissive=(1, 0.55, 0.15), mesh_="sphere")
    props.ladder(L, "Ladder_Flare", -15.65, -36, 7.0, -90, (-16.1, 0, -36), (-14, 7.5, -36))
    props.truck(L, 14, -38, rot=90, color=(0.7, 0.65, 0.2))
    props.truck(L, -8, 38, rot=-90, color=(0.6, 0.6, 0.62))
    for x, z in ((-36, -38), (36, -36), (36, 38), (-36, 38)):
        props.barrel(L, x, z, explosive=True)
        props.barrel(L, x + 1.1, z + 0.4)
    for x in XS:
        props.lamp(L, x - XW[XS.index(x)] / 2 + 0.5, 17, 6.0)

    render = common.render_settings(
        sun_dir=(-0.6, -0.55, -0.4), sun=(1.0, 0.82, 0.6), ambient=(0.4, 0.36, 0.32),
        sky_top=(0.42, 0.5, 0.62), sky_horizon=(0.88, 0.74, 0.55), sky_bottom=(0.6, 0.52, 0.42),
        fog=((0.82, 0.7, 0.55), 35.0, 140.0), sun_disc=(1.0, 0.85, 0.6))
    es, er, ps, pr = grid.layout(XS, ZS, 45)
    # Bomb sites: beside tanks, sheds and the pipe racks, each on a street.
    pickups = [(-2, 0, -10), (23, 0, 16), (-29, 0, 18), (12, 0, 1.5), (-12, 0, -21)]
    amb = common.ambience(["Sounds/Ambient_Wind"], ["Sounds/Ambient_Radio",
                                                   "Sounds/Ambient_Gunfire"])
    return Standard(L, "bomb", render, es, ps, er, pr, pickups, allies=True, total_time=150,
                    ambience=amb)
