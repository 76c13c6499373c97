#!/usr/bin/env python3
"""Writes the reward boxes' popups into data/UIPopup: the star bank (ui_popup_starbank) with its
two help pages, the treasure box (ui_popup_treasurebox) with its rules page, and the win box
(ui_popup_winbox) with its two rules pages, laid out for the
720 x 1280 design screen. Rerun after changing the layout."""
import os

import template_kit as kit
from template_kit import anim, label, locale, node

ATLAS = "UI/Rewards"
ICONS = "UI/Icons"
COMMON = "UI/Common"
OUT = os.path.join(kit.DATA, "UIPopup")


def sprite(name, w, h, depth, atlas=ATLAS, kind=None, collider=False, **extra):
    c = {"type": "UISprite", "atlas": atlas, "sprite": name, "width": w, "height": h, "depth": depth}
    if kind:
        c["spriteType"] = kind
    if collider:
        c["collider"] = True
    c.update(extra)
    return c


def particles(color, count=18, speed=(60.0, 140.0), size=(6.0, 14.0), life=(0.5, 0.9), order=45, radius=20.0,
              loop=False):
    c = {"type": "ParticleSystem", "loop": loop, "playOnAwake": False, "rateOverTime": 8 if loop else 0,
         "spread": 360, "duration": 1.2, "startLifetime": list(life), "startSpeed": list(speed),
         "startSize": list(size), "maxParticles": count + 4, "shapeRadius": radius, "startColor": color,
         "sortingOrder": order}
    if not loop:
        c["bursts"] = [[0, count]]
    return c


def button(name, pos, sprite_name, w, h, key, depth, atlas=COMMON, extra=(), children=(), active=True, size=32):
    return node(name, pos, [sprite(sprite_name, w, h, depth, atlas=atlas, kind="Sliced", collider=True),
                            {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}] + list(extra),
                [node("Label", (0, 3), [label(w - 30, h - 24, depth + 2, size, "#ffffff", outline="#3a5a12")] +
                      ([locale(key)] if key else []))] + list(children), active=active)


def round_button(name, pos, sprite_name, size, depth):
    return node(name, pos, [sprite(sprite_name, size, size, depth, collider=True), {"type": "UIButtonEvent"},
                            {"type": "HueButtonColor"}])


def title_ribbon(y, key, depth=4):
    return node("ribbon", (0, y), [sprite("popup_ribbon", 440, 92, depth, atlas=COMMON, kind="Sliced")],
                [node("title", (0, 6), [label(380, 60, depth + 1, 40, "#ffffff", outline="#6b3a1e"), locale(key)])])


STARBANK_CLIPS = ["starbank_02_idle_inactive", "starbank_02_idle_lock", "starbank_02_idle_active",
                  "starbank_02_activate_lock", "starbank_02_unlock_activateitem", "starbank_02_check"]
# Row cells: (id, x, y, main row, icon, count)
CELLS = [(0, -150, -150, True, "icon_star", "300"), (1, 90, -150, False, "icon_star", "10"),
         (2, 240, -150, False, "icon_itemset", "1"), (3, -150, -318, True, "icon_star", "500"),
         (4, 165, -318, False, "icon_itemset", "5"), (5, -150, -486, True, "icon_star", "1,000"),
         (6, 165, -486, False, "icon_itemset", "10")]
TIER_STARS = {0: "300", 3: "500", 5: "1,000"}


