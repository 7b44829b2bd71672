"""Map 8, an embassy quarter at twilight: glass office towers, a walled embassy with a front
lawn, a park with a fountain and hedges, lit streets with parked cars. Bomb defusal."""
import common
import grid
import props
import town
from kit import Level
from scene import Standard

XS, XW = [-26, 0, 26], [9, 10, 9]
ZS, ZW = [-22, 6, 30], [9, 9, 9]
GLASS = (0.25, 0.4, 0.55, 1)
STYLE = {
    "heights": [9.0, 12.0, 15.0, 18.0],
    "walls": [(0.7, 0.7, 0.72), (0.6, 0.62, 0.66), (0.78, 0.75, 0.7)],
    "texture": "concrete",
    "roof": (0.3, 0.3, 0.32),
    "window": (0.9, 0.8, 0.5, 1),
    "cover": ["car", "car", "crate", "barrel"],
    "cars": [(0.1, 0.1, 0.12), (0.75, 0.75, 0.78), (0.2, 0.3, 0.55), (0.55, 0.1, 0.1)],
}


def park(L, x0, z0, x1, z1, rng):
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    L.deco("Lawn", (cx, 0.02, cz), (x1 - x0, 0.03, z1 - z0), (0.25, 0.4, 0.2), "grass")
    L.block("FountainBasin", (cx, 0.35, cz), (6.0, 0.7, 6.0), (0.7, 0.7, 0.68), "concrete",
            mesh_="cylinder")
    L.deco("FountainWater", (cx, 0.62, cz), (5.4, 0.05, 5.4), (0.25, 0.45, 0.6), mesh_="cylinder")
    L.block("FountainColumn", (cx, 1.4, cz), (0.8, 2.8, 0.8), (0.75, 0.75, 0.72),
            mesh_="cylinder")
    for dx, dz in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        L.block("Hedge", (cx + dx * 5.5, 0.6, cz + dz * 4.5), (4.0, 1.2, 1.0), (0.15, 0.32, 0.12),
                "grass", tile=1.0)
        props.tree(L, cx + dx * (x1 - x0) * 0.38, cz + dz * (z1 - z0) * 0.36, h=6.5)


def embassy(L, x0, z0, x1, z1):
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    props.building(L, cx, cz + 2.5, x1 - x0 - 5, z1 - z0 - 9, 8.0, (0.88, 0.86, 0.8), "concrete",
                   roof=(0.5, 0.45, 0.4), door_side="s", window=(0.95, 0.85, 0.55, 1))
    for i in range(6):
        L.block("Column", (x0 + 4 + i * (x1 - x0 - 8) / 5, 3.0, z0 + 4.3), (0.6, 6.0, 0.6),
                (0.92, 0.9, 0.85), mesh_="cylinder")
    L.deco("Portico", (cx, 6.2, z0 + 4.8), (x1 - x0 - 6, 0.4, 2.4), (0.9, 0.88, 0.82))
    L.block("FenceWest", (x0 + 0.6, 1.0, cz), (0.3, 2.0, z1 - z0 - 1), (0.15, 0.15, 0.16),
            blocks=True)
    L.block("FenceEast", (x1 - 0.6, 1.0, cz), (0.3, 2.0, z1 - z0 - 1), (0.15, 0.15, 0.16))
    L.deco("Flagpole", (cx, 5.0, z0 + 1.8), (0.12, 10, 0.12), (0.8, 0.8, 0.8))
    L.deco("Flag", (cx + 0.8, 9.2, z0 + 1.8), (1.6, 1.0, 0.03), (0.2, 0.35, 0.7))


def build():
    L = Level("sence_07", 45)
    rng = town.seeded(L.name)
    props.floor(L, (92, 92), (0.5, 0.5, 0.5), "tiles", tile=3.0)
    props.perimeter(L, 5.0, (0.45, 0.45, 0.47), "bricks_grey")
    for x, w in zip(XS, XW):
        L.deco("Road", (x, 0.01, 0), (w - 2, 0.02, 88), (0.2, 0.2, 0.22), "asphalt")
    for z, w in zip(ZS, ZW):
        L.deco("Road", (0, 0.02, z), (88, 0.02, w - 2), (0.2, 0.2, 0.22), "asphalt")
    for i, b in enumerate(grid.blocks(XS, XW, ZS, ZW, 45)):
        if i == 3:
            park(L, *b, rng)
        elif i == 5:
            embassy(L, *b)
        else:
            town.fill_block(L, *b, rng, STYLE, margin=1.6)
            x0, z0, x1, z1 = b
            L.deco("GlassBand", ((x0 + x1) / 2, 0.6, z0 + 1.55), (x1 - x0 - 3.4, 0.8, 0.05), GLASS)
    for st in [("x", 0, -17, 1, 10), ("x", 0, 11, 25, 10), ("x", -26, -17, 25, 9),
               ("x", 26, -17, 25, 9), ("z", -22, -21, 21, 9), ("z", 6, -21, 21, 9)]:
        town.kerb_cover(L, st, rng, STYLE, count=4, offset=3.3)
    for z in (-35, -8, 19, 40):
        for x, w in zip(XS, XW):
            props.lamp(L, x + w / 2 - 0.4, z, 6.0, light=(1.0, 0.85, 0.6))
    L.block("BusStop", (-5.0, 1.2, -36), (0.2, 2.4, 4.0), (0.3, 0.5, 0.6, 1), blocks=True)
    L.deco("BusStopRoof", (-5.6, 2.5, -36), (1.6, 0.1, 4.2), (0.25, 0.25, 0.27))
    props.car(L, 14, -40, rot=90, color=(0.1, 0.1, 0.12))
    props.car(L, -18, 41, rot=90, color=(0.75, 0.75, 0.78))

    render = common.render_settings(
        sun_dir=(0.75, -0.25, -0.5), sun=(0.9, 0.55, 0.45), ambient=(0.28, 0.28, 0.36),
        sky_top=(0.12, 0.15, 0.35), sky_horizon=(0.9, 0.5, 0.35), sky_bottom=(0.2, 0.18, 0.22),
        fog=((0.4, 0.32, 0.38), 30.0, 130.0), sun_disc=(1.0, 0.55, 0.3))
    es, er, ps, pr = grid.layout(XS, ZS, 45)
    pickups = [(2, 0, 12), (-24, 0, -12), (24, 0, 20), (-12, 0, 8), (14, 0, -20)]
    amb = common.ambience(["Sounds/Ambient_Radio"], ["Sounds/Ambient_Radio",
                                                    "Sounds/Ambient_Gunfire"])
    return Standard(L, "bomb", render, es, ps, er, pr, pickups, allies=True, total_time=150,
                    ambience=amb)
