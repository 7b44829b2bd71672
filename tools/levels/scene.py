"""Puts a standard level together: geometry, player, controller, routes, spawns, pickups, UI."""
from kit import obj
import bomb as bomb_pieces
import common
import templates
import validate


class Standard:
    """The pieces of a standard level; enemy route i starts at enemy spawn i, player route i
    at player spawn i."""

    def __init__(self, L, kind, render, enemy_spawns, player_spawns, enemy_routes, player_routes,
                 pickup_spots, allies=True, total_time=180, ambience=None, extras=None,
                 enemies=None, bomb=None, pickup_paths=None):
        self.L = L
        self.kind = kind
        self.render = render
        self.enemy_spawns = enemy_spawns
        self.player_spawns = player_spawns
        self.enemy_routes = enemy_routes
        self.player_routes = player_routes
        self.pickup_spots = pickup_spots
        self.allies = allies
        self.total_time = total_time
        self.ambience = ambience
        self.extras = extras or []
        self.enemies = enemies
        self.bomb = bomb
        self.pickup_paths = pickup_paths or templates.pickup_paths(bomb_sites=kind == "bomb")
        if kind == "bomb":
            self.bomb = dict(bomb_pieces.controller_fields(), **(bomb or {}))
            self.extras = self.extras + bomb_pieces.roots()

    def problems(self):
        routes, spawns, links = {}, {}, []
        for i, pts in enumerate(self.enemy_routes):
            routes[f"EnemyRoute_{i}"] = pts
        for i, pts in enumerate(self.player_routes):
            routes[f"PlayerRoute_{i}"] = pts
        for i, (p, _) in enumerate(self.enemy_spawns):
            spawns[f"EnemySpawn_{i}"] = p
            if i < len(self.enemy_routes):
                links.append((f"EnemySpawn_{i}", f"EnemyRoute_{i}"))
        for i, (p, _) in enumerate(self.player_spawns):
            spawns[f"PlayerSpawn_{i}"] = p
            links.append((f"PlayerSpawn_{i}", f"PlayerRoute_{i}"))
            # Allies stand at the player's position plus (k - 1, 0, -1).
            for k in range(3):
                spawns[f"Ally_{k}_at_PlayerSpawn_{i}"] = (p[0] + k - 1, p[1], p[2] - 1)
        pickups = {f"Pickup_{i}": p for i, p in enumerate(self.pickup_spots)}
        return validate.check(self.L, routes, spawns, links=links, free_points=pickups)

    def scene(self):
        L = self.L
        assert len(self.player_routes) == len(self.player_spawns), L.name
        roots = common.managers()
        roots.append(self.render)
        roots.append(obj("Level", children=L.geometry))
        roots += L.roots
        p0, yaw0 = self.player_spawns[0]
        roots.append(common.player(p0, yaw0))
        roots.append(common.spawn_points(self.enemy_spawns, self.player_spawns))
        routes = [common.route(f"EnemyRoute_{i}", pts) for i, pts in enumerate(self.enemy_routes)]
        routes += [common.route(f"PlayerRoute_{i}", pts)
                   for i, pts in enumerate(self.player_routes)]
        roots.append(obj("Waypoints", children=routes))
        roots.append(common.pickups(self.pickup_spots, self.pickup_paths))
        roots.append(common.controller(
            self.kind, len(self.enemy_spawns), len(self.player_spawns), len(self.pickup_spots),
            [f"EnemyRoute_{i}" for i in range(len(self.enemy_routes))],
            [f"PlayerRoute_{i}" for i in range(len(self.player_routes))],
            total_time=self.total_time,
            enemies=self.enemies or (common.ZOMBIES if self.kind == "zombie"
                                     else common.ENEMY_SOLDIERS),
            allies=common.ALLY_SOLDIERS if self.allies else [], bomb=self.bomb))
        roots.append(common.object_pool())
        if self.ambience:
            roots.append(self.ambience)
        roots += self.extras
        roots += common.hud()
        return {"scene": L.name, "objects": roots}
