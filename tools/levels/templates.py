"""Templates under content/Resources/Level: the player, soldiers, zombies, the air unit, pickups,
the bomb's marker, the grenade and the launcher shell."""
import json
import os

from kit import (comp, obj, mesh, box_collider, LAYER_PLAYER, LAYER_SOLDIER, LAYER_ENEMY_HIT,
                 LAYER_ALLY_HIT)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CATALOGUE = os.path.join(ROOT, "content", "Resources", "Weapons", "WeaponCatalogue.json")

SHOT_SOUND = {
    "Pistol": "Sounds/Shot_Pistol",
    "AssaultRifle": "Sounds/Shot_Rifle",
    "SMG": "Sounds/Shot_SMG",
    "Shotgun": "Sounds/Shot_Shotgun",
    "Sniper": "Sounds/Shot_Sniper",
    "MachineGun": "Sounds/Shot_MachineGun",
    "GrenadeLauncher": "Sounds/Shot_GrenadeLauncher",
}

SHELL_TEMPLATE = "Level/Projectiles/M79Shell"
GRENADE_TEMPLATE = "Level/Projectiles/FragGrenade"
SHELL_POOL_SLOT = 18
GRENADE_NAME = "Frag Grenade"


def catalogue():
    with open(CATALOGUE) as f:
        return json.load(f)["weapons"]


def weapon_behavior(number, item):
    """Numbers a gun of the catalogue gets in the player's hands."""
    kind = item.get("gunKind", "")
    st = item.get("stats", {})
    rate = float(st.get("fireRate", 5.0))
    clip = int(st.get("magazine", 30))
    reserve = int(st.get("reserve", 90))
    c = comp("WeaponBehavior", weaponNumber=number, displayName=item["displayName"],
             bulletsPerClip=clip, bulletsLeft=clip, ammo=reserve, maxAmmo=max(reserve * 3, clip * 4),
             fireRate=round(1.0 / rate, 4) if rate > 0 else 0.5,
             damage=float(st.get("damage", 20)), range=float(st.get("range", 60)) * 2.5,
             fallOffStart=float(st.get("range", 60)), spread=float(st.get("spread", 2.0)),
             zoomSpread=round(float(st.get("spread", 2.0)) * 0.25, 3),
             fireSound=SHOT_SOUND.get(kind, "Sounds/Shot_Rifle"), reloadSound="Sounds/Reload")
    if kind == "Pistol":
        c.update(semiAuto=True, reloadTime=1.3, zoomFov=50.0, force=1.5)
    elif kind == "SMG":
        c.update(reloadTime=1.6, zoomFov=50.0, force=1.5)
    elif kind == "AssaultRifle":
        c.update(reloadTime=2.0, zoomFov=42.0, force=2.5)
    elif kind == "Shotgun":
        pellets = 8
        c.update(semiAuto=True, projectileCount=pellets,
                 damage=round(float(st.get("damage", 80)) / pellets * 1.6, 2), reloadTime=2.6,
                 zoomFov=55.0, zoomSpread=round(float(st.get("spread", 6)) * 0.7, 2),
                 aimAssist=True, force=4.0)
    elif kind == "Sniper":
        c.update(semiAuto=True, scoped=True, zoomFov=18.0, reloadTime=2.8, zoomSpread=0.0,
                 aimAssist=False, force=6.0)
    elif kind == "MachineGun":
        c.update(reloadTime=3.6, zoomFov=45.0, force=3.0)
    elif kind == "GrenadeLauncher":
        c.update(kind="Projectile", semiAuto=True, projectilePoolIndex=SHELL_POOL_SLOT,
                 projectileForce=28.0, reloadTime=2.4, canZoom=False, aimAssist=False,
                 damage=50.0)
    return c


def grenade_behavior(number):
    return comp("WeaponBehavior", weaponNumber=number, displayName=GRENADE_NAME, kind="Grenade",
                bulletsPerClip=1, bulletsLeft=1, ammo=0, maxAmmo=99, fireRate=1.0,
                semiAuto=True, damage=180.0, range=30.0, canZoom=False, aimAssist=False,
                showAmmo=False, throwForce=14.0, fuse=2.5, fireSound="Sounds/Grenade_Pin",
                grenadeTemplate=GRENADE_TEMPLATE)


