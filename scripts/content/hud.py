"""The level's readings over the view: hits, coins, the clock, speed and gear, and the way
to the place. Each reading is its own text, with a caption beside it, on a dark strip that
stays legible on any ground. Laid out on the 1280 x 720 reference screen in three groups
that also fit the 960-wide screen of a 4:3 window: the left column keeps to the left edge,
the clock and the way to the place to the top centre, speed and gear to the bottom centre
(between the steering wheel and the pedals, over the banner)."""

import scene_kit
from scene_kit import obj, ref

# The collision that fails the level is the fourth: three are allowed.
ALLOWED_HITS = 3


def reading(name, t, rect, size=22, align="MiddleCenter"):
    """Light text on a dark strip. Strips of neighbouring readings touch, so a caption, its
    value and its unit read as one bar."""
    strip = scene_kit.label(name, t, rect, size=size, color=[1, 1, 1, 1])
    strip["components"][1]["alignment"] = align
    strip["components"].insert(1, {"type": "Image", "color": [0, 0, 0, 0.45]})
    return strip


def widgets():
    """The Canvas children of the readings. "Collisions" (the judge's count), "Coins" (the
    wallet) and "Clock/Time" (the judge's clock) keep the texts their owners write."""
    # Speed and gear stand clear of the banner advertisement at the bottom centre (50 high).
    top, second, low = 664, 618, 62
    return [
        reading("HitsCaption", "Hits", [16, top, 74, 40], align="MiddleRight"),
        reading("Collisions", "0", [90, top, 40, 40]),
        reading("HitsAllowed", "/ %d" % ALLOWED_HITS, [130, top, 56, 40], align="MiddleLeft"),
        reading("CoinsCaption", "Coins", [16, second, 84, 40], align="MiddleRight"),
        reading("Coins", "", [100, second, 150, 40]),
        obj("Clock", children=[
            reading("Caption", "Time", [535, top, 90, 40], align="MiddleRight"),
            reading("Time", "03:00", [625, top, 120, 40])]),
        obj("Goal", active=False, children=[
            reading("Caption", "Place", [535, second, 90, 40], align="MiddleRight"),
            reading("Arrow", "\u2191", [625, second, 44, 40], size=28),
            reading("Distance", "", [669, second, 76, 40], align="MiddleLeft")]),
        reading("SpeedCaption", "Speed", [475, low, 90, 40], align="MiddleRight"),
        reading("Speed", "0 km/h", [565, low, 110, 40]),
        reading("GearCaption", "Gear", [685, low, 70, 40], align="MiddleRight"),
        reading("Gear", "N", [755, low, 50, 40]),
    ]


def stopwatch():
    """The readings of a level timed by the standalone countdown instead of the judge's
    clock: "Time" with the countdown (`TimeDown`, on the judge's object, writes it: "2:41")
    where the clock stands on other levels, and "Stopwatch" with the time since the level
    started (`Timer`, on this group: "01 : 05 : 25"). `TimeTrial` stops both with the
    attempt (a win, a failure). The shell's kapat hides the group at the start of every
    other level."""
    top = 664
    return obj("Stopwatch", components=[
        {"type": "Timer", "timerLabel": ref("Canvas/Stopwatch/Watch")},
        {"type": "TimeTrial", "manager": ref("Manager"), "countdown": ref("Manager"),
         "stopwatch": ref("Canvas/Stopwatch")}], children=[
        reading("Caption", "Time", [535, top, 90, 40], align="MiddleRight"),
        reading("Left", "", [625, top, 120, 40]),
        reading("WatchCaption", "Stopwatch", [755, top, 120, 40], align="MiddleRight"),
        reading("Watch", "00 : 00 : 00", [875, top, 150, 40])])


def behaviours(lk):
    """The shell's objects that keep the readings current, and the arrow on the ground."""
    return [
        obj("Gauges", components=[
            {"type": "TruckGauges", "speedText": ref("Canvas/Speed"), "gearText": ref("Canvas/Gear")}]),
        obj("Goal", components=[
            {"type": "GoalPointer", "manager": ref("Manager"), "indicator": ref("Canvas/Goal"), "caption": ref("Canvas/Goal/Caption"),
             "arrowText": ref("Canvas/Goal/Arrow"), "distanceText": ref("Canvas/Goal/Distance"),
             "groundArrow": ref("GoalArrow"), "arrowRadius": 8}]),
        # Flat on the ground, its tip along +z: a shaft and a flattened cone.
        obj("GoalArrow", active=False, children=[
            obj("Shaft", position=[0, 0, -0.5], components=lk.shape("Cube", [0.5, 0.04, 1.4], "GoalArrow")),
            obj("Head", position=[0, 0, 0.2], rotation=[90, 0, 0],
                components=lk.shape("Cone", [1.3, 1.1, 0.06], "GoalArrow"))]),
    ]
