#!/usr/bin/env python3
"""Writes the delivery dialogs (play, exit, fail, result, confirm), the delivery help
"ui_popup_deliveryhelp" and the basket clips. Rerun after changing the layout."""
from delivery_kit import (BROWN, anim, button, label, locale, node, popup, sprite, widget, write, write_clip)

PAIRS = [3, 4, 6, 8, 10, 12]


def title(key=None, y=250, w=420):
    return node("ui_title", (0, y), [label(w, 60, 5, 40, BROWN)] + ([locale(key)] if key else []))


def close(x=250, y=250):
    return node("btn_close", (x, y), [sprite("btn_close", 64, 64, 6, collider=True), {"type": "UIButtonEvent"}])


def star_button(name, pos, key, w=220):
    return button(name, pos, "btn_yellow", w, 96, key, 5, size=26, outline="#8a5a00", children=[
        node("starIcon", (-52, -22), [sprite("icon_stars", 34, 34, 7)]),
        node("starCount", (10, -22), [label(110, 30, 7, 24, "#ffffff", "0", outline="#8a5a00")])])


def ads_button(name, pos, key, w=220, guide=None):
    kids = [node("adIcon", (0, -24), [sprite("icon_card", 0, 0, 7)], active=False)]
    if guide:
        kids.append(node("ui_guide", (0, 70), [label(260, 30, 7, 20, "#8a6a4a", bold=False), locale(guide)], active=False))
    return button(name, pos, "btn_blue", w, 96, key, 5, size=26, outline="#12406a", children=kids)


def play_dialog():
    return popup("ui_popup_delivery_play", "UIPopupDeliveryPlay", 560, 620, [
        title("delivery_play_title"), close(),
        node("ui_info", (0, 170), [label(480, 70, 5, 26, BROWN, bold=False)]),
        node("ui_cropsBack", (0, 30), [sprite("tab_bg", 300, 170, 3, sliced=True)], [
            node("ui_cropsImage", (-50, 0), [sprite("icon_grown_tomato", 120, 120, 5)]),
            node("ui_countLabel", (70, 0), [label(140, 60, 6, 44, BROWN, "x 0")])]),
        node("ui_myCard", (0, -110), [sprite("row_bg", 300, 60, 3, sliced=True)], [
            node("ui_title", (-60, 0), [label(160, 36, 5, 24, BROWN), locale("delivery_my_cards")]),
            node("ui_icon", (50, 0), [sprite("icon_card", 30, 40, 5)]),
            node("ui_cardCount", (100, 0), [label(90, 40, 5, 30, BROWN, "0")])]),
        button("btn_play", (0, -220), "btn_green", 280, 100, "delivery_play_btn", 5, size=34, outline="#1e5a12",
               children=[node("ui_priceLabel", (100, 62), [label(100, 40, 8, 30, "#e0403a", "-0", outline="#ffffff")])])])


def exit_dialog():
    return popup("ui_popup_delivery_exit", "UIPopupDeliveryExit", 540, 440, [
        title("delivery_exit_title", 160), close(240, 160),
        node("ui_desc", (0, 40), [label(460, 100, 5, 28, BROWN, bold=False), locale("delivery_exit_desc")]),
        button("btn_play", (-120, -130), "btn_green", 220, 96, "delivery_keep_btn", 5, size=28, outline="#1e5a12"),
        button("btn_exit", (120, -130), "btn_red", 220, 96, "delivery_giveup_btn", 5, size=28, outline="#6a1212")])


def fail_dialog():
    return popup("ui_popup_delivery_fail", "UIPopupDeliveryFail", 560, 560, [
        title("delivery_fail_title", 220),
        node("ui_desc", (0, 120), [label(480, 70, 5, 28, BROWN, bold=False), locale("delivery_fail_desc")]),
        node("ui_tries", (0, 20), [sprite("try_plate", 200, 70, 3, sliced=True)],
             [node("label", (0, 0), [label(180, 50, 5, 36, "#ffffff", "+5")])]),
        star_button("btn_star", (-125, -110), "delivery_tries"),
        ads_button("btn_ads", (125, -110), "delivery_ads_btn"),
        button("btn_giveup", (0, -220), "btn_red", 240, 70, "delivery_giveup_btn", 5, size=26, outline="#6a1212")])


