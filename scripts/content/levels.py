"""The level scene: thirty level templates (each copies the shell of level_shell.py) that
hold only what makes each level different, and the scene that lists them in its loader.

The table (`_courses`) says which level number is which layout (courses.py draws them).
Within each ten levels the way gets longer and tighter, with more turns and more
reversing; within a kind the spare width of the place (the gap between the neighbours minus
the truck's width) never grows, and the clock never gets longer from one timed level to the
next. tests/content checks both from the files, and that no two levels share more than half
of the ground their objects stand on."""

import city
import courses
import level_extras
import level_shell
import scene_kit
import trailer_levels
import trucks
from level_kit import (COUNT, LEVEL_SCENE, TRUCK_WIDTH, level_caption, obstacle, parked_car, place, rot,
                       truck_link, ui_button, ui_panel, ui_rect, ui_text)
from scene_kit import Looks, asset, button, call, clip, obj, prefab, ref, write


# ---------------------------------------------------------------- the level table

# Levels with a trailer to hitch first and tow into the place that then shows (their
# layouts are trailer_levels.py's); the last two back the trailer in.
TRAILER_LEVELS = [8, 14, 18, 22, 26, 29]

# Time trials: a stopwatch and the standalone countdown instead of the judge's clock.
STOPWATCH_LEVELS = [5, 15, 25]

# Fuel stops where the truck comes with a nearly empty tank: it must buy fuel on the way.
LOW_FUEL = {"fuelAmount": 5.0, "fuelConsumption": 0.6}

# Where each junction kind stands (beside the course, its roads clear of it): the middle of
# the junction and the heading of its through road's frame.
CITY_SITES = {12: ("together", 0, -62, 180), 13: ("standard", 0, 62, 0), 17: ("oneway", 62, 0, 90),
              21: ("tjunction", -62, 0, 270)}

# Levels whose truck comes with a nearly empty tank: it must stop at the fuel stop first.
LOW_FUEL_LEVELS = [16, 23]

# The clock of each level in minutes (None: no clock), never longer from one timed level to
# the next; a stopwatch level's figure is what its countdown is made from.
CLOCK = [None, None, None, 4.0, 4.0, 4.0, 3.75, 3.75, 3.75, 3.5,
         3.5, 3.5, 3.5, 3.25, 3.25, 3.25, 3.25, 3.0, 3.0, 3.0,
         3.0, 2.75, 2.75, 2.75, 2.75, 2.5, 2.5, 2.5, 2.5, 2.5]


def _trailer():
    """A trailer level's plan: trailer_levels.py lays the level out; of the plan only the
    clock counts."""
    c = courses.Course("trailer", (0.0, 0.0, 0.0), 0.0)
    c.spawns = [(0.0, 0.0, 0.0)]
    return c


