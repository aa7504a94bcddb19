"""The level scene: thirty level templates (each copies the shell of level_shell.py) that hold only what makes each level different, and the scene that
lists them in its loader.

Difficulty grows with the level number: within a kind the spare width of the place (the gap
between the neighbours minus the truck's width) never grows, and the clock never gets
longer from one timed level to the next. tests/content checks both from the files."""

import city
import level_extras
import level_shell
import scene_kit
import trailer_levels
import trucks
from level_kit import (COUNT, LEVEL_SCENE, TRUCK_WIDTH, level_caption, obstacle, parked_car, place, rot,
                       truck_link, ui_button, ui_panel, ui_rect, ui_text)
from scene_kit import Looks, asset, button, call, clip, obj, prefab, ref, write


# ---------------------------------------------------------------- level plans

class LevelPlan:
    def __init__(self, kind, spare, minutes, place, start, cones=(), title=""):
        self.kind = kind          # "bay" (drive in) or "reverse" (back in)
        self.spare = spare        # metres of width beside the truck, both sides together
        self.minutes = minutes    # None: no clock
        self.place = place        # (x, z, heading in degrees): where the truck must stand
        self.start = start        # (x, z, heading in degrees): the spawn point
        self.cones = cones        # (x, z) of cones on the way
        self.title = title
        self.features = []        # "toll": a toll gate on the way; "fuel": a fuel stop on the way


def level_plans():
    """Thirty levels: bays and reverse bays alternate; gaps shrink, clocks shorten, more
    cones stand on the way and the approach needs more turning."""
    out = []
    clock = [None] * 4 + [4.0, 4.0, 3.75, 3.75, 3.5, 3.5, 3.25, 3.25, 3.0, 3.0, 3.0, 2.75,
                          2.75, 2.75, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5]
    bays = reverse = 0
    for n in range(COUNT):
        kind = "reverse" if n % 3 == 1 or (n >= 12 and n % 2 == 1) else "bay"
        k = bays if kind == "bay" else reverse
        spare = round(max(1.1, 3.4 - 0.16 * k), 2) if kind == "bay" else round(max(1.0, 3.0 - 0.14 * k), 2)
        if kind == "bay":
            bays += 1
            side = 1 if n % 2 else -1
            lateral = min(14, 2 + 1.2 * k) * side
            place = (lateral, 28.0, 0.0)
            start = (0.0, -20.0, 0.0)
            cones = [(lateral / 2 + 4 * side * (j % 2) - 2 * side, 2 + 4 * j) for j in range(min(k, 4))]
        else:
            reverse += 1
            side = 1 if n % 2 else -1
            place = (0.0, 18.0, 180.0)
            start = (-28.0 * side, 0.0 - min(6, k), 90.0 * side)
            cones = [(-(10 + 3 * j) * side, 8.0 + (j % 2) * 3) for j in range(min(k, 3))]
        plan = LevelPlan(kind, spare, clock[n], place, start, cones)
        if kind == "bay" and k in (3, 7, 11):
            plan.features.append("toll")
            plan.cones = []
        if kind == "bay" and k in (5, 9, 13):
            plan.features.append("fuel")
            plan.cones = []
        if n in LOW_FUEL_LEVELS:
            plan.features.append("lowfuel")
        if n in CARGO_LEVELS:
            plan.features.append("cargo")
        if n in TRAILER_LEVELS:
            t = TRAILER_LEVELS.index(n)
            plan = LevelPlan("trailer", round(3.2 - 0.4 * t, 2), clock[n], (30.0, 20.0, 90.0), (0.0, -20.0, 0.0))
        if n in CITY_LEVELS:
            plan.features.append("city:" + city.KINDS[CITY_LEVELS.index(n) % len(city.KINDS)])
        if n in STOPWATCH_LEVELS:
            plan.features.append("stopwatch")
        out.append(plan)
    return out


# Levels with a trailer to hitch first and tow into the place that then shows.
TRAILER_LEVELS = [10, 16, 22]

# Fuel stops where the truck comes with a nearly empty tank: it must buy fuel on the way.
LOW_FUEL_LEVELS = [14, 26]
LOW_FUEL = {"fuelAmount": 5.0, "fuelConsumption": 0.6}

# Levels whose place lies under a hopper that loads rocks into the truck.
CARGO_LEVELS = [9, 21]

# Time trials: a stopwatch and the standalone countdown instead of the judge's clock.
STOPWATCH_LEVELS = [5, 15, 25]

# Levels beside a junction, one of each kind in turn.
CITY_LEVELS = [7, 13, 19, 25, 29]


