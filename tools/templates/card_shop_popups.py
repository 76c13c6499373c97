#!/usr/bin/env python3
"""Writes the card shop's templates for the 640 x 1136 design screen: the shop popup
ui_popup_cardshop, its cells ObjectPool/CardObj, TableObj and CardCollectionObj, the table detail
(the card detail's layout with the table's picture), the card bonus help and the collection help.
Rerun after changing the layout."""
import copy
import json
import os

import template_kit as kit
from template_kit import DATA, label, locale, node

COMMON = "UI/Common"
ICONS = "UI/Icons"
LOCKS = "UI/Challenge"
INK = "#4a3b2a"
GREEN = "#769986"
CREAM = "#f9f5e7"
WHITE = "#ffffff"
ADDITIVE = "Unlit/Transparent Colored Additive"
W = 600          # page width
LIST_H = 764     # page height with the banner's space
BG_Y = -45       # the frame's centre; its parts are placed in screen units and moved into it


def sprite(name, w, h, depth, atlas=COMMON, **kw):
    return kit.sprite(name, w, h, depth, atlas, **kw)


def write(path, tree):
    kit.write_json(os.path.join(DATA, path + ".json"), tree)


def button(name, pos, spr, w, h, depth, children=(), atlas=COMMON, color=None, hue=True):
    extra = {"color": color} if color else {}
    comps = [sprite(spr, w, h, depth, atlas=atlas, sliced=True, collider=True, **extra), {"type": "UIButtonEvent"}]
    if hue:
        comps.append({"type": "HueButtonColor"})
    return node(name, pos, comps, children)


def close_button(name, pos, depth):
    return button(name, pos, "btn_red", 72, 72, depth, hue=False,
                  children=[node("x", (0, 2), [label(40, 40, depth + 1, 40, WHITE, "X", outline="#7a1a14")])])


def panel(depth, w, h, y=0):
    return {"type": "UIPanel", "depth": depth, "clipping": "SoftClip", "clipRegion": [0, y, w, h], "clipSoftness": [4, 8]}


def scroll(movement):
    return {"type": "UIScrollView", "movement": movement, "dragEffect": "MomentumAndSpring", "restrictWithinPanel": True}


def new_mark(pos, depth):
    return node("new", pos, [sprite("btn_red", 64, 32, depth, sliced=True)], [
        node("t", (0, 1), [label(60, 28, depth + 1, 20, WHITE, "NEW", outline="#7a1a14")])])


def price_button(y, depth):
    return node("BtnBg", (0, y), [sprite("bt_1", 166, 56, depth, sliced=True, collider=True), {"type": "UIButtonEvent"},
                                  {"type": "HueButtonColor"}, {"type": "UIDragScrollView"}], [
        node("equip", (0, 0), [label(140, 40, depth + 2, 26, WHITE, outline="#00000040")]),
        node("icon", (-52, 0), [sprite("icon_star", 34, 34, depth + 2, atlas=ICONS)]),
        node("lock", (0, 0), [sprite("challenge_lock", 34, 38, depth + 2, atlas=LOCKS)]),
    ])


# --- cells ---

CELL_W, CELL_H = 198, 290


def look_cell(name, cls, art):
    art_node = node(art, (0, 48), [{"type": "UITexture", "width": 164, "height": 164, "depth": 12, "collider": True},
                                   {"type": "UIButtonEvent"}, {"type": "UIDragScrollView"}])
    if cls == "UITableObj":
        # The touch particle's glow, added to the table's picture; the cell clears it for the plain ones.
        art_node["children"].append(node("touch", (0, 0), [{"type": "UITexture", "width": 100, "height": 100, "depth": 13,
                                                            "shader": ADDITIVE}]))
    return {"name": name, "layer": "UI",
            "components": [{"type": "UIWidget", "width": CELL_W, "height": CELL_H, "depth": 10},
                           {"type": "BoxCollider2D", "size": [CELL_W, CELL_H]}, {"type": "UIDragScrollView"}, {"type": cls}],
            "children": [
                node("bg", (0, 0), [sprite("panel_white", CELL_W - 10, CELL_H - 8, 10, sliced=True)]),
                art_node,
                node("select", (0, 48), [sprite("box1", 180, 180, 14, sliced=True, color="#e4bb3d")], [
                    node("used", (70, 70), [sprite("btn_green", 44, 44, 15, sliced=True)], [
                        node("v", (0, 2), [label(36, 36, 16, 26, WHITE, "\u2713", outline="#25661a")])])]),
                new_mark((-60, 120), 16),
                node("name", (0, -56), [label(180, 32, 12, 22, INK)]),
                price_button(-106, 12),
            ]}


