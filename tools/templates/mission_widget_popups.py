#!/usr/bin/env python3
"""Writes the lobby's daily-mission widget (data/Lobby/UIDailyMission.json, hung into the lobby
tree as its node "DailyMission"), the widget's clips (data/Animations/Dailymission_*.json), and the
older achievements popup with its row (ui_popup_mainmission, ui_item_mainmission), laid out for
the lobby's 640 x 1136 design screen. Rerun after changing the layout."""
import json
import os

import template_kit as kit
from template_kit import anim, label, locale, node, sprite, widget

ATLAS = "UI/DailyWidget"
ICONS = "UI/Icons"
COMMON = "UI/Common"
REWARDS = "UI/Rewards"
LOBBY = os.path.join(kit.DATA, "Lobby")
POPUPS = os.path.join(kit.DATA, "UIPopup")
CLIPS = os.path.join(kit.DATA, "Animations")
# The widget stands at the left edge above the game cards, beside the side buttons' column.
WIDGET_AT = (-288, -42)
D = 40  # the widget's base depth: over the farm and the lobby's bars, under the popups


def bang(pos):
    return node("Bang", pos, [sprite("daily_bang", 24, 24, D + 9, ATLAS)], active=False)


def seat(name, size, depth, button=False):
    comps = [sprite("dailyno", size, size, depth, ATLAS, collider=button)]
    if button:
        comps.append({"type": "UIButtonEvent"})
    return comps


def bubble_clips():
    return anim(["Dailymission_msgbox_in", "Dailymission_msgbox_out"])


def mission_slot(index):
    popup = node("Popup", (190, 6), [sprite("daily_bubble", 300, 122, D + 10, ATLAS, sliced=True), bubble_clips()], [
        node("Title", (14, 38), [label(250, 28, D + 12, 22, "#5a3418", align="Left")]),
        node("Content", (14, 6), [label(250, 34, D + 12, 16, "#7a5a3a", bold=False, align="Left")]),
        node("GuageBack", (-30, -32), [sprite("daily_gauge_bg", 150, 24, D + 11, ATLAS, sliced=True)], [
            node("Fill", (-73, 0), [sprite("daily_gauge_fill", 146, 20, D + 12, ATLAS, sliced=True,
                                           spriteType="Filled", fillDirection="Horizontal", fillAmount=0,
                                           pivot="Left")]),
            node("Label", (0, 1), [label(140, 20, D + 13, 16, "#ffffff", outline="#3a2a1a")])]),
        node("rewardBtn", (96, -32), [], [
            node("btn", (0, 0), [sprite("daily_btn", 92, 40, D + 12, ATLAS, sliced=True, collider=True),
                                 {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}, anim(["DailymissionRewardPulse"])], [
                node("icon", (-26, 0), [sprite("icon_coin", 28, 28, D + 13, ICONS)]),
                node("Label", (14, 1), [label(54, 26, D + 13, 18, "#ffffff", outline="#5a3a12")])])]),
        node("GiveUp", (142, 52), [sprite("daily_giveup", 30, 30, D + 14, ATLAS, collider=True),
                                   {"type": "UIButtonEvent"}, bubble_clips()], active=False),
    ], active=False)
    char_bg = node("CharBg", (0, 0), seat("CharBg", 62, D + 2), [
        node("Char", (0, 4), [sprite("icon_chara_alex", 52, 52, D + 3, ATLAS)]),
        node("Bot", (0, -30), [sprite("dailynobot", 58, 20, D + 4, ATLAS, sliced=True, collider=True),
                               {"type": "UIButtonEvent"}]),
        bang((24, 24)),
    ])
    bg = node("Bg", (0, 0), [widget(70, 70, D + 1), anim(["Dailymission_in", "Dailymission_idle", "Dailymission_out"])],
              [char_bg, popup])
    return node(str(index), (0, 128 * (index - 1)), [widget(70, 70, D)], [bg])


def panel():
    bg = node("Bg", (0, 0), [widget(80, 80, D + 1), anim(["Dailymission_in", "Dailymission_idle", "Dailymission_out"])], [
        node("CharBtn", (0, 0), [sprite("dailyno", 66, 66, D + 2, ATLAS)]),
        node("CharBg", (0, 4), [], [node("Char", (0, 0), [sprite("icon_chara_bob", 56, 56, D + 3, ATLAS)]),
                                    bang((28, 26))]),
        node("Bot", (0, -36), [sprite("dailynobot", 70, 24, D + 4, ATLAS, sliced=True, collider=True),
                               {"type": "UIButtonEvent"}], [
            node("Label", (0, 1), [label(64, 20, D + 5, 14, "#5a3418"), locale("dailymission")])]),
    ])
    return node("Panel", (0, -128), [widget(80, 80, D)], [bg])


