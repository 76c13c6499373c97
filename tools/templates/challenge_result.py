#!/usr/bin/env python3
"""Writes the challenge's result-side templates for the 640 x 1136 design screen:
data/UIPopup/ui_popup_challenge_result, _reward, _ranking, _statistics and the share card
ui_popup_challenge_share. Rerun after changing the layout."""
from challenge_screens import (ATLAS, COMMON, ICONS, INK, WHITE, anim, button, close_button, frame, label, locale,
                               node, popup, sprite, write)

BLUE = "#1e2660"
GOLD = "#ffe27a"


def left(w, h, depth, size, color=INK, text="", **extra):
    return label(w, h, depth, size, color, text, align="Left", pivot="Left", overflow="ResizeFreely", **extra)


# --- the won deal ---

def point_block(x, with_rank):
    kids = [
        node("PointBack", (0, -10), [sprite("challenge_result_plate", 520 if with_rank else 340, 210, 2, sliced=True),
                                     anim(["ScalePop"])]),
        node("RewardLabel", (x, 70), [], [node("TitleLabel", (0, 0), [label(220, 36, 4, 26, "#8a5a08"),
                                                                      locale("clg_result_points")])]),
        node("Point", (x, -20), [anim(["challenge_result_point_loop"])], [
            node("PointIcon", (-60, 0), [sprite("icon_point", 76, 76, 5, atlas=ICONS)]),
            node("PointLabel", (40, 0), [label(120, 70, 5, 60, BLUE, "0"), anim(["ScalePop"])]),
        ]),
    ]
    if with_rank:
        kids += [
            node("RankLabel", (130, 70), [], [node("TitleLabel", (0, 0), [label(220, 36, 4, 26, "#8a5a08"),
                                                                          locale("clg_result_rank")])]),
            node("Rank", (130, -20), [anim(["challenge_ResultPointPop"])], [
                node("TypeLabel", (-50, 30), [label(100, 30, 5, 24, "#6a7488")]),
                node("RankLabel", (-50, -14), [label(150, 60, 5, 50, BLUE)]),
                # Side by side: both bounce between the same heights.
                node("Sprite", (50, 0), [sprite("challenge_rank_up", 36, 40, 6)]),
                node("UpLabel", (100, 0), [label(70, 36, 6, 28, "#2f9a2a")]),
            ]),
        ]
    return node("PointInfo", (0, 0), [], kids)


def result_popup():
    title = node("Title", (0, 300), [], [node("TitleObject", (0, 0), [
        sprite("challenge_success_title", 520, 180, 3),
        anim(["challenge_result_title_success", "challenge_result_title_success_idle"])], [
        node("text", (0, -30), [label(400, 60, 4, 44, WHITE, outline="#8a2a18"), locale("clg_success")]),
        node("Label", (0, -120), [], [node("ConditionLabel", (0, 0), [label(480, 40, 4, 28, INK)])]),
    ])])
    win = node("WinRate", (0, 110), [], [node("WinRateParent", (0, 0), [anim(["ScalePop"])], [
        node("Container", (0, 0), [], [
            node("title", (0, 0), [left(10, 34, 5, 28, "#6a7488"), locale("clg_winrate")]),
            node("value", (0, 0), [left(10, 34, 5, 28, BLUE)]),
        ])])])
    buttons = node("Button", (0, -300), [], [node("ButtonObj", (0, 0), [anim(["ScalePop"])], [
        button("btn_Ok", (0, 0), "btn_green", 260, 90, 4, atlas=COMMON, children=[
            node("Text", (0, 4), [label(220, 50, 6, 36, WHITE, outline="#25661a"), locale("clg_ok")])])])])
    layouts = [node("NoRankUp", (0, -80), [], [point_block(0, False)]),
               node("RankUp", (0, -80), [], [point_block(-130, True)], active=False)]
    return popup("ui_popup_challenge_result", "UIPopupChallengeResult",
                 [frame(600, 860), title, win] + layouts + [buttons], back=False)


# --- last week's reward ---