SLOT_W, SLOT_H = 100, 100


def slot(i, x, depth, shadow):
    kids = [node("card", (0, 0), [{"type": "UITexture", "width": SLOT_W - 12, "height": SLOT_H - 12, "depth": depth + 2,
                                   "collider": True}, {"type": "UIButtonEvent"}, {"type": "UIDragScrollView"}]),
            node("mask", (0, 0), [sprite("dim", SLOT_W - 12, SLOT_H - 12, depth + 3, sliced=True, alpha=0.35)])]
    if shadow:
        kids.insert(0, node("Shadow", (4, -5), [sprite("dim", SLOT_W - 8, SLOT_H - 8, depth, sliced=True, alpha=0.3)]))
    return node("slot%d" % i, (x, 0), [sprite("panel_light", SLOT_W, SLOT_H, depth + 1, sliced=True)], kids)


def collection_cell():
    slots = [slot(i, -228 + i * 114, 12, True) for i in range(5)]
    return {"name": "CardCollectionObj", "layer": "UI",
            "components": [{"type": "UIWidget", "width": 600, "height": 196, "depth": 10, "collider": True},
                           {"type": "BoxCollider2D", "size": [600, 196]}, {"type": "UIDragScrollView"},
                           {"type": "UIButtonEvent"}, {"type": "UICardCollectionObj"}],
            "children": [
                node("bg", (0, 0), [sprite("panel_white", 592, 188, 10, sliced=True)]),
                node("header", (0, 62), [sprite("panel_light", 580, 50, 11, sliced=True, color="#aec6b9")], [
                    node("reward_bg", (210, 0), [sprite("panel_white", 140, 40, 12, sliced=True, color="#f0ebd8")]),
                    node("icon", (165, 0), [sprite("icon_coin", 32, 32, 13, atlas=ICONS)]),
                    node("plus", (190, 0), [label(24, 34, 13, 26, "#789a90", "+")]),
                    node("value", (232, 0), [label(76, 34, 13, 26, "#789a90")]),
                ]),
                node("name", (-70, 62), [label(400, 40, 13, 26, INK)]),
                new_mark((-262, 86), 16),
                node("cardParent", (0, -28), [], slots),
            ]}


def banner():
    slots = [slot(i, -30 + i * 84, 32, False) for i in range(4)]
    for s in slots:
        s["components"][0]["width"] = 80
        s["components"][0]["height"] = 80
        for k in s["children"]:
            k["components"][0]["width"] = 70
            k["components"][0]["height"] = 70
    root = node("root", (0, 0), [], [
        node("bg", (0, 0), [sprite("panel_light", 596, 120, 30, sliced=True, collider=True, color="#fff3c8"), {"type": "UIButtonEvent"}]),
        node("ribbon", (-190, 30), [sprite("btn_orange", 190, 40, 31, sliced=True)], [
            node("t", (0, 1), [label(180, 34, 32, 22, WHITE, outline="#8a5a08"), locale("collection_recommend")])]),
        node("name", (-190, -10), [label(200, 34, 32, 24, INK)]),
        node("rewardBg", (-190, -40), [sprite("panel_white", 140, 30, 31, sliced=True)], [
            node("icon", (-52, 0), [sprite("icon_coin", 26, 26, 32, atlas=ICONS)]),
            node("value", (12, 0), [label(100, 28, 32, 22, "#789a90")])]),
        node("cardParent", (0, 0), [], slots),
    ])
    return node("RecCollection", (0, -LIST_H / 2 + 66), [panel(6, 620, 136), {"type": "UIRecCollection"}], [root])


# --- the shop ---

def tab(name, x, key):
    return node(name, (x, 0), [sprite("panel_white", 144, 66, 4, sliced=True, collider=True, color=CREAM),
                               {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}], [
        node("Label", (0, 0), [label(132, 40, 5, 24, GREEN), locale(key)]),
        node("noti", (60, 24), [sprite("btn_red", 24, 24, 6, sliced=True)]),
    ])


def page(name, x):
    return node(name, (x, 0), [], [node("ui_scrollView", (0, 0), [panel(2, W, LIST_H), scroll("Vertical")])])


