"""The ten trucks: one table of shapes, looks and tuning (`MODELS`), each written twice in the
same order (the garage's showroom copy and the level's drivable copy) with the seven part
catalogs, whose part objects are placed on that truck's own cab, roof, bumper and bed.

What every truck shares, because the levels and the trailer are built around it: the hull's
width and top, the "Front" and "Back" end colliders at +/-ENDS, the hitch ("joint") at
JOINT, the cargo volume over the bed, and the drive controller's four wheel colliders (a
third axle, where a truck has one, is drawn only). What differs: the cab (over the engine,
or behind a bonnet, day or sleeper, low or high roof), the bed, the colours of everything
the body paint does not cover, the length (the hull reaches past the end colliders on the
longer trucks: `FRONT_REACH`, `BACK_REACH`), the wheelbase and the tuning, which grows with
the price."""

import scene_kit
import views
from scene_kit import Looks, asset, button, call, clip, label, obj, ref, text, write

COUNT = 10
PRICES = [0, 2500, 5000, 8000, 12000, 16000, 21000, 27000, 34000, 42000]

# Part catalog sizes: exactly what the shop, the catalogs and unlock-all name.
RIMS, HORNS, OTHERS = 6, 5, 10

# The body paint: the garage's picker paints it and each truck's ColorLoader restores it.
PAINT = "BodyPaint"

# The eight paid body colours (index = "TruckColor" + n).
PALETTE = [[1, 1, 1, 1], [0.8, 0.1, 0.1, 1], [0.1, 0.25, 0.75, 1], [0.1, 0.6, 0.2, 1],
           [0.95, 0.8, 0.1, 1], [0.1, 0.1, 0.1, 1], [1, 0.5, 0.05, 1], [0.5, 0.5, 0.55, 1]]

ENDS = 3.9              # the "Front" and "Back" end colliders, ahead of and behind the origin
# The hull: from the axles' height up to the bed's deck; the cabs and the tall beds stand over
# it. Nothing a level holds between the deck and the cab roof can be reached without the hull
# touching it first.
HULL_CENTER_Y = 1.1
HULL_HEIGHT = 1.0
HULL_TOP = HULL_CENTER_Y + HULL_HEIGHT / 2  # what a load dropped on a truck lands on
WIDTH = 2.5             # every truck's hull: one width, so one parking place fits all ten
# The chase camera over the truck alone: height over the point it looks at, distance behind
# it, and that point in the truck's heading frame (ahead of the nose).
CHASE_HEIGHT, CHASE_DISTANCE, CHASE_LOOK = 7.0, 18.0, [0, 0.5, 5.0]
# Where the rear-view mirror shows in the cab view: fractions of the screen (x, y from the
# lower left, width, height), over the top of the windscreen and under the readings.
MIRROR_RECT = [0.35, 0.64, 0.3, 0.17]
JOINT = [0, 1.3, -3.2]  # the hitch collider ("joint")
LOAD = 4                # rocks that make a full load (the cargo volume's "kargosayisi")
WHEEL_X = 1.1           # the wheel colliders' track, half of it
# The driver's seat: left of the middle, behind the steering wheel.
DRIVER_X = -0.55


class Model:
    """One truck's shape. Lengths in metres along the truck (z, forward +), from the origin
    midway between the end colliders."""

    def __init__(self, name, cab, bed, front, back, axle, wheelbase, cab_len, roof, colours,
                 third_axle=False, nose=0.0, cab_width=2.5, high_roof=False):
        self.name = name
        self.cab = cab            # "over" (cab over the engine) or "bonnet" (behind a bonnet)
        self.bed = bed            # the bed's kind, one of BEDS
        self.front = front        # the hull's front, ahead of the origin (>= ENDS + 0.1)
        self.back = back          # the hull's back, behind the origin (>= ENDS + 0.1)
        self.axle = axle          # the front axle
        self.wheelbase = wheelbase
        self.cab_len = cab_len
        self.roof = roof          # the cab roof's height over the ground
        self.colours = colours    # materials: "bed", "trim" (unpainted accents), "frame"
        self.third_axle = third_axle
        self.nose = nose          # a bonnet's length ahead of the windscreen
        self.cab_width = cab_width
        self.high_roof = high_roof

    @property
    def rear(self):
        return round(self.axle - self.wheelbase, 2)

    @property
    def cab_front(self):
        return round(self.front - 0.12 - self.nose, 2)

    @property
    def cab_back(self):
        return round(self.cab_front - self.cab_len, 2)

    @property
    def sill(self):
        """The windows' lower edge."""
        return round(self.roof - 1.05, 2)

    @property
    def bed_front(self):
        return round(self.cab_back - 0.3, 2)

    @property
    def bed_back(self):
        return round(-self.back + 0.12, 2)

    @property
    def axles(self):
        """Every axle drawn, front first: the two of the wheel colliders, then a third one
        (drawn only) just ahead of the driven axle."""
        out = [self.axle, self.rear]
        if self.third_axle:
            out.append(round(self.rear + 1.3, 2))
        return out

    @property
    def hull(self):
        return [WIDTH, HULL_HEIGHT, round(self.front + self.back, 2)]

    @property
    def hull_center(self):
        return [0, HULL_CENTER_Y, round((self.front - self.back) / 2, 3)]


# The truck materials beyond the shared palette: the beds and accents that tell the trucks
# apart (the cab's own paint is the one the garage sells).
TRUCK_MATERIALS = {
    "truck_wood": ([0.62, 0.44, 0.24, 1], None, None),
    "truck_box": ([0.93, 0.93, 0.9, 1], None, None),
    "truck_steel": ([0.72, 0.74, 0.78, 1], None, None),
    "truck_orange": ([0.95, 0.5, 0.08, 1], None, None),
    "truck_yellow": ([0.96, 0.78, 0.1, 1], None, None),
    "truck_red": ([0.62, 0.1, 0.08, 1], None, None),
    "truck_green": ([0.12, 0.42, 0.22, 1], None, None),
    "truck_blue": ([0.12, 0.3, 0.62, 1], None, None),
    "truck_log": ([0.45, 0.3, 0.16, 1], None, None),
    "truck_grey": ([0.36, 0.37, 0.4, 1], None, None),
    "truck_grille": ([0.16, 0.16, 0.18, 1], None, None),
    "headlamp": ([1, 1, 0.9, 1], [0.9, 0.9, 0.8], None),
    "rim_steel": ([0.55, 0.56, 0.6, 1], None, None),
    "rim_gold": ([0.9, 0.72, 0.25, 1], None, None),
    "rim_red": ([0.75, 0.08, 0.08, 1], None, None),
    "decal_red": ([0.85, 0.1, 0.1, 1], None, None),
    "decal_blue": ([0.1, 0.3, 0.85, 1], None, None),
    "decal_black": ([0.08, 0.08, 0.08, 1], None, None),
}
scene_kit.MATERIALS.update(TRUCK_MATERIALS)


