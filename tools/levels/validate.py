"""Checks a map before it is written: soldiers walk straight lines between waypoints, so every
leg of a route, and the way from a spawn point to its route, must be free of solid blocks."""

CLEARANCE = 0.45   # a soldier's capsule radius and a little
STEP = 0.25


def _blocked(L, p, clearance=CLEARANCE):
    x, y, z = p
    for (minx, minz, maxx, maxz, bottom, top) in L.blockers:
        if top <= y + 0.45 or bottom >= y + 1.8:
            continue   # underfoot (a step) or overhead
        if minx - clearance <= x <= maxx + clearance and minz - clearance <= z <= maxz + clearance:
            return True
    return False


def inside(L, p, margin=0.5):
    return abs(p[0]) <= L.half - margin and abs(p[2]) <= L.half - margin


def segment_clear(L, a, b):
    import math
    d = math.dist((a[0], a[2]), (b[0], b[2]))
    n = max(1, int(d / STEP))
    for i in range(n + 1):
        t = i / n
        p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)
        if _blocked(L, p):
            return False, p
    return True, None


def check(L, routes, spawns, loops=None, links=None, free_points=None):
    """routes: name -> points; spawns: name -> point; links: (spawn name, route name) pairs."""
    problems = []
    for name, pts in routes.items():
        legs = list(zip(pts, pts[1:]))
        if (loops or {}).get(name, True) and len(pts) > 2:
            legs.append((pts[-1], pts[0]))
        for a, b in legs:
            ok, where = segment_clear(L, a, b)
            if not ok:
                problems.append(f"{L.name}: route {name} leg {a}->{b} blocked near {where}")
        for p in pts:
            if not inside(L, p):
                problems.append(f"{L.name}: route {name} point {p} outside the play area")
    for name, p in list(spawns.items()) + list((free_points or {}).items()):
        if _blocked(L, p, 0.3):
            problems.append(f"{L.name}: {name} at {p} stands in a solid block")
        if not inside(L, p):
            problems.append(f"{L.name}: {name} at {p} is outside the play area")
    for s, r in links or []:
        ok, where = segment_clear(L, spawns[s], routes[r][0])
        if not ok:
            problems.append(f"{L.name}: way from {s} to route {r} blocked near {where}")
    return problems
