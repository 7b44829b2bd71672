"""Map 9, the hospital: a big map of three areas. A U-shaped hospital around a front
courtyard (north), the visitors' car park (south) and the underground garage and morgue
17.6 m below, reached by a lift from the courtyard. Waves of soldiers, gunships over the open
areas and the dead rising in the garage."""
import math

import common
import props
import town
import validate
from kit import Level, obj, comp, mesh, box_collider

HALF = 60
DEPTH = -17.6          # the garage floor; the lift works between 0 and this
SHAFT = (0.0, 8.5)     # lift shaft centre (x, z)
WHITE = (0.9, 0.9, 0.88)
BIG_SOLDIERS = ["Level/Soldiers/BigMap_Rifle", "Level/Soldiers/BigMap_Heavy",
                "Level/Soldiers/BigMap_Rifle"]
AIR = "Level/Soldiers/Air_Gunship"
BIG_ZOMBIES = ["Level/Zombies/BigMap_Zombie", "Level/Zombies/BigMap_Zombie",
               "Level/Zombies/BigMap_Bloater"]
PICKUPS = ["Level/Pickups/Pickup_Kestrel_K7", "Level/Pickups/Pickup_Breaker_12",
           "Level/Pickups/Pickup_Anvil_LMG7", "Level/Pickups/Pickup_Longbow_L88",
           "Level/Pickups/Pickup_M79", "Level/Pickups/Pickup_Tempest_SMG2",
           "Level/Pickups/Pickup_Nomad_AR30", "Level/Pickups/Pickup_Ironclad_R3"]


def ground(L):
    """The street level with a hole for the lift shaft."""
    sx, sz = SHAFT
    # The hole's edges hide a centimetre inside the shaft walls rather than sharing their faces.
    h = 1.76
    pieces = [(-HALF, -HALF, sx - h, HALF), (sx + h, -HALF, HALF, HALF),
              (sx - h, -HALF, sx + h, sz - h), (sx - h, sz + h, sx + h, HALF)]
    for (x0, z0, x1, z1) in pieces:
        L.block("Ground", ((x0 + x1) / 2, -0.5, (z0 + z1) / 2), (x1 - x0, 1.0, z1 - z0),
                (0.45, 0.46, 0.47), "asphalt", tile=5.0, blocks=False)


def hospital(L):
    L.block("MainBlock", (0, 7, -4.5), (50, 14, 19), WHITE, "concrete", tile=3.0)
    for x in (-32.5, 32.5):
        L.block("Wing", (x, 5, 5), (15, 10, 38), (0.86, 0.88, 0.9), "concrete", tile=3.0)
    for f in range(4):
        y = 1.8 + f * 3.2
        for i in range(12):
            x = -23 + i * 4.2
            for z, s in ((5.04, 1), (-14.04, -1)):
                if f == 0 and abs(x) < 4 and s == 1:
                    continue
                L.deco("Window", (x, y, z), (2.2, 1.4, 0.06), (0.35, 0.55, 0.7))
    for x in (-32.5, 32.5):
        for f in range(3):
            for i in range(8):
                z = -11 + i * 4.4
                xs = x + (7.54 if x > 0 else -7.54)
                L.deco("Window", (xs, 1.8 + f * 3.2, z), (0.06, 1.4, 2.2), (0.35, 0.55, 0.7))
                xi = x - (7.54 if x > 0 else -7.54)
                if z > 6:
                    L.deco("Window", (xi, 1.8 + f * 3.2, z), (0.06, 1.4, 2.2), (0.35, 0.55, 0.7))
    # The red cross over the entrance, the canopy of the ambulance bay.
    L.deco("CrossV", (0, 11.5, 5.1), (1.0, 3.2, 0.1), (0.85, 0.1, 0.1), unlit=True,
           emissive=(0.8, 0.05, 0.05))
    L.deco("CrossH", (0, 11.5, 5.1), (3.2, 1.0, 0.1), (0.85, 0.1, 0.1), unlit=True,
           emissive=(0.8, 0.05, 0.05))
    L.deco("Entrance", (-8, 1.4, 5.06), (5, 2.8, 0.08), (0.25, 0.35, 0.42))
    L.block("Canopy", (-8, 3.6, 7.5), (9, 0.3, 5), (0.8, 0.8, 0.82), blocks=False)
    for x in (-12, -4):
        L.block("CanopyPost", (x, 1.7, 9.6), (0.3, 3.4, 0.3), (0.6, 0.6, 0.62))


