#!/usr/bin/env python3
"""Writes the pets side of the collection book and the special mission screens (720 x 1280
design screen): the pets list slot "UI/UICollectPetItem", the pet detail
"ui_popup_collection_petdetail", the tour overlay "ui_popup_helppetcollection", the special
mission popup "ui_popup_petsmission", the reward preview "ui_popup_petsinfo" and the mission
tab's page "UI/UITabPetMission". Rerun after changing the layout."""
import os

import template_kit as kit
from template_kit import label, locale, node, widget

PETBOOK = "UI/PetBook"
ICONS = "UI/Icons"
FRAME = "UI/FarmPopup"
DELIVERY = "UI/Delivery"
LOBBY = "UI/LobbyFeatures"
BOOK = "UI/Collection"
WHITE = "#ffffff"
INK = kit.INK
GOLD = "#7a4a12"


def sprite(name, w, h, depth, atlas=PETBOOK, **extra):
    return kit.sprite(name, w, h, depth, atlas, **extra)


def plate(name, pos, sprite_name, w, h, depth, children=(), atlas=DELIVERY, active=True, collider=True):
    parts = [sprite(sprite_name, w, h, depth, atlas=atlas, sliced=True, collider=collider)]
    if collider:
        parts += [{"type": "UIButtonEvent"}, {"type": "HueButtonColor"}]
    return node(name, pos, parts, list(children), active=active)


def text(name, pos, w, h, depth, size, color=INK, key=None, outline=None, bold=True, **extra):
    parts = [label(w, h, depth, size, color, outline=outline, bold=bold, **extra)]
    if key:
        parts.append(locale(key))
    return node(name, pos, parts)


def price(depth, w=150, h=52, size=26):
    return [node("icon", (-30, 0), [sprite("icon_star", 40, 40, depth + 2, atlas=BOOK)]),
            node("count", (20, 0), [label(90, 40, depth + 2, size, WHITE, "0", outline=GOLD, overflow="ResizeFreely")])]


def pet_item():
    """One slot of the pets list: the pet's art, then its name, price or lock."""
    d = 11
    state = node("state", (0, -88), [], [
        plate("own", (0, 0), "collect_owned", 180, 44, d + 4, atlas=BOOK, collider=False, children=[
            text("name", (0, 1), 168, 36, d + 5, 22, WHITE, outline="#1e5a12")], active=False),
        plate("lock", (0, 0), "collect_notbuy", 180, 44, d + 4, atlas=BOOK, collider=False, children=[
            node("icon", (0, 0), [sprite("pet_lock", 34, 34, d + 5)])], active=False),
        plate("buy", (0, 0), "btn_yellow", 170, 50, d + 4, collider=False, children=price(d + 4), active=False),
    ])
    return {"name": "UICollectPetItem", "layer": "UI",
            "components": [widget(200, 230, d, collider=True), {"type": "UIButtonEvent"}, {"type": "UIDragScrollView"},
                           {"type": "UICollectPetItem"}],
            "children": [node("frame", (0, 0), [sprite("pet_card", 200, 230, d + 1, sliced=True)]),
                         node("ui_pet", (0, 22), [], scale=0.78),
                         state,
                         node("ui_new", (70, 90), [sprite("pet_new", 44, 44, d + 8)], active=False)]}


