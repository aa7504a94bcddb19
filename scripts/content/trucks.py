"""The ten trucks: one table of tuning and looks, written twice in the same order (the
garage's showroom copies and the level's drivable copies) with the seven part catalogs."""

from scene_kit import Looks, asset, button, call, label, obj, ref, text, write, clip
import views

COUNT = 10
PRICES = [0, 2500, 5000, 8000, 12000, 16000, 21000, 27000, 34000, 42000]

# Part catalog sizes: exactly what the shop, the catalogs and unlock-all name.
RIMS, HORNS, OTHERS = 6, 5, 10

# The body paint: the garage's picker paints it and each truck's ColorLoader restores it.
PAINT = "BodyPaint"

# The eight paid body colours (index = "TruckColor" + n).
PALETTE = [[1, 1, 1, 1], [0.8, 0.1, 0.1, 1], [0.1, 0.25, 0.75, 1], [0.1, 0.6, 0.2, 1],
           [0.95, 0.8, 0.1, 1], [0.1, 0.1, 0.1, 1], [1, 0.5, 0.05, 1], [0.5, 0.5, 0.55, 1]]

HULL = [2.5, 2.2, 8.0]  # every truck: the same hull, so one parking place fits all ten
ENDS = 3.9              # the "Front" and "Back" end colliders, ahead of and behind the origin
HULL_CENTER_Y = 1.7
HULL_TOP = HULL_CENTER_Y + HULL[1] / 2  # what a load dropped on a truck lands on
# The chase camera over the truck alone: height over the point it looks at, distance behind
# it, and that point in the truck's heading frame (ahead of the nose).
CHASE_HEIGHT, CHASE_DISTANCE, CHASE_LOOK = 7.0, 18.0, [0, 0.5, 5.0]
# Where the rear-view mirror shows in the cab view: fractions of the screen (x, y from the
# lower left, width, height), over the top of the windscreen and under the readings.
MIRROR_RECT = [0.35, 0.64, 0.3, 0.17]
JOINT = [0, 1.3, -3.2]  # the hitch collider ("joint")
LOAD = 4                # rocks that make a full load (the cargo volume's "kargosayisi")


def tuning(i):
    """Tuning grows with the index: heavier, stronger, faster; a longer wheelbase turns wider."""
    return {
        "mass": 2400 + 150 * i,
        "enginePower": 1400 + 70 * i,
        "brakePower": 1400 + 60 * i,
        "maxSteer": 43 - 0.5 * i,
        "maxSpeed": 70 + 2 * i,
        "gears": 5 if i < 5 else 6,
        "nextGearSpeed": 55 + i,
        "wheelbase": round(4.8 + 0.08 * i, 2),
        "cab_h": 1.5 + 0.05 * (i % 4),
        "bed": ["box", "flat", "tank", "box", "tipper"][i % 5],
    }


def _wheel_collider(name, x, z):
    return obj(name, position=[x, 0.7, z], components=[
        {"type": "WheelCollider", "radius": 0.5, "suspensionDistance": 0.3,
         "suspensionSpring": [60000, 6000], "mass": 40}])


def _cab_heights(s):
    """The cab's sill (the windows' lower edge) and roof, in metres above the ground."""
    roof = 1.7 + s["cab_h"]
    return roof - 1.05, roof


# The driver's seat: left of the middle, behind the steering wheel.
DRIVER_X = -0.55