def lift(L):
    """Shaft walls from the garage up to the street, open north at the top and south below;
    the cabin rides between the two (the controller expects the cabin's parent 12 m east and
    8 m south of it)."""
    sx, sz = SHAFT
    wall = (0.55, 0.56, 0.58)
    # East and west walls run the whole height; the north wall stops short of the garage
    # opening... the south wall of the shaft is open at the bottom, the north at the top.
    for dx in (-1.9, 1.9):
        L.block("ShaftWall", (sx + dx, DEPTH / 2 + 1.5, sz), (0.3, -DEPTH + 3.0, 4.1), wall,
                "concrete", blocks=True)
    L.block("ShaftWallN", (sx, DEPTH / 2 - 1.5, sz + 1.9), (3.5, -DEPTH - 3.0, 0.3), wall,
            "concrete")
    L.block("ShaftWallS", (sx, DEPTH / 2 + 3.0, sz - 1.9), (3.5, -DEPTH, 0.3), wall, "concrete")
    L.block("ShaftTop", (sx, 3.15, sz), (4.1, 0.3, 4.1), wall, blocks=False)
    L.deco("LiftSign", (sx, 2.6, sz + 2.06), (1.2, 0.4, 0.05), (0.1, 0.6, 0.3), unlit=True,
           emissive=(0.1, 0.6, 0.3))
    # A centimetre under the garage floor, which covers it, so the two don't fight.
    L.block("ShaftPit", (sx, DEPTH - 0.51, sz), (3.5, 1.0, 3.5), wall, blocks=False)
    cabin_kids = [
        obj("CabinFloor", (0, -0.1, 0), scale=(3.3, 0.2, 3.3),
            comps=[mesh("box", (0.4, 0.4, 0.42), "metal"), box_collider()]),
        obj("CabinRoof", (0, 2.9, 0), scale=(3.3, 0.1, 3.3),
            comps=[mesh("box", (0.5, 0.5, 0.52))]),
        obj("CabinLamp", (0, 2.82, 0), scale=(1.2, 0.05, 0.6),
            comps=[mesh("box", (1, 0.97, 0.9), unlit=True, emissive=(1, 0.95, 0.85))]),
        obj("CabinTrigger", (0, 1.1, 0), scale=(2.6, 2.0, 2.6),
            comps=[box_collider(trigger=True),
                   comp("playAnimationOnEnter", animationTarget="/LiftRig/Cabin",
                        stateToDownName="LiftDown", stateToUpName="LiftUp")]),
    ]
    for dx in (-1.6, 1.6):
        cabin_kids.append(obj(f"CabinSide_{int(dx > 0)}", (dx, 1.4, 0), scale=(0.08, 2.8, 3.3),
                              comps=[mesh("box", (0.6, 0.6, 0.62), "metal")]))
    top = [-12.0, 0.0, 8.0]
    bottom = [-12.0, DEPTH, 8.0]
    cabin = obj("Cabin", tuple(top), comps=[comp("Animator", speed=1.0, states=[
        {"name": "LiftDown", "length": 7.0, "moves": True, "fromPosition": top,
         "toPosition": bottom},
        {"name": "LiftUp", "length": 7.0, "moves": True, "fromPosition": bottom,
         "toPosition": top}]), comp("AudioPlayer")], children=cabin_kids)
    L.roots.append(obj("LiftRig", (sx + 12.0, 0, sz - 8.0), children=[cabin]))


