#!/usr/bin/env python3
"""Writes the pet unlock notice "ui_popup_petunlocknoti" into data/UIPopup, its list item
"ObjectPool/UIPetUnlockItem" and the item's show clip (720 x 1280 design screen). Rerun after
changing the layout."""
import os

import template_kit as kit
from delivery_kit import BROWN, FRAME, button, label, locale, node, popup, sprite, widget, write, write_clip

ZOO = "UI/Zoo"
WHITE = "#ffffff"
ITEM_W = 300


def notice():
    view = node("ui_scroll", (0, 40), [{"type": "UIPanel", "depth": 12, "clipping": "SoftClip",
                                        "clipRegion": [0, 0, 600, 360], "clipSoftness": [40, 0]},
                                       {"type": "UIScrollView", "movement": "Horizontal", "dragEffect": "MomentumAndSpring"}],
                [node("grid", (0, 0), [{"type": "UICenterOnChild", "springStrength": 20}])])
    return popup("ui_popup_petunlocknoti", "UIPopupPetUnlockNoti", 640, 840, [
        node("title", (0, 340), [label(560, 60, 6, 40, BROWN), locale("petunlock_title")]),
        view,
        node("lbl_name", (0, -180), [label(560, 56, 6, 38, "#2e6b1e")]),
        node("lbl_desc", (0, -240), [label(560, 50, 6, 26, BROWN, bold=False)]),
        button("btn_close", (0, -320), "btn_green", 300, 96, "btn_confirm", 7, size=34, outline="#1e5a12")],
        extra={"isKeyBackUsed": True})


def item():
    fx_open = dict(kit.particles("#ffe680", count=26, speed=(120.0, 260.0), size=(8.0, 18.0), order=60, radius=40.0))
    fx_glow = dict(kit.particles("#fff6c0", count=10, speed=(10.0, 40.0), size=(10.0, 22.0), life=(0.8, 1.4), order=40,
                                 radius=90.0), loop=True, rateOverTime=8, bursts=[])
    return {"name": "UIPetUnlockItem", "layer": "UI",
            "components": [widget(ITEM_W, 320, 13, collider=True), {"type": "UIDragScrollView"}, {"type": "UIPetUnlockItem"},
                           kit.anim(["PetUnlockItemShow"])],
            "children": [node("frame", (0, 0), [sprite("zoo_slot", 260, 260, 13, atlas=ZOO, sliced=True)]),
                         node("fx_glow", (0, 0), [fx_glow], active=False),
                         node("anchor", (0, 0)),
                         node("fx_open", (0, 0), [fx_open])]}


def show_clip():
    return {"length": 0.5, "curves": [
        {"path": "frame", "property": "localScale.x", "keys": [[0, 0.2], [0.25, 1.15], [0.4, 1]]},
        {"path": "frame", "property": "localScale.y", "keys": [[0, 0.2], [0.25, 1.15], [0.4, 1]]},
        {"path": "anchor", "property": "localScale.x", "keys": [[0, 0], [0.3, 1.2], [0.5, 1]]},
        {"path": "anchor", "property": "localScale.y", "keys": [[0, 0], [0.3, 1.2], [0.5, 1]]}]}


def walk(path, length, points, facing=True):
    """A route through points (x, y) at an even pace, once; the holder faces its way (the figures
    are drawn looking left)."""
    legs = [((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 for a, b in zip(points, points[1:])]
    total = sum(legs) or 1
    times, t = [0.0], 0.0
    for leg in legs:
        t += length * leg / total
        times.append(round(t, 3))
    curves = [{"path": path, "property": "localPosition.x", "keys": [[tm, p[0]] for tm, p in zip(times, points)]},
              {"path": path, "property": "localPosition.y", "keys": [[tm, p[1]] for tm, p in zip(times, points)]}]
    if facing:
        keys = []
        for (a, b), t0 in zip(zip(points, points[1:]), times):
            keys.append([t0, -1 if b[0] > a[0] else 1, "stepped"])
        keys.append([times[-1], keys[-1][1], "stepped"])
        curves.append({"path": path, "property": "localScale.x", "keys": keys})
    return {"length": length, "wrapMode": "Once", "curves": curves}


def pet_clips():
    """The pets' idle loops (popup and farm), the arrival hop and the routes their places run once:
    along a building's front by its width, up and down the shore, across the sky."""
    bob = [[0, 1], [0.4, 1.06], [0.8, 1]]
    yield "PetUiIdle", {"length": 0.8, "curves": [{"path": "", "property": "localScale.y", "keys": bob},
                                                   {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.4, 0.97], [0.8, 1]]}]}
    yield "PetIdle", {"length": 0.8, "wrapMode": "Loop", "curves": [{"path": "body", "property": "localScale.y", "keys": bob}]}
    yield "PetArrive", {"length": 0.7, "curves": [
        {"path": "body", "property": "localPosition.y", "keys": [[0, 0], [0.15, 14], [0.3, 0], [0.45, 8], [0.6, 0]]},
        {"path": "body", "property": "localScale.y", "keys": [[0, 1], [0.3, 0.9], [0.36, 1.08], [0.7, 1]]}]}
    for size, dx, length in (("S", 30, 7.0), ("M", 55, 9.0), ("L", 85, 11.0)):
        yield "PetRouteFarm" + size, walk("Root/pet", length, [(-dx, -6), (dx * 0.2, -10), (dx, -6), (0, -12), (-dx, -6)])
    # The lanes stand under the map's bottom edge so they draw over it; their holders run up there.
    yield "PetRouteSea1", walk("pet", 32.0, [(0, 40), (-10, 420), (4, 860), (-6, 1300), (0, 1640)])
    yield "PetRouteSea2", walk("pet", 30.0, [(0, 1560), (8, 1100), (-6, 640), (6, 240), (0, 60)])
    yield "PetRouteSky1", walk("pet", 24.0, [(-200, 1380), (500, 1460), (1200, 1400), (1900, 1480), (2500, 1420)])
    yield "PetRouteSky2", walk("pet", 26.0, [(2500, 1120), (1800, 1060), (1100, 1140), (400, 1080), (-200, 1120)])


def main():
    for name, clip in pet_clips():
        write_clip(name, clip)
    write("ui_popup_petunlocknoti", notice())
    kit.write_json(os.path.join(kit.DATA, "ObjectPool", "UIPetUnlockItem.json"), item())
    write_clip("PetUnlockItemShow", show_clip())


if __name__ == "__main__":
    main()
