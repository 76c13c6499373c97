#!/usr/bin/env python3
"""Writes the unlock notice, its cell ObjectPool/UnlockItem, the five offer popups, the purchase-bonus
help and the coupon popup for the 640 x 1136 design screen, with their clips. Rerun after changing
the layout."""
import os

import template_kit as kit
from template_kit import anim, label, locale, node, sprite, widget

DATA = kit.DATA
COMMON = "UI/Common"
ICONS = "UI/Icons"
OFFERS = "UI/Offers"
WHITE = "#ffffff"
INK = kit.INK


def write(path, tree):
    kit.write_json(os.path.join(DATA, path + ".json"), tree)


def popup(name, cls, children):
    return {"name": name, "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": cls, "popupTween": "Tween"}],
            "children": children}


def button(name, pos, spr, w, h, depth, text_key=None, text=None, children=(), atlas=COMMON, outline="#2e5a1e",
           size=32):
    kids = list(children)
    if text_key or text is not None:
        comps = [label(w - 30, h - 24, depth + 1, size, WHITE, text or "", outline=outline)]
        if text_key:
            comps.append(locale(text_key))
        kids.insert(0, node("label", (0, 3), comps))
    return node(name, pos, [sprite(spr, w, h, depth, atlas, sliced=True, collider=True), {"type": "UIButtonEvent"},
                            {"type": "HueButtonColor"}], kids)


def close_x(name, pos, depth):
    return button(name, pos, "btn_red", 64, 64, depth, text="X", outline="#7a1a14", size=34)


def particles(name, color, count, loop, order=60, radius=60.0, active=False):
    comp = kit.particles(color, count=count, order=order, radius=radius)
    comp["loop"] = loop
    if loop:
        comp["rateOverTime"] = count
        comp["bursts"] = []
    return node(name, (0, 0), [comp], active=active)


def clip(name, length, curves, path="Animations"):
    kit.write_json(os.path.join(DATA, path, name + ".json"),
                   {"length": length, "curves": [{"path": p, "property": prop, "keys": keys} for p, prop, keys in curves]})


# --- the unlock notice ---

def unlock_item():
    picture = node("Texture", (0, 20), [{"type": "UITexture", "width": 220, "height": 304, "depth": 12},
                                        anim(["unlock_item_open"])], [
        node("shadow", (0, -6), [sprite("unlock_shadow", 270, 336, 11, OFFERS, sliced=True)]),
        node("Touch", (0, 0), [{"type": "UITexture", "width": 194, "height": 194, "depth": 13}]),
        particles("openFx", "#fff2a8", 28, False, active=True),
        particles("fx_glow_square", "#ffe9a0", 10, True),
    ], scale=0)
    return {"name": "UnlockItem", "layer": "UI",
            "components": [widget(209, 380, 10, collider=True), {"type": "UIDragScrollView"}, {"type": "UnlockItem"}],
            "children": [picture]}


def unlock_notice():
    view = node("ScrollView", (0, 0), [
        {"type": "UIPanel", "depth": 3, "clipping": "SoftClip", "clipRegion": [0, 0, 620, 420], "clipSoftness": [40, 0]},
        {"type": "UIScrollView", "movement": "Horizontal", "dragEffect": "MomentumAndSpring",
         "restrictWithinPanel": True}], [
        node("Grid", (0, 0), [{"type": "UICenterOnChild", "springStrength": 20}])])
    back = node("Back", (0, 0), [sprite("popup_frame", 600, 820, 0, COMMON, sliced=True, collider=True)], [
        node("ribbon", (0, 390), [sprite("popup_ribbon", 440, 90, 2, COMMON, sliced=True)], [
            node("title", (0, 6), [label(380, 50, 3, 34, WHITE, outline="#7a3a10"), locale("unlock_noti_title")])]),
        node("rays", (0, 130), [sprite("unlock_rays", 560, 460, 1, OFFERS)]),
        node("itemObj", (0, 130), [], [view]),
        node("name", (0, -130), [label(520, 56, 4, 36, INK)]),
        node("Unlock", (0, -200), [label(520, 80, 4, 24, "#7a5a3a", bold=False, multiLine=True)]),
        button("Go", (0, -320), "btn_green", 280, 92, 4, text_key="unlock_noti_go"),
        close_x("Close", (262, 372), 6),
    ])
    return popup("ui_popup_unlocknoti", "UIPopupUnlockNoti", [back])