def reward_cell(cid, x, y, main, icon, count):
    w, h = (290, 150) if main else (140, 150)
    depth = 20
    back = node("infoBack", (0, 0), [sprite("bank_cell", w, h, depth, kind="Sliced", collider=True),
                                     {"type": "UIButtonEvent"}, anim(STARBANK_CLIPS)], [
        node("openBack", (0, 0), [sprite("bank_cell_open", w, h, depth + 1, kind="Sliced")], active=False),
        node("lock", (w / 2 - 24, h / 2 - 28), [sprite("bank_lock", 40, 48, depth + 8)], [
            node("fx_lock_unlock", (0, 0), [particles("#fff2a8", 14, order=70)], active=False)]),
        node("check", (w / 2 - 34, h / 2 - 34), [sprite("bank_check", 56, 56, depth + 9)], active=False),
        node("price", (40 if main else 0, -44), [label(170 if main else 120, 40, depth + 6, 28, "#ffffff",
                                                       outline="#5a3a08")], active=main),
    ] + ([] if main else [node("free", (0, -54), [label(120, 32, depth + 6, 24, "#7a4a12"),
                                                   locale("starbank_free")])]))
    icon_x = -80 if main else 0
    children = [
        back,
        node("icon", (icon_x, 12 if main else 24), [sprite(icon, 72, 72, depth + 5, atlas=ICONS)], [
            node("count", (0, -44 if not main else -56), [label(130, 36, depth + 7, 28, "#ffffff", outline="#5a3a08")])
        ]),
        node("fx_active", (0, 0), [particles("#ffe27a", 16, order=72, radius=60.0)]),
    ]
    if main:
        children.append(node("tierBack", (-w / 2 + 6, h / 2 - 6), [sprite("bank_gradestar_bg", 56, 56, depth + 10)], [
            node("fx_starbank_full", (0, 0), [particles("#ffe27a", 20, order=73)])]))
        children.append(node("tierLabel", (40, 34), [label(170, 40, depth + 7, 30, "#6a3a9a"),
                                                      ]))
        children[-1]["components"][0]["text"] = TIER_STARS[cid]
    children[1]["children"][0]["components"][0]["text"] = "x" + count
    return node("reward_%02d" % cid, (x, y), [], children)


def gauge():
    width = 540
    left = -width / 2
    marks = []
    for i, (frac, text) in enumerate([(0.3, "300"), (0.5, "500"), (1.0, "1,000")]):
        marks.append(node("tierLabel_%02d" % (i + 1), (left + width * frac, 0), [], [
            node("tierBack", (0, 0), [sprite("bank_gradestar_bg", 64, 64, 14)], [
                node("fx_starbank_full", (0, 0), [particles("#ffe27a", 26, order=60, radius=24.0)])]),
            node("tierText", (0, -50), [label(110, 34, 15, 26, "#ffffff", text, outline="#3a2256")]),
        ]))
    return node("Gauge", (0, 10), [sprite("bank_gauge_bg", width + 24, 56, 10, kind="Sliced")], [
        node("gauge", (0, 0), [sprite("bank_gauge_fill", width, 40, 11, kind="Filled", fillDirection="Horizontal",
                                      fillAmount=0)]),
        node("start", (left, 0), []),
    ] + marks + [
        node("valuebg", (left, 64), [sprite("bank_value_bg", 130, 66, 16)], [
            node("value", (0, 6), [label(120, 46, 17, 32, "#ffffff", "0"), anim(["ScalePop"])])]),
    ])


def starbank():
    back = node("Back", (0, 0), [{"type": "UIWidget", "width": 680, "height": 1180, "depth": 1}], scale=0.92,
                children=[
        node("frame", (0, 0), [sprite("bank_frame", 680, 1180, 2, kind="Sliced", collider=True)]),
        node("Top", (0, 0), [], [
            title_ribbon(572, "starbank_title"),
            round_button("close", (300, 560), "btn_close", 84, 30),
            node("timeBack", (30, 470), [sprite("bank_timer_bg", 330, 60, 5, kind="Sliced")], [
                node("IngameTimer", (-138, 0), [sprite("icon_star", 40, 40, 6, atlas=ICONS),
                                                 anim(["ScalePop"], auto=True, wrap="Loop")]),
                node("Time", (16, 0), [label(260, 44, 6, 30, "#ffffff", "")]),
            ]),
            node("hottime", (-236, 470), [sprite("bank_hottime", 130, 62, 7)], active=False),
        ]),
        node("jar", (0, 250), [sprite("bank_jar", 250, 264, 4)]),
        node("hotTimeEffect", (0, 250), [particles("#ff9a5a", 24, (30.0, 90.0), order=40, radius=120.0, loop=True)]),
        node("info", (0, 408), [label(600, 50, 5, 26, "#7a4a12", bold=False), locale("starbank_info")]),
        round_button("Help_hottime", (-300, 470), "btn_help", 60, 30),
        round_button("Help_how", (280, 300), "btn_help", 72, 30),
        gauge(),
        node("Reward", (0, 0), [], [reward_cell(*c) for c in CELLS]),
    ])
    return {"name": "ui_popup_starbank", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupStarBank", "popupTween": "Tween"}],
            "children": [back]}


