"""The shell every level copies: the judge, the wallet, the HUD, the win, failure, help and
pause panels and the time video. Paths inside it are from its root ("Canvas/...")."""

import hud
import scene_kit
import views
from level_kit import ui_button, ui_panel, ui_rect, ui_text
from scene_kit import Looks, asset, button, call, clip, obj, ref, text, write

def _row(name, caption, value_name, y, value=""):
    """A caption and its value side by side on a panel: no number stands unlabeled."""
    return [ui_text(name + "Caption", caption, [430, y, 200, 36], align="MiddleRight"),
            ui_text(value_name, value, [650, y, 200, 36], align="MiddleLeft")]


# The star rows the judge's star pictures read, for one, two and three stars.
STAR_ROWS = {1: "\u2605\u2606\u2606", 2: "\u2605\u2605\u2606", 3: "\u2605\u2605\u2605"}
NO_STARS = "\u2606\u2606\u2606"
STAR_RECT = [540, 470, 200, 70]


def _star_picture(n):
    """One of the judge's star pictures: a gold plate with its row of stars."""
    return obj("Star%d" % n, active=False, components=[
        ui_rect(STAR_RECT), {"type": "Image", "color": [0.98, 0.82, 0.2, 1]}],
        children=[scene_kit.label("Stars", STAR_ROWS[n], size=44, color=[0.35, 0.25, 0.02, 1])])


def _finish_menu():
    """The win panel: title, level, stars, coins and time, and the ways on."""
    clock_rows = _row("TimeLeft", "Time left", "CurrentTime", 370) + _row("Best", "Best time left", "BestTime", 330)
    return ui_panel("FinishMenu", [390, 120, 500, 540], [
        ui_text("Title", "Level complete", [390, 600, 500, 50], size=36),
        ui_text("Level", "Level 1", [390, 560, 500, 34]),
        _star_picture(1), _star_picture(2), _star_picture(3),
        ui_text("NoStars", NO_STARS, STAR_RECT, size=44),
    ] + _row("Coins", "Coins", "Score", 420) + [
        obj("ClockRows", children=clock_rows),
        obj("DriveRow", active=False, children=_row("Drive", "Time", "Value", 370)),
        ui_button("Back", "Level select", [420, 230, 200, 60], call("Return", "LevelSelectReturn.Open")),
        ui_button("Next", "Next level", [660, 230, 200, 60], call("Canvas", "Success.Continue")),
        ui_button("Retry", "Retry", [420, 140, 140, 60], call("Canvas", "Success.Retry")),
        ui_button("Menu", "Menu", [570, 140, 140, 60], call("Canvas", "Success.giris")),
        ui_button("Help", "Help", [720, 140, 140, 60], call("Canvas", "Success.ActiveHelper")),
    ])


MORE_TIME = "Watch a video: 5 more minutes"

# The interstitial shows over the win panel of every this many wins ("TotalPassed").
INTERSTITIAL_EVERY = 3


def _failed_menu():
    """The failure panel: title, level, why, and the ways on; the time video only where
    the clock ran out (TimeVideoOffer shows it)."""
    return ui_panel("FailedMenu", [390, 200, 500, 400], [
        ui_text("Title", "Level failed", [390, 540, 500, 50], size=36),
        ui_text("Level", "Level 1", [390, 500, 500, 34]),
        ui_text("Reason", "", [390, 440, 500, 40], size=26, color=[0.7, 0.1, 0.05, 1]),
        ui_button("Retry", "Retry", [420, 320, 200, 60], call("Canvas", "Success.Retry")),
        ui_button("Menu", "Menu", [660, 320, 200, 60], call("Canvas", "Success.Exit")),
        ui_button("MoreTime", MORE_TIME, [420, 220, 440, 60], call("Ads/MoreTime", "odulsure.ac")),
    ])


