#!/usr/bin/env python3
"""Writes data/UIPopup/ui_popup_farmdelivery.json (the delivery screen: game selection, orders, the
crop card game and the stock panel) and the order card clips. Rerun after changing the layout."""
from delivery_kit import (ATLAS, BROWN, FRAME, anim, button, button_components, label, locale, node, sprite,
                          widget, write, write_clip)

CARD_W, CARD_H = 264, 240
CROPS = ["tomato", "potato", "carrot", "lettuce"]
FEEDS = ["animalfarm_icon_hay_big", "animalfarm_icon_birdsfeed_big"]


def top():
    return node("Top", (0, 500), [widget(620, 80, 5)], [
        node("title_plate", (0, 0), [sprite("title_plate", 340, 70, 6, atlas=FRAME, sliced=True)],
             [node("title", (0, 2), [label(300, 50, 7, 34, "#ffffff", outline="#6a3c1a"), locale("delivery_popup_title")])]),
        node("btn_close", (262, 0), [sprite("btn_close", 64, 64, 8, collider=True), {"type": "UIButtonEvent"}])])


def game_button(i):
    x, y = (-138 if i % 2 == 0 else 138), (152 if i < 2 else -168)
    return node("btn_game_%d" % i, (x, y), button_components("game_btn", 262, 304, 6) +
                [anim(["farmdelivery_gamebtn_idle"])], [
        node("root", (0, 0), [], [
            node("ui_icon", (0, 50), [sprite("icon_grown_" + CROPS[i], 150, 150, 8)]),
            node("ui_cropsName", (0, -55), [label(230, 44, 9, 32, BROWN)]),
            node("ui_playcost", (18, -112), [label(150, 44, 9, 32, "#ffffff", outline="#6a3c1a")],
                 [node("ui_cardIcon", (-72, 0), [sprite("icon_card", 34, 44, 10)])])])])


def select_tab():
    return node("SelectGameBack", (0, 0), [sprite("tab_bg", 580, 780, 4, sliced=True)], [
        node("ui_cardValue", (20, 345), [label(220, 48, 6, 34, BROWN, "0 / 0")],
             [node("ui_cardIcon", (-140, 0), [sprite("icon_card", 46, 60, 7, collider=True), {"type": "UIButtonEvent"}])]),
        node("btn_help", (245, 345), [sprite("btn_help", 56, 56, 6, collider=True), {"type": "UIButtonEvent"}]),
        node("Time", (0, -360), [], [node("ui_timeLabel", (0, 0), [label(400, 30, 6, 22, BROWN)])]),
        node("ui_cardGuide", (0, -355), [label(520, 36, 6, 22, "#8a6a4a", bold=False), locale("delivery_card_guide")]),
        node("GameUI", (0, 0), [], [game_button(i) for i in range(4)])])


def material(i):
    return node("material_%d" % i, (-75 + 75 * i, 0), [widget(70, 90, 14)], [
        node("icon", (0, 12), [sprite("icon_grown_tomato", 56, 56, 15)]),
        node("amount", (0, -28), [label(80, 30, 16, 24, "#ffffff", "0", outline="#5a3418")])])


def card(name, active=True):
    normal = node("ui_normalBg", (0, 0), [sprite("card_normal", CARD_W, CARD_H, 10, sliced=True)], [
        node("ui_icon", (58, 52), [sprite("icon_stars", 80, 80, 12)]),
        node("ui_amount", (58, 2), [label(120, 36, 13, 30, BROWN, "0")]),
        node("ui_bigdeal", (76, 100), [sprite("bigdeal", 110, 40, 14)], active=False),
        node("ui_season", (62, 100), [sprite("ribbon", 130, 34, 14, sliced=True)],
             [node("ui_seasonlabel", (0, 2), [label(116, 26, 15, 20, "#ffffff", outline="#8a1a1a")])], active=False),
        node("btn_materialBack", (0, -62), button_components("btn_send", 244, 104, 12, drag=True),
             [material(i) for i in range(3)])])
    finish = node("ui_finishBg", (0, 0), [sprite("card_finish", CARD_W, CARD_H, 10, sliced=True)], [
        node("ui_done", (0, 92), [label(220, 34, 12, 26, "#2e6b1e"), locale("delivery_arrived")]),
        node("ui_icon", (-40, 28), [sprite("icon_stars", 80, 80, 12)]),
        node("ui_amount", (50, 28), [label(110, 40, 13, 34, BROWN, "0")]),
        button("btn_getReward", (0, -68), "btn_green", 200, 70, "delivery_collect_btn", 12, drag=True,
               outline="#1e5a12")])
    order = node("ui_orderBg", (0, 0), [sprite("card_order", CARD_W, CARD_H, 10, sliced=True)], [
        node("ui_empty", (0, 70), [label(230, 60, 12, 24, "#8a6a4a", bold=False), locale("delivery_empty_slot")]),
        button("btn_addOrder", (0, -40), "btn_blue", 200, 90, "delivery_new_order_btn", 12, drag=True,
               outline="#12406a")])
    delivery = node("ui_deliveryBg", (0, 0), [sprite("card_delivery", CARD_W, CARD_H, 10, sliced=True, collider=True),
                                              {"type": "UIButtonEvent"}, {"type": "UIDragScrollView"}], [
        node("ui_onway", (0, 92), [label(220, 34, 12, 24, "#12406a"), locale("delivery_on_the_way")]),
        node("ui_icon", (0, 22), [sprite("icon_bike_common", 150, 100, 12)]),
        node("ui_timeBack", (0, -50), [sprite("time_back", 190, 50, 12, sliced=True)],
             [node("ui_timeValue", (0, 0), [label(170, 40, 13, 30, "#ffffff", "00:00:00")])]),
        node("ui_fast", (0, -95), [label(230, 30, 12, 20, "#12406a", bold=False), locale("delivery_fast_hint")])])
    root = node("root", (0, 0), [], [normal, finish, order, delivery,
                                     node("Q", (-112, 100), [sprite("stamp", 18, 18, 16, alpha=0.7)]),
                                     node("ui_char", (-70, 52), [sprite("icon_chara_bob", 96, 96, 13)])])
    return node(name, (0, 0), [widget(CARD_W, CARD_H, 9),
                               anim(["farmdelivery_reward_slide_in", "farmdelivery_reward_slide_out",
                                     "farmdelivery_reward_flip", "farmdelivery_reward_slide_idle"]),
                               {"type": "UIFarmDeliveryRewardButton"}], [root], active=active)