# ---------------------------------------------------------------- one level


def _toll_gate(lk):
    """A toll gate across the start of the way: two booths and the sensor between them."""
    booth = lambda name, x: obstacle(lk, name, x, 0, 0, [2.5, 3, 4], "booth")
    return obj("TollGate", position=[0, 0, 0], children=[
        booth("BoothL", -4.5), booth("BoothR", 4.5),
        # Fences from the booths out to the car park's edges: the way is through the gate.
        obstacle(lk, "FenceL", -23, 0, 0, [35, 1.2, 0.3], "barrier"),
        obstacle(lk, "FenceR", 23, 0, 0, [35, 1.2, 0.3], "barrier"),
        obj("Roof", position=[0, 5, 0], components=lk.shape("Cube", [12, 0.4, 5], "concrete")),
        obj("Sensor", position=[0, 2, 0], components=[
            {"type": "BoxCollider", "isTrigger": True, "size": [6, 4, 1]},
            {"type": "AudioSource", "clip": clip("beep")},
            {"type": "sensorhgs", "para": ref("Shell/Wallet"), "ses": ref("TollGate/Sensor")}]),
    ])


def _fuel_stop(lk):
    """A fuel stop on the way: pumps beside the lane, the station trigger and its menu."""
    pump = lambda name, x: obstacle(lk, name, x, 2, 0, [1.2, 2.2, 1.2], "fuel_pump")
    # The canopy's columns stand in line with the pumps, so the lane is no narrower.
    columns = [obstacle(lk, "Column%d" % j, x, z, 0, [0.4, 5.8, 0.4], "pole")
               for j, (x, z) in enumerate(((-4.8, -2.5), (4.8, -2.5), (-4.8, 6.5), (4.8, 6.5)))]
    return obj("FuelStop", children=[
        pump("PumpL", -4.8), pump("PumpR", 4.8),
        obj("Canopy", position=[0, 6, 2], components=lk.shape("Cube", [14, 0.4, 10], "booth")),
    ] + columns + [
        obj("Station", position=[0, 1, 2], components=[
            {"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 10]},
            {"type": "AudioSource", "clip": clip("till")},
            {"type": "fueloyun", "totalMoneyKey": "Coins", "cash": ref("FuelStop/Station"),
             "fuelmenu": ref("FuelStop/Menu")},
            # The pump that fills 100 units for a watched video; its offer shows while the
            # truck stands in the stop.
            {"type": "FuelStation", "totalMoneyKey": "Coins", "cash": ref("FuelStop/Station"),
             "fuelmenu": ref("FuelStop/VideoOffer")}]),
        # The pump's video and the fuel menu's way in sit at the right, above the truck's
        # on-screen buttons; the menu's three sales in the middle, one centred group (every
        # centre in the middle third of the screen), so they stay apart on a narrow screen.
        obj("VideoOffer", active=False, children=[
            obj("Watch", components=[ui_rect([1000, 510, 240, 60]), {"type": "Image", "sprite": asset("fuel_video")},
                                     button(call("FuelStop/Station", "FuelStation.ac"))],
                children=[scene_kit.label("Label", "Watch a video: 100 fuel", size=18)])]),
        obj("OpenMenu", components=[
            ui_rect([1000, 580, 240, 60]),
            {"type": "Image", "sprite": asset("fuel_button")},
            {"type": "testotuz", "testtt": ref("FuelStop/Menu")},
            button(call("FuelStop/OpenMenu", "testotuz.acbenzin"))],
            children=[scene_kit.label("Label", "Buy fuel", size=20)]),
        obj("Menu", active=False, children=[
            obj(name, components=[ui_rect([360 + 190 * j, 300, 180, 60]),
                                  {"type": "Image", "sprite": asset("fuel_" + name.lower())},
                                  button(call("FuelStop/Station", "fueloyun." + op))],
                children=[scene_kit.label("Label", caption, size=18)])
            for j, (name, op, caption) in enumerate((("Buy20", "bir", "20 fuel: 100 coins"),
                                                     ("Buy50", "iki", "50 fuel: 200 coins"),
                                                     ("Buy100", "uc", "100 fuel: 400 coins")))]),
    ])


def rocks_template():
    """A load of rocks, tagged "kaya", dropped by the hopper into the truck below it."""
    lk = Looks()
    rocks = []
    for j in range(6):
        x, z, y = (-0.55, 0, 0.55)[j % 3], (-0.6, 0.6)[j // 3], 0.35 * (j % 2)
        rocks.append(obj("Rock%d" % j, tag="kaya", position=[x, y, z], rotation=[0, 35 * j, 0], components=[
            {"type": "RigidBody", "mass": 40, "drag": 0.1, "angularDrag": 0.5},
            {"type": "BoxCollider", "size": [0.5, 0.45, 0.5]}]
            + lk.shape("Sphere", [0.6, 0.5, 0.6], "rock")))
    write("prefabs/levels/rocks.json", {"objects": [obj("Rocks", children=rocks)]})


# The hopper's mouth, over the parked truck's load.
MOUTH_Y = 4.6
MOUTH_Z = -0.6  # along the parked truck, over its bed


def _hopper(lk, s):
    """A hopper over the place, which stays hidden until the truck stands under it. The
    truck's hitch ("joint") reaching its spot there switches on the gate's delayed opening:
    2 s later the gate slides aside and the place shows, whose "Drop" lets a load of rocks
    fall into the truck 2 s after that. The cargo volume on the truck's load (trucks.py)
    counts them and shows the success panel once its number have landed; the place's own
    four seconds, which end after the load, record the win."""
    px, pz, ph = s.place
    half_gap = (TRUCK_WIDTH + s.spare) / 2
    leg_x = half_gap + 2.6
    leg = lambda name, x: obstacle(lk, name, x, -1.0, 0, [0.4, 5.2, 0.4], "hopper")
    return obj("Hopper", position=[px, 0, pz], rotation=[0, ph, 0], children=[
        leg("LegL", -leg_x), leg("LegR", leg_x),
        obj("Beam", position=[0, 5.0, -1.0], components=lk.shape("Cube", [2 * leg_x + 0.4, 0.4, 0.5], "hopper")),
        obj("Bin", position=[0, 6.3, MOUTH_Z], children=[
            obj("WallL", position=[-1.25, 0, 0], components=lk.shape("Cube", [0.1, 2.2, 2.8], "hopper")),
            obj("WallR", position=[1.25, 0, 0], components=lk.shape("Cube", [0.1, 2.2, 2.8], "hopper")),
            obj("WallF", position=[0, 0, 1.4], components=lk.shape("Cube", [2.6, 2.2, 0.1], "hopper")),
            obj("WallB", position=[0, 0, -1.4], components=lk.shape("Cube", [2.6, 2.2, 0.1], "hopper")),
            obj("Heap", position=[0, 0.7, 0], components=lk.shape("Sphere", [2.3, 0.8, 2.5], "rock"))]),
        # The gate under the bin, slid aside when it opens.
        obj("Gate", position=[0, 5.15, MOUTH_Z], components=lk.shape("Cube", [2.4, 0.15, 2.7], "barrier")),
        obj("GateOpen", position=[2.3, 5.15, MOUTH_Z]),
        obj("Mouth", position=[0, MOUTH_Y, MOUTH_Z]),
        # Where the truck's hitch stands when the truck is parked: the hopper's switch.
        obj("Switch", position=[0, trucks.JOINT[1], trucks.JOINT[2]], components=[
            {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 1.2, 1.6]},
            {"type": "TrailerAttachPoint", "konum": ref("Hopper/StopSign"), "demoobje": ref("Hopper/Spot")}]),
        obj("StopSign", position=[leg_x, 5.8, -1.0], components=lk.shape("Cube", [0.8, 0.8, 0.1], "lamp_red")),
        # Where to stop, on the ground, until the place itself shows.
        obj("Spot", position=[0, 0.03, 0], components=lk.shape("Plane", [3.0, 1, 8.6], "arrow")),
        obj("Working", active=False, position=[0, 7.6, MOUTH_Z], components=lk.shape("Sphere", [0.5, 0.5, 0.5], "lamp_green")),
        obj("Delay", components=[{"type": "geciktirpark", "enabled": False, "Spawnyerler": [ref("Hopper/GateOpen")],
                                  "Vehicle": ref("Hopper/Gate"), "parkyer": ref("Park")}]),
        obj("System", components=[{"type": "sistem", "hedefyeri": ref("Hopper/Working")}]),
    ])


def _out_of_fuel_menu(n):
    """What the truck shows when it runs dry: the level is failed, try again or leave. Its
    box sits high, clear of the fuel stop's controls, which come later in the level and so
    stay usable over its dim: a truck that ran dry in the stop can still buy fuel."""
    return ui_panel("OutOfFuel", [390, 400, 500, 290], [
        ui_text("Title", "Level failed", [390, 630, 500, 50], size=36),
        ui_text("Level", level_caption(n), [390, 592, 500, 34]),
        ui_text("Reason", "Out of fuel", [390, 548, 500, 40], size=26, color=[0.7, 0.1, 0.05, 1]),
        ui_button("Retry", "Retry", [420, 430, 200, 60], call("Shell/Canvas", "Success.Retry")),
        ui_button("Menu", "Menu", [660, 430, 200, 60], call("Shell/Canvas", "Success.Exit")),
    ])


def help_text(s):
    """The help panel's text for one level: the task, what is special here, the clock, the
    stars, and the keys."""
    task = {
        "bay": "Drive forwards into the yellow place and stop with the whole truck inside it.",
        "reverse": "Back into the yellow place: press R to choose reverse, then Up drives "
                   "backwards. Stop with the whole truck inside it.",
        "trailer": "Back the truck's hitch onto the trailer at the side of the car park. Once it "
                   "is hitched, the place shows (follow the green arrow): tow the trailer into it "
                   "forwards and stop with truck and trailer inside it.",
    }[s.kind]
    lines = [task + " Hold still there for four seconds (3, 2, 1, 0)."]
    if "cargo" in s.features:
        lines.append("Stop on the green spot under the hopper: the place shows and rocks drop "
                     "onto the truck.")
    if "toll" in s.features:
        lines.append("The way runs through a toll gate, which charges 150 coins.")
    if "lowfuel" in s.features:
        lines.append("The tank is nearly empty: stop in the fuel stop and buy fuel (or watch the "
                     "pump's video), or the engine dies on the way.")
    elif "fuel" in s.features:
        lines.append("A fuel stop is on the way: stop inside it to buy fuel.")
    if any(f.startswith("city:") for f in s.features):
        lines.append("Beside the car park, traffic lights hold the cars and people at a junction.")
    if "stopwatch" in s.features:
        lines.append(level_extras.help_line(s))
    elif s.minutes is None:
        lines.append("This level has no clock.")
    else:
        m = int(s.minutes)
        lines.append("The clock gives you %d:%02d; when it runs out, a video buys five more minutes."
                     % (m, round((s.minutes - m) * 60)))
    lines.append("Every bump counts: no bumps win three stars, one two, two one; the fourth "
                 "bump fails the level.")
    lines.append("Keys: arrows or W A S D drive and steer, Space is the hand brake, C changes "
                 "the camera, Escape pauses.")
    return "\n".join(lines)


def level(n, s):
    lk = Looks()
    px, pz, ph = s.place
    half_gap = (TRUCK_WIDTH + s.spare) / 2
    objs = []
    # Neighbours: a parked car on each side, the inner faces half_gap from the place's axis.
    colours = ["car_red", "car_blue", "car_white", "car_black"]
    for j, side in enumerate((-1, 1)):
        ox, oz = rot(ph, side * (half_gap + 1.0), 1.0)
        objs.append(parked_car(lk, "Neighbour%s" % "LR"[j], px + ox, pz + oz, ph, colours[(n + j) % 4]))
    # A row of cars beyond the neighbours makes a car park of it.
    for j, side in enumerate((-1, 1)):
        ox, oz = rot(ph, side * (half_gap + 4.2), 1.0)
        objs.append(parked_car(lk, "Row%s" % "LR"[j], px + ox, pz + oz, ph, colours[(n + j + 2) % 4]))
    # The kerb the truck must not touch: ahead of a bay, behind a reverse bay.
    kx, kz = rot(ph, 0, (trucks.ENDS + 1.6) * (1 if s.kind == "bay" else -1))
    objs.append(obstacle(lk, "Barrier", px + kx, pz + kz, ph, [14, 1.0, 0.5], "barrier"))
    for j, (cx, cz) in enumerate(s.cones):
        objs.append(obstacle(lk, "Cone%d" % j, cx, cz, 0, [0.5, 0.8, 0.5], "cone", mesh="Cone", mass=5))
    extra = []
    if "toll" in s.features:
        extra.append(_toll_gate(lk))
    if "lowfuel" in s.features:
        extra.append(obj("LowFuel", components=[dict({"type": "StartFuel", "outOfFuelMenu": ref("OutOfFuel")}, **LOW_FUEL)]))
        extra.append(_out_of_fuel_menu(n))
    if "fuel" in s.features:
        extra.append(_fuel_stop(lk))
    if "cargo" in s.features:
        extra.append(_hopper(lk, s))
    for f in s.features:
        if f.startswith("city:"):
            extra.append(city.junction(f[5:], lk))
    sx, sz, sh = s.start
    overrides = {
        "Manager:ParkingManager.timeLimit": s.minutes is not None,
        "Manager:ParkingManager.minutes": int(s.minutes or 3),
        "Manager:ParkingManager.seconds": float(round(((s.minutes or 3) % 1) * 60)),
        "Manager:ParkingManager.ParkRenderer": ref("Park/Marker"),
        "Manager:ParkingManager.CollisionScore0": 300 + 20 * n,
        "Manager:ParkingManager.CollisionScore1": 200 + 15 * n,
        "Manager:ParkingManager.CollisionScore2": 100 + 10 * n,
        "Manager:ParkingManager.CollisionScore3": 50 + 5 * n,
        "Canvas/FinishMenu/Level:Text.text": level_caption(n),
        "Canvas/FailedMenu/Level:Text.text": level_caption(n),
        "Canvas/PauseMenu/Level:Text.text": level_caption(n),
        "Canvas/Helper/Text:Text.text": help_text(s),
    }
    if "fuel" in s.features:
        overrides["Ads/MoreTime:TimeVideoOffer.fuelStation"] = ref("FuelStop/Station")
    overrides.update(level_extras.shell_overrides(n, s))
    if s.kind == "trailer":
        return trailer_levels.trailer_level(n, s, overrides)
    park = place(lk)
    if "cargo" in s.features:
        # Shown by the hopper's gate; its showing starts the drop.
        park.append(obj("Drop", components=[
            {"type": "gecikme", "Spawnyerler": [ref("Hopper/Mouth")], "Vehicle": [{"prefab": "prefabs/levels/rocks"}]}]))
    root = obj("Level%02d" % n, children=[
        obj("Kind", children=[obj(s.kind)]),
        obj("Park", active="cargo" not in s.features, position=[px, 0, pz], rotation=[0, ph, 0], children=park),
        obj("Obstacles", children=objs),
    ] + extra + [
        obj("Spawns", children=[obj("S0", position=[sx, 0.2, sz], rotation=[0, sh, 0])]),
        obj("Spawner", components=[{"type": "VehicleLoader", "Spawnyerler": [ref("Spawns/S0")],
                                     "Vehicle": trucks.level_paths()}, truck_link()]),
        # Last, so that its panels are drawn over (and take the presses before) the level's
        # own controls, such as the fuel stop's.
        prefab("Shell", "prefabs/levels/shell", overrides=overrides),
    ])
    write("prefabs/levels/level%02d.json" % n, {"objects": [root]})


def scenery(lk):
    """The town around the car parks: buildings and trees well clear of every level."""
    out = []
    for j in range(12):
        a = j * 30
        x, z = rot(a, 0, 75)
        out.append(obj("Building%d" % j, position=[x, 6 + 2 * (j % 3), z], rotation=[0, a, 0],
                       components=[{"type": "BoxCollider", "size": [16, 12 + 4 * (j % 3), 10]}]
                       + lk.shape("Cube", [16, 12 + 4 * (j % 3), 10], "building_a" if j % 2 else "building_b")))
    for j in range(16):
        a = j * 22.5 + 11
        x, z = rot(a, 0, 62)
        out.append(obj("Tree%d" % j, position=[x, 0, z], children=[
            obj("Trunk", position=[0, 1.5, 0], components=lk.shape("Cylinder", [0.4, 3, 0.4], "tree_trunk")),
            obj("Leaves", position=[0, 4, 0], components=lk.shape("Sphere", [3, 3, 3], "tree_leaves"))]))
    return obj("Town", children=out)


def scene():
    lk = Looks()
    levels = [prefab("L%02d" % n, "prefabs/levels/level%02d" % n, active=False) for n in range(COUNT)]
    doc = {"scene": LEVEL_SCENE, "objects": [
        obj("Sun", rotation=[50, 30, 0], components=[{"type": "Light", "intensity": 1}]),
        obj("Sky", components=[{"type": "RenderSettings", "skybox": lk.mat("SkyDay")}]),
        obj("Ground", position=[0, -0.5, 0], components=[{"type": "BoxCollider", "size": [400, 1, 400]}]
            + lk.shape("Cube", [400, 1, 400], "asphalt")),
        scenery(lk),
        obj("Levels", components=[{"type": "LevelLoader", "Levels": [ref("Levels/L%02d" % n) for n in range(COUNT)]}],
            children=levels),
    ]}
    write("scenes/level.json", doc)


def build():
    city.templates()
    trailer_levels.trailer_template()
    rocks_template()
    level_shell.shell()
    for n, s in enumerate(level_plans()):
        level(n, s)
    scene()
