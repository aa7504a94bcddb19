"""The controls screen of the settings in "giris": one row per action with its keys, its pad
controls and a Change button, the clash question, Reset and Back. ControlsMenu fills the key
and pad columns and does the rebinding; rows follow the order of the engine's actions."""

from menu_kit import btn as _btn, modal as _modal
from scene_kit import call, obj, ref, text

PATH = "Canvas/Controls"

# (name the engine parses, label shown), in the engine's Action order.
ACTIONS = [
    ("Throttle", "Throttle"), ("Brake", "Brake"), ("SteerLeft", "Steer left"),
    ("SteerRight", "Steer right"), ("HandBrake", "Hand brake"), ("Reverse", "Forward / reverse"),
    ("Horn", "Horn"), ("Camera", "Next camera"), ("Pause", "Pause"),
    ("Confirm", "Menu: press"), ("Back", "Menu: back"), ("MenuUp", "Menu: up"),
    ("MenuDown", "Menu: down"), ("MenuLeft", "Menu: left"), ("MenuRight", "Menu: right"),
]

ROW_TOP, ROW_STEP, ROW_HEIGHT = 572, 33, 30


def _cell(name, t, rect, size=18, color=None):
    label = dict(text(t), fontSize=size, alignment="MiddleLeft")
    if color:
        label["color"] = color
    return obj(name, components=[{"type": "RectTransform", "rect": rect}, label])


def _row(k, name, label):
    y = ROW_TOP - k * ROW_STEP
    return obj(name, children=[
        _cell("Label", label, [200, y, 210, ROW_HEIGHT]),
        _cell("Keys", "", [420, y, 250, ROW_HEIGHT]),
        _cell("Pad", "", [680, y, 260, ROW_HEIGHT]),
        _small(_btn("Change", [960, y, 120, ROW_HEIGHT], call(PATH, "ControlsMenu.Listen", name))),
    ])


def _small(button):
    """A row's button: its caption in the rows' size."""
    for child in button.get("children", []):
        for comp in child.get("components", []):
            if comp.get("type") == "Text":
                comp["fontSize"] = 16
    return button


def settings_button(rect):
    """The settings panel's way in."""
    return _btn("Controls", rect, call("Utility", "MainUtility.SetTrue", ref(PATH)))


def panel():
    box = PATH + "/Box"
    rows = "%s/Rows/" % box
    menu = {"type": "ControlsMenu",
            "keyTexts": [ref(rows + n + "/Keys") for n, _ in ACTIONS],
            "padTexts": [ref(rows + n + "/Pad") for n, _ in ACTIONS],
            "status": ref(box + "/Status"), "clashPanel": ref(box + "/Clash"),
            "clashText": ref(box + "/Clash/Box/Question")}
    dark = [0.25, 0.25, 0.3, 1]
    # The box holds the rows and buttons, so the screen keeps together on any shape.
    return obj("Controls", active=False, components=[menu], children=_modal([160, 40, 960, 650], [
        _cell("Title", "Controls", [200, 640, 400, 40], 28),
        _cell("ActionHead", "Action", [200, 606, 210, 28], 16, dark),
        _cell("KeysHead", "Keys", [420, 606, 250, 28], 16, dark),
        _cell("PadHead", "Pad", [680, 606, 260, 28], 16, dark),
        obj("Rows", children=[_row(k, n, label) for k, (n, label) in enumerate(ACTIONS)]),
        _cell("Status", "", [200, 56, 500, 36], 16),
        _btn("Reset", [740, 52, 160, 44], call(PATH, "ControlsMenu.ResetDefaults"), caption="Defaults"),
        _btn("Back", [920, 52, 160, 44], call("Utility", "MainUtility.SetFalse", ref(PATH))),
        obj("Clash", active=False, children=_modal([390, 250, 500, 220], [
            _cell("Question", "", [410, 360, 460, 96], 18),
            _btn("Yes", [470, 270, 140, 60], call(PATH, "ControlsMenu.UseAnyway")),
            _btn("No", [670, 270, 140, 60], call(PATH, "ControlsMenu.KeepOld"))])),
    ]))