def garage(L, rng):
    y = DEPTH
    L.block("GarageFloor", (0, y - 0.5, 0), (62, 1.0, 32), (0.4, 0.4, 0.42), "concrete",
            tile=4.0, blocks=False)
    sx, sz = SHAFT
    h = 1.76   # as the street's hole: edges just inside the shaft walls
    for (x0, z0, x1, z1) in [(-31, -16, 31, sz - h), (-31, sz + h, 31, 16),
                             (-31, sz - h, sx - h, sz + h),
                             (sx + h, sz - h, 31, sz + h)]:
        L.block("GarageCeiling", ((x0 + x1) / 2, y + 4.75, (z0 + z1) / 2), (x1 - x0, 0.5, z1 - z0),
                (0.35, 0.35, 0.37), "concrete", blocks=False)
    # The end walls fit between the long ones: overlapping corners flicker.
    for x, z, sxz in ((0, 15.75, (62, 0.5)), (0, -15.75, (62, 0.5)), (30.75, 0, (0.5, 31)),
                      (-30.75, 0, (0.5, 31))):
        L.block("GarageWall", (x, y + 2.25, z), (sxz[0], 4.5, sxz[1]), (0.5, 0.5, 0.5),
                "concrete_dark")
    for x in (-20, -10, 10, 20):
        for z in (-6, 6):
            L.block("Pillar", (x, y + 2.25, z), (0.8, 4.5, 0.8), (0.6, 0.6, 0.58), "hazard")
    for x in (-24, -15, 15, 24):
        for z in (-12.5, 12.5):
            props.car(L, x, z, rot=0, color=rng.choice([(0.5, 0.1, 0.1), (0.2, 0.3, 0.5),
                                                        (0.8, 0.8, 0.8), (0.15, 0.15, 0.15)]))
            L.geometry[-1]["position"][1] += y
            L.geometry[-2]["position"][1] += y
    for x in range(-25, 26, 10):
        for z in (-3, 3):
            L.deco("GarageLamp", (x, y + 4.4, z), (1.6, 0.08, 0.4), (0.85, 1.0, 0.85), unlit=True,
                   emissive=(0.7, 0.9, 0.7))
    # The morgue at the east end: drawers along the wall, a gurney, flickering green light.
    L.block("Drawers", (29.6, y + 1.2, -4), (1.6, 2.4, 6), (0.7, 0.72, 0.74), "metal")
    L.block("Gurney", (26, y + 0.45, 0), (0.9, 0.9, 2.1), (0.8, 0.8, 0.82))
    L.deco("MorgueSign", (30.45, y + 3.0, 2.5), (0.05, 0.5, 1.8), (0.2, 0.9, 0.3), unlit=True,
           emissive=(0.1, 0.8, 0.2))


def courtyard(L, rng):
    L.deco("Lawn", (0, 0.02, 36), (46, 0.03, 40), (0.28, 0.45, 0.22), "grass")
    L.block("Fountain", (0, 0.4, 34), (7, 0.8, 7), (0.8, 0.8, 0.78), "concrete", mesh_="cylinder")
    L.deco("FountainWater", (0, 0.7, 34), (6.2, 0.05, 6.2), (0.3, 0.5, 0.65), mesh_="cylinder")
    for x, z in ((-14, 22), (14, 22), (-14, 46), (14, 46), (-20, 34), (20, 34)):
        props.tree(L, x, z, h=7.0)
    for x, z in ((-6, 16), (6, 16), (-8, 52), (8, 52)):
        L.block("Bench", (x, 0.25, z), (2.0, 0.5, 0.6), (0.45, 0.3, 0.18), "crate")
    props.truck(L, -30, 30, rot=0, color=WHITE)           # an ambulance by the west wing
    L.deco("AmbulanceStripe", (-30, 1.6, 30), (2.45, 0.3, 4.6), (0.85, 0.15, 0.1))
    props.truck(L, 44, 40, rot=180, color=WHITE)
    for x in (-50, -42, 42, 50):
        props.crate(L, x, 52, 1.2, stack=2)
    for x in (-46, 46):
        props.sandbags(L, x, 22, 4.0)
    for x in (-22, 22):
        props.lamp(L, x, 12, 6.0, light=(1, 0.95, 0.85))


