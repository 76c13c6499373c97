#!/usr/bin/env python3
"""Writes the mission manager (data/UIPopup/ui_popup_missionmanage.json) with its four pages, its
rows (data/ObjectPool/DailyMissionItem.json, AchieveMissionItem.json), the level reward list
(data/UIPopup/ui_popup_achieve_reward_list.json) and its row (data/ObjectPool/AchieveLevelRewardItem.json),
laid out for the 720 x 1280 design screen. Rerun after changing the layout."""
import os
from functools import partial

import pet_book_popups
import quest_viewer
import template_kit as kit
from template_kit import DATA, anim, label, locale, node, particles, widget

ATLAS = "UI/MissionManage"
sprite = partial(kit.sprite, atlas=ATLAS)
BROWN = kit.INK
GREEN = "#4f7f63"
PAGE_W, PAGE_H = 600, 1000
ROW_W, ROW_H = 560, 116


def button_parts():
    return [{"type": "UIButtonEvent"}, {"type": "HueButtonColor"}]


def drag():
    return {"type": "UIDragScrollView"}


def badge(pos, depth):
    return node("noti", pos, [sprite("missionmanage_noti", 34, 34, depth)], active=False)


def vertical_list(name, pos, w, h, depth, children=()):
    return node(name, pos, [
        {"type": "UIPanel", "depth": depth, "clipping": "SoftClip", "clipRegion": [0, 0, w, h], "clipSoftness": [0, 10]},
        {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}], list(children))


def horizontal_pages(name, pos, w, h, depth, children):
    return node(name, pos, [
        {"type": "UIPanel", "depth": depth, "clipping": "SoftClip", "clipRegion": [0, 0, w, h], "clipSoftness": [0, 0]},
        {"type": "UIScrollView", "movement": "Horizontal", "dragEffect": "None", "disableDragIfFits": True}],
        list(children))


def reward_button(pos, depth, w=260):
    # The page writes the button's label itself (the reward's name, or the texts of its states).
    return node("btn_reward", pos, [sprite("missionmanage_btn_reward_inactive", w, 84, depth, sliced=True,
                                           collider=True), anim(["ScalePop_btn"], wrap="Loop")] + button_parts(),
                [node("rewardName", (0, 4), [label(w - 30, 50, depth + 1, 28, "#ffffff", outline="#3f6a52")])])


# ---- the DAILY page ----

def daily_box(i):
    d = 30
    x = -220 + 110 * i
    return node("reward%02d" % (i + 1), (x, 338), [widget(100, 100, d)], [
        node("frame", (0, 0), [], [
            node("bg_back", (0, 0), [sprite("missionmanage_mission_frame_gift_inactive", 98, 98, d + 1)]),
            node("bg_front", (0, 0), [sprite("missionmanage_mission_frame_gift_inactive_stancil", 98, 98, d + 4)]),
        ]),
        node("icon_reward", (0, 8), [sprite("missionmanage_daily_item_01", 100, 100, d + 2),
                                     anim(["ScalePop_btn"], wrap="Loop")]),
        node("Label", (0, -34), [label(100, 34, d + 5, 24, "#ffffff", outline="#5a3418")]),
        node("check", (32, 32), [sprite("missionmanage_check", 44, 44, d + 6)], active=False),
    ])


def milestone(i):
    d = 40
    x = -240 + 96 * (i + 1)
    return node("icon_milestone_%02d" % (i + 1), (x, 0), [], [
        node("sprite_complete", (0, 0), [sprite("missionmanage_daily_incomplete", 50, 50, d)]),
        node("Label", (0, -1), [label(46, 30, d + 1, 20, "#8a6a3a", text=str(20 * (i + 1)))]),
        node("fx_starbank_full", (0, 0), [particles("#ffe27a", count=16, order=60, radius=16.0)]),
    ])


