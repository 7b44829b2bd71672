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
    sx, sy, sz = size
    if face == "top":
        return (max(sx / tile, 1), max(sz / tile, 1))
    return (max(max(sx, sz) / tile, 1), max(sy / tile, 1))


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
              unlit=False, emissive=None, mesh_="box", into=None, blocks=True, layer=None):
        """A box of `size` whose centre is `pos`; static collider unless told otherwise."""
        face = "top" if size[1] < min(size[0], size[2]) else "side"
        comps = [mesh(mesh_, color, texture, uv_for(size, face, tile) if texture else None,
                      unlit, emissive)]
        if collide:
            comps.append(box_collider())
        e = obj(self.uid(name), pos, (0, rot_y, 0), size, comps, layer=layer)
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
        comps = [mesh(mesh_, color, texture, uv_for(size, "side", tile) if texture else None,
                      unlit, emissive)]
        e = obj(self.uid(name), pos, rot, size, comps)
        (into if into is not None else self.geometry).append(e)
        return e