def tutorial():
    pages = node("Scroll View", (0, 0), [panel(22, 520, 300), scroll("Vertical")], [
        node("p0", (0, 0), [label(480, 280, 23, 28, INK), locale("cardshop_tutorial_1")]),
        node("p1", (0, -380), [label(480, 280, 23, 28, INK), locale("cardshop_tutorial_2")]),
    ])
    return node("Tutorial", (0, 0), [widget_full(20)], [
        node("dim", (0, 152), [sprite("dim", 640, 1136, 20, sliced=True, collider=True)]),
        node("PopupBg", (0, -100), [sprite("popup_frame", 560, 440, 21, sliced=True)], [
            node("Scroll", (0, 30), [], [pages]),
            button("Btn", (0, -160), "btn_green", 220, 80, 24, children=[
                node("Label", (0, 3), [label(190, 44, 25, 30, WHITE, outline="#25661a")])]),
        ]),
    ], active=False)


def widget_full(depth):
    return {"type": "UIWidget", "width": 640, "height": 1136, "depth": depth}


def at(x, y):
    """A screen position inside the frame."""
    return (x, y - BG_Y)


def shop():
    tabs = node("ui_tabs", at(0, 416), [], [tab("btn_front", -219, "card_front"), tab("btn_back", -73, "card_back"),
                                             tab("btn_table", 73, "card_table"), tab("btn_collection", 219, "card_collection")])
    info = node("infoBg", at(0, 336), [sprite("panel_light", 592, 84, 3, sliced=True)], [
        button("help", (-262, 0), "btn_blue", 52, 52, 4, hue=False, children=[
            node("q", (0, 2), [label(40, 40, 5, 30, WHITE, "?", outline="#1e4a8a")])]),
        node("Current", (-110, 0), [], [
            node("subject", (0, 18), [label(220, 30, 4, 22, "#7a5b2e")]),
            node("icon", (-50, -16), [sprite("icon_coin", 28, 28, 4, atlas=ICONS)]),
            node("value", (10, -16), [label(110, 34, 4, 28, INK)]),
        ]),
        node("Total", (150, 0), [], [
            node("subject", (0, 18), [label(240, 30, 4, 22, "#7a5b2e")]),
            node("current", (-24, -16), [label(90, 34, 4, 28, INK, align="Right", pivot="Right")]),
            node("max", (24, -16), [label(110, 34, 4, 28, "#8a7a62", align="Left", pivot="Left")]),
            node("icon", (-90, -16), [{"type": "UIWidget", "width": 10, "height": 10, "depth": 4}]),
        ]),
    ])
    sorting = node("btn_sorting", at(-128, 262), [], [
        node("bg", (0, 0), [sprite("panel_white", 300, 52, 3, sliced=True)]),
        button("arrow_left", (-126, 0), "btn_blue", 46, 46, 4, hue=False,
               children=[node("t", (0, 2), [label(30, 36, 5, 28, WHITE, "<")])]),
        button("arrow_right", (126, 0), "btn_blue", 46, 46, 4, hue=False,
               children=[node("t", (0, 2), [label(30, 36, 5, 28, WHITE, ">")])]),
        node("Label", (0, 0), [label(196, 40, 4, 24, INK)]),
    ])
    select_all = node("btn_select_all", at(250, 262), [sprite("panel_white", 76, 40, 4, sliced=True, collider=True,
                                                              color="#ece7d4"), {"type": "UIButtonEvent"}], [
        node("icon", (-15, 0), [sprite("btn_grey", 34, 34, 5, sliced=True, color="#ffffff")]),
        node("t", (-50, 0), [label(110, 34, 4, 22, INK, align="Right", pivot="Right"), locale("card_select_all")]),
    ])
    bg = node("ui_bg", (0, BG_Y), [sprite("popup_frame", 620, 1010, 0, sliced=True, collider=True)], [
        tabs, info, sorting, select_all,
        close_button("btn_close", at(286, 462), 8),
    ])
    content = node("ui_content", (0, 0), [], [
        node("ui_scroll", (0, 0), [panel(1, W, LIST_H), scroll("Horizontal")],
             [page("ui_front", 0), page("ui_back", W), page("ui_table", 2 * W), page("ui_collection", 3 * W)]),
        banner(),
        tutorial(),
    ])
    anchor = node("ui_anchor", (0, -152), [{"type": "UIWidget", "width": W, "height": LIST_H, "depth": 1}], [content])
    return {"name": "ui_popup_cardshop", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupCardShop", "popupTween": "Tween"}],
            "children": [bg, anchor]}