def daily_page():
    d = 20
    top = node("Top", (0, 0), [], [
        node("timeBg", (0, 452), [sprite("missionmanage_time_bg", 360, 52, d, sliced=True)], [
            node("caption", (-70, 0), [label(200, 40, d + 1, 24, BROWN, align="Right"), locale("missionmanage_next")]),
            node("timeLabel", (90, 0), [label(120, 40, d + 1, 30, "#c0562e", text="00:00")]),
            node("clock", (-170, 0), [sprite("missionmanage_clock", 40, 40, d + 1)]),
        ]),
        *[daily_box(i) for i in range(5)],
        node("progress_back", (30, 236), [sprite("missionmanage_bar_back", 488, 36, d, sliced=True)]),
        node("progress", (30, 236), [sprite("missionmanage_bar_fill", 480, 28, d + 1, sliced=True, spriteType="Filled",
                                            fillDirection="Horizontal", fillAmount=0)], [
            node("Label_point_bg", (-292, 0), [sprite("missionmanage_point_bg", 72, 72, d + 3)], [
                node("Label_point", (0, 4), [label(64, 34, d + 4, 28, "#ffffff", outline="#3f6a52", text="0")]),
                node("caption", (0, -46), [label(90, 22, d + 4, 16, "#4f7f63"), locale("missionmanage_points")]),
            ]),
            *[milestone(i) for i in range(5)],
        ]),
        reward_button((0, 150), d + 2),
        node("decoL", (-166, 150), [sprite("missionmanage_btn_reward_inactive_deco", 48, 48, d + 4)]),
        node("decoR", (166, 150), [sprite("missionmanage_btn_reward_inactive_deco", 48, 48, d + 4)]),
    ])
    return node("ui_daily", (0, 0), [widget(PAGE_W, PAGE_H, d - 1)], [
        top, vertical_list("List", (0, -200), 580, 640, 8)])


def mission_row(name, component):
    d = 10
    return {"name": name, "layer": "UI",
            "components": [sprite("missionmanage_row", ROW_W, ROW_H, d, sliced=True, collider=True), drag(),
                           {"type": component}],
            "children": [
                node("ui_subject", (-72, 22), [label(380, 56, d + 2, 24, BROWN, bold=False, align="Left")]),
                node("progress_back", (-72, -30), [sprite("missionmanage_bar_back", 386, 30, d + 1, sliced=True)]),
                node("ui_progress", (-72, -30), [sprite("missionmanage_bar_fill", 380, 24, d + 2, sliced=True,
                                                        spriteType="Filled", fillDirection="Horizontal", fillAmount=0)]),
                node("progress_label", (-72, -29), [label(370, 26, d + 3, 20, "#ffffff", outline="#3f5a2a")]),
                node("btn_reward", (196, 0), [sprite("missionmanage_btn", 136, 76, d + 2, sliced=True, collider=True,
                                                     color="#bdbab1"), anim(["ScalePop_btn"], wrap="Loop"), drag()]
                     + button_parts()),
                node("btn_label", (196, 2), [label(126, 50, d + 3, 26, "#ffffff", outline="#5a5a4a")]),
            ]}


# ---- the ACHIEVE page ----

def achieve_page():
    d = 20
    subtabs = []
    for i, (name, key) in enumerate((("btn_game", "missionmanage_sub_game"), ("btn_farm", "missionmanage_sub_farm"),
                                     ("btn_collect", "missionmanage_sub_collect"))):
        subtabs.append(node(name, (-190 + 190 * i, 118), [sprite("missionmanage_subtab", 180, 66, d, sliced=True,
                                                                    collider=True)] + button_parts(),
                            [node("label", (0, 2), [label(164, 44, d + 1, 26, "#769986"), locale(key)]),
                             badge((76, 24), d + 2)]))
    gauge = node("GaugeBg", (-130, 262), [sprite("missionmanage_gauge_back", 280, 150, d, pivot="Bottom")], [
        node("GaugeFore", (0, 0), [sprite("missionmanage_gauge_fore", 280, 150, d + 1, pivot="Bottom",
                                          spriteType="Filled", fillDirection="Radial180", fillAmount=0)]),
        node("PointTr", (0, 0), [], [node("Point", (-112, 0), [sprite("missionmanage_gauge_point", 32, 32, d + 3)])]),
    ])
    top = node("Top", (0, 0), [], [
        gauge,
        node("levelLabel", (-130, 296), [widget(160, 100, d + 2), anim(["CounterIconPop"])], [
            node("caption", (0, 34), [label(150, 30, d + 3, 22, "#8a6a3a"), locale("missionmanage_level")]),
            node("levelValue", (0, -6), [label(150, 60, d + 3, 52, "#4f7f63", outline="#ffffff", text="1")]),
        ]),
        node("exp", (-242, 262), [widget(10, 10, d + 5)], [
            node("aniroot", (0, 0), [widget(10, 10, d + 5), anim(["CounterIconPop"])], [
                node("bg", (0, 40), [sprite("missionmanage_exp_bubble", 130, 46, d + 6, sliced=True)]),
                node("p", (0, 16), [sprite("missionmanage_exp_tail", 20, 14, d + 6)]),
                node("exp", (0, 41), [label(120, 34, d + 7, 22, "#ffffff")]),
            ]),
        ]),
        node("Reward", (150, 336), [widget(140, 140, d), anim(["CounterIconPop"])], [
            node("disc", (0, 0), [sprite("missionmanage_reward_disc", 140, 140, d)]),
            *[node(n, (0, 0), [widget(130, 130, d + 1)], [
                node("Sprite", (0, 0), [sprite("missionmanage_mission_item_02", 110, 110, d + 2)]),
                node("Texture", (0, 0), [{"type": "UITexture", "width": 100, "height": 130, "depth": d + 2}],
                     active=False)]) for n in ("curReward", "nextReward")],
        ]),
        node("fx_reward", (150, 336), [particles("#fff0a0", count=28, order=60, radius=30.0)]),
        reward_button((150, 212), d + 2, 230),
        node("decoL", (20, 212), [sprite("missionmanage_btn_reward_inactive_deco", 40, 40, d + 4)]),
        node("decoR", (280, 212), [sprite("missionmanage_btn_reward_inactive_deco", 40, 40, d + 4)]),
        node("help", (264, 452), [sprite("missionmanage_help", 52, 52, d + 2, collider=True)] + button_parts()),
        *subtabs,
    ])
    pages = horizontal_pages("Page", (0, -238), 580, 560, 8, [
        node(n, (0, 0), [], [vertical_list("list", (0, 0), 580, 560, 9)]) for n in ("game", "farm", "collect")])
    return node("ui_achieve", (0, 0), [widget(PAGE_W, PAGE_H, d - 1)], [top, pages])


