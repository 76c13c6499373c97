#!/usr/bin/env python3
"""Writes the challenge-point shop's templates for the 640 x 1136 design screen: the shop popup, its
entry ObjectPool/ChallengeShopItem, the confirmation, the reward popup, the limited package popup,
the tutorial overlay and the challenge pets' previews FarmUI/ui_pet_*. Rerun after changing the
layout. The package banner row is written by challenge_screens.py."""
import copy
import json
import os

from challenge_screens import (ATLAS, COMMON, ICONS, INK, WHITE, button, close_button, label, locale, node, popup,
                               sprite, write)

HERE = os.path.dirname(os.path.abspath(__file__))
BLUE = "#1e2660"
W = 620


def panel(depth, w, h, soft=(4, 8)):
    return {"type": "UIPanel", "depth": depth, "clipping": "SoftClip", "clipRegion": [0, 0, w, h], "clipSoftness": list(soft)}


def scroll(movement):
    return {"type": "UIScrollView", "movement": movement, "dragEffect": "MomentumAndSpring", "restrictWithinPanel": True}


def particles(name, pos, color, sorting=60, loop=True):
    return node(name, pos, [{"type": "ParticleSystem", "loop": loop, "playOnAwake": False, "rateOverTime": 14,
                             "spread": 360, "duration": 1.5, "startLifetime": [0.6, 1.1], "startSpeed": [80.0, 180.0],
                             "startSize": [6.0, 16.0], "maxParticles": 40, "shapeRadius": 50.0, "startColor": color,
                             "sortingOrder": sorting}])


# --- the entry ---

def entry():
    btn = node("Btn", (150, -34), [sprite("clgshop_btn", 220, 70, 12, sliced=True, collider=True), {"type": "UIButtonEvent"},
                                    {"type": "HueButtonColor"}], [
        node("ads", (0, 0), [], [
            node("ad", (-70, 0), [sprite("clgshop_ad", 56, 36, 13)]),
            node("Sprite", (-70, 0), [sprite("clgshop_ad", 40, 26, 14)]),
            node("Label", (10, 0), [label(130, 40, 14, 26, BLUE)]),
        ]),
        node("icon", (-60, 0), [sprite("icon_point", 40, 40, 13, atlas=ICONS)]),
        node("price", (20, 0), [label(120, 44, 13, 32, BLUE)]),
        node("rewardcomplete", (0, 0), [label(200, 44, 13, 28, "#2f7a1e")]),
    ])
    return {"name": "ChallengeShopItem", "layer": "UI",
            "components": [{"type": "UIWidget", "width": 600, "height": 170},
                           {"type": "BoxCollider2D", "size": [600, 170]}, {"type": "UIDragScrollView"},
                           {"type": "UIChallengeShopItem"}],
            "children": [
                node("bg", (0, 0), [sprite("clgshop_entry", 596, 160, 10, sliced=True)]),
                node("icon", (-200, 18), [sprite("icon_star", 92, 92, 12, atlas=ICONS)], [
                    node("Sprite", (0, 0), [sprite("clgshop_icon_bg", 120, 120, 11, sliced=True)])]),
                node("Texture", (-200, 8), [{"type": "UITexture", "width": 90, "height": 124, "depth": 12}], [
                    node("touch", (0, 0), [{"type": "UITexture", "width": 90, "height": 124, "depth": 13}])]),
                node("Title", (40, 40), [label(300, 60, 12, 28, INK)], [
                    node("new", (170, 20), [sprite("clgshop_new", 64, 36, 14)], [
                        node("t", (0, 0), [label(60, 30, 15, 20, WHITE, "NEW")])]),
                    node("Sprite", (170, 0), [sprite("btn_blue", 44, 44, 14, atlas=COMMON, collider=True), {"type": "UIButtonEvent"}],
                         [node("q", (0, 2), [label(30, 30, 15, 26, WHITE, "?")])]),
                ]),
                node("lock", (40, 0), [label(300, 36, 12, 22, "#d0343e")]),
                node("limit", (-200, -62), [label(170, 30, 12, 20, "#6a7488")]),
                btn,
            ]}


# --- the shop ---

