"""The pieces every level file is built from: the panels' boxes and buttons, the parking
place, parked cars, obstacles and containers, the spawner's link to the shell, and the
sizes the levels share. The level modules import from here; this imports none of them."""

import math

import scene_kit
import trucks
from scene_kit import asset, button, clip, image, obj, ref, text

LEVEL_SCENE = "Level"
COUNT = 30
TRUCK_WIDTH = trucks.HULL[0]

# A trailer hitched at the truck's "joint" reaches this far behind the truck's origin.
TRAILER_BACK = -3.2 - 8.4


def ui_rect(r):
    return {"type": "RectTransform", "rect": r}


def ui_text(name, t, rect, size=22, align="MiddleCenter", color=None):
    comp = dict(text(t), alignment=align, fontSize=size)
    if color:
        comp["color"] = color
    return obj(name, components=[ui_rect(rect), comp])


def ui_button(name, caption, rect, *calls, size=22):
    """A button a player names by its caption."""
    return obj(name, components=[ui_rect(rect), {"type": "Image", "sprite": asset("button_" + name.lower())},
                                 button(*calls)], children=[scene_kit.label("Label", caption, size=size)])


def ui_panel(name, box, children, active=False):
    """A modal panel: the level dimmed behind it (a blocker, so nothing under it takes a
    press), its box, then its texts and controls."""
    return obj(name, active=active, children=[
        obj("Dim", components=[ui_rect([0, 0, 1280, 720]), image(color=[0, 0, 0, 0.55], blocker=True)]),
        obj("Box", components=[ui_rect(box), {"type": "Image", "color": [0.93, 0.93, 0.9, 1]}]),
    ] + children)


def level_caption(n):
    """The level's name on its panels, counting from 1."""
    return "Level %d" % (n + 1)


def truck_link():
    """The spawner's link from the shell to the spawned truck (paths from the level's root)."""
    return {"type": "TruckLink", "manager": ref("Shell/Manager"),
            "pauseMenu": ref("Shell/Canvas/PauseMenu"), "startFade": ref("Shell/Canvas/Fade"),
            "loadingText": ref("Shell/Canvas/Loading"),
            "pauseButton": ref("Shell/Canvas/Pause"), "resumeButton": ref("Shell/Canvas/PauseMenu/Resume"),
            "retryButton": ref("Shell/Canvas/PauseMenu/Retry"), "exitButton": ref("Shell/Canvas/PauseMenu/Garage")}


def rot(h, x, z):
    """A local (x, z) turned by heading h (degrees; 0 looks along +z)."""
    r = math.radians(h)
    return (x * math.cos(r) + z * math.sin(r), -x * math.sin(r) + z * math.cos(r))


def place(lk):
    trig = lambda name, n, x, z: obj(name, position=[x, 1, z], components=[
        {"type": "BoxCollider", "isTrigger": True, "size": [0.6, 2, 0.6]},
        {"type": "ParkingTrigger", "tNum": n, "tManager": ref("Shell/Manager")}])
    end = lambda name, kind, z, arrow: obj(name, position=[0, 1.6, z], components=[
        {"type": "BoxCollider", "isTrigger": True, "size": [3, 2, 0.9]},
        {"type": "TriggerFrontBack", "triggerType": kind, "manager": ref("Shell/Manager"),
         "finish": ref("Park/" + arrow)}])
    return [
        trig("P1", 1, -0.8, 2.2), trig("P2", 2, 0.8, 2.2), trig("P3", 3, -0.8, -2.2), trig("P4", 4, 0.8, -2.2),
        end("EndFront", "Front", trucks.ENDS, "FrontArrow"), end("EndBack", "Back", -trucks.ENDS, "BackArrow"),
        obj("FrontArrow", active=False, position=[0, 0.05, 4.6], components=lk.shape("Cone", [0.8, 0.05, 0.8], "arrow")),
        obj("BackArrow", active=False, position=[0, 0.05, -4.6], components=lk.shape("Cone", [0.8, 0.05, 0.8], "arrow")),
        # `parket` marks the place's marker for tools: the object whose renderer the judge tints.
        obj("Marker", position=[0, 0.02, 0], components=lk.shape("Plane", [3.0, 1, 8.6], "ParkMarker") + [{"type": "parket"}]),
    ]


def parked_car(lk, name, x, z, h, colour):
    return obj(name, position=[x, 0.75, z], rotation=[0, h, 0], components=[
        {"type": "BoxCollider", "size": [2, 1.5, 4.6]},
        {"type": "AudioSource", "clip": clip("car_alarm")},
        {"type": "CollisionItemCar", "AlarmLights": [ref("Obstacles/" + name + "/LampL"), ref("Obstacles/" + name + "/LampR")], "AlarmDelay": 0.5},
    ] + lk.shape("Cube", [2, 1.0, 4.6], colour, center=[0, -0.25, 0]), children=[
        obj("Roof", position=[0, 0.5, -0.3], components=lk.shape("Cube", [1.8, 0.6, 2.4], "car_glass")),
        obj("LampL", position=[-0.7, 0.1, 2.31], components=[{"type": "Light", "enabled": False, "color": [1, 0.6, 0.1, 1], "range": 4}]
            + lk.shape("Cube", [0.3, 0.15, 0.05], "alarm_lamp")),
        obj("LampR", position=[0.7, 0.1, 2.31], components=[{"type": "Light", "enabled": False, "color": [1, 0.6, 0.1, 1], "range": 4}]
            + lk.shape("Cube", [0.3, 0.15, 0.05], "alarm_lamp")),
    ])


def obstacle(lk, name, x, z, h, size, material, mesh="Cube", mass=None):
    comps = []
    if mass:
        # `kaldir` marks, for tools, an obstacle that a bump moves out of the way.
        comps += [{"type": "RigidBody", "mass": mass}, {"type": "kaldir"}]
    comps += [{"type": "BoxCollider", "size": size}, {"type": "CollisionItem", "sistem": ref("Shell/Wallet")}]
    comps += lk.shape(mesh, size, material)
    return obj(name, position=[x, size[1] / 2, z], rotation=[0, h, 0], components=comps)


def container(lk, name, x, z, h):
    return obstacle(lk, name, x, z, h, [2.5, 2.6, 12], "container")