def _colours(bed, trim, frame="car_black"):
    return {"bed": bed, "trim": trim, "frame": frame}


# The ten, cheapest first: the first is the shortest, the last the longest.
MODELS = [
    Model("Courier", "over", "dropside", 4.0, 4.0, 2.45, 4.65, 1.9, 3.15,
          _colours("truck_wood", "truck_blue"), cab_width=2.4),
    Model("Box van", "over", "box", 4.0, 4.0, 2.6, 4.85, 2.0, 3.25,
          _colours("truck_box", "truck_red")),
    Model("Tanker", "bonnet", "tank", 4.15, 4.0, 3.0, 5.3, 2.0, 3.2,
          _colours("truck_steel", "truck_grey"), nose=1.3),
    Model("Tipper", "over", "tipper", 4.0, 4.0, 2.65, 5.0, 2.2, 3.4,
          _colours("truck_orange", "truck_orange"), third_axle=True),
    Model("Car carrier", "over", "carrier", 4.05, 4.1, 2.7, 5.1, 2.0, 3.3,
          _colours("truck_red", "truck_red")),
    Model("Timber", "bonnet", "logs", 4.2, 4.05, 3.05, 5.5, 2.1, 3.3,
          _colours("truck_log", "truck_green"), third_axle=True, nose=1.4),
    Model("Reefer", "over", "reefer", 4.05, 4.05, 2.75, 5.25, 2.3, 3.6,
          _colours("truck_box", "truck_blue"), high_roof=True),
    Model("Mixer", "bonnet", "mixer", 4.2, 4.1, 3.0, 5.5, 2.1, 3.3,
          _colours("truck_orange", "truck_yellow", "truck_grey"), third_axle=True, nose=1.4),
    Model("Crane", "over", "crane", 4.1, 4.1, 2.75, 5.35, 2.2, 3.4,
          _colours("truck_grey", "truck_yellow"), third_axle=True),
    Model("Hauler", "bonnet", "container", 4.4, 4.2, 3.1, 5.6, 2.4, 3.5,
          _colours("truck_red", "truck_steel", "truck_grey"), third_axle=True, nose=1.6, high_roof=True),
]
assert len(MODELS) == COUNT and len(PRICES) == COUNT

# The trucks' names, by index (for a label that names the truck shown).
NAMES = [m.name for m in MODELS]

# What the levels leave room for: the furthest any truck reaches ahead of and behind its
# origin, and the envelope of the ten hulls.
FRONT_REACH = max(m.front for m in MODELS)
BACK_REACH = max(m.back for m in MODELS)
HULL = [WIDTH, HULL_HEIGHT, round(FRONT_REACH + BACK_REACH, 2)]
SHORTEST = min(range(COUNT), key=lambda i: MODELS[i].front + MODELS[i].back)
LONGEST = max(range(COUNT), key=lambda i: MODELS[i].front + MODELS[i].back)


def tuning(i):
    """Tuning grows with the price: heavier and stronger (from the middle of the range on, by
    more than the weight), faster and better braked; the longer wheelbase and the smaller
    steering angle of the dearer trucks turn wider."""
    m = MODELS[i]
    return {
        "mass": 2300 + 180 * i,
        "enginePower": 1400 + 70 * i + 10 * i * (i - 1),
        "brakePower": 1400 + 80 * i,
        "maxSteer": 43 - 0.5 * i,
        "maxSpeed": 68 + 2.5 * i,
        "gears": 5 if i < 5 else 6,
        "nextGearSpeed": 55 + i,
        "wheelbase": m.wheelbase,
        "pitch": round(1.15 - 0.03 * i, 2),
    }


def _box(lk, name, pos, size, material, rotation=None, **kw):
    return obj(name, position=pos, rotation=rotation, components=lk.shape("Cube", size, material), **kw)


def _shape(lk, name, mesh, pos, size, material, rotation=None, **kw):
    return obj(name, position=pos, rotation=rotation, components=lk.shape(mesh, size, material), **kw)


def _item(name, pieces):
    """A catalog item: its one piece under the item's name, or a group of its pieces."""
    if len(pieces) == 1:
        return dict(pieces[0], name=name)
    return obj(name, children=pieces)


def _wheel_collider(name, x, z):
    return obj(name, position=[x, 0.7, z], components=[
        {"type": "WheelCollider", "radius": 0.5, "suspensionDistance": 0.3,
         "suspensionSpring": [60000, 6000], "mass": 40}])


def _wheel_colliders(m):
    return [_wheel_collider("ColliderFL", -WHEEL_X, m.axle), _wheel_collider("ColliderFR", WHEEL_X, m.axle),
            _wheel_collider("ColliderRL", -WHEEL_X, m.rear), _wheel_collider("ColliderRR", WHEEL_X, m.rear)]


# ---------------------------------------------------------------- the cab