def _helper():
    """The help panel of the win panel's Help: the level's own text (set per level)."""
    return ui_panel("Helper", [340, 130, 600, 460], [
        ui_text("Title", "How to play this level", [340, 530, 600, 44], size=30),
        ui_text("Text", "", [370, 230, 540, 290], size=19, align="UpperLeft"),
        ui_button("Close", "Close", [560, 150, 160, 60], call("Canvas", "Success.ActiveHelper")),
    ])


def _pause_menu():
    """The pause panel: the ways on, and the follow view's distance (the slider drives the
    shell's kameraacisi, which sets it on the truck's follow camera from the next frame)."""
    low, high = views.FOLLOW_RANGE
    return ui_panel("PauseMenu", [440, 125, 400, 445], [
        ui_text("Title", "Paused", [440, 510, 400, 50], size=36),
        ui_text("Level", "Level 1", [440, 470, 400, 34]),
        ui_button("Resume", "Resume", [540, 380, 200, 60]),
        ui_button("Retry", "Retry", [540, 300, 200, 60]),
        ui_button("Garage", "Garage", [540, 220, 200, 60]),
        ui_text("FollowCaption", "Follow view distance", [455, 140, 200, 40], size=18, align="MiddleRight"),
        obj("FollowDistance", components=[
            ui_rect([665, 145, 160, 30]),
            {"type": "Slider", "minValue": low, "maxValue": high, "value": views.FOLLOW_DISTANCE,
             "onValueChanged": [call("Views", "kameraacisi.setvolume")]}]),
    ])


# Where the map inset draws: a share of the screen (x, y from the lower left, width,
# height), in the left column between the hits and coins above and the steering below.
MAP_RECT = [0.012, 0.45, 0.22, 0.3]
MAP_FIELD_OF_VIEW = 60


def _views():
    """The map and the follow view's distance. The map is an inset over the view from high
    above the car park; the HUD's "Map" button switches it on and off with CameraSwitch,
    whose first entry is the scene's "Main Camera": here an empty object (`bos`), since the
    full view is always the truck's own camera. The map starts hidden; each level places it
    over its own ground (level_extras.py)."""
    return obj("Views", components=[
        {"type": "CameraSwitch", "cameras": [ref("Views/Main Camera"), ref("Views/Map")]},
        {"type": "kameraacisi"},
    ], children=[
        obj("Main Camera", components=[{"type": "bos"}]),
        obj("Map", active=False, position=[0, 60, 10], rotation=[90, 0, 0], components=[
            {"type": "Camera", "fieldOfView": MAP_FIELD_OF_VIEW, "depth": 2, "rect": MAP_RECT,
             "nearClipPlane": 1}]),
    ])