def reward_tab():
    cards = []
    for i in range(8):
        pos = (-136 if i % 2 == 0 else 136, 218 - 250 * (i // 2))
        c = card("btn_reward_%d" % i)
        c["position"] = [pos[0], pos[1], 0]
        t = card("btn_reward_tmp_%d" % i, active=False)
        t["position"] = [pos[0], pos[1], 0]
        cards += [c, t]
    return node("RewardBack", (1080, 0), [sprite("tab_bg", 580, 780, 4, sliced=True)], [
        node("ui_title", (-20, 352), [label(420, 44, 6, 30, BROWN), locale("delivery_orders_title")]),
        node("btn_help", (245, 352), [sprite("btn_help", 56, 56, 6, collider=True), {"type": "UIButtonEvent"}]),
        node("RewardUI", (0, -28), [{"type": "UIPanel", "depth": 4, "clipping": "SoftClip",
                                     "clipRegion": [0, 0, 570, 712], "clipSoftness": [4, 10]},
                                    {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring",
                                     "disableDragIfFits": True}],
             [node("scroll", (0, 0), [widget(560, 1000, 8)], cards)])])


def game_tab():
    scores = [node("score_%02d" % (i + 1), (-84 + 34 * (i % 6), 16 - 22 * (i // 6)),
                   [sprite("icon_grown_tomato", 44, 44, 34)], active=False) for i in range(12)]
    cardtpl = node("card", (0, 0), [widget(132, 182, 26, collider=True), {"type": "UIButtonEvent"},
                                    anim(["farmdelivery_card_wrong"]), {"type": "UIFarmDeliveryGameCard"}], [
        node("back", (0, 0), [sprite("card_back", 132, 182, 27)]),
        node("front", (0, 0), [{"type": "UITexture", "width": 132, "height": 182, "depth": 27}], active=False)],
        active=False)
    return node("PlayBack", (0, 20), [{"type": "UIPanel", "depth": 20}, widget(620, 820, 20)], [
        node("board", (0, 0), [sprite("board", 600, 840, 21, sliced=True)]),
        node("ui_countBack", (-190, 372), [sprite("try_plate", 200, 56, 22, sliced=True), anim(["farmdelivery_try_pop"])], [
            node("ui_tryTitle", (-30, 0), [label(110, 36, 23, 24, "#ffffff"), locale("delivery_tries")]),
            node("ui_tryCountValue", (62, 0), [label(60, 40, 23, 32, "#ffffff", "0")])]),
        button("btn_exit", (220, 372), "btn_red", 150, 60, "delivery_exit_btn", 22, size=26, outline="#6a1212"),
        node("Cards", (0, 20), [], [cardtpl] + [dict(cardtpl, name="card_%d" % i) for i in range(24)]),
        node("ui_basket", (0, -360), [anim(["farmdelivery_basket_pop"])], [
            node("root_basket", (0, 0), [], [node("basket", (0, 0), [sprite("basket", 240, 120, 32)])] + scores + [
                node("ui_basketCount", (0, -38), [label(160, 36, 35, 28, "#ffffff", "0/0", outline="#5a3418")])])]),
        node("ui_aniCrops", (0, 0), [sprite("icon_grown_tomato", 90, 90, 40)], active=False),
        node("Effects", (0, 0), [], [])], active=False)


def inventory():
    rows = []
    icons = ["icon_grown_" + c for c in CROPS] + FEEDS
    for i in range(6):
        rows.append(node("cropsTab%d" % i, (30, 248 - 65 * i), [widget(300, 56, 42)], [
            node("bg", (0, 0), [sprite("row_bg", 290, 56, 42, sliced=True)]),
            node("icon", (-100, 0), [sprite(icons[i], 50, 50, 43)]),
            node("name", (-10, 0), [label(130, 36, 44, 22, BROWN), locale("delivery_crops_name_%d" % (i if i < 4 else 10 + i))]),
            node("amount", (95, 0), [label(110, 40, 44, 28, "#ffffff", "0", outline="#3a200c")])]))
    return node("InventoryBack", (0, -200), [{"type": "UIPanel", "depth": 6}], [
        node("blind", (0, 200), [sprite("blind", 720, 1280, 40, collider=True, alpha=0)]),
        node("ui_invenback", (-140, -180), [sprite("farm_frame", 340, 276, 41, atlas=FRAME, sliced=True, pivot="Bottom")],
             rows)])


def bottom():
    def tab(name, x, key, extra=()):
        return node(name, (x, 0), [sprite("tab_btn", 196, 80, 12, sliced=True, collider=True), {"type": "UIButtonEvent"}],
                    [node("title", (0, 0), [label(170, 40, 14, 26, "#ffffff", outline="#3a200c"), locale(key)])] + list(extra))
    return node("Bot", (0, -490), [widget(620, 90, 10)], [
        node("timeValue", (0, 66), [label(440, 36, 15, 24, "#ffffff", outline="#3a200c")]),
        tab("btn_inven", -205, "delivery_tab_inven", [node("icon", (-70, 16), [sprite("basket", 60, 30, 13)])]),
        tab("btn_select", 0, "delivery_tab_game"),
        tab("btn_reward", 205, "delivery_tab_order", [node("ui_buyableMark", (80, 28), [sprite("mark", 32, 32, 15)])])])


def popup():
    return {"name": "ui_popup_farmdelivery", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupFarmDelivery", "popupTween": "Tween", "isKeyBackUsed": True}],
            "children": [
                node("ui_bg", (0, 0), [sprite("farm_frame", 620, 1090, 0, atlas=FRAME, sliced=True, collider=True)]),
                top(),
                node("Panel", (0, 20), [{"type": "UIPanel", "depth": 2, "clipping": "SoftClip",
                                         "clipRegion": [0, 0, 620, 820]}],
                     [node("Scroll", (0, 0), [widget(620, 820, 3)], [select_tab(), reward_tab()])]),
                game_tab(), inventory(), bottom(),
                # Above every page: rewards and crops fly here.
                node("FlyLayer", (0, 0), [{"type": "UIPanel", "depth": 60}])]}


def clips():
    write_clip("farmdelivery_reward_flip", {
        "length": 0.3, "wrapMode": "Once",
        "curves": [{"path": "root", "property": "localScale.x", "keys": [[0, 1], [0.15, 0], [0.3, 1]]}],
        "events": [{"time": 0.15, "function": "ChangeState"}]})
    write_clip("farmdelivery_reward_slide_in", {
        "length": 0.35, "wrapMode": "Once",
        "curves": [{"path": "root", "property": "localPosition.x", "keys": [[0, 620], [0.35, 0]]},
                   {"path": "root", "property": "localScale.x", "keys": [[0, 1], [0.35, 1]]}]})
    write_clip("farmdelivery_reward_slide_out", {
        "length": 0.35, "wrapMode": "Once",
        "curves": [{"path": "root", "property": "localPosition.x", "keys": [[0, 0], [0.35, -620]]}]})
    write_clip("farmdelivery_reward_slide_idle", {
        "length": 0.1, "wrapMode": "Once",
        "curves": [{"path": "root", "property": "localPosition.x", "keys": [[0, 0], [0.1, 0]]}],
        "events": [{"time": 0.1, "function": "StartIdleAni"}]})
    write_clip("farmdelivery_gamebtn_idle", {
        "length": 1.6, "wrapMode": "Loop",
        "curves": [{"path": "root/ui_icon", "property": "localScale.x", "keys": [[0, 1], [0.8, 1.06], [1.6, 1]]},
                   {"path": "root/ui_icon", "property": "localScale.y", "keys": [[0, 1], [0.8, 1.06], [1.6, 1]]}]})
    write_clip("farmdelivery_card_wrong", {
        "length": 0.3, "wrapMode": "Once",
        "curves": [{"path": "", "property": "localEulerAngles.z",
                    "keys": [[0, 0], [0.06, -8], [0.12, 8], [0.18, -6], [0.24, 4], [0.3, 0]]}]})
    write_clip("farmdelivery_try_pop", {
        "length": 0.3, "wrapMode": "Once",
        "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [0.12, 1.2], [0.3, 1]]},
                   {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.12, 1.2], [0.3, 1]]}]})
    write_clip("farmdelivery_basket_pop", {
        "length": 0.3, "wrapMode": "Once",
        "curves": [{"path": "root_basket", "property": "localScale.x", "keys": [[0, 1], [0.1, 1.12], [0.3, 1]]},
                   {"path": "root_basket", "property": "localScale.y", "keys": [[0, 1], [0.1, 0.9], [0.3, 1]]}]})


if __name__ == "__main__":
    write("ui_popup_farmdelivery", popup())
    clips()