def ads():
    popup = node("Popup", (190, 10), [sprite("daily_bubble", 300, 122, D + 10, ATLAS, sliced=True), bubble_clips()], [
        node("Title", (14, 36), [label(250, 28, D + 12, 22, "#5a3418", align="Left")]),
        node("Content", (14, 2), [label(250, 36, D + 12, 16, "#7a5a3a", bold=False, align="Left")]),
        node("rewardBtn", (70, -34), [], [
            node("btn", (0, 0), [sprite("daily_btn", 140, 40, D + 12, ATLAS, sliced=True, collider=True),
                                 {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}], [
                node("icon", (-46, 0), [sprite("daily_tv", 34, 28, D + 13, ATLAS)]),
                node("Label", (14, 1), [label(90, 26, D + 13, 16, "#ffffff", outline="#5a3a12"),
                                        locale("dailymission_ads_btn")])])]),
    ], active=False)
    bg = node("Bg", (0, 0), [widget(80, 80, D + 1), anim(["Dailymission_in", "Dailymission_idle", "Dailymission_out"])], [
        node("CharBg", (0, 0), seat("CharBg", 66, D + 2, button=True), [
            node("Char", (0, 4), [sprite("icon_chara_quinn", 56, 56, D + 3, ATLAS)]),
            bang((28, 26))]),
        # The countdown is the label itself, on its plate.
        node("Time", (0, -40), [label(70, 22, D + 5, 16, "#ffffff")], [
            node("plate", (0, -1), [sprite("daily_gauge_bg", 78, 26, D + 4, ATLAS, sliced=True)])]),
        popup,
    ])
    return node("ADs", (0, -128), [widget(80, 80, D)], [bg], active=False)


def daily_widget():
    root = {"name": "DailyMission", "layer": "UI", "position": [WIDGET_AT[0], WIDGET_AT[1], 0],
            "components": [widget(80, 80, D), {"type": "UIDailyMission"}],
            "children": [panel(), ads(), mission_slot(1), mission_slot(2), mission_slot(3)]}
    return root


def clips():
    """The entrance slides a part in from x -871; the bubbles grow out of their speaker."""
    return {
        "Dailymission_in": {"length": 0.45, "curves": [
            {"path": "", "property": "localPosition.x", "keys": [[0, -871], [0.35, 12], [0.45, 0]]}]},
        "Dailymission_out": {"length": 0.35, "curves": [
            {"path": "", "property": "localPosition.x", "keys": [[0, 0], [0.1, 12], [0.35, -871]]}]},
        "Dailymission_idle": {"length": 2.4, "wrapMode": "Loop", "curves": [
            {"path": "CharBg", "property": "localScale.x", "keys": [[0, 1], [1.2, 1.04], [2.4, 1]]},
            {"path": "CharBg", "property": "localScale.y", "keys": [[0, 1], [1.2, 0.97], [2.4, 1]]}]},
        "Dailymission_msgbox_in": {"length": 0.25, "curves": [
            {"path": "", "property": "localScale.x", "keys": [[0, 0.2], [0.18, 1.06], [0.25, 1]]},
            {"path": "", "property": "localScale.y", "keys": [[0, 0], [0.18, 1.06], [0.25, 1]]}]},
        "Dailymission_msgbox_out": {"length": 0.2, "curves": [
            {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.2, 0.2]]},
            {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.2, 0]]}]},
        "DailymissionRewardPulse": {"length": 0.9, "wrapMode": "Loop", "curves": [
            {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.45, 1.08], [0.9, 1]]},
            {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.45, 1.08], [0.9, 1]]}]},
    }


def tab_button(name, x, key):
    # The mission manager's plain tab, tinted by the popup: selected dark, the other light.
    return node(name, (x, 0), [sprite("missionmanage_subtab", 250, 70, 20, "UI/MissionManage", sliced=True, collider=True),
                               {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}], [
        node("Label", (0, 2), [label(220, 50, 22, 28, "#ffffff"), locale(key)]),
        node("noti", (112, 26), [sprite("noti", 30, 30, 23, "UI/Lobby")], active=False)])


