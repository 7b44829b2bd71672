"""Map 6, a ruined city at dusk: broken blocks with jagged tops, rubble, burnt-out cars and
fires along cracked streets under a red haze. Zombie waves, with allies."""
import common
import grid
import props
import town
from kit import Level
from scene import Standard

XS, XW = [-30, 0, 30], [10, 10, 10]
ZS, ZW = [-28, 4, 32], [10, 10, 10]
STYLE = {
    "heights": [5.0, 8.0, 11.0, 14.0],
    "walls": [(0.45, 0.42, 0.4), (0.5, 0.46, 0.42), (0.38, 0.36, 0.36), (0.55, 0.5, 0.45)],
    "texture": "bricks_grey",
    "roof": (0.25, 0.24, 0.24),
    "window": (0.04, 0.04, 0.05, 1),
    "cover": ["car", "barrel", "crate", "car", "sandbags"],
    "cars": [(0.18, 0.16, 0.15), (0.3, 0.12, 0.08), (0.22, 0.22, 0.24)],
}
FIRE = (1.0, 0.45, 0.1)


def ruins(L, x0, z0, x1, z1, rng):
    """Jagged wall stubs and rubble inside a block, after its buildings went up."""
    for _ in range(4):
        x, z = rng.uniform(x0 + 2, x1 - 2), rng.uniform(z0 + 2, z1 - 2)
        h = rng.uniform(6, 15)
        L.deco("Jag", (x, h, z), (rng.uniform(1.5, 4), rng.uniform(1, 3), rng.uniform(0.5, 2)),
               (0.35, 0.33, 0.32), "bricks_grey", rot=(rng.uniform(-25, 25), rng.uniform(0, 90),
                                                         rng.uniform(-20, 20)))
    for cx, cz in ((x0 + 1.0, z0 + 1.0), (x1 - 1.0, z1 - 1.0)):
        for _ in range(3):
            L.block("Rubble", (cx + rng.uniform(-0.4, 0.4), 0.35, cz + rng.uniform(-0.4, 0.4)),
                    (rng.uniform(0.8, 1.6), 0.7, rng.uniform(0.8, 1.4)), (0.4, 0.38, 0.35),
                    "concrete_dark", rot_y=rng.uniform(0, 90))


def build():
    L = Level("sence_05", 50)
    rng = town.seeded(L.name)
    props.floor(L, (102, 102), (0.3, 0.29, 0.28), "asphalt", tile=5.0)
    props.perimeter(L, 6.0, (0.3, 0.28, 0.27), "bricks_grey")
    for (x0, z0, x1, z1) in grid.blocks(XS, XW, ZS, ZW, 50):
        town.fill_block(L, x0, z0, x1, z1, rng, STYLE, margin=2.2)
        ruins(L, x0, z0, x1, z1, rng)
    for x, w in zip(XS, XW):
        L.deco("Street", (x, 0.01, 0), (w, 0.02, 98), (0.22, 0.22, 0.23), "asphalt")
    for z, w in zip(ZS, ZW):
        L.deco("Street", (0, 0.02, z), (98, 0.02, w), (0.22, 0.22, 0.23), "asphalt")
    for st in [("x", 0, -22, -2, 10), ("x", 0, 10, 26, 10), ("x", -30, -22, 26, 10),
               ("x", 30, -22, 26, 10), ("z", -28, -24, 24, 10), ("z", 4, -24, 24, 10),
               ("z", 32, -24, 24, 10)]:
        town.kerb_cover(L, st, rng, STYLE, count=4, offset=3.6)
    # Fires and craters off the centre lines; a barricade of buses at the southern square.
    for x, z in ((-33.5, -12), (3.5, 18), (33.5, 14), (-3.5, -36), (20, 35.5), (-18, 0.5)):
        L.deco("Fire", (x, 0.5, z), (0.9, 1.3, 0.9), FIRE, unlit=True, emissive=(0.2, 0.1, 0),
               mesh_="sphere")
        # See-through shells round the flame read as glow: alpha below 1 draws blended.
        L.deco("FireGlow", (x, 0.75, z), (1.6, 2.1, 1.6), (1.0, 0.7, 0.2, 0.3), unlit=True,
               mesh_="sphere")
        L.deco("FireHalo", (x, 0.8, z), (2.8, 3.2, 2.8), (1.0, 0.5, 0.1, 0.12), unlit=True,
               mesh_="sphere")
        L.deco("Soot", (x, 0.035, z), (3.0, 0.02, 3.0), (0.08, 0.08, 0.08), mesh_="cylinder")
    for x, z in ((-12, -38), (14, -40), (-40, 20), (40, -10)):
        L.deco("Crater", (x, 0.03, z), (4.5, 0.02, 4.5), (0.12, 0.11, 0.1), mesh_="cylinder")
    L.block("Bus", (-16, 1.5, -42), (10, 3.0, 2.6), (0.55, 0.45, 0.15), "metal")
    L.block("Bus", (16, 1.5, -43), (10, 3.0, 2.6), (0.3, 0.35, 0.4), "metal", rot_y=8)
    for x in XS:
        props.lamp(L, x + 4.6, -10, 6.0, light=(0.3, 0.3, 0.3), pole=(0.15, 0.15, 0.15))

    render = common.render_settings(
        sun_dir=(0.7, -0.35, 0.4), sun=(0.95, 0.55, 0.35), ambient=(0.3, 0.24, 0.24),
        sky_top=(0.2, 0.12, 0.15), sky_horizon=(0.75, 0.35, 0.2), sky_bottom=(0.25, 0.15, 0.12),
        fog=((0.45, 0.25, 0.2), 20.0, 100.0), sun_disc=(1.0, 0.5, 0.2))
    es, er, ps, pr = grid.layout(XS, ZS, 50)
    pickups = [(2, 0, -12), (-28, 0, 16), (28, 0, -14), (14, 0, 6), (-14, 0, 30)]
    amb = common.ambience(["Sounds/Zombie_Growl_1"], ["Sounds/Zombie_Growl_2",
                                                     "Sounds/Ambient_Wind",
                                                     "Sounds/Zombie_Growl_1"])
    return Standard(L, "zombie", render, es, ps, er, pr, pickups, allies=True, total_time=240,
                    ambience=amb)