def _cab(lk, m):
    """The cab: a body up to the sill, a roof on four pillars, a clear windscreen and a
    dashboard, so that the cab view looks out through the glass; a bonnet ahead of it on
    the trucks that have one."""
    f, b, w = m.cab_front, m.cab_back, m.cab_width
    hw = w / 2
    length = f - b
    mid_z = (f + b) / 2
    sill, roof = m.sill, m.roof
    window = roof - 0.15 - sill
    mid = sill + window / 2
    low = sill - 1.1
    trim = m.colours["trim"]
    parts = [
        # Below the windows: the nose with the dashboard on it, the doors, the back wall, and
        # the floor a metre under the driver's eyes.
        _box(lk, "Cab", [0, 1.1 + low / 2, f - 0.35], [w, low, 0.7], PAINT),
    ] + [_box(lk, "Door" + name, [x, 1.1 + low / 2, (b + f - 0.7) / 2], [0.1, low, length - 0.7], PAINT)
         for name, x in (("L", -hw + 0.05), ("R", hw - 0.05))] + [
        # A band in the truck's own colour along the doors, under the windows.
        _box(lk, "Stripe" + name, [x, sill - 0.3, mid_z], [0.03, 0.16, length - 0.1], trim)
        for name, x in (("L", -hw - 0.01), ("R", hw + 0.01))] + [
        _box(lk, "CabFloor", [0, sill - 0.95, mid_z], [w - 0.1, 0.1, length - 0.1], "dashboard"),
        _box(lk, "Roof", [0, roof - 0.075, mid_z], [w, 0.15, length], PAINT),
        _box(lk, "CabBack", [0, (1.1 + roof - 0.15) / 2, b + 0.05], [w, roof - 0.15 - 1.1, 0.1], PAINT),
        _box(lk, "Dashboard", [0, sill + 0.05, f - 0.25], [w - 0.2, 0.1, 0.45], "dashboard"),
        _box(lk, "Windscreen", [0, mid, f - 0.04], [w - 0.2, window, 0.04], "windscreen"),
    ]
    for name, x, z in (("PillarFL", -hw + 0.05, f - 0.06), ("PillarFR", hw - 0.05, f - 0.06),
                       ("PillarBL", -hw + 0.05, b + 0.06), ("PillarBR", hw - 0.05, b + 0.06)):
        parts.append(_box(lk, name, [x, mid, z], [0.1, window, 0.12], PAINT))
    if m.high_roof:
        # A raised roof over the back of the cab, as on a cab to sleep in.
        parts.append(_box(lk, "HighRoof", [0, roof + 0.25, b + length * 0.4], [w - 0.1, 0.5, length * 0.8], PAINT))
    if m.cab == "bonnet":
        top = sill - 0.2  # just under the windscreen, so that the cab view looks along it
        nose = m.nose + 0.06
        parts += [
            _box(lk, "Bonnet", [0, (1.0 + top) / 2, f + nose / 2 - 0.03], [2.1, top - 1.0, nose], PAINT),
            _box(lk, "Grille", [0, (1.05 + top) / 2 - 0.05, m.front - 0.08], [1.3, top - 1.2, 0.06], "truck_grille"),
            _box(lk, "GrilleFrame", [0, top - 0.08, m.front - 0.07], [1.45, 0.1, 0.06], "chrome"),
        ] + [_box(lk, "Fender" + name, [x, 1.15, m.axle], [0.45, 0.12, 1.3], m.colours["frame"])
             for name, x in (("L", -1.05), ("R", 1.05))] + [
            _box(lk, "Headlamp" + name, [x, 1.2, m.front - 0.06], [0.3, 0.2, 0.05], "headlamp")
            for name, x in (("L", -0.85), ("R", 0.85))]
    else:
        parts += [
            _box(lk, "Grille", [0, 1.6, f + 0.01], [1.5, 0.5, 0.04], "truck_grille"),
        ] + [_box(lk, "Headlamp" + name, [x, 1.25, f + 0.01], [0.35, 0.2, 0.04], "headlamp")
             for name, x in (("L", -hw + 0.3), ("R", hw - 0.3))]
    return parts


def _front_face(m):
    """Where the truck's front face stands: the bonnet's or the cab's."""
    return m.front - 0.12 if m.cab == "bonnet" else m.cab_front


# ---------------------------------------------------------------- the beds


TANK_Y = HULL_TOP + 0.45     # the tank's axis
CONTAINER_TOP = HULL_TOP + 2.5
MIRROR_Y = CONTAINER_TOP + 0.3  # the rear-view camera, over the tallest bed


def _subframe(lk, m):
    """The frame between the chassis rails and the deck."""
    f, b = m.bed_front, m.bed_back
    return _box(lk, "Subframe", [0, (1.1 + HULL_TOP - 0.2) / 2, (f + b) / 2], [1.5, HULL_TOP - 0.2 - 1.1, f - b - 0.1], m.colours["frame"])


def _floor(lk, m, material):
    """A deck whose top is the hull's top, where a load dropped on the truck lands."""
    f, b = m.bed_front, m.bed_back
    return _box(lk, "Floor", [0, HULL_TOP - 0.1, (f + b) / 2], [2.5, 0.2, f - b], material)


def _walls(lk, m, top, material, bottom=HULL_TOP):
    f, b = m.bed_front, m.bed_back
    h, z, length = top - bottom, (f + b) / 2, f - b
    y = bottom + h / 2
    return [_box(lk, "Wall" + n, pos, size, material) for n, pos, size in (
        ("L", [-1.2, y, z], [0.1, h, length]), ("R", [1.2, y, z], [0.1, h, length]),
        ("B", [0, y, b + 0.05], [2.5, h, 0.1]), ("F", [0, y, f - 0.05], [2.5, h, 0.1]))]


def _closed_box(lk, m, top, material, ribs):
    """A closed body from the frame up to `top`, with corner posts and its back doors."""
    f, b = m.bed_front, m.bed_back
    z, length, h = (f + b) / 2, f - b, top - 1.15
    parts = [_box(lk, "Box", [0, 1.15 + h / 2, z], [2.5, h, length], material),
             _box(lk, "DoorSeam", [0, 1.15 + h / 2, b - 0.01], [0.04, h - 0.2, 0.03], ribs)]
    for n, x, zz in (("PostFL", -1.24, f - 0.04), ("PostFR", 1.24, f - 0.04), ("PostBL", -1.24, b + 0.04),
                     ("PostBR", 1.24, b + 0.04)):
        parts.append(_box(lk, n, [x, 1.15 + h / 2, zz], [0.06, h, 0.1], ribs))
    parts += [_box(lk, "Rail" + n, [x, top - 0.05, z], [0.06, 0.1, length], ribs) for n, x in (("L", -1.24), ("R", 1.24))]
    return parts


