"""Node and component helpers shared by the template writers (720 x 1280 design screen)."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")
INK = "#5a3418"


def node(name, pos=(0, 0), components=(), children=(), active=True, scale=None, z=0, template=None):
    n = {"name": name, "layer": "UI", "position": [pos[0], pos[1], z], "components": list(components),
         "children": list(children)}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = [scale, scale, 1]
    if template:
        n["template"] = template
    return n


def sprite(name, w, h, depth, atlas, sliced=False, collider=False, **extra):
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


def label(w, h, depth, size, color=INK, text="", bold=True, outline=None, align=None, **extra):
    c = {"type": "UILabel", "font": "ui_font_bold" if bold else "ui_font_normal", "fontSize": size, "width": w,
         "height": h, "overflow": "ShrinkContent", "color": color, "depth": depth, "text": text}
    if outline:
        c["effect"] = "Outline"
        c["effectColor"] = outline
    if align:
        c["alignment"] = align
    c.update(extra)
    return c


def locale(key):
    return {"type": "UILocaleText", "findKey": key}


def anim(clips, auto=False, wrap=None):
    c = {"type": "Animation", "playAutomatically": auto, "clips": clips}
    if wrap:
        c["wrapMode"] = wrap
    return c


def particles(color, count=18, speed=(60.0, 140.0), size=(6.0, 14.0), life=(0.5, 0.9), order=45, radius=20.0):
    return {"type": "ParticleSystem", "loop": False, "playOnAwake": False, "rateOverTime": 0, "spread": 360,
            "duration": 1.2, "startLifetime": list(life), "startSpeed": list(speed), "startSize": list(size),
            "bursts": [[0, count]], "maxParticles": count + 4, "shapeRadius": radius, "startColor": color,
            "sortingOrder": order}


def write_json(path, tree, indent=1):
    """Writes one data file; the committed files fix each writer's indent."""
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=indent, ensure_ascii=False)
        f.write("\n")
