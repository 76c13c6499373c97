#!/usr/bin/env python3
"""Writes the animal farm's templates into data/UIPopup (720 x 1280 design screen): the farm popup
"ui_popup_zoo" with its three pages, the herd entry "ui_zoo_animal_item", the six small popups and
the hay gift; and the page clips into data/Animations. Rerun after changing the layout."""
from delivery_kit import BROWN, FRAME, anim, label, locale, node, sprite, widget, write, write_clip

ZOO = "UI/Zoo"
DELIVERY = "UI/Delivery"
WHITE = "#ffffff"


def zsprite(name, w, h, depth, **extra):
    return sprite(name, w, h, depth, atlas=ZOO, **extra)


def dsprite(name, w, h, depth, **extra):
    return sprite(name, w, h, depth, atlas=DELIVERY, **extra)


def btn(name, pos, sprite_name, w, h, depth, label_name="btnLabel", key=None, size=30, outline="#1e5a12",
        children=(), atlas=DELIVERY, extra=()):
    kids = [node(label_name, (0, 2), [label(w - 30, h - 24, depth + 2, size, WHITE, outline=outline)] +
                 ([locale(key)] if key else []))]
    return node(name, pos, [sprite(sprite_name, w, h, depth, atlas=atlas, sliced=True, collider=True),
                            {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}] + list(extra), kids + list(children))


def filled(name, w, h, depth, atlas=ZOO):
    return sprite(name, w, h, depth, atlas=atlas, sliced=False, spriteType="Filled", fillDirection="Horizontal",
                  fillAmount=0)


# ---- the farm popup ----

def adopt_page():
    rows = []
    for i in range(3):
        rows.append(node("missionItem%d" % i, (0, 90 - 130 * i), [dsprite("row_bg", 600, 112, 6, sliced=True)], [
            node("checkBox", (-250, 0), [zsprite("zoo_check_box", 60, 60, 7, sliced=True)],
                 [node("check", (0, 4), [zsprite("zoo_check", 56, 56, 8)], active=False)]),
            node("missionTitle", (30, 24), [label(470, 40, 8, 28, BROWN)]),
            node("sliderBg", (30, -22), [zsprite("zoo_slider_bg", 460, 30, 7, sliced=True)]),
            node("ui_slider", (30, -22), [filled("zoo_slider_fill", 460, 30, 8)],
                 [node("value", (0, 0), [label(200, 26, 9, 22, WHITE, outline="#6a3c1a")])])]))
    return node("AdoptBack", (0, 0), [dsprite("tab_bg", 660, 840, 4, sliced=True)], [
        node("line", (0, 370), [], [node("title", (0, 0), [label(600, 50, 6, 34, BROWN)])]),
        node("npc", (0, 250), [], [
            node("icon", (-210, 0), [zsprite("animalfarm_icon_bob", 170, 170, 7)]),
            node("talkBack", (90, 0), [zsprite("zoo_talk", 400, 160, 6, sliced=True)],
                 [node("npcTitle", (0, 0), [label(360, 130, 7, 26, BROWN, bold=False)])])]),
        node("missionList", (0, 0), [], rows),
        btn("btn_adopt", (0, -330), "btn_green", 380, 112, 7, size=36, extra=[anim(["zoo_adopt_btn"])]),
    ])


