"""Map 1, a desert town: sand streets on a grid, flat-roofed houses, palms, a market and a
watch tower with a ladder on the southern square. Clearing with allies."""
import common
import props
import town
from kit import Level
from scene import Standard

STYLE = {
    "heights": [3.5, 4.0, 6.5, 7.0, 9.5],
    "walls": [(0.86, 0.76, 0.58), (0.8, 0.68, 0.5), (0.9, 0.82, 0.66), (0.74, 0.6, 0.44)],
    "texture": "plaster",
    "roof": (0.62, 0.52, 0.4),
    "cover": ["crate", "barrel", "sandbags", "car", "crate"],
    "cars": [(0.55, 0.48, 0.35), (0.6, 0.2, 0.12), (0.85, 0.85, 0.8)],
}


def build():
    L = Level("ab", 45)
    rng = town.seeded(L.name)
    props.floor(L, (92, 92), (0.86, 0.76, 0.56), "sand", tile=6.0)
    props.perimeter(L, 5.0, (0.78, 0.66, 0.48), "plaster")
    # Streets: x = -28, 0, 28 north-south; z = -22, 8, 32 east-west.
    for (x0, z0, x1, z1) in [(-24, -18, -5, 4), (5, -18, 24, 4), (-24, 12, -5, 28),
                             (5, 12, 24, 28), (-45, -18, -32, 4), (32, -18, 45, 4),
                             (-45, 12, -32, 28), (32, 12, 45, 28)]:
        town.fill_block(L, x0, z0, x1, z1, rng, STYLE)
    # Road surface strips, a shade darker than the sand; cross streets lie 1 cm higher so the
    # crossings don't flicker.
    for x in (-28, 0, 28):
        L.deco("Road", (x, 0.01, 0), (9 if x else 10, 0.02, 88), (0.74, 0.64, 0.48), "dirt")
    for z in (-22, 8, 32):
        L.deco("Road", (0, 0.02, z), (88, 0.02, 8), (0.74, 0.64, 0.48), "dirt")
    for st in [("x", 0, -16, 2, 10), ("x", 0, 14, 26, 10), ("x", -28, -16, 26, 8),
               ("x", 28, -16, 26, 8), ("z", -22, -22, 22, 8), ("z", 8, -22, 22, 8)]:
        town.kerb_cover(L, st, rng, STYLE, count=4)
    # Southern square: market stalls, palms, the watch tower.
    for i, x in enumerate((-18, -10, 10, 18)):
        L.block("Stall", (x, 0.5, -33), (3.0, 1.0, 1.6), (0.55, 0.4, 0.25), "crate")
        L.deco("Awning", (x, 2.4, -33), (3.4, 0.08, 2.2),
               [(0.75, 0.2, 0.15), (0.2, 0.45, 0.6), (0.85, 0.7, 0.2), (0.3, 0.55, 0.3)][i])
        for sx in (-1.5, 1.5):
            L.deco("StallPole", (x + sx, 1.2, -33.9), (0.08, 2.4, 0.08), (0.3, 0.22, 0.15))
    for x, z in [(-38, -40), (-22, -41), (22, -41), (38, -40), (-38, 40), (38, 40), (-14, 40),
                 (14, 40)]:
        props.palm(L, x, z)
    props.tower(L, -38, -30, 5.0)
    props.ladder(L, "Ladder_Tower", -39.65, -30, 5.0, -90, (-40.1, 0, -30), (-38, 5.5, -30))
    # Northern staging ground: a burnt truck and sandbag walls.
    props.truck(L, -8, 41, rot=90, color=(0.25, 0.22, 0.2))
    props.sandbags(L, 8, 38.5, 4.0)
    props.sandbags(L, -20, 38.5, 4.0)
    for x in (-28, 0, 28):
        props.lamp(L, x + 4.3, -12, 5.0)
        props.lamp(L, x - 4.3, 18, 5.0)

    render = common.render_settings(
        sun_dir=(-0.45, -0.8, 0.35), sun=(1.0, 0.92, 0.78), ambient=(0.42, 0.38, 0.33),
        sky_top=(0.3, 0.5, 0.82), sky_horizon=(0.92, 0.84, 0.7), sky_bottom=(0.7, 0.6, 0.45),
        fog=((0.9, 0.82, 0.68), 45.0, 170.0), sun_disc=(1.0, 0.95, 0.8))
    enemy_spawns = [((-28, 0, 40), 180), ((0, 0, 40), 180), ((28, 0, 40), 180),
                    ((-40, 0, 32), 90), ((40, 0, 32), -90)]
    enemy_routes = [
        [(-28, 0, 32), (-28, 0, 8), (0, 0, 8), (0, 0, 32)],
        [(0, 0, 32), (0, 0, -22), (28, 0, -22), (28, 0, 32)],
        [(28, 0, 32), (28, 0, 8), (0, 0, 8), (0, 0, 32)],
        [(-28, 0, 32), (-28, 0, -22), (0, 0, -22), (0, 0, 8), (-28, 0, 8)],
        [(28, 0, 32), (28, 0, -22), (0, 0, -22), (0, 0, 8), (28, 0, 8)],
    ]
    player_spawns = [((0, 0, -38), 0), ((-28, 0, -37), 0), ((28, 0, -37), 0)]
    player_routes = [
        [(0, 0, -30), (0, 0, -22), (0, 0, 8), (0, 0, 32), (0, 0, 8)],
        [(-28, 0, -30), (-28, 0, 8), (-28, 0, 32), (-28, 0, 8)],
        [(28, 0, -30), (28, 0, 8), (28, 0, 32), (28, 0, 8)],
    ]
    pickups = [(2, 0, -12), (-26, 0, -4), (26, 0, 20), (14, 0, 10), (-14, 0, 30)]
    amb = common.ambience(["Sounds/Ambient_Wind"],
                          ["Sounds/Ambient_Gunfire", "Sounds/Ambient_Wind", "Sounds/Ambient_Radio"])
    return Standard(L, "clear", render, enemy_spawns, player_spawns, enemy_routes, player_routes,
                    pickups, allies=True, total_time=180, ambience=amb)