def player():
    items = catalogue()
    guns = []
    order = []
    grenade = -1
    for i, it in enumerate(items):
        if it.get("isGun"):
            guns.append(obj(it["displayName"], (0, 0, 0), comps=[weapon_behavior(i, it)],
                            active=False))
            order.append({"obj": "MainCamera/Weapons/" + it["displayName"],
                          "have": bool(it.get("owned"))})
        elif it.get("isGrenade"):
            grenade = i
            guns.append(obj(GRENADE_NAME, (0, 0, 0), comps=[grenade_behavior(i)], active=False))
            order.append({"obj": "MainCamera/Weapons/" + GRENADE_NAME, "have": True})
        else:
            # Medical kits are not held; the slot keeps numbers equal to catalogue positions.
            order.append(None)
    weapons = obj("Weapons", (0, 0, 0),
                  comps=[comp("WeaponHolder", weaponOrder=order, firstWeapon=1, currentWeapon=1,
                              grenadeWeapon=grenade),
                         comp("ViewModel")],
                  children=guns)
    cam = obj("MainCamera", (0, 1.62, 0), tag="MainCamera", layer=LAYER_PLAYER,
              comps=[comp("Camera", fieldOfView=65.0, nearClip=0.05, farClip=400.0),
                     comp("CameraLook", sensitivity=2.0, minPitch=-70.0, maxPitch=80.0,
                          body="."),
                     comp("CameraControl", playerObj=".", weaponObj="MainCamera/Weapons"),
                     comp("WeaponEffects"),
                     comp("AudioPlayer")],
              children=[weapons])
    return obj("Player", (0, 0, 0), tag="Player", layer=LAYER_PLAYER,
               comps=[comp("CharacterController", radius=0.4, height=1.8, center=[0, 0.9, 0],
                           stepOffset=0.4, slopeLimit=50.0),
                      comp("PlayerController", hitPoints=100.0, maximumHitPoints=100.0,
                           cameraObj="MainCamera", weaponObj="MainCamera/Weapons"),
                      comp("Walker", walkSpeed=4.2, runSpeed=7.0, crouchSpeed=2.0, jumpSpeed=5.5,
                           gravity=20.0, standHeight=1.8, crouchHeight=1.1),
                      comp("InputControl"),
                      comp("AudioPlayer")],
               children=[cam])


# --- Soldiers -----------------------------------------------------------------------------

def hit_boxes(enemy, head_mult=3.0):
    layer = LAYER_ENEMY_HIT if enemy else LAYER_ALLY_HIT
    return [
        obj("Head", (0, 1.62, 0), layer=layer,
            comps=[comp("SphereCollider", radius=0.16),
                   comp("LocationDamage", damageMultiplier=head_mult,
                        headShotSound="Music/Sound_HeadShoot" if enemy else None)]),
        obj("Chest", (0, 1.15, 0), layer=layer,
            comps=[box_collider(size=(0.5, 0.6, 0.32)),
                   comp("LocationDamage", damageMultiplier=1.0)]),
        obj("Legs", (0, 0.45, 0), layer=layer,
            comps=[box_collider(size=(0.42, 0.85, 0.3)),
                   comp("LocationDamage", damageMultiplier=0.7)]),
    ]


def soldier(name, faction, hp, ai, attack, figure=None, extra=None, head_mult=3.0):
    enemy = faction != 1
    comps = [comp("CharacterController", radius=0.35, height=1.8, center=[0, 0.9, 0],
                  stepOffset=0.4, slopeLimit=50.0),
             comp("NpcAI", factionNum=faction, **ai),
             comp("NpcAttack", **attack),
             comp("CharacterDamage", hitPoints=float(hp), initialHitPoints=float(hp),
                  bodyStayTime=5.0),
             comp("BodyRemover", bodyStayTime=5.0),
             comp("SoldierFigure", faction=faction, **(figure or {"gun": "AssaultRifle"})),
             comp("AudioPlayer")]
    comps += extra or []
    return obj(name, (0, 0, 0), active=False, layer=LAYER_SOLDIER, comps=comps,
               children=hit_boxes(enemy, head_mult))


RIFLE_AI = dict(firstWaypoint=1, huntPlayer=False, listenRange=30.0, sightRange=60.0, fov=140.0,
                shootRange=38.0, attackRange=42.0, walkSpeed=2.0, runSpeed=4.5, eyeHeight=1.6,
                seekCover=True)