def pet_detail():
    d = 2
    state = node("state", (0, -330), [], [
        plate("own", (0, 0), "btn_green", 300, 90, d + 6, children=[
            text("Label", (0, 2), 270, 70, d + 8, 32, WHITE, key="col_owned", outline="#1e5a12")], active=False),
        plate("lock", (0, 0), "btn_grey", 300, 90, d + 6, atlas=PETBOOK, children=[
            node("icon", (-90, 0), [sprite("pet_lock", 44, 44, d + 8)]),
            text("Label", (20, 2), 190, 70, d + 8, 30, WHITE, key="pet_locked", outline="#4a4a4a")], active=False),
        plate("buy", (0, 0), "btn_yellow", 300, 90, d + 6, children=price(d + 6, size=34), active=False),
    ])
    back = node("Back", (0, 0), [sprite("farm_frame", 620, 880, 0, atlas=FRAME, sliced=True, collider=True)], [
        text("name", (0, 370), 520, 60, d + 2, 40, INK),
        node("pet_glow", (0, 170), [sprite("pet_glow", 320, 320, d)]),
        node("pet_position", (0, 170), [], scale=1.3),
        text("unlock_desc", (0, -30), 520, 70, d + 2, 28, "#2e6b1e"),
        text("unlock_progress", (0, -82), 300, 40, d + 2, 26, "#7a5a3a", bold=False),
        text("description", (0, -170), 520, 110, d + 2, 24, INK, bold=False, maxLines=3),
        node("close", (270, 400), [kit.sprite("btn_close", 72, 72, d + 6, "UI/Farming", collider=True),
                                   {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}]),
        state,
    ])
    return {"name": "ui_popup_collection_petdetail", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupCollectionPetDetail", "popupTween": "Tween"}],
            "children": [back]}


def help_overlay():
    guide = node("_guide", (0, -420), [sprite("guide_box", 600, 240, 60, sliced=True)], [
        node("_labelContent", (0, 30), [label(540, 120, 61, 28, INK, bold=False)]),
        plate("_btnConfirm", (0, -70), "btn_green", 220, 72, 62, children=[
            text("Label", (0, 2), 190, 56, 64, 28, WHITE, key="btn_confirm", outline="#1e5a12")]),
    ], active=False)
    finger = node("_finger", (0, 0), [], [
        node("_fingerIcon", (0, 0), [], [node("hand", (26, -56), [kit.sprite("finger", 72, 96, 70, LOBBY)])])],
        active=False)
    dots = node("_dotBox", (0, 0), [sprite("dot_box", 330, 70, 58, sliced=True)], active=False)
    return {"name": "ui_popup_helppetcollection", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupHelpPetCollection", "popupTween": "None", "isKeyBackUsed": False}],
            "children": [dots, guide, finger]}


def strip_item(depth):
    """A mission of the chain: its reward, a marker and its number or check."""
    return node("UIPetsMissionStrip", (0, 0), [widget(110, 130, depth)], [
        node("ui_bg", (0, 10), [sprite("mission_reward_bg", 100, 100, depth + 1)]),
        node("ui_icon", (0, 10), [{"type": "UITexture", "width": 84, "height": 84, "depth": depth + 2}]),
        node("ui_pets", (0, 10), [], scale=0.5),
        node("ui_num", (0, -50), [sprite("rhomb_on", 44, 44, depth + 4)], [
            node("check", (0, 0), [sprite("mission_check", 30, 30, depth + 5)], active=False),
            node("number", (0, 0), [label(36, 30, depth + 5, 22, WHITE, "1", outline="#3a2a10")])]),
    ])


def goal_item(depth):
    """A goal of the mission: subject, count, progress bar and the play shortcut."""
    return node("UIPetsMissionGoal", (0, 0), [widget(600, 110, depth), {"type": "UIPetsMissionGoal"}], [
        node("bg", (0, 0), [sprite("mission_goal_bg", 600, 104, depth, sliced=True)]),
        node("ui_subject", (-70, 24), [label(420, 40, depth + 2, 24, INK, align="Left")]),
        node("ui_slider", (-70, -20), [sprite("mission_bar_bg", 420, 26, depth + 1, sliced=True)], [
            node("fill", (0, 0), [sprite("mission_bar_fill", 416, 22, depth + 2, spriteType="Filled", fillAmount=0)])]),
        node("ui_count", (-70, -20), [label(400, 26, depth + 3, 20, WHITE, "0/0", outline="#3a2a10")]),
        plate("btn_play", (220, 0), "btn_yellow", 130, 70, depth + 2, children=[
            text("Label", (0, 2), 110, 50, depth + 4, 26, WHITE, key="pm_play", outline=GOLD)]),
    ])


