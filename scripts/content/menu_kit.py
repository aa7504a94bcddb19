"""The pieces the menu screens share: a button named by its caption and a modal dialog.
menus.py and controls_screen.py import from here; this imports neither."""

from scene_kit import asset, button, image, label, obj


def centred_label(name, t, size=22):
    """A label over its parent's rectangle, centred: a button's or a tile's name."""
    return label(name, t, size=size)


def btn(name, rect, *calls, children=None, caption=None, active=True):
    return obj(name, active=active, components=[
        {"type": "RectTransform", "rect": rect},
        {"type": "Image", "sprite": asset("button_" + name.lower())},
        button(*calls)], children=[centred_label("Label", caption or name)] + (children or []))


def modal(box, items, color=(0.93, 0.93, 0.9, 1)):
    """A dialog: the dim screen (a blocker: nothing behind the dialog takes a press) and its
    box, which holds the dialog's items, so they stay together and centred on any shape."""
    return [obj("Dim", components=[{"type": "RectTransform", "rect": [0, 0, 1280, 720]},
                                   image(color=[0, 0, 0, 0.55], blocker=True)]),
            obj("Box", components=[{"type": "RectTransform", "rect": box}, image(color=list(color))],
                children=items)]
