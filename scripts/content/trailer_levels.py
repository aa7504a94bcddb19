"""The trailer and the trailer levels: hitch the trailer first, then take it into the place
that shows once it is hitched. Six yards of their own: an open yard, a U-turn round a row
of containers, a gate in a wall, a lane of cones with a bend, and two loading docks that
the trailer is backed up to."""

import types

import level_extras
import trucks
from level_kit import TRAILER_BACK, TRUCK_WIDTH, container, obstacle, parked_car, rot, truck_link
from scene_kit import Looks, obj, prefab, ref, write

# The chase camera's settings (SmoothFollow.cameraMode): far once a trailer hangs on.
WITH_TRAILER = 1
# The truck's views (CameraManager.camerasName): the one a dock's volume forces.
HIGH_CAMERA, TOP_CAMERA = 2, 3
# The dock's face stands this far behind the trailer's back in its place.
DOCK_GAP = 1.0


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


class Yard:
    """One trailer level's layout: the place (x, z, heading: the truck's front faces that
    way), the truck's spawn points, the trailer's spot, the spare width beside the trailer
    in its place, whether the trailer backs in, and the level's own obstacles (a function of
    the looks and the yard that lists them)."""

    def __init__(self, kind, place, spawns, trailer, spare, reverse, build, camera=None):
        self.kind, self.place, self.spawns, self.trailer = kind, place, spawns, trailer
        self.spare, self.reverse, self.build, self.camera = spare, reverse, build, camera

    def at(self, x, z):
        """A point given in the place's own frame (x to the right of the truck's front, z
        along it), in the world."""
        px, pz, ph = self.place
        ox, oz = rot(ph, x, z)
        return px + ox, pz + oz

    @property
    def half_gap(self):
        return (TRUCK_WIDTH + self.spare) / 2


def _neighbours(lk, y):
    """Containers beside the place and a barrier ahead of the truck's front."""
    mid = (trucks.ENDS + TRAILER_BACK) / 2
    out = [container(lk, "Neighbour%s" % "LR"[j], *y.at(side * (y.half_gap + 1.25), mid), y.place[2])
           for j, side in enumerate((-1, 1))]
    x, z = y.at(0, trucks.ENDS + 1.6)
    out.append(obstacle(lk, "Barrier", x, z, y.place[2], [10, 1.0, 0.5], "barrier"))
    return out


def _dock(lk, y, bays):
    """A loading dock behind the place: the raised platform the trailer's back stops at,
    its bay walls (the place's two neighbours among them), bumpers, and trailers of other
    firms in some of the other bays (`bays`: offsets of the other bays, in bay widths, and
    whether one stands there)."""
    ph = y.place[2]
    face = TRAILER_BACK - DOCK_GAP        # the platform's face, in the place's frame
    pitch = 2 * y.half_gap + 2.5          # from one bay's axis to the next
    span = pitch * (2 * max(abs(b) for b, _ in bays) + 1) + 6
    out = []
    x, z = y.at(0, face - 2.5)
    out.append(obstacle(lk, "Platform", x, z, ph, [span, 1.3, 5], "concrete"))
    x, z = y.at(0, face - 6)
    out.append(obj("Shed", position=[x, 4.5, z], rotation=[0, ph, 0],
                   components=lk.shape("Cube", [span, 6, 4], "building_b")))
    # Bay walls: the place's own two, and one on the far side of each other bay.
    wall_z = face + 6
    out += [container(lk, "Neighbour%s" % "LR"[j], *y.at(side * (y.half_gap + 1.25), wall_z), ph)
            for j, side in enumerate((-1, 1))]
    for j, (b, taken) in enumerate(bays):
        side = 1 if b > 0 else -1
        x, z = y.at(b * pitch + side * (y.half_gap + 1.25), wall_z)
        out.append(container(lk, "BayWall%d" % j, x, z, ph))
        if taken:
            x, z = y.at(b * pitch, face + 4.6)
            out.append(obstacle(lk, "Parked%d" % j, x, z, ph, [2.4, 3.0, 9], "container"))
    for j, side in enumerate((-1, 1)):
        x, z = y.at(side * 0.9, face + 0.15)
        out.append(obstacle(lk, "Bumper%s" % "LR"[j], x, z, ph, [0.4, 0.9, 0.3], "tyre"))
    return out