def parking(L, rng):
    for z in (-30, -40, -50):
        L.deco("ParkingLine", (0, 0.015, z), (80, 0.02, 0.15), (0.9, 0.9, 0.9))
        for x in range(-36, 37, 6):
            if abs(x) < 4 or rng.random() < 0.3:
                continue
            props.car(L, x, z + 2.6, rot=0, color=rng.choice([(0.5, 0.1, 0.1), (0.2, 0.3, 0.5),
                                                              (0.8, 0.8, 0.8), (0.1, 0.1, 0.1),
                                                              (0.7, 0.6, 0.2)]))
    L.block("Booth", (-6, 1.3, -22), (2.5, 2.6, 2.5), (0.8, 0.8, 0.82), "concrete")
    L.deco("BarrierArm", (-2, 1.0, -22), (5, 0.12, 0.12), (0.9, 0.15, 0.1))
    for x in (-52, 52):
        props.container(L, x, -40, rot=90, color=(0.3, 0.45, 0.6))
    for x in range(-40, 41, 20):
        props.lamp(L, x, -35, 7.0, light=(1, 0.85, 0.6))
    props.truck(L, 20, -57, rot=90, color=WHITE)


def build():
    L = Level("hospital", HALF)
    rng = town.seeded(L.name)
    ground(L)
    props.perimeter(L, 5.0, (0.6, 0.6, 0.62), "bricks_grey")
    hospital(L)
    lift(L)
    garage(L, rng)
    courtyard(L, rng)
    parking(L, rng)
    return BigMap(L)


AREAS = {
    # name: enemy spawns, player spawns (with the companion point beside each)
    "Area_Courtyard": (
        [("EnemySpawn_0", (-48, 0, 56), 135), ("EnemySpawn_1", (48, 0, 56), -135),
         ("EnemySpawn_2", (0, 0, 57), 180), ("EnemySpawn_3_Air", (0, 16, 50), 180),
         ("EnemySpawn_4", (-52, 0, 14), 90)],
        [((-10, 0, 13), 0), ((10, 0, 13), 0), ((30, 0, 48), -90)]),
    "Area_Parking": (
        [("EnemySpawn_0", (-50, 0, -56), 45), ("EnemySpawn_1", (50, 0, -56), -45),
         ("EnemySpawn_2_Air", (0, 18, -50), 0), ("EnemySpawn_3", (-52, 0, -24), 90),
         ("EnemySpawn_4_Zombie", (52, 0, -25), -90)],
        [((-4, 0, -18), 180), ((12, 0, -18), 180), ((-30, 0, -45), 90)]),
    "Area_Basement": (
        [("EnemySpawn_0_Zombie", (26, DEPTH, -10), -90), ("EnemySpawn_1_Zombie", (26, DEPTH, 9), -90),
         ("EnemySpawn_2", (-26, DEPTH, -10), 90), ("EnemySpawn_3", (-26, DEPTH, 9), 90),
         ("EnemySpawn_4_Zombie", (20, DEPTH, 0), -90)],
        [((-4, DEPTH, 2.5), 90), ((5, DEPTH, -2.5), -90)]),
}


