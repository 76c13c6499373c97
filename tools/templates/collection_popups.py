#!/usr/bin/env python3
"""Writes the collection book's templates (720 x 1280 design screen): the book
"ui_popup_collection", its purchase notice "ui_popup_collection_buyitem", the folding menu
"UI/UICollectionBuildingMenu" and the entry "UI/UICollectObjectItem". Rerun after changing the
layout."""
import os

import template_kit as kit
from template_kit import label, locale, node, widget

BOOK = "UI/Collection"
ICONS = "UI/Icons"
FRAME = "UI/FarmPopup"
DELIVERY = "UI/Delivery"
WHITE = "#ffffff"
INK = kit.INK


def sprite(name, w, h, depth, atlas=BOOK, **extra):
    return kit.sprite(name, w, h, depth, atlas, **extra)


def button(name, pos, sprite_name, w, h, depth, key=None, atlas=DELIVERY, children=(), size=28, drag=True,
           outline="#1e5a12", active=True):
    parts = [sprite(sprite_name, w, h, depth, atlas=atlas, sliced=True, collider=True), {"type": "UIButtonEvent"},
             {"type": "HueButtonColor"}]
    if drag:
        parts.append({"type": "UIDragScrollView"})
    kids = list(children)
    if key:
        kids.insert(0, node("Label", (0, 2), [label(w - 24, h - 20, depth + 2, size, WHITE, outline=outline),
                                              locale(key)]))
    return node(name, pos, parts, kids, active=active)


def counter(name, pos, icon, atlas=ICONS):
    return node(name, pos, [], [
        node("back", (20, 0), [sprite("collect_counter", 170, 50, 3, sliced=True)]),
        node("icon", (-60, 0), [sprite(icon, 50, 50, 5, atlas=atlas)]),
        node("Label", (30, 0), [label(110, 40, 5, 26, WHITE, "0", outline="#3a2a10")]),
    ])


def tab_button(name, x, key):
    return node(name, (x, 0), [sprite("collect_tab", 300, 80, 4, sliced=True, collider=True),
                               {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}],
                [node("Label", (0, 0), [label(260, 60, 6, 32, "#495986"), locale(key)])])