def _row(lk, name, points, h, make):
    return [make(lk, "%s%d" % (name, j), x, z, h) for j, (x, z) in enumerate(points)]


def _cone(lk, name, x, z, h=0):
    return obstacle(lk, name, x, z, h, [0.5, 0.8, 0.5], "cone", mesh="Cone", mass=5)


def _car(colour):
    return lambda lk, name, x, z, h: parked_car(lk, name, x, z, h, colour)


def _open_yard(lk, y):
    """An open yard: the place between two containers, cars parked along its edge."""
    return _neighbours(lk, y) + _row(lk, "Car", [(34, -6), (34, 0), (34, 6)], 0, _car("car_blue")) + [
        container(lk, "Stack", -26, 14, 0)]


def _container_row(lk, y):
    """A row of containers across the yard: the trailer waits on one side, the place is on
    the other, so the tow turns round its end."""
    return _neighbours(lk, y) + _row(lk, "Row", [(-22, 0), (-10, 0), (2, 0)], 90, container) + \
        _row(lk, "Car", [(28, 22), (28, 28)], 0, _car("car_red"))


def _wall_gate(lk, y):
    """A wall across the yard with one gate: the tow passes through it."""
    wall = lambda name, x0, x1: obstacle(lk, name, (x0 + x1) / 2, 4, 90, [0.5, 1.4, x1 - x0], "brick")
    post = lambda name, x: obstacle(lk, name, x, 4, 0, [0.6, 3.0, 0.6], "pole")
    return _neighbours(lk, y) + [
        wall("WallW", -44, 3), wall("WallE", 13, 44), post("PostW", 3.3), post("PostE", 12.7),
        obj("GateBeam", position=[8, 3.2, 4], components=lk.shape("Cube", [10, 0.3, 0.3], "barrier"))] + \
        _row(lk, "Car", [(-30, 16), (-30, 22)], 0, _car("car_white"))


def _cone_lane(lk, y):
    """A lane of cones from the trailer's spot with a bend to the right: a trailer cuts the
    corner, so the truck swings wide."""
    cones = [(x, -9.5) for x in range(8, -6, -4)] + [(x, -22.5) for x in range(8, -30, -4)]
    cones += [(-30.5, z) for z in range(-20, 10, 4)] + [(-17.5, z) for z in range(0, 10, 4)]
    return _neighbours(lk, y) + _row(lk, "Cone", cones, 0, _cone) + \
        _row(lk, "Car", [(-38, 0), (-38, 6)], 0, _car("car_blue"))


def _dock_yard(lk, y):
    """A loading dock with three bays at the yard's end; the marked one is in the middle."""
    return _dock(lk, y, [(-1, True), (1, False)]) + \
        _row(lk, "Car", [(26, -20), (20, -20)], 90, _car("car_black")) + [container(lk, "Stack", 28, 6, 0)]


def _dock_corner(lk, y):
    """A loading dock at the yard's side with a taken bay either side of the marked one,
    containers and cars in the yard."""
    return _dock(lk, y, [(-1, True), (1, True), (2, False)]) + \
        _row(lk, "Car", [(6, -26), (12, -26)], 90, _car("car_red")) + [container(lk, "Stack", -14, 18, 90)]


class View:
    """A camera volume of a trailer level: while the truck is inside it, the truck's view
    `camera` is forced (no camera changes) and the guide marks on the ground show; the
    arrow that points the way in goes at the first entry. `centre` and `size` (across,
    along) place the volume, turned by `heading`; `marks` and `arrow` are (x, z, heading)."""

    def __init__(self, camera, centre, heading, size, marks, arrow):
        self.camera, self.centre, self.heading, self.size = camera, centre, heading, size
        self.marks, self.arrow = marks, arrow


def _dock_view(y):
    """Over the dock's approach: the view from above, marks beside the way back in."""
    marks = []
    for along in (6, 10, 14, 18):
        for side in (-1, 1):
            marks.append(y.at(side * (y.half_gap + 0.3), trucks.ENDS + along) + (y.place[2],))
    return View(TOP_CAMERA, y.at(0, TRAILER_BACK / 2 + 4), y.place[2], (2 * y.half_gap + 14, 36), marks,
                y.at(0, trucks.ENDS + 22) + (y.place[2] + 180,))