def feeding_page():
    return node("FeedingBack", (0, 0), [dsprite("tab_bg", 660, 840, 4, sliced=True)], [
        node("animalTitle", (0, 370), [label(600, 50, 6, 34, BROWN)]),
        node("image", (0, 200), [anim(["zoo_feeding_baby_idle", "zoo_feeding_baby_feed", "ScalePop"])], [
            node("glow", (0, 0), [zsprite("zoo_slot", 300, 280, 5, sliced=True)]),
            node("baby", (0, 0), [zsprite("animalfarm_icon_foal_brown", 260, 260, 7)], [
                node("effect02", (0, 0), [zsprite("zoo_slot_glow", 320, 300, 6, sliced=True, alpha=0.6)],
                     active=False)])]),
        node("guideAnimal", (0, 50), [label(600, 40, 6, 26, BROWN, bold=False)]),
        node("gaugeBg", (20, -20), [zsprite("zoo_gauge_bg", 500, 50, 6, sliced=True)]),
        node("ui_progress", (20, -20), [filled("zoo_gauge_fill", 500, 50, 7)], [
            node("label", (0, 0), [label(300, 40, 9, 28, WHITE, "0 / 300", outline="#2e5a14")]),
            node("icon", (-270, 4), [dsprite("animalfarm_icon_hay_big", 84, 84, 10), anim(["zoo_feeding_icon_feed",
                                                                                            "ScalePop"])])]),
        node("guideFeed", (0, -90), [label(600, 40, 6, 24, "#8a6a4a", bold=False)]),
        node("btn_feeding_feed", (-160, -200), [dsprite("btn_blue", 290, 130, 7, sliced=True, collider=True),
                                                {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}], [
            node("feed", (0, 0), [], [
                node("feed", (-100, 10), [zsprite("animalfarm_icon_hay", 64, 64, 9)]),
                node("btnLabel", (30, 22), [label(190, 40, 9, 26, WHITE, outline="#12406a")]),
                node("countIcon", (-10, -30), [zsprite("animalfarm_icon_hay", 36, 36, 9)]),
                node("count", (50, -30), [label(120, 34, 9, 26, WHITE, "0", outline="#12406a")])])]),
        node("btn_feeding_star", (160, -200), [dsprite("btn_yellow", 290, 130, 7, sliced=True, collider=True),
                                               {"type": "UIButtonEvent"}, {"type": "HueButtonColor"}], [
            node("star", (0, 0), [], [
                node("icon", (-100, 10), [zsprite("zoo_star", 60, 60, 9)]),
                node("btnLabel", (30, 22), [label(190, 40, 9, 26, WHITE, outline="#8a5a00")]),
                node("count", (40, -30), [label(140, 34, 9, 26, WHITE, "0", outline="#8a5a00")])])]),
        node("btn_delivery", (0, -330), [], [
            node("bg", (0, 0), [dsprite("btn_green", 400, 90, 7, sliced=True, collider=True), {"type": "UIButtonEvent"},
                                {"type": "HueButtonColor"}]),
            node("name", (0, 2), [label(370, 60, 9, 28, WHITE, outline="#1e5a12")])]),
        node("line", (0, -400), [], [node("black", (0, 0), [dsprite("blind", 660, 6, 5, sliced=True, alpha=0.25)])]),
    ])


def manage_page():
    slots = [node("slot%d" % i, (-225 + 150 * i, 0), [zsprite("zoo_slot", 124, 124, 42, sliced=True, collider=True),
                                                      {"type": "UIButtonEvent"}], [
        node("fx_usingitem", (0, 0), [zsprite("zoo_slot_glow", 140, 140, 41, sliced=True, alpha=0.9)], active=False),
        node("icon", (0, 4), [zsprite("animalfarm_icon_horse_bay", 110, 110, 43)], active=False)]) for i in range(4)]
    return node("ManageBack", (0, 0), [dsprite("tab_bg", 660, 840, 4, sliced=True)], [
        node("OutdoorSlot", (0, 270), [], [
            node("title", (0, 100), [label(600, 44, 6, 30, BROWN), locale("zoo_outdoor_title")]),
            node("blind", (0, 0), [dsprite("blind", 720, 1280, 30, sliced=True, collider=True, alpha=0.55),
                                   {"type": "UIButtonEvent"}], [
                node("hint", (0, -105), [label(600, 44, 31, 28, WHITE, outline="#3a2418"), locale("zoo_outdoor_select")])], active=False),
            node("outSlot", (0, 0), [], slots)]),
        # The herd scrolls between the outdoor places and the page's lower edge, never past it.
        node("animalList", (0, -110), [{"type": "UIPanel", "depth": 5, "clipping": "SoftClip",
                                        "clipRegion": [0, 0, 620, 590], "clipSoftness": [4, 10]},
                                       {"type": "UIScrollView", "movement": "Vertical",
                                        "dragEffect": "MomentumAndSpring", "disableDragIfFits": True}],
             [node("Parent", (0, 285), [widget(600, 590, 8)],
                   [node("UIZooAnimalItem", (0, -80), [widget(180, 180, 9)], active=False)])]),
    ])


def tab(name, pos, key):
    return node(name, pos, [zsprite("zoo_tab", 210, 110, 20, sliced=True, collider=True), {"type": "UIButtonEvent"},
                            {"type": "HueButtonColor"}],
                [node("title", (0, 4), [label(190, 60, 22, 32, WHITE, outline="#2e5a14"), locale(key)])])