TIERS = ["1 - 10", "11 - 50", "51 - 100", "101 - 200", "Top 10%", "Top 25%", "Top 50%", "Top 100%"]


def ani_value(name, y, key, icon=None):
    kids = [node("value", (0, -10), [label(300, 60, 5, 52, BLUE)])]
    if icon == "caption":
        kids.append(node("icon", (-80, -10), [label(120, 40, 5, 30, "#6a7488", align="Right")]))
    elif icon:
        kids.append(node("icon", (-120, -10), [sprite(icon, 60, 60, 5, atlas=ICONS)]))
    return node(name, (0, y), [], [
        node("title", (0, 60), [label(400, 36, 4, 28, "#8a5a08"), locale(key)]),
        node("AniRoot", (0, 0), [anim(["ScalePop"])], kids)])


def stat_row(name, y, key):
    return node(name, (0, y), [sprite("challenge_row", 440, 70, 2, sliced=True)], [
        node("title", (-200, 0), [left(10, 34, 3, 26, INK), locale(key)]),
        node("value", (150, 0), [label(160, 40, 3, 32, BLUE)]),
    ])


def page(name, x, kids):
    return node(name, (x, 0), [{"type": "UIWidget", "width": 500, "height": 560, "collider": True},
                               {"type": "UIDragScrollView"}], kids)


