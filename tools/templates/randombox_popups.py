#!/usr/bin/env python3
"""Writes the random box's popups into data/UIPopup: the farm hand's gift on his cart
(ui_popup_randombox) and the gift shown and taken (ui_popup_random_reward_item); and the pointing
overlays of the lucky card and the shop's bonus (ui_popup_helpluckybonus, ui_popup_helpshopbonus),
laid out for the 720 x 1280 design screen. Rerun after changing the layout."""
import os

import template_kit as kit
from template_kit import anim, label, locale, node, sprite, widget

ATLAS = "UI/Rewards"
ICONS = "UI/Icons"
COMMON = "UI/Common"
OUT = os.path.join(kit.DATA, "UIPopup")


def button(name, pos, w, h, key, depth, children=(), label_x=0):
    return node(name, pos, [sprite("btn_green", w, h, depth, COMMON, sliced=True, collider=True),
                            {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}],
                [node("Label", (label_x, 3), [label(w - 30 - 2 * label_x, h - 24, depth + 2, 32, "#ffffff",
                                                    outline="#3a5a12"),
                                         locale(key)])] + list(children))


def close_button(pos, depth):
    return node("close", pos, [sprite("btn_close", 84, 84, depth, ATLAS, collider=True), {"type": "UIButtonEvent"},
                               {"type": "HueButtonColor"}])


def randombox():
    cart = node("CartImg", (90, 40), [widget(300, 240, 10), anim(["Randombox_showcart", "Randombox_idlecart"])], [
        node("cart", (0, -30), [sprite("randombox_cart", 300, 200, 11, ATLAS)]),
        node("root", (0, 60), [], [node("spawn", (0, 0), [sprite("randombox_gift", 150, 150, 12, ATLAS)])]),
    ])
    bob = node("Bob", (-170, 60), [widget(220, 320, 14), anim(["Randombox_showbob", "Randombox_idlebob"])], [
        node("bob", (0, 0), [sprite("randombox_bob", 200, 300, 15, ATLAS)]),
        node("textbg", (130, 250), [sprite("randombox_bubble", 380, 150, 16, ATLAS, sliced=True)], [
            node("guide", (0, 8), [label(330, 110, 17, 26, "#5a3418", bold=False)])]),
    ])
    info = node("Info", (0, -250), [widget(560, 70, 20), anim(["Randombox_info"])], [
        node("Label", (0, 0), [label(560, 70, 21, 28, "#7a4a12", bold=False), locale("randombox_info")])],
        active=False)
    back = node("Back", (0, 0), [widget(660, 980, 1)], scale=0.92, children=[
        node("frame", (0, 0), [sprite("bank_frame", 660, 980, 2, ATLAS, sliced=True, collider=True)]),
        node("Title", (0, 440), [], [
            node("ribbon", (0, 0), [sprite("popup_ribbon", 460, 92, 4, COMMON, sliced=True)], [
                node("title", (0, 6), [label(400, 60, 5, 40, "#ffffff", outline="#6b3a1e"), locale("randombox_title")])]),
            close_button((285, 0), 30)]),
        cart, bob, info,
        button("Ok", (0, -370), 320, 104, "randombox_watch", 40, label_x=30, children=[
            node("ad", (-110, 0), [sprite("ad_icon", 46, 34, 43, "UI/Farming")])]),
    ])
    return {"name": "ui_popup_randombox", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupRandomBox", "popupTween": "Tween", "isKeyBackUsed": True}],
            "children": [back]}


def reward_item():
    variants = [
        node("ui_star0", (0, 0), [sprite("randombox_star_pile", 220, 200, 12, ATLAS), anim(["RandomReward_pop"])],
             active=False),
        node("ui_coin0", (0, 0), [sprite("randombox_coin_pile", 220, 200, 12, ATLAS), anim(["RandomReward_pop"])],
             active=False),
    ]
    item = node("ui_item", (0, 80), [widget(240, 220, 10)], [
        node("RandomRewardObj", (0, 0), [], variants),
        node("ui_star", (0, 0), []),
        node("ui_coin", (0, 0), []),
    ])
    return {"name": "ui_popup_random_reward_item", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupRandomBoxReward", "popupTween": "Tween", "isKeyBackUsed": True}],
            "children": [node("Back", (0, 0), [widget(600, 700, 1)], [
                node("frame", (0, 0), [sprite("bank_frame", 600, 700, 2, ATLAS, sliced=True, collider=True)]),
                node("ribbon", (0, 310), [sprite("popup_ribbon", 440, 92, 4, COMMON, sliced=True)]),
            ]),
                node("ui_title", (0, 316), [label(380, 60, 5, 40, "#ffffff", outline="#6b3a1e")]),
                item,
                node("ui_info", (0, -110), [label(520, 110, 20, 34, "#5a3418")], active=False),
                node("ui_msg", (0, -190), [label(520, 50, 20, 24, "#7a4a12", bold=False)], active=False),
                button("btn_reward", (0, -270), 280, 100, "getreward", 30)]}




def help_overlay(name, key):
    """The dim pointing overlay of a first-seen button; a tap on the button (or the overlay)
    closes it."""
    return {"name": name, "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupHelpLuckyBonus", "popupTween": "None", "isKeyBackUsed": False}],
            "children": [
                node("Back", (0, 0), [widget(1600, 2400, 1, collider=True), {"type": "UIButtonEvent"}]),
                node("Text", (0, -260), [label(560, 120, 5, 34, "#ffffff", outline="#3a2256"), locale(key)]),
                node("Finger", (0, 0), [sprite("finger", 90, 110, 3020, "Ingame/Tutorial", pivot="TopLeft")],
                     active=False),
            ]}


def main():
    for doc in (randombox(), reward_item(), help_overlay("ui_popup_helpluckybonus", "luckybonus_help_tap"),
                help_overlay("ui_popup_helpshopbonus", "shopbonus_help_tap")):
        kit.write_json(os.path.join(OUT, doc["name"] + ".json"), doc)


if __name__ == "__main__":
    main()