def _layouts():
    """Every layout but the trailer levels', by name; spare widths are in metres beside the
    truck in its place."""
    L = courses
    w = L.widths
    return dict(
        # An L-shaped alley between containers.
        alley_l=L.park_cars(L.alley((-22, -34, 0), [("S", 26), ("R", 15, 90), ("S", 20)], 15.0, 2.2, [8, 15]),
                             (-22, -34, 0), ((-11, 7, 0), (-11, 13, 0))),
        # A hopper at the end of an L of cones loads the truck.
        hopper_l=L.lane((-42, 0, 90), [("S", 32), ("L", 12, 90), ("S", 28)], 7.8, 1.6, [7, 14], kind="cargo"),
        # A U-shaped approach through a toll gate.
        u_toll=L.lane((20, -34, 0), [("S", 34), ("L", 11, 180), ("S", 34)], w(9.0, (76, 13.0), (84, 9.0)), 1.7,
                      [7, 18], kind="ushape", style="fence", sites={"toll": 80}),
        # A cone lane with two gentle bends.
        lane=L.lane((-12, -34, 0), [("S", 18), ("R", 30, 30), ("S", 12), ("L", 30, 30), ("S", 16)], 8.0, 2.0,
                    [7, 15]),
        # A fuel stop on the lane, then a bend.
        fuel_lane=L.lane((-34, -34, 0), [("S", 34), ("R", 16, 90), ("S", 22)], w(11.8, (32, 8.5)), 1.8, [7, (7, 2.0)],
                         kind="fuel", sites={"fuel": 16}),
        # A slalom: fingers of cones from either side.
        slalom=L.lane((2, -38, 0), [("S", 70)], 12.0, 1.9, [7, (7, 2.0), (7, -2.0)], kind="slalom",
                      fingers=(16, 18, 5.8, -1, 54)),
        # Narrow gates in a fenced lane.
        gates=L.lane((26, -38, 0), [("S", 76)], 14.0, 1.8, [7, (7, -3.0), (7, 3.0)], kind="gates", style="fence",
                     gate_list=((27, -2.5, 4.4), (45, 2.5, 4.4), (62, -1.0, 4.2))),
        # A hairpin of cones.
        hairpin=L.lane((16, -46, 0), [("S", 30), ("L", 10.5, 180), ("S", 34)], 8.2, 1.5, [7, 14], kind="hairpin"),
        # Parallel parking between cars along a kerb.
        parallel=L.parallel((-20, -32, 0), 62, 18.5, 8.0, 1.5, [(7, -1.5), (13, -1.5)]),
        # A yard of bays either side of an aisle: back into the marked one.
        yard=L.yard((-10, -42, 0), 5, (1, 2), 11.5, 12.0, 0, 1.7, [(5, 0, 0), (5, -2.5, 0)],
                    filled={(0, 0), (0, 2), (0, 3), (1, 0), (1, 4)}),
        # A loading dock: back into the marked door.
        dock=L.park_cars(L.dock((-4, -20, 0), 26, 34, 4, 2, 1.5, [(6, -9, 90), (6, 9, 270)], lorries=((-15, 10, 0),)),
                         (-4, -20, 0), ((-20, 6, 0), (-20, 12, 0))),
        # Beside a junction with arrows, a crowded yard.
        city_yard=L.yard((-20, -44, 0), 6, (0, 3), 11.5, 11.0, 0, 1.4, [(5, 0, 0), (5, 2.5, 0), (5, -2.5, 0)],
                         filled={(0, 0), (0, 1), (0, 5), (1, 0), (1, 1), (1, 2), (1, 3), (1, 5)}),
        # Beside a city junction, a lane of three bends.
        city_lane=L.lane((28, -40, 0), [("S", 16), ("L", 15, 60), ("S", 12), ("L", 15, 60), ("S", 10), ("R", 15, 90),
                                        ("S", 16)], 8.0, 1.6, [7, 16], kind="citylane"),
        # A winding lane.
        winding=L.lane((34, -46, 0), [("S", 14), ("L", 14, 60), ("S", 10), ("R", 14, 60), ("S", 12), ("L", 14, 60),
                                      ("S", 10), ("R", 14, 60), ("S", 14), ("R", 16, 40), ("S", 14)], 8.0, 1.8, [7, 20],
                       kind="winding"),
        # The tank is nearly empty: a fuel stop first, then gates.
        fuel_gates=L.lane((34, -42, 0), [("S", 36), ("L", 14, 90), ("S", 68)], w(11.8, (32, 13.0)), 1.5, [6, (6, 1.5)],
                          kind="fuel", style="fence", sites={"fuel": 15},
                          gate_list=((66, -2.0, 4.2), (82, 2.5, 4.0), (98, -1.0, 4.0), (114, 1.5, 4.0))),
        # Beside a one-way street, parallel parking.
        city_parallel=L.parallel((-12, -48, 0), 118, 17.8, 7.6, 1.4, [(7, -1.0), (18, -1.0)], cars_before=5),
        # Gates, then the hopper.
        hopper_gates=L.lane((-42, -46, 0), [("S", 72), ("R", 14, 90), ("S", 44)], 13.0, 1.5, [7, (7, 2.5)], kind="cargo",
                            style="fence", gate_list=((18, 2.5, 4.1), (34, -2.5, 4.1), (50, 2.0, 4.0), (112, 0.5, 4.0))),
        # The tank is nearly empty: the fuel stop, then back into a dock.
        fuel_dock=L.park_cars(L.dock((2, -32, 0), 40, 40, 5, 1, 1.2, [(5, -12, 0), (5, -10.5, 0)], lorries=((12, 14, 90),),
                                     kind="fueldock"), (2, -32, 0), ((-23, 6, 0), (-23, 12, 0))),
        # A long tight slalom and a toll gate.
        slalom_toll=L.lane((-30, -46, 0), [("S", 94)], w(11.0, (80, 13.0)), 1.3, [7, (7, 2.0), (7, -2.0)], kind="slalom",
                           fingers=(21, 16, 5.4, -1, 72), sites={"toll": 86}),
        # Three hairpins, one way, the other, and back, the middle one tighter.
        double_hairpin=L.lane((32, -48, 0), [("S", 34), ("L", 10.5, 180), ("S", 30), ("R", 8.0, 180), ("S", 30),
                                              ("L", 10.5, 180), ("S", 32)], w(8.2, (70, 9.5), (128, 8.2)), 1.3,
                              [7, 14], kind="hairpin"),
        # Beside a T-junction, narrow gates on a winding lane.
        city_gates=L.lane((-8, -50, 0), [("S", 32), ("R", 14, 60), ("S", 20), ("L", 14, 60), ("S", 40)], 10.0, 1.1,
                          [7, (7, 2.0)], kind="gates", style="fence",
                          gate_list=((22, 1.2, 4.0), (60, -1.2, 4.0), (96, 1.5, 3.9))),
        # A tight slalom ending in a bend.
        tight_slalom=L.lane((-28, -48, 0), [("S", 82), ("R", 14, 90), ("S", 18)], 11.0, 1.2, [7, (7, 2.0)], kind="slalom",
                            fingers=(16, 15, 5.3, 1, 68)),
        # A tight U through a toll gate.
        tight_u_toll=L.lane((-42, -48, 0), [("S", 36), ("R", 10.5, 180), ("S", 40)], w(8.5, (78, 13.0), (86, 8.5)), 1.1,
                            [7, 16], kind="ushape", style="fence", sites={"toll": 82}),
        # A lane with three bends and a hairpin.
        long_winding=L.lane((-40, -48, 0), [("S", 20), ("R", 14, 90), ("S", 16), ("L", 10.5, 180), ("S", 16),
                                            ("R", 14, 90), ("S", 14), ("L", 14, 60), ("S", 14), ("R", 14, 60), ("S", 16)], 8.5, 1.3, [7, 12],
                            kind="winding"),
    )


