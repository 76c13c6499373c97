"""Shared node helpers for the delivery templates (720 x 1280 design screen)."""
import os
from functools import partial

import template_kit as kit
from template_kit import anim, label, locale, node, widget

ATLAS = "UI/Delivery"
FRAME = "UI/FarmPopup"
OUT = os.path.join(kit.DATA, "UIPopup")
CLIPS = os.path.join(kit.DATA, "Animations")
BROWN = kit.INK
sprite = partial(kit.sprite, atlas=ATLAS)


def button_components(sprite_name, w, h, depth, atlas=ATLAS, drag=False):
    c = [sprite(sprite_name, w, h, depth, atlas=atlas, sliced=True, collider=True), {"type": "UIButtonEvent"},
         {"type": "HueButtonColor"}]
    if drag:
        c.append({"type": "UIDragScrollView"})
    return c


def button(name, pos, sprite_name, w, h, key, depth, size=30, children=(), active=True, drag=False, outline="#7a4a12"):
    kids = [node("ui_btnTitle", (0, 2), [label(w - 30, h - 20, depth + 2, size, "#ffffff", outline=outline)] +
                 ([locale(key)] if key else []))]
    return node(name, pos, button_components(sprite_name, w, h, depth, drag=drag), kids + list(children), active=active)


def write(name, tree):
    kit.write_json(os.path.join(OUT, name + ".json"), tree, indent=None)


def write_clip(name, clip):
    kit.write_json(os.path.join(CLIPS, name + ".json"), clip)


def popup(name, cls, w, h, children, extra=()):
    """A centred dialog: a frame with a title bar, its class on the root."""
    return {"name": name, "layer": "UI", "components": [{"type": "UIPanel", "depth": 0},
                                                        dict({"type": cls, "popupTween": "Tween"}, **dict(extra))],
            "children": [node("ui_bg", (0, 0), [sprite("farm_frame", w, h, 0, atlas=FRAME, sliced=True, collider=True)],
                              children)]}
