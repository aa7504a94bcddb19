"""The menu scenes: "giris" (main menu and level select), "Garage" and "Shop"."""

import controls_screen
import levels
import trucks
from scene_kit import Looks, asset, button, call, image, label, obj, ref, text, write, clip

_label = label


def _caption(name, t, size=22):
    """A label over its parent's rectangle, centred: a button's or a tile's name."""
    return label(name, t, size=size)


def _btn(name, rect, *calls, children=None, caption=None, active=True):
    return obj(name, active=active, components=[
        {"type": "RectTransform", "rect": rect},
        {"type": "Image", "sprite": asset("button_" + name.lower())},
        button(*calls)], children=[_caption("Label", caption or name)] + (children or []))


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


def _modal(box, items, color=(0.93, 0.93, 0.9, 1)):
    """A dialog: the dim screen (a blocker: nothing behind the dialog takes a press) and its
    box, which holds the dialog's items, so they stay together and centred on any shape."""
    return [obj("Dim", components=[{"type": "RectTransform", "rect": [0, 0, 1280, 720]},
                                   image(color=[0, 0, 0, 0.55], blocker=True)]),
            obj("Box", components=[{"type": "RectTransform", "rect": box}, image(color=list(color))],
                children=items)]


DARK_TEXT = [0.12, 0.12, 0.14, 1]
GOLD = [1, 0.82, 0.2, 1]
STAR_ROWS = ["\u2605\u2606\u2606", "\u2605\u2605\u2606", "\u2605\u2605\u2605"]

# The level tiles: 6 columns by 5 rows, one centred group.
TILE_W, TILE_H, TILE_GAP, TILE_COLS = 132, 98, 12, 6
GRID_TOP = 650