# Which layout each level is: within each ten the way gets longer and tighter, with more
# turns and more reversing (the autopilot's difficulty figure rises). The trailer levels'
# layouts are trailer_levels.py's.
ORDER = ["lane", "u_toll", "hopper_l", "fuel_lane", "alley_l",
         "slalom", "gates", "hairpin", "trailer", "parallel",
         "yard", "dock", "city_yard", "city_lane", "trailer",
         "winding", "fuel_gates", "city_parallel", "trailer", "hopper_gates",
         "tight_u_toll", "city_gates", "trailer", "fuel_dock", "slalom_toll",
         "tight_slalom", "trailer", "long_winding", "double_hairpin", "trailer"]


def _courses():
    layouts = _layouts()
    return [_trailer() if name == "trailer" else layouts[name] for name in ORDER]


def level_plans():
    plans = _courses()
    assert len(plans) == COUNT
    assert [n for n, name in enumerate(ORDER) if name == "trailer"] == TRAILER_LEVELS == \
        trailer_levels.TRAILER_LEVEL_NUMBERS
    for n, c in enumerate(plans):
        c.minutes = CLOCK[n]
        c.features = []
        c.start = c.spawns[0]
        # The points a map of the level must show.
        c.cones = [p[:2] for p in getattr(c, "line", [])[::50]]
        if "toll" in c.sites:
            c.features.append("toll")
        if "fuel" in c.sites or c.kind == "fueldock":
            c.features.append("fuel")
        if n in LOW_FUEL_LEVELS:
            c.features.append("lowfuel")
        if c.kind == "cargo":
            c.features.append("cargo")
        if n in CITY_SITES:
            c.features.append("city:" + CITY_SITES[n][0])
        if n in STOPWATCH_LEVELS:
            c.features.append("stopwatch")
    plans[23].sites["fuel"] = courses.ahead(plans[23].spawns[1], 9.0)
    return plans


