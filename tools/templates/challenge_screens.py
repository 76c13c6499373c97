#!/usr/bin/env python3
"""Writes the weekly challenge's templates, laid out for the 640 x 1136 design screen:
data/Challenge/ (the screen, its card, lock and banner rows) and data/UIPopup/ui_popup_challenge_*
(start, refresh, free points, fail, time-over, new week, help). Rerun after changing the layout."""
import os
from functools import partial

import template_kit as kit
from template_kit import DATA, anim, label, locale, node

ATLAS = "UI/Challenge"
ICONS = "UI/Icons"
COMMON = "UI/Common"
INK = kit.INK
WHITE = "#ffffff"
sprite = partial(kit.sprite, atlas=ATLAS)


def write(path, tree):
    kit.write_json(os.path.join(DATA, path + ".json"), tree)


def button(name, pos, spr, w, h, depth, atlas=ATLAS, children=(), sliced=True):
    return node(name, pos, [sprite(spr, w, h, depth, atlas=atlas, sliced=sliced, collider=True),
                            {"type": "UIButtonEvent"}], children)


def close_button(name, pos, depth):
    return button(name, pos, "btn_red", 72, 72, depth, atlas=COMMON,
                  children=[node("x", (0, 2), [label(40, 40, depth + 1, 40, WHITE, "X", outline="#7a1a14")])])


# --- rows ---

ROW_W, ROW_H = 600, 122


def game_row():
    return {"name": "challenge_weekly_game", "layer": "UI",
            "components": [{"type": "UIWidget", "width": ROW_W, "height": ROW_H, "depth": 10},
                           {"type": "CChallengeWeeklyGame",
                            "textColors": ["#2f7a1e", "#d07a10", "#d0343e"],
                            "btnColors": ["#ffffff", "#ffd24a"]}],
            "children": [
                node("BG", (0, 0), [sprite("challenge_bg_01", ROW_W, ROW_H, 10, sliced=True)], [
                    node("GameIcon", (-235, 0), [sprite("challenge_icon_klondike", 90, 90, 12)]),
                    node("NameBG", (-45, 34), [sprite("challenge_bg_title_01", 240, 42, 11, sliced=True)]),
                ]),
                node("GameName", (-45, 34), [label(220, 36, 13, 26, WHITE, outline="#20304a")]),
                node("Subject1", (-45, -8), [label(280, 30, 13, 22)]),
                node("Subject2", (-45, -40), [label(280, 30, 13, 22)]),
                node("RewardIcon", (170, 32), [sprite("icon_point", 40, 40, 13, atlas=ICONS)]),
                node("RewardCount", (228, 32), [label(80, 36, 13, 28, "#1e2660")]),
                button("BtnOk", (205, -26), "challenge_btn", 160, 62, 12, children=[
                    node("Icon", (-40, 2), [sprite("icon_star", 40, 40, 14, atlas=ICONS)]),
                    node("Count", (16, 2), [label(80, 40, 14, 30, WHITE, outline="#25661a")]),
                    node("Text", (0, 2), [label(150, 40, 14, 28, WHITE, outline="#25661a")]),
                ]),
            ]}


def lock_row():
    return {"name": "challenge_weekly_lock", "layer": "UI",
            "components": [{"type": "UIWidget", "width": ROW_W, "height": ROW_H, "depth": 10},
                           {"type": "CChallengeWeeklyLock"},
                           anim(["challenge_lock_idle", "challenge_lock_unlock"])],
            "children": [
                node("BG", (0, 0), [sprite("challenge_bg_02", ROW_W, ROW_H, 10, sliced=True, color="#c8ccd6")]),
                node("Icon", (-235, 0), [sprite("challenge_lock", 80, 90, 12)]),
                node("Subject1", (40, 22), [label(420, 36, 13, 28, "#3a3f50")]),
                node("Subject2", (40, -24), [label(420, 32, 13, 22, "#5a6070")]),
            ]}