def result_dialog():
    baskets = []
    for n in PAIRS:
        crops = [node("crop%d" % i, (-90 + (180.0 / max(1, n - 1)) * i, 30 + 18 * (i % 2)),
                      [sprite("icon_grown_tomato", 70, 70, 6)]) for i in range(n)]
        baskets.append(node("score_%d" % n, (0, 0), [], crops, active=False))
    return popup("ui_popup_delivery_result", "UIPopupDeliveryResult", 560, 600, [
        title("delivery_result_title"),
        node("ui_basket", (0, 20), [anim(["farmdelivery_result_%d" % n for n in PAIRS])], baskets + [
            node("basket", (0, -40), [sprite("basket", 320, 160, 8)]),
            node("count", (0, -150), [label(200, 50, 9, 40, BROWN, "0/0")], active=False)]),
        button("btn_ok", (0, -220), "btn_green", 240, 90, "delivery_ok_btn", 5, size=32, outline="#1e5a12")])


def confirm_dialog():
    materials = [node("material_%d" % i, (-110 + 110 * i, 0), [widget(90, 110, 6)], [
        node("icon", (0, 14), [sprite("icon_grown_tomato", 64, 64, 7)]),
        node("amount", (0, -36), [label(100, 34, 8, 26, "#ffffff", "0", outline="#5a3418")])]) for i in range(3)]
    reward = node("ui_rewardBack", (0, 60), [sprite("card_normal", 480, 300, 3, sliced=True)], [
        node("ui_char", (-150, 70), [sprite("icon_chara_bob", 120, 120, 5)]),
        node("ui_icon", (60, 80), [sprite("icon_stars", 100, 100, 5)]),
        node("ui_amount", (170, 80), [label(120, 50, 6, 38, BROWN, "0")]),
        node("ui_season", (120, 140), [sprite("ribbon", 150, 36, 6, sliced=True)],
             [node("label", (0, 2), [label(130, 28, 7, 20, "#ffffff"), locale("delivery_limit_item")])], active=False),
        node("ui_bigdeal", (120, 140), [sprite("bigdeal", 130, 46, 6)], active=False),
        node("materialBack", (0, -70), [sprite("btn_send", 440, 130, 4, sliced=True)], materials)], active=False)
    order = node("ui_orderBack", (0, 60), [sprite("card_order", 480, 300, 3, sliced=True)], [
        node("ui_icon", (0, 30), [sprite("icon_chara_bob", 130, 130, 5)]),
        node("ui_desc", (0, -90), [label(440, 50, 5, 26, BROWN, bold=False), locale("delivery_empty_slot")])],
        active=False)
    return popup("ui_popup_delivery_confirm", "UIPopupDeliveryConfirm", 580, 700, [
        title(None, 300), close(250, 300), reward, order,
        node("ui_guide", (0, -120), [label(480, 40, 5, 24, "#12406a", bold=False)], active=False),
        button("btn_quinn", (0, -230), "btn_green", 300, 100, "delivery_quinn_btn", 5, size=32, outline="#1e5a12",
               children=[node("bike", (-110, 0), [sprite("icon_bike_quinn", 90, 60, 7)])]),
        star_button("btn_star", (-130, -230), "delivery_add_rider", w=240),
        ads_button("btn_ads", (130, -230), "delivery_add_rider", w=240, guide="delivery_rider_guide")],
        extra={"isKeyBackUsed": True})


def help_page(name, x, keys, pictures, extra_page2):
    pages = []
    for i in range(3):
        kids = [node("picture", (0, 90), [sprite("help_%d" % pictures[i], 440, 220, 14)]),
                node("desc", (0, -70), [label(460, 90, 14, 26, BROWN, bold=False), locale(keys[i])])]
        if i == 2:
            kids = extra_page2
        pages.append(node(str(i), (560 * i, 0), [widget(540, 460, 13), {"type": "UIDragScrollView"}], kids))
    view = node("ui_scrollview", (0, 0), [{"type": "UIPanel", "depth": 12, "clipping": "SoftClip",
                                           "clipRegion": [0, 0, 560, 480]},
                                          {"type": "UIScrollView", "movement": "Horizontal",
                                           "dragEffect": "MomentumAndSpring"},
                                          {"type": "UICenterOnChild", "springStrength": 12}], pages)
    return node(name, (x, 0), [widget(560, 480, 11)], [view])


