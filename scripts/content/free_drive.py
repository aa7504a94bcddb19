"""The free-drive practice ground ("FreeDrive"), reached from the main menu: a fenced yard
with the chosen truck, a trailer to hitch, a cone slalom, a cone lane with a bend, a row of
bays of which one is marked and a loading dock, and no judge, clock or collision count. Its
pause panel resumes, starts again or goes back to the main menu."""

import trucks
from level_kit import ui_button, ui_panel, ui_rect, ui_text
from scene_kit import Looks, obj, ref, write

SCENE = "FreeDrive"
HALF = 60  # the fence stands this far from the middle on each side
BAY_W, BAY_L = 4.0, 12.0


def _cone(lk, name, x, z):
    """A light cone that a bump knocks over (no collision count here)."""
    return obj(name, position=[x, 0.4, z], components=[
        {"type": "RigidBody", "mass": 4},
        {"type": "BoxCollider", "size": [0.5, 0.8, 0.5]}] + lk.shape("Cone", [0.5, 0.8, 0.5], "cone"))


def _block(lk, name, pos, size, material):
    return obj(name, position=[pos[0], size[1] / 2, pos[1]], components=[
        {"type": "BoxCollider", "size": size}] + lk.shape("Cube", size, material))


def _fence(lk):
    h = 1.2
    return obj("Fence", children=[
        _block(lk, "North", (0, HALF), [2 * HALF, h, 0.4], "barrier"),
        _block(lk, "South", (0, -HALF), [2 * HALF, h, 0.4], "barrier"),
        _block(lk, "East", (HALF, 0), [0.4, h, 2 * HALF], "barrier"),
        _block(lk, "West", (-HALF, 0), [0.4, h, 2 * HALF], "barrier")])


def _slalom(lk):
    """Seven cones in a line 9 m apart, to weave between."""
    return obj("Slalom", children=[_cone(lk, "C%d" % j, -25, -30 + 9 * j) for j in range(7)])


def _lane(lk):
    """A lane 6 m wide between two lines of cones along the west fence: 48 m straight north,
    then a right-angle bend to the east."""
    cones = []
    for j in range(13):
        z = -50 + 4 * j
        cones += [_cone(lk, "L%d" % j, -52, z), _cone(lk, "R%d" % j, -46, z)]
    cones.append(_cone(lk, "Corner", -52, 2))
    for j in range(5):
        cones.append(_cone(lk, "Outer%d" % j, -50 + 4 * j, 6))
    for j in range(3):
        cones.append(_cone(lk, "Inner%d" % j, -42 + 4 * j, 0))
    return obj("Lane", children=cones)


def _bays(lk):
    """Five bays side by side, nose in towards the north; the middle one is marked."""
    out = []
    for j in range(5):
        out.append(obj("Bay%d" % j, position=[(j - 2) * BAY_W, 0.02, 40], components=lk.shape(
            "Plane", [BAY_W - 0.2, 1, BAY_L], "ParkMarker" if j == 2 else "bay")))
    for j in range(6):
        out.append(obj("Line%d" % j, position=[(j - 2.5) * BAY_W, 0.03, 40], components=lk.shape(
            "Plane", [0.15, 1, BAY_L], "marking")))
    out.append(_block(lk, "Kerb", (0, 40 + BAY_L / 2 + 0.4), [5 * BAY_W, 0.3, 0.6], "kerb"))
    return obj("Bays", children=out)


def _dock(lk):
    """A loading dock in the north-east corner: a raised platform, and a bay between two
    walls to reverse into until the truck's back meets the platform."""
    return obj("Dock", children=[
        _block(lk, "Platform", (45, 54), [20, 1.2, 8], "concrete"),
        _block(lk, "WallL", (42.5, 45), [0.4, 2.4, 10], "brick"),
        _block(lk, "WallR", (47.5, 45), [0.4, 2.4, 10], "brick"),
        obj("Marking", position=[45, 0.02, 45], components=lk.shape("Plane", [4.2, 1, 10], "bay"))])


def _pause_menu():
    return ui_panel("PauseMenu", [440, 195, 400, 375], [
        ui_text("Title", "Paused", [440, 510, 400, 50], size=36),
        ui_text("Level", "Free drive", [440, 470, 400, 34]),
        ui_button("Resume", "Resume", [540, 380, 200, 60]),
        ui_button("Retry", "Start again", [540, 300, 200, 60]),
        ui_button("MainMenu", "Main menu", [540, 220, 200, 60]),
    ])


def _canvas():
    return obj("Canvas", children=[
        ui_text("Title", "Free drive", [20, 660, 300, 44], size=28, align="MiddleLeft"),
        ui_text("Hint", "No clock, no count: hitch the trailer, weave the cones, park in a bay.",
                [20, 626, 760, 30], size=18, align="MiddleLeft"),
        ui_button("Pause", "Pause", [1180, 660, 80, 50]),
        _pause_menu(),
        obj("Fade"),
        obj("Loading", active=False, components=[
            ui_rect([440, 330, 400, 60]), {"type": "Image", "color": [0, 0, 0, 0.7]},
            {"type": "Text", "text": "Loading...", "alignment": "MiddleCenter", "fontSize": 30,
             "color": [1, 1, 1, 1]}]),
    ])


def scene():
    lk = Looks()
    link = {"type": "TruckLink", "pauseMenu": ref("Canvas/PauseMenu"), "startFade": ref("Canvas/Fade"),
            "loadingText": ref("Canvas/Loading"), "pauseButton": ref("Canvas/Pause"),
            "resumeButton": ref("Canvas/PauseMenu/Resume"), "retryButton": ref("Canvas/PauseMenu/Retry"),
            "exitButton": ref("Canvas/PauseMenu/MainMenu"), "exitScene": "giris"}
    doc = {"scene": SCENE, "objects": [
        obj("Sun", rotation=[50, 30, 0], components=[{"type": "Light", "intensity": 1}]),
        obj("Sky", components=[{"type": "RenderSettings", "skybox": lk.mat("SkyDay")}]),
        obj("Ground", position=[0, -0.5, 0], components=[{"type": "BoxCollider", "size": [2 * HALF + 40, 1, 2 * HALF + 40]}]
            + lk.shape("Cube", [2 * HALF + 40, 1, 2 * HALF + 40], "asphalt")),
        _fence(lk), _slalom(lk), _lane(lk), _bays(lk), _dock(lk),
        # The truck faces the bays up the open middle; the trailer stands to its right, its
        # hitch towards the north, to be backed onto.
        obj("Spawns", children=[obj("S0", position=[0, 0.2, -40], rotation=[0, 0, 0]),
                                obj("TrailerSpot", position=[22, 0, -20], rotation=[0, 0, 0])]),
        # Before the truck's spawner: a spawner places nothing once a "Player" stands in the scene.
        obj("TrailerSpawner", components=[{"type": "VehicleLoader", "Spawnyerler": [ref("Spawns/TrailerSpot")],
                                            "Vehicle": [{"prefab": "prefabs/levels/trailer"}] * trucks.COUNT}]),
        obj("Spawner", components=[{"type": "VehicleLoader", "Spawnyerler": [ref("Spawns/S0")],
                                     "Vehicle": trucks.level_paths()}, link]),
        _canvas(),
    ]}
    write("scenes/free_drive.json", doc)


def build():
    scene()