def help_page(name, title_key, text_key, picture=None):
    children = [
        node("frame", (0, 0), [sprite("bank_frame", 600, 760, 2, kind="Sliced", collider=True)]),
        title_ribbon(360, title_key),
        round_button("close", (262, 350), "btn_close", 80, 20),
        node("text", (0, -150), [label(520, 340, 6, 30, "#5a3418", bold=False), locale(text_key)]),
        button("ok", (0, -310), "btn_green", 260, 96, "starbank_help_ok", 10),
    ]
    if picture:
        children.append(node("picture", (0, 150), [sprite(picture[0], picture[1], picture[2], 5,
                                                         atlas=picture[3] if len(picture) > 3 else ATLAS)]))
    return {"name": name, "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupRewardHelp", "popupTween": "Tween"}],
            "children": [node("Back", (0, 0), [{"type": "UIWidget", "width": 600, "height": 760, "depth": 1}],
                              children=children)]}


def treasurebox():
    back = node("Back", (0, 0), [{"type": "UIWidget", "width": 600, "height": 760, "depth": 1}], children=[
        node("frame", (0, 0), [sprite("bank_frame", 600, 760, 2, kind="Sliced", collider=True)]),
    ])
    box = node("Box", (0, 90), [{"type": "UIWidget", "width": 300, "height": 300, "depth": 5},
                                anim(["Treasurebox_open"])], [
        node("BoxRoot", (0, 0), [sprite("treasure_closed", 280, 242, 6)]),
        node("BoxOpen", (0, 0), [sprite("treasure_open", 300, 260, 6)], active=False),
        node("Item", (0, 60), [sprite("item_hint", 100, 100, 9, atlas=ICONS)], [
            node("particle_glow_01", (0, 0), [particles("#fff2a8", 20, order=60, radius=40.0, loop=True)])]),
        node("Count", (0, -150), [label(400, 56, 10, 40, "#ffffff", outline="#6b3a1e")], active=False),
        node("Content", (0, -160), [label(500, 90, 10, 28, "#5a3418", bold=False)]),
    ])
    star = button("Star", (130, -250), "btn_green", 240, 100, "treasurebox_open_star", 12, size=28, children=[
        node("Sprite", (-70, -2), [sprite("icon_star", 44, 44, 15, atlas=ICONS)]),
        node("price", (-20, -2), [label(70, 44, 15, 30, "#ffffff", "5", outline="#3a5a12")]),
    ])
    star["children"][0]["position"] = [40, 3, 0]
    star["children"][0]["components"][0]["width"] = 120
    ads = button("Ads", (-130, -250), "btn_blue", 240, 100, None, 12, size=28, children=[
        node("dayfree", (0, 60), [label(220, 34, 15, 22, "#2a7ada")], active=False),
    ])
    return {"name": "ui_popup_treasurebox", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupTreasurebox", "popupTween": "Tween", "isKeyBackUsed": True}],
            "children": [
                back,
                node("Title", (0, 372), [label(380, 60, 5, 40, "#ffffff", outline="#6b3a1e"),
                                         locale("treasurebox_title")]),
                node("ribbon", (0, 368), [sprite("popup_ribbon", 440, 92, 4, atlas=COMMON, kind="Sliced")]),
                box, ads, star,
                node("MyStar", (130, -330), [], [
                    node("InBg", (0, 0), [sprite("bank_timer_bg", 180, 50, 12, kind="Sliced")], [
                        node("Icon", (-66, 0), [sprite("icon_star", 38, 38, 13, atlas=ICONS)]),
                        node("Label", (16, 0), [label(120, 40, 13, 28, "#ffffff", "0")])])]),
                node("nextdayfree", (0, -330), [label(300, 40, 12, 24, "#5a3418")], active=False),
                button("Ok", (0, -250), "btn_green", 260, 100, "starbank_help_ok", 12, active=False),
                round_button("Close", (262, 350), "btn_close", 80, 20),
            ]}