# ---- the SCENARIO and PET pages ----

def story_page(name, pos, depth, w=600, h=800):
    view = node("ui_scrollView", (0, 0), [
        {"type": "UIPanel", "depth": depth, "clipping": "SoftClip", "clipRegion": [0, 0, w, h], "clipSoftness": [0, 12]},
        {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}])
    bar = node("ui_scroll_bar", (w // 2 - 8, 0), [
        widget(10, h - 20, 40),
        {"type": "UIScrollBar", "direction": "Vertical", "foregroundWidget": "thumb", "backgroundWidget": ".",
         "barSize": 0.3}], [node("thumb", (0, 0), [kit.sprite("qv_scroll_thumb", 10, 200, 41, sliced=True,
                                                               atlas=quest_viewer.ATLAS)])])
    return node(name, pos, [], [view, bar])


def scenario_page():
    d = 20
    tabs = []
    for i, (name, key) in enumerate((("btn_quest", "ui_mission_tab_quest"), ("btn_story", "ui_mission_tab_story"))):
        tabs.append(node(name, (-146 + 292 * i, 448), [sprite("missionmanage_subtab", 280, 70, d, sliced=True,
                                                                 collider=True)] + button_parts(),
                         [node("label", (0, 2), [label(250, 50, d + 1, 30, "#769986"), locale(key)])]))

    def counter(name, pos, key, icon, help_button=False):
        kids = [node("icon", (-112, 0), [sprite(icon, 44, 44, d + 1)]),
                node("caption", (-84, 0), [label(96, 34, d + 1, 22, "#8a6a3a", align="Left", pivot="Left"), locale(key)]),
                node("curCount", (40, 0), [label(64, 40, d + 1, 30, GREEN, align="Right", pivot="Right", text="0")]),
                node("maxCount", (44, 0), [label(86, 40, d + 1, 26, "#8a6a3a", align="Left", pivot="Left", text="/ 0")])]
        if help_button:
            kids.append(node("help", (124, 30), [sprite("missionmanage_help", 40, 40, d + 2, collider=True)] + button_parts()))
        return node(name, pos, [sprite("missionmanage_time_bg", 284, 56, d, sliced=True)], kids)

    top = node("Top", (0, 0), [], tabs + [
        counter("info_quest", (-146, 368), "missionmanage_quests", "missionmanage_quest_icon"),
        counter("info_skin", (146, 368), "missionmanage_skins", "missionmanage_skin_icon", help_button=True),
    ])
    # Asleep until the page is first shown, so the manager opens without building the quest lists.
    content = node("Content", (0, -70), [], [horizontal_pages("ui_scroll", (0, 0), 600, 820, 8, [
        story_page("ui_quest", (0, 0), 9), story_page("ui_story", (600, 0), 10)])], active=False)
    return node("ui_scenario", (0, 0), [widget(PAGE_W, PAGE_H, d - 1)], [top, content])


def pet_page():
    """The special missions' own page, narrowed to this popup's pages and lengthened to their height."""
    page, _, _ = pet_book_popups.tab_page()
    scale = 0.88
    page["scale"] = [scale, scale, 1]
    page["position"] = [0, PAGE_H / 2 - 50 * scale, 0]
    page["components"][0].update({"width": PAGE_W / scale, "height": PAGE_H / scale})
    view = page["children"][0]
    view["components"][0]["clipRegion"] = [0, 50 - PAGE_H / scale / 2, 680, PAGE_H / scale]
    return page


# ---- the popup ----