def page(name, x, banners, banner_names):
    kids = []
    list_h = 846 - 20
    list_y = 0
    if banners:
        kids.append(node("Banner", (0, 343), [panel(3, 600, 140, (2, 2))], [
            node("item%d" % i, (0 if i == 0 else 600, 0), [sprite(banner_names[i], 600, 140, 4)], [
                node("Label", (-120, 20), [label(320, 44, 5, 28, WHITE, outline="#1e2660"), locale("clg_shop_banner")])])
            for i in range(3)]))
        list_h = 846 - 170
        list_y = -80
    kids.append(node("ui_scrollView", (0, list_y), [panel(2, 600, list_h), scroll("Vertical")]))
    return node(name, (x, 0), [], kids)


def tab(name, x, spr, key):
    return node(name, (x, 0), [], [
        node("Select", (0, 0), [sprite(spr, 190, 80, 5, sliced=True, collider=True), {"type": "UIButtonEvent"},
                                {"type": "HueButtonColor"}]),
        node("Label", (14, 0), [label(150, 40, 6, 26, BLUE)] + ([locale(key)] if key else [])),
    ])


def shop():
    tabs = node("ui_tabs", (0, 390), [], [
        tab("btn_camp", -200, "clgshop_tab_camp", "clg_shop_construct"),
        tab("btn_pet", 0, "clgshop_tab_pet", "clg_shop_pet"),
        tab("btn_item", 200, "clgshop_tab_item", None),
    ])
    bg = node("ui_bg", (0, -60), [sprite("clgshop_frame", W, 1016, 0, sliced=True, collider=True)], [
        tabs,
        close_button("btn_close", (270, 466), 8),
    ])
    content = node("ui_content", (0, 0), [], [
        node("ui_scroll", (0, 0), [panel(1, W, 846, (2, 2)), scroll("Horizontal")], [
            page("ui_construct", 0, True, ["clgshop_banner_1", "clgshop_banner_2", "clgshop_banner_3"]),
            page("ui_pet", W, True, ["clgshop_banner_4", "clgshop_banner_5", "clgshop_banner_6"]),
            page("ui_item", 2 * W, False, []),
        ]),
        node("ui_wall", (0, 0), [sprite("panel_dark", W, 846, 9, atlas=COMMON, sliced=True, collider=True)]),
    ])
    anchor = node("ui_anchor", (0, -145), [{"type": "UIWidget", "width": W, "height": 846, "depth": 1}], [content])
    tree = popup("ui_popup_challenge_shop", "UIPopupChallengeShop", [bg, anchor])
    return tree


# --- the confirmation ---

def common():
    with open(os.path.join(HERE, "..", "..", "data", "UIPopup", "ui_popup_common.json"), encoding="utf-8") as f:
        tree = json.load(f)
    tree = copy.deepcopy(tree)
    tree["name"] = "ui_popup_challenge_common"
    for c in tree["children"]:
        if c["name"] == "ui_bg":
            c["components"][0]["sprite"] = "clgshop_frame"
            c["components"][0]["atlas"] = ATLAS
    return tree


# --- the reward popup ---

def itembuy():
    back = node("Back", (0, 0), [sprite("clgshop_frame", 520, 640, 0, sliced=True, collider=True)], [
        node("Title", (0, 250), [label(400, 56, 4, 40, WHITE, outline="#8a2a18"), locale("clg_shop_bought")]),
        node("fx_glow_circle", (0, 45.5), [sprite("fx_glow_circle", 380, 380, 2),
                                           {"type": "ParticleSystem", "loop": True, "playOnAwake": True, "rateOverTime": 4,
                                            "spread": 360, "duration": 2, "startLifetime": [0.8, 1.4],
                                            "startSpeed": [10.0, 30.0], "startSize": [40.0, 70.0], "maxParticles": 8,
                                            "shapeRadius": 10.0, "startColor": "#fff2a8", "sortingOrder": 55}]),
        node("Texture", (0, 45.5), [{"type": "UITexture", "width": 186, "height": 256, "depth": 4}], [
            node("Touch", (0, 0), [{"type": "UITexture", "width": 186, "height": 256, "depth": 5}])]),
        node("Item", (0, 81), [sprite("icon_star", 108, 108, 5, atlas=ICONS)]),
        node("name", (0, -120), [label(440, 50, 4, 32, INK)]),
        node("ParticleParent", (0, 60), [], [particles("fx_reward", (0, 0), "#ffe27a")]),
        button("Ok", (0, -225), "btn_green", 240, 90, 4, atlas=COMMON, children=[
            node("Text", (0, 4), [label(200, 50, 6, 34, WHITE, outline="#25661a"), locale("clg_ok")])]),
    ])
    back["children"][-1]["components"].append({"type": "Animation", "playAutomatically": False, "clips": ["ScalePop"]})
    return popup("ui_popup_challenge_itembuy", "UIPopupChallengeItemBuy", [back])