def _bed(lk, m):
    """The bed of the truck's kind, all its parts children of "Bed"."""
    f, b = m.bed_front, m.bed_back
    z, length = (f + b) / 2, f - b
    c = m.colours["bed"]
    kind = m.bed
    if kind == "dropside":
        # A flat deck with low side boards that fold down, and a rack behind the cab.
        parts = [_subframe(lk, m), _floor(lk, m, c)] + _walls(lk, m, HULL_TOP + 0.45, c) + [
            _box(lk, "Rack", [0, HULL_TOP + 0.7, f - 0.02], [2.3, 1.4, 0.06], "pole")]
    elif kind == "box":
        parts = _closed_box(lk, m, 3.6, c, "truck_grey")
    elif kind == "reefer":
        parts = _closed_box(lk, m, 3.75, c, "truck_steel") + [
            # The refrigeration unit on the box's front, over the cab.
            _box(lk, "Fridge", [0, 3.2, f + 0.12], [1.6, 0.9, 0.25], "truck_grey"),
            _box(lk, "FridgeGrille", [0, 3.2, f + 0.25], [1.3, 0.6, 0.02], "truck_grille")]
    elif kind == "tank":
        tank_z, tank_len = z, length - 0.3
        parts = [
            _shape(lk, "Tank", "Cylinder", [0, TANK_Y, tank_z], [2.1, tank_len, 2.1], c, rotation=[90, 0, 0]),
            _shape(lk, "CapF", "Sphere", [0, TANK_Y, tank_z + tank_len / 2], [2.1, 2.1, 0.4], c),
            _shape(lk, "CapB", "Sphere", [0, TANK_Y, tank_z - tank_len / 2], [2.1, 2.1, 0.4], c),
            _box(lk, "Walkway", [0, TANK_Y + 1.07, tank_z], [0.5, 0.05, tank_len - 0.4], "truck_grey"),
            _box(lk, "Ladder", [0.6, TANK_Y, b - 0.05], [0.4, 1.9, 0.05], "pole"),
            _box(lk, "Cradle", [0, 1.2, tank_z], [1.8, 0.3, tank_len], m.colours["frame"]),
            _shape(lk, "Lid", "Cylinder", [0, TANK_Y + 1.07, tank_z], [0.5, 0.12, 0.5], "truck_steel"),
        ]
    elif kind == "tipper":
        parts = [_subframe(lk, m), _floor(lk, m, c)] + _walls(lk, m, HULL_TOP + 1.2, c) + [
            # A guard over the cab's back, the ram that tips the body and its hinge at the back.
            _box(lk, "CabGuard", [0, HULL_TOP + 1.25, f + 0.2], [2.5, 0.08, 0.5], c),
            _shape(lk, "Ram", "Cylinder", [0, HULL_TOP + 0.3, f + 0.12], [0.25, 1.0, 0.25], "chrome"),
            _shape(lk, "Hinge", "Wheel", [0, HULL_TOP - 0.25, b + 0.15], [2.0, 0.18, 0.18], "truck_grey")]
    elif kind == "carrier":
        # Two decks in an open frame, a car on each.
        upper = HULL_TOP + 1.65
        parts = [_subframe(lk, m), _floor(lk, m, "truck_grey")]
        for k, zz in enumerate((f - 0.1, z, b + 0.1)):
            for side, x in (("L", -1.2), ("R", 1.2)):
                parts.append(_box(lk, "Post%d%s" % (k, side), [x, (HULL_TOP + upper) / 2, zz], [0.1, upper - HULL_TOP, 0.1], c))
        parts += [_box(lk, "UpperDeck", [0, upper, z], [2.4, 0.1, length], "truck_grey")]
        parts += [_box(lk, "Beam" + s, [x, upper + 0.05, z], [0.12, 0.2, length], c) for s, x in (("L", -1.2), ("R", 1.2))]
        for k, (y, zz, colour) in enumerate(((HULL_TOP, z - 0.7, "car_blue"), (upper + 0.05, z - 0.3, "car_white"))):
            parts.append(obj("Car%d" % k, position=[0, y + 0.35, zz], children=[
                _box(lk, "Body", [0, 0, 0], [1.7, 0.6, 3.6], colour),
                _box(lk, "Glass", [0, 0.45, -0.2], [1.5, 0.4, 1.8], "car_glass")]))
    elif kind == "logs":
        # Logs on bolsters, held by stakes; a headboard behind the cab.
        parts = [_subframe(lk, m), _box(lk, "Headboard", [0, HULL_TOP + 0.6, f - 0.03], [2.4, 1.2, 0.08], "pole")]
        for k, zz in enumerate((f - 0.6, z, b + 0.5)):
            parts.append(_box(lk, "Bolster%d" % k, [0, HULL_TOP - 0.05, zz], [2.5, 0.15, 0.25], "pole"))
            parts += [_box(lk, "Stake%d%s" % (k, s), [x, HULL_TOP + 0.55, zz], [0.1, 1.1, 0.1], "pole")
                      for s, x in (("L", -1.2), ("R", 1.2))]
        for k, (x, y) in enumerate(((-0.75, 0.3), (0, 0.3), (0.75, 0.3), (-0.38, 0.85), (0.38, 0.85))):
            parts.append(_shape(lk, "Log%d" % k, "Cylinder", [x, HULL_TOP + y, z], [0.62, length + 0.2, 0.62], "truck_log",
                                rotation=[90, 0, 0]))
    elif kind == "mixer":
        # The drum, tilted up to the back where it is filled, with its chute.
        parts = [_box(lk, "Frame", [0, 1.35, z], [1.6, 0.5, length], m.colours["frame"]),
                 _shape(lk, "Drum", "Cylinder", [0, 2.45, z + 0.2], [2.1, length - 0.9, 2.1], c, rotation=[80, 0, 0]),
                 _shape(lk, "DrumFront", "Sphere", [0, 2.3, f - 0.35], [2.0, 2.0, 0.7], c),
                 _shape(lk, "DrumBack", "Cone", [0, 2.75, b + 0.7], [1.8, 0.9, 1.8], c, rotation=[-80, 0, 0]),
                 _box(lk, "Stripe", [0, 2.45, z + 0.2], [2.15, 0.2, 0.2], m.colours["trim"]),
                 _box(lk, "Chute", [0, 2.2, b + 0.05], [0.5, 0.1, 0.9], "truck_grey", rotation=[-20, 0, 0]),
                 _shape(lk, "Water", "Cylinder", [0, 1.75, f + 0.1], [0.6, 1.6, 0.6], "truck_steel", rotation=[0, 0, 90])]
    elif kind == "crane":
        # A flat deck with a loader crane folded behind the cab and a pallet of goods.
        arm = m.colours["trim"]
        parts = [_subframe(lk, m), _floor(lk, m, c),
                 _shape(lk, "Column", "Cylinder", [0.4, HULL_TOP + 0.6, f - 0.45], [0.6, 1.2, 0.6], arm),
                 _box(lk, "Boom", [0.4, HULL_TOP + 1.25, z + 0.3], [0.35, 0.35, length - 1.2], arm),
                 _box(lk, "Jib", [0.4, HULL_TOP + 0.85, b + 1.2], [0.28, 0.5, 0.28], arm),
                 _box(lk, "Outriggers", [0, 1.25, f - 0.45], [2.5, 0.2, 0.3], arm),
                 _box(lk, "Pallet", [-0.3, HULL_TOP + 0.1, b + 1.0], [1.2, 0.2, 1.2], "pallet"),
                 _box(lk, "Goods", [-0.3, HULL_TOP + 0.65, b + 1.0], [1.1, 0.9, 1.1], "truck_box")]
    else:  # container: a shipping container on a skeletal frame
        top = CONTAINER_TOP
        parts = [_subframe(lk, m),
                 _box(lk, "Container", [0, (HULL_TOP + top) / 2, z], [2.44, top - HULL_TOP, length - 0.1], c)]
        for k in range(int(length / 1.2)):
            zz = b + 0.6 + 1.2 * k
            parts += [_box(lk, "Rib%d%s" % (k, s), [x, (HULL_TOP + top) / 2, zz], [0.04, top - HULL_TOP - 0.1, 0.12], "truck_red")
                      for s, x in (("L", -1.23), ("R", 1.23))]
        parts += [_box(lk, "Bar%d" % k, [x, (HULL_TOP + top) / 2, b - 0.01], [0.06, top - HULL_TOP - 0.1, 0.04], "chrome")
                  for k, x in enumerate((-0.9, -0.35, 0.35, 0.9))]
    return obj("Bed", children=parts)