def book():
    building = node("ui_building", (0, 0), [], [
        node("ui_scrollview", (0, 0), [
            {"type": "UIPanel", "depth": 2, "clipping": "SoftClip", "clipRegion": [0, 0, 680, 760],
             "clipSoftness": [4, 8]},
            {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}], [
            button("ui_revertBtn", (0, 372), "btn_blue", 320, 76, 10, key="col_revert", outline="#12406a"),
        ])])
    pets = node("ui_pets", (0, 0), [], [
        node("ui_info", (0, 355), [widget(300, 50, 6)], [
            node("back", (0, 0), [sprite("collect_counter", 240, 48, 6, sliced=True)]),
            node("count", (0, 0), [label(220, 40, 7, 28, WHITE, "0 / 0", outline="#3a2a10")])]),
        node("ui_scrollview", (0, -30), [
            {"type": "UIPanel", "depth": 2, "clipping": "SoftClip", "clipRegion": [0, 0, 680, 700],
             "clipSoftness": [4, 8]},
            {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}])])
    contents = node("ui_contents", (0, -120), [
        {"type": "UIPanel", "depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 700, 780]}], [building, pets])
    bg = node("ui_bg", (0, 0), [sprite("farm_frame", 700, 1240, 0, atlas=FRAME, sliced=True, collider=True)], [
        node("ui_title", (0, 440), [label(400, 56, 3, 40, INK), locale("col_title")]),
        counter("ui_star", (-220, 375), "icon_star"),
        counter("ui_moon", (0, 375), "icon_moon"),
        counter("ui_event_coin", (220, 375), "icon_valentine", atlas=BOOK),
        node("btn_help", (-300, 440), [sprite("collect_help", 64, 64, 6, collider=True), {"type": "UIButtonEvent"}]),
        node("btn_close", (300, 440), [sprite("btn_close", 72, 72, 6, atlas="UI/Farming", collider=True),
                                       {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}]),
    ])
    tabs = node("ui_tab", (0, 315), [], [tab_button("btn_tab1", -155, "col_tab_building"),
                                         tab_button("btn_tab2", 155, "col_tab_pets")])
    anchor = node("ui_anchor", (0, 0), [widget(700, 1000, 1)], [contents])
    return {"name": "ui_popup_collection", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupCollection", "popupTween": "Tween"}],
            "children": [bg, tabs, anchor]}


def menu():
    header = node("ui_header", (0, -60), [sprite("collect_menu", 660, 120, 20, sliced=True, collider=True),
                                        {"type": "UIButtonEvent"}, {"type": "UIDragScrollView"}], [
        node("ui_banner", (60, 0), [sprite("collect_banner_etc", 420, 100, 21, alpha=0.35)]),
        node("ui_icon", (-270, 0), [sprite("collect_icon_etc", 90, 90, 22)]),
        node("ui_title", (-40, 18), [label(320, 44, 23, 30, INK, align="Left")]),
        node("ui_count", (-40, -24), [label(320, 34, 23, 24, "#7a5a3a", align="Left", bold=False)]),
        button("btn_apply", (170, 0), "btn_green", 130, 64, 24, key="col_apply", size=24),
        node("btn_arrow", (280, 0), [sprite("collect_arrow", 48, 36, 24, collider=True), {"type": "UIButtonEvent"}]),
    ])
    grid_bg = node("ui_grid_bg", (0, -120), [sprite("collect_grid", 660, 20, 10, sliced=True)])
    grid = node("ui_grid", (0, -130), [{"type": "UIPanel", "depth": 3, "clipping": "ConstrainButDontClip",
                                       "clipRegion": [0, 0, 660, 0]}], [], active=False)
    return {"name": "UICollectionBuildingMenu", "layer": "UI",
            "components": [widget(660, 120, 19), {"type": "UICollectionBuildingMenu"}],
            "children": [header, grid_bg, grid]}


def item():
    return {"name": "UICollectObjectItem", "layer": "UI",
            "components": [widget(320, 300, 11), {"type": "UICollectObjectItem"}],
            "children": [
                node("frame", (0, 0), [sprite("collect_item", 300, 284, 12, sliced=True, collider=True),
                                       {"type": "UIDragScrollView"}]),
                node("ui_obj", (0, 30), [], scale=0.8),
                node("ui_title", (0, -70), [label(280, 60, 40, 22, INK, overflow="ShrinkContent")]),
                node("btn_own", (0, -116), [sprite("collect_owned", 200, 50, 40, sliced=True)],
                     [node("Label", (0, 0), [label(180, 40, 41, 24, WHITE, outline="#1e5a12"), locale("col_owned")])],
                     active=False),
                button("btn_buy", (0, -116), "btn_yellow", 200, 56, 40, children=[
                    node("ui_star", (-30, 0), [sprite("icon_star", 40, 40, 42)]),
                    node("ui_count", (20, 0), [label(110, 40, 42, 26, WHITE, "0", outline="#7a4a12",
                                                     overflow="ResizeFreely")]),
                ], active=False),
                node("btn_notbuy", (0, -116), [sprite("collect_notbuy", 200, 50, 40, sliced=True)],
                     [node("Label", (0, 0), [label(180, 40, 41, 22, WHITE, outline="#5a5a5a"), locale("col_notbuy")])],
                     active=False),
            ]}


def buy_notice():
    bg = node("ui_bg", (0, 0), [sprite("farm_frame", 600, 640, 0, atlas=FRAME, sliced=True, collider=True)], [
        node("ui_title", (0, 270), [label(500, 56, 3, 40, INK), locale("col_buy_title")]),
        node("ui_obj", (0, 60), [], scale=1.2),
        node("ui_name", (0, -130), [label(520, 80, 4, 32, INK)]),
        node("ui_info", (0, -180), [label(520, 40, 4, 22, INK)], active=False),
        button("btn_ok", (0, -250), "btn_green", 260, 90, 5, key="col_ok", drag=False, size=32),
    ])
    return {"name": "ui_popup_collection_buyitem", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupCollectionBuyItem", "popupTween": "Tween"}],
            "children": [bg]}


def main():
    ui = os.path.join(kit.DATA, "UI")
    os.makedirs(ui, exist_ok=True)
    kit.write_json(os.path.join(kit.DATA, "UIPopup", "ui_popup_collection.json"), book(), indent=None)
    kit.write_json(os.path.join(kit.DATA, "UIPopup", "ui_popup_collection_buyitem.json"), buy_notice(), indent=None)
    kit.write_json(os.path.join(ui, "UICollectionBuildingMenu.json"), menu(), indent=None)
    kit.write_json(os.path.join(ui, "UICollectObjectItem.json"), item(), indent=None)


if __name__ == "__main__":
    main()