# --- the limited package ---

def package():
    bg = node("ui_bg", (0, 0), [sprite("clgshop_frame", 560, 700, 0, sliced=True, collider=True)], [
        # Clear of the close button at the corner: a long title shrinks rather than runs under it.
        node("ui_title", (-20, 300), [label(400, 56, 3, 34, INK)]),
        close_button("btn_close", (250, 310), 8),
    ])
    content = node("ui_content", (0, 20), [], [
        node("ui_obj", (0, 120), [sprite("clgpkg_chest", 220, 176, 3)], [
            particles("fx_a", (0, 0), "#ffe27a"), particles("fx_b", (0, 40), "#a8f5be")]),
        node("ui_textbox", (0, -10), [sprite("panel_dark", 420, 70, 3, atlas=COMMON, sliced=True)], [
            node("t", (0, 0), [label(400, 50, 4, 24, WHITE), locale("clg_package_left")])]),
        node("icon_star", (-150, -100), [sprite("icon_star", 70, 70, 4, atlas=ICONS)]),
        node("ui_star", (-40, -100), [label(200, 50, 4, 36, BLUE, align="Left")]),
        node("icon_point", (-150, -170), [sprite("icon_point", 70, 70, 4, atlas=ICONS)]),
        node("ui_point", (-40, -170), [label(200, 50, 4, 36, BLUE, align="Left")]),
        node("ui_timebox", (150, -135), [sprite("clgpkg_timebox", 170, 60, 3, sliced=True)], [
            node("ui_time", (0, 0), [label(160, 44, 4, 28, "#ffe27a")])]),
    ])
    price = button("btn_price", (0, -270), "btn_orange", 280, 96, 4, atlas=COMMON, children=[
        node("Text", (0, 4), [label(240, 50, 6, 36, WHITE, outline="#8a5a08"), locale("clg_package_buy")])])
    return popup("ui_popup_challenge_package", "UIPopupChallengePackage", [bg, content, price])


# --- the tutorial overlay ---

def help_overlay():
    bg = node("ui_bg", (0, -330), [], [
        node("ui_panel", (0, 0), [sprite("tuto_textbox", 580, 230, 2, sliced=True)]),
        node("ui_text", (0, 20), [label(520, 140, 3, 28, INK)]),
        button("btn_ok", (200, -80), "btn_green", 150, 64, 4, atlas=COMMON, children=[
            node("Text", (0, 3), [label(120, 40, 6, 28, WHITE, outline="#25661a"), locale("clg_ok")])]),
    ], active=True)
    focus = node("ui_focus", (0, 0), [sprite("tuto_focus", 682, 80, 6, sliced=True)], [], active=False)
    finger = node("ui_finger", (0, 0), [sprite("tuto_finger", 88, 112, 7),
                                        {"type": "Animation", "playAutomatically": True, "clips": ["ScalePop"]}], active=False)
    return popup("ui_popup_helpchallenge", "UIPopupHelpChallenge", [bg, focus, finger], back=False)


def pet_preview(pid):
    return {"name": "ui_pet_%d" % pid, "layer": "UI",
            "components": [{"type": "UISprite", "atlas": ATLAS, "sprite": "challenge_pet_%d" % pid, "width": 150,
                            "height": 150, "depth": 14}], "children": []}


def main():
    write("ObjectPool/ChallengeShopItem", entry())
    for tree in (shop(), common(), itembuy(), package(), help_overlay()):
        write("UIPopup/" + tree["name"], tree)
    os.makedirs(os.path.join(HERE, "..", "..", "data", "FarmUI"), exist_ok=True)
    for pid in range(101, 107):
        write("FarmUI/ui_pet_%d" % pid, pet_preview(pid))


if __name__ == "__main__":
    main()
