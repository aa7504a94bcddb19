"""Small builders for scene and template documents (docs/scene-files.md).

Every content generator uses these so that objects, references, bound calls and the
look (meshes and materials) are written one way everywhere.
"""

import json
import os
import re

import sounds

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
# HP_CONTENT_OUT writes elsewhere (to try the content on another build without touching it).
CONTENT = os.environ.get("HP_CONTENT_OUT") or os.path.join(ROOT, "content")


def _engine_knows(type_name):
    """True when the engine registers a component type of this name (looked up in the
    reflection sources, so content written before a type lands still loads)."""
    src = os.path.join(ROOT, "src", "platform", "reflect", "component_types.cpp")
    try:
        with open(src, encoding="utf-8") as f:
            return re.search(r'"%s"' % type_name, f.read()) is not None
    except OSError:
        return False


# Meshes and material looks are written only once the engine reads them.
# HP_CONTENT_LOOK=1 writes them regardless, for an engine built elsewhere.
LOOK = os.environ.get("HP_CONTENT_LOOK") == "1" or _engine_knows("MeshFilter")


def ref(path):
    return {"ref": path}


def asset(name, length=None):
    a = {"asset": name}
    if length is not None:
        a["length"] = length
    return a


def call(target, op, *args):
    c = {"target": target, "call": op}
    if args:
        c["args"] = list(args)
    return c


def button(*calls):
    return {"type": "Button", "onClick": list(calls)}


def text(t=""):
    return {"type": "Text", "text": t}


def image(sprite=None, color=None, blocker=False):
    """An Image component. A blocker (a modal panel's dim backdrop, a lock overlay) takes a
    press over it and stops it; any other image lets the press through to what is under it."""
    i = {"type": "Image"}
    if sprite is not None:
        i["sprite"] = asset(sprite) if isinstance(sprite, str) else sprite
    if color is not None:
        i["color"] = color
    if blocker:
        i["raycastTarget"] = True
    return i


def label(name, t="", rect=None, size=18, **style):
    """A centred text: in `rect` when given, else over its parent's rectangle."""
    comps = [{"type": "RectTransform", "rect": rect}] if rect else []
    return obj(name, components=comps + [dict(text(t), alignment="MiddleCenter", fontSize=size, **style)])