def _cab(lk, s):
    """The cab: a body up to the sill, a roof on four pillars, a clear windscreen and a
    dashboard, so that the cab view looks out through the glass."""
    sill, roof = _cab_heights(s)
    window = roof - 0.15 - sill
    mid = sill + window / 2
    low = sill - 1.1
    parts = [
        # Below the windows: the nose with the dashboard on it, the doors, the back wall, and
        # the floor a metre under the driver's eyes.
        obj("Cab", position=[0, 1.1 + low / 2, 3.55], components=lk.shape("Cube", [2.5, low, 0.7], PAINT)),
        obj("Doors", children=[
            obj(name, position=[x, 1.1 + low / 2, 2.25], components=lk.shape("Cube", [0.1, low, 2.0], PAINT))
            for name, x in (("L", -1.2), ("R", 1.2))]),
        obj("CabFloor", position=[0, sill - 0.95, 2.6], components=lk.shape("Cube", [2.4, 0.1, 2.5], "dashboard")),
        obj("CabBackLow", position=[0, 1.1 + low / 2, 1.35], components=lk.shape("Cube", [2.5, low, 0.1], PAINT)),
        obj("Roof", position=[0, roof - 0.075, 2.6], components=lk.shape("Cube", [2.5, 0.15, 2.6], PAINT)),
        obj("CabBack", position=[0, mid, 1.35], components=lk.shape("Cube", [2.5, window, 0.1], PAINT)),
        obj("Dashboard", position=[0, sill + 0.05, 3.65], components=lk.shape("Cube", [2.3, 0.1, 0.45], "dashboard")),
        obj("Windscreen", position=[0, mid, 3.86], components=lk.shape("Cube", [2.3, window, 0.04], "windscreen")),
    ]
    for name, x, z in (("PillarFL", -1.2, 3.84), ("PillarFR", 1.2, 3.84), ("PillarBL", -1.2, 1.36), ("PillarBR", 1.2, 1.36)):
        parts.append(obj(name, position=[x, mid, z], components=lk.shape("Cube", [0.1, window, 0.12], PAINT)))
    return parts


def _body(lk, s):
    """The visible body: chassis, cab, bed and glass, all children of "Body"."""
    parts = [
        obj("Chassis", position=[0, 0.9, 0], components=lk.shape("Cube", [2.3, 0.4, 7.8], "car_black")),
        # Every painted surface draws PAINT, the one material the truck's ColorLoader
        # restores, so the garage's paint is the paint in every level.
    ] + _cab(lk, s) + [
        obj("Mirrors", position=[0, 1.9, 3.4],
            components=lk.shape("Cube", [2.9, 0.35, 0.1], PAINT)),
        obj("Trim", position=[0, 1.15, 3.95], components=lk.shape("Cube", [2.4, 0.3, 0.1], PAINT)),
    ]
    # Every bed's floor is the top of the hull collider, where a load dropped on the truck lands.
    bed = s["bed"]
    floor = lambda material: obj("Floor", position=[0, HULL_TOP - 0.05, -1.4],
                                 components=lk.shape("Cube", [2.4, 0.1, 5.1], material))
    walls = lambda top, material: [
        obj("Wall%s" % name, position=[x, (1.0 + top) / 2, z], components=lk.shape("Cube", size, material))
        for name, x, z, size in (("L", -1.2, -1.4, [0.1, top - 1.0, 5.2]), ("R", 1.2, -1.4, [0.1, top - 1.0, 5.2]),
                                 ("B", 0, -3.95, [2.5, top - 1.0, 0.1]), ("F", 0, 1.15, [2.5, top - 1.0, 0.1]))]
    if bed == "box":
        # An open-topped box: the same outside, a floor inside at the load's height.
        parts.append(obj("Bed", children=walls(3.3, "container") + [floor("container")]))
    elif bed == "tank":
        parts.append(obj("Bed", position=[0, HULL_TOP - 1.05, -1.4], rotation=[90, 0, 0],
                         components=lk.shape("Cylinder", [2.1, 5.0, 2.1], "chrome")))
    elif bed == "tipper":
        parts.append(obj("Bed", children=walls(3.2, PAINT) + [floor(PAINT)]))
    else:
        # A flat deck raised on its frame to the load's height.
        parts.append(obj("Bed", children=[
            obj("Deck", position=[0, HULL_TOP - 0.15, -1.4], components=lk.shape("Cube", [2.5, 0.3, 5.2], "pallet")),
            obj("Frame", position=[0, (1.1 + HULL_TOP - 0.3) / 2, -1.4],
                components=lk.shape("Cube", [1.6, HULL_TOP - 0.3 - 1.1, 4.8], "car_black"))]))
    return obj("Body", children=parts)


