"""Level furniture built from boxes: buildings, cover, barrels, stairs, lamps, trees."""
import math

from kit import comp, obj, mesh, box_collider

DARK_GLASS = (0.12, 0.15, 0.18, 1)


def floor(L, size, color, texture, y=0.0, tile=4.0, name="Ground", x=0.0, z=0.0):
    L.block(name, (x, y - 0.5, z), (size[0], 1.0, size[1]), color, texture, tile=tile,
            blocks=False)


def perimeter(L, height, color, texture, thick=1.0):
    h = L.half
    for i, (px, pz, sx, sz) in enumerate([(0, h + thick / 2, 2 * h + 2 * thick, thick),
                                          (0, -h - thick / 2, 2 * h + 2 * thick, thick),
                                          (h + thick / 2, 0, thick, 2 * h),
                                          (-h - thick / 2, 0, thick, 2 * h)]):
        L.block("BoundaryWall", (px, height / 2, pz), (sx, height, sz), color, texture, tile=3.0)


def building(L, x, z, w, d, h, color, texture="plaster", roof=(0.35, 0.33, 0.3), floors=None,
             window=DARK_GLASS, door_side=None, trim=True):
    """A solid block with a roof slab, window rows and a door on one side."""
    # Walls matter more than the top, which the roof slab hides.
    L.block("Building", (x, h / 2, z), (w, h, d), color, texture, tile=3.0,
            face="side" if trim else None)
    if trim:
        L.block("Roof", (x, h + 0.15, z), (w + 0.4, 0.3, d + 0.4), roof, "concrete",
                blocks=False)
    floors = floors or max(1, int(h // 3))
    for f in range(floors):
        wy = 1.7 + f * 3.0
        if wy + 0.6 > h:
            break
        for side in ("n", "s", "e", "w"):
            length = w if side in ("n", "s") else d
            count = max(1, int(length // 3.2))
            for i in range(count):
                t = (i + 0.5) / count - 0.5
                if side in ("n", "s"):
                    px, pz = x + t * w, z + (d / 2 + 0.03) * (1 if side == "n" else -1)
                    size = (1.1, 1.2, 0.06)
                else:
                    px, pz = x + (w / 2 + 0.03) * (1 if side == "e" else -1), z + t * d
                    size = (0.06, 1.2, 1.1)
                if f == 0 and door_side == side and i == count // 2:
                    continue
                L.deco("Window", (px, wy, pz), size, window)
    if door_side:
        if door_side in ("n", "s"):
            pos = (x, 1.1, z + (d / 2 + 0.04) * (1 if door_side == "n" else -1))
            size = (1.4, 2.2, 0.08)
        else:
            pos = (x + (w / 2 + 0.04) * (1 if door_side == "e" else -1), 1.1, z)
            size = (0.08, 2.2, 1.4)
        L.deco("Door", pos, size, (0.3, 0.2, 0.12, 1), "crate")


def crate(L, x, z, s=1.2, stack=1, color=(0.62, 0.46, 0.28), rot=0.0, y0=0.0):
    for i in range(stack):
        L.block("Crate", (x, y0 + s / 2 + i * s, z), (s, s, s), color, "crate", tile=s,
                rot_y=rot + i * 12)


def barrel(L, x, z, color=(0.25, 0.35, 0.25), explosive=False):
    size = (0.7, 1.1, 0.7)
    comps = [mesh("cylinder", (0.75, 0.12, 0.08) if explosive else color, "metal")]
    comps.append(box_collider(size=(0.9, 1.0, 0.9)))
    if explosive:
        comps.append(comp("ExplosiveObject", hitPoints=20.0, explosionDamage=160.0, radius=6.0,
                          blastForce=12.0, explosionSound="Sounds/Explosion_2"))
    L.geometry.append(obj(L.uid("ExplosiveBarrel" if explosive else "Barrel"), (x, 0.55, z),
                          None, size, comps))
    L._record((x, 0.55, z), size, 0)


def sandbags(L, x, z, length=3.0, rot=0.0, color=(0.6, 0.55, 0.4)):
    L.block("Sandbags", (x, 0.5, z), (length, 1.0, 0.8), color, "sand", tile=1.0, rot_y=rot)


def container(L, x, z, rot=0.0, color=(0.6, 0.2, 0.15), stack=1):
    for i in range(stack):
        c = color if i == 0 else (color[2] + 0.1, color[0] * 0.6, color[1] + 0.2)
        L.block("Container", (x, 1.3 + i * 2.6, z), (6.0, 2.6, 2.4), c, "metal", tile=1.2,
                rot_y=rot)


def truck(L, x, z, rot=0.0, color=(0.3, 0.35, 0.25)):
    a = math.radians(rot)
    fx, fz = math.sin(a), math.cos(a)
    L.block("TruckBed", (x, 1.3, z), (2.4, 2.2, 4.5), color, "camo", tile=2.0, rot_y=rot)
    # A shade narrower than the bed it overlaps, so their sides don't fight.
    L.block("TruckCab", (x + fx * 3.0, 1.1, z + fz * 3.0), (2.38, 1.8, 1.6), color, "metal",
            rot_y=rot)
    L.deco("TruckGlass", (x + fx * 3.82, 1.5, z + fz * 3.82), (2.0, 0.7, 0.05), DARK_GLASS,
           rot=(0, rot, 0))
    for s in (-1, 1):
        for t in (-1.4, 1.2, 3.0):
            px = x + fx * t + math.cos(a) * s * 1.15
            pz = z + fz * t - math.sin(a) * s * 1.15
            L.deco("Wheel", (px, 0.45, pz), (0.9, 0.35, 0.9), (0.08, 0.08, 0.08), mesh_="cylinder",
                   rot=(0, rot, 90))


def car(L, x, z, rot=0.0, color=(0.5, 0.1, 0.1)):
    L.block("Car", (x, 0.65, z), (1.8, 1.0, 4.2), color, "metal", rot_y=rot)
    L.block("CarTop", (x, 1.4, z), (1.6, 0.6, 2.2), DARK_GLASS, blocks=False, rot_y=rot)


def lamp(L, x, z, h=5.0, light=(1.0, 0.85, 0.55), pole=(0.2, 0.2, 0.22)):
    L.block("LampPost", (x, h / 2, z), (0.2, h, 0.2), pole, mesh_="cylinder")
    L.deco("LampHead", (x, h + 0.15, z), (0.6, 0.3, 0.6), light, unlit=True, emissive=light)


def tree(L, x, z, h=6.0, leaves=(0.18, 0.42, 0.16), trunk=(0.35, 0.25, 0.15), round_=True):
    L.block("TreeTrunk", (x, h * 0.3, z), (0.45, h * 0.6, 0.45), trunk, mesh_="cylinder")
    if round_:
        L.deco("TreeCrown", (x, h * 0.75, z), (h * 0.55, h * 0.5, h * 0.55), leaves, "grass",
               mesh_="sphere")
    else:
        for i, s in enumerate((1.0, 0.75, 0.5)):
            L.deco("TreeCrown", (x, h * (0.45 + i * 0.2), z), (h * 0.5 * s, h * 0.25, h * 0.5 * s),
                   leaves, mesh_="cylinder")


def palm(L, x, z, h=7.0):
    L.block("PalmTrunk", (x, h / 2, z), (0.35, h, 0.35), (0.45, 0.35, 0.22), mesh_="cylinder")
    for i in range(5):
        a = i * 72
        L.deco("PalmLeaf", (x + 1.2 * math.sin(math.radians(a)), h - 0.1,
                            z + 1.2 * math.cos(math.radians(a))),
               (0.6, 0.08, 2.6), (0.2, 0.5, 0.15), rot=(15, a, 0))


def stairs(L, x, z, yaw, width, rise, color, texture="concrete", step=0.25, run=0.45, y0=0.0):
    """A flight climbing `rise` metres towards +z turned by `yaw`; returns the top landing point."""
    n = max(1, int(round(rise / step)))
    a = math.radians(yaw)
    fx, fz = math.sin(a), math.cos(a)
    for i in range(n):
        top = y0 + (i + 1) * step
        d = (i + 0.5) * run
        # Each step is a solid block down to the floor so nothing can slip under it.
        L.block("Step", (x + fx * d, (y0 + top) / 2, z + fz * d), (width, top - y0, run), color,
                texture, tile=1.0, rot_y=yaw, blocks=False)
    d = n * run
    return (x + fx * d, y0 + n * step, z + fz * d)


def ramp(L, x, z, yaw, width, length, rise, color, texture="concrete", y0=0.0):
    """A slab from height y0 at (x, z) rising along `yaw`."""
    angle = math.degrees(math.atan2(rise, length))
    slope = math.hypot(length, rise)
    a = math.radians(yaw)
    cx = x + math.sin(a) * length / 2
    cz = z + math.cos(a) * length / 2
    L.geometry.append(obj(L.uid("Ramp"), (cx, y0 + rise / 2 - 0.1, cz), (-angle, yaw, 0),
                          (width, 0.2, slope),
                          [mesh("box", color, texture, (width / 2, slope / 2)), box_collider()]))


def tower(L, x, z, h, color=(0.45, 0.38, 0.3), size=3.0, texture="crate"):
    """A watch tower: four legs, a floor at `h`, a parapet. Returns the floor height."""
    for sx in (-1, 1):
        for sz in (-1, 1):
            # Legs stop just under the floor: flush faces would flicker.
            leg = h - 0.31
            L.block("TowerLeg", (x + sx * (size / 2 - 0.15), leg / 2, z + sz * (size / 2 - 0.15)),
                    (0.3, leg, 0.3), color)
    L.block("TowerFloor", (x, h - 0.15, z), (size, 0.3, size), color, texture, tile=1.0,
            blocks=False)
    # The side wall fits between the front and back ones rather than overlapping them.
    for i, (px, pz, sx, sz) in enumerate([(0, size / 2 - 0.05, size, 0.1),
                                          (0, -size / 2 + 0.05, size, 0.1),
                                          (size / 2 - 0.05, 0, 0.1, size - 0.2)]):
        L.block("Parapet", (x + px, h + 0.5, z + pz), (sx, 1.0, sz), color, texture, tile=1.0,
                blocks=False)
    L.block("TowerRoof", (x, h + 2.4, z), (size + 0.4, 0.15, size + 0.4), (0.3, 0.25, 0.2),
            blocks=False)
    return h


def ladder(L, name, x, z, top_y, face_yaw, climb_to, look_at, color=(0.35, 0.3, 0.25)):
    """A ladder against a wall facing `face_yaw`: rungs, the climbing volume with its bottom
    ("po") and top ("po2") triggers. `climb_to` is the world point the climber is held to,
    `look_at` the one they face."""
    import math as _m
    a = _m.radians(face_yaw)
    base = (x, top_y / 2, z)

    def local(p):
        # World point to the ladder's own frame (turned by face_yaw about y).
        dx, dy, dz = p[0] - base[0], p[1] - base[1], p[2] - base[2]
        return (dx * _m.cos(a) - dz * _m.sin(a), dy, dx * _m.sin(a) + dz * _m.cos(a))

    rungs = []
    for i in range(int(top_y / 0.35)):
        rungs.append(obj(f"Rung_{i}", (0, 0.3 + i * 0.35 - top_y / 2, 0), None, (0.7, 0.05, 0.05),
                         [mesh("box", color)]))
    for s in (-1, 1):
        rungs.append(obj(f"Rail_{s + 1}", (s * 0.35, 0, 0), None, (0.06, top_y, 0.06),
                         [mesh("box", color)]))
    po = obj("po", (0, -top_y / 2 + 0.4, 0.6), None, (1.2, 0.6, 1.0),
             [box_collider(trigger=True)])
    po2 = obj("po2", (0, top_y / 2 + 0.9, -0.8), None, (1.2, 1.0, 1.0),
              [box_collider(trigger=True)])
    points = [obj("Target", local(climb_to)), obj("LookAt", local(look_at))]
    ladder_ = obj(name, base, (0, face_yaw, 0), None,
                  [box_collider(center=(0, 0.3, 0.35), size=(1.0, top_y + 0.6, 0.8), trigger=True),
                   comp("Ladder", playClimbingAudio=True, target="./Target", ro="./LookAt",
                        yRo=0.3)],
                  rungs + [po, po2] + points)
    L.geometry.append(ladder_)
    return ladder_