def banner_row():
    root = node("root", (0, 0), [], [
        node("chest", (-235, 0), [sprite("clgpkg_chest", 100, 80, 12)]),
        node("ui_subject", (-20, 30), [label(300, 36, 13, 26, WHITE, outline="#8a5a08")]),
        node("icon_star", (-130, -22), [sprite("icon_star", 36, 36, 13, atlas=ICONS)]),
        node("ui_star", (-60, -22), [label(100, 32, 13, 26, "#1e2660")]),
        node("icon_point", (20, -22), [sprite("icon_point", 36, 36, 13, atlas=ICONS)]),
        node("ui_point", (90, -22), [label(100, 32, 13, 26, "#1e2660")]),
        node("ui_time", (210, 0), [sprite("clgpkg_timebox", 150, 52, 12, sliced=True)], [
            node("Label", (0, 0), [label(140, 40, 13, 26, "#ffe27a")])]),
    ])
    return {"name": "challenge_package_banner", "layer": "UI",
            "components": [{"type": "UIWidget", "width": ROW_W, "height": ROW_H, "depth": 10, "collider": True},
                           {"type": "UIChallengePackageBanner"}, {"type": "UIButtonEvent"}],
            "children": [node("BG", (0, 0), [sprite("clgpkg_banner", ROW_W, ROW_H, 10, sliced=True)]), root]}


# --- the screen ---

def counter(name, pos, icon):
    return node(name, pos, [], [
        node("bg", (14, 0), [sprite("challenge_counter", 200, 56, 3, sliced=True)]),
        node("icon", (-80, 0), [sprite(icon, 60, 60, 5, atlas=ICONS), anim(["CounterIconPop"])]),
        node("Label", (24, 0), [label(150, 44, 5, 32, WHITE)]),
    ])


def item_counter(name, pos, icon):
    return node(name, pos, [], [
        node("icon", (-30, 0), [sprite(icon, 50, 50, 5, atlas=ICONS), anim(["CounterIconPop"])]),
        node("Label", (30, 0), [label(70, 36, 5, 28, WHITE, outline="#1e2660")]),
    ])


def menu_button(name, x, icon, key):
    return node(name, (x, 0), [], [
        node("back", (0, 12), [sprite("challenge_menu_" + icon, 88, 88, 22, collider=True), {"type": "UIButtonEvent"}]),
        node("label", (0, -46), [label(116, 28, 23, 20, "#2e3a8a"), locale(key)]),
    ])