def _bend_view(y):
    """Over the cone lane's bend: the high view behind the truck, which shows the trailer
    cutting the corner; marks on the line to keep, wide of the inner corner."""
    marks = [(-24 + 3 * j, -13 - 3 * j, 45) for j in range(4)]
    return View(HIGH_CAMERA, (-22, -14), 0, (16, 20), marks, (-4, -16, 270))


def _camera_volume(lk, v):
    marks = [obj("Mark%d" % j, position=[x, 0.03, z], rotation=[0, h, 0],
                 components=lk.shape("Plane", [0.3, 1, 2.0], "marking")) for j, (x, z, h) in enumerate(v.marks)]
    ax, az, ah = v.arrow
    return [
        obj("ViewVolume", position=[v.centre[0], 2, v.centre[1]], rotation=[0, v.heading, 0], components=[
            {"type": "BoxCollider", "isTrigger": True, "size": [v.size[0], 4, v.size[1]]},
            {"type": "TrailerCamera", "cameraIndex": v.camera, "helpArrow": ref("GuideArrow"),
             "checkPoints": ref("GuideMarks")}]),
        obj("GuideMarks", children=marks),
        obj("GuideArrow", position=[ax, 0.05, az], rotation=[0, ah, 0],
            components=lk.shape("Cone", [1.2, 0.05, 1.6], "arrow")),
    ]


# By trailer level, in the order of the level table's trailer levels.
YARDS = [
    Yard("trailer", (18, 20, 0), [(4, -11, 90), (-2, -26, 0)], (-14, -8, 90), 3.2, False, _open_yard),
    Yard("trailer", (-16, 14, 270), [(-2, -14, 90), (-6, -28, 0)], (-20, -10, 90), 2.8, False,
         _container_row),
    Yard("trailer", (-14, 30, 270), [(-4, -6, 90), (-8, -28, 0)], (-22, -10, 90), 2.4, False,
         _wall_gate),
    Yard("trailer", (-24, 26, 0), [(4, -16, 270), (16, -2, 180)], (22, -16, 270), 2.0, False, _cone_lane,
         camera=_bend_view),
    Yard("dock", (0, 26.9, 180), [(-3, -8, 180), (-20, -12, 90)], (-6, 10, 180), 2.4, True, _dock_yard,
         camera=_dock_view),
    Yard("dock", (27.4, -6, 270), [(-4, 3, 270), (0, 20, 180)], (14, 0, 270), 2.0, True, _dock_corner,
         camera=_dock_view),
]


def help_text(y, minutes):
    """The help panel's text for a trailer level."""
    if y.reverse:
        task = ("Back the truck's hitch onto the trailer. Once it is hitched, the place at the "
                "loading dock shows: drive past it, then back the trailer into the marked bay "
                "(press R to choose reverse) and stop with truck and trailer inside it. Backing "
                "up, steer the truck's tail the opposite way to the way the trailer should go.")
    else:
        task = ("Back the truck's hitch onto the trailer at the side of the yard. Once it is "
                "hitched, the place shows (follow the green arrow): tow the trailer into it "
                "forwards and stop with truck and trailer inside it.")
    lines = [task + " Hold still there for four seconds (3, 2, 1, 0)."]
    if minutes is None:
        lines.append("This level has no clock.")
    else:
        m = int(minutes)
        lines.append("The clock gives you %d:%02d; when it runs out, a video buys five more minutes."
                     % (m, round((minutes - m) * 60)))
    lines.append("Every bump counts: no bumps win three stars, one two, two one; the fourth "
                 "bump fails the level.")
    lines.append("Keys: arrows or W A S D drive and steer, Space is the hand brake, C changes "
                 "the camera, Escape pauses.")
    return "\n".join(lines)