def help_treasurebox():
    tour = "Ingame/Tutorial"
    guide = node("Guide", (0, -430), [sprite("speech_box", 600, 220, 3010, atlas=tour, kind="Sliced")], [
        node("Content", (0, 20), [label(540, 120, 3011, 30, "#5a3418", bold=False)]),
        node("Confirm", (200, -80), [sprite("btn_ok", 160, 70, 3012, atlas=tour, kind="Sliced", collider=True),
                                     {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}], [
            node("Label", (0, 3), [label(130, 50, 3013, 28, "#ffffff", outline="#3a5a12"), locale("starbank_help_ok")])]),
    ], active=False)
    return {"name": "ui_popup_helptreasurebox", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupHelpTreasureBox", "popupTween": "None", "isKeyBackUsed": False}],
            "children": [
                guide,
                node("DotBox", (0, 0), [sprite("focus_frame", 120, 120, 3005, atlas=tour, kind="Sliced"),
                                        anim(["tutorial_focus_treasurebox", "tutorial_focus_treasureboxopen"])],
                     active=False),
                node("Finger", (0, 0), [sprite("finger", 90, 110, 3020, atlas=tour, pivot="TopLeft")], active=False),
                node("Ani", (0, 0), [], active=False),
            ]}


def winbox():
    relay = {"type": "UIWinBoxAniEvent"}
    decos = [node("deco_%d" % n, (0, 0), [sprite("winbox_deco_%d" % n, 300, 300, 8 + n)], active=False)
             for n in range(1, 5)]
    pivot = node("pivot", (0, 0), [{"type": "UIWidget", "width": 300, "height": 300, "depth": 5},
                                   anim(["Treasurebox_idle", "Winbox_open"]), relay], [
        node("BoxClosed", (0, 0), [sprite("winbox_closed", 300, 300, 6)]),
        node("BoxOpen", (0, 0), [sprite("winbox_open", 300, 300, 6)], active=False),
    ] + decos + [
        node("Item", (0, 150), [sprite("icon_star", 70, 70, 14, atlas=ICONS)], [
            node("particle_glow_01", (0, 0), [particles("#fff2a8", 20, order=60, radius=40.0, loop=True)])]),
    ])
    box = node("Box", (20, 60), [{"type": "UIWidget", "width": 300, "height": 300, "depth": 5},
                                 anim(["Treasurebox_doiing"]), relay], [pivot])
    slots = [node("Slot_%d" % (i + 1), (0, 0), [sprite("winbox_slot", 140, 160, 30, kind="Sliced")], [
        node("icon", (0, 18), [sprite("icon_coin", 84, 84, 31, atlas=ICONS)]),
        node("count", (0, -50), [label(130, 40, 32, 28, "#ffffff", "0", outline="#5a3a08")]),
    ]) for i in range(4)]
    result = node("Result", (0, -160), [{"type": "UIGrid", "arrangement": "Horizontal", "pivot": "Center",
                                         "cellWidth": 150, "cellHeight": 170},
                                        anim(["Winbox_open_result"])], slots, active=False)
    bg = node("BG", (0, 0), [sprite("bank_frame", 660, 1040, 2, kind="Sliced", collider=True)], [
        node("TitleBG", (0, 470), [], [
            node("ribbon", (0, 0), [sprite("popup_ribbon", 460, 92, 4, atlas=COMMON, kind="Sliced")], [
                node("title", (0, 6), [label(400, 60, 5, 40, "#ffffff", outline="#6b3a1e"), locale("winbox_title")])]),
            node("PanelBG", (0, -110), [sprite("bank_timer_bg", 300, 80, 5, kind="Sliced")], [
                node("caption", (-50, 0), [label(180, 50, 6, 26, "#ffe27a"), locale("winbox_streak")]),
                node("lb_WinCount", (90, 0), [label(100, 60, 6, 44, "#ffffff", "0", outline="#3a2256")]),
            ]),
        ]),
        node("StreakBar", (-255, 60), [sprite("winbox_streakbar", 60, 300, 4)], [
            node("marker", (42, 50), [sprite("winbox_marker", 60, 46, 5)]),
        ]),
        node("info", (0, -290), [label(560, 60, 5, 26, "#7a4a12", bold=False), locale("winbox_info")]),
    ])
    return {"name": "ui_popup_winbox", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupWinBox", "popupTween": "Tween", "isKeyBackUsed": True}],
            "children": [node("PanelSize", (0, 0), [{"type": "UIWidget", "width": 660, "height": 1040, "depth": 1}],
                              scale=0.95, children=[
                bg, box, result,
                button("Ok", (0, -400), "btn_green", 280, 104, "winbox_open", 40),
                round_button("Close", (285, 470), "btn_close", 84, 40),
                round_button("Help", (-285, 470), "btn_help", 72, 40),
            ])]}