def zoo_popup():
    return {"name": "ui_popup_zoo", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupZoo", "popupTween": "Tween"}],
            "children": [
                node("Panel", (0, 0), [widget(720, 900, 1), {"type": "UIPanel", "depth": 1, "clipping": "SoftClip",
                                                              "clipRegion": [0, 0, 720, 900], "clipSoftness": [4, 4]}],
                     [node("Scroll", (0, 0), [], [adopt_page(), feeding_page(), manage_page()])]),
                node("Top", (0, 540), [widget(660, 90, 5)], [
                    node("title_plate", (0, 0), [sprite("title_plate", 380, 80, 6, atlas=FRAME, sliced=True)],
                         [node("title", (0, 2), [label(340, 56, 7, 36, WHITE, outline="#6a3c1a"), locale("zoo_help_title")])]),
                    node("btn_help", (-290, 0), [dsprite("btn_help", 64, 64, 8, collider=True), {"type": "UIButtonEvent"}]),
                    node("btn_close", (290, 0), [dsprite("btn_close", 70, 70, 8, collider=True), {"type": "UIButtonEvent"}])]),
                node("Bot", (0, -560), [widget(720, 120, 19)], [
                    tab("btn_adopt", (-225, 0), "zoo_tab_adopt"),
                    tab("btn_feeding", (0, 0), "zoo_tab_feeding"),
                    tab("btn_manage", (225, 0), "zoo_tab_manage")]),
            ]}


def animal_item():
    return {"name": "ui_zoo_animal_item", "layer": "UI",
            "components": [zsprite("zoo_item_bg", 180, 180, 9, sliced=True, collider=True), {"type": "UIButtonEvent"},
                           {"type": "UIDragScrollView"}, {"type": "UIZooAnimalItem"}],
            "children": [
                node("empty", (0, 0), [zsprite("zoo_item_empty", 170, 170, 10, sliced=True)], active=False),
                node("iconParent", (0, 14), [anim(["zoo_animal_item_new"])]),
                node("info", (0, 0), [], [
                    node("name", (0, -66), [label(170, 34, 14, 22, BROWN)]),
                    node("count", (60, 64), [label(60, 34, 14, 26, WHITE, "0", outline="#6a3c1a")])]),
                node("newmark", (-52, 66), [zsprite("zoo_newmark", 76, 38, 15)], active=False),
                node("btnParent", (0, -50), [], [
                    btn("btn_out", (-44, 0), "btn_blue", 86, 62, 16, key="zoo_btn_out", size=22, outline="#12406a"),
                    btn("btn_sell", (44, 0), "btn_red", 86, 62, 16, key="zoo_btn_sell", size=22, outline="#6a1212")],
                     active=False)]}


# ---- the small popups ----

def frame(w, h, children):
    return node("ui_bg", (0, 0), [sprite("farm_frame", w, h, 0, atlas=FRAME, sliced=True, collider=True)], children)


def title_bar(y, key=None, close=True):
    kids = [node("plate", (0, 0), [sprite("title_plate", 380, 80, 2, atlas=FRAME, sliced=True)]),
            node("title", (0, 2), [label(340, 56, 3, 34, WHITE, outline="#6a3c1a")] + ([locale(key)] if key else []))]
    if close:
        kids.append(node("btn_close", (250, 0), [dsprite("btn_close", 64, 64, 4, collider=True), {"type": "UIButtonEvent"}]))
    return node("ui_title", (0, y), [], kids)


def small(name, cls, w, h, children, extra=None):
    comp = {"type": cls, "popupTween": "Tween"}
    comp.update(extra or {})
    return {"name": name, "layer": "UI", "components": [{"type": "UIPanel", "depth": 0}, comp],
            "children": [frame(w, h, children)]}


def ok_cancel(ok_key="zoo_ok"):
    return [btn("btn_cancel", (-120, -200), "btn_red", 200, 90, 4, key="zoo_cancel", outline="#6a1212"),
            btn("btn_ok", (120, -200), "btn_green", 200, 90, 4, key=ok_key)]


def adopt_result():
    return small("ui_popup_zoo_adopt_result", "UIPopupZooAdoptResult", 600, 640, [
        title_bar(270, "zoo_adopt_result_title"),
        node("ui_content", (0, 0), [], [
            node("baby", (0, 80), [zsprite("animalfarm_icon_foal_brown", 240, 240, 3)]),
            node("feed", (170, -30), [dsprite("animalfarm_icon_hay_big", 96, 96, 4)]),
            node("ItemGuide", (0, -170), [label(520, 120, 3, 28, BROWN, bold=False)])])])


def feeding_lack():
    return small("ui_popup_zoo_feeding_lack", "UIPopupZooFeedingLack", 600, 600, [
        title_bar(250),
        node("ui_content", (0, 0), [], [
            node("feed", (0, 90), [dsprite("animalfarm_icon_hay_big", 150, 150, 3)]),
            node("message", (0, -60), [label(520, 130, 3, 28, BROWN, bold=False)])] + ok_cancel())])


