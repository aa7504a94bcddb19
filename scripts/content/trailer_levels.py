"""The trailer and the trailer levels: hitch the trailer first, then tow it into the place
that shows once it is hitched."""

import trucks
from level_kit import TRAILER_BACK, TRUCK_WIDTH, container, obstacle, parked_car, rot, truck_link
from scene_kit import Looks, obj, prefab, ref, write

def trailer_template():
    """The trailer: its own topmost object once spawned, so the hitch's message reaches it."""
    lk = Looks()
    # The body starts 1.7 m behind the hitch, clear of the truck's rear up to a steep fold.
    wheel = lambda name, x: obj(name, position=[x, 0.7, -6.6], components=[
        {"type": "WheelCollider", "radius": 0.5, "suspensionDistance": 0.3,
         "suspensionSpring": [60000, 6000], "mass": 40}])
    root = obj("Trailer", tag="Trailer", components=[
        {"type": "RigidBody", "mass": 1500, "drag": 0.05, "angularDrag": 0.5, "centerOfMass": [0, 0.8, -5.5]},
        {"type": "BoxCollider", "center": [0, 1.8, -5], "size": [2.4, 2.2, 6.6]},
        {"type": "Trailer", "hitch": ref("Hitch"), "legs": ref("Legs")}] +
        lk.shape("Cube", [2.4, 2.2, 6.6], "container", center=[0, 1.8, -5]), children=[
        obj("Hitch", position=[0, 1.2, 0]),
        wheel("WheelL", -1.1), wheel("WheelR", 1.1),
        obj("Tyres", position=[0, 0.5, -6.6], components=lk.shape("Wheel", [2.6, 1.0, 1.0], "tyre")),
        obj("Legs", position=[0, 0.3, -2.1], components=[{"type": "BoxCollider", "size": [0.4, 0.4, 0.4]}]
            + lk.shape("Cube", [0.4, 0.6, 0.4], "pole")),
        obj("AttachPoint", position=[0, 1.2, 0], components=[
            {"type": "BoxCollider", "isTrigger": True, "size": [0.6, 0.6, 0.6]},
            {"type": "TrailerAttachPoint", "konum": ref("Konum"), "demoobje": ref("Demo")},
            {"type": "baglama"}]),
        obj("Back", tag="Back", position=[0, 1.6, -8.4], components=[{"type": "BoxCollider", "size": [2.4, 1.6, 0.2]}]),
        obj("Konum", position=[0, 4, 0], components=lk.shape("Cone", [0.8, 1.0, 0.8], "arrow")),
        obj("Demo", position=[0, 0.05, 2], components=lk.shape("Plane", [2.4, 1, 2], "arrow")),
    ])
    write("prefabs/levels/trailer.json", {"objects": [root]})


def _trailer_place(lk):
    """The place for the truck and its trailer: the truck's front to the trailer's back."""
    trig = lambda name, n, x, z: obj(name, position=[x, 1, z], components=[
        {"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]},
        {"type": "ParkingTrigger", "tNum": n, "tManager": ref("Shell/Manager")}])
    end = lambda name, kind, z, arrow: obj(name, position=[0, 1.6, z], components=[
        {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 1.6, 3]},
        {"type": "TriggerFrontBack", "triggerType": kind, "manager": ref("Shell/Manager"),
         "finish": ref("Park/" + arrow)}])
    mid = (trucks.ENDS + TRAILER_BACK) / 2
    return [
        trig("P1", 1, -0.8, 1.5), trig("P2", 2, 0.8, 1.5), trig("P3", 3, -0.8, -8), trig("P4", 4, 0.8, -8),
        end("EndFront", "Front", trucks.ENDS, "FrontArrow"), end("EndBack", "Back", TRAILER_BACK - 0.6, "BackArrow"),
        obj("FrontArrow", active=False, position=[0, 0.05, 5], components=lk.shape("Cone", [0.8, 0.05, 0.8], "arrow")),
        obj("BackArrow", active=False, position=[0, 0.05, TRAILER_BACK - 1.5],
            components=lk.shape("Cone", [0.8, 0.05, 0.8], "arrow")),
        obj("Marker", position=[0, 0.02, mid], components=lk.shape("Plane", [3.0, 1, trucks.ENDS - TRAILER_BACK + 0.8], "ParkMarker") + [{"type": "parket"}]),
    ]


def trailer_level(n, s, overrides):
    """Hitch the trailer standing at the side, then tow it into the place that shows."""
    lk = Looks()
    px, pz, ph = s.place
    half_gap = (TRUCK_WIDTH + s.spare) / 2
    mid = (trucks.ENDS + TRAILER_BACK) / 2
    objs = []
    for j, side in enumerate((-1, 1)):
        ox, oz = rot(ph, side * (half_gap + 1.25), mid)
        objs.append(container(lk, "Neighbour%s" % "LR"[j], px + ox, pz + oz, ph))
    kx, kz = rot(ph, 0, trucks.ENDS + 1.6)
    objs.append(obstacle(lk, "Barrier", px + kx, pz + kz, ph, [10, 1.0, 0.5], "barrier"))
    objs.append(parked_car(lk, "ParkedCar", px + 4, pz - 12, 0, "car_white"))
    sx, sz, sh = s.start
    root = obj("Level%02d" % n, children=[
        obj("Kind", children=[obj(s.kind)]),
        # The place waits far away, hidden, until the hitch switches on its delayed placement.
        obj("Park", active=False, position=[0, 0, -150], children=_trailer_place(lk)),
        obj("ParkSpot", position=[px, 0, pz], rotation=[0, ph, 0]),
        obj("Delay", components=[{"type": "geciktirpark", "enabled": False, "Spawnyerler": [ref("ParkSpot")],
                                  "Vehicle": ref("Park"), "parkyer": ref("Park")}]),
        obj("Target", active=False, position=[px, 4, pz], components=lk.shape("Cone", [1, 1.2, 1], "arrow")),
        obj("System", components=[{"type": "sistem", "hedefyeri": ref("Target")}]),
        obj("Obstacles", children=objs),
        obj("Spawns", children=[obj("S0", position=[sx, 0.2, sz], rotation=[0, sh, 0]),
                                obj("TrailerSpot", position=[-12, 0, -12], rotation=[0, 90, 0])]),
        # Before the truck's spawner: a spawner places nothing once a "Player" stands in the scene.
        obj("TrailerSpawner", components=[{"type": "VehicleLoader", "Spawnyerler": [ref("Spawns/TrailerSpot")],
                                            "Vehicle": [{"prefab": "prefabs/levels/trailer"}] * trucks.COUNT}]),
        obj("Spawner", components=[{"type": "VehicleLoader", "Spawnyerler": [ref("Spawns/S0")],
                                     "Vehicle": trucks.level_paths()}, truck_link()]),
        # Last, so that its panels are drawn over the level's own controls.
        prefab("Shell", "prefabs/levels/shell", overrides=overrides),
    ])
    write("prefabs/levels/level%02d.json" % n, {"objects": [root]})