def popup():
    d = 2
    tabs = []
    names = (("btn_daily", "missionmanage_tab_daily"), ("btn_achieve", "missionmanage_tab_achieve"),
             ("btn_scenario", "missionmanage_tab_scenario"), ("btn_pet", "missionmanage_tab_pet"))
    for i, (name, key) in enumerate(names):
        tabs.append(node(name, (-222 + 148 * i, 0), [sprite("missionmanage_tab", 142, 84, d + 2, sliced=True,
                                                               collider=True)] + button_parts(),
                         [node("label", (0, 2), [label(130, 50, d + 3, 28, "#769986"), locale(key)]),
                          badge((54, 32), d + 4)]))
    anchor = node("ui_anchor", (0, 0), [widget(720, 1280, 1)], [
        node("ui_back", (0, 0), [widget(720, 1280, 1, collider=True)]),
        node("ui_frame", (0, -46), [sprite("missionmanage_frame", 632, 1180, d, sliced=True, collider=True)]),
        node("ui_title", (0, 548), [sprite("missionmanage_title_bar", 380, 84, d + 1, sliced=True)], [
            node("label", (0, 2), [label(340, 60, d + 2, 38, "#ffffff", outline="#7a4a12"), locale("missionmanage_title")]),
            node("btn_close", (270, 0), [sprite("missionmanage_close", 72, 72, d + 20, collider=True)] + button_parts()),
        ]),
        node("ui_tabs", (0, 462), [], tabs),
        horizontal_pages("ui_scroll", (0, -86), PAGE_W, PAGE_H, 5,
                         [daily_page(), achieve_page(), scenario_page(), pet_page()]),
    ])
    blind = node("flyingBlind", (0, 0), [widget(720, 1280, 200, collider=True)], active=False)
    return {"name": "ui_popup_missionmanage", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupMissionManage", "popupTween": "Tween"}],
            "children": [anchor, blind]}


def reward_list():
    d = 2
    return {"name": "ui_popup_achieve_reward_list", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupAchieveRewardList", "popupTween": "Tween"}],
            "children": [
                node("ui_bg", (0, 0), [sprite("missionmanage_frame", 620, 980, d, sliced=True, collider=True)], [
                    node("title", (0, 440), [sprite("missionmanage_title_bar", 420, 80, d + 1, sliced=True)],
                         [node("label", (0, 2), [label(380, 56, d + 2, 34, "#ffffff", outline="#7a4a12"),
                                                 locale("missionmanage_reward_list")])]),
                    node("btn_close", (262, 440), [sprite("missionmanage_close", 72, 72, d + 20, collider=True)]
                         + button_parts()),
                ]),
                node("ui_anchor", (0, -30), [], [
                    vertical_list("ui_scrollview", (0, 0), 570, 860, 5),
                    node("ui_item", (0, 0), [widget(10, 10, d)], active=False),
                ]),
            ]}


def level_reward_row():
    d = 10
    return {"name": "AchieveLevelRewardItem", "layer": "UI",
            "components": [widget(560, 110, d - 1, collider=True), drag(), {"type": "UIAchieveLevelRewardItem"}],
            "children": [
                node("bg", (0, 0), [sprite("missionmanage_row", 560, 104, d, sliced=True)]),
                node("lv", (-220, 0), [sprite("missionmanage_point_bg", 76, 76, d + 1)], [
                    node("caption", (0, 24), [label(70, 20, d + 2, 14, "#ffffff"), locale("missionmanage_level")])]),
                node("value", (-220, -6), [label(64, 40, d + 3, 32, "#ffffff", outline="#3f6a52")]),
                node("item", (-110, 0), [sprite("missionmanage_mission_item_02", 90, 90, d + 2)]),
                node("cardTex", (-110, 0), [{"type": "UITexture", "width": 64, "height": 88, "depth": d + 2}],
                     active=False),
                node("name", (90, 0), [label(320, 60, d + 2, 26, BROWN, align="Left")]),
            ]}


def main():
    kit.write_json(os.path.join(DATA, "UIPopup", "ui_popup_missionmanage.json"), popup())
    kit.write_json(os.path.join(DATA, "UIPopup", "ui_popup_achieve_reward_list.json"), reward_list())
    kit.write_json(os.path.join(DATA, "ObjectPool", "DailyMissionItem.json"), mission_row("DailyMissionItem",
                                                                                          "UIDailyMissionItem"))
    kit.write_json(os.path.join(DATA, "ObjectPool", "AchieveMissionItem.json"), mission_row("AchieveMissionItem",
                                                                                            "UIAchieveMissionItem"))
    kit.write_json(os.path.join(DATA, "ObjectPool", "AchieveLevelRewardItem.json"), level_reward_row())


if __name__ == "__main__":
    main()