def achieve_page(name, x):
    return node(name, (x, 0), [widget(560, 640, 10), {"type": "UIPopupMissionAchieve"}], [
        node("ui_scrollview", (0, 0), [{"type": "UIPanel", "depth": 5, "clipping": "SoftClip",
                                         "clipRegion": [0, 0, 560, 640], "clipSoftness": [4, 10]},
                                        {"type": "UIScrollView", "movement": "Vertical",
                                         "dragEffect": "MomentumAndSpring", "disableDragIfFits": True}],
             [node("ui_grid", (0, 245), [widget(540, 150, 6)])])])


def edge(target, relative, absolute):
    return {"target": target, "relative": relative, "absolute": absolute}


def main_mission():
    # The background reaches from the screen's bottom to below the lobby's top bar; the popup lowers
    # its top by the banner's room (and a notch's) as it opens. The contents hang from its top.
    bg = widget(620, 980, 1)
    bg.update(topAnchor=edge("..", 1, -160), bottomAnchor=edge("..", 0, 70))
    frame = sprite("bank_frame", 620, 980, 2, REWARDS, sliced=True, collider=True)
    frame.update(leftAnchor=edge("..", 0, 0), rightAnchor=edge("..", 1, 0), bottomAnchor=edge("..", 0, 0),
                 topAnchor=edge("..", 1, 0))
    ribbon = sprite("popup_ribbon", 440, 92, 4, COMMON, sliced=True)
    ribbon.update(topAnchor=edge("..", 1, 6))
    close = sprite("btn_close", 84, 84, 30, REWARDS, collider=True)
    close.update(topAnchor=edge("..", 1, 2))
    back = node("ui_bg", (0, 0), [bg], [
        node("frame", (0, 0), [frame]),
        node("ribbon", (0, 450), [ribbon], [
            node("title", (0, 6), [label(380, 60, 5, 38, "#ffffff", outline="#6b3a1e"), locale("achievement")])]),
        node("btn_close", (275, 450), [close, {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}]),
    ])
    tab_row = widget(560, 80, 18)
    tab_row.update(topAnchor=edge("../ui_bg", 1, -80))
    tabs = node("ui_tabs", (0, 370), [tab_row],
                [tab_button("btn_normal", -135, "achieve_tab_normal"), tab_button("btn_card", 135, "achieve_tab_card")])
    # The view is the screen's width, so the page beside the shown one stands off screen. The area
    # under the pages takes the drags for the shown page's list.
    area = widget(640, 640, 8, collider=True)
    area.update(topAnchor=edge("../ui_bg", 1, -200), bottomAnchor=edge("../ui_bg", 0, 40))
    anchor = node("ui_anchor", (0, -60), [area, {"type": "UIDragScrollView"}], [
        node("ui_scroll", (0, 0), [], [achieve_page("ui_normal", 0), achieve_page("ui_card", 640)])])
    # The older three-slot daily panel: nothing opens it; it waits here, hidden, as it always has.
    daily_slots = []
    for k in (1, 2, 3):
        daily_slots.append(node(str(k), (0, 200 - 200 * (k - 1)), [widget(540, 180, 12)], [
            node("title", (0, 60), [label(500, 36, 14, 26, "#5a3418")]),
            node("icon", (-230, 0), [sprite("icon_chara_alex", 70, 70, 14, ATLAS)]),
            node("mission", (0, 0), [], [
                node("content", (0, 16), [label(420, 34, 14, 20, "#7a5a3a", bold=False)]),
                node("GuageBack", (-60, -30), [sprite("daily_gauge_bg", 260, 26, 13, ATLAS, sliced=True)], [
                    node("Fill", (-128, 0), [sprite("daily_gauge_fill", 256, 22, 14, ATLAS, sliced=True,
                                                    spriteType="Filled", fillDirection="Horizontal",
                                                    fillAmount=0, pivot="Left")]),
                    node("Label", (0, 1), [label(240, 22, 15, 16, "#ffffff", outline="#3a2a1a")])])]),
            node("wait", (0, 0), [], [node("Label", (0, -10), [label(300, 40, 14, 26, "#358692")])], active=False),
            node("rewardBtn", (190, -30), [], [
                node("Label", (0, 40), [label(130, 24, 15, 18, "#5a3418")]),
                node("btn", (0, 0), [sprite("daily_btn", 130, 50, 14, ATLAS, sliced=True, collider=True),
                                     {"type": "UIButtonEvent"}, {"type": "HueButtonColor"},
                                     anim(["DailymissionRewardPulse"])], [
                    node("icon", (-36, 0), [sprite("icon_coin", 32, 32, 15, ICONS)]),
                    node("Label", (16, 1), [label(70, 30, 15, 20, "#ffffff", outline="#5a3a12")]),
                    node("ads", (-36, 0), [sprite("daily_tv", 34, 28, 15, ATLAS)], active=False),
                    node("ad", (16, 0), [label(70, 30, 15, 18, "#ffffff"), locale("dailymission_ads_btn")],
                         active=False)])])]))
    daily = node("ui_daily", (0, -60), [widget(560, 640, 10), {"type": "UIPopupDailyMission"}], [
        node("ui_mission", (0, 0), [], daily_slots),
        node("NativeAd", (0, -280), [], [node("Title", (0, 0), [label(300, 30, 14, 20, "#5a3418")]),
                                         node("icon", (-160, 0), [sprite("daily_tv", 34, 28, 14, ATLAS)]),
                                         node("ad", (160, 0), [sprite("daily_tv", 34, 28, 14, ATLAS)])]),
        node("bannerPos", (0, -320), []),
    ], active=False)
    return {"name": "ui_popup_mainmission", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupMainMission", "popupTween": "Tween", "isKeyBackUsed": True}],
            "children": [back, tabs, anchor, daily]}