def shell():
    """What every level shares. Paths are from the shell's root ("Canvas/..."). The truck is
    spawned when the level starts: the level's spawner (TruckLink) then joins the judge and
    the pause panel to the truck's controls and pause menu."""
    judge = {
        "type": "ParkingManager",
        "FinishMenu": ref("Canvas/FinishMenu"), "TimerCountMen": ref("Canvas/TimerCount"),
        "FailedMenu": ref("Canvas/FailedMenu"),
        "CollisionScore0": 300, "CollisionScore1": 200, "CollisionScore2": 100, "CollisionScore3": 50,
        "CountDownText": ref("Canvas/TimerCount/Digits"), "CollistionCountText": ref("Canvas/Collisions"),
        "FinishScoreText": ref("Canvas/FinishMenu/Score"), "Helper": ref("Canvas/Helper"),
        "AlarmSound": ref("Manager/Alarm"),
        "star1": ref("Canvas/FinishMenu/Star1"), "star2": ref("Canvas/FinishMenu/Star2"),
        "star3": ref("Canvas/FinishMenu/Star3"),
        "clipSucces": clip("success_jingle"), "clipLost": clip("lost_jingle"),
        "timeLimit": False, "TimeDownMenu": ref("Canvas/Clock"),
        "bestTime": ref("Canvas/FinishMenu/ClockRows/BestTime"),
        "currentTime": ref("Canvas/FinishMenu/ClockRows/CurrentTime"),
        "_text": ref("Canvas/Clock/Time"), "minutes": 3,
    }
    # The standalone countdown, switched on by the levels it times (level_extras.py).
    countdown = {"type": "TimeDown", "enabled": False, "_text": ref("Canvas/Stopwatch/Left"), "minutes": 2}

    def label(name, t="", rect=None, size=22):
        return scene_kit.label(name, t, rect, size)

    def btn(name, rect, *calls):
        return obj(name, components=[{"type": "RectTransform", "rect": rect},
                                     {"type": "Image", "sprite": asset("button_" + name.lower())},
                                     button(*calls)], children=[label("Label", name)])

    # The HUD first, then the panels drawn over it in the order they may stack.
    canvas = obj("Canvas", components=[{"type": "Success", "LoadingTXT": ref("Canvas/Loading")}], children=[
        *hud.widgets(),
        hud.stopwatch(),
        btn("Pause", [1180, 660, 80, 50]),
        btn("Map", [1090, 660, 80, 50], call("Views", "CameraSwitch.NextCamera")),
        obj("TimerCount", active=False, children=[label("Digits", "4", [600, 360, 80, 80], size=64)]),
        _finish_menu(),
        _failed_menu(),
        _helper(),
        obj("Offer", active=False),
        _pause_menu(),
        obj("Fade"),
        # Over everything while the next scene loads.
        obj("Loading", active=False, components=[
            ui_rect([440, 330, 400, 60]), {"type": "Image", "color": [0, 0, 0, 0.7]},
            dict(text("Loading..."), alignment="MiddleCenter", fontSize=30, color=[1, 1, 1, 1])]),
    ])
    root = obj("Shell", children=[
        obj("Manager", tag="Manager", components=[judge, countdown], children=[
            obj("Alarm", components=[{"type": "AudioSource", "clip": clip("car_alarm")}])]),
        obj("Wallet", components=[
            {"type": "AudioSource"},
            {"type": "T_Money", "totalMoneyKey": "Coins", "totalMoneyText": ref("Canvas/Coins"),
             "showOfferWindow": ref("Canvas/Offer"), "buyClip": clip("till"),
             "errorClip": clip("beep")}]),
        obj("Result", components=[
            {"type": "LevelResult", "manager": ref("Manager"), "reason": ref("Canvas/FailedMenu/Reason"),
             "noStars": ref("Canvas/FinishMenu/NoStars"), "clockRows": ref("Canvas/FinishMenu/ClockRows"),
             "driveRow": ref("Canvas/FinishMenu/DriveRow"), "driveTime": ref("Canvas/FinishMenu/DriveRow/Value")}]),
        obj("Return", components=[{"type": "LevelSelectReturn"}]),
        # The time video is created here when the clock runs out (levels with a fuel stop
        # name its station, whose video is held down meanwhile).
        obj("Ads", children=[
            obj("MoreTime", components=[{"type": "TimeVideoOffer", "manager": ref("Manager"),
                                         "offer": ref("Canvas/FailedMenu/MoreTime")}]),
            # The interstitial between levels: over the win panel of every third win.
            obj("Interstitial", components=[
                {"type": "ReklamInterstitial"},
                {"type": "WinInterstitial", "manager": ref("Manager"), "interstitial": ref("Ads/Interstitial"),
                 "every": INTERSTITIAL_EVERY}])]),
        # Hides the stopwatch's readings at the start, except where a level switches it off.
        obj("StopwatchSwitch", components=[{"type": "kapat", "hedef": ref("Canvas/Stopwatch")}]),
        _views(),
    ] + hud.behaviours(Looks()) + [
        canvas,
    ])
    write("prefabs/levels/shell.json", {"objects": [root]})