def screen():
    cards = [node("WeeklyGame_%d" % i, (0, -ROW_H / 2 - i * (ROW_H + 10)), template="Challenge/challenge_weekly_game",
                  active=False) for i in range(4)]
    lock = node("WeeklyLock", (0, 0), template="Challenge/challenge_weekly_lock", active=False)
    banner = node("PackageBanner", (0, 0), template="Challenge/challenge_package_banner", active=False)
    top = node("Top", (0, 568), [], [
        node("TopBar", (0, -95), [sprite("challenge_top_bar", 640, 210, 1, sliced=True)]),
        node("Title", (0, -28), [label(300, 36, 4, 30, WHITE, outline="#1e2660"), locale("challenge")]),
        node("Timer", (0, -60), [label(360, 30, 4, 24, "#ffe27a")]),
        counter("PointObj", (-150, -104), "icon_point"),
        counter("StarObj", (150, -104), "icon_star"),
        node("TopInfo", (0, -160), [], [
            node("point", (-150, 0), [], [
                node("bg", (0, 0), [sprite("challenge_counter", 260, 50, 3, sliced=True)]),
                node("title", (-60, 0), [label(110, 30, 4, 22, "#c8d4ff"), locale("clg_week_point")]),
                node("Label", (60, 0), [label(110, 36, 4, 28, WHITE)]),
            ]),
            node("Rank", (150, 0), [], [
                node("bg", (0, 0), [sprite("challenge_counter", 260, 50, 3, sliced=True)]),
                node("rank", (0, 0), [label(230, 36, 4, 28, WHITE)]),
            ]),
        ]),
        node("ItemObj", (0, -232), [], [
            item_counter("MagicObj", (-150, 0), "icon_magic"),
            item_counter("UndoObj", (0, 0), "icon_undo"),
            item_counter("HintObj", (150, 0), "icon_hint"),
        ]),
        button("Help", (275, -30), "btn_blue", 52, 52, 4, atlas=COMMON,
               children=[node("q", (0, 2), [label(40, 40, 5, 34, WHITE, "?", outline="#1a3a7a")])]),
        node("WeeklyMission", (0, -226), [{"type": "CChallengeWeeklyMission"}], [
            node("Plate", (0, 0), [sprite("challenge_strip", 600, 46, 3, sliced=True)]),
            node("Subject", (-285, 0), [label(10, 30, 5, 20, "#ffe27a", align="Left", pivot="Left", overflow="ResizeFreely")]),
            node("Info", (76, 0), [label(266, 30, 5, 20, WHITE)]),
            node("IconPoint", (230, 0), [sprite("icon_point", 40, 40, 5, atlas=ICONS)], [
                node("Count", (40, 0), [label(60, 30, 6, 24, WHITE, outline="#1e2660")])]),
            node("Complete", (60, 0), [label(380, 30, 5, 22, "#a8f5be"), locale("clg_missions_done")]),
        ]),
    ])
    mid = node("Mid", (0, 0), [], [
        node("ScrollView", (0, 318), [], [
            node("Step2", (0, 0), [{"type": "CChallengeWeeklyGroup"}], cards + [banner, lock]),
        ]),
        node("ClosePanel", (0, 0), [], [
            node("back", (0, 0), [sprite("challenge_closed", 520, 440, 3, sliced=True)], [
                node("title", (0, -60), [label(480, 40, 5, 30, INK), locale("clg_round_opens")]),
                node("timeShadow", (0, -120), [label(400, 70, 4, 64, "#2e3a8a", alpha=0.1)]),
                node("time", (0, -120), [label(400, 70, 5, 64, "#2e3a8a")]),
            ]),
        ], active=False),
    ])
    bot = node("Bot", (0, -568), [], [
        # Over the rows' ends, so the last row slides under it.
        node("BotBar", (0, 70), [sprite("challenge_bot_bar", 640, 150, 20, sliced=True)]),
        node("MenuIcon", (0, 76), [], [
            menu_button("Statistics", -240, "statistics", "clg_menu_statistics"),
            menu_button("Ranking", -120, "ranking", "clg_menu_ranking"),
            menu_button("Shop", 0, "shop", "clg_menu_shop"),
            menu_button("Return", 120, "return", "clg_menu_return"),
            menu_button("Config", 240, "config", "clg_menu_config"),
        ]),
    ])
    bg = node("Bg", (640, 0), [sprite("challenge_screen_bg", 640, 1136, 0, sliced=True, collider=True)],
              [top, mid, bot])
    return {"name": "UIChallenge", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 900}, {"type": "UIChallenge"}], "children": [bg]}


# --- popups ---

def popup(name, cls, children, back=True, **fields):
    comp = {"type": cls, "popupTween": "Tween", "isKeyBackUsed": back}
    comp.update(fields)
    return {"name": name, "layer": "UI", "components": [{"type": "UIPanel", "depth": 0}, comp], "children": children}


def frame(w, h, title_key=None, title_y=None):
    kids = []
    if title_key:
        kids.append(node("ribbon", (0, title_y if title_y is not None else h / 2 - 20), [
            sprite("popup_ribbon", 420, 90, 2, atlas=COMMON, sliced=True)], [
            node("title", (0, 6), [label(360, 50, 3, 36, WHITE, outline="#7a3a10"), locale(title_key)])]))
    return node("ui_bg", (0, 0), [sprite("popup_frame", w, h, 0, atlas=COMMON, sliced=True, collider=True)], kids)