def achieve_row():
    stamps = [node("stamp%d" % i, (-30 * 2 + 30 * i, 0), [sprite("achieve_stamp", 26, 26, 14, ATLAS)]) for i in range(5)]
    return {"name": "ui_item_mainmission", "layer": "UI",
            "components": [sprite("achieve_row", 540, 140, 11, ATLAS, sliced=True), {"type": "UIAchieveItem"}],
            "children": [
                node("Native", (0, 0), [], [node("Title", (0, 20), [label(400, 30, 13, 22)]),
                                            node("Body", (0, -10), [label(400, 30, 13, 18)]),
                                            node("icon", (-220, 0), [sprite("daily_tv", 34, 28, 13, ATLAS)]),
                                            node("Btn", (200, 0), [], [node("Label", (0, 0), [label(100, 30, 13, 18)])])],
                     active=False),
                node("Achieve", (0, 0), [], [
                    node("ui_subject", (-70, 38), [label(380, 36, 13, 22, "#5a3418", align="Left")]),
                    node("ui_progress_back", (-70, -4), [sprite("daily_gauge_bg", 384, 28, 11, ATLAS, sliced=True)]),
                    node("ui_progress", (-70, -4), [sprite("daily_gauge_fill", 380, 24, 12, ATLAS, sliced=True,
                                                           spriteType="Filled", fillDirection="Horizontal",
                                                           fillAmount=0)], [
                        node("label", (0, 1), [label(360, 22, 14, 16, "#ffffff", outline="#3a2a1a")])]),
                    node("ui_stamp", (-70, -40), [], stamps),
                    node("btn_reward", (200, 0), [sprite("daily_btn", 120, 64, 13, ATLAS, sliced=True, collider=True),
                                                  {"type": "UIButtonEvent"}, {"type": "HueButtonColor"},
                                                  anim(["DailymissionRewardPulse"])], [
                        node("star", (-30, 0), [sprite("icon_star", 34, 34, 14, ICONS)]),
                        node("label", (18, 1), [label(60, 34, 14, 24, "#ffffff", outline="#2a4a52")])]),
                    node("ui_complete", (200, 0), [sprite("achieve_complete", 110, 58, 15, ATLAS)], active=False),
                ]),
            ]}


def hang_into_lobby():
    """Adds (or replaces) the lobby tree's node that holds the widget."""
    path = os.path.join(LOBBY, "UILobby.json")
    with open(path, encoding="utf-8") as f:
        lobby = json.load(f)
    hook = {"name": "DailyMission", "layer": "UI", "template": "Lobby/UIDailyMission"}
    children = [c for c in lobby["children"] if c.get("name") != "DailyMission"]
    children.append(hook)
    lobby["children"] = children
    kit.write_json(path, lobby)


def main():
    kit.write_json(os.path.join(LOBBY, "UIDailyMission.json"), daily_widget())
    for name, clip in clips().items():
        kit.write_json(os.path.join(CLIPS, name + ".json"), clip)
    for doc in (main_mission(), achieve_row()):
        kit.write_json(os.path.join(POPUPS, doc["name"] + ".json"), doc)
    hang_into_lobby()


if __name__ == "__main__":
    main()