def soldiers():
    t = {}
    t["Level/Soldiers/Enemy_Rifle"] = soldier(
        "Enemy_Rifle", 3, 100, RIFLE_AI,
        dict(damage=3.0, fireRate=0.15, burst=4, inaccuracy=3.0, fireSound="Sounds/Shot_Rifle"))
    t["Level/Soldiers/Enemy_SMG"] = soldier(
        "Enemy_SMG", 3, 90, dict(RIFLE_AI, shootRange=25.0, attackRange=30.0, runSpeed=5.0,
                                 seekCover=False),
        dict(damage=2.0, fireRate=0.09, burst=6, inaccuracy=4.5, fireSound="Sounds/Shot_SMG"),
        figure=dict(bodyColor=[0.45, 0.3, 0.22, 1], gun="SMG"))
    t["Level/Soldiers/Enemy_Shotgun"] = soldier(
        "Enemy_Shotgun", 3, 120, dict(RIFLE_AI, shootRange=14.0, attackRange=18.0, runSpeed=5.0,
                                      seekCover=False),
        dict(damage=7.0, fireRate=0.9, burst=1, inaccuracy=5.0, fireSound="Sounds/Shot_Shotgun"),
        figure=dict(bodyColor=[0.38, 0.26, 0.2, 1], gun="Shotgun"))
    t["Level/Soldiers/Enemy_Sniper"] = soldier(
        "Enemy_Sniper", 3, 80, dict(RIFLE_AI, sightRange=90.0, shootRange=70.0, attackRange=80.0,
                                    fov=100.0, walkSpeed=1.6),
        dict(damage=12.0, fireRate=1.8, burst=1, inaccuracy=0.8, fireSound="Sounds/Shot_Sniper"),
        figure=dict(bodyColor=[0.5, 0.36, 0.24, 1], gun="Sniper"))
    t["Level/Soldiers/Ally_Rifle"] = soldier(
        "Ally_Rifle", 1, 150, RIFLE_AI,
        dict(damage=4.0, fireRate=0.15, burst=4, inaccuracy=2.5, fireSound="Sounds/Shot_Rifle"))
    t["Level/Soldiers/Ally_SMG"] = soldier(
        "Ally_SMG", 1, 140, dict(RIFLE_AI, shootRange=28.0, attackRange=32.0, seekCover=False),
        dict(damage=3.0, fireRate=0.09, burst=6, inaccuracy=3.5, fireSound="Sounds/Shot_SMG"),
        figure=dict(bodyColor=[0.25, 0.4, 0.35, 1], gun="SMG"))
    # Big-map soldiers: low levels take up to 80 hit points off, so they start higher.
    t["Level/Soldiers/BigMap_Rifle"] = soldier(
        "BigMap_Rifle", 3, 180, dict(RIFLE_AI, huntPlayer=True),
        dict(damage=3.0, fireRate=0.15, burst=4, inaccuracy=3.0, fireSound="Sounds/Shot_Rifle"))
    t["Level/Soldiers/BigMap_Heavy"] = soldier(
        "BigMap_Heavy", 3, 240, dict(RIFLE_AI, huntPlayer=True, walkSpeed=1.7, runSpeed=3.6,
                                     seekCover=False),
        dict(damage=2.5, fireRate=0.1, burst=8, inaccuracy=4.0,
             fireSound="Sounds/Shot_MachineGun"),
        figure=dict(bodyColor=[0.3, 0.3, 0.32, 1], gun="MachineGun"))
    t["Level/Soldiers/BigMap_Companion"] = soldier(
        "BigMap_Companion", 1, 400, dict(RIFLE_AI, firstWaypoint=0),
        dict(damage=5.0, fireRate=0.15, burst=4, inaccuracy=2.5, fireSound="Sounds/Shot_Rifle"))
    t["Level/Soldiers/Air_Gunship"] = air_unit()
    return t


