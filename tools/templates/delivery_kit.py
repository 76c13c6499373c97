"""Shared node helpers for the delivery templates (720 x 1280 design screen)."""
import json
import os

ATLAS = "UI/Delivery"
FRAME = "UI/FarmPopup"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "data", "UIPopup")
CLIPS = os.path.join(HERE, "..", "..", "data", "Animations")
BROWN = "#5a3418"


def node(name, pos=(0, 0), components=(), children=(), active=True, scale=None):
    n = {"name": name, "layer": "UI", "position": [pos[0], pos[1], 0], "components": list(components),
         "children": list(children)}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = [scale, scale, 1]
    return n


def sprite(name, w, h, depth, atlas=ATLAS, sliced=False, collider=False, **extra):
    c = {"type": "UISprite", "atlas": atlas, "sprite": name, "width": w, "height": h, "depth": depth}
    if sliced:
        c["spriteType"] = "Sliced"
    if collider:
        c["collider"] = True
    c.update(extra)
    return c


def widget(w, h, depth, collider=False):
    c = {"type": "UIWidget", "width": w, "height": h, "depth": depth}
    if collider:
        c["collider"] = True
    return c


def label(w, h, depth, size, color=BROWN, text="", bold=True, outline=None, **extra):
    c = {"type": "UILabel", "font": "ui_font_bold" if bold else "ui_font_normal", "fontSize": size, "width": w,
         "height": h, "overflow": "ShrinkContent", "color": color, "depth": depth, "text": text}
    if outline:
        c["effect"] = "Outline"
        c["effectColor"] = outline
    c.update(extra)
    return c


def locale(key):
    return {"type": "UILocaleText", "findKey": key}


def anim(clips, auto=False):
    return {"type": "Animation", "playAutomatically": auto, "clips": clips}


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
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False)
        f.write("\n")


def write_clip(name, clip):
    with open(os.path.join(CLIPS, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(clip, f, indent=1)
        f.write("\n")


def popup(name, cls, w, h, children, extra=()):
    """A centred dialog: a frame with a title bar, its class on the root."""
    return {"name": name, "layer": "UI", "components": [{"type": "UIPanel", "depth": 0},
                                                        dict({"type": cls, "popupTween": "Tween"}, **dict(extra))],
            "children": [node("ui_bg", (0, 0), [sprite("farm_frame", w, h, 0, atlas=FRAME, sliced=True, collider=True)],
                              children)]}
