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


def pet_clips():
    """The pets' idle loops (popup and farm) and their route loops on the farm."""
    bob = [[0, 1], [0.4, 1.06], [0.8, 1]]
    yield "PetUiIdle", {"length": 0.8, "curves": [{"path": "", "property": "localScale.y", "keys": bob},
                                                   {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.4, 0.97], [0.8, 1]]}]}
    yield "PetIdle", {"length": 0.8, "curves": [{"path": "body", "property": "localScale.y", "keys": bob}]}
    for name, dx, dy, length in (("PetWalkRoute", 60, 0, 8.0), ("PetSeaRoute", 140, 6, 14.0), ("PetSkyRoute", 200, 20, 12.0)):
        h = length / 2
        yield name, {"length": length, "curves": [
            {"path": "", "property": "localPosition.x", "keys": [[0, -dx], [h, dx], [length, -dx]]},
            {"path": "", "property": "localPosition.y", "keys": [[0, 0], [h / 2, dy], [h, 0], [h * 1.5, -dy], [length, 0]]},
            {"path": "body", "property": "localScale.x", "keys": [[0, -1], [h - 0.01, -1], [h, 1], [length - 0.01, 1], [length, -1]]}]}


def main():
    for name, clip in pet_clips():
        write_clip(name, clip)
    write("ui_popup_petunlocknoti", notice())
    kit.write_json(os.path.join(kit.DATA, "ObjectPool", "UIPetUnlockItem.json"), item())
    write_clip("PetUnlockItemShow", show_clip())


if __name__ == "__main__":
    main()