def _body(lk, m):
    """The visible body: chassis, cab, bed and glass, all children of "Body"."""
    fr = m.colours["frame"]
    front = _front_face(m)
    rails_front, rails_back = front - 0.2, -m.back + 0.15
    rear_most, rear_first = min(m.axles[1:]), max(m.axles[1:])
    gap_z = (m.axle + rear_first) / 2
    gap_len = round(min(1.2, m.axle - rear_first - 1.3), 2)
    parts = [
        _box(lk, "Chassis", [0, 0.95, (rails_front + rails_back) / 2], [1.2, 0.3, rails_front - rails_back], fr),
        # Between the front wheels and the rear ones: the fuel tank and a toolbox.
        _shape(lk, "FuelTank", "Cylinder", [-1.0, 1.05, gap_z], [0.55, gap_len, 0.55], "truck_steel", rotation=[90, 0, 0]),
        _box(lk, "Toolbox", [1.0, 1.05, gap_z], [0.45, 0.5, gap_len], "truck_grey"),
        # Every painted surface draws PAINT, the one material the truck's ColorLoader
        # restores, so the garage's paint is the paint in every level.
    ] + _cab(lk, m) + [
        _box(lk, "Mirrors", [0, m.sill - 0.3, m.cab_front - 0.5], [m.cab_width + 0.4, 0.35, 0.1], PAINT),
        _box(lk, "Trim", [0, 1.05, front + 0.02], [2.3, 0.3, 0.06], PAINT),
        _box(lk, "Bumper", [0, 0.8, m.front - 0.1], [2.5, 0.3, 0.2], m.colours["trim"]),
        _box(lk, "RearBar", [0, 0.75, -m.back + 0.08], [2.3, 0.15, 0.12], "truck_grey"),
        _box(lk, "Mudguards", [0, 1.2, (rear_most + rear_first) / 2], [2.5, 0.08, rear_first - rear_most + 1.2], fr),
    ] + [_bed(lk, m)]
    if m.third_axle:
        # The third axle is drawn only, with the body: it has no collider to follow.
        parts += [obj("ThirdAxle" + n, position=[x, 0.5, m.axles[2]], components=lk.shape("Wheel", [0.39, 1.0, 1.0], "tyre", "WheelPaint"))
                  for n, x in (("L", -WHEEL_X), ("R", WHEEL_X))]
    return obj("Body", children=parts)


# ---------------------------------------------------------------- part objects


def _wheel_spots(m):
    """The tyres of the wheel colliders, in the controller's order."""
    return [("FL", -WHEEL_X, m.axle), ("FR", WHEEL_X, m.axle), ("RL", -WHEEL_X, m.rear), ("RR", WHEEL_X, m.rear)]


def _rims(lk, m):
    """Six rim sets on the outer faces of the front wheels: steel, chrome, chrome with a hub,
    black, gold, red; the faces grow a little from one to the next."""
    looks = [("rim_steel", 0.5), ("chrome", 0.6), ("chrome", 0.66), ("car_black", 0.6), ("rim_gold", 0.64), ("rim_red", 0.6)]
    out = []
    for k, (material, d) in enumerate(looks):
        spokes = []
        for w, x, z in _wheel_spots(m)[:2]:
            sx = 1 if x > 0 else -1
            spokes.append(_shape(lk, w, "Wheel", [x + sx * 0.19, 0.5, z], [0.04, d, d], material))
            if k == 2:
                spokes.append(_shape(lk, w + "Hub", "Wheel", [x + sx * 0.22, 0.5, z], [0.06, 0.22, 0.22], "chrome"))
        out.append(obj("R%d" % k, children=spokes))
    return out


def _wheels(lk, m):
    """Ten wheel sets on the four wheels of the colliders, the driven pair a little wider."""
    out = []
    for k in range(OTHERS):
        tyres = []
        for w, x, z in _wheel_spots(m):
            width = 0.33 + 0.02 * k + (0 if w.startswith("F") else 0.06)
            tyres.append(obj(w, position=[x, 0.5, z], components=lk.shape("Wheel", [width, 1.0, 1.0], "tyre", "WheelPaint")))
        out.append(obj("W%d" % k, children=tyres))
    return out


def _sticker_spots(m):
    """Where the stickers go, one spot a side: (y, z, length, height) on the bed's sides,
    or on the doors where the bed has no sides to carry one."""
    f, b = m.bed_front, m.bed_back
    z, length = (f + b) / 2, f - b
    if m.bed in ("box", "reefer", "container"):
        top = {"box": 3.6, "reefer": 3.75, "container": CONTAINER_TOP}[m.bed]
        bottom = HULL_TOP if m.bed == "container" else 1.15
        return 1.27, (bottom + top) / 2, z, length - 0.8, min(1.3, top - bottom - 0.4)
    if m.bed == "tank":
        return 1.07, TANK_Y, z, length - 1.2, 0.8
    if m.bed == "tipper":
        return 1.27, HULL_TOP + 0.6, z, length - 0.6, 0.8
    if m.bed == "dropside":
        return 1.27, HULL_TOP + 0.22, z, length - 0.6, 0.3
    door_z = (m.cab_back + m.cab_front - 0.7) / 2
    return m.cab_width / 2 + 0.02, 1.1 + (m.sill - 1.1) * 0.45, door_z, m.cab_len - 0.9, 0.55