def help_popup():
    collect_last = [
        node("no1", (0, 150), [], [node("desc", (0, 0), [label(460, 60, 14, 26, BROWN, bold=False), locale("collect_help_cards")])]),
        node("no2", (0, 60), [sprite("row_bg", 420, 60, 13, sliced=True)],
             [node("desc", (0, 0), [label(400, 40, 14, 26, "#2e6b1e", "")])]),
        button("btn_card", (-115, -110), "btn_yellow", 210, 90, "delivery_help_card_btn", 14, size=26, outline="#8a5a00"),
        button("btn_package", (115, -110), "btn_blue", 210, 90, "delivery_help_package_btn", 14, size=26, outline="#12406a")]
    grades = [node("no%d" % (i + 1), (0, 120 - 90 * i), [sprite("row_bg", 440, 70, 13, sliced=True)], [
        node("icon", (-170, 0), [sprite(["icon_grown_tomato", "icon_stars", "icon_itemset"][i], 54, 54, 14)]),
        node("Grade", (30, 0), [label(340, 44, 14, 28, BROWN)])]) for i in range(3)]
    grades.append(node("desc", (0, -170), [label(460, 50, 14, 24, BROWN, bold=False), locale("delivery_help_reward")]))
    dots = [node(str(i), (-40 + 40 * i, 0), [sprite("dot", 20, 20, 15)]) for i in range(3)]
    tabs = [node(n, (x, 0), [sprite("tab_white", 220, 70, 8, sliced=True, collider=True), {"type": "UIButtonEvent"},
                             {"type": "HueButtonColor"}],
                 [node("label", (0, 0), [label(190, 44, 9, 28, "#ffffff"), locale(k)])])
            for n, x, k in [("btn_collect", -115, "delivery_help_tab_collect"),
                            ("btn_delivery", 115, "delivery_help_tab_delivery")]]
    scroll = node("ui_scroll", (0, 0), [{"type": "UIPanel", "depth": 10, "clipping": "SoftClip",
                                         "clipRegion": [0, 0, 560, 480]},
                                        {"type": "UIScrollView", "movement": "Horizontal", "dragEffect": "None"}],
                  [help_page("ui_collect", 0, ["collect_help_0", "collect_help_1", ""], [0, 1, 2], collect_last),
                   help_page("ui_delivery", 560, ["delivery_help_0", "delivery_help_1", ""], [3, 4, 5], grades)])
    tree = popup("ui_popup_deliveryhelp", "UIPopupDeliveryHelp", 600, 820, [
        title("delivery_help_title", 360), close(265, 360)], extra={"isKeyBackUsed": True})
    # The tabs and the swiped pages stand beside the frame, not in it.
    tree["children"] += [node("ui_tabs", (0, 280), [], tabs),
                         node("ui_anchor", (0, -20), [widget(560, 480, 9), {"type": "UIDragScrollView"}],
                              [scroll, node("Dots", (0, -270), [], dots)])]
    return tree


def clips():
    for n in PAIRS:
        keys = [[0, 0.6], [0.15, 1.15], [0.3, 1]]
        write_clip("farmdelivery_result_%d" % n, {
            "length": 0.6, "wrapMode": "Once",
            "curves": [{"path": "score_%d" % n, "property": "active", "keys": [[0, 1]]},
                       {"path": "score_%d" % n, "property": "localPosition.y", "keys": [[0, 160], [0.35, 0]]},
                       {"path": "basket", "property": "localScale.x", "keys": keys},
                       {"path": "basket", "property": "localScale.y", "keys": keys}]})


if __name__ == "__main__":
    write("ui_popup_delivery_play", play_dialog())
    write("ui_popup_delivery_exit", exit_dialog())
    write("ui_popup_delivery_fail", fail_dialog())
    write("ui_popup_delivery_result", result_dialog())
    write("ui_popup_delivery_confirm", confirm_dialog())
    write("ui_popup_deliveryhelp", help_popup())
    clips()