def _part_objects(lk, s, rear_z):
    """The part objects of the seven catalogs, each visible when its item is chosen."""
    front_z = 2.6
    rims = [obj("R%d" % k, children=[
        obj(w, position=[x, 0.5, z], components=lk.shape("Wheel", [0.25, 0.6 - 0.03 * k, 0.6 - 0.03 * k], "chrome"))
        for w, x, z in (("L", -1.25, front_z), ("R", 1.25, front_z))]) for k in range(RIMS)]
    wheels = [obj("W%d" % k, children=[
        obj(w, position=[x, 0.5, z], components=lk.shape("Wheel", [0.35 + 0.02 * k, 1.0, 1.0], "tyre", "WheelPaint"))
        for w, x, z in (("FL", -1.1, front_z), ("FR", 1.1, front_z), ("RL", -1.1, rear_z), ("RR", 1.1, rear_z))])
        for k in range(OTHERS)]
    stickers = [obj("S%d" % k, position=[1.26, 2.0, -1.4],
                    components=lk.shape("Cube", [0.02, 0.4 + 0.1 * k, 1.5 + 0.3 * k], "sticker"))
                for k in range(OTHERS)]
    horns = [obj("H%d" % k, position=[0.6 - 0.3 * k, 1.6 + s["cab_h"] + 0.35, 3.2],
                 components=lk.shape("Cylinder", [0.12, 0.4, 0.12], "chrome")) for k in range(HORNS)]
    guards = [obj("G%d" % k, position=[0, 0.9, 4.05],
                  components=lk.shape("Cube", [2.4 - 0.05 * k, 0.5 + 0.05 * k, 0.12], "chrome"))
              for k in range(OTHERS)]
    roofs = [obj("F%d" % k, position=[0, 1.45 + s["cab_h"] + 0.1 + 0.03 * k, 2.6],
                 components=lk.shape("Cube", [2.2, 0.15 + 0.04 * k, 1.2 + 0.1 * k], "lamp_amber" if k % 3 == 2 else "chrome"))
             for k in range(OTHERS)]
    exhausts = [obj("E%d" % k, position=[1.1, 2.0 + 0.1 * k, 1.2],
                    components=lk.shape("Cylinder", [0.15, 1.8 + 0.2 * k, 0.15], "chrome"))
                for k in range(OTHERS)]
    return [obj("Rims", children=rims), obj("Wheels", children=wheels), obj("Stickers", children=stickers),
            obj("Horns", children=horns), obj("Guards", children=guards), obj("Roofs", children=roofs),
            obj("Exhausts", children=exhausts)]


def _catalogs(i, prefix):
    """The seven catalogs. Rims and wheel and sticker sets list objects per item (11 slots)."""
    def ring_lists(folder, letter, items):
        d = {}
        for k in range(11):
            d["Ring_%d" % k] = [ref(prefix + "%s/%s%d" % (folder, letter, k))] if k < items else []
        return d
    return [
        dict({"type": "T_Rings", "carID": i}, **ring_lists("Rims", "R", RIMS)),
        dict({"type": "T_Teker", "carID": i}, **ring_lists("Wheels", "W", OTHERS)),
        dict({"type": "T_Sticker", "carID": i}, **ring_lists("Stickers", "S", OTHERS)),
        {"type": "T_Horn", "carID": i, "Horns": [ref(prefix + "Horns/H%d" % k) for k in range(HORNS)]},
        {"type": "T_Guard", "carID": i, "Guards": [ref(prefix + "Guards/G%d" % k) for k in range(OTHERS)]},
        {"type": "T_Roof", "carID": i, "Roofs": [ref(prefix + "Roofs/F%d" % k) for k in range(OTHERS)]},
        {"type": "T_Exhaust", "carID": i, "Exhausts": [ref(prefix + "Exhausts/E%d" % k) for k in range(OTHERS)]},
    ]


def _upgrades(s):
    return {"type": "UpgradeLoader",
            "enginePower": [s["enginePower"] + 60 * k for k in range(11)],
            "maxSpeed": [s["maxSpeed"] + 1.5 * k for k in range(11)],
            "brakeUpgrade": [s["brakePower"] + 50 * k for k in range(11)]}


def _horn():
    return {"type": "VehicleHorn",
            "horn": [clip("horn%d" % k) for k in range(HORNS)],
            "airBrake": clip("air_brake")}


def _controller(i, s, prefix, can_drive):
    wc = ["ColliderFL", "ColliderFR", "ColliderRL", "ColliderRR"]
    c = {"type": "VehicleController2017", "canControll": can_drive,
         "Wheel_Colliders": [ref(prefix + w) for w in wc],
         "enginePower": s["enginePower"], "brakePower": s["brakePower"], "maxSteer": s["maxSteer"],
         "maxSpeed": s["maxSpeed"], "numberOfGears": s["gears"], "nextGearSpeed": s["nextGearSpeed"],
         "GearShiftDelay": 0.3, "gearsPower": ([0.75, 0.85, 0.95, 1, 1, 1])[:s["gears"]]}
    if can_drive:
        c["Wheel_Transforms"] = [ref(prefix + "Wheels/W0/" + w) for w in ("FL", "FR", "RL", "RR")]
        c["steeringWheel"] = ref(prefix + "CabSteeringWheel")
        c["brakeLights"] = [ref(prefix + "BrakeLights/L"), ref(prefix + "BrakeLights/R")]
        c["reverseLights"] = [ref(prefix + "ReverseLights/L"), ref(prefix + "ReverseLights/R")]
    return c