def _stickers(lk, m):
    """Ten sticker sets, each on both sides: a badge, stripes, blocks and bands in four
    looks, sized to the spot that this truck offers."""
    x, y, z, length, height = _sticker_spots(m)
    # (length, height, and how far from the spot's middle, along and up, as fractions of the
    # spot; material)
    looks = [(0.3, 0.6, 0.3, 0, "sticker"), (1.0, 0.18, 0, 0.3, "decal_red"), (0.9, 0.5, 0, 0, "sticker"),
             (1.0, 0.12, 0, -0.35, "decal_blue"), (0.22, 0.8, -0.35, 0, "decal_black"), (0.7, 0.9, 0, 0, "decal_red"),
             (1.0, 0.35, 0, 0, "decal_blue"), (0.15, 0.5, 0.4, 0.2, "sticker"), (1.0, 0.1, 0, 0.4, "decal_black"),
             (0.95, 1.0, 0, 0, "sticker")]
    out = []
    for k, (fl, fh, dz, dy, material) in enumerate(looks):
        out.append(obj("S%d" % k, children=[
            _box(lk, side, [sx * x, y + dy * height, z + dz * length], [0.02, height * fh, length * fl], material)
            for side, sx in (("L", -1), ("R", 1))]))
    return out


def _trumpet(lk, name, x, y, z, length, r):
    """An air horn lying along the truck, its mouth forward."""
    return _shape(lk, name, "Cylinder", [x, y, z + length / 2 - 0.15], [r, length, r], "chrome", rotation=[90, 0, 0])


def _horns(lk, m):
    """Five horns on the cab roof, at its front: one trumpet, a pair, three of three lengths,
    a long pair at the roof's corners and a row of four."""
    roof, z, hw = m.roof + 0.12, m.cab_front - 0.45, m.cab_width / 2
    rows = [[(0.45, 0.35)], [(0.3, 0.4), (0.55, 0.4)], [(0.2, 0.3), (0.4, 0.45), (0.6, 0.6)],
            [(-hw + 0.25, 0.8), (hw - 0.25, 0.8)], [(-0.6, 0.5), (-0.2, 0.55), (0.2, 0.55), (0.6, 0.5)]]
    return [_item("H%d" % k, [_trumpet(lk, "T%d" % j, x, roof, z, length, 0.12) for j, (x, length) in enumerate(row)])
            for k, row in enumerate(rows)]


def _guards(lk, m):
    """Ten front guards at the bumper: bars, uprights, a lamp bar and full grille guards,
    as wide as the truck's front."""
    z = m.front + 0.03
    top = 1.8 if m.cab == "over" else m.sill - 0.3
    # (bars: heights as fractions from the bumper to the top, uprights, material, lamps)
    looks = [([0.0], 0, "chrome", 0), ([0.0, 0.3], 0, "chrome", 0), ([0.0], 2, "chrome", 0),
             ([0.0, 0.5], 2, "chrome", 0), ([-0.15], 0, "truck_grey", 0), ([0.7], 2, "chrome", 0),
             ([0.4], 0, "car_black", 2), ([0.0, 0.1], 0, "chrome", 0), ([0.0, 0.35, 0.7], 0, "chrome", 0),
             ([0.0, 0.6], 0, "car_black", 2)]
    base = 0.85
    out = []
    for k, (bars, uprights, material, lamps) in enumerate(looks):
        height = top - base
        pieces = [_box(lk, "Bar%d" % j, [0, base + f * height, z], [2.3 - 0.05 * (k % 3), 0.1, 0.08], material)
                  for j, f in enumerate(bars)]
        reach = max(bars)
        for j in range(uprights):
            x = -1.0 + 2.0 * j / (uprights - 1)
            pieces.append(_box(lk, "Up%d" % j, [x, base + reach * height / 2, z], [0.08, max(0.2, reach * height), 0.08], material))
        for j in range(lamps):
            x = -0.75 + 1.5 * j / max(1, lamps - 1)
            pieces.append(_box(lk, "Lamp%d" % j, [x, base + reach * height + 0.12, z], [0.22, 0.16, 0.1], "lamp_amber"))
        out.append(_item("G%d" % k, pieces))
    return out


def _roofs(lk, m):
    """Ten roof parts that sit on this cab's roof: a visor, light bars, beacons, a wind
    deflector, a rack and a roof box, as wide and long as the roof allows."""
    top = m.roof + (0.5 if m.high_roof else 0)
    f, b, hw = m.cab_front, m.cab_back, m.cab_width / 2
    length = f - b
    front = f - 0.2
    # The raised roof covers the back of the cab: what stands at the front stays on the low roof.
    low = m.roof

    def lamps(n, y, z, material, spread):
        return [_box(lk, "Lamp%d" % j, [-spread + 2 * spread * j / max(1, n - 1), y, z], [0.2, 0.15, 0.12], material)
                for j in range(n)]

    looks = [
        [_box(lk, "Visor", [0, low - 0.05, f + 0.15], [m.cab_width - 0.1, 0.06, 0.45], PAINT, rotation=[-12, 0, 0])],
        [_box(lk, "Bar", [0, low + 0.1, front], [1.8, 0.1, 0.15], "chrome")] + lamps(3, low + 0.22, front, "headlamp", 0.7),
        [_shape(lk, "Beacon", "Cylinder", [0, top + 0.15, b + length / 2], [0.25, 0.3, 0.25], "lamp_amber")],
        [_box(lk, "Deflector", [0, top + 0.35, b + length * 0.55], [m.cab_width - 0.2, 0.06, length * 0.7], PAINT, rotation=[-22, 0, 0]),
         _box(lk, "SideL", [-hw + 0.15, top + 0.25, b + length * 0.5], [0.05, 0.45, length * 0.6], PAINT),
         _box(lk, "SideR", [hw - 0.15, top + 0.25, b + length * 0.5], [0.05, 0.45, length * 0.6], PAINT)],
        [_box(lk, "Rack" + n, [x, top + 0.12, b + length / 2], [0.06, 0.08, length - 0.3], "pole") for n, x in (("L", -0.9), ("R", 0.9))]
        + [_box(lk, "Cross%d" % j, [0, top + 0.14, b + 0.3 + (length - 0.6) * j], [1.9, 0.05, 0.06], "pole") for j in range(2)],
        [_shape(lk, "Beacon" + n, "Cylinder", [x, top + 0.15, b + 0.4], [0.22, 0.3, 0.22], "lamp_amber") for n, x in (("L", -hw + 0.3), ("R", hw - 0.3))],
        lamps(3, low + 0.12, front, "headlamp", 0.95),
        [_box(lk, "Visor", [0, low - 0.05, f + 0.15], [m.cab_width - 0.1, 0.06, 0.45], "truck_grille", rotation=[-12, 0, 0]),
         _box(lk, "Deflector", [0, top + 0.3, b + length * 0.5], [m.cab_width - 0.3, 0.06, length * 0.6], "truck_grille", rotation=[-18, 0, 0])],
        [_box(lk, "Box", [0, top + 0.22, b + length / 2], [1.6, 0.4, min(1.8, length - 0.4)], "truck_grey")],
        [_box(lk, "Bar", [0, low + 0.1, front], [m.cab_width - 0.2, 0.1, 0.15], "car_black")] + lamps(2, low + 0.22, front, "lamp_amber", 0.9),
    ]
    return [_item("F%d" % k, parts) for k, parts in enumerate(looks)]


