"""What a level adds to its copy of the shell beyond the parking itself: the map inset
placed over the level's own ground, and on the stopwatch levels the standalone countdown
and the stopwatch in place of the judge's clock. levels.py merges `shell_overrides` into the
overrides of each level's shell copy (trailer levels included)."""

import math

import level_shell

# The map's margin round the level's points, metres.
MAP_MARGIN = 12


def _points(s):
    """The ground points that a level's map must show: the place, every spawn point, the
    cones."""
    pts = []
    for name in ("place", "start"):
        p = getattr(s, name, None)
        if p:
            pts.append(p[:2])
    for name in ("starts", "spawns"):
        pts += [p[:2] for p in getattr(s, name, None) or ()]
    pts += [p[:2] for p in getattr(s, "cones", None) or ()]
    return pts or [(0.0, 0.0)]


def map_position(s):
    """Over the middle of the level's points, high enough that all of them, with a margin,
    fit the inset's height (the shorter side of its picture: it is wider than high)."""
    pts = _points(s)
    xs, zs = [p[0] for p in pts], [p[1] for p in pts]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    _, _, w, h = level_shell.MAP_RECT
    aspect = (w * 1280) / (h * 720)
    half_z = (max(zs) - min(zs)) / 2 + MAP_MARGIN
    half_x = (max(xs) - min(xs)) / 2 + MAP_MARGIN
    half = max(half_z, half_x / aspect)
    height = half / math.tan(math.radians(level_shell.MAP_FIELD_OF_VIEW / 2))
    return [round(cx, 2), round(height, 1), round(cz, 2)]


def countdown_minutes(s):
    """The standalone countdown's minutes: it starts at M minutes and 59 seconds and rolls
    each minute over at 59, so it runs about (M + 1) x 59 s; M is taken so that this is at
    least the level's planned clock (three minutes where it has none)."""
    planned = (getattr(s, "minutes", None) or 3) * 60
    return max(1, math.ceil(planned / 59) - 1)


def shell_overrides(n, s):
    """The level's overrides of its shell copy (paths from the shell's root)."""
    out = {"Views/Map:Transform.localPosition": map_position(s)}
    if "stopwatch" in getattr(s, "features", ()):
        out.update({
            # No judge clock: the countdown times the level, and a time-out offers no
            # video (a time grant extends only the judge's clock).
            "Manager:ParkingManager.timeLimit": False,
            "Manager:TimeDown.enabled": True,
            "Manager:TimeDown.minutes": countdown_minutes(s),
            "StopwatchSwitch:kapat.enabled": False,
        })
    return out


def help_line(s):
    """The help panel's line about the level's clock on a stopwatch level."""
    m = countdown_minutes(s)
    return ("A time trial: the stopwatch runs from the start, and the countdown beside it gives "
            "you %d:59. When it runs out the level is failed (no video buys more time here)." % m)