def _lights(lk):
    def pair(name, colour, x):
        return obj(name, children=[
            obj(side, position=[sx * x, 1.0, -4.05], components=[
                {"type": "Light", "intensity": 0, "color": colour, "range": 3 if name == "BrakeLights" else 5}
            ] + lk.shape("Cube", [0.3, 0.2, 0.05], "lamp_red" if name == "BrakeLights" else "marking"))
            for side, sx in (("L", -1), ("R", 1))])
    return [pair("BrakeLights", [1, 0, 0, 1], 1.0), pair("ReverseLights", [1, 1, 1, 1], 0.7)]


def _caption(t):
    """A label laid over its control's rectangle, in place of the sprite's name."""
    return label("Label", t, size=22)


def _controls():
    """The on-screen driving controls (wheel, arrows, pedals, reverse, camera)."""
    T = "Truck"
    return obj("Controls", children=[
        obj("SteeringWheel", components=[
            {"type": "RectTransform", "rect": [60, 60, 240, 240]},
            {"type": "Image", "sprite": asset("steering_wheel_ui")},
            {"type": "SteeringWheel", "UI_Element": ref("Controls/SteeringWheel")}],
            children=[_caption("\u25c0  steer  \u25b6")]),
        obj("ArrowKeys", active=False, children=[
            obj(n, components=[
                {"type": "RectTransform", "rect": [x, 60, 120, 120]},
                {"type": "Image", "sprite": asset(sprite)},
                {"type": "EventTrigger", "onPointerUp": [call(T, "InputSystem.SteerRelease")]},
                {"type": "HoldButton", "onHold": [call(T, "InputSystem.Steer", right)]}])
            for n, x, sprite, right in (("Left", 40, "arrow_left", False), ("Right", 200, "arrow_right", True))]),
        obj("Gas", components=[
            {"type": "RectTransform", "rect": [1120, 60, 120, 200]},
            {"type": "Image", "sprite": asset("pedal_gas")},
            {"type": "EventTrigger", "onPointerDown": [call(T, "InputSystem.Throttle")],
             "onPointerUp": [call(T, "InputSystem.ThrottleRelease")]}],
            children=[_caption("Gas")]),
        obj("Brake", components=[
            {"type": "RectTransform", "rect": [980, 60, 120, 120]},
            {"type": "Image", "sprite": asset("pedal_brake")},
            {"type": "EventTrigger", "onPointerDown": [call(T, "InputSystem.Brake", True)],
             "onPointerUp": [call(T, "InputSystem.Brake", False)]}],
            children=[_caption("Brake")]),
        obj("Reverse", components=[
            {"type": "RectTransform", "rect": [980, 200, 120, 80]},
            {"type": "Image", "sprite": asset("reverse_off")},
            button(call(T, "InputSystem.ToggleReversing"))]),
        obj("Horn", components=[
            {"type": "RectTransform", "rect": [1120, 300, 120, 80]},
            {"type": "Image", "sprite": asset("horn_button")},
            {"type": "EventTrigger", "onPointerDown": [call(T, "VehicleHorn.HornOn")],
             "onPointerUp": [call(T, "VehicleHorn.HornOff")]}],
            children=[_caption("Horn")]),
        obj("CameraButton", components=[
            {"type": "RectTransform", "rect": [1120, 400, 120, 80]},
            {"type": "Image", "sprite": asset("camera_button")},
            button(call(T, "CameraManager.NextCam"))],
            children=[_caption("Camera")]),
    ])


