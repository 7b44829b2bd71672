"""Small builders for content entries: objects, components, solid blocks.

Every level is written as plain JSON objects; these helpers keep the map files short and
record what blocks movement so the route checker can test waypoint paths.
"""

# Procedural texture names the renderer knows. Kept in one place so a rename is one edit.
TEX = {
    "concrete": "concrete",
    "bricks": "bricks",
    "sand": "sand",
    "grass": "grass",
    "metal": "metal",
    "metal_green": "metal_green",
    "crate": "crate",
    "camo": "camo",
    "camo_desert": "camo_desert",
    "snow": "sand",
    "asphalt": "asphalt",
    "tiles": "tiles",
    "plaster": "concrete",
    "concrete_dark": "concrete_dark",
    "bricks_grey": "bricks_grey",
    "hazard": "hazard",
    "dirt": "dirt",
}

LAYER_LEVEL = 0
LAYER_PLAYER = 11
LAYER_SOLDIER = 13
LAYER_ENEMY_HIT = 25
LAYER_ALLY_HIT = 26


def r3(v):
    return [round(float(x), 3) for x in v]


def rgba(c):
    c = list(c)
    if len(c) == 3:
        c.append(1.0)
    return r3(c)


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, active=None, tag=None,
        layer=None, template=None):
    e = {"name": name}
    if template:
        e["template"] = template
    if active is not None:
        e["active"] = active
    if tag:
        e["tag"] = tag
    if layer is not None:
        e["layer"] = layer
    if pos is not None:
        e["position"] = r3(pos)
    if rot is not None and any(abs(a) > 1e-6 for a in rot):
        e["rotation"] = r3(rot)
    if scale is not None:
        e["scale"] = r3(scale)
    if comps:
        e["components"] = comps
    if children:
        e["children"] = children
    return e


def comp(type_, **fields):
    c = {"type": type_}
    for k, v in fields.items():
        if v is None:
            continue
        c[k] = v
    return c


def mesh(mesh_="box", color=(1, 1, 1, 1), texture=None, uv=None, unlit=False, emissive=None,
         offset=None, size=None):
    c = {"type": "MeshRenderer", "mesh": mesh_, "color": rgba(color)}
    if texture:
        c["texture"] = TEX.get(texture, texture)
    if uv:
        c["uvScale"] = [round(uv[0], 3), round(uv[1], 3)]
    if unlit:
        c["unlit"] = True
    if emissive:
        c["emissive"] = r3(emissive)
    if offset:
        c["offset"] = r3(offset)
    if size:
        c["size"] = r3(size)
    return c


def box_collider(center=None, size=None, trigger=False):
    c = {"type": "BoxCollider"}
    if center:
        c["center"] = r3(center)
    if size:
        c["size"] = r3(size)
    if trigger:
        c["isTrigger"] = True
    return c


def uv_for(size, face="top", tile=2.0):
    """Repeats for one face of a mesh; the aspect is kept so texels stay square."""
    sx, sy, sz = size
    if face == "top":
        a, b = sx / tile, sz / tile
    elif face == "front":
        a, b = sx / tile, sy / tile
    else:
        a, b = max(sx, sz) / tile, sy / tile
    # Small faces show the texture at least once, scaled evenly rather than stretched.
    k = max(1.0, 1.0 / max(a, b, 1e-6))
    return (a * k, b * k)


def box_face(size):
    """A box has one uvScale for all six faces (u runs along x on the top and the z faces,
    along z on the x faces; v along z on top, along y on the sides), so tile for the face
    seen most: the largest, with the tops of boxes taller than a man counted at half."""
    sx, sy, sz = size
    areas = {"top": sx * sz * (1.0 if sy <= 1.5 else 0.5), "front": sx * sy, "side": sz * sy}
    return max(areas, key=areas.get)


def long_on_z(size):
    """A tall-ish box much longer on z than on x, whose top is wide enough to be seen: turned a
    quarter about y with x and z swapped it covers the same ground, and then its top and long
    sides share one tiling."""
    sx, sy, sz = size
    return sz > 3 * sx and sx >= 0.5 * sy and sy >= 0.3 * sx


class Level:
    """Collects a map's root objects and the footprints of everything that blocks walking."""

    def __init__(self, name, half):
        self.name = name
        self.half = half          # the play area is [-half, half] on x and z
        self.geometry = []        # children of the "Level" root
        self.roots = []           # other scene roots
        self.blockers = []        # (minx, minz, maxx, maxz, bottom, top)
        self._n = {}

    def uid(self, base):
        n = self._n.get(base, 0)
        self._n[base] = n + 1
        return f"{base}_{n}"

    def block(self, name, pos, size, color, texture=None, tile=2.0, rot_y=0.0, collide=True,
              unlit=False, emissive=None, mesh_="box", into=None, blocks=True, layer=None,
              face=None):
        """A box of `size` whose centre is `pos`; static collider unless told otherwise.
        `face` ("top", "front", "side") picks the face to tile for in place of the default."""
        shown, yaw = size, rot_y
        if mesh_ == "box" and texture and long_on_z(size) and face is None:
            shown, yaw = (size[2], size[1], size[0]), rot_y + 90
        face = (face or box_face(shown)) if mesh_ == "box" else (
            "top" if size[1] < min(size[0], size[2]) else "side")
        comps = [mesh(mesh_, color, texture, uv_for(shown, face, tile) if texture else None,
                      unlit, emissive)]
        if collide:
            comps.append(box_collider())
        e = obj(self.uid(name), pos, (0, yaw, 0), shown, comps, layer=layer)
        (into if into is not None else self.geometry).append(e)
        if collide and blocks:
            self._record(pos, size, rot_y)
        return e

    def _record(self, pos, size, rot_y):
        import math
        hx, hz = size[0] / 2, size[2] / 2
        if abs(rot_y) > 1e-6:
            a = math.radians(rot_y)
            ex = abs(hx * math.cos(a)) + abs(hz * math.sin(a))
            ez = abs(hx * math.sin(a)) + abs(hz * math.cos(a))
            hx, hz = ex, ez
        bottom = pos[1] - size[1] / 2
        top = pos[1] + size[1] / 2
        self.blockers.append((pos[0] - hx, pos[2] - hz, pos[0] + hx, pos[2] + hz, bottom, top))

    def deco(self, name, pos, size, color, texture=None, mesh_="box", rot=(0, 0, 0), unlit=False,
             emissive=None, into=None, tile=2.0):
        """Looks only: no collider."""
        shown = size
        if mesh_ == "box" and texture and not any(rot) and long_on_z(size):
            shown, rot = (size[2], size[1], size[0]), (0, 90, 0)
        face = box_face(shown) if mesh_ == "box" else "side"
        comps = [mesh(mesh_, color, texture, uv_for(shown, face, tile) if texture else None,
                      unlit, emissive)]
        e = obj(self.uid(name), pos, rot, shown, comps)
        (into if into is not None else self.geometry).append(e)
        return e