def air_unit():
    body = [
        obj("Hull", (0, 0, 0), scale=(1.6, 1.3, 3.6),
            comps=[mesh("capsule", (0.22, 0.26, 0.24, 1), "camo", (1, 2))], rot=(90, 0, 0)),
        obj("Canopy", (0, 0.2, 1.4), scale=(1.1, 0.8, 1.0),
            comps=[mesh("sphere", (0.1, 0.14, 0.2, 1))]),
        obj("Tail", (0, 0.25, -3.0), scale=(0.35, 0.35, 3.0),
            comps=[mesh("box", (0.22, 0.26, 0.24, 1), "camo")]),
        obj("TailFin", (0, 0.8, -4.3), scale=(0.1, 1.1, 0.7),
            comps=[mesh("box", (0.2, 0.24, 0.22, 1))]),
        obj("Rotor", (0, 1.05, 0), scale=(7.5, 0.05, 0.35),
            comps=[mesh("box", (0.08, 0.08, 0.08, 1))]),
        obj("Rotor2", (0, 1.05, 0), rot=(0, 90, 0), scale=(7.5, 0.05, 0.35),
            comps=[mesh("box", (0.08, 0.08, 0.08, 1))]),
        obj("Skids", (0, -0.85, 0), scale=(1.8, 0.08, 2.8),
            comps=[mesh("box", (0.1, 0.1, 0.1, 1))]),
        obj("Rotor_Anim", (0, 0, 0), comps=[comp("SlefRotate", direction=25.0)],
            children=[obj("RotorBlur", (0, 1.08, 0), scale=(7.2, 0.02, 7.2),
                          comps=[mesh("cylinder", (0.1, 0.1, 0.1, 0.35))])]),
    ]
    hits = [
        obj("HullHit", (0, 0, 0), layer=LAYER_ENEMY_HIT,
            comps=[box_collider(size=(1.7, 1.5, 4.0)), comp("LocationDamage", damageMultiplier=1.0)]),
        obj("CockpitHit", (0, 0.2, 1.5), layer=LAYER_ENEMY_HIT,
            comps=[comp("SphereCollider", radius=0.6),
                   comp("LocationDamage", damageMultiplier=2.0,
                        headShotSound="Music/Sound_HeadShoot")]),
    ]
    ai = dict(RIFLE_AI, air=True, huntPlayer=True, firstWaypoint=0, listenRange=60.0,
              sightRange=110.0, fov=300.0, shootRange=55.0, attackRange=70.0, walkSpeed=6.0,
              runSpeed=9.0, eyeHeight=0.0, seekCover=False)
    return obj("Air_Gunship", (0, 0, 0), active=False, layer=LAYER_SOLDIER,
               comps=[comp("CharacterController", radius=1.0, height=2.2, center=[0, 0, 0]),
                      comp("NpcAI", factionNum=3, **ai),
                      comp("NpcAttack", damage=4.0, fireRate=0.08, burst=10, inaccuracy=4.0,
                           fireSound="Sounds/Shot_MachineGun"),
                      comp("CharacterDamage", hitPoints=600.0, initialHitPoints=600.0,
                           bodyStayTime=3.0),
                      comp("BodyRemover", bodyStayTime=3.0),
                      comp("AudioPlayer")],
               children=body + hits)


ZOMBIE_AI = dict(zombie=True, firstWaypoint=1, huntPlayer=True, listenRange=40.0, sightRange=50.0,
                 fov=220.0, shootRange=2.0, attackRange=2.0, meleeRange=1.6, walkSpeed=1.6,
                 runSpeed=3.4, eyeHeight=1.55, seekCover=False)


def zombie(name, hp, ai, dmg, skin, body, exploding=False):
    extra = []
    if exploding:
        extra.append(comp("ZombieExplosion", explosionDamage=200.0, damageDelay=0.2,
                          blastForce=15.0, radius=7.0, bombClip="Sounds/Explosion_1"))
    return soldier(name, 3, hp, dict(ZOMBIE_AI, exploding=exploding, **ai),
                   dict(damage=dmg, fireRate=1.1, burst=1, inaccuracy=0.0, melee=True,
                        fireSound="Sounds/Zombie_Attack"),
                   figure=dict(skinColor=skin, bodyColor=body, zombie=True), extra=extra, head_mult=2.5)


def zombies():
    return {
        "Level/Zombies/Zombie_Walker": zombie("Zombie_Walker", 110, {}, 10.0,
                                              [0.55, 0.65, 0.4, 1], [0.35, 0.33, 0.3, 1]),
        "Level/Zombies/Zombie_Runner": zombie("Zombie_Runner", 70, dict(runSpeed=5.2,
                                                                        walkSpeed=2.4), 7.0,
                                              [0.6, 0.62, 0.45, 1], [0.3, 0.2, 0.2, 1]),
        "Level/Zombies/Zombie_Bloater": zombie("Zombie_Bloater", 90, dict(runSpeed=2.6), 6.0,
                                               [0.5, 0.7, 0.3, 1], [0.45, 0.5, 0.25, 1],
                                               exploding=True),
        # Big-map zombies carry more: low levels take hit points off every big-map enemy.
        "Level/Zombies/BigMap_Zombie": zombie("BigMap_Zombie", 190, {}, 10.0,
                                              [0.55, 0.65, 0.4, 1], [0.25, 0.3, 0.35, 1]),
        "Level/Zombies/BigMap_Bloater": zombie("BigMap_Bloater", 170, dict(runSpeed=2.8), 8.0,
                                               [0.5, 0.7, 0.3, 1], [0.4, 0.45, 0.4, 1],
                                               exploding=True),
    }


# --- Pickups, bomb parts, projectiles ------------------------------------------------------

