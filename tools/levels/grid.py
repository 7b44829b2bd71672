"""Spawn points and routes for maps laid out on a street grid: the player's side starts in the
south, the enemies in the north; every route runs on street centre lines."""


def blocks(xs, xw, zs, zw, half, outer=True):
    """The building blocks between streets (xs/zs: centre lines, xw/zw: widths)."""
    xe = [-half] + [e for x, w in zip(xs, xw) for e in (x - w / 2, x + w / 2)] + [half]
    ze = [e for z, w in zip(zs, zw) for e in (z - w / 2, z + w / 2)]
    out = []
    for i in range(0, len(xe), 2):
        x0, x1 = xe[i], xe[i + 1]
        if not outer and (i == 0 or i == len(xe) - 2):
            continue
        for j in range(1, len(ze) - 1, 2):
            out.append((x0, ze[j], x1, ze[j + 1]))
    return out


def layout(xs, zs, half, spawn_margin=5.0, player_margin=7.0):
    zn, zm, zsouth = zs[-1], zs[len(zs) // 2], zs[0]
    n = len(xs)
    enemy_spawns, enemy_routes = [], []
    for j, x in enumerate(xs):
        nx = xs[(j + 1) % n] if j + 1 < n else xs[j - 1]
        enemy_spawns.append(((x, 0, half - spawn_margin), 180))
        enemy_routes.append([(x, 0, zn), (x, 0, zm), (nx, 0, zm), (nx, 0, zn)])
    enemy_spawns.append(((-half + spawn_margin, 0, zn), 90))
    enemy_routes.append([(xs[0], 0, zn), (xs[0], 0, zsouth), (xs[1], 0, zsouth), (xs[1], 0, zm),
                         (xs[0], 0, zm)])
    enemy_spawns.append(((half - spawn_margin, 0, zn), -90))
    enemy_routes.append([(xs[-1], 0, zn), (xs[-1], 0, zsouth), (xs[-2], 0, zsouth),
                         (xs[-2], 0, zm), (xs[-1], 0, zm)])
    player_spawns, player_routes = [], []
    for x in xs:
        player_spawns.append(((x, 0, -half + player_margin), 0))
        player_routes.append([(x, 0, zsouth - 4), (x, 0, zm), (x, 0, zn), (x, 0, zm)])
    return enemy_spawns, enemy_routes, player_spawns, player_routes