def _toll_gate(lk, site, reach):
    """A toll gate across the way at `site` (x, z, heading): two booths and the sensor
    between them, fences `reach` metres long from the booths out to the course's walls."""
    booth = lambda name, x: obstacle(lk, name, x, 0, 0, [2.5, 3, 4], "booth")
    x, z, h = site
    return obj("TollGate", position=[x, 0, z], rotation=[0, h, 0], children=[
        booth("BoothL", -4.5), booth("BoothR", 4.5),
        # Fences from the booths out to the walls: the way is through the gate.
        obstacle(lk, "FenceL", -5.75 - reach / 2, 0, 0, [reach, 1.2, 0.3], "barrier"),
        obstacle(lk, "FenceR", 5.75 + reach / 2, 0, 0, [reach, 1.2, 0.3], "barrier"),
        obj("Roof", position=[0, 5, 0], components=lk.shape("Cube", [12, 0.4, 5], "concrete")),
        obj("Sensor", position=[0, 2, 0], components=[
            {"type": "BoxCollider", "isTrigger": True, "size": [6, 4, 1]},
            {"type": "AudioSource", "clip": clip("beep")},
            {"type": "sensorhgs", "para": ref("Shell/Wallet"), "ses": ref("TollGate/Sensor")}]),
    ])