# --- the table detail: the card detail's layout with the table's picture ---

def table_detail():
    with open(os.path.join(DATA, "UIPopup", "ui_popup_carddetail.json"), encoding="utf-8") as f:
        tree = copy.deepcopy(json.load(f))
    tree["name"] = "ui_popup_tabledetail"
    # Below the counters the shop lifts over the popups.
    tree["children"][0]["position"] = [0, -70, 0]
    for c in tree["components"]:
        if c["type"] == "UIPopupCardDetail":
            c["type"] = "UIPopupTableDetail"
    for child in tree["children"][0]["children"]:
        if child["name"] == "Texture":
            child["name"] = "Table"
            child["components"].append(anim_purchase())
    return tree


def anim_purchase():
    return {"type": "Animation", "playAutomatically": False, "clips": ["ScalePop"]}


# --- help popups ---

def hot_block(name, y, key, icon):
    return node(name, (0, y), [sprite("panel_white", 520, 120, 3, sliced=True)], [
        node("icon", (-200, 0), [sprite(icon, 70, 70, 4, atlas=ICONS)]),
        node("title", (-40, 26), [label(280, 36, 4, 26, INK), locale(key)]),
        node("effect", (-40, -20), [label(280, 34, 4, 22, "#3f8a76")]),
        node("nameBack", (180, 0), [sprite("bt_1", 130, 64, 4, sliced=True, collider=True, color="#e4bb3d"),
                                    {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}], [
            node("t", (0, 2), [label(110, 40, 5, 24, WHITE), locale("go")])]),
        node("panel", (0, 0), [], [node("lock", (180, 0), [sprite("challenge_lock", 34, 38, 6, atlas=LOCKS)])]),
    ])


def card_help():
    top = node("Top", (0, 420), [], [
        node("ribbon", (0, 0), [sprite("popup_ribbon", 420, 84, 2, sliced=True)], [
            node("t", (0, 6), [label(360, 50, 3, 34, WHITE, outline="#7a3a10"), locale("card_bonus_title")])]),
        close_button("Close", (270, 10), 8),
    ])
    contents = node("Contents", (0, 0), [], [
        node("Content1", (0, 200), [], [
            node("text", (0, 0), [label(540, 300, 3, 26, INK, overflow="ShrinkContent"), locale("card_help_text")])]),
        node("Content2", (0, -150), [], [
            node("head", (0, 120), [label(520, 40, 3, 26, "#7a5b2e"), locale("card_help_use")]),
            hot_block("delivery", 40, "card_help_delivery", "icon_coin"),
            hot_block("farming", -100, "card_help_farming", "icon_star"),
        ]),
    ])
    bg = node("ui_bg", (0, 0), [sprite("popup_frame", 620, 920, 0, sliced=True, collider=True)])
    return {"name": "ui_popup_cardhelp", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupCardHelp", "popupTween": "Tween"}],
            "children": [bg, top, contents]}


def collection_help():
    bg = node("ui_bg", (0, 0), [sprite("popup_frame", 600, 640, 0, sliced=True, collider=True)], [
        node("ribbon", (0, 290), [sprite("popup_ribbon", 420, 84, 2, sliced=True)], [
            node("t", (0, 6), [label(360, 50, 3, 34, WHITE, outline="#7a3a10"), locale("collection_bonus")])]),
        node("text", (0, 20), [label(520, 420, 3, 26, INK), locale("collection_help_text")]),
    ])
    ok = button("btn_ok", (0, -250), "btn_green", 220, 84, 4, hue=False, children=[
        node("t", (0, 3), [label(190, 44, 5, 30, WHITE, outline="#25661a"), locale("btn_confirm")])])
    return {"name": "ui_popup_card_collection_help", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupCommon", "popupTween": "Tween"}],
            "children": [bg, ok]}


def main():
    write("ObjectPool/CardObj", look_cell("CardObj", "UICardObj", "Texture"))
    write("ObjectPool/TableObj", look_cell("TableObj", "UITableObj", "table"))
    write("ObjectPool/CardCollectionObj", collection_cell())
    for tree in (shop(), table_detail(), card_help(), collection_help()):
        write("UIPopup/" + tree["name"], tree)


if __name__ == "__main__":
    main()
