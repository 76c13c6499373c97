#!/usr/bin/env python3
"""Writes the skin ring (data/Farms/AgSkinSelect.json, ui_skin_item.json), the skin help and
season-skin notice popups and the farm hub (data/UIPopup/ui_popup_skinhelp.json,
ui_popup_eventskinhelp.json, ui_popup_seasonskin_alert.json, ui_popup_farmmanage.json) with their
clips, laid out for the 720 x 1280 design screen. Rerun after changing the layout."""
import os
from functools import partial

import template_kit as kit
from template_kit import DATA, anim, label, locale, node, widget

ATLAS = "UI/FarmSkin"
FRAME = "UI/FarmPopup"
BROWN = kit.INK
sprite = partial(kit.sprite, atlas=ATLAS)


def button_parts():
    return [{"type": "UIButtonEvent"}, {"type": "HueButtonColor"}]


def close_button(name, pos, depth):
    return node(name, pos, [sprite("btn_close", 72, 72, depth, atlas="UI/Farming", collider=True)] + button_parts())


# The ring over a held object, in the farm's overlay root: depth above the name plate.
def skin_ring():
    return {"name": "AgSkinSelect", "layer": "UI", "components": [{"type": "AgSkinSelect"}],
            "children": [
                node("ui_progress", (0, 0), [sprite("skin_progress", 150, 150, 640, spriteType="Filled",
                                                    fillDirection="Radial360", fillAmount=0, alpha=0.9)],
                     active=False),
                node("ui_contents", (0, 0), []),
                node("ui_noskin", (0, 120), [sprite("ui_noskin", 300, 64, 660, sliced=True)],
                     [node("text", (0, 0), [label(270, 44, 661, 26, "#ffffff"), locale("ui_noskin")])],
                     active=False),
            ]}


def skin_slot():
    return {"name": "ui_skin_item", "layer": "UI",
            "components": [widget(84, 84, 641, collider=True), {"type": "UISkinItem"}, {"type": "UIButtonEvent"}],
            "children": [
                node("round", (0, 0), [sprite("skin_slot_round", 104, 104, 642)],
                     [node("bg1", (0, 0), [sprite("skin_slot_bg", 72, 72, 643)])]),
                node("icon", (0, 0), [sprite("skin_icon_origin", 64, 64, 645)]),
                node("level", (26, -26), [sprite("skin_icon_1", 30, 30, 646)]),
            ]}


def skin_help(name):
    fill = node("ui_progress", (0, 60), [sprite("skin_progress", 200, 200, 8, spriteType="Filled",
                                                fillDirection="Radial360", fillAmount=0)])
    finger = node("ui_finger", (30, -10), [sprite("skin_finger", 80, 100, 10), anim(["ui_finger"], wrap="Loop")])
    contents = node("ui_contents", (0, 40), [], [
        node("barn", (0, 40), [sprite("skin_help_barn", 300, 220, 6)]), fill, finger,
        node("desc", (0, -190), [label(500, 140, 7, 30, BROWN, bold=False), locale("ui_skinhelp_desc")]),
    ])
    bg = node("ui_bg", (0, 0), [], [
        node("frame", (0, 0), [sprite("farm_frame", 600, 760, 2, atlas=FRAME, sliced=True, collider=True)]),
        node("ribbon", (0, 350), [sprite("title_plate", 420, 90, 3, atlas=FRAME, sliced=True)],
             [node("title", (0, 4), [label(380, 60, 4, 38, "#ffffff", outline="#6a3c1a"),
                                     locale("ui_skinhelp_title")])]),
        close_button("btn_close", (262, 344), 20),
    ])
    return {"name": name, "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupSkinHelp", "popupTween": "Tween"}],
            "children": [bg, contents]}


def seasonskin_alert():
    back = node("Back", (0, 0), [], [
        node("frame", (0, 0), [sprite("farm_frame", 560, 460, 2, atlas=FRAME, sliced=True, collider=True)]),
        node("ribbon", (0, 200), [sprite("title_plate", 400, 86, 3, atlas=FRAME, sliced=True)],
             [node("title", (0, 4), [label(360, 56, 4, 36, "#ffffff", outline="#6a3c1a"),
                                     locale("ui_seasonskin_alert_title")])]),
        node("objectName", (0, 90), [label(480, 60, 5, 34, "#2e6b1e")]),
        node("desc", (0, -10), [label(480, 120, 5, 28, BROWN, bold=False), locale("ui_seasonskin_alert_desc")]),
        node("Ok", (0, -150), [sprite("btn_small", 240, 96, 6, atlas="UI/Farming", sliced=True, collider=True)] +
             button_parts(),
             [node("btnLabel", (0, 4), [label(200, 60, 8, 34, "#ffffff", outline="#7a4a12"), locale("clg_ok")])]),
    ])
    return {"name": "ui_popup_seasonskin_alert", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupSeasonSkinAlert", "popupTween": "Tween"}],
            "children": [back]}


ENTRY_W, ENTRY_H = 600, 190