def winbox_help(name, title_key, text_key, picture):
    children = [
        node("frame", (0, 0), [sprite("bank_frame", 600, 760, 2, kind="Sliced", collider=True)]),
        node("Top", (0, 0), [], [title_ribbon(360, title_key), round_button("Close", (262, 350), "btn_close", 80, 20)]),
        node("picture", (0, 150), [sprite(picture[0], picture[1], picture[2], 5, atlas=picture[3])]),
        node("text", (0, -150), [label(520, 380, 6, 28, "#5a3418", bold=False), locale(text_key)]),
    ]
    return {"name": name, "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupWinboxHelp", "popupTween": "Tween",
                                                            "isKeyBackUsed": True}],
            "children": [node("Back", (0, 0), [{"type": "UIWidget", "width": 600, "height": 760, "depth": 1}],
                              children=children)]}


GRADE = "UI/Grade"


def grade_parts(w, h, depth):
    return [
        node("effObj", (0, 0), [particles("#fff2a8", 16, order=70, radius=w / 2.0, loop=True)], active=False),
        node("LevelBg", (0, -h * 0.32), [sprite("level_1", int(w * 0.5), int(h * 0.14), depth + 1, atlas=GRADE)],
             active=False),
        node("Logo", (0, h * 0.06), [sprite("k_1", int(w * 0.55), int(w * 0.55), depth + 1, atlas=GRADE)], active=False),
        node("Label", (0, -h * 0.32), [label(int(w * 0.45), int(h * 0.1), depth + 2, int(h * 0.07), "#ffffff", "1",
                                             outline="#3a2256")], active=False),
    ]


def luckybonus():
    w, h = 300, 420
    supers = []
    for i in range(4):
        supers.append(node(str(i + 1), (0, 0.6), [sprite("bg_1", 150, 210, 20, atlas=GRADE, collider=True),
                                                  {"type": "UIButtonEvent"}], grade_parts(150, 210, 20), active=False))
    super_badge = node("bonusBg_super", (0, -190), [sprite("bank_timer_bg", 300, 70, 30, kind="Sliced")], [
        c for i in range(4) for c in (
            node("icon_%d" % (i + 1), (-112 + i * 75, 8), [sprite("icon_star", 34, 34, 31, atlas=ICONS)]),
            node("Label_%d" % (i + 1), (-112 + i * 75, -20), [label(70, 26, 32, 20, "#ffffff", outline="#3a2256")]))
    ], active=False)
    card = node("Card", (0, 150), [sprite("bg_1", w, h, 10, atlas=GRADE),
                                    anim(["LuckycardBonus_in", "LuckycardBonus_get01", "LuckycardBonus_get02",
                                          "LuckycardBonus_get03", "LuckycardBonus_get03_getbuff"]),
                                    {"type": "UILuckyCardAniEvent"}],
                grade_parts(w, h, 10) + [
        node("luckycard", (0, 0), [sprite("luckycard", w, h, 15)]),
        node("fx_glow_square_super", (0, 0), [particles("#ffd86a", 20, order=44, radius=160.0, loop=True)],
             active=False),
        node("bonusBg", (w / 2 - 30, h / 2 - 30), [sprite("bank_value_bg", 110, 60, 18)], [
            node("icon", (-30, 4), [sprite("icon_star", 40, 40, 19, atlas=ICONS)]),
            node("Label", (18, 4), [label(70, 40, 19, 28, "#ffffff", outline="#3a2256")])], active=False),
        super_badge,
        node("fx_selectedcard_superlucky", (0, 8), [particles("#7af2e8", 24, order=46, radius=80.0, loop=True)],
             active=False),
    ] + supers)
    ads = button("AdsBtn", (0, -180), "btn_blue", 320, 96, None, 40, size=30, children=[
        node("free", (0, -66), [label(300, 34, 43, 24, "#2a7ada")], active=False),
        node("ad", (-110, 0), [sprite("ad_icon", 46, 34, 43, atlas="UI/Farming")]),
        node("Sprite", (-110, 0), [sprite("ad_icon", 46, 34, 43, atlas="UI/Farming")]),
    ])
    receive = button("ReceiveBtn", (0, -80), "btn_green", 320, 96, None, 40, size=30, children=[
        node("free", (0, 62), [label(300, 34, 43, 24, "#3a7a12")], active=False),
    ])
    select = button("SelectCompleteBtn", (0, -250), "btn_green", 300, 96, None, 40, size=30, active=False)
    content = node("Content", (0, -110), [label(560, 44, 20, 28, "#5a3418", bold=False)], [
        node("icon", (-60, -46), [sprite("icon_star", 40, 40, 21, atlas=ICONS)]),
        node("right", (30, -46), [label(200, 40, 21, 28, "#5a3418")]),
    ], active=False)
    content_super = node("ContentSuper", (0, -110), [label(560, 44, 20, 28, "#5a3418", bold=False)], [
        node("icon", (-160, -46), [sprite("icon_star", 40, 40, 21, atlas=ICONS)]),
        node("mid", (-90, -46), [label(120, 40, 21, 28, "#5a3418")]),
        node("icon2", (0, -46), [sprite("icon_coin", 40, 40, 21, atlas=ICONS)]),
        node("right", (110, -46), [label(180, 40, 21, 28, "#5a3418")]),
    ], active=False)
    title = node("Title", (0, 470), [label(420, 60, 5, 40, "#ffffff", outline="#6b3a1e")], [
        round_button("helpButton", (-270, 0), "btn_help", 64, 30)])
    buttons = node("BtnObjs", (0, -200), [], [receive, ads, select])
    return {"name": "ui_popup_luckybonus", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupLuckyBonus", "popupTween": "Tween", "isKeyBackUsed": True}],
            "children": [
                node("frame", (0, 0), [sprite("bank_frame", 660, 1060, 2, kind="Sliced", collider=True)]),
                node("ribbon", (0, 466), [sprite("popup_ribbon", 480, 92, 4, atlas=COMMON, kind="Sliced")]),
                title, card, buttons, content, content_super,
                round_button("Close", (285, 470), "btn_close", 84, 30),
                node("AdsInfo", (0, -100), [label(560, 50, 20, 26, "#7a4a12", bold=False)], active=False),
                node("MyStar", (200, 380), [sprite("bank_timer_bg", 180, 50, 12, kind="Sliced")], [
                    node("InBg", (0, 0), [], [node("Label", (16, 0), [label(120, 40, 13, 28, "#ffffff", "0")])])],
                     active=False),
            ]}


