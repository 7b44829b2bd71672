"""Map 3, a port at night: lanes between container stacks, warehouses on the west side, a quay
with cranes and a moored ship on the east, sodium lamps. Clearing with allies."""
import common
import grid
import props
import town
from kit import Level
from scene import Standard

XS, XW = [-34, -10, 14, 36], [8, 8, 8, 9]
ZS, ZW = [-30, 0, 32], [8, 8, 8]
LAMP = (1.0, 0.72, 0.35)
CONTAINER_COLORS = [(0.62, 0.18, 0.12), (0.15, 0.3, 0.5), (0.2, 0.42, 0.3), (0.7, 0.5, 0.12),
                    (0.45, 0.45, 0.48), (0.5, 0.25, 0.45)]


def build():
    L = Level("sence_02", 55)
    rng = town.seeded(L.name)
    props.floor(L, (112, 112), (0.32, 0.33, 0.35), "asphalt", tile=5.0)
    props.perimeter(L, 4.0, (0.35, 0.36, 0.38), "concrete_dark")
    # Water beyond the quay edge (east): a dark plane below a railing that keeps feet dry.
    L.deco("Water", (50.5, -1.2, 0), (9, 0.1, 110), (0.05, 0.1, 0.16), unlit=False)
    L.block("QuayEdge", (45.6, 0.55, 0), (0.4, 1.1, 110), (0.8, 0.65, 0.1), "hazard", tile=1.0)
    # Its top stands 1 cm proud of the ground so the two don't fight.
    L.block("QuayWall", (46.5, -0.69, 0), (1.4, 1.4, 110), (0.3, 0.3, 0.32), "concrete",
            blocks=False)
    for z in range(-50, 51, 10):
        L.deco("Bollard", (45.0, 0.35, z), (0.5, 0.7, 0.5), (0.15, 0.15, 0.15), mesh_="cylinder")
    # The ship: hull and bridge out on the water.
    L.deco("ShipHull", (53, 1.5, 5), (6, 6, 60), (0.15, 0.18, 0.22), "metal")
    L.deco("ShipBridge", (53, 7.5, -15), (5, 6, 8), (0.8, 0.8, 0.78), "metal")
    # Cranes straddle the quay road; their legs stand outside the lane.
    for z in (-20, 18):
        for dz in (-3.5, 3.5):
            L.block("CraneLeg", (41.5, 9, z + dz), (0.8, 18, 0.8), (0.85, 0.55, 0.1), "hazard")
            L.block("CraneLeg", (30.5, 9, z + dz), (0.8, 18, 0.8), (0.85, 0.55, 0.1), "hazard")
        L.deco("CraneBeam", (40, 18.5, z), (26, 1.2, 1.6), (0.85, 0.55, 0.1), "hazard")
        L.deco("CraneCab", (45, 16.5, z), (3, 2.4, 3), (0.85, 0.55, 0.1), "metal")
        L.deco("CraneCable", (50, 10, z), (0.06, 16, 0.06), (0.1, 0.1, 0.1))
    # Container stacks fill the blocks between the lanes.
    for (x0, z0, x1, z1) in grid.blocks(XS, XW, ZS, ZW, 55, outer=False):
        if x1 - x0 < 8:
            continue
        cols = int((x1 - x0 - 2) // 3.2)
        for c in range(cols):
            x = x0 + 2.2 + c * 3.2
            for z in (z0 + 5, z1 - 5):
                if z1 - z0 < 14 and z == z1 - 5:
                    continue
                props.container(L, x, z, rot=90 + rng.uniform(-3, 3),
                                color=rng.choice(CONTAINER_COLORS), stack=rng.choice([1, 2, 2, 3]))
    # Warehouses on the west strip.
    for z in (-15, 16):
        props.building(L, -46, z, 14, 20, 9.0, (0.4, 0.38, 0.36), "bricks_grey",
                       roof=(0.25, 0.25, 0.27), door_side="e", window=(0.9, 0.75, 0.4, 1))
    # Containers and pallets at the lane sides.
    style = {"cover": ["crate", "barrel", "crate"], "cars": [(0.2, 0.2, 0.22)]}
    for st in [("x", -34, -26, 28, 8), ("x", -10, -26, 28, 8), ("x", 14, -26, 28, 8),
               ("z", 0, -30, 30, 8), ("z", -30, -30, 30, 8)]:
        town.kerb_cover(L, st, rng, style, count=4)
    for z in (-44, -16, 16, 44):
        for x, w in zip(XS, XW):
            props.lamp(L, x + w / 2 - 0.4, z, 7.0, light=LAMP, pole=(0.25, 0.25, 0.25))
    # Forklifts and trucks in the open ends.
    props.truck(L, -20, -46, rot=90, color=(0.2, 0.3, 0.45))
    props.truck(L, 24, 47, rot=-90, color=(0.5, 0.15, 0.12))
    L.block("Forklift", (2, 1.0, -45), (1.4, 2.0, 2.4), (0.9, 0.7, 0.1), "hazard")
    L.block("Forklift", (-24, 1.0, 46), (1.4, 2.0, 2.4), (0.9, 0.7, 0.1), "hazard")

    render = common.render_settings(
        sun_dir=(-0.3, -0.7, 0.5), sun=(0.32, 0.38, 0.55), ambient=(0.2, 0.22, 0.3),
        sky_top=(0.02, 0.03, 0.08), sky_horizon=(0.12, 0.13, 0.2), sky_bottom=(0.04, 0.05, 0.08),
        fog=((0.08, 0.09, 0.14), 30.0, 110.0), sun_disc=(0.75, 0.78, 0.85))
    es, er, ps, pr = grid.layout(XS, ZS, 55)
    es[5] = ((40, 0, 32), -90)  # the quay: the east edge is water
    pickups = [(-12, 0, 2), (16, 0, -20), (-32, 0, 20), (34, 0, 2), (-8, 0, 34)]
    amb = common.ambience(["Sounds/Ambient_Sea"], ["Sounds/Ambient_Sea", "Sounds/Ambient_Radio",
                                                  "Sounds/Ambient_Gunfire"])
    return Standard(L, "clear", render, es, ps, er, pr, pickups, allies=True, total_time=200,
                    ambience=amb)