def _fuel_stop(lk, site):
    """A fuel stop on the way at `site` (x, z, heading): pumps beside the lane, the station
    trigger and its menu."""
    pump = lambda name, x: obstacle(lk, name, x, 2, 0, [1.2, 2.2, 1.2], "fuel_pump")
    # The canopy's columns stand in line with the pumps, so the lane is no narrower.
    columns = [obstacle(lk, "Column%d" % j, x, z, 0, [0.4, 5.8, 0.4], "pole")
               for j, (x, z) in enumerate(((-4.8, -2.5), (4.8, -2.5), (-4.8, 6.5), (4.8, 6.5)))]
    return obj("FuelStop", position=[site[0], 0, site[1]], rotation=[0, site[2], 0], children=[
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
    leg_x = half_gap + 2.75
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


# What a player reads about each kind of course: the way to the place.
COURSE_HELP = {
    "lane": "Follow the lane of cones to the place at its end.",
    "winding": "Follow the winding lane of cones: take each bend wide enough that the back of "
               "the truck clears the inner cones.",
    "citylane": "Follow the lane of cones beside the junction to the place at its end.",
    "hairpin": "The lane of cones turns right round in a hairpin: keep to the outside going in, "
               "steer hard, and if the bend is too tight, stop and back up a little to take it "
               "in two goes.",
    "slalom": "Weave through the slalom: go round the end of each finger of cones (the red "
              "post marks it), then cross over for the next one.",
    "gates": "Drive through each gate in the fences: the red posts mark the openings, which are "
             "only a little wider than the truck, so line up straight before each one.",
    "alley": "Follow the alley between the containers round its corner to the place between "
             "the last two containers.",
    "ushape": "The way turns back on itself: follow it round the U to the place at its end.",
    "fuel": "Follow the lane through the fuel stop to the place at its end.",
    "cargo": "Follow the way to the hopper at its end.",
    "parallel": "Park along the kerb in the gap between the parked cars: drive past the gap "
                "and back into it, or steer in forwards if the gap is long enough.",
    "loadingdock": "Back into the loading bay under the lit door, between its two bumper walls: drive "
            "across the yard, turn the back of the truck towards the bay, and reverse in.",
    "fueldock": "Back into the loading bay under the lit door, between its two bumper walls.",
    "yard": "Back into the marked bay of the yard, between the two parked cars: drive past it "
            "along the aisle, then reverse in.",
    "trailer": "Back the truck's hitch onto the trailer at the side of the car park. Once it is "
               "hitched, the place shows (follow the green arrow): tow the trailer into it and "
               "stop with truck and trailer inside it.",
}


def help_text(s):
    """The help panel's text for one level: the way there, the task, what is special here,
    the clock, the stars, and the keys."""
    lines = [COURSE_HELP[s.kind]]
    if s.kind != "trailer":
        how = ("Back into the yellow place: press R to choose reverse, then Up drives backwards."
               if s.entry == "reverse" else "Drive into the yellow place forwards.")
        lines.append(how + " Stop with the whole truck inside it.")
    lines[-1] += " Hold still there for four seconds (3, 2, 1, 0)."
    if len(s.spawns) > 1:
        lines.append("Each try starts at one of %d starting points." % len(s.spawns))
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
        lines.append("Beside the course, traffic lights hold the cars, cyclists and people at a "
                     "junction.")
    if "stopwatch" in s.features:
        lines.append(level_extras.help_line(s))
    elif s.minutes is None:
        lines.append("This level has no clock.")
    else:
        m = int(s.minutes)
        lines.append("The clock gives you %d:%02d; when it runs out, a video buys five more minutes."
                     % (m, round((s.minutes - m) * 60)))
    lines.append("Every bump counts, cones too: no bumps win three stars, one two, two one; the "
                 "fourth bump fails the level.")
    lines.append("Keys: arrows or W A S D drive and steer, Space is the hand brake, C changes "
                 "the camera, Escape pauses.")
    return "\n".join(lines)


def _features(lk, n, s):
    """The level's objects beside its course: toll gate, fuel stop, hopper, junction."""
    extra = []
    if "toll" in s.features:
        extra.append(_toll_gate(lk, s.sites["toll"], TOLL_REACH))
    if "lowfuel" in s.features:
        extra.append(obj("LowFuel", components=[dict({"type": "StartFuel", "outOfFuelMenu": ref("OutOfFuel")}, **LOW_FUEL)]))
        extra.append(_out_of_fuel_menu(n))
    if "fuel" in s.features:
        extra.append(_fuel_stop(lk, s.sites["fuel"]))
    if "cargo" in s.features:
        extra.append(_hopper(lk, s))
    if n in CITY_SITES:
        kind, x, z, h = CITY_SITES[n]
        junction = city.junction(kind, lk, at=(x, z))
        junction["rotation"] = [0, h, 0]
        extra.append(junction)
    return extra


# A toll gate's fences reach from its booths to the course's walls, 13 m apart there.
TOLL_REACH = 1.0


def level(n, s):
    lk = Looks()
    px, pz, ph = s.place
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
    spawns = ["S%d" % j for j in range(len(s.spawns))]
    root = obj("Level%02d" % n, children=[
        obj("Kind", children=[obj(s.kind)]),
        obj("Park", active="cargo" not in s.features, position=[px, 0, pz], rotation=[0, ph, 0], children=park),
        obj("Obstacles", children=s.draw(lk)),
    ] + _features(lk, n, s) + [
        obj("Spawns", children=[obj(name, position=[x, 0.2, z], rotation=[0, h, 0])
                                for name, (x, z, h) in zip(spawns, s.spawns)]),
        obj("Spawner", components=[{"type": "VehicleLoader", "Spawnyerler": [ref("Spawns/" + name) for name in spawns],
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
        x, z = rot(a, 0, 150)
        out.append(obj("Building%d" % j, position=[x, 6 + 2 * (j % 3), z], rotation=[0, a, 0],
                       components=[{"type": "BoxCollider", "size": [16, 12 + 4 * (j % 3), 10]}]
                       + lk.shape("Cube", [16, 12 + 4 * (j % 3), 10], "building_a" if j % 2 else "building_b")))
    for j in range(16):
        a = j * 22.5 + 11
        x, z = rot(a, 0, 120)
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