def pickups():
    t = {}
    items = catalogue()
    for i, it in enumerate(items):
        if not it.get("isGun"):
            continue
        name = it["displayName"].replace(" ", "_").replace("-", "")
        owned = bool(it.get("owned"))
        model = obj("Model", (0, 0.9, 0), scale=(1, 1, 1),
                    comps=[mesh("gun_%d" % i, (1, 1, 1, 1)),
                           comp("SlefRotate", direction=1.5)])
        glow = obj("Glow", (0, 0.05, 0), scale=(1.4, 0.04, 1.4),
                   comps=[mesh("cylinder", (1.0, 0.8, 0.2, 0.55), unlit=True,
                               emissive=(0.8, 0.6, 0.1))])
        t["Level/Pickups/Pickup_" + name] = obj(
            "Pickup_" + name, (0, 0, 0),
            comps=[box_collider(center=(0, 0.9, 0), size=(1.6, 1.8, 1.6), trigger=True),
                   comp("WeaponPickup", weaponNumber=i,
                        ammoAmount=int(it.get("stats", {}).get("magazine", 30)) * 2,
                        offer=not owned, itemName=it["displayName"] if not owned else None,
                        pickupSound="Sounds/Pickup", removeOnUse=True),
                   comp("AudioPlayer", clip="Sounds/Pickup")],
            children=[model, glow])
    return t


def bomb_sites():
    """Bomb levels' pickups: each carries the bomb and its "C4" zone, stays when walked over
    (the zone must outlive the pickup) and never offers a purchase mid-defuse."""
    import bomb
    t = {}
    for path, entry in pickups().items():
        e = json.loads(json.dumps(entry))
        for c in e["components"]:
            if c["type"] == "WeaponPickup":
                c["offer"] = False
                c.pop("itemName", None)
                c["removeOnUse"] = False
        e["name"] = e["name"].replace("Pickup_", "BombSite_")
        e["children"].append(bomb.site())
        t[path.replace("Pickup_", "BombSite_")] = e
    return t


def bomb_parts():
    marker = obj("C4MapItem", (0, 0, 0),
                 comps=[comp("SlefRotate", direction=2.0)],
                 children=[
                     obj("Beam", (0, 12, 0), scale=(0.5, 24, 0.5),
                         comps=[mesh("cylinder", (1.0, 0.2, 0.1, 0.45), unlit=True,
                                     emissive=(0.9, 0.15, 0.05))]),
                     obj("Ring", (0, 0.08, 0), scale=(3.0, 0.05, 3.0),
                         comps=[mesh("cylinder", (1.0, 0.3, 0.1, 0.6), unlit=True,
                                     emissive=(0.9, 0.2, 0.05))]),
                     obj("Arrow", (0, 4.0, 0), scale=(0.8, 0.8, 0.8), rot=(45, 0, 45),
                         comps=[mesh("box", (1.0, 0.35, 0.1, 1), unlit=True,
                                     emissive=(1.0, 0.3, 0.1))]),
                 ])
    shell = obj("M79Shell", (0, 0, 0),
                comps=[comp("SphereCollider", radius=0.08),
                       comp("Rigidbody", mass=0.5, drag=0.02),
                       comp("M79BulletObject", damage=50.0, hitCheckDist=0.4, waitDuration=5.0,
                            objectPoolIndex=SHELL_POOL_SLOT),
                       comp("ExplosiveObject", hitPoints=1.0, explosionDamage=200.0, radius=6.0,
                            blastForce=15.0, explosionSound="Sounds/Explosion_1",
                            destroyOnExplode=False, playerCaused=True),
                       mesh("sphere", (0.35, 0.38, 0.2, 1))])
    grenade = obj("FragGrenade", (0, 0, 0), scale=(0.14, 0.14, 0.14),
                  comps=[mesh("sphere", (0.2, 0.28, 0.15, 1), "metal"),
                         comp("SphereCollider", radius=0.5),
                         comp("Rigidbody", mass=0.4, drag=0.1, angularDrag=0.5),
                         comp("ExplosiveObject", hitPoints=1.0, explosionDamage=180.0, radius=7.0,
                              blastForce=15.0, delay=2.5, explosionSound="Sounds/Explosion_2",
                              destroyOnExplode=True, playerCaused=True)])
    return {"Level/Bomb/C4MapItem": marker, SHELL_TEMPLATE: shell, GRENADE_TEMPLATE: grenade}


def all_templates():
    t = {"Level/Player": player()}
    t.update(soldiers())
    t.update(zombies())
    t.update(pickups())
    t.update(bomb_parts())
    t.update(bomb_sites())
    return t


def pickup_paths(bomb_sites=False):
    prefix = "Level/Pickups/BombSite_" if bomb_sites else "Level/Pickups/Pickup_"
    return sorted(k for k in all_templates() if k.startswith(prefix))