class BigMap:
    def __init__(self, L):
        self.L = L

    def problems(self):
        pts = {}
        for area, (enemy, player) in AREAS.items():
            for name, p, _ in enemy:
                if "_Air" not in name:
                    pts[f"{area}/{name}"] = p
            for i, (p, _) in enumerate(player):
                pts[f"{area}/PlayerSpawn_{i}"] = p
                pts[f"{area}/CompanionSpawn_{i}"] = (p[0] + 1.5, p[1], p[2])
        return validate.check(self.L, {}, pts)

    def scene(self):
        L = self.L
        roots = common.managers()
        roots.append(common.render_settings(
            sun_dir=(-0.35, -0.75, -0.45), sun=(1.0, 0.97, 0.9), ambient=(0.45, 0.47, 0.5),
            sky_top=(0.28, 0.48, 0.8), sky_horizon=(0.8, 0.86, 0.92), sky_bottom=(0.5, 0.5, 0.52),
            fog=((0.78, 0.84, 0.9), 50.0, 200.0), sun_disc=(1.0, 0.97, 0.9)))
        roots.append(obj("Level", children=L.geometry))
        roots += L.roots
        first = AREAS["Area_Courtyard"][1][0]
        roots.append(common.player(first[0], first[1]))
        companion = obj("Companion", (first[0][0] + 1.5, 0, first[0][2]),
                        template="Level/Soldiers/BigMap_Companion", active=True)
        roots.append(companion)
        areas = []
        k = 0
        for area, (enemy, player) in AREAS.items():
            kids = []
            for name, p, yaw in enemy:
                kids.append(common.point(name, p, yaw))
            pick = []
            for i, (p, yaw) in enumerate(player):
                kids.append(common.point(f"PlayerSpawn_{i}", p, yaw))
                kids.append(common.point(f"CompanionSpawn_{i}", (p[0] + 1.5, p[1], p[2]), yaw))
                kids.append(obj(f"Pickup_{i}", (p[0], p[1], p[2] + (3 if yaw == 0 else -3)
                                                if abs(yaw) != 90 else p[2]),
                                template=PICKUPS[k % len(PICKUPS)], active=False))
                k += 1
                pick.append(f"/Areas/{area}/Pickup_{i}")
            base = f"/Areas/{area}"
            data = comp("BigLevelData",
                        enemiesSpwanPosition=[f"{base}/{n}" for n, _, _ in enemy],
                        playerSpawnPosition=[f"{base}/PlayerSpawn_{i}" for i in range(len(player))],
                        pickUpList=pick,
                        asPlayerSpawnPosition=[f"{base}/CompanionSpawn_{i}"
                                               for i in range(len(player))])
            areas.append(obj(area, comps=[data], children=kids))
        # A patrol under one courtyard spawn point: soldiers from it walk the fountain loop.
        spawn = areas[0]["children"][2]
        sp = spawn["position"]
        loop = [(-10, 0, 26), (10, 0, 26), (10, 0, 42), (-10, 0, 42)]
        yaw = math.radians(spawn.get("rotation", [0, 0, 0])[1])

        def local(p):
            dx, dz = p[0] - sp[0], p[2] - sp[2]
            return (dx * math.cos(yaw) - dz * math.sin(yaw), p[1] - sp[1],
                    dx * math.sin(yaw) + dz * math.cos(yaw))
        spawn["children"] = [common.route("Patrol", [local(p) for p in loop])]
        roots.append(obj("Areas", children=areas))
        c = comp("GameControllerBigMap",
                 levelList=[f"/Areas/{a}" for a in AREAS], zombieList=BIG_ZOMBIES,
                 m_Player="/Player", playerAssitObject="/Companion",
                 enemiesObjects=BIG_SOLDIERS + [AIR], pickUpList=[], totalGameTime=300,
                 rt_Finish="/FinishCanvas/UIFinish", ac_Start=common.SOUNDS["start"],
                 ac_Success=common.SOUNDS["success"], ac_Failed=common.SOUNDS["failed"],
                 audioSource="/GameControllerBigMap", bgMusicSource="/GameControllerBigMap/BgMusic")
        roots.append(obj("GameControllerBigMap", comps=[c, comp("AudioPlayer")],
                         children=[obj("BgMusic", comps=[comp("AudioPlayer",
                                                              clip=common.SOUNDS["music"],
                                                              loop=True, volume=0.5)])]))
        roots.append(common.object_pool())
        roots += common.hud()
        return {"scene": L.name, "objects": roots}