def level_truck(i):
    """The drivable copy: a rig whose "Truck" body drives, with chase, cab and high cameras."""
    lk = Looks()
    s = tuning(i)
    rear = round(2.6 - s["wheelbase"], 2)
    p = "Truck/"
    sill, _ = _cab_heights(s)
    body = [
        {"type": "RigidBody", "mass": s["mass"], "drag": 0.1, "angularDrag": 0.5},
        {"type": "BoxCollider", "center": [0, HULL_CENTER_Y, 0], "size": HULL},
        {"type": "AudioSource", "clip": clip("truck_engine"), "loop": True, "spatialBlend": 1},
        {"type": "InputSystem", "controllType": "Keyboard",
         "reverseImage": ref("Controls/Reverse"), "reverseOffSprite": asset("reverse_off"),
         "reverseOnSprite": asset("reverse_on"), "steeringWheel": ref("Controls/SteeringWheel"),
         "sWheel": ref("Controls/SteeringWheel"), "arrowKeys": ref("Controls/ArrowKeys"),
         "accelSensibility": 0.15, "accelSmooth": 0.2},
        # The level's one pause menu, beside the input, so that the on-screen controls show
        # only while the truck is driven by touch; the level's spawner gives it the shell's
        # pause panel (TruckLink). Escape also closes that panel.
        {"type": "PauseMen", "mobileControlls": ref("Controls"), "fadeTime": 1},
        {"type": "PauseEscape"},
        {"type": "CameraManager", "canChangeCamera": True, "CameraID": 0,
         "camerasName": ["ChaseCamera", "CabCamera", "HighCamera", "TopCamera"] + views.NAMES},
        _controller(i, s, p, True),
        {"type": "VehicleController", "useFuel": True, "fuelAmount": 100, "fuelCapacity": 100,
         "fuelConsumption": 0.05, "engineRunning": True,
         "onTrailerAttached": [call("ChaseCamera", "SmoothFollow.UpdateCameraMode", 1)]},
        {"type": "VehicleAudio2017", "EngineSound": clip("truck_engine"),
         "gearShiftClip": clip("truck_gear_shift"),
         "vehicleBackingUp": ref(p + "Beeper"), "crashSound": ref(p + "Crash")},
        _upgrades(s),
        _horn(),
        {"type": "ColorLoader", "Colors": PALETTE, "mat": asset(PAINT), "CarID": str(i)},
        # The rear-view mirror, shown in the cab view only.
        {"type": "dikiz", "respawns": ref(p + "Mirror")},
        {"type": "CabMirror", "cabCamera": ref(p + "CabCamera"), "mirror": ref("Truck")},
    ] + _catalogs(i, p)
    children = [
        _wheel_collider("ColliderFL", -1.1, 2.6), _wheel_collider("ColliderFR", 1.1, 2.6),
        _wheel_collider("ColliderRL", -1.1, rear), _wheel_collider("ColliderRR", 1.1, rear),
        _body(lk, s),
    ] + _part_objects(lk, s, rear) + [
        obj("Front", tag="Front", position=[0, 1.6, ENDS], components=[{"type": "BoxCollider", "size": [2.4, 1.6, 0.2]}]),
        obj("Back", tag="Back", position=[0, 1.6, -ENDS], components=[{"type": "BoxCollider", "size": [2.4, 1.6, 0.2]}]),
        # The cargo volume: rocks dropped on the truck's load are counted here, each held
        # where it landed, and a full load shows the level's success panel.
        obj("Load", position=[0, HULL_TOP + 0.05, -1.4], components=[
            {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 0.2, 5.2]},
            {"type": "kargo", "kargosayisi": LOAD}]),
        obj("Joint", tag="joint", position=JOINT, components=[
            {"type": "SphereCollider", "isTrigger": True, "radius": 0.3},
            {"type": "TrailerAttachPoint"}, {"type": "baglama"}]),
    ] + _lights(lk) + [
        obj("Beeper", position=[0, 1.2, -4], components=[
            {"type": "AudioSource", "clip": clip("truck_beeper"), "loop": True, "spatialBlend": 1}]),
        obj("Crash", position=[0, 1.5, 0], components=[
            {"type": "AudioSource", "clip": clip("truck_crash"), "spatialBlend": 1}]),
        obj("HornSource", position=[0, 2.5, 3.5], components=[{"type": "AudioSource", "spatialBlend": 1}]),
        obj("Plate", position=[0, 1.0, 4.06], components=[text(""), {"type": "plakacek", "plaka": ref(p + "Plate")}]),
        obj("CabSteeringWheel", position=[DRIVER_X, sill + 0.1, 3.3], rotation=[34, 0, 0],
            components=lk.shape("Cylinder", [0.45, 0.05, 0.45], "steering_wheel")),
        # The driver's eyes, half a metre over the sill, looking out through the windscreen
        # a little downwards, so the dashboard, the wheel and the road ahead show.
        obj("CabCamera", position=[DRIVER_X, sill + 0.45, 2.75], rotation=[5, 0, 0],
            components=[{"type": "Camera", "enabled": False, "fieldOfView": 70, "nearClipPlane": 0.1}]),
        # The rear-view mirror: a camera over the back of the load looking back and down,
        # drawn flipped at the top of the windscreen (an inset over the cab view).
        obj("Mirror", tag="dikiz", active=False, position=[0, HULL_TOP + 1.0, -ENDS], rotation=[9, 180, 0],
            components=[{"type": "Camera", "fieldOfView": 32, "depth": 1, "nearClipPlane": 0.2,
                         "rect": MIRROR_RECT, "mirrored": True}]),
    ]
    truck = obj("Truck", tag="Player", components=body, children=children)
    rig = obj("TruckRig", children=[
        truck,
        # Chase views: high enough over the cab that the nose and the ground ahead (where the
        # place lies) show over the load, looking at a point ahead of the truck.
        obj("ChaseCamera", tag="MainCamera", position=[0, CHASE_HEIGHT, -CHASE_DISTANCE], components=[
            {"type": "Camera", "fieldOfView": 60},
            {"type": "SmoothFollow", "heightDamping": 2, "offset": CHASE_LOOK,
             "nonTrailerHeight": CHASE_HEIGHT, "nonTrailerDistance": CHASE_DISTANCE}]),
        obj("HighCamera", position=[0, 15, -15], components=[
            {"type": "Camera", "enabled": False, "fieldOfView": 60},
            {"type": "SmoothFollow2", "distance": 15, "height": 15, "damping": 3, "rotationDamping": 4}]),
        obj("TopCamera", position=[0, 26, 0], rotation=[90, 0, 0], components=[
            {"type": "Camera", "enabled": False, "fieldOfView": 60},
            {"type": "TopDownCamera", "height": 26, "ahead": 5, "rotationDamping": 4}]),
    ] + views.rig_views("Truck") + [
        _controls(),
    ])
    write("prefabs/trucks/level/truck%d.json" % i, {"objects": [rig]})