def manage_item(name, pos, picture, chars, depth=10, drag=False):
    """One hub entry: picture, name plate, info line, badge and the lock cover."""
    d = depth
    comps = [sprite("hub_item_bg", ENTRY_W, ENTRY_H, d, sliced=True, collider=True), {"type": "UIFarmManageItem"},
             {"type": "UIButtonEvent"}]
    if drag:
        comps.append({"type": "UIDragScrollView"})
    icon_children = [node("iconSpr", (0, 0), [sprite(picture, 200, 140, d + 1)])]
    for i, c in enumerate(chars):
        icon_children.append(node("char%d" % (i + 1), (-70 + 140 * i, -52), [sprite(c, 56 if i == 0 else 44,
                                                                                       56 if i == 0 else 44, d + 2)]))
    return node(name, pos, comps, [
        node("icon", (-175, 0), [], icon_children),
        node("nameObj", (110, 50), [], [
            node("nameBack", (0, 0), [sprite("hub_name_back", 300, 56, d + 1, sliced=True)]),
            node("name", (0, 2), [label(280, 44, d + 2, 30, "#ffffff", outline="#3a6a1a")]),
        ]),
        node("info", (110, -30), [label(340, 90, d + 2, 24, BROWN, bold=False)]),
        node("notiObj", (280, 78), [sprite("hub_badge", 36, 36, d + 6)], active=False),
        node("unlockObj", (0, 0), [], active=False),
        node("comingsoon", (110, 0), [label(340, 60, d + 7, 34, "#ffffff", outline="#3a3a3a"),
                                      locale("info_farm_coming_soon")], active=False),
        node("LockObj", (0, 0), [], [
            node("blind", (0, 0), [sprite("hub_blind", ENTRY_W, ENTRY_H, d + 4, sliced=True)]),
            node("lock", (-175, 0), [], [node("sprite", (0, 0), [anim(["zoo_lock_unlock"])],
                                              [node("Icon", (0, 0), [sprite("hub_lock", 60, 70, d + 5)])])]),
            node("question", (-175, 0), [sprite("hub_question", 60, 60, d + 5)]),
        ], active=False),
    ])


def farm_manage():
    kinds = [("HORSE_FARM", "horsefarm", "horse"), ("CHICKEN_FARM", "chickenfarm", "chicken"),
             ("SHEEP_FARM", "sheepfarm", "sheep"), ("COW_FARM", "cowfarm", "cow")]
    entries = []
    for i, (kind, picture, animal) in enumerate(kinds):
        c = "animalfarm_char_" + animal
        entries.append(manage_item(kind, (0, 200 - i * 205), "animalfarm_icon_list_" + picture, [c, c], drag=True))
    entries.append(manage_item("COMING_SOON", (0, 200 - 4 * 205), "animalfarm_icon_list_comingsoon", [], drag=True))
    list_panel = node("ui_list", (0, -170), [
        {"type": "UIPanel", "depth": 3, "clipping": "SoftClip", "clipRegion": [0, 0, 640, 620],
         "clipSoftness": [4, 10]},
        {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}], entries)
    delivery = manage_item("DELIVERY", (0, 300), "animalfarm_icon_delivery", [])
    # The delivery shows no farm icon; its picture stands beside the entry's own parts.
    delivery["children"].insert(0, node("picture", (-175, 0), [sprite("animalfarm_icon_delivery", 200, 140, 11)]))
    for child in delivery["children"]:
        if child["name"] == "nameObj":
            child["children"][1]["components"][0].update({"color": "#2e6b1e", "effectColor": "#ffffff"})
    finger = node("fingerPanel", (0, 0), [widget(720, 1280, 40)], [
        node("finger", (0, 0), [], [node("hand", (150, -40), [sprite("skin_finger", 80, 100, 41),
                                                               anim(["ui_finger"], auto=True, wrap="Loop")])]),
    ], active=False)
    bg = node("ui_bg", (0, -10), [], scale=0.9, children=[
        node("frame", (0, 0), [sprite("farm_frame", 680, 1120, 1, atlas=FRAME, sliced=True, collider=True)]),
        node("ui_title", (0, 520), [sprite("title_plate", 440, 90, 2, atlas=FRAME, sliced=True)], [
            node("title", (0, 4), [label(400, 60, 3, 40, "#ffffff", outline="#6a3c1a"), locale("ui_farmmanage_title")]),
            close_button("btn_close", (286, 0), 30),
        ]),
        node("listTitle", (0, 170), [label(600, 44, 4, 28, BROWN), locale("ui_farmmanage_animals")]),
        delivery, list_panel, finger,
    ])
    return {"name": "ui_popup_farmmanage", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupFarmManage", "popupTween": "Tween"}],
            "children": [node("ui_anchor", (0, 0), [widget(720, 1100, 0)]), bg]}


CLIPS = {
    "ui_finger": {"length": 2.0, "wrapMode": "Loop", "curves": [
        {"path": "", "property": "localScale.x", "keys": [[0, 1.1], [0.25, 0.92], [1.0, 0.92], [2.0, 0.92]]},
        {"path": "", "property": "localScale.y", "keys": [[0, 1.1], [0.25, 0.92], [1.0, 0.92], [2.0, 0.92]]}]},
    "zoo_lock_unlock": {"length": 1.2, "curves": [
        {"path": "Icon", "property": "localScale.x", "keys": [[0, 1], [0.3, 1.3], [0.6, 1.1], [1.2, 1.6]]},
        {"path": "Icon", "property": "localScale.y", "keys": [[0, 1], [0.3, 1.3], [0.6, 1.1], [1.2, 1.6]]},
        {"path": "Icon", "property": "localEulerAngles.z",
         "keys": [[0, 0], [0.1, 12], [0.2, -12], [0.3, 8], [0.4, -8], [0.5, 0]]},
        {"path": "Icon", "property": "alpha", "keys": [[0, 1], [0.6, 1], [1.2, 0]]}]},
}


def write(folder, doc, name=None):
    kit.write_json(os.path.join(DATA, folder, (name or doc["name"]) + ".json"), doc)


write("Farms", skin_ring())
write("Farms", skin_slot())
write("UIPopup", skin_help("ui_popup_skinhelp"))
write("UIPopup", skin_help("ui_popup_eventskinhelp"))
write("UIPopup", seasonskin_alert())
write("UIPopup", farm_manage())
for clip, doc in CLIPS.items():
    write("Animations", doc, clip)
