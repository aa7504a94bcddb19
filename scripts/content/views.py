"""The truck's two extra views in its camera cycle, after the chase, cab, high and top-down
views: "FollowCamera", the vehicle-physics package's third-person camera (its distance set
from the pause panel's slider, kameraacisi), and "OrbitCamera", a camera that the player
turns round the truck by dragging the pointer and zooms with the mouse wheel (CameraMove).
Kept apart from trucks.py so that the level side owns them; trucks.py adds them to its rig."""

from scene_kit import obj, ref

# The camera cycle's names for these two views, in order.
NAMES = ["FollowCamera", "OrbitCamera"]

# The follow view's distance behind the truck: where the pause panel's slider starts (the
# kameraacisi's own first value) and its range.
FOLLOW_DISTANCE, FOLLOW_RANGE = 8, (6, 30)


def rig_views(truck):
    """The two camera objects of a truck rig; `truck` is the path of its driven body."""
    return [
        obj("FollowCamera", position=[0, 6, -FOLLOW_DISTANCE], components=[
            {"type": "Camera", "enabled": False, "fieldOfView": 60},
            {"type": "VehicleCamera", "target": ref(truck), "distance": FOLLOW_DISTANCE, "height": 5,
             "smoothing": 3}]),
        # Drag speeds in degrees per pixel of pointer movement (x 0.02): slow enough that a
        # drag across the screen turns it about one round.
        obj("OrbitCamera", position=[0, 8, -16], rotation=[25, 0, 0], components=[
            {"type": "Camera", "enabled": False, "fieldOfView": 60},
            {"type": "CameraMove", "canDrag": True, "isGarage": False, "distance": 16,
             "minDistance": 8, "maxDistance": 30, "xSpeed": 14, "ySpeed": 8, "pinchSpeed": 1,
             "yMinLimit": 10, "yMaxLimit": 80, "newXValue": 0, "yOffset": 1.5},
            # Drags turn it only while it is the view shown (not a steering drag in another).
            {"type": "OrbitWhileShown", "orbit": ref("OrbitCamera"), "view": ref("OrbitCamera")}]),
    ]