def start_popup():
    content = node("Content", (0, 90), [], [
        node("Subject1", (0, 110), [label(420, 44, 5, 34, INK, align="Left", overflow="ResizeFreely", pivot="Left")]),
        node("Subject2", (0, 50), [label(420, 40, 5, 28, INK, align="Left", overflow="ResizeFreely", pivot="Left")]),
        node("Subject3", (0, -6), [label(420, 40, 5, 28, INK, align="Left", overflow="ResizeFreely", pivot="Left")]),
        node("PointIcon", (-50, -90), [sprite("icon_point", 70, 70, 5, atlas=ICONS)]),
        node("Point", (40, -90), [label(120, 60, 5, 48, "#1e2660")]),
    ])
    ok = button("BtnOk", (0, -200), "btn_green", 280, 96, 4, atlas=COMMON, children=[
        node("Text", (-40, 4), [label(150, 50, 6, 36, WHITE, outline="#25661a"), locale("clg_play")]),
        node("icon", (50, 4), [sprite("icon_star", 44, 44, 6, atlas=ICONS)]),
        node("price", (100, 4), [label(70, 50, 6, 36, WHITE, outline="#25661a")]),
    ])
    return popup("ui_popup_challenge_start", "UIPopupChallengeStart",
                 [frame(560, 600, "challenge", 280), content, ok, close_button("BtnClose", (250, 270), 8)],
                 textColor=[INK, "#d0343e"])


def refresh_popup():
    star = node("MyStar", (0, 120), [], [node("InBg", (0, 0), [sprite("panel_dark", 220, 60, 3, atlas=COMMON, sliced=True)], [
        node("icon", (-70, 0), [sprite("icon_star", 46, 46, 4, atlas=ICONS)]),
        node("Label", (20, 0), [label(120, 44, 4, 32, WHITE)])])])
    text = node("Text", (0, 20), [label(460, 100, 3, 28, INK), locale("clg_refresh_info")])
    price = button("Btn", (-120, -150), "btn_orange", 200, 90, 4, atlas=COMMON, children=[
        node("icon", (-40, 4), [sprite("icon_star", 44, 44, 6, atlas=ICONS)]),
        node("price", (24, 4), [label(90, 50, 6, 36, WHITE, outline="#8a5a08")])])
    ads = button("AdsBtn", (120, -150), "btn_blue", 200, 90, 4, atlas=COMMON, children=[
        node("Text", (0, 4), [label(170, 50, 6, 30, WHITE, outline="#1a3a7a"), locale("clg_watch_ad")])])
    return popup("ui_popup_challenge_refresh", "UIPopupChallengeRefresh",
                 [frame(560, 480, "clg_refresh_title", 220), star, text, price, ads, close_button("Close", (250, 210), 8)])


def freepoint_popup():
    top = node("Top", (0, 160), [], [node("Label", (0, -70), [label(460, 40, 4, 28, "#1e2660")]),
                                     close_button("close", (250, 50), 8)])
    return popup("ui_popup_challengefreepoint", "UIPopupChallengeFreePoint",
                 [frame(560, 440, "clg_free_point_title", 200), top,
                  node("Content", (0, -40), [label(460, 200, 3, 28, INK)])])


def fail_popup():
    title = node("Title", (0, 220), [], [node("TitleObject", (0, 0), [sprite("challenge_fail_title", 520, 180, 3),
                                                                      anim(["challenge_result_title_fail", "challenge_result_title_fail_idle"])],
                                              [node("text", (0, -20), [label(400, 60, 4, 44, WHITE, outline="#3e4656"), locale("clg_fail")])])])
    retry = node("Retry", (0, 40), [], [node("RetryLabel", (0, 0), [label(480, 90, 4, 30, INK), locale("clg_retry_info"),
                                                                   anim(["ScalePop"])])])
    buttons = node("Button", (0, -150), [], [
        node("RetryBtn", (-130, 0), [], [button("btn_Ok", (0, 0), "btn_green", 220, 90, 4, atlas=COMMON, children=[
            node("Text", (0, 4), [label(190, 50, 6, 34, WHITE, outline="#25661a"), locale("clg_retry")])])]),
        node("ExitBtn", (130, 0), [], [button("btn_Ok", (0, 0), "btn_grey", 220, 90, 4, atlas=COMMON, children=[
            node("Text", (0, 4), [label(190, 50, 6, 34, WHITE, outline="#3e4656"), locale("clg_quit")])])]),
    ])
    for b in buttons["children"]:
        b["children"][0]["components"].append(anim(["ScalePop"]))
    return popup("ui_popup_challenge_fail", "UIPopupChallengeFail", [frame(580, 560), title, retry, buttons], back=True)


