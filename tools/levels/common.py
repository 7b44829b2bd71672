"""What every level scene carries besides its geometry: managers, the player, the mission
controller, routes and spawn points, pickups, the pool, the HUD and the results window."""
import math

from kit import comp, obj, mesh, box_collider, r3
from templates import SHELL_TEMPLATE, SHELL_POOL_SLOT

HUD_TEMPLATE = "UIInterface/InLevel/HUD"
FINISH_TEMPLATE = "UIInterface/InLevel/UIFinish"
RATE_US_TEMPLATE = "UIInterface/InLevel/RateUs"

ENEMY_SOLDIERS = ["Level/Soldiers/Enemy_Rifle", "Level/Soldiers/Enemy_SMG",
                  "Level/Soldiers/Enemy_Shotgun", "Level/Soldiers/Enemy_Sniper"]
ALLY_SOLDIERS = ["Level/Soldiers/Ally_Rifle", "Level/Soldiers/Ally_SMG"]
ZOMBIES = ["Level/Zombies/Zombie_Walker", "Level/Zombies/Zombie_Runner",
           "Level/Zombies/Zombie_Walker", "Level/Zombies/Zombie_Bloater"]

SOUNDS = {
    "start": "Sounds/Round_Start",
    "success": "Sounds/Win_Sting",
    "failed": "Sounds/Lose_Sting",
    "music": "Music/Music_InGame",
}


def managers():
    return [
        obj("GameManager", comps=[comp("GameManager", weaponChooseInGame="/HUD/WeaponChoose",
                                       _shopPlane="/HUD/ShopPlane")]),
        obj("GameLogic", comps=[comp("GameLogic")]),
        obj("GameUtility", comps=[comp("GameUtility")]),
        obj("AudioManager", comps=[comp("AudioManager")],
            children=[obj("AudioSource_Music", comps=[comp("AudioPlayer", loop=True)]),
                      obj("AudioSource_Sound", comps=[comp("AudioPlayer")])]),
    ]


def render_settings(sun_dir, sun, ambient, sky_top, sky_horizon, sky_bottom, fog=None,
                    sun_disc=None):
    c = comp("RenderSettings", sunDirection=r3(sun_dir), sunColor=r3(sun), ambient=r3(ambient),
             sky=True, skyTop=r3(sky_top), skyHorizon=r3(sky_horizon), skyBottom=r3(sky_bottom),
             sunDisc=r3(sun_disc or (0, 0, 0)))
    if fog:
        c.update(fog=True, fogColor=r3(fog[0]), fogStart=fog[1], fogEnd=fog[2])
    return obj("RenderSettings", comps=[c])


def player(pos, yaw=0.0):
    return obj("Player", pos, (0, yaw, 0), template="Level/Player")


def point(name, pos, yaw=0.0, children=None, comps=None):
    return obj(name, pos, (0, yaw, 0), comps=comps, children=children)


def route(name, points, loop=True):
    """A waypoint group: its children, in order, are the points (world positions)."""
    kids = [obj(f"P{i}", p) for i, p in enumerate(points)]
    return obj(name, (0, 0, 0), comps=[comp("WaypointGroup", loop=loop)], children=kids)


def pickups(spots, paths, parent="Pickups"):
    """Pickups placed in the level, inactive until the mission picks one."""
    kids = []
    for i, p in enumerate(spots):
        kids.append(obj(f"Pickup_{i}", p, template=paths[i % len(paths)], active=False))
    return obj(parent, children=kids)


def object_pool():
    slots = [{"prefab": "", "preload": 0} for _ in range(SHELL_POOL_SLOT)]
    slots.append({"prefab": SHELL_TEMPLATE, "preload": 3})
    return obj("ObjectPool", comps=[comp("ObjectPool", slots=slots)])


def hud():
    return [obj("HUD", template=HUD_TEMPLATE),
            obj("FinishCanvas",
                comps=[comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=6),
                       comp("CanvasScaler", referenceResolution=[1334, 750],
                            matchWidthOrHeight=0)],
                children=[obj("UIFinish", template=FINISH_TEMPLATE, active=False)]),
            # The rate-us prompt the mission controller shows over the results.
            obj("RateUsCanvas",
                comps=[comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=7),
                       comp("CanvasScaler", referenceResolution=[1334, 750],
                            matchWidthOrHeight=0)],
                children=[obj("RateUs", template=RATE_US_TEMPLATE)])]


def ambience(first, rest):
    return obj("AmbientSounds",
               comps=[comp("AudioPlayer", volume=0.6),
                      comp("RandomBgManager", firstSound=first, sound=rest)])


def controller(kind, n_enemy_spawns, n_player_spawns, n_pickups, enemy_routes, player_routes,
               total_time=180, end_time=1.0, enemies=None, allies=None, bomb=None):
    """The standard mission controller; `kind` is 'clear', 'zombie' or 'bomb'."""
    c = comp("GameController",
             isZombie=kind == "zombie", isExplodeType=kind == "bomb", m_Player="/Player",
             endTime=end_time, totalGameTime=total_time,
             way_groupEnamy=[f"/Waypoints/{n}" for n in enemy_routes],
             way_groupPlayer=[f"/Waypoints/{n}" for n in player_routes],
             enemiesObjects=enemies or ENEMY_SOLDIERS,
             playerAssitObjects=allies if allies is not None else [],
             enemiesSpwanPosition=[f"/SpawnPoints/EnemySpawn_{i}" for i in range(n_enemy_spawns)],
             playerSpawnPosition=[f"/SpawnPoints/PlayerSpawn_{i}" for i in range(n_player_spawns)],
             pickUpList=[f"/Pickups/Pickup_{i}" for i in range(n_pickups)],
             rt_Finish="/FinishCanvas/UIFinish",
             ac_Start=SOUNDS["start"], ac_Success=SOUNDS["success"], ac_Failed=SOUNDS["failed"],
             audioSource="/GameController", bgMusicSource="/GameController/BgMusic")
    if bomb:
        c.update(bomb)
    return obj("GameController", comps=[c, comp("AudioPlayer")],
               children=[obj("BgMusic", comps=[comp("AudioPlayer", clip=SOUNDS["music"],
                                                    loop=True, volume=0.5)])])


def spawn_points(enemy, players):
    kids = [point(f"EnemySpawn_{i}", p, y) for i, (p, y) in enumerate(enemy)]
    kids += [point(f"PlayerSpawn_{i}", p, y) for i, (p, y) in enumerate(players)]
    return obj("SpawnPoints", children=kids)


def yaw_to(frm, to):
    return math.degrees(math.atan2(to[0] - frm[0], to[2] - frm[2]))