def pets_mission():
    """The standalone special mission popup; its frame grows downwards with the goals."""
    bg = node("ui_bg", (0, 330), [sprite("farm_frame", 660, 560, 0, atlas=FRAME, sliced=True, collider=True,
                                         pivot="Top")], [
        text("ui_title", (0, -60), 560, 56, 3, 38, INK),
        text("ui_subject", (0, -110), 560, 40, 3, 26, "#7a5a3a", bold=False),
    ])
    anchor = node("ui_anchor", (0, 0), [], [
        node("grid_pets", (0, 130), [{"type": "UIGrid", "arrangement": "Horizontal", "cellWidth": 120,
                                      "cellHeight": 130, "pivot": "Center"}]),
        node("grid_mission", (0, 10), [{"type": "UIGrid", "arrangement": "Vertical", "cellWidth": 600,
                                        "cellHeight": 112, "pivot": "Top"}]),
    ])
    btns = node("ui_btn", (0, -150), [], [
        plate("btn_ok", (0, 0), "btn_green", 280, 90, 8, children=[
            text("Label", (0, 2), 250, 70, 10, 34, WHITE, key="btn_confirm", outline="#1e5a12")]),
        plate("btn_reward", (0, 0), "missionmanage_btn_reward_active", 300, 96, 8, atlas=PETBOOK, children=[
            text("Label", (0, 2), 260, 70, 10, 34, "#7a4a12", key="pm_reward", outline="#fff6c0")], active=False),
    ])
    return {"name": "ui_popup_petsmission", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupPetsMission", "popupTween": "Tween"}],
            "children": [bg, anchor, btns]}


def pets_info():
    """The reward preview of a special mission."""
    bg = node("ui_bg", (0, 0), [sprite("farm_frame", 600, 760, 0, atlas=FRAME, sliced=True, collider=True)], [
        text("ui_title", (0, 320), 520, 56, 3, 36, INK),
        text("ui_subject", (0, 270), 520, 40, 3, 24, "#7a5a3a", bold=False),
        text("ui_clear", (0, 210), 520, 50, 3, 32, "#2e6b1e", key="pm_clear"),
    ])
    anchor = node("ui_anchor", (0, 0), [], [
        node("ui_glow", (0, 40), [sprite("pet_glow", 300, 300, 2)]),
        node("ui_pets", (0, 40), [], scale=1.2),
        node("ui_texture", (0, 40), [{"type": "UITexture", "width": 180, "height": 240, "depth": 5}], [
            node("ui_shadow", (8, -8), [sprite("card_shadow", 190, 250, 4, sliced=True)])]),
        text("ui_name", (0, -150), 520, 50, 6, 34, INK),
        text("ui_desc", (0, -205), 520, 60, 6, 24, INK, bold=False),
    ])
    ok = plate("btn_ok", (0, -300), "btn_green", 260, 90, 8, children=[
        text("Label", (0, 2), 230, 70, 10, 32, WHITE, key="btn_confirm", outline="#1e5a12")])
    return {"name": "ui_popup_petsinfo", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupPetsInfo", "popupTween": "Tween"}],
            "children": [bg, anchor, ok]}