def _hidden_place(lk, place):
    """The place of a trailer level: waiting far away, hidden, until the hitch switches on
    its delayed placement at "ParkSpot"; the arrow over it shows from then on."""
    px, pz, ph = place
    return [
        obj("Park", active=False, position=[0, 0, -150], children=_trailer_place(lk)),
        obj("ParkSpot", position=[px, 0, pz], rotation=[0, ph, 0]),
        obj("Delay", components=[{"type": "geciktirpark", "enabled": False, "Spawnyerler": [ref("ParkSpot")],
                                  "Vehicle": ref("Park"), "parkyer": ref("Park")}]),
        obj("Target", active=False, position=[px, 4, pz], components=lk.shape("Cone", [1, 1.2, 1], "arrow")),
        obj("System", components=[{"type": "sistem", "hedefyeri": ref("Target")}]),
    ]


def trailer_level(n, s, overrides):
    """Trailer level `n` (one of TRAILER_LEVEL_NUMBERS; of its plan `s` only the clock
    counts, the yard is this module's): hitch the trailer, then take it into the place."""
    if n not in TRAILER_LEVEL_NUMBERS:
        return _plain_level(n, s, overrides)
    lk = Looks()
    y = YARDS[TRAILER_LEVEL_NUMBERS.index(n)]
    px, pz, ph = y.place
    overrides = dict(overrides)
    overrides["Canvas/Helper/Text:Text.text"] = help_text(y, s.minutes)
    # The map inset over this yard: its place, the truck's spawn points and the trailer.
    overrides["Views/Map:Transform.localPosition"] = level_extras.map_position(
        types.SimpleNamespace(place=y.place, spawns=y.spawns, cones=[y.trailer]))
    tx, tz, th = y.trailer
    spawns = [obj("S%d" % j, position=[x, 0.2, z], rotation=[0, h, 0]) for j, (x, z, h) in enumerate(y.spawns)]
    camera = _camera_volume(lk, y.camera(y)) if y.camera else []
    root = obj("Level%02d" % n, children=[
        obj("Kind", children=[obj(y.kind)]),
    ] + _hidden_place(lk, y.place) + [
        obj("Obstacles", children=y.build(lk, y)),
        obj("Spawns", children=spawns),
        obj("TrailerSpots", children=[obj("T0", position=[tx, 0, tz], rotation=[0, th, 0])]),
        # Before the truck's spawner: a spawner places nothing once a "Player" stands in the scene.
        obj("TrailerSpawner", components=[{"type": "VehicleLoader", "Spawnyerler": [ref("TrailerSpots/T0")],
                                            "Vehicle": [{"prefab": "prefabs/levels/trailer"}] * trucks.COUNT}]),
        obj("Spawner", components=[{"type": "VehicleLoader",
                                     "Spawnyerler": [ref("Spawns/S%d" % j) for j in range(len(spawns))],
                                     "Vehicle": trucks.level_paths()}, truck_link()]),
    ] + camera + [
        # Last, so that its panels are drawn over the level's own controls.
        prefab("Shell", "prefabs/levels/shell", overrides=overrides),
    ])
    write("prefabs/levels/level%02d.json" % n, {"objects": [root]})


def _plain_level(n, s, overrides):
    """A trailer level the table places at another number: the trailer at the side of the
    car park, the place where the plan says, between two containers."""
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
    ] + _hidden_place(lk, s.place) + [
        obj("Obstacles", children=objs),
        obj("Spawns", children=[obj("S0", position=[sx, 0.2, sz], rotation=[0, sh, 0]),
                                obj("TrailerSpot", position=[-12, 0, -12], rotation=[0, 90, 0])]),
        obj("TrailerSpawner", components=[{"type": "VehicleLoader", "Spawnyerler": [ref("Spawns/TrailerSpot")],
                                            "Vehicle": [{"prefab": "prefabs/levels/trailer"}] * trucks.COUNT}]),
        obj("Spawner", components=[{"type": "VehicleLoader", "Spawnyerler": [ref("Spawns/S0")],
                                     "Vehicle": trucks.level_paths()}, truck_link()]),
        prefab("Shell", "prefabs/levels/shell", overrides=overrides),
    ])
    write("prefabs/levels/level%02d.json" % n, {"objects": [root]})


# The level numbers the level table gives the trailer levels, in order.
TRAILER_LEVEL_NUMBERS = [8, 14, 18, 22, 26, 29]