# --- the recommend family ---

def recommend(name, cls, art, title_key):
    product = node("ui_product", (0, 0), [], [
        node("ui_picture", (0, 110), [sprite(art, 420, 280, 3, OFFERS)]),
        node("ui_item", (0, 110), [widget(8, 8, 3)]),
        node("ui_title", (0, 300), [label(420, 56, 4, 36, WHITE, outline="#7a3a10"), locale(title_key)]),
        node("ui_info", (0, -90), [label(480, 110, 4, 24, INK, bold=False, multiLine=True)]),
        button("btn_price", (0, -230), "btn_green", 300, 96, 4, children=[
            node("value", (0, 3), [label(260, 64, 5, 36, WHITE, "", outline="#2e5a1e")])]),
    ])
    bg = node("ui_bg", (0, 0), [sprite("popup_frame", 580, 760, 0, COMMON, sliced=True, collider=True)], [
        node("ribbon", (0, 300), [sprite("popup_ribbon", 460, 96, 2, COMMON, sliced=True)]),
        button("ui_help", (-240, 330), "btn_blue", 64, 64, 6, text="?", outline="#1e3a7a", size=36),
    ])
    return popup(name, cls, [bg, node("ui_anchor", (0, 0), [], [product]),
                             close_x("btn_cancel", (250, 340), 6)])


# --- the limited package family ---

def limited(name, cls, art, title_key, star_path):
    chara = node("chara", (-150, 40), [sprite("offer_chara", 220, 300, 5, OFFERS),
                                        anim(["limitedpack_delivery_chara_in", "limitedpack_delivery_chara_idle"])])
    timer = node("Time", (0, 250), [sprite("panel_dark", 300, 56, 3, COMMON, sliced=True)], [
        node("Time", (20, 0), [label(240, 44, 4, 28, WHITE)], [
            node("IngameTimer", (-150, 0), [sprite("offer_timer", 48, 48, 4, OFFERS),
                                             anim(["limitedpack_timer_tick"], auto=True, wrap="Loop")])]),
    ])
    reward = node("RewardItem", (110, 30), [sprite(art, 250, 250, 4, OFFERS)], [
        node("Star", (0, -150), [], [node("Root", (0, 0), [sprite("icon_star", 60, 60, 6, ICONS)], [
            particles("fx_glow_circle", "#fff3b0", 8, True, active=True)])])])
    kids = [
        node("header", (0, 360), [sprite("popup_ribbon", 460, 96, 2, COMMON, sliced=True)], [
            node("Title", (0, 6), [label(380, 52, 3, 34, WHITE, outline="#7a3a10"), locale(title_key)], [
                close_x("close", (220, 0), 6)])]),
        timer, chara, reward,
        node("info", (0, -170), [label(500, 80, 4, 24, INK, bold=False, multiLine=True), locale(title_key + "_info")]),
        button("Ok", (0, -290), "btn_green", 300, 96, 4, children=[
            node("onReward", (0, 3), [label(260, 64, 5, 36, WHITE, "", outline="#2e5a1e")])]),
    ]
    if star_path == "star":
        kids.append(node("star", (200, -70), [sprite("icon_star", 56, 56, 6, ICONS)]))
    back = node("Back", (0, 0), [sprite("popup_frame", 600, 820, 0, COMMON, sliced=True, collider=True)], kids)
    return popup(name, cls, [back])