def tab_page():
    """The mission-manage popup's special mission page "ui_pet": row templates in a scroll view."""
    d = 20
    active = node("UIPetMissionItemActive", (0, 0), [widget(660, 840, d), {"type": "UIPetMissionItemActive"}], [
        node("titleFrame", (0, -370), [sprite("mission_frame", 660, 840, d, sliced=True)]),
        node("titleBg", (0, 0), [sprite("mission_title", 660, 90, d + 2, sliced=True)], [
            node("lock", (-280, 0), [sprite("mission_lock", 48, 48, d + 4)], active=False),
            node("complete", (280, 0), [sprite("mission_check", 48, 48, d + 4)], active=False)]),
        text("titleLabel", (0, 2), 480, 56, d + 4, 32, WHITE, outline="#3a2a10"),
        node("content", (0, -380), [widget(640, 720, d + 1)], [
            text("subLabel", (0, 300), 560, 40, d + 3, 26, "#7a5a3a", bold=False),
            node("grid_pets", (0, 200), [{"type": "UIGrid", "arrangement": "Horizontal", "cellWidth": 120,
                                          "cellHeight": 130, "pivot": "Center"}]),
            node("grid_mission", (0, 90), [{"type": "UIGrid", "arrangement": "Vertical", "cellWidth": 600,
                                            "cellHeight": 112, "pivot": "Top"}]),
            node("decoL", (-170, -300), [sprite("missionmanage_btn_reward_inactive_deco", 60, 60, d + 6)]),
            node("decoR", (170, -300), [sprite("missionmanage_btn_reward_inactive_deco", 60, 60, d + 6)]),
            plate("btn_ok", (0, -300), "missionmanage_btn_reward_inactive", 260, 90, d + 5, atlas=PETBOOK, children=[
                text("Label", (0, 2), 230, 70, d + 7, 32, WHITE, key="pm_reward", outline=GOLD)]),
        ]),
    ])
    inactive = node("UIPetMissionItemInactive", (0, 0), [widget(660, 90, d), {"type": "UIPetMissionItemInactive"}], [
        node("titleBg", (0, 0), [sprite("mission_title_off", 660, 90, d + 2, sliced=True)], [
            node("lock", (-280, 0), [sprite("mission_lock", 48, 48, d + 4)], active=False),
            node("complete", (280, 0), [sprite("mission_check", 48, 48, d + 4)], active=False)]),
        text("titleLabel", (0, 2), 480, 56, d + 4, 30, WHITE, outline="#3a2a10"),
    ])
    prep = node("prepairing", (0, 0), [widget(660, 90, d)], [
        node("bg", (0, 0), [sprite("mission_title_off", 660, 90, d + 2, sliced=True)]),
        text("Label", (0, 2), 560, 56, d + 4, 28, WHITE, key="pm_preparing", outline="#3a2a10")])
    view = node("List", (0, 0), [{"type": "UIPanel", "depth": 5, "clipping": "SoftClip", "clipRegion": [0, -400, 680, 900],
                                  "clipSoftness": [4, 10]},
                                 {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}],
                [prep])
    page = {"name": "ui_pet", "layer": "UI", "components": [widget(680, 900, 4), {"type": "UITabControlPetMission"}],
            "children": [view]}
    return page, active, inactive


def main():
    ui = os.path.join(kit.DATA, "UI")
    popups = os.path.join(kit.DATA, "UIPopup")
    kit.write_json(os.path.join(ui, "UICollectPetItem.json"), pet_item(), indent=None)
    page, active, inactive = tab_page()
    kit.write_json(os.path.join(ui, "UITabPetMission.json"), page, indent=None)
    kit.write_json(os.path.join(ui, "UIPetMissionItemActive.json"), active, indent=None)
    kit.write_json(os.path.join(ui, "UIPetMissionItemInactive.json"), inactive, indent=None)
    kit.write_json(os.path.join(ui, "UIPetsMissionStrip.json"), strip_item(8), indent=None)
    kit.write_json(os.path.join(ui, "UIPetsMissionGoal.json"), goal_item(8), indent=None)
    kit.write_json(os.path.join(popups, "ui_popup_collection_petdetail.json"), pet_detail(), indent=None)
    kit.write_json(os.path.join(popups, "ui_popup_helppetcollection.json"), help_overlay(), indent=None)
    kit.write_json(os.path.join(popups, "ui_popup_petsmission.json"), pets_mission(), indent=None)
    kit.write_json(os.path.join(popups, "ui_popup_petsinfo.json"), pets_info(), indent=None)


if __name__ == "__main__":
    main()