def _exhausts(lk, m):
    """Ten exhaust stacks behind the cab, from the frame to over the roof: single or twin,
    short or tall, chrome or black, some with a heat shield or a curved top."""
    z = m.cab_back - 0.16
    x = m.cab_width / 2 - 0.2
    top = m.roof + (0.5 if m.high_roof else 0)
    # (height over the roof, thickness, twin, material, shield, curved top)
    looks = [(0.2, 0.15, False, "chrome", False, False), (0.8, 0.15, False, "chrome", False, False),
             (0.5, 0.15, True, "chrome", False, False), (1.0, 0.18, True, "chrome", False, False),
             (0.6, 0.15, False, "chrome", False, True), (0.7, 0.24, False, "chrome", True, False),
             (0.7, 0.22, True, "chrome", True, False), (0.8, 0.16, False, "car_black", False, False),
             (0.6, 0.18, True, "car_black", True, False), (1.1, 0.18, True, "chrome", False, True)]
    out = []
    for k, (over, r, twin, material, shield, curved) in enumerate(looks):
        pieces = []
        height = top + over - 1.0
        for side, sx in ((("R", 1),) + ((("L", -1),) if twin else ())):
            px = sx * x
            pieces.append(_shape(lk, "Pipe" + side, "Cylinder", [px, 1.0 + height / 2, z], [r, height, r], material))
            if shield:
                pieces.append(_box(lk, "Shield" + side, [px + sx * r * 0.6, 1.0 + height * 0.6, z], [0.04, height * 0.4, r * 1.6], "chrome"))
            if curved:
                pieces.append(_shape(lk, "Top" + side, "Cylinder", [px, 1.0 + height, z - 0.12], [r, 0.3, r], material, rotation=[60, 0, 0]))
        out.append(_item("E%d" % k, pieces))
    return out


def _part_objects(lk, m):
    """The part objects of the seven catalogs, each visible when its item is chosen."""
    return [obj("Rims", children=_rims(lk, m)), obj("Wheels", children=_wheels(lk, m)),
            obj("Stickers", children=_stickers(lk, m)), obj("Horns", children=_horns(lk, m)),
            obj("Guards", children=_guards(lk, m)), obj("Roofs", children=_roofs(lk, m)),
            obj("Exhausts", children=_exhausts(lk, m))]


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


# ---------------------------------------------------------------- behaviours


def _upgrades(s):
    return {"type": "UpgradeLoader",
            "enginePower": [s["enginePower"] + 60 * k for k in range(11)],
            "maxSpeed": [s["maxSpeed"] + 1.5 * k for k in range(11)],
            "brakeUpgrade": [s["brakePower"] + 50 * k for k in range(11)]}


def _horn():
    return {"type": "VehicleHorn",
            "horn": [clip("horn%d" % k) for k in range(HORNS)],
            "airBrake": clip("air_brake")}


def _controller(s, prefix, can_drive):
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


def _lights(lk, m):
    z = -m.back - 0.03

    def pair(name, colour, x):
        return obj(name, children=[
            obj(side, position=[sx * x, 1.0, z], components=[
                {"type": "Light", "intensity": 0, "color": colour, "range": 3 if name == "BrakeLights" else 5}
            ] + lk.shape("Cube", [0.3, 0.2, 0.05], "lamp_red" if name == "BrakeLights" else "marking"))
            for side, sx in (("L", -1), ("R", 1))])
    return [pair("BrakeLights", [1, 0, 0, 1], 1.0), pair("ReverseLights", [1, 1, 1, 1], 0.7)]


def _indicator_lamps(lk, m):
    """The four amber indicator lamps at the corners, hidden until the signal blinks them."""
    front, hw = _front_face(m) + 0.03, m.cab_width / 2 - 0.12
    y = 1.25 if m.cab == "over" else 1.2
    x_front = hw if m.cab == "over" else 0.85
    spots = (("FL", -x_front - (0 if m.cab == "over" else 0.25), y, front),
             ("FR", x_front + (0 if m.cab == "over" else 0.25), y, front),
             ("BL", -1.0, 1.25, -m.back - 0.03), ("BR", 1.0, 1.25, -m.back - 0.03))
    return [obj(n, active=False, position=[x, yy, z], components=lk.shape("Cube", [0.3, 0.18, 0.06], "lamp_amber"))
            for n, x, yy, z in spots]


def _signal(lk, m, p):
    """The turn signal: its ticking sound (`sinyal` starts and stops it from the on-screen
    controls) and the lamps that blink while it ticks."""
    return obj("Signal", position=[DRIVER_X, m.sill, m.cab_front - 0.4], components=[
        {"type": "AudioSource", "clip": clip("truck_indicator"), "loop": True, "spatialBlend": 1},
        {"type": "sinyal", "ses": ref(p + "Signal")},
        {"type": "SignalLamps", "ses": ref(p + "Signal"), "period": 0.8,
         "lamps": [ref(p + "Signal/" + n) for n in ("FL", "FR", "BL", "BR")]},
    ], children=_indicator_lamps(lk, m))


def _caption(t):
    """A label laid over its control's rectangle, in place of the sprite's name."""
    return label("Label", t, size=22)


def _controls():
    """The on-screen driving controls (wheel, arrows, pedals, reverse, horn, camera, signal)."""
    T = "Truck"
    signal = lambda name, caption, on, shown: obj(name, active=shown, components=[
        {"type": "RectTransform", "rect": [60, 310, 120, 60]},
        {"type": "Image", "sprite": asset("signal_button")},
        # One control at a time: pressing it switches the signal and shows the other one.
        button(call(T + "/Signal", "sinyal.CurrentScene", 1 if on else 0),
               call(T, "PauseMen.SetTrue", ref("Controls/" + ("SignalOff" if on else "SignalOn"))),
               call(T, "PauseMen.SetFalse", ref("Controls/" + name)))],
        children=[_caption(caption)])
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
                {"type": "HoldButton", "onHold": [call(T, "InputSystem.Steer", right)]}],
                children=[_caption(mark)])
            for n, x, sprite, right, mark in (("Left", 40, "arrow_left", False, "\u25c0"),
                                              ("Right", 200, "arrow_right", True, "\u25b6"))]),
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
            button(call(T, "InputSystem.ToggleReversing"))],
            children=[_caption("Reverse")]),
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
        signal("SignalOn", "Signal", True, True),
        signal("SignalOff", "Signal off", False, False),
    ])


