#!/usr/bin/env python3
"""Writes the quest viewer (data/UIPopup/ui_popup_mission.json), its quest row
(data/ObjectPool/MissionObj.json), its story entry (data/ObjectPool/UIStoryObj.json), the
entry's bubble (data/ObjectPool/UIStoryTalk.json) and its typing clip (data/Animations/ui_story_typing.json), laid out for the 720 x 1280 design screen.
Rerun after changing the layout."""
import os
from functools import partial

import template_kit as kit
from template_kit import DATA, anim, label, locale, node, widget

ATLAS = "UI/QuestViewer"
BROWN = kit.INK
sprite = partial(kit.sprite, atlas=ATLAS)

PAGE_W, PAGE_H = 620, 760
ROW_W, ROW_H = 600, 240
ENTRY_W = 580


def button_parts():
    return [{"type": "UIButtonEvent"}, {"type": "HueButtonColor"}]


def drag():
    return {"type": "UIDragScrollView"}


def page(name, pos, depth):
    view = node("ui_scrollView", (0, 0), [
        {"type": "UIPanel", "depth": depth, "clipping": "SoftClip", "clipRegion": [0, 0, PAGE_W, PAGE_H],
         "clipSoftness": [0, 12]},
        {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}])
    bar = node("ui_scroll_bar", (PAGE_W // 2 - 6, 0), [
        widget(10, PAGE_H - 20, 40),
        {"type": "UIScrollBar", "direction": "Vertical", "foregroundWidget": "thumb", "backgroundWidget": ".",
         "barSize": 0.3}], [node("thumb", (0, 0), [sprite("qv_scroll_thumb", 10, 200, 41, sliced=True)])])
    return node(name, pos, [], [view, bar])


def popup():
    tabs = []
    for i, (name, key) in enumerate((("btn_quest", "ui_mission_tab_quest"), ("btn_story", "ui_mission_tab_story"))):
        tabs.append(node(name, (-152 + 304 * i, 0), [sprite("qv_tab", 296, 86, 4, sliced=True, collider=True)] +
                         button_parts(),
                         [node("label", (0, 4), [label(260, 56, 5, 34, "#769986"), locale(key)])]))
    anchor = node("ui_anchor", (0, 0), [widget(720, 1280, 1)], [
        node("ui_back", (0, 0), [widget(720, 1280, 1, collider=True)]),
        node("ui_frame", (0, -70), [sprite("qv_frame", 684, 1000, 2, sliced=True, collider=True)]),
        node("ui_title", (0, 430), [sprite("qv_title_bar", 420, 84, 3, sliced=True)],
             [node("label", (0, 2), [label(380, 60, 4, 38, "#ffffff", outline="#7a4a12"), locale("ui_mission_title")])]),
        node("ui_tabs", (0, 340), [], tabs),
        node("btn_close", (306, 424), [sprite("qv_close", 76, 76, 20, collider=True)] + button_parts()),
        node("ui_content", (0, -110), [], [
            node("ui_scroll", (0, 0), [
                {"type": "UIPanel", "depth": 5, "clipping": "SoftClip", "clipRegion": [0, 0, 640, 780],
                 "clipSoftness": [0, 0]},
                {"type": "UIScrollView", "movement": "Horizontal", "dragEffect": "None", "disableDragIfFits": True}],
                 [page("ui_quest", (0, 0), 6), page("ui_story", (640, 0), 7)]),
        ]),
    ])
    return {"name": "ui_popup_mission", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupMission", "popupTween": "Tween"}],
            "children": [anchor]}


def mission_row():
    d = 10
    icon = node("icon", (-190, 0), [widget(200, 200, d + 1, collider=True), drag()], [
        # Under the preview templates, which draw at depth 10.
        node("well", (0, 0), [sprite("qv_icon_well", 196, 196, d - 3)]),
        node("construct", (0, 8), [kit.sprite("obj_00_construction", 128, 124, d + 3, atlas="Farm/Props")],
             active=False),
        node("ProgressObj", (0, -84), [], [
            node("back", (0, 0), [sprite("qv_bar_back", 170, 32, d + 4, sliced=True)]),
            node("progress", (0, 0), [sprite("qv_bar_fill", 166, 28, d + 5, sliced=True, spriteType="Filled",
                                             fillDirection="Horizontal", fillAmount=0)]),
            node("Label", (0, 1), [label(160, 28, d + 6, 22, "#ffffff", outline="#3a5a1a")]),
        ]),
        node("lock", (60, 60), [sprite("qv_lock", 46, 56, d + 7)]),
    ])
    # Two columns going up from the row's lower right corner, drawn at a little over half size.
    skin_icons = node("skinIcon", (272, -104), [], [
        node("icon_0", (0, 10), [kit.sprite("skin_icon_valentine", 60, 60, d + 8, atlas="UI/FarmSkin")])],
        active=False, scale=0.55)
    mission = node("MissionObj", (0, 0), [], [
        node("bg", (0, 0), [sprite("qv_row", ROW_W, ROW_H, d - 4, sliced=True)]),
        node("Numbering", (-270, 90), [sprite("qv_number", 56, 56, d + 2)],
             [node("Label", (0, 1), [label(50, 40, d + 3, 26, "#ffffff")])]),
        node("title", (80, 70), [label(360, 50, d + 2, 32, "#2e6b1e", align="Left")]),
        node("content", (70, 5), [label(340, 80, d + 2, 24, BROWN, bold=False, align="Left",
                                        overflow="ShrinkContent")]),
        node("message", (70, 5), [label(340, 80, d + 2, 24, "#8a8a8a", bold=False, align="Left"),
                                  locale("ui_mission_locked")]),
        node("price", (90, -70), [], [
            node("Coin", (0, 0), [], [
                node("icon", (-160, 0), [sprite("qv_coin", 40, 40, d + 3)]),
                node("Label", (10, 0), [label(300, 40, d + 3, 28, "#4C4C4C", align="Left")]),
            ]),
        ]),
        icon, skin_icons,
    ])
    native = node("NativeObj", (0, 0), [], [
        node("Btn", (0, 0), [widget(10, 10, d)], [node("Label", (0, 0), [label(10, 10, d, 10)])]),
        node("icon", (0, 0), [widget(10, 10, d)]),
        node("Title", (0, 0), [label(10, 10, d, 10)]),
        node("BodyAnchor", (0, 0), [], [node("Body", (0, 0), [label(10, 10, d, 10)])]),
    ], active=False)
    update = node("UpdateObj", (0, 0), [], [
        node("bg", (0, 0), [sprite("qv_row_update", ROW_W, ROW_H, d - 4, sliced=True)]),
        node("sign", (-170, -10), [sprite("qv_update", 200, 146, d + 1)]),
        node("label", (90, 10), [label(360, 120, d + 2, 30, "#3a6a2a"), locale("ui_mission_more")]),
    ], active=False)
    return {"name": "MissionObj", "layer": "UI",
            "components": [widget(ROW_W, ROW_H + 16, d - 5, collider=True), drag(), {"type": "UIMissionObj"}],
            "children": [mission, native, update]}


