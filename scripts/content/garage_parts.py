"""The garage's orbit camera with its drag area, and the garage's video offers (the free
paint and the two wheel colours), each of which copies its controller only while its video
runs. menus.py builds the garage with these; this imports only the kits."""

import math

from menu_kit import btn
from scene_kit import asset, call, obj, ref, write

ORBIT = "Camera-4-Orbit"
DRAG_AREA = "Canvas/DragArea"

# The orbit: round the truck's stand, from 8 to 13.5 m away (inside the garage's walls),
# looking at a point 1.2 m over it. The camera starts where the orbit puts it at its first
# yaw and pitch, so the first drag turns it from there without a jump. A finger's pixel
# turns it 0.4 degrees round and 0.2 degrees up or down (speed x 0.02 a pixel), so a
# swipe across the screen goes once round the truck.
ORBIT_DISTANCE, ORBIT_NEAR, ORBIT_FAR, ORBIT_RAISE = 12.0, 8.0, 13.5, 1.2
ORBIT_YAW, ORBIT_PITCH = 0.0, 12.0
ORBIT_X_SPEED, ORBIT_Y_SPEED = 20, 10


def orbit_camera(stand, stand_height):
    """The garage's camera: it orbits `stand` while a finger drags on the drag area."""
    p = math.radians(ORBIT_PITCH)
    y = stand_height + ORBIT_RAISE + ORBIT_DISTANCE * math.sin(p)
    z = -ORBIT_DISTANCE * math.cos(p)
    return obj(ORBIT, tag="MainCamera", position=[0, round(y, 3), round(z, 3)],
               rotation=[ORBIT_PITCH, ORBIT_YAW, 0], components=[
        {"type": "Camera", "fieldOfView": 55},
        {"type": "CameraMove", "target": ref(stand), "isGarage": True, "distance": ORBIT_DISTANCE,
         "minDistance": ORBIT_NEAR, "maxDistance": ORBIT_FAR, "yOffset": ORBIT_RAISE,
         "newXValue": ORBIT_YAW, "pinchSpeed": 0.5, "xSpeed": ORBIT_X_SPEED, "ySpeed": ORBIT_Y_SPEED}])


def drag_area():
    """The whole screen under the garage's buttons (the first widget of the canvas, so
    every control is drawn over it and takes its own presses): a press on free screen
    switches the orbit's dragging on until the finger lifts."""
    return obj("DragArea", components=[
        {"type": "RectTransform", "rect": [0, 0, 1280, 720]},
        {"type": "EventTrigger", "dragArea": True,
         "onPointerDown": [call(DRAG_AREA, "DragCamera.EnableDrag", True)],
         "onPointerUp": [call(DRAG_AREA, "DragCamera.EnableDrag", False)]},
        {"type": "DragCamera", "cm": ref(ORBIT)}])


# The garage's video controllers, one template each: (file, root, controller).
VIDEO_TEMPLATES = {
    "free_paint": ("FreePaintVideo", {"type": "rewardedcolor"}),
    "wheel_red": ("RedWheelVideo", {"type": "odullured", "teker": asset("WheelPaint")}),
    "wheel_yellow": ("YellowWheelVideo", {"type": "odullusari", "teker": asset("WheelPaint")}),
}


def video_templates():
    for name, (root, controller) in VIDEO_TEMPLATES.items():
        write("prefabs/garage/%s.json" % name, {"objects": [obj(root, components=[controller])]})


def video_offer(path, rect, caption, template, size=None, **handed):
    """A button at `path` that copies the controller `template` for one video (VideoOffer);
    `handed` names the scene objects a copied controller needs (a template cannot name
    them)."""
    b = btn(path.rsplit("/", 1)[1], rect, call(path, "VideoOffer.Offer"), caption=caption)
    if size:
        b["children"][0]["components"][-1]["fontSize"] = size
    b["components"].append(dict({"type": "VideoOffer", "controller": {"prefab": "prefabs/garage/" + template},
                                 "button": ref(path), "caption": ref(path + "/Label")},
                                **{k: ref(v) for k, v in handed.items()}))
    return b