def garage_truck(i):
    """The showroom copy: the same truck standing still, tagged "Player" on its root."""
    lk = Looks()
    s = tuning(i)
    rear = round(2.6 - s["wheelbase"], 2)
    comps = [
        {"type": "RigidBody", "mass": s["mass"], "isKinematic": True},
        {"type": "BoxCollider", "center": [0, 1.7, 0], "size": HULL},
        {"type": "InputSystem", "controllType": "Keyboard"},
        _controller(i, s, "", False),
        _upgrades(s),
        _horn(),
    ] + _catalogs(i, "") + [
        {"type": "ColorLoader", "Colors": PALETTE, "mat": asset(PAINT), "CarID": str(i)},
    ]
    children = [
        _body(lk, s),
    ] + _part_objects(lk, s, rear) + [
        obj("Colliders", children=[
            _wheel_collider("ColliderFL", -1.1, 2.6), _wheel_collider("ColliderFR", 1.1, 2.6),
            _wheel_collider("ColliderRL", -1.1, rear), _wheel_collider("ColliderRR", 1.1, rear)]),
        obj("HornSource", position=[0, 2.5, 3.5], components=[{"type": "AudioSource"}]),
        obj("Plate", position=[0, 1.0, 4.06], components=[text(""), {"type": "plakacek", "plaka": ref("Plate")}]),
    ]
    # The controller's wheel references point at "Colliders/..." in the showroom copy.
    comps[3]["Wheel_Colliders"] = [ref("Colliders/" + w) for w in ("ColliderFL", "ColliderFR", "ColliderRL", "ColliderRR")]
    write("prefabs/trucks/garage/truck%d.json" % i,
          {"objects": [obj("Truck%d" % i, tag="Player", components=comps, children=children)]})


def level_paths():
    return [{"prefab": "prefabs/trucks/level/truck%d" % i} for i in range(COUNT)]


def garage_paths():
    return [{"prefab": "prefabs/trucks/garage/truck%d" % i} for i in range(COUNT)]


def build():
    for i in range(COUNT):
        level_truck(i)
        garage_truck(i)