def story_talk():
    d = 20
    return {"name": "npc", "layer": "UI", "components": [{"type": "UIStoryTalkControl"}], "children": [
        node("icon", (-228, 0), [sprite("scenarioreplay_bob", 96, 96, d + 2)],
             [node("name", (85, 62), [label(220, 34, d + 3, 24, "#5a3418", align="Left", pivot="Left")])]),
        node("text", (0, -12), [], [
            # The bubble grows with its line; Quinn's is the same bubble mirrored.
            node("bg", (50, 0), [sprite("qv_bubble", 440, 110, d, sliced=True, color="#ffffff",
                                        bottomAnchor={"target": "../script", "absolute": -20},
                                        topAnchor={"target": "../script", "absolute": 20})]),
            node("script", (0, 0), [label(330, 60, d + 1, 24, "#4a3a2a", bold=False, align="Left",
                                          overflow="ResizeHeight")]),
        ]),
    ]}


def story_obj():
    d = 18
    title = node("Title", (0, 60), [], [
        node("bg", (0, 0), [sprite("qv_title_bar", 440, 64, d, sliced=True, collider=True), drag()]),
        node("title", (0, 2), [label(400, 48, d + 1, 28, "#7a4a12")]),
        node("typing", (0, 0), [sprite("qv_typing", 120, 60, d + 2),
                                anim(["ui_story_typing"], wrap="Loop")],
             [node("label", (0, -56), [label(400, 40, d + 3, 26, "#8a7a5a", bold=False), locale("ui_story_more")])],
             active=False),
    ])
    script = node("Script", (0, -70), [], [dict(story_talk(), position=[0, 0, 0])])
    return {"name": "UIStoryObj", "layer": "UI",
            "components": [widget(ENTRY_W, 100, d - 1, collider=True), drag(), {"type": "UIStoryObj"}],
            "children": [title, script]}


def typing_clip():
    keys = [[0, 1], [0.3, 1.08], [0.6, 1], [1.2, 1]]
    return {"length": 1.2, "wrapMode": "Loop",
            "curves": [{"path": "", "property": "localScale.x", "keys": keys},
                       {"path": "", "property": "localScale.y", "keys": keys},
                       {"path": "", "property": "color.a", "keys": [[0, 1], [0.6, 0.55], [1.2, 1]]}]}


# The quest givers a locked row shows, drawn from the story speakers' portraits.
GIVERS = {"npc_quinn": "quinn", "npc_lulu": "giana", "npc_mabel": "lotte", "npc_otto": "frank",
          "npc_rose": "giselle", "npc_tam": "billy"}


def giver(name, face):
    return {"name": name, "layer": "UI", "components": [], "children": [
        node("face", (0, 0), [sprite("scenarioreplay_" + face, 60, 60, 13, pivot="Bottom")])]}


def main():
    os.makedirs(os.path.join(DATA, "FarmUI"), exist_ok=True)
    for name, face in GIVERS.items():
        kit.write_json(os.path.join(DATA, "FarmUI", name + ".json"), giver(name, face))
    kit.write_json(os.path.join(DATA, "Animations", "ui_story_typing.json"), typing_clip(), indent=2)
    kit.write_json(os.path.join(DATA, "UIPopup", "ui_popup_mission.json"), popup())
    kit.write_json(os.path.join(DATA, "ObjectPool", "MissionObj.json"), mission_row())
    kit.write_json(os.path.join(DATA, "ObjectPool", "UIStoryObj.json"), story_obj())
    kit.write_json(os.path.join(DATA, "ObjectPool", "UIStoryTalk.json"), story_talk())


if __name__ == "__main__":
    main()
