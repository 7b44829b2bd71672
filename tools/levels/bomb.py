"""Bomb-level pieces: the planting rig, the defuse display and warnings, the explosion.

The planted bomb and its "C4" zone ride on the bomb-site pickups (only the chosen pickup is
active, so only its zone is live); the planting rig is moved onto that pickup at the start."""
from kit import comp, obj, mesh, box_collider

PLANT_STATE = "BombPlant_1"


def plant_rig():
    events = [{"time": t, "name": "C4Click"} for t in (0.7, 1.0, 1.3, 1.6, 1.9, 2.2)]
    events.append({"time": 3.0, "name": "C4Ready"})
    anim = comp("Animator", defaultState=PLANT_STATE, states=[{
        "name": PLANT_STATE, "length": 3.6, "loop": False, "moves": True,
        "fromPosition": [0, 1.1, 0], "toPosition": [0, 0.12, 0],
        "fromRotation": [0, -40, 0], "toRotation": [0, 0, 0], "events": events}])
    return obj("C4Plant", (0, 0, 0), active=False,
               comps=[anim, comp("AudioPlayer"),
                      comp("AnimationEvent", clickAudio="Sounds/Keypad_Click",
                           readyAudio="Sounds/Bomb_Beep", c4Light="./C4Light")],
               children=[
                   obj("Charge", (0, 0, 0), scale=(0.42, 0.2, 0.3),
                       comps=[mesh("box", (0.3, 0.28, 0.2), "metal")]),
                   obj("Keypad", (0, 0.11, -0.05), scale=(0.2, 0.03, 0.12),
                       comps=[mesh("box", (0.1, 0.12, 0.1))]),
                   obj("Wires", (0.1, 0.11, 0.1), scale=(0.05, 0.05, 0.2),
                       comps=[mesh("box", (0.8, 0.1, 0.1))]),
                   obj("C4Light", (-0.12, 0.13, 0.08), scale=(0.06, 0.06, 0.06), active=False,
                       comps=[mesh("sphere", (1, 0.1, 0.05), unlit=True,
                                   emissive=(1, 0.1, 0.05))]),
               ])


def site(active_bomb=True):
    """The bomb and its defuse zone, a child of a bomb-site pickup."""
    return obj("C4Bomb", (0, 0, 0), children=[
        obj("Charge", (0, 0.1, 0), scale=(0.42, 0.2, 0.3),
            comps=[mesh("box", (0.3, 0.28, 0.2), "metal")]),
        obj("Light", (-0.12, 0.23, 0.08), scale=(0.07, 0.07, 0.07),
            comps=[mesh("sphere", (1, 0.1, 0.05), unlit=True, emissive=(1, 0.1, 0.05))]),
        obj("C4Zone", (0, 1.0, 0), tag="C4", layer=2, scale=(3.2, 2.4, 3.2),
            comps=[box_collider(trigger=True)]),
    ])


def ui():
    def text(name, s, size, pos, wh, color=(1, 1, 1, 1), active=None):
        return obj(name, active=active) | {
            "rect": {"anchor": "center", "pos": pos, "size": wh},
            "components": [{"type": "Text", "text": s, "fontSize": size, "color": list(color),
                            "outline": True, "raycastTarget": False}]}

    def panel(name, pos, wh, color, children, active=None, anchor="center"):
        e = obj(name, active=active, children=children)
        e["rect"] = {"anchor": anchor, "pos": pos, "size": wh}
        e["components"] = [{"type": "Image", "color": list(color), "raycastTarget": False}]
        return e

    slider = panel("C4Slider", [0, 0], [396, 22], [0.95, 0.35, 0.15, 1], [])
    slider["components"][0].update(imageType="Filled", fillMethod="Horizontal", fillAmount=0.0)
    c4object = panel("C4Object", [0, -170], [420, 80], [0, 0, 0, 0.55], [
        text("Text_Defusing", "DEFUSING THE BOMB", 26, [0, 18], [400, 34]),
        panel("SliderBack", [0, -16], [400, 26], [0.15, 0.15, 0.15, 0.9], [slider]),
    ], active=False)
    warn = panel("WarnObject", [0, 250], [360, 70], [0.55, 0.05, 0.02, 0.75], [
        text("Text_Warn", "BOMB", 22, [-110, 0], [120, 40], (1, 0.85, 0.7, 1)),
        text("WarnText", "00:30", 40, [50, 0], [180, 56], (1, 1, 1, 1)),
    ], active=False)
    tips = text("FindC4Tips", "Area clear. Find the bomb and defuse it!", 30, [0, 180],
                [900, 50], (1, 0.9, 0.4, 1), active=False)
    planted = text("C4Container", "The bomb has been planted", 24, [0, 300], [700, 40],
                   (1, 0.6, 0.4, 1), active=False)
    return obj("BombCanvas",
               comps=[comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=3),
                      comp("CanvasScaler", referenceResolution=[1334, 750],
                           matchWidthOrHeight=0)],
               children=[c4object, warn, tips, planted])


def explosion():
    fire = (1.0, 0.55, 0.15)
    return obj("ExplodeEffect", (0, 0, 0), active=False,
               children=[
                   obj("Fireball", (0, 1.5, 0), scale=(5, 4, 5),
                       comps=[mesh("sphere", fire + (0.85,), unlit=True, emissive=fire)]),
                   obj("Core", (0, 1.2, 0), scale=(2.5, 2.5, 2.5),
                       comps=[mesh("sphere", (1, 0.9, 0.6, 1), unlit=True,
                                   emissive=(1, 0.9, 0.6))]),
                   obj("Smoke", (0.5, 4.5, 0.3), scale=(6, 4, 6),
                       comps=[mesh("sphere", (0.15, 0.13, 0.12, 0.7))]),
               ])


def controller_fields():
    return dict(
        warnTime1="Sounds/Bomb_Beep", warnTime2="Sounds/Bomb_Beep", warnTime3="Sounds/Bomb_Beep",
        warnTime4="Sounds/Bomb_Beep", warnTime5="Sounds/Bomb_Beep",
        explodeAc="Sounds/Explosion_1", warnPickup="Sounds/Pickup",
        c4Complete="Sounds/Bomb_Defused",
        c4Container="/BombCanvas/C4Container", c4Ani="/C4Plant",
        c4Slider="/BombCanvas/C4Object/SliderBack/C4Slider", c4Object="/BombCanvas/C4Object",
        explodeEffect="/ExplodeEffect", warnObject="/BombCanvas/WarnObject",
        warnText="/BombCanvas/WarnObject/WarnText", findC4Tips="/BombCanvas/FindC4Tips",
        c4MapItem="Level/Bomb/C4MapItem")


def roots():
    return [plant_rig(), ui(), explosion()]