def obj(name, components=None, children=None, position=None, rotation=None, tag=None,
        active=True, scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        o["rotation"] = [round(v, 3) for v in rotation]
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def prefab(name, path, position=None, rotation=None, overrides=None, active=True):
    o = {"prefab": path, "name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        o["rotation"] = [round(v, 3) for v in rotation]
    if overrides:
        o["overrides"] = overrides
    return o


# The palette of materials: name -> (colour, emission or None, texture or None).
MATERIALS = {
    "asphalt": ([0.22, 0.22, 0.24, 1], None, "asphalt"),
    "road": ([0.3, 0.3, 0.32, 1], None, "road"),
    "marking": ([0.95, 0.95, 0.9, 1], None, None),
    "bay": ([1, 1, 1, 1], None, "bay"),
    "grass": ([0.3, 0.55, 0.25, 1], None, "grass"),
    "concrete": ([0.7, 0.7, 0.68, 1], None, "concrete"),
    "kerb": ([0.8, 0.8, 0.78, 1], None, None),
    "brick": ([0.65, 0.35, 0.25, 1], None, "brick"),
    "building_a": ([0.75, 0.7, 0.6, 1], None, "concrete"),
    "building_b": ([0.55, 0.6, 0.7, 1], None, "concrete"),
    "window": ([0.3, 0.45, 0.6, 1], None, None),
    "tree_trunk": ([0.4, 0.27, 0.15, 1], None, None),
    "tree_leaves": ([0.2, 0.5, 0.2, 1], None, None),
    "barrier": ([0.9, 0.15, 0.1, 1], None, "hazard"),
    "cone": ([1, 0.45, 0.05, 1], None, None),
    "container": ([0.15, 0.4, 0.65, 1], None, None),
    "pallet": ([0.6, 0.45, 0.25, 1], None, None),
    "car_red": ([0.75, 0.1, 0.1, 1], None, None),
    "car_blue": ([0.1, 0.25, 0.7, 1], None, None),
    "car_white": ([0.9, 0.9, 0.9, 1], None, None),
    "car_black": ([0.1, 0.1, 0.12, 1], None, None),
    "car_glass": ([0.2, 0.3, 0.4, 1], None, None),
    "windscreen": ([0.6, 0.75, 0.85, 0.22], None, None),
    "dashboard": ([0.13, 0.13, 0.14, 1], None, None),
    "alarm_lamp": ([1, 0.6, 0.1, 1], [1, 0.6, 0.1], None),
    # The place: a coloured outline that the judge's tint shows white (idle) or green (parked).
    "ParkMarker": ([1, 1, 1, 1], None, "place"),
    "GoalArrow": ([1, 0.8, 0.1, 1], [0.9, 0.65, 0.05], None),
    "arrow": ([0.1, 0.9, 0.2, 1], [0.1, 0.8, 0.2], None),
    "tyre": ([0.08, 0.08, 0.08, 1], None, None),
    "chrome": ([0.85, 0.85, 0.9, 1], None, None),
    "BodyPaint": ([1, 1, 1, 1], None, None),
    "WheelPaint": ([0.8, 0.8, 0.8, 1], None, None),
    "sticker": ([0.95, 0.8, 0.1, 1], None, "checker"),
    "steering_wheel": ([0.1, 0.1, 0.1, 1], None, None),
    "lamp_off": ([0.2, 0.2, 0.2, 1], None, None),
    "lamp_red": ([1, 0.1, 0.1, 1], [1, 0.1, 0.1], None),
    "lamp_amber": ([1, 0.7, 0.1, 1], [1, 0.7, 0.1], None),
    "lamp_green": ([0.1, 1, 0.3, 1], [0.1, 1, 0.3], None),
    "pole": ([0.25, 0.25, 0.25, 1], None, None),
    "floor_garage": ([0.5, 0.5, 0.52, 1], None, "grid"),
    "wall_garage": ([0.85, 0.85, 0.8, 1], None, None),
    "rock": ([0.45, 0.42, 0.4, 1], None, None),
    "booth": ([0.9, 0.9, 0.95, 1], None, None),
    "fuel_pump": ([0.85, 0.1, 0.1, 1], None, None),
    "hopper": ([0.95, 0.7, 0.1, 1], None, None),
    # The three skies of the main menu: the colour at the horizon (the front end shades the
    # zenith from it, and takes it for the fog and part of the ambient light).
    "SkyDay": ([0.66, 0.82, 0.98, 1], None, None),
    "SkyDusk": ([0.98, 0.58, 0.36, 1], None, None),
    "SkyNight": ([0.07, 0.09, 0.2, 1], None, None),
}


class Looks:
    """Writes materials by name; within one file the first mention carries the look."""

    def __init__(self):
        self.stated = set()

    def mat(self, name):
        a = {"asset": name}
        if LOOK and name not in self.stated and name in MATERIALS:
            colour, emission, texture = MATERIALS[name]
            a["color"] = colour
            if emission:
                a["emission"] = emission
            if texture:
                a["texture"] = texture
            self.stated.add(name)
        return a

    def shape(self, mesh, size, *materials, center=None):
        """The components that draw an object: its mesh (when the engine reads meshes)
        and its renderer with the named materials."""
        comps = []
        if LOOK:
            mf = {"type": "MeshFilter", "mesh": mesh, "size": [round(v, 3) for v in size]}
            if center:
                mf["center"] = center
            comps.append(mf)
        comps.append({"type": "MeshRenderer", "materials": [self.mat(m) for m in materials]})
        return comps


# The screen the generators lay the UI out on.
UI_WIDTH, UI_HEIGHT = 1280, 720


def _anchor_axis(centre, extent):
    """The screen edge a widget keeps to on one axis: 0, 1, or the middle."""
    if centre < extent / 3:
        return 0.0
    if centre > extent * 2 / 3:
        return 1.0
    return 0.5


def _anchored(rect, parent):
    """A 1280 x 720 rectangle as anchors: on the screen, to its nearest edge or corner (the
    full screen stretches); inside a parent widget, to the parent's centre. At 1280 x 720 it
    lands on the same pixels; in a larger or other-shaped window it keeps to its corner."""
    x, y, w, h = rect
    cx, cy = x + w / 2, y + h / 2
    if parent is not None:
        px, py, pw, ph = parent
        return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                "anchoredPosition": [cx - (px + pw / 2), cy - (py + ph / 2)], "sizeDelta": [w, h]}
    if [x, y, w, h] == [0, 0, UI_WIDTH, UI_HEIGHT]:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    ax = _anchor_axis(cx, UI_WIDTH)
    # The middle of the screen keeps its dialogs and menus centred; at the sides, a widget
    # keeps to the upper or lower corner, so that a column beside the view stays together.
    ay = _anchor_axis(cy, UI_HEIGHT) if ax == 0.5 else (1.0 if cy > UI_HEIGHT / 2 else 0.0)
    return {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "pivot": [0.5, 0.5],
            "anchoredPosition": [cx - ax * UI_WIDTH, cy - ay * UI_HEIGHT], "sizeDelta": [w, h]}


def _anchor_ui(objects, parent=None):
    """Turns every stated UI rectangle of a document into anchors (see _anchored)."""
    for o in objects:
        own = parent
        for c in o.get("components", []):
            if c.get("type") == "RectTransform" and "rect" in c:
                rect = c.pop("rect")
                c.update(_anchored(rect, parent))
                own = rect
        _anchor_ui(o.get("children", []), own)


def write(relpath, doc, compact=False):
    """Writes a document under content/: indented, or without spaces (`compact`) for the big
    templates that many scenes name, which an engine then reads in about a third of the time."""
    if isinstance(doc, dict) and "objects" in doc:
        _anchor_ui(doc["objects"])
    path = os.path.join(CONTENT, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if compact:
            json.dump(doc, f, separators=(",", ":"), ensure_ascii=False)
        else:
            json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return path


def clip(name):
    """A sound clip by name, with the length of its file (sounds.CLIPS)."""
    return asset(name, sounds.length(name))