def reward_popup():
    p0 = page("0", 0, [stat_row("StageClear", 170, "clg_stage_clear"), stat_row("SpecialStageClear", 80, "clg_special_clear"),
                       ani_value("EarndPoint", -120, "clg_result_points", "icon_point")])
    bars = [node(str(i), (0, 60 - i * 26), [], [
        node("tier", (-200, 0), [left(10, 22, 3, 18, "#6a7488", TIERS[i])]),
        node("bar", (-110, 0), [sprite("challenge_graph_bar_mine" if i == 0 else "challenge_graph_bar", 280 - i * 28, 20, 2,
                                       sliced=True, pivot="Left")])]) for i in range(8)]
    for b in bars:
        b["components"].append(anim(["ScalePop"]))
    graph = node("Graph", (0, -60), [], bars + [node("MyPosition", (215, 60 - 7 * 26), [sprite("challenge_marker", 34, 34, 4)], [
        node("Label", (0, 26), [label(160, 26, 5, 20, "#d0343e")])], active=False)])
    p1 = page("1", 500, [ani_value("MyRanking", 170, "clg_result_rank", "caption"),
                         node("myPoint", (0, 40), [], [node("value", (0, 0), [label(300, 40, 4, 30, BLUE)])]), graph])
    rows = [node("rank%d" % (i + 1), (0, 236 - i * 44), [sprite("challenge_row", 420, 40, 2, sliced=True)], [
        node("tier", (-190, 0), [left(10, 30, 3, 24, INK, TIERS[i])]),
        node("icon", (90, 0), [sprite("icon_point", 34, 34, 3, atlas=ICONS)]),
        node("value", (150, 0), [label(100, 30, 3, 26, BLUE)])]) for i in range(8)]
    select = node("SelectObj", (0, 0), [sprite("challenge_select", 440, 50, 4, sliced=True), anim(["Select"])], active=False)
    p2 = page("2", 1000, rows + [select, ani_value("RankReward", -215, "clg_rank_reward", "icon_point")])
    pages = node("Scroll", (0, -40), [], [node("Scroll View", (0, 0), [
        {"type": "UIPanel", "depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 500, 580], "clipSoftness": [4, 4]},
        {"type": "UIScrollView", "movement": "Horizontal", "dragEffect": "MomentumAndSpring"}], [p0, p1, p2])])
    dots = node("dot", (0, -320), [], [node(str(i), (-40 + i * 40, 0), [sprite("challenge_dot", 22, 22, 3)], [
        node("fore", (0, 0), [sprite("challenge_dot_on", 22, 22, 4)])]) for i in range(3)])
    btn = node("btnGetReward", (0, -400), [sprite("bt_2", 280, 90, 4, sliced=True, collider=True), {"type": "UIButtonEvent"}],
               [node("Label", (0, 4), [label(240, 50, 5, 34, WHITE, outline="#5a4a20")])])
    title = node("Title", (0, 420), [], [
        node("Logo", (0, 0), [sprite("challenge_reward_trophy", 150, 150, 4),
                              anim(["challenge_reward_trophy_show", "challenge_reward_trophy_idle"])]),
        node("TitleLabel", (0, -170), [label(420, 50, 4, 38, WHITE, outline="#7a3a10")]),
    ])
    bg = node("Bg", (0, 0), [sprite("popup_frame", 580, 960, 0, atlas=COMMON, sliced=True, collider=True)],
              [title, pages, dots, btn])
    share = node("ShareBtns", (0, -500), [], [
        node("btn_" + n, (-110 + i * 110, 0), [sprite("challenge_share_" + n, 80, 80, 5, collider=True), {"type": "UIButtonEvent"}])
        for i, n in enumerate(["twitter", "facebook", "instagram"])])
    logo = node("ScreenshotLogo", (0, 480), [sprite("icon_point", 60, 60, 5, atlas=ICONS)], active=False)
    return popup("ui_popup_challenge_reward", "UIPopupChallengeReward", [bg, share, logo], back=True)


# --- the week's standing and the statistics ---

def sheet(name, cls, items, title_key):
    bg = node("ui_bg", (0, 0), [sprite("popup_frame", 600, 960, 0, atlas=COMMON, sliced=True, collider=True)], [
        node("bg", (0, 0), [], [close_button("btn_close", (262, 452), 8)]),
        node("title", (0, 430), [label(400, 56, 3, 40, INK), locale(title_key)]),
        node("btn_leaderboard", (-240, 440), [sprite("leaderboard_AOS", 80, 80, 6, collider=True), {"type": "UIButtonEvent"}]),
    ])
    scroll = node("ui_content", (0, -60), [], [node("ui_scrollView", (0, 0), [
        {"type": "UIPanel", "depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 560, 800], "clipSoftness": [4, 4]},
        {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}], [items])])
    anchor = node("ui_anchor", (0, 0), [{"type": "UIWidget", "width": 600, "height": 1000}], [scroll])
    if cls == "UIPopupChallengeStatistics":
        bg["children"][0] = node("bg", (0, 0), [], [])
        bg["children"].append(close_button("btn_close", (262, 452), 8))
    return popup(name, cls, [bg, anchor], back=True)


def ranking_popup():
    def pair(name, y, key, kids):
        return node(name, (0, y), [anim(["ScalePop"])], [node("title", (0, 40), [label(300, 30, 3, 24, "#6a7488"),
                                                                               locale(key)])] + kids)
    ranking = node("rankingBg", (0, 270), [sprite("challenge_row", 520, 220, 1, sliced=True)], [
        pair("earnedpoint", 40, "clg_week_point", [node("value", (0, -4), [label(240, 50, 3, 42, BLUE)])]),
        pair("yourrank", -60, "clg_result_rank", [node("value", (-50, -4), [label(200, 44, 3, 36, BLUE)]),
                                                  node("percent", (110, -4), [label(160, 34, 3, 26, "#6a7488")])]),
    ])
    record = node("RecordBg", (0, 85), [sprite("challenge_row", 520, 120, 1, sliced=True)], [
        node("LastWeekRecord", (0, 0), [], [
            node("title", (0, 34), [label(300, 30, 3, 24, "#6a7488"), locale("clg_last_week")]),
            node("LastWeekPoint", (-120, -14), [], [node("icon", (-70, 0), [sprite("icon_point", 36, 36, 3, atlas=ICONS)]),
                                                    node("value", (10, 0), [label(140, 36, 3, 30, BLUE)])]),
            node("LastWeekRank", (120, -14), [], [node("value", (0, 0), [label(200, 36, 3, 30, BLUE)])]),
        ])])
    rows = [node(str(i + 1), (0, -i * 46), [sprite("challenge_row", 460, 42, 2, sliced=True)], [
        node("tier", (-200, 0), [left(10, 30, 3, 24, INK, TIERS[i])]),
        node("icon", (110, 0), [sprite("icon_point", 32, 32, 3, atlas=ICONS)]),
        node("value", (170, 0), [label(90, 30, 3, 24, BLUE)])]) for i in range(8)]
    content = node("ContentBg", (0, -20), [], [
        node("title", (0, 0), [label(300, 34, 3, 28, "#8a5a08"), locale("clg_rank_reward")]),
        node("rewardBg", (0, -44), [], rows)])
    select = node("SelectObj", (0, 0), [sprite("challenge_select", 480, 52, 4, sliced=True), anim(["CurrentReward"])])
    items = node("Items", (0, 0), [{"type": "UIWidget", "width": 560, "height": 820, "collider": True},
                                   {"type": "UIDragScrollView"}], [ranking, record, content, select])
    return sheet("ui_popup_challenge_ranking", "UIPopupChallengeRanking", items, "clg_menu_ranking")


def statistics_popup():
    def row(name, y, key, textual=False):
        return node(name, (0, y), [sprite("challenge_row", 500, 64, 2, sliced=True)], [
            node("title", (-230, 0), [left(10, 30, 3, 26, INK), {"type": "UILocaleText", "findKey": key}]),
            node("value", (170, 0), [label(180, 40, 3, 30, BLUE)])])
    best = node("Best", (0, 330), [], [
        node("BestRank", (-130, 0), [], [node("title", (0, 0), [anim(["ScalePop"])], [
            node("caption", (0, 40), [label(230, 30, 3, 24, "#6a7488"), locale("clg_best_rank")]),
            node("value", (0, -6), [label(230, 50, 3, 36, BLUE)])])]),
        node("BestPoint", (130, 0), [], [node("title", (0, 0), [anim(["ScalePop"])], [
            node("caption", (0, 40), [label(230, 30, 3, 24, "#6a7488"), locale("clg_best_point")]),
            node("value", (0, -6), [label(230, 50, 3, 36, BLUE)])])]),
    ])
    records = node("Record", (0, 150), [], [
        row("clearweek", 0, "clg_stage_clear"), row("cleardaily", -74, "clg_special_clear"),
        row("totalPoint", -148, "clg_total_point"), row("kwinrate", -222, "klondike"), row("swinrate", -296, "spider"),
        row("pwinrate", -370, "pyramid"), row("fwinrate", -444, "freecell")])
    items = node("Items", (0, 0), [{"type": "UIWidget", "width": 560, "height": 820, "collider": True},
                                   {"type": "UIDragScrollView"}], [records])
    tree = sheet("ui_popup_challenge_statistics", "UIPopupChallengeStatistics", items, "clg_menu_statistics")
    tree["children"][0]["children"].append(best)
    return tree


def share_card():
    def stat(name, y, key):
        return node(name, (0, y), [], [node("title", (0, 30), [label(400, 36, 3, 28, "#6a7488"), locale(key)]),
                                       node("value", (0, -20), [label(400, 64, 3, 56, BLUE)])])
    root = node("root", (0, 0), [sprite("challenge_share_card", 1024, 1024, 0)], [
        node("logo", (0, 380), [label(800, 90, 2, 80, WHITE, outline="#1e2660"), locale("app_name")]),
        node("title", (0, 280), [label(800, 60, 2, 50, GOLD, outline="#1e2660"), locale("challenge_result")]),
        node("trophy", (-300, 60), [sprite("challenge_reward_trophy", 200, 200, 3)]),
        stat("myRanking", 120, "clg_result_rank"),
        stat("specialChallenge", -40, "clg_special_clear"),
        stat("challengePoint", -200, "clg_result_points"),
    ])
    cam = node("Cam", (0, 0), [{"type": "Camera", "orthographicSize": 1, "depth": -10}])
    return {"name": "ui_popup_challenge_share", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupChallengeShare"}], "children": [root, cam]}


def main():
    for tree in (result_popup(), reward_popup(), ranking_popup(), statistics_popup(), share_card()):
        write("UIPopup/" + tree["name"], tree)


if __name__ == "__main__":
    main()