def luckybonus_help():
    children = [
        node("frame", (0, 0), [sprite("bank_frame", 600, 760, 2, kind="Sliced", collider=True)]),
        node("Top", (0, 0), [], [title_ribbon(360, "luckybonus"), round_button("Close", (262, 350), "btn_close", 80, 20)]),
        node("picture", (0, 170), [sprite("luckycard", 150, 210, 5)]),
        node("text", (0, -160), [label(520, 360, 6, 26, "#5a3418", bold=False), locale("luckybonus_help_text")]),
    ]
    return {"name": "ui_popup_luckybonus_help", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupLuckyBonusHelp", "popupTween": "Tween",
                                                            "isKeyBackUsed": True}],
            "children": [node("Back", (0, 0), [{"type": "UIWidget", "width": 600, "height": 760, "depth": 1}],
                              children=children)]}


def write(doc):
    kit.write_json(os.path.join(OUT, doc["name"] + ".json"), doc)


def main():
    write(starbank())
    write(help_page("ui_popup_starbank_howto", "starbank_howto_title", "starbank_howto_text", ("bank_jar", 200, 210)))
    write(help_page("ui_popup_starbank_hottime", "starbank_hottime_title", "starbank_hottime_text",
                    ("bank_hottime", 260, 124)))
    write(treasurebox())
    write(help_treasurebox())
    write(help_page("ui_popup_treasurebox_help", "treasurebox_title", "treasurebox_help_text",
                    ("treasure_closed", 240, 208)))
    write(winbox())
    write(winbox_help("ui_popup_winboxhelp", "winbox_title", "winbox_help_text", ("winbox_closed", 220, 220, ATLAS)))
    write(winbox_help("ui_popup_winboxItemhelp", "winbox_itemhelp_title", "winbox_itemhelp_text",
                      ("item_hint_t", 160, 160, ICONS)))
    write(luckybonus())
    write(luckybonus_help())


if __name__ == "__main__":
    main()
