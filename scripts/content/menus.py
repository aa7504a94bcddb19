"""The menu scenes: "giris" (main menu and level select), "Garage" and "Shop"."""

import controls_screen
import garage_parts
import level_kit
import level_shell
import scene_kit
import trucks
from menu_kit import btn as _btn, centred_label as _caption, modal as _modal
from scene_kit import Looks, asset, button, call, image, label, obj, ref, text, write, clip

_label = label


def _backdrop(box):
    """A dialog's dimmed screen and its box, drawn under its controls; the dim screen is a
    blocker, so nothing behind the dialog takes a press."""
    return [obj("Dim", components=[{"type": "RectTransform", "rect": [0, 0, 1280, 720]},
                                   image(color=[0, 0, 0, 0.55], blocker=True)]),
            obj("Box", components=[{"type": "RectTransform", "rect": box},
                                   {"type": "Image", "color": [0.93, 0.93, 0.9, 1]}])]


def _grid(k, cols, x0, y0, w, h, gap=10):
    return [x0 + (k % cols) * (w + gap), y0 - (k // cols) * (h + gap), w, h]


def _music(name, clip_name):
    return obj(name, components=[{"type": "AudioSource", "clip": clip(clip_name), "loop": True,
                                  "playOnAwake": True}])


# --- The main menu "giris": every control keeps inside a 960 x 720 canvas (4:3). The middle
# column stays centred; the columns at the sides keep to their edges.

def _key(name, rect, *calls, caption=None, size=22, active=True, children=None):
    """A main-menu button: `_btn` with the caption in `size`."""
    b = _btn(name, rect, *calls, caption=caption, active=active, children=children)
    b["children"][0]["components"][-1]["fontSize"] = size
    return b


def _aligned(name, t, rect, alignment, size=20):
    return obj(name, components=[{"type": "RectTransform", "rect": rect},
                                 dict(text(t), alignment=alignment, fontSize=size)])


def _top_caption(name, t, size):
    """A caption along the top of its parent's rectangle (it has none of its own, so it is the
    picture's own label)."""
    return obj(name, components=[dict(text(t), alignment="UpperCenter", fontSize=size)])


DARK_TEXT = [0.12, 0.12, 0.14, 1]
LIGHT_TEXT = [0.97, 0.97, 0.95, 1]


def _plate(name, rect):
    """A dark see-through plate under a caption that stands on the sky, so that it reads on
    each of the three skies."""
    return obj(name, components=[{"type": "RectTransform", "rect": rect}, image(color=[0.08, 0.09, 0.12, 0.55])])
# The win panel's star plates and their ink.
STAR_PLATE, STAR_INK = [0.98, 0.82, 0.2, 1], [0.35, 0.25, 0.02, 1]

# The level tiles: 6 columns by 5 rows, one centred group.
LEVEL_TILE_W, LEVEL_TILE_H, LEVEL_TILE_GAP, LEVEL_TILE_COLS = 132, 98, 12, 6
LEVEL_GRID_TOP = 650


def _grid_rect(n):
    rows = (n + LEVEL_TILE_COLS - 1) // LEVEL_TILE_COLS
    w = LEVEL_TILE_COLS * LEVEL_TILE_W + (LEVEL_TILE_COLS - 1) * LEVEL_TILE_GAP
    h = rows * LEVEL_TILE_H + (rows - 1) * LEVEL_TILE_GAP
    return [640 - w // 2, LEVEL_GRID_TOP - h, w, h]


def _tile_rect(k, n):
    x0, _, _, _ = _grid_rect(n)
    col, row = k % LEVEL_TILE_COLS, k // LEVEL_TILE_COLS
    return [x0 + col * (LEVEL_TILE_W + LEVEL_TILE_GAP),
            LEVEL_GRID_TOP - LEVEL_TILE_H - row * (LEVEL_TILE_H + LEVEL_TILE_GAP), LEVEL_TILE_W, LEVEL_TILE_H]


def _group(name, n, children):
    """One of the level select's parallel groups (tiles, stars, times, locks), laid over the
    same grid so that each stays one centred block."""
    return obj(name, components=[{"type": "RectTransform", "rect": _grid_rect(n)}], children=children)


def _level_select(n):
    sel = "Canvas/LevelSelect"
    tiles, stars, times, locks = [], [], [], []
    for k in range(n):
        x, y, w, h = _tile_rect(k, n)
        tiles.append(obj("Level%d" % k, components=[
            {"type": "RectTransform", "rect": [x, y, w, h]}, image("level_tile"),
            button(call(sel, "LevelSelect.SelectLevel", k),
                   call("Utility", "MainUtility.SetTrue", ref(sel + "/Dialog")))],
            children=[_top_caption("Number", str(k + 1), 30)]))
        # The star pictures, gold plates with their row of stars as the win panel shows
        # them, lie on one another: each is opaque, so the highest shown (the last, drawn on
        # top) is the one seen.
        for s in (1, 2, 3):
            stars.append(obj("S%d_%d" % (s, k), active=False, components=[
                {"type": "RectTransform", "rect": [x + 16, y + 30, w - 32, 26]},
                image(color=STAR_PLATE)],
                children=[label("Stars", level_shell.STAR_ROWS[s], size=20, color=STAR_INK)]))
        times.append(obj("Time%d" % k, components=[
            {"type": "RectTransform", "rect": [x, y + 4, w, 24]},
            dict(text("00:00"), alignment="MiddleCenter", fontSize=16)]))
        locks.append(obj("Lock%d" % k, components=[
            {"type": "RectTransform", "rect": [x, y, w, h]}, image("lock", color=[0.55, 0.57, 0.62, 1], blocker=True)]))
    lists = {
        "Locks": [ref(sel + "/Locks/Lock%d" % k) for k in range(n)],
        "star1Level": [ref(sel + "/Stars/S1_%d" % k) for k in range(n)],
        "star2Level": [ref(sel + "/Stars/S2_%d" % k) for k in range(n)],
        "star3Level": [ref(sel + "/Stars/S3_%d" % k) for k in range(n)],
        "bestTime": [ref(sel + "/Times/Time%d" % k) for k in range(n)],
    }
    dialog = obj("Dialog", active=False, components=[
        {"type": "ChosenLevelCaption", "caption": ref(sel + "/Dialog/Box/Title")}], children=_modal([440, 220, 400, 240], [
        label("Title", "", [460, 390, 360, 50], size=32, color=DARK_TEXT),
        label("Question", "Play this level?", [460, 340, 360, 40], size=22, color=DARK_TEXT),
        _key("Play", [470, 250, 160, 70], call(sel, "LevelSelect.SelectLevelNow"),
             call(sel, "MainMenu.LoadLevel", level_kit.LEVEL_SCENE), size=26),
        _key("Cancel", [650, 250, 160, 70], call("Utility", "MainUtility.SetFalse", ref(sel + "/Dialog")))]))
    return obj("LevelSelect", active=False, components=[
        dict({"type": "LevelSelect", "currentMenu": ref("Canvas/Main"), "nextMenu": ref(sel),
              "selectDialog": ref(sel + "/Dialog"), "loading": ref("Canvas/Loading")}, **lists),
        {"type": "MainMenu", "Loading": ref("Canvas/Loading")},
        {"type": "LevelTileFaces", "Locks": lists["Locks"],
         "numbers": [ref(sel + "/Buttons/Level%d/Number" % k) for k in range(n)],
         "times": lists["bestTime"]}], children=[
        _plate("TitlePlate", [440, 662, 400, 48]),
        label("Title", "Choose a level", [440, 664, 400, 44], size=30, color=LIGHT_TEXT),
        _group("Buttons", n, tiles), _group("Stars", n, stars), _group("Times", n, times),
        _group("Locks", n, locks),
        _key("Back", [40, 30, 140, 56], call("Utility", "MainUtility.SetTrue", ref("Canvas/Main")),
             call("Utility", "MainUtility.SetFalse", ref(sel))),
        # Picking a level opens this dialog; its Play loads the level scene.
        dialog,
    ])


# The steering choices for the on-screen controls, as "ControlType" numbers them.
STEERING = [("Buttons", 1), ("Wheel", 0), ("Tilt", 3)]


def _marked_row(st, y, entries):
    """A row of three choices, each with the green bar under it that shows the one in force."""
    row = []
    for j, (name, calls) in enumerate(entries):
        x = 480 + 150 * j
        row.append(_key(name, [x, y, 140, 56], *calls, children=[
            obj("Current", active=False, components=[{"type": "RectTransform", "rect": [x + 10, y - 12, 120, 8]},
                                                     image(color=[0.1, 0.75, 0.3, 1])])]))
    return row


def _settings():
    st = "Canvas/Settings"
    box = st + "/Box"
    qualities = [("Low", "ayar.low"), ("Medium", "ayar.med"), ("High", "ayar.yuksek")]
    quality_buttons = _marked_row(st, 454, [(name, [call(st, op)]) for name, op in qualities])
    steering_buttons = _marked_row(st, 376, [(name, [call(st, "ControllSelection.SelectControl", k)])
                                             for name, k in STEERING])
    for j, b in enumerate(steering_buttons):  # plain tiles (a sprite named for a wheel draws round)
        b["components"][1]["sprite"] = asset("button_steering_%d" % j)
    erase = box + "/Confirm"
    items = [
        label("Title", "Settings", [320, 590, 640, 50], size=34, color=DARK_TEXT),
        label("VolumeCaption", "Volume", [340, 530, 130, 40], size=22, color=DARK_TEXT),
        obj("Volume", components=[{"type": "RectTransform", "rect": [480, 530, 430, 40]},
                                  {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1,
                                   "onValueChanged": [call(st, "ayar.setvolume")]},
                                  # Also the master volume, which the desktop remembers.
                                  {"type": "MasterVolumeSlider"}]),
        label("QualityCaption", "Quality", [340, 462, 130, 40], size=22, color=DARK_TEXT),
    ] + quality_buttons + [
        # How the on-screen controls steer the truck from the next level on.
        label("SteeringCaption", "Steering", [340, 384, 130, 40], size=22, color=DARK_TEXT),
    ] + steering_buttons + [
        _aligned("SteeringHint", "For the on-screen controls. Tilt on a desktop: Z and X, or a pad's right stick",
                 [340, 338, 600, 26], "MiddleCenter", size=16),
        _key("NoAds", [340, 278, 170, 56], call("Control", "kontrol.noads"),
             call("Utility", "MainUtility.SetTrue", ref(box + "/AdsOff")), caption="No ads"),
        _key("Erase", [520, 278, 210, 56], call("Utility", "MainUtility.SetTrue", ref(erase)),
             caption="Erase progress", size=20),
        controls_screen.settings_button([740, 278, 170, 56]),
        # Shown once "No ads" is pressed: its removebanner hides the banner at once (the
        # switch itself takes effect from the menu's next start).
        obj("AdsOff", active=False, components=[{"type": "RectTransform", "rect": [340, 244, 170, 30]},
                                                dict(text("Ads are off"), alignment="MiddleCenter",
                                                     fontSize=16, color=DARK_TEXT),
                                                {"type": "removebanner"}]),
        _key("Close", [560, 180, 160, 56], call("Utility", "MainUtility.SetFalse", ref(st))),
        obj("Confirm", active=False, children=_modal([440, 220, 400, 220], [
            label("Question", "Erase all progress?", [460, 360, 360, 50], size=24, color=DARK_TEXT),
            _key("Yes", [480, 250, 140, 60], call(st, "ayar.delete"),
                 call("Utility", "MainUtility.SetFalse", ref(erase))),
            _key("No", [660, 250, 140, 60], call("Utility", "MainUtility.SetFalse", ref(erase)))])),
    ]
    return obj("Settings", active=False, components=[
        {"type": "ayar", "muzik": ref("Music"), "muzik2": ref("Ambience")},
        {"type": "QualityMarks", "marks": [ref(box + "/%s/Current" % name) for name, _ in qualities]},
        {"type": "ControllSelection"},
        {"type": "SteeringMarks", "marks": [ref(box + "/%s/Current" % name) for name, _ in STEERING],
         "schemes": [k for _, k in STEERING]}],
        children=_modal([320, 160, 640, 490], items))


# The statistics screen's experience bar runs to this many points (a win pays its coins in
# points too).
XP_BAR_MAX = 10000


def _statistics():
    st = "Canvas/Statistics"
    box = st + "/Box"
    rows = [("Passed", "Levels passed"), ("Failed", "Levels failed"), ("Cleared", "New levels cleared"),
            ("Collisions", "Collisions"), ("Coins", "Coins")]
    items = [label("Title", "Statistics", [360, 550, 560, 50], size=34, color=DARK_TEXT)]
    for k, (name, caption) in enumerate(rows):
        y = 490 - 56 * k
        items.append(obj(name, children=[
            _aligned("Caption", caption, [380, y, 320, 40], "MiddleLeft", size=22),
            _aligned("Value", "0", [700, y, 200, 40], "MiddleRight", size=22)]))
    items += [
        _aligned("XpCaption", "Experience", [380, 206, 150, 40], "MiddleLeft", size=22),
        obj("XpBar", components=[{"type": "RectTransform", "rect": [536, 212, 250, 28]},
                                 {"type": "Slider", "minValue": 0, "maxValue": XP_BAR_MAX, "value": 0,
                                  "interactable": False, "wholeNumbers": True}]),
        _aligned("XpValue", "0", [790, 206, 110, 40], "MiddleRight", size=22),
        _key("Back", [560, 130, 160, 56], call("Utility", "MainUtility.SetFalse", ref(st))),
    ]
    for item in items:  # dark ink on the light box
        for child in [item] + item.get("children", []):
            for comp in child.get("components", []):
                if comp.get("type") == "Text" and "color" not in comp:
                    comp["color"] = DARK_TEXT
    value = lambda name: ref("%s/%s/Value" % (box, name))
    return obj("Statistics", active=False, components=[
        {"type": "Statistics", "TotalPassed": value("Passed"), "TotalFailed": value("Failed"),
         "PassedLevels": value("Cleared"), "TotalCollisions": value("Collisions"),
         "TotalScores": value("Coins"), "levelXpTXT": ref(box + "/XpValue"), "levelXP": ref(box + "/XpBar")}],
        children=_modal([340, 110, 600, 500], items))


def _main_menu():
    main = "Canvas/Main"
    gift = obj("Gift", components=[
        {"type": "RectTransform", "rect": [1040, 500, 200, 120]},
        image("gift"),
        button(call("Gift", "DailyRewardads.GiftClick")),
        {"type": "AudioSource", "clip": clip("gift_jingle")}], children=[
        _top_caption("Caption", "Daily gift", 24),
        # The countdown keeps minutes and seconds; the hours left stand before it.
        _aligned("Hours", "", [1040, 526, 74, 40], "MiddleRight"),
        _aligned("Timer", "Ready!", [1120, 526, 120, 40], "MiddleLeft")])
    rating = obj("RatePrompt", components=[{"type": "RectTransform", "rect": [40, 180, 270, 170]},
                                           image(color=[0.93, 0.93, 0.9, 0.92])], children=[
        label("Question", "Enjoying haulpark? Rate it in the store.", [52, 262, 246, 76], size=20,
              color=DARK_TEXT),
        _key("RateNow", [52, 194, 120, 56], call("Rating", "ratesistem.ratekaydet"), call("Menu", "giris.rate"),
             caption="Rate now", size=20),
        _key("Later", [180, 194, 118, 56], call("Utility", "MainUtility.SetFalse", ref(main + "/RatePrompt")),
             size=20)])
    return obj("Main", children=[
        _plate("TitlePlate", [440, 616, 400, 80]),
        label("Title", "haulpark", [440, 616, 400, 80], size=52, color=LIGHT_TEXT),
        _key("Play", [520, 250, 240, 84], call("Utility", "MainUtility.SetTrue", ref("Canvas/LevelSelect")),
             call("Utility", "MainUtility.SetFalse", ref(main)), size=32),
        _key("Garage", [540, 160, 200, 70], call("Utility", "MainUtility.LoadLevel", "Garage"), size=24),
        _key("Settings", [540, 74, 200, 70], call("Utility", "MainUtility.SetTrue", ref("Canvas/Settings")), size=24),
        _key("More", [40, 40, 180, 56], call("Menu", "giris.more"), caption="More games", size=20),
        _key("Rate", [40, 106, 180, 56], call("Menu", "giris.rate"), size=20),
        _key("Statistics", [1060, 172, 180, 56], call("Utility", "MainUtility.SetTrue", ref("Canvas/Statistics")),
             call("Canvas/Statistics", "Statistics.LoadState"), size=20),
        _key("Exit", [1100, 40, 140, 56], call("Utility", "MainUtility.SetTrue", ref("Canvas/ExitMenu"))),
        _key("FreeDrive", [1060, 106, 180, 56], call("Utility", "MainUtility.LoadLevel", "FreeDrive"), caption="Free drive", size=20),
        gift,
        rating,
        obj("Extras", children=[
            _plate("SkyPlate", [32, 592, 272, 96]),
            label("SkyCaption", "Sky", [40, 656, 256, 30], size=18, color=LIGHT_TEXT),
            _key("Sky1", [40, 600, 80, 52], call("Control", "kontrol.skydegis"), caption="Day", size=18),
            _key("Sky2", [128, 600, 80, 52], call("Control", "kontrol.skydegis2"), caption="Dusk", size=18),
            _key("Sky3", [216, 600, 80, 52], call("Control", "kontrol.skydegis3"), caption="Night", size=18),
            # Developer shortcuts: shown in a developer's run only.
            obj("Developer", components=[{"type": "DeveloperOnly"}], children=[
                _key("UnlockLevels", [40, 520, 200, 52], call("Control", "kontrol.unlocklevels"),
                     caption="All levels", size=20),
                _key("UnlockTrucks", [40, 460, 200, 52], call("Control", "kontrol.alltruck"),
                     caption="All trucks", size=20),
                _key("UnlockParts", [40, 400, 200, 52], call("Control", "kontrol.tummodifyeac"),
                     caption="All parts", size=20)]),
        ]),
    ])


# --- The main menu's ambient motion: a ground turning slowly under the turntable, two
# bands of cloud drifting at different speeds (the nearer faster: a parallax sky), a wind
# turbine turning on the horizon, and a small plane that crosses the sky once a visit and
# is removed when it has flown out of sight.

def _draw(mesh, size, material, center=None):
    """A shape drawn in a material stated here (these materials are the menu's own)."""
    if not scene_kit.LOOK:
        return [{"type": "MeshRenderer", "materials": [material]}]
    mf = {"type": "MeshFilter", "mesh": mesh, "size": size}
    if center:
        mf["center"] = center
    return [mf, {"type": "MeshRenderer", "materials": [material]}]


GROUND = {"asset": "MenuGround", "color": [0.4, 0.56, 0.36, 1], "texture": "grass", "tiling": [60, 60]}
# (object, material, distance, height, width, texture widths per second)
CLOUD_BANDS = [("FarClouds", "MenuCloudsFar", 230, 22, 28, 0.004),
               ("NearClouds", "MenuCloudsNear", 140, 7, 12, 0.01)]
TURBINE_WHITE = {"asset": "MenuTurbine", "color": [0.93, 0.94, 0.95, 1]}
PLANE_PAINT = {"asset": "MenuPlane", "color": [0.85, 0.2, 0.15, 1]}
# The plane: where it starts, how fast it flies, and how long its flight lasts (the fly-out
# clip), after which the fly-out handler removes it.
PLANE_START, PLANE_SPEED, PLANE_FLIGHT = [-150, 11, 100], 9, 34


def _clouds(name, material, distance, height, size):
    look = {"asset": material, "color": [1, 1, 1, 0.96], "texture": "clouds", "tiling": [3, 1]}
    # A plane stood up to face the camera, its texture upright.
    return obj(name, position=[0, 3 + height, -10 + distance], rotation=[-90, 0, 0],
               components=_draw("Plane", [600, 0.01, size], look))


def _turbine():
    blades = [obj("Blade%d" % k, rotation=[0, 0, 120 * k],
                  components=_draw("Cube", [0.45, 5.5, 0.12], TURBINE_WHITE, center=[0, 2.75, 0]))
              for k in range(3)]
    return obj("Turbine", position=[36, 0, 95], rotation=[0, -20, 0], children=[
        obj("Tower", position=[0, 7, 0], components=_draw("Cylinder", [0.7, 14, 0.7], TURBINE_WHITE)),
        obj("Nacelle", position=[0, 14.2, 0.3], components=_draw("Cube", [0.9, 0.9, 2], TURBINE_WHITE)),
        # Its blades face the menu's camera and turn about the rotor's forward.
        obj("Rotor", position=[0, 14.2, -0.8], components=[{"type": "EffectRotate", "rotation": [0, 0, -36]}],
            children=blades)])


def _plane():
    prop = obj("Propeller", position=[0, 0, 2.1], components=[{"type": "EffectRotate", "rotation": [0, 0, 900]}],
               children=[obj("Blade", components=_draw("Cube", [2.2, 0.2, 0.08], TURBINE_WHITE))])
    return obj("Flyby", position=PLANE_START, rotation=[0, 90, 0], components=[
        # Along its own forward, which its yaw turns across the sky.
        {"type": "EffectMoveBy", "moveby": [0, 0, PLANE_SPEED]},
        {"type": "Animation", "clip": asset("flyover", PLANE_FLIGHT), "playAutomatically": True},
        {"type": "AnimationEndEvent", "onEnd": [call("Scenery/Flyby", "FlyOutEndHandler.FlyOutEnded")]},
        {"type": "FlyOutEndHandler"}], children=[
        obj("Body", components=_draw("Cube", [0.9, 0.9, 4], PLANE_PAINT)),
        obj("Wings", position=[0, 0.2, 0.4], components=_draw("Cube", [6.5, 0.12, 1.1], PLANE_PAINT)),
        obj("Tail", position=[0, 0.6, -1.8], components=_draw("Cube", [0.12, 1.1, 0.7], PLANE_PAINT)),
        obj("Elevator", position=[0, 0.1, -1.8], components=_draw("Cube", [2.2, 0.1, 0.6], PLANE_PAINT)),
        prop])


def _ambient():
    # The Parallax images are the materials' handles: no rectangle, so nothing is drawn of
    # them; the scroll shows on the cloud bands, which share their materials.
    handles = [obj(name, components=[{"type": "Image", "color": [1, 1, 1, 0], "material": {"asset": mat}},
                                     {"type": "Parallax", "speed": speed}])
               for name, mat, _, _, _, speed in CLOUD_BANDS]
    return [
        obj("Ground", position=[0, -0.12, 8], components=[{"type": "GroundRotate"}] + _draw(
            "Cylinder", [400, 0.1, 400], GROUND)),
        obj("Scenery", children=[_clouds(n, m, d, h, w) for n, m, d, h, w, _ in CLOUD_BANDS]
            + [_turbine(), _plane()]),
        obj("SkyScroll", children=handles),
    ]


def giris():
    n = level_kit.COUNT
    lk = Looks()
    skies = [lk.mat("SkyDay"), lk.mat("SkyDusk"), lk.mat("SkyNight")]
    doc = {"scene": "giris", "objects": [
        obj("Utility", components=[{"type": "MainUtility", "Loading": ref("Canvas/Loading"),
                                    "exitMenu": ref("Canvas/ExitMenu"), "startingScore": 1400}]),
        # A level's "Level select" comes back here with the level select open.
        obj("Return", components=[{"type": "LevelSelectReturn", "levelSelect": ref("Canvas/LevelSelect"),
                                   "mainPanel": ref("Canvas/Main")}]),
        obj("Sky", components=[{"type": "RenderSettings", "skybox": skies[0]}]),
        obj("Sun", rotation=[40, 120, 0], components=[{"type": "Light", "intensity": 1}]),
        _music("Music", "menu_music"),
        _music("Ambience", "city_ambience"),
        obj("Menu", components=[{"type": "giris"}]),
        obj("Control", components=[{"type": "kontrol", "reklamlar": ref("Canvas/Ads"),
                                    "bir": asset("SkyDay"), "iki": skies[1], "uc": skies[2]}]),
        obj("Rating", components=[{"type": "ratesistem", "ratepanel": ref("Canvas/Main/RatePrompt")}]),
        obj("Gift", components=[
            {"type": "DailyRewardads", "msToWait": 86400000, "button": ref("Canvas/Main/Gift"),
             "GiftTimer": ref("Canvas/Main/Gift/Timer"), "ses": ref("Canvas/Main/Gift"),
             "parasistemi": ref("Wallet")},
            {"type": "GiftHours", "gift": ref("Gift"), "hoursText": ref("Canvas/Main/Gift/Hours")}]),
        obj("Wallet", components=[{"type": "AudioSource"},
                                  {"type": "T_Money", "totalMoneyKey": "Coins", "totalMoneyText": ref("Canvas/Coins"),
                                   "buyClip": clip("till"), "errorClip": clip("beep")}]),
        # The turntable with the chosen truck on it.
        obj("Showroom", position=[0, 0, 8], components=[
            {"type": "Rotator", "dir": [0, 20, 0]},
            {"type": "ShowroomTruck", "trucks": trucks.garage_paths()}], children=[
            obj("Floor", position=[0, -0.05, 0], components=lk.shape("Cylinder", [12, 0.1, 12], "concrete"))]),
        # The truck stands above the middle column of buttons, under the title.
        obj("Camera", tag="MainCamera", position=[0, 3, -10], rotation=[15, 0, 0],
            components=[{"type": "Camera", "fieldOfView": 60}, {"type": "MenuCamera"}]),
    ] + _ambient() + [
        obj("Canvas", children=[
            _plate("CoinsPlate", [1040, 660, 200, 40]),
            label("Coins", "", [1040, 660, 200, 40], size=24, color=LIGHT_TEXT),
            # The advertisements: saved hidden, shown by kontrol at its start unless the
            # player turned them off, so that then the banner is not even made.
            obj("Ads", active=False, components=[{"type": "RectTransform", "rect": [480, 0, 320, 50]},
                                                 image("ad_banner")],
                children=[obj("Banner", components=[{"type": "banner"}])]),
            _main_menu(), _level_select(n), _settings(), controls_screen.panel(), _statistics(),
            obj("ExitMenu", active=False, children=_modal([440, 250, 400, 220], [
                label("Question", "Leave the game?", [460, 390, 360, 50], size=26, color=DARK_TEXT),
                _key("Yes", [480, 280, 140, 60], call("Utility", "MainUtility.Exit")),
                _key("No", [660, 280, 140, 60], call("Utility", "MainUtility.SetFalse", ref("Canvas/ExitMenu")))])),
            obj("Loading", active=False, components=[text("Loading...")]),
        ]),
    ]}
    write("scenes/giris.json", doc)


def _text(name, t, rect=None, size=18, alignment="MiddleCenter", **style):
    """A label with its own alignment: over `rect`, else over its parent's rectangle."""
    comps = [{"type": "RectTransform", "rect": rect}] if rect else []
    return obj(name, components=comps + [dict(text(t), alignment=alignment, fontSize=size, **style)])


def _dialog(name, box, *children, active=False, dim=0.55):
    """A modal panel: a dim screen that takes every press (a blocker), its box, then its
    controls."""
    return obj(name, active=active, children=_backdrop_garage(box, dim) + list(children))


def _backdrop_garage(box, dim=0.55):
    return _backdrop(box) if dim == 0.55 else [
        obj("Dim", components=[{"type": "RectTransform", "rect": [0, 0, 1280, 720]},
                               image(color=[0, 0, 0, dim], blocker=True)]),
        obj("Box", components=[{"type": "RectTransform", "rect": box},
                               {"type": "Image", "color": [0.93, 0.93, 0.9, 1]}])]


def _coin_offers():
    """The shop's two video offers: each copies its controller only while its video runs."""
    for name, controller in (("coins500", {"type": "odullupara"}),
                             ("coins2500", {"type": "odullufinish", "totalMoneyKey": "Coins"})):
        write("prefabs/shop/%s.json" % name, {"objects": [obj(name.capitalize(), components=[controller])]})


def shop():
    _coin_offers()

    def offer(name, rect, amount, template):
        b = _btn(name, rect, call("Canvas/" + name, "VideoOffer.Offer"), caption="Watch a video: %d coins" % amount)
        b["components"].append({"type": "VideoOffer", "controller": {"prefab": template},
                                "button": ref("Canvas/" + name), "caption": ref("Canvas/%s/Label" % name),
                                "wallet": ref("Wallet")})
        return b

    doc = {"scene": "Shop", "objects": [
        obj("Utility", components=[{"type": "MainUtility", "Loading": ref("Canvas/Loading"),
                                    "exitMenu": ref("Canvas/ExitMenu")}]),
        obj("Wallet", components=[{"type": "AudioSource"},
                                  {"type": "T_Money", "totalMoneyKey": "Coins", "totalMoneyText": ref("Canvas/Coins"),
                                   "buyClip": clip("till"), "errorClip": clip("beep")}]),
        obj("Camera", tag="MainCamera", components=[{"type": "Camera"}]),
        obj("Canvas", children=[
            _label("Coins", "", [1060, 650, 200, 50], size=24),
            _label("Title", "Coin shop", [440, 540, 400, 60], size=40),
            _label("Hint", "Watch a video to its end and the coins are yours.", [340, 480, 600, 40], size=20),
            offer("Watch500", [330, 310, 300, 120], 500, "prefabs/shop/coins500"),
            offer("Watch2500", [650, 310, 300, 120], 2500, "prefabs/shop/coins2500"),
            _btn("Back", [30, 650, 150, 50], call("Utility", "MainUtility.LoadLevel", "Garage")),
            _dialog("ExitMenu", [460, 250, 360, 220],
                    _label("Question", "Quit the game?", [480, 390, 320, 50], size=26),
                    _btn("Yes", [480, 280, 150, 60], call("Utility", "MainUtility.Exit")),
                    _btn("No", [650, 280, 150, 60], call("Utility", "MainUtility.SetFalse", ref("Canvas/ExitMenu")))),
            _dialog("Loading", [490, 320, 300, 80], _label("Text", "Loading...", [490, 320, 300, 80], size=28)),
        ]),
    ]}
    write("scenes/shop.json", doc)


# Part prices: item 0 of every kind is the free one the first run owns.
def _prices(count, step, first=0):
    return [first] + [step * k for k in range(1, count)]


# Each kind's item names, by item index (tiles and the Buy window).
PART_NAMES = {
    "ring": ["Steel", "Chrome", "Spoke", "Star", "Deep dish", "Racing"],
    "teker": ["Standard", "Road", "All-season", "Wide", "Mud", "Snow", "Sport", "Heavy", "Off-road", "Monster"],
    "sticker": ["Stripe", "Flame", "Checker", "Wave", "Star", "Lightning", "Tribal", "Racing", "Dots", "Camo"],
    "horn": ["Classic", "Air horn", "Twin", "Train", "Deep"],
    "guard": ["Basic", "Steel", "Bull bar", "Chrome", "Heavy", "Mesh", "Twin bar", "Road train", "Grille", "Push bar"],
    "roof": ["Basic", "Spoiler", "Light bar", "Visor", "Rack", "Deflector", "Beacon", "Sun visor", "Air dam", "Horns"],
    "exhaust": ["Short", "Single", "Chrome", "Tall", "Twin", "Stack", "Curved", "Straight", "Big stack", "Smoke"],
}
# The kinds' names in the shop's ItemType order (Ring, Horn, Guard, Roof, Exhaust, Teker, Sticker).
KIND_NAMES = ["Rims", "Horn", "Guard", "Roof", "Exhaust", "Wheels", "Sticker"]

KINDS = [  # (folder, selection type, select op, shop key, item count, price list)
    ("Rims", "T_RingSelection", "SelectRing", "ring", trucks.RIMS, _prices(trucks.RIMS, 300)),
    ("Wheels", "T_TekerSelection", "SelectRing", "teker", trucks.OTHERS, _prices(trucks.OTHERS, 250)),
    ("Stickers", "T_StickerSelection", "SelectRing", "sticker", trucks.OTHERS, _prices(trucks.OTHERS, 150)),
    ("Horns", "T_HornSelection", "SelectHorn", "horn", trucks.HORNS, _prices(trucks.HORNS, 200)),
    ("Guards", "T_GuardSelection", "SelectGuard", "guard", trucks.OTHERS, _prices(trucks.OTHERS, 400)),
    ("Roofs", "T_RoofSelection", "SelectRoof", "roof", trucks.OTHERS, _prices(trucks.OTHERS, 350)),
    ("Exhausts", "T_ExhaustSelection", "SelectExhaust", "exhaust", trucks.OTHERS, _prices(trucks.OTHERS, 300)),
]

# The customisation menu: a column of tabs at the left, and one page at a time along the
# foot of the screen, above the banner. A page is one centred group, so it keeps together
# on any width.
PAGE = [370, 60, 740, 232]
PAGE_TITLE = [370, 256, 740, 34]
TILE_W, TILE_H = 140, 90
PAINT_NAMES = ["White", "Red", "Blue", "Green", "Yellow", "Black", "Orange", "Grey"]
WHEEL_PAINTS = [("White", "beyaz", [1, 1, 1, 1]), ("Red", "kirmzi", [1, 0, 0, 1]),
                ("Yellow", "sari", [1, 0.92, 0.02, 1]), ("Black", "siyah", [0, 0, 0, 1]),
                ("Cyan", "mavi", [0, 1, 1, 1])]
WHITE_TEXT = [1, 1, 1, 1]


def _ink_on(colour):
    """Dark text on a light colour, white on a dark one."""
    r, g, b = colour[:3]
    return [0.1, 0.1, 0.1, 1] if 0.3 * r + 0.55 * g + 0.15 * b > 0.5 else WHITE_TEXT


def _swatch(name, rect, colour, *calls):
    """A paint button in its own colour, its colour's name on it."""
    return obj(name, components=[{"type": "RectTransform", "rect": rect}, image(color=colour), button(*calls)],
               children=[label("Label", name, size=16, color=_ink_on(colour))])


def _tile(base, sel_type, op, key, j, rect):
    """One part: its name, its price (the selection writes the digits) and a lock sign
    along its foot while the shown truck does not own it. The lock lets a press through:
    a locked part is pressed to preview it and open the Buy window."""
    x, y, w, h = rect
    return obj("I%d" % j, components=[{"type": "RectTransform", "rect": rect},
                                      image(color=[0.86, 0.88, 0.9, 0.95]),
                                      button(call(base, "%s.%s" % (sel_type, op), j))], children=[
        label("Name", PART_NAMES[key][j], [x + 4, y + h - 34, w - 8, 30], size=17),
        _text("Price", "", [x + 4, y + 30, 70, 24], size=16, alignment="MiddleRight"),
        _text("Coins", "coins", [x + 78, y + 30, w - 82, 24], size=14, alignment="MiddleLeft"),
        obj("Lock", active=False, components=[{"type": "RectTransform", "rect": [x + 4, y + 4, w - 8, 24]},
                                              image(color=[0.2, 0.2, 0.24, 0.9])],
            children=[label("Label", "Locked", size=14, color=WHITE_TEXT)])])


def _page(name, title, children, components=None, active=False, rect=PAGE):
    return obj(name, active=active, components=[{"type": "RectTransform", "rect": rect}] + (components or []),
               children=[label("Title", title, PAGE_TITLE, size=22)] + children)


def _customize(cz):
    """The customisation menu (Canvas/Customize): the seven part pages, body paint, the free
    paint that a video opens, wheel paint and the plate."""
    pages = []
    for folder, sel_type, op, key, count, prices in KINDS:
        base = "%s/%s" % (cz, folder)
        tiles = [_tile(base, sel_type, op, key, j, _grid(j, 5, PAGE[0], 160, TILE_W, TILE_H)) for j in range(count)]
        pages.append(_page(folder, folder, tiles, components=[{"type": sel_type}], active=folder == "Rims"))
    picker = cz
    paint_row = lambda op: [_swatch(n, [374 + 92 * j, 140, 84, 64], trucks.PALETTE[j], call(picker, "ColorPicker." + op, j))
                            for j, n in enumerate(PAINT_NAMES)]
    pages.append(_page("Paint", "Paint: 50 coins a coat", paint_row("SetColor") + [
        garage_parts.video_offer(cz + "/Paint/WatchForPaint", [620, 66, 240, 56], "Free paint", "free_paint",
                                 freePanel=cz + "/FreePaint", paidPanel=cz + "/Paint"),
        _text("Hint", "(watch a video)", [870, 66, 200, 56], size=16, alignment="MiddleLeft")]))
    # The free panel is the paid panel's sibling: the video's reward shows one and hides the other.
    pages.append(_page("FreePaint", "Free paint: pick a colour", paint_row("SetColorads") + [
        _btn("Done", [660, 66, 160, 56], call("Utility", "MainUtility.SetFalse", ref(cz + "/FreePaint")),
             call("Utility", "MainUtility.SetTrue", ref(cz + "/Paint")))]))
    wheel = "%s/WheelPaint" % cz
    pages.append(_page("WheelPaint", "Wheel paint: 300 coins a set", [
        _swatch(n, [495 + 100 * j, 140, 90, 64], colour, call(wheel, "tekerboya." + op))
        for j, (n, op, colour) in enumerate(WHEEL_PAINTS)] + [
        _text("BalanceCaption", "Balance when opened:", [380, 70, 220, 44], size=18, alignment="MiddleRight"),
        _text("Balance", "", [605, 70, 145, 44], size=18, alignment="MiddleLeft"),
        # Red or yellow for a watched video: each copies its own controller for its video.
        garage_parts.video_offer(wheel + "/WatchForRed", [760, 70, 170, 44], "Free red (video)", "wheel_red", size=16),
        garage_parts.video_offer(wheel + "/WatchForYellow", [940, 70, 170, 44], "Free yellow (video)", "wheel_yellow",
                                 size=16)],
        components=[{"type": "tekerboya", "teker": asset("WheelPaint"), "totalMoneyKey": "Coins",
                     "totalMoneyText": ref(wheel + "/Balance")}]))
    pages.append(_page("Plate", "Licence plate", [
        _text("Caption", "Plate text", [480, 150, 150, 44], size=18, alignment="MiddleRight"),
        _btn("Save", [860, 150, 160, 44], call(cz + "/Plate", "plakasistem.SaveUsername"), caption="Save plate")],
        components=[{"type": "InputField"}, {"type": "plakasistem", "yazi": ref(cz + "/Plate")}],
        rect=[640, 150, 210, 44]))
    page_names = [p["name"] for p in pages]
    tab_pages = [n for n in page_names if n != "FreePaint"]
    captions = {"WheelPaint": "Wheel paint"}

    def tab(k, shown):
        calls = [call("Utility", "MainUtility.SetFalse", ref("%s/%s" % (cz, n))) for n in page_names if n != shown]
        b = _btn(shown, [30, 590 - 56 * k, 170, 48], *(calls + [call("Utility", "MainUtility.SetTrue",
                                                                       ref("%s/%s" % (cz, shown)))]),
                 caption=captions.get(shown, shown))
        b["components"][1]["sprite"] = asset("tab_%d" % k)  # a plain tab, whatever its page's name
        return b
    shop_window = _dialog(
        # At the right, beside the truck, so that the previewed part stays in view.
        "ShopWindow", [890, 276, 360, 236],
        label("Title", "Buy", [900, 460, 340, 40], size=26),
        label("Item", "", [900, 420, 340, 36], size=22),
        label("Price", "", [900, 384, 340, 32], size=20),
        _btn("BuyButton", [905, 296, 160, 60], call("Shop", "T_Shop.BuyItem"), caption="Buy"),
        _btn("Close", [1075, 296, 160, 60], call("Shop", "T_Shop.ShowWindow", False)), dim=0.25)
    shop_window["components"] = [{
        "type": "ShopOfferLabel", "shop": ref("Shop"), "itemText": ref(cz + "/ShopWindow/Item"),
        "priceText": ref(cz + "/ShopWindow/Price"), "kindNames": KIND_NAMES,
        **{key + "Names": PART_NAMES[key] for key in PART_NAMES}}]
    return obj("Customize", active=False, components=[
        {"type": "AudioSource", "clip": clip("paint_spray")},
        {"type": "ColorPicker", "renk": asset(trucks.PAINT), "mini": asset(trucks.PAINT),
         "yeni": asset(trucks.PAINT), "son": asset(trucks.PAINT), "paralar": ref("Wallet"),
         "Colors": trucks.PALETTE, "totalMoneyKey": "Coins", "cahs": ref(cz)}],
        children=pages + [obj("Tabs", children=[tab(k, n) for k, n in enumerate(tab_pages)]),
                          _btn("Back", [30, 650, 150, 50], call("Utility", "MainUtility.SetTrue", ref("Canvas/MainMenu")),
                               call("Utility", "MainUtility.SetTrue", ref("Canvas/SelectButtons")),
                               call("Utility", "MainUtility.SetFalse", ref(cz))),
                          shop_window])


def _upgrade_menu(up):
    """The upgrade dialog: each track's name, level, price of the next step and its button."""
    tracks = (("Engine", "EngineUpgrade"), ("Speed", "SpeedUpgrade"), ("Brakes", "BrakeUpgrade"))
    columns = []
    for j, (name, op) in enumerate(tracks):
        x = 335 + 205 * j
        key = name.rstrip("s")
        columns += [label(key + "Caption", name, [x, 450, 195, 40], size=24),
                    label(key + "Level", "", [x, 410, 195, 36], size=20),
                    label(key + "Price", "", [x, 370, 195, 36], size=20),
                    _btn(key, [x, 290, 195, 64], call("Upgrades", "UpgradeSystem." + op), caption="Upgrade " + name.lower())]
    return _dialog("UpgradeMenu", [320, 150, 640, 440],
                   label("Title", "Upgrades", [340, 520, 600, 50], size=30), *columns,
                   _btn("Close", [560, 180, 160, 60], call("Upgrades", "UpgradeSystem.OpenUpgrade")))


def _not_enough(name):
    return _dialog(name, [440, 230, 400, 260],
                   label("Text", "Not enough coins", [460, 400, 360, 50], size=26),
                   _btn("ToShop", [540, 320, 200, 60], call("Selector", "VehicleSelect.buyFromShop"), caption="Coin shop"),
                   _btn("Close", [540, 250, 200, 60], call("Utility", "MainUtility.SetFalse", ref("Canvas/" + name))))


def garage():
    lk = Looks()
    cz = "Canvas/Customize"
    shop_fields = {"type": "T_Shop", "shopWindow": ref(cz + "/ShopWindow"), "carID": 0, "itemID": 0,
                   "itemType": "Ring", "boxSound": ref("Shop"), "tMoney": ref("Wallet")}
    for folder, sel_type, op, key, count, prices in KINDS:
        base = "%s/%s" % (cz, folder)
        shop_fields[key + "Price"] = prices
        shop_fields[key + "Locks"] = [ref("%s/I%d/Lock" % (base, j)) for j in range(count)]
        shop_fields[key + "PriceTexts"] = [ref("%s/I%d/Price" % (base, j)) for j in range(count)]
    up = "Canvas/UpgradeMenu"
    info = "Canvas/MainMenu/Info"
    tips = ("Power: engine upgrades add torque", "Speed: a higher top speed", "Brakes: shorter stops",
            "Paint and parts change the look only", "Ten trucks: heavier ones turn wider")
    info_panel = obj("Info", components=[{"type": "aracsec", **{f: ref("%s/P%d" % (info, j)) for j, f in
                                                                 enumerate(("bir", "iki", "uc", "dort", "bes"))}}],
                     children=[obj("P%d" % j, active=False, children=[], components=[
                         {"type": "RectTransform", "rect": [880, 466, 370, 90]},
                         dict(text(t), alignment="MiddleCenter", fontSize=20)]) for j, t in enumerate(tips)] + [
        _btn("Prev", [880, 410, 120, 46], call(info, "aracsec.aracdegisgeri"), caption="< Tip"),
        _btn("Next", [1130, 410, 120, 46], call(info, "aracsec.aracdegisileri"), caption="Tip >")])
    sel = "Canvas/SelectButtons"
    doc = {"scene": "Garage", "objects": [
        # "Level select" goes to the main menu with its level select open.
        obj("Return", components=[{"type": "LevelSelectReturn"}]),
        obj("Utility", components=[{"type": "MainUtility", "Loading": ref("Canvas/Loading"),
                                    "exitMenu": ref("Canvas/ExitMenu"), "startingScore": 1400}]),
        obj("Sun", rotation=[60, 40, 0], components=[{"type": "Light", "intensity": 0.9}]),
        obj("Lamp", position=[0, 7, 0], components=[{"type": "Light", "intensity": 1, "range": 20}]),
        _music("Music", "garage_music"),
        obj("Floor", position=[0, -0.5, 0], components=[{"type": "BoxCollider", "size": [40, 1, 40]}]
            + lk.shape("Cube", [40, 1, 40], "floor_garage")),
        obj("Walls", children=[
            obj("Back", position=[0, 4, 14], components=lk.shape("Cube", [30, 8, 0.4], "wall_garage")),
            obj("Left", position=[-14, 4, 0], components=lk.shape("Cube", [0.4, 8, 28], "wall_garage")),
            obj("Right", position=[14, 4, 0], components=lk.shape("Cube", [0.4, 8, 28], "wall_garage"))]),
        obj("Point", position=[0, 0.2, 0], rotation=[0, 150, 0]),
        garage_parts.orbit_camera("Point", 0.2),
        obj("Wallet", components=[{"type": "AudioSource"},
                                  {"type": "T_Money", "totalMoneyKey": "Coins", "totalMoneyText": ref("Canvas/Coins"),
                                   "showOfferWindow": ref("Canvas/OfferWindow"), "buyClip": clip("till"),
                                   "errorClip": clip("beep")}]),
        obj("Selector", components=[{
            "type": "VehicleSelect", "vehicles": trucks.garage_paths(), "point": ref("Point"),
            "Values": trucks.PRICES, "Lock": ref(sel + "/Lock"), "Shop": ref("Canvas/ShopPanel"),
            "Buy": ref(sel + "/Buy"), "vehiclePriceText": ref(sel + "/Price"), "Loading": ref("Canvas/Loading"),
            "modsec": ref("Canvas/ModeSelect"), "mainMenu": ref("Canvas/MainMenu"),
            "customizeMenu": ref(cz), "selectButtons": ref(sel)}]),
        obj("Shop", components=[{"type": "AudioSource", "clip": clip("box_open")}, shop_fields]),
        obj("Upgrades", components=[
            {"type": "AudioSource", "clip": clip("box_open")},
            {"type": "UpgradeSystem", "maxUpgradeLevel": 10,
             "EngineTXT": ref(up + "/EngineLevel"), "SpeedTXT": ref(up + "/SpeedLevel"), "BrakeTXT": ref(up + "/BrakeLevel"),
             "enginePrice": [500 + 150 * k for k in range(10)], "speedPrice": [400 + 120 * k for k in range(10)],
             "brakePrice": [300 + 100 * k for k in range(10)],
             "enginePriceText": ref(up + "/EnginePrice"), "speedPriceText": ref(up + "/SpeedPrice"),
             "brakePriceText": ref(up + "/BrakePrice"), "boxSound": ref("Upgrades"), "Shop": ref("Canvas/ShopPanel"),
             # The garage's own menu steps aside while the upgrades show.
             "upgradeMenu": ref(up), "controlls": ref("Canvas/MainMenu")}]),
        obj("GarageSign", position=[0, 6, 13.7], components=[text("")]),
        obj("Canvas", children=[
            # First, so that every control of the garage lies over it.
            garage_parts.drag_area(),
            _label("Coins", "", [1060, 650, 200, 50], size=24),
            obj("GarageName", components=[{"type": "RectTransform", "rect": [556, 652, 180, 44]}, {"type": "InputField"},
                                          {"type": "garajad", "yazi": ref("Canvas/GarageName"), "plaka": ref("GarageSign"),
                                           "asd": ref("Canvas/GarageName/Label")}],
                children=[_text("Caption", "Garage name", [430, 652, 120, 44], size=16, alignment="MiddleRight"),
                          _label("Label", "", [430, 612, 422, 34], size=20),
                          _btn("Save", [742, 652, 130, 44], call("Canvas/GarageName", "garajad.SaveUsername"),
                               caption="Save name")]),
            obj("SelectButtons", children=[
                _btn("Next", [1170, 320, 80, 80], call("Selector", "VehicleSelect.NextCar"), caption=">"),
                _btn("Prev", [30, 320, 80, 80], call("Selector", "VehicleSelect.PrevCar"), caption="<"),
                _label("Price", "", [540, 150, 200, 40], size=24),
                obj("Lock", components=[{"type": "RectTransform", "rect": [580, 196, 120, 36]},
                                        image(color=[0.2, 0.2, 0.24, 0.9])],
                    children=[label("Label", "Locked", size=18, color=WHITE_TEXT)]),
                _btn("Buy", [540, 70, 200, 70], call("Selector", "VehicleSelect.BuyCar"))]),
            obj("MainMenu", children=[
                _btn("Home", [30, 650, 150, 50], call("Selector", "VehicleSelect.hoems"), caption="Main menu"),
                _btn("Customize", [30, 500, 200, 60], call("Selector", "VehicleSelect.OpenCustomizeMenu")),
                _btn("Upgrade", [30, 420, 200, 60], call("Upgrades", "UpgradeSystem.OpenUpgrade")),
                _btn("Select", [1050, 70, 200, 70], call("Selector", "VehicleSelect.SelectCar")),
                info_panel]),
            _customize(cz),
            _upgrade_menu(up),
            _dialog("ModeSelect", [460, 190, 360, 340],
                    label("Title", "Drive this truck", [480, 450, 320, 50], size=26),
                    _btn("Play", [540, 370, 200, 64], call("Utility", "MainUtility.LoadLevel", level_kit.LEVEL_SCENE)),
                    _btn("Levels", [540, 290, 200, 64], call("Return", "LevelSelectReturn.Open"),
                         caption="Level select"),
                    _btn("Back", [540, 210, 200, 64], call("Utility", "MainUtility.SetFalse", ref("Canvas/ModeSelect")))),
            _not_enough("OfferWindow"),
            _not_enough("ShopPanel"),
            _dialog("ExitMenu", [460, 250, 360, 220],
                    _label("Question", "Quit the game?", [480, 390, 320, 50], size=26),
                    _btn("Yes", [480, 280, 150, 60], call("Utility", "MainUtility.Exit")),
                    _btn("No", [650, 280, 150, 60], call("Utility", "MainUtility.SetFalse", ref("Canvas/ExitMenu")))),
            _dialog("Loading", [490, 320, 300, 80], _label("Text", "Loading...", [490, 320, 300, 80], size=28)),
        ]),
    ]}
    write("scenes/garage.json", doc)


def build():
    giris()
    shop()
    garage_parts.video_templates()
    garage()