def getanimal():
    return {"name": "ui_popup_zoo_getanimal", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupZooFeedingResult", "popupTween": "Tween"}],
            "children": [
                frame(620, 760, [
                    node("ui_title", (0, 330), [], [
                        node("plate", (0, 0), [sprite("title_plate", 380, 80, 2, atlas=FRAME, sliced=True)]),
                        node("title", (0, 2), [label(340, 56, 3, 34, WHITE, outline="#6a3c1a"),
                                               locale("zoo_getanimal_title")])]),
                    node("ui_clear", (0, -190), [label(540, 120, 3, 26, BROWN, bold=False)])]),
                node("ui_anchor", (0, 60), [], [
                    node("glow", (0, 40), [zsprite("zoo_slot_glow", 300, 300, 2, sliced=True, alpha=0.5)]),
                    node("ui_animalroot", (0, 40), [], []),
                    node("ui_name", (0, -130), [label(500, 56, 5, 38, BROWN)])]),
                btn("btn_ok", (0, -310), "btn_green", 240, 96, 6, key="zoo_ok")]}


def sell():
    return small("ui_popup_zoo_sell", "UIPopupZooSell", 600, 600, [
        title_bar(250, "zoo_sell_title"),
        node("ui_content", (0, 0), [], [
            node("animal", (0, 90), [zsprite("animalfarm_icon_horse_bay", 180, 180, 3)]),
            node("message", (0, -60), [label(520, 120, 3, 28, BROWN, bold=False)])] + ok_cancel())])


def help_popup():
    lines = [node("text%d" % i, (0, 150 - 140 * i), [label(540, 120, 3, 28, BROWN, bold=False),
                                                     locale("zoo_help_msg_%d" % (i + 1))]) for i in range(3)]
    return small("ui_popup_zoo_help", "UIPopupZooHelp", 620, 760, [
        title_bar(330, "zoo_help_title", close=False)] + lines + [
        btn("btn_ok", (0, -300), "btn_green", 240, 96, 4, key="zoo_ok")])


def reward_hay():
    # The help's class: its OK button closes it.
    return small("ui_popup_reward_hay", "UIPopupZooHelp", 600, 600, [
        title_bar(250, "zoo_reward_hay_title", close=False),
        node("hay", (0, 70), [dsprite("animalfarm_icon_hay_big", 180, 180, 3)],
             [node("amount", (80, -70), [label(160, 60, 4, 44, WHITE, "x250", outline="#6a3c1a")])]),
        node("message", (0, -90), [label(520, 90, 3, 28, BROWN, bold=False), locale("zoo_reward_hay_msg")]),
        btn("btn_ok", (0, -210), "btn_green", 240, 96, 4, key="zoo_ok")])


def help_animal_farm():
    return {"name": "ui_popup_helpanimalfarm", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupHelpAnimalFarm", "popupTween": "None", "isKeyBackUsed": False}],
            "children": [
                node("bubble", (0, -200), [zsprite("zoo_talk", 560, 150, 3, sliced=True)],
                     [node("text", (0, 0), [label(520, 120, 4, 28, BROWN, bold=False), locale("zoo_guide_farm")])]),
                node("Finger", (0, 0), [sprite("finger", 72, 96, 50, atlas="UI/LobbyFeatures")], active=False)]}


def scale_clip(name, length, keys, loop=False):
    curves = [{"path": "", "property": p, "keys": keys} for p in ("localScale.x", "localScale.y")]
    clip = {"length": length, "curves": curves}
    if loop:
        clip["wrapMode"] = "Loop"
    write_clip(name, clip)


def clips():
    scale_clip("zoo_feeding_baby_idle", 1.6, [[0, 1], [0.8, 1.04], [1.6, 1]], loop=True)
    scale_clip("zoo_feeding_baby_feed", 0.6, [[0, 1], [0.15, 1.12], [0.3, 0.96], [0.6, 1]])
    scale_clip("zoo_feeding_icon_feed", 0.4, [[0, 1], [0.2, 1.25], [0.4, 1]])
    scale_clip("zoo_adopt_btn", 1.2, [[0, 1], [0.6, 1.06], [1.2, 1]], loop=True)
    scale_clip("zoo_animal_item_new", 0.8, [[0, 1], [0.4, 1.08], [0.8, 1]], loop=True)


def main():
    write("ui_popup_zoo", zoo_popup())
    write("ui_zoo_animal_item", animal_item())
    write("ui_popup_zoo_adopt_result", adopt_result())
    write("ui_popup_zoo_feeding_lack", feeding_lack())
    write("ui_popup_zoo_getanimal", getanimal())
    write("ui_popup_zoo_sell", sell())
    write("ui_popup_zoo_help", help_popup())
    write("ui_popup_reward_hay", reward_hay())
    write("ui_popup_helpanimalfarm", help_animal_farm())
    clips()


if __name__ == "__main__":
    main()