def _grid_rect(n):
    rows = (n + TILE_COLS - 1) // TILE_COLS
    w = TILE_COLS * TILE_W + (TILE_COLS - 1) * TILE_GAP
    h = rows * TILE_H + (rows - 1) * TILE_GAP
    return [640 - w // 2, GRID_TOP - h, w, h]


def _tile_rect(k, n):
    x0, _, _, _ = _grid_rect(n)
    col, row = k % TILE_COLS, k // TILE_COLS
    return [x0 + col * (TILE_W + TILE_GAP), GRID_TOP - TILE_H - row * (TILE_H + TILE_GAP), TILE_W, TILE_H]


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
        # The star pictures lie on one another: each is opaque, so the highest shown (the
        # last, drawn on top) is the one seen, and its text reads the row of stars.
        for s in (1, 2, 3):
            stars.append(obj("S%d_%d" % (s, k), active=False, components=[
                {"type": "RectTransform", "rect": [x + 16, y + 30, w - 32, 26]},
                image(color=[0.16, 0.17, 0.21, 1])],
                children=[label("Stars", STAR_ROWS[s - 1], [x + 16, y + 30, w - 32, 26], size=20, color=GOLD)]))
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
    dialog = obj("Dialog", active=False, children=_modal([440, 220, 400, 240], [
        label("Question", "Play this level?", [460, 380, 360, 50], size=26, color=DARK_TEXT),
        _key("Play", [470, 250, 160, 70], call(sel, "LevelSelect.SelectLevelNow"),
             call(sel, "MainMenu.LoadLevel", levels.LEVEL_SCENE), size=26),
        _key("Cancel", [650, 250, 160, 70], call("Utility", "MainUtility.SetFalse", ref(sel + "/Dialog")))]))
    return obj("LevelSelect", active=False, components=[
        dict({"type": "LevelSelect", "currentMenu": ref("Canvas/Main"), "nextMenu": ref(sel),
              "selectDialog": ref(sel + "/Dialog"), "loading": ref("Canvas/Loading")}, **lists),
        {"type": "MainMenu", "Loading": ref("Canvas/Loading")},
        {"type": "LevelTileFaces", "Locks": lists["Locks"],
         "tiles": [ref(sel + "/Buttons/Level%d" % k) for k in range(n)],
         "times": lists["bestTime"]}], children=[
        label("Title", "Choose a level", [440, 664, 400, 44], size=30),
        _group("Buttons", n, tiles), _group("Stars", n, stars), _group("Times", n, times),
        _group("Locks", n, locks),
        _key("Back", [40, 30, 140, 56], call("Utility", "MainUtility.SetTrue", ref("Canvas/Main")),
             call("Utility", "MainUtility.SetFalse", ref(sel))),
        # Picking a level opens this dialog; its Play loads the level scene.
        dialog,
    ])


def _settings():
    st = "Canvas/Settings"
    box = st + "/Box"
    qualities = [("Low", "ayar.low"), ("Medium", "ayar.med"), ("High", "ayar.yuksek")]
    quality_buttons = []
    for j, (name, op) in enumerate(qualities):
        x = 480 + 150 * j
        quality_buttons.append(_key(name, [x, 390, 140, 56], call(st, op), children=[
            # Shown under the preset in force (QualityMarks).
            obj("Current", active=False, components=[{"type": "RectTransform", "rect": [x + 10, 378, 120, 8]},
                                                     image(color=[0.1, 0.75, 0.3, 1])])]))
    erase = box + "/Confirm"
    items = [
        label("Title", "Settings", [320, 540, 640, 50], size=34, color=DARK_TEXT),
        label("VolumeCaption", "Volume", [340, 470, 130, 40], size=22, color=DARK_TEXT),
        obj("Volume", components=[{"type": "RectTransform", "rect": [480, 470, 430, 40]},
                                  {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1,
                                   "onValueChanged": [call(st, "ayar.setvolume")]},
                                  # Also the master volume, which the desktop remembers.
                                  {"type": "MasterVolumeSlider"}]),
        label("QualityCaption", "Quality", [340, 398, 130, 40], size=22, color=DARK_TEXT),
    ] + quality_buttons + [
        _key("NoAds", [340, 290, 170, 56], call("Control", "kontrol.noads"), caption="No ads"),
        _key("Erase", [520, 290, 210, 56], call("Utility", "MainUtility.SetTrue", ref(erase)),
             caption="Erase progress", size=20),
        controls_screen.settings_button([740, 290, 170, 56]),
        _key("Close", [560, 180, 160, 56], call("Utility", "MainUtility.SetFalse", ref(st))),
        obj("Confirm", active=False, children=_modal([440, 220, 400, 220], [
            label("Question", "Erase all progress?", [460, 360, 360, 50], size=24, color=DARK_TEXT),
            _key("Yes", [480, 250, 140, 60], call(st, "ayar.delete"),
                 call("Utility", "MainUtility.SetFalse", ref(erase))),
            _key("No", [660, 250, 140, 60], call("Utility", "MainUtility.SetFalse", ref(erase)))])),
    ]
    return obj("Settings", active=False, components=[
        {"type": "ayar", "muzik": ref("Music"), "muzik2": ref("Ambience")},
        {"type": "QualityMarks", "marks": [ref(box + "/%s/Current" % name) for name, _ in qualities]}],
        children=_modal([320, 150, 640, 450], items))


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
        label("Title", "haulpark", [440, 616, 400, 80], size=52),
        _key("Play", [520, 250, 240, 84], call("Utility", "MainUtility.SetTrue", ref("Canvas/LevelSelect")),
             call("Utility", "MainUtility.SetFalse", ref(main)), size=32),
        _key("Garage", [540, 160, 200, 70], call("Utility", "MainUtility.LoadLevel", "Garage"), size=24),
        _key("Settings", [540, 74, 200, 70], call("Utility", "MainUtility.SetTrue", ref("Canvas/Settings")), size=24),
        _key("More", [40, 40, 180, 56], call("Menu", "giris.more"), caption="More games", size=20),
        _key("Rate", [40, 106, 180, 56], call("Menu", "giris.rate"), size=20),
        _key("Exit", [1100, 40, 140, 56], call("Utility", "MainUtility.SetTrue", ref("Canvas/ExitMenu"))),
        gift,
        rating,
        obj("Extras", children=[
            label("SkyCaption", "Sky", [40, 656, 256, 30], size=18),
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


def giris():
    n = levels.COUNT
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
        obj("Banner", components=[{"type": "banner"}]),
        # The turntable with the chosen truck on it.
        obj("Showroom", position=[0, 0, 8], components=[
            {"type": "Rotator", "dir": [0, 20, 0]},
            {"type": "ShowroomTruck", "trucks": trucks.garage_paths()}], children=[
            obj("Floor", position=[0, -0.05, 0], components=lk.shape("Cylinder", [12, 0.1, 12], "concrete"))]),
        # The truck stands above the middle column of buttons, under the title.
        obj("Camera", tag="MainCamera", position=[0, 3, -10], rotation=[15, 0, 0],
            components=[{"type": "Camera", "fieldOfView": 60}, {"type": "MenuCamera"}]),
        obj("Canvas", children=[
            label("Coins", "", [1040, 660, 200, 40], size=24),
            obj("Ads", components=[{"type": "RectTransform", "rect": [480, 0, 320, 50]},
                                   image("ad_banner")]),
            _main_menu(), _level_select(n), _settings(), controls_screen.panel(),
            obj("ExitMenu", active=False, children=_modal([440, 250, 400, 220], [
                label("Question", "Leave the game?", [460, 390, 360, 50], size=26, color=DARK_TEXT),
                _key("Yes", [480, 280, 140, 60], call("Utility", "MainUtility.Exit")),
                _key("No", [660, 280, 140, 60], call("Utility", "MainUtility.SetFalse", ref("Canvas/ExitMenu")))])),
            obj("Loading", active=False, components=[text("Loading...")]),
        ]),
    ]}
    write("scenes/giris.json", doc)


def shop():
    doc = {"scene": "Shop", "objects": [
        obj("Utility", components=[{"type": "MainUtility", "Loading": ref("Canvas/Loading"),
                                    "exitMenu": ref("Canvas/ExitMenu")}]),
        obj("Wallet", components=[{"type": "AudioSource"},
                                  {"type": "T_Money", "totalMoneyKey": "Coins", "totalMoneyText": ref("Canvas/Coins"),
                                   "buyClip": clip("till"), "errorClip": clip("beep")}]),
        obj("Rewards", children=[
            obj("Coins500", components=[{"type": "odullupara", "parasistem": ref("Wallet")}]),
            obj("Coins2500", components=[{"type": "odullufinish", "totalMoneyKey": "Coins"}])]),
        obj("Camera", tag="MainCamera", components=[{"type": "Camera"}]),
        obj("Canvas", children=[
            _label("Coins", "", [1040, 660, 220, 40], size=22),
            _label("Title", "Coin shop", [480, 600, 320, 60], size=40),
            _btn("Watch500", [360, 360, 260, 120], call("Rewards/Coins500", "odullupara.ac"),
                 caption="Watch a video: 500 coins"),
            _btn("Watch2500", [660, 360, 260, 120], call("Rewards/Coins2500", "odullufinish.ac"),
                 caption="Watch a video: 2500 coins"),
            _btn("Back", [40, 40, 160, 60], call("Utility", "MainUtility.LoadLevel", "Garage")),
            obj("ExitMenu", active=False, children=[
                _btn("Yes", [480, 300, 140, 60], call("Utility", "MainUtility.Exit"))]),
            obj("Loading", active=False, components=[text("Loading...")]),
        ]),
    ]}
    write("scenes/shop.json", doc)


# Part prices: item 0 of every kind is the free one the first run owns.
def _prices(count, step, first=0):
    return [first] + [step * k for k in range(1, count)]


KINDS = [  # (folder, selection type, select op, shop key, item count, price list)
    ("Rims", "T_RingSelection", "SelectRing", "ring", trucks.RIMS, _prices(trucks.RIMS, 300)),
    ("Wheels", "T_TekerSelection", "SelectRing", "teker", trucks.OTHERS, _prices(trucks.OTHERS, 250)),
    ("Stickers", "T_StickerSelection", "SelectRing", "sticker", trucks.OTHERS, _prices(trucks.OTHERS, 150)),
    ("Horns", "T_HornSelection", "SelectHorn", "horn", trucks.HORNS, _prices(trucks.HORNS, 200)),
    ("Guards", "T_GuardSelection", "SelectGuard", "guard", trucks.OTHERS, _prices(trucks.OTHERS, 400)),
    ("Roofs", "T_RoofSelection", "SelectRoof", "roof", trucks.OTHERS, _prices(trucks.OTHERS, 350)),
    ("Exhausts", "T_ExhaustSelection", "SelectExhaust", "exhaust", trucks.OTHERS, _prices(trucks.OTHERS, 300)),
]


def garage():
    lk = Looks()
    cz = "Canvas/Customize"
    shop_fields = {"type": "T_Shop", "shopWindow": ref(cz + "/ShopWindow"), "carID": 0, "itemID": 0,
                   "itemType": "Ring", "boxSound": ref("Shop"), "tMoney": ref("Wallet")}
    kinds = []
    for k, (folder, sel_type, op, key, count, prices) in enumerate(KINDS):
        base = "%s/%s" % (cz, folder)
        shop_fields[key + "Price"] = prices
        shop_fields[key + "Locks"] = [ref("%s/I%d/Lock" % (base, j)) for j in range(count)]
        shop_fields[key + "PriceTexts"] = [ref("%s/I%d/Price" % (base, j)) for j in range(count)]
        items = [obj("I%d" % j, components=[{"type": "RectTransform", "rect": _grid(j, 10, 60, 560 - 70 * k, 100, 60)},
                                            {"type": "Image", "sprite": asset("part_%s_%d" % (key, j))},
                                            button(call(base, "%s.%s" % (sel_type, op), j))],
                     children=[obj("Lock", active=False, components=[{"type": "Image", "sprite": asset("lock")}]),
                               _label("Price", "")]) for j in range(count)]
        kinds.append(obj(folder, components=[{"type": sel_type}], children=items))
    paint_calls = lambda op: [_btn("C%d" % j, _grid(j, 8, 900, 120, 40, 40), call(cz + "/Paint", "ColorPicker." + op, j),
                                   caption=" ") for j in range(len(trucks.PALETTE))]
    paint = obj("Paint", components=[
        {"type": "AudioSource", "clip": clip("paint_spray")},
        {"type": "ColorPicker", "renk": asset("BodyPaint"), "mini": asset("MirrorPaint"), "yeni": asset("TrimPaint"),
         "son": asset("DoorPaint"), "paralar": ref("Wallet"), "Colors": trucks.PALETTE,
         "totalMoneyKey": "Coins", "cahs": ref(cz + "/Paint")}],
        children=paint_calls("SetColor") + [
            _btn("WatchForPaint", [900, 40, 200, 50], call("Rewards/Paint", "rewardedcolor.ac"), caption="Free paint"),
            obj("FreePaint", active=False, children=paint_calls("SetColorads"))])
    wheel_paint = obj("WheelPaint", components=[
        {"type": "tekerboya", "teker": asset("WheelPaint"), "totalMoneyKey": "Coins",
         "totalMoneyText": ref(cz + "/WheelPaint/Balance")}], children=[
        _label("Balance", "")] + [_btn(name, [700 + 60 * j, 200, 50, 40], call(cz + "/WheelPaint", "tekerboya." + op), caption=" ")
                                  for j, (name, op) in enumerate((("White", "beyaz"), ("Red", "kirmzi"), ("Yellow", "sari"),
                                                                  ("Black", "siyah"), ("Cyan", "mavi")))])
    customize = obj("Customize", active=False, children=kinds + [
        obj("ShopWindow", active=False, children=[
            _btn("BuyButton", [520, 300, 160, 60], call("Shop", "T_Shop.BuyItem"), caption="Buy"),
            _btn("Close", [700, 300, 120, 60], call("Shop", "T_Shop.ShowWindow", False))]),
        paint, wheel_paint,
        obj("Plate", components=[{"type": "RectTransform", "rect": [700, 40, 180, 40]}, {"type": "InputField"},
                                 {"type": "plakasistem", "yazi": ref(cz + "/Plate")}],
            children=[_btn("Save", [890, 40, 80, 40], call(cz + "/Plate", "plakasistem.SaveUsername"))]),
        _btn("Back", [40, 40, 140, 60], call("Utility", "MainUtility.SetTrue", ref("Canvas/MainMenu")),
             call("Utility", "MainUtility.SetFalse", ref(cz))),
    ])
    up = "Canvas/UpgradeMenu"
    upgrade_menu = obj("UpgradeMenu", active=False, children=[
        _label(n, "", [400 + 180 * (j % 3), 420 - 60 * (j // 3), 160, 40]) for j, n in enumerate(
            ("EngineLevel", "SpeedLevel", "BrakeLevel", "EnginePrice", "SpeedPrice", "BrakePrice"))] + [
        _btn("Engine", [400, 240, 160, 60], call("Upgrades", "UpgradeSystem.EngineUpgrade")),
        _btn("Speed", [580, 240, 160, 60], call("Upgrades", "UpgradeSystem.SpeedUpgrade")),
        _btn("Brake", [760, 240, 160, 60], call("Upgrades", "UpgradeSystem.BrakeUpgrade")),
        _btn("Close", [580, 140, 160, 60], call("Upgrades", "UpgradeSystem.OpenUpgrade"))])
    info = obj("Info", components=[{"type": "aracsec", "bir": ref("Canvas/Info/P0"), "iki": ref("Canvas/Info/P1"),
                                    "uc": ref("Canvas/Info/P2"), "dort": ref("Canvas/Info/P3"),
                                    "bes": ref("Canvas/Info/P4")}], children=[
        obj("P%d" % j, active=False, components=[{"type": "RectTransform", "rect": [900, 300, 340, 200]}, text(t)])
        for j, t in enumerate(("Power: engine upgrades add torque", "Speed: a higher top speed",
                               "Brakes: shorter stops", "Paint and parts change the look only",
                               "Ten trucks: heavier ones turn wider"))] + [
        _btn("Next", [1180, 240, 60, 50], call("Canvas/Info", "aracsec.aracdegisileri"), caption=">"),
        _btn("Prev", [900, 240, 60, 50], call("Canvas/Info", "aracsec.aracdegisgeri"), caption="<")])
    doc = {"scene": "Garage", "objects": [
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
        obj("Camera", tag="MainCamera", position=[0, 3.5, -11], rotation=[10, 0, 0], components=[
            {"type": "Camera", "fieldOfView": 55}, {"type": "MenuCamera"}]),
        obj("Wallet", components=[{"type": "AudioSource"},
                                  {"type": "T_Money", "totalMoneyKey": "Coins", "totalMoneyText": ref("Canvas/Coins"),
                                   "showOfferWindow": ref("Canvas/OfferWindow"), "buyClip": clip("till"),
                                   "errorClip": clip("beep")}]),
        obj("Selector", components=[{
            "type": "VehicleSelect", "vehicles": trucks.garage_paths(), "point": ref("Point"),
            "Values": trucks.PRICES, "Lock": ref("Canvas/Lock"), "Shop": ref("Canvas/ShopPanel"),
            "Buy": ref("Canvas/Buy"), "vehiclePriceText": ref("Canvas/Price"), "Loading": ref("Canvas/Loading"),
            "modsec": ref("Canvas/ModeSelect"), "mainMenu": ref("Canvas/MainMenu"),
            "customizeMenu": ref("Canvas/Customize"), "selectButtons": ref("Canvas/SelectButtons")}]),
        obj("Shop", components=[{"type": "AudioSource", "clip": clip("box_open")}, shop_fields]),
        obj("Upgrades", components=[
            {"type": "AudioSource", "clip": clip("box_open")},
            {"type": "UpgradeSystem", "maxUpgradeLevel": 10,
             "EngineTXT": ref(up + "/EngineLevel"), "SpeedTXT": ref(up + "/SpeedLevel"), "BrakeTXT": ref(up + "/BrakeLevel"),
             "enginePrice": [500 + 150 * k for k in range(10)], "speedPrice": [400 + 120 * k for k in range(10)],
             "brakePrice": [300 + 100 * k for k in range(10)],
             "enginePriceText": ref(up + "/EnginePrice"), "speedPriceText": ref(up + "/SpeedPrice"),
             "brakePriceText": ref(up + "/BrakePrice"), "boxSound": ref("Upgrades"), "Shop": ref("Canvas/ShopPanel"),
             "upgradeMenu": ref(up), "controlls": ref("Canvas/Controls")}]),
        obj("Rewards", children=[
            obj("Paint", components=[{"type": "rewardedcolor", "boyafree": ref(cz + "/Paint/FreePaint"),
                                      "boyaeski": ref(cz + "/Paint")}])]),
        obj("GarageSign", position=[0, 6, 13.7], components=[text("")]),
        obj("Canvas", children=[
            _label("Coins", "", [1040, 660, 220, 40], size=22),
            _label("Price", "", [540, 140, 200, 40]),
            obj("Lock", components=[{"type": "RectTransform", "rect": [600, 200, 80, 80]},
                                    {"type": "Image", "sprite": asset("lock")}]),
            _btn("Buy", [540, 60, 200, 70], call("Selector", "VehicleSelect.BuyCar")),
            obj("ShopPanel", active=False, children=[
                _label("Text", "Not enough coins", [480, 420, 320, 40]),
                _btn("ToShop", [540, 340, 200, 60], call("Selector", "VehicleSelect.buyFromShop"), caption="Coin shop"),
                _btn("Close", [540, 260, 200, 60], call("Utility", "MainUtility.SetFalse", ref("Canvas/ShopPanel")))]),
            obj("OfferWindow", active=False, children=[
                _label("Text", "Not enough coins", [480, 420, 320, 40]),
                _btn("Close", [540, 260, 200, 60], call("Utility", "MainUtility.SetFalse", ref("Canvas/OfferWindow")))]),
            obj("Loading", active=False, components=[text("Loading...")]),
            obj("ExitMenu", active=False, children=[
                _btn("Yes", [480, 300, 140, 60], call("Utility", "MainUtility.Exit")),
                _btn("No", [660, 300, 140, 60], call("Utility", "MainUtility.SetFalse", ref("Canvas/ExitMenu")))]),
            obj("ModeSelect", active=False, children=[
                _btn("Play", [540, 360, 200, 70], call("Utility", "MainUtility.LoadLevel", levels.LEVEL_SCENE)),
                _btn("Levels", [540, 270, 200, 70], call("Utility", "MainUtility.LoadLevel", "giris"), caption="Level select")]),
            obj("MainMenu", children=[
                _btn("Select", [1040, 60, 200, 70], call("Selector", "VehicleSelect.SelectCar")),
                _btn("Customize", [40, 300, 200, 60], call("Selector", "VehicleSelect.OpenCustomizeMenu")),
                _btn("Upgrade", [40, 220, 200, 60], call("Upgrades", "UpgradeSystem.OpenUpgrade")),
                _btn("Home", [40, 640, 120, 60], call("Selector", "VehicleSelect.hoems")),
                _btn("GoCustomize", [40, 140, 200, 60], call("Selector", "VehicleSelect.GoToCustomize", ref("Canvas/Controls")),
                     caption="Workshop")]),
            obj("SelectButtons", children=[
                _btn("Next", [1180, 360, 80, 80], call("Selector", "VehicleSelect.NextCar"), caption=">"),
                _btn("Prev", [20, 360, 80, 80], call("Selector", "VehicleSelect.PrevCar"), caption="<")]),
            obj("Controls"),
            info,
            obj("GarageName", components=[{"type": "RectTransform", "rect": [480, 660, 240, 40]}, {"type": "InputField"},
                                          {"type": "garajad", "yazi": ref("Canvas/GarageName"), "plaka": ref("GarageSign"),
                                           "asd": ref("Canvas/GarageName/Label")}],
                children=[_label("Label", ""), _btn("Save", [730, 660, 80, 40], call("Canvas/GarageName", "garajad.SaveUsername"))]),
            customize,
            upgrade_menu,
        ]),
    ]}
    write("scenes/garage.json", doc)


def build():
    giris()
    shop()
    garage()