def _ends():
    """The judge's end colliders, where every place's end triggers expect them."""
    return [obj("Front", tag="Front", position=[0, 1.6, ENDS], components=[{"type": "BoxCollider", "size": [2.4, 1.6, 0.2]}]),
            obj("Back", tag="Back", position=[0, 1.6, -ENDS], components=[{"type": "BoxCollider", "size": [2.4, 1.6, 0.2]}])]


def level_truck(i):
    """The drivable copy: a rig whose "Truck" body drives, with chase, cab and high cameras."""
    lk = Looks()
    m = MODELS[i]
    s = tuning(i)
    p = "Truck/"
    sill = m.sill
    body = [
        {"type": "RigidBody", "mass": s["mass"], "drag": 0.1, "angularDrag": 0.5},
        {"type": "BoxCollider", "center": m.hull_center, "size": m.hull},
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
        _controller(s, p, True),
        {"type": "VehicleController", "useFuel": True, "fuelAmount": 100, "fuelCapacity": 100,
         "fuelConsumption": 0.05, "engineRunning": True,
         "onTrailerAttached": [call("ChaseCamera", "SmoothFollow.UpdateCameraMode", 1)]},
        # The small trucks' engines sound higher, the big ones' deeper.
        {"type": "VehicleAudio2017", "EngineSound": clip("truck_engine"), "pitchMultiplier": s["pitch"],
         "gearShiftClip": clip("truck_gear_shift"),
         "vehicleBackingUp": ref(p + "Beeper"), "crashSound": ref(p + "Crash")},
        _upgrades(s),
        _horn(),
        {"type": "ColorLoader", "Colors": PALETTE, "mat": asset(PAINT), "CarID": str(i)},
        # The rear-view mirror, shown in the cab view only.
        {"type": "dikiz", "respawns": ref(p + "Mirror")},
        {"type": "CabMirror", "cabCamera": ref(p + "CabCamera"), "mirror": ref("Truck")},
    ] + _catalogs(i, p)
    # The mirror's camera stands over the back of the load, clear of the tallest bed.
    mirror_y = MIRROR_Y
    children = _wheel_colliders(m) + [_body(lk, m)] + _part_objects(lk, m) + _ends() + [
        # The cargo volume: rocks dropped on the truck's load are counted here, each held
        # where it landed, and a full load shows the level's success panel.
        obj("Load", position=[0, HULL_TOP + 0.05, -1.4], components=[
            {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 0.2, 5.2]},
            {"type": "kargo", "kargosayisi": LOAD}]),
        obj("Joint", tag="joint", position=JOINT, components=[
            {"type": "SphereCollider", "isTrigger": True, "radius": 0.3},
            {"type": "TrailerAttachPoint"}, {"type": "baglama"}]),
    ] + _lights(lk, m) + [
        _signal(lk, m, p),
        obj("Beeper", position=[0, 1.2, -4], components=[
            {"type": "AudioSource", "clip": clip("truck_beeper"), "loop": True, "spatialBlend": 1}]),
        obj("Crash", position=[0, 1.5, 0], components=[
            {"type": "AudioSource", "clip": clip("truck_crash"), "spatialBlend": 1}]),
        obj("HornSource", position=[0, 2.5, 3.5], components=[{"type": "AudioSource", "spatialBlend": 1}]),
        obj("Plate", position=[0, 0.8, m.front + 0.01], components=[text(""), {"type": "plakacek", "plaka": ref(p + "Plate")}]),
        obj("CabSteeringWheel", position=[DRIVER_X, sill + 0.1, m.cab_front - 0.6], rotation=[34, 0, 0],
            components=lk.shape("Cylinder", [0.45, 0.05, 0.45], "steering_wheel")),
        # The driver's eyes, half a metre over the sill, looking out through the windscreen
        # a little downwards, so the dashboard, the wheel and the road ahead show.
        obj("CabCamera", position=[DRIVER_X, sill + 0.45, m.cab_front - 1.15], rotation=[5, 0, 0],
            components=[{"type": "Camera", "enabled": False, "fieldOfView": 70, "nearClipPlane": 0.1}]),
        # The rear-view mirror: a camera over the back of the load looking back and down,
        # drawn flipped at the top of the windscreen (an inset over the cab view).
        obj("Mirror", tag="dikiz", active=False, position=[0, mirror_y, -ENDS], rotation=[9, 180, 0],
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
    write("prefabs/trucks/level/truck%d.json" % i, {"objects": [rig]}, compact=True)


def garage_truck(i):
    """The showroom copy: the same truck standing still, tagged "Player" on its root."""
    lk = Looks()
    m = MODELS[i]
    s = tuning(i)
    controller = _controller(s, "", False)
    # The controller's wheel references point at "Colliders/..." in the showroom copy.
    controller["Wheel_Colliders"] = [ref("Colliders/" + w) for w in ("ColliderFL", "ColliderFR", "ColliderRL", "ColliderRR")]
    comps = [
        {"type": "RigidBody", "mass": s["mass"], "isKinematic": True},
        {"type": "BoxCollider", "center": m.hull_center, "size": m.hull},
        {"type": "InputSystem", "controllType": "Keyboard"},
        controller,
        _upgrades(s),
        _horn(),
    ] + _catalogs(i, "") + [
        {"type": "ColorLoader", "Colors": PALETTE, "mat": asset(PAINT), "CarID": str(i)},
    ]
    children = [_body(lk, m)] + _part_objects(lk, m) + [
        obj("Colliders", children=_wheel_colliders(m)),
        obj("HornSource", position=[0, 2.5, 3.5], components=[{"type": "AudioSource"}]),
        obj("Plate", position=[0, 0.8, m.front + 0.01], components=[text(""), {"type": "plakacek", "plaka": ref("Plate")}]),
    ] + _lights(lk, m)
    write("prefabs/trucks/garage/truck%d.json" % i,
          {"objects": [obj("Truck%d" % i, tag="Player", components=comps, children=children)]}, compact=True)


def level_paths():
    return [{"prefab": "prefabs/trucks/level/truck%d" % i} for i in range(COUNT)]


def garage_paths():
    return [{"prefab": "prefabs/trucks/garage/truck%d" % i} for i in range(COUNT)]


def build():
    for i in range(COUNT):
        level_truck(i)
        garage_truck(i)
