"""Map 5, a warehouse: one great hall under a roof, aisles between high racks, loading bays
at both ends, an office on a mezzanine whose lights come on as you climb up, and an armoury
display corner (a spinning rifle, a soldier firing at a target board). Clearing, no allies."""
import common
import grid
import props
import town
from kit import Level, obj, comp, mesh, box_collider
from scene import Standard

XS, XW = [-24, -8, 8, 24], [5, 5, 5, 5]
ZS, ZW = [-26, 0, 26], [5, 5, 5]
HALF = 35
ROOF = 10.0
RACK = (0.85, 0.45, 0.1)
GOODS = [(0.62, 0.48, 0.3), (0.3, 0.4, 0.55), (0.55, 0.55, 0.5), (0.5, 0.25, 0.2)]


def rack(L, x, z0, z1, rng):
    length = z1 - z0
    L.block("Rack", (x, 2.0, (z0 + z1) / 2), (1.6, 4.0, length), rng.choice(GOODS), "crate",
            tile=1.0)
    for i in range(int(length // 3) + 1):
        zz = z0 + i * length / max(1, int(length // 3))
        L.deco("RackPost", (x, 2.1, zz), (1.75, 4.2, 0.12), RACK)
    for y in (1.3, 2.6, 4.05):
        L.deco("RackBeam", (x, y, (z0 + z1) / 2), (1.7, 0.1, length + 0.1), RACK)


def display_corner(L):
    """The armoury display: a rifle turning on a stand and a marksman firing at a board."""
    kids = [
        obj("Counter", (-31, 0.5, -8), scale=(5, 1.0, 1.4),
            comps=[mesh("box", (0.35, 0.3, 0.26), "crate", (2, 1)), box_collider()]),
        obj("Stand", (-31, 1.05, -8), scale=(0.8, 0.1, 0.8),
            comps=[mesh("cylinder", (0.15, 0.15, 0.16)), box_collider()]),
        obj("DisplayRifle", (-31, 1.5, -8),
            comps=[mesh("box", (0.18, 0.18, 0.2), "metal", size=(0.12, 0.2, 1.0)),
                   box_collider(size=(0.12, 0.2, 1.0)),
                   comp("Rigidbody", mass=3.0),
                   comp("RotateWeapon", speed=45.0)]),
        obj("Marksman", (-33, 0, -20), (0, 0, 0), layer=0,
            comps=[comp("SoldierFigure", faction=1),
                   comp("AudioPlayer"),
                   comp("FireOnMain", fireRate=0.097, muzzleFlash="./MuzzleFlash",
                        targetPos=[-33.0, 1.4, -4.0], eyeHeight=1.45, force=8.0,
                        firesnd="Sounds/Shot_Rifle", fireFxRandPitch=0.86, aSource="./",
                        insettime=0.5)],
            children=[obj("MuzzleFlash", (0.25, 1.4, 0.9), active=False, scale=(0.25, 0.25, 0.4),
                          comps=[mesh("sphere", (1, 0.8, 0.3, 1), unlit=True,
                                      emissive=(1, 0.7, 0.2))])]),
        obj("TargetBoard", (-33, 1.4, -3.2), scale=(1.6, 1.8, 0.2),
            comps=[mesh("box", (0.9, 0.88, 0.8), "checker"), box_collider(),
                   comp("Rigidbody", mass=20.0, constraints=["FreezeRotation"])]),
        obj("Bullseye", (-33, 1.5, -3.35), rot=(90, 0, 0), scale=(0.6, 0.02, 0.6),
            comps=[mesh("cylinder", (0.8, 0.1, 0.08))]),
    ]
    # Low walls keep passers-by out of the firing lane.
    L.block("RangeWall", (-29.2, 0.6, -13), (0.3, 1.2, 19), (0.5, 0.5, 0.52), "concrete")
    L.block("RangeWall", (-31, 0.6, -2.8), (8, 1.2, 0.3), (0.5, 0.5, 0.52), "concrete")
    L.deco("RangeSign", (-29.05, 2.2, -8), (0.05, 0.8, 3.0), (0.1, 0.25, 0.15), unlit=True,
           emissive=(0.1, 0.6, 0.3))
    L.roots.append(obj("ArmouryDisplay", children=kids))


def mezzanine(L):
    """The office platform in the north-east block, stairs up from the south."""
    y = 3.5
    top = props.stairs(L, 31, 3.0, 0, 2.0, y, (0.4, 0.4, 0.42), "metal")
    L.block("MezzanineFloor", (30.75, y - 0.15, 16.4), (8.5, 0.3, 14.2), (0.45, 0.45, 0.47),
            "metal", blocks=False)
    for x in (27, 34.5):
        for z in (9.8, 16, 23):
            L.block("Pillar", (x, (y - 0.3) / 2, z), (0.4, y - 0.3, 0.4), (0.3, 0.3, 0.32))
    L.block("Railing", (26.6, y + 0.5, 16.4), (0.1, 1.0, 14.2), RACK, blocks=False)
    L.block("OfficeWall", (30.75, y + 1.5, 23.3), (8.5, 3.0, 0.2), (0.75, 0.78, 0.8), "concrete",
            blocks=False)
    L.deco("OfficeGlass", (30.75, y + 1.6, 13), (8.4, 2.0, 0.08), (0.5, 0.65, 0.75, 0.35))
    for x in (29, 32.5):
        L.block("Desk", (x, y + 0.4, 19), (2.0, 0.8, 1.0), (0.45, 0.32, 0.2), "crate",
                blocks=False)
        L.deco("Monitor", (x, y + 1.05, 19.2), (0.6, 0.45, 0.05), (0.2, 0.5, 0.7), unlit=True,
               emissive=(0.1, 0.35, 0.5))
    # The lit panels sit a hair below the dark ones so the two never share a face.
    on = obj("OfficeLights_On", (0, 0, 0), active=False,
             children=[obj(f"Panel_{i}", (29 + i * 3.5, y + 3.095, 18), scale=(1.6, 0.08, 0.6),
                           comps=[mesh("box", (1, 0.97, 0.88), unlit=True,
                                       emissive=(1, 0.95, 0.8))]) for i in range(2)])
    off = obj("OfficeLights_Off", (0, 0, 0),
              children=[obj(f"Panel_{i}", (29 + i * 3.5, y + 3.1, 18), scale=(1.6, 0.08, 0.6),
                            comps=[mesh("box", (0.35, 0.35, 0.33))]) for i in range(2)])
    trigger = obj("OfficeLightSwitch", (top[0], top[1] + 1.0, top[2] + 1.0), scale=(2.5, 2, 1.5),
                  comps=[box_collider(trigger=True),
                         comp("toggleFloorLights", floorToActivate="/Office/OfficeLights_On",
                              floorToDeactivate="/Office/OfficeLights_Off")])
    L.roots.append(obj("Office", children=[on, off, trigger]))


def build():
    L = Level("sence_04", HALF)
    rng = town.seeded(L.name)
    props.floor(L, (72, 72), (0.55, 0.55, 0.53), "concrete", tile=4.0)
    props.perimeter(L, ROOF + 0.5, (0.42, 0.44, 0.46), "metal")
    L.block("Roof", (0, ROOF + 0.4, 0), (72, 0.6, 72), (0.3, 0.3, 0.32), "metal", blocks=False)
    for z in (-26, 0, 26):
        L.deco("Skylight", (0, ROOF + 0.05, z), (60, 0.05, 2.0), (0.85, 0.9, 1.0), unlit=True,
               emissive=(0.7, 0.75, 0.8))
    for x in XS:
        for z in range(-30, 31, 10):
            L.deco("HallLamp", (x, ROOF - 0.6, z), (1.4, 0.12, 0.5), (1, 0.96, 0.85), unlit=True,
                   emissive=(1, 0.95, 0.8))
    for x, w in zip(XS, XW):
        L.deco("AisleLine", (x - w / 2 + 0.15, 0.01, 0), (0.12, 0.02, 68), (0.95, 0.8, 0.1))
        L.deco("AisleLine", (x + w / 2 - 0.15, 0.01, 0), (0.12, 0.02, 68), (0.95, 0.8, 0.1))
    # Racks in the inner blocks, two rows each.
    for (x0, z0, x1, z1) in grid.blocks(XS, XW, ZS, ZW, HALF, outer=False):
        for x in (x0 + 2.2, x1 - 2.2):
            rack(L, x, z0 + 1.5, z1 - 1.5, rng)
    # Outer blocks: pallets in the west (and the display), the mezzanine in the north-east.
    for z in (8, 14, 20):
        props.crate(L, -31, z, 1.4, stack=rng.choice([1, 2, 3]), color=rng.choice(GOODS))
        props.crate(L, -33, z + 2, 1.4, stack=rng.choice([1, 2]))
    for z in (-20, -14, -8):
        props.container(L, 31, z, rot=90, color=rng.choice([(0.2, 0.35, 0.5), (0.6, 0.2, 0.15)]))
    display_corner(L)
    mezzanine(L)
    # Loading bays: doors in the end walls, trucks backed up to them, pallets on the dock.
    for z, s in ((-HALF + 0.55, 1), (HALF - 0.55, -1)):
        for x in (-20, 0, 20):
            L.deco("BayDoor", (x, 2.5, z), (5, 5, 0.1), (0.3, 0.32, 0.34), "metal")
            L.deco("BayLight", (x, 5.3, z + s * 0.2), (2.5, 0.15, 0.3), (1, 0.8, 0.3), unlit=True,
                   emissive=(1, 0.7, 0.2))
    style = {"cover": ["crate", "barrel", "crate"], "cars": [(0.2, 0.2, 0.2)]}
    for st in [("x", -8, -22, 22, 5), ("x", 8, -22, 22, 5), ("x", -24, -22, 22, 5),
               ("x", 24, -22, 22, 5), ("z", 0, -20, 20, 5)]:
        town.kerb_cover(L, st, rng, style, count=3, offset=1.6)
    for x in (-14, 14):
        L.block("Forklift", (x, 1.0, 31), (1.4, 2.0, 2.4), (0.9, 0.7, 0.1), "hazard")
        L.block("Forklift", (x + 2, 1.0, -31.5), (1.4, 2.0, 2.4), (0.9, 0.7, 0.1), "hazard")

    render = common.render_settings(
        sun_dir=(0.1, -1.0, 0.2), sun=(0.55, 0.55, 0.52), ambient=(0.45, 0.45, 0.44),
        sky_top=(0.2, 0.22, 0.25), sky_horizon=(0.35, 0.36, 0.38), sky_bottom=(0.2, 0.2, 0.2),
        fog=((0.3, 0.3, 0.32), 25.0, 90.0))
    es, er, ps, pr = grid.layout(XS, ZS, HALF, spawn_margin=4.0, player_margin=4.5)
    pickups = [(-8, 0, 10), (8, 0, -12), (-24, 0, 14), (24, 0, -6), (0, 0, 0)]
    amb = common.ambience(["Sounds/Ambient_Radio"], ["Sounds/Ambient_Radio",
                                                    "Sounds/Ambient_Gunfire"])
    return Standard(L, "clear", render, es, ps, er, pr, pickups, allies=False, total_time=160,
                    ambience=amb)