def purchase_bonus():
    bg = node("ui_bg", (0, 0), [sprite("popup_frame", 540, 560, 0, COMMON, sliced=True, collider=True)], [
        node("ribbon", (0, 250), [sprite("popup_ribbon", 420, 90, 2, COMMON, sliced=True)], [
            node("title", (0, 6), [label(360, 50, 3, 34, WHITE, outline="#7a3a10"), locale("forgift")])]),
        node("gift", (0, 90), [sprite("offer_gift", 200, 180, 3, OFFERS)]),
        node("text", (0, -70), [label(460, 150, 3, 24, INK, bold=False, multiLine=True), locale("purchase_bonus_help")]),
    ])
    ok = button("btn_ok", (0, -220), "btn_green", 240, 84, 4, text_key="reward")
    tree = popup("ui_popup_purchase_bonus", "UIPopupCommon", [bg, ok])
    return tree


def coupon():
    field = node("coupon", (0, 30), [sprite("panel_white", 440, 80, 3, COMMON, sliced=True)], [
        node("value", (0, 0), [sprite("panel_white", 420, 72, 4, COMMON, sliced=True, collider=True),
                               {"type": "UIInput", "label": "coupon/value/Label", "characterLimit": 32}], [
            node("Label", (0, 0), [label(400, 50, 5, 30, "#3d4a52", "")])]),
    ])
    bg = node("ui_bg", (0, 0), [sprite("popup_frame", 540, 440, 0, COMMON, sliced=True, collider=True)], [
        node("ribbon", (0, 190), [sprite("popup_ribbon", 420, 90, 2, COMMON, sliced=True)], [
            node("title", (0, 6), [label(360, 50, 3, 34, WHITE, outline="#7a3a10"), locale("coupon_title")])]),
        node("ticket", (0, 110), [sprite("coupon_ticket", 120, 70, 3, OFFERS)]),
    ])
    ok = node("btn_ok", (0, -120), [sprite("panel_white", 260, 84, 4, COMMON, sliced=True, collider=True),
                                    {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}], [
        node("label", (0, 3), [label(220, 56, 5, 32, WHITE, outline="#2e4a52"), locale("coupon_submit")])])
    return popup("ui_popup_coupon", "UIPopupCoupon", [bg, field, ok, close_x("btn_close", (240, 190), 6)])


def clips():
    clip("unlock_item_open", 0.45, [("", "localScale.x", [[0, 0], [0.3, 1.12], [0.45, 1]]),
                                    ("", "localScale.y", [[0, 0], [0.3, 1.12], [0.45, 1]])])
    clip("limitedpack_delivery_chara_in", 0.5, [("", "localPosition.x", [[0, -420], [0.4, -140], [0.5, -150]]),
                                               ("", "alpha", [[0, 0], [0.3, 1], [0.5, 1]])])
    clip("limitedpack_delivery_chara_idle", 1.6, [("", "localPosition.y", [[0, 40], [0.8, 52], [1.6, 40]])])
    clip("limitedpack_timer_tick", 1.0, [("", "localEulerAngles.z", [[0, 0], [0.1, -12], [0.2, 0], [1.0, 0]])])


def main():
    write("ObjectPool/UnlockItem", unlock_item())
    write("UIPopup/ui_popup_unlocknoti", unlock_notice())
    write("UIPopup/ui_popup_recommand", recommend("ui_popup_recommand", "UIPopupRecommand", "offer_starter",
                                                  "recommand_title"))
    write("UIPopup/ui_popup_recommand_special", recommend("ui_popup_recommand_special", "UIPopupRecommandSpecial",
                                                          "offer_special", "recommand_special_title"))
    write("UIPopup/ui_popup_recommand_special2", recommend("ui_popup_recommand_special2",
                                                           "UIPopupRecommandSpecialTwo", "offer_special2",
                                                           "recommand_special_title"))
    write("UIPopup/ui_popup_delivery_package", limited("ui_popup_delivery_package", "UIPopupDeliveryPackage",
                                                       "offer_delivery", "delivery_package_title", "star"))
    write("UIPopup/ui_popup_smart_challenge_package",
          limited("ui_popup_smart_challenge_package", "UIPopupSmartChallengePackage", "offer_challenge",
                  "challenge_package_title", "glow"))
    write("UIPopup/ui_popup_purchase_bonus", purchase_bonus())
    write("UIPopup/ui_popup_coupon", coupon())
    clips()


if __name__ == "__main__":
    main()