def timeover_popup():
    return popup("ui_popup_challenge_timeover", "UIPopupChallengeTimeOver", [
        frame(560, 500, "clg_timeover_title", 230),
        node("Text", (0, 80), [label(460, 120, 3, 28, INK), locale("clg_timeover_info")]),
        node("Time", (0, -40), [sprite("panel_dark", 300, 70, 3, atlas=COMMON, sliced=True)],
             [node("Time", (0, 0), [label(280, 56, 4, 40, WHITE)])]),
        button("Btn", (0, -160), "btn_green", 240, 90, 4, atlas=COMMON, children=[
            node("Text", (0, 4), [label(200, 50, 6, 34, WHITE, outline="#25661a"), locale("clg_ok")])]),
        close_button("Close", (250, 220), 8),
    ], back=False)


def newweek_popup():
    return popup("ui_popup_challenge_newweek", "UIPopupChallengeNewWeek", [
        frame(560, 520, "clg_newweek_title", 240),
        node("Icons", (0, 80), [], [node("g%d" % g, (-180 + g * 120, 0), [sprite("challenge_icon_" + n, 100, 100, 3)])
                                    for g, n in enumerate(["klondike", "spider", "pyramid", "freecell"])]),
        node("Text", (0, -50), [label(460, 110, 3, 28, INK), locale("clg_newweek_info")]),
        button("Btn", (0, -180), "btn_green", 240, 90, 4, atlas=COMMON, children=[
            node("Text", (0, 4), [label(200, 50, 6, 34, WHITE, outline="#25661a"), locale("clg_ok")])]),
    ])


def help_popup():
    contents = node("Contents", (0, 0), [], [
        node("1", (0, 330), [sprite("challenge_help_1", 460, 300, 3)],
             [node("Label", (0, -170), [label(480, 40, 4, 26, INK), locale("challenge_help1")])]),
        node("2", (0, 100), [label(480, 80, 4, 26, INK), locale("challenge_help2")]),
        node("3", (0, -70), [], [
            node("Star", (-150, 40), [sprite("icon_star", 70, 70, 4, atlas=ICONS)]),
            node("card", (0, 40), [sprite("challenge_icon_random", 80, 80, 4)]),
            node("Point", (150, 40), [sprite("icon_point", 70, 70, 4, atlas=ICONS)]),
            node("Label", (0, -40), [label(480, 80, 4, 26, INK)]),
        ]),
        node("4", (0, -300), [], [
            node("LogoRoot", (0, 100), [sprite("challenge_help_3", 230, 150, 3)]),
            button("Btn", (0, -40), "btn_green", 280, 96, 4, atlas=COMMON, children=[
                node("fx_available", (0, 0), [sprite("fx_available", 360, 200, 3), anim(["FarmIdleGlow"])]),
                node("Text", (0, 4), [label(220, 50, 6, 36, WHITE, outline="#25661a"), locale("clg_join")]),
                node("require", (0, -80), [label(440, 40, 6, 24, "#d0343e"), locale("require_all_silver")]),
            ]),
        ]),
        node("5", (0, -300), [sprite("challenge_help_2", 460, 280, 3)],
             [node("Label", (0, -170), [label(480, 40, 4, 26, INK), locale("challenge_help4")])], active=False),
    ])
    root = node("root", (0, 0), [], [
        node("Back", (0, 0), [sprite("popup_frame", 580, 1100, 0, atlas=COMMON, sliced=True, collider=True)]),
        node("Top", (0, 500), [], [node("title", (0, 0), [label(400, 60, 3, 40, INK), locale("challenge")]),
                                   close_button("Close", (250, 0), 8)]),
        contents,
    ])
    return popup("ui_popup_challenge_help", "UIPopupChallengeHelp", [root])


def main():
    write("Challenge/challenge_weekly_game", game_row())
    write("Challenge/challenge_weekly_lock", lock_row())
    write("Challenge/challenge_package_banner", banner_row())
    write("Challenge/UIChallenge", screen())
    for tree in (start_popup(), refresh_popup(), freepoint_popup(), fail_popup(), timeover_popup(), newweek_popup(),
                 help_popup()):
        write("UIPopup/" + tree["name"], tree)


if __name__ == "__main__":
    main()
