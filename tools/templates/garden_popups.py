#!/usr/bin/env python3
"""Writes data/UIPopup/ui_popup_farming.json and ui_popup_farming_tutorial.json: the garden popup
and its explanation, laid out for the 720 x 1280 design screen. Rerun after changing the layout."""
import os
from functools import partial

import template_kit as kit
from template_kit import anim, label, locale, node, particles

ATLAS = "UI/Farming"
FRAME = "UI/FarmPopup"
OUT = os.path.join(kit.DATA, "UIPopup")
sprite = partial(kit.sprite, atlas=ATLAS)


def button(name, pos, sprite_name, w, h, key, depth, extra=(), children=(), active=True):
    return node(name, pos, [sprite(sprite_name, w, h, depth, sliced=True, collider=True), {"type": "UIButtonEvent"},
                            {"type": "HueButtonColor"}] + list(extra),
                [node("btnLabel", (0, 4), [label(w - 40, h - 30, depth + 2, 34, "#ffffff", outline="#7a4a12")] +
                      ([locale(key)] if key else []))] + list(children), active=active)


CROPS = ["grape", "apple", "orange", "corn"]
PLANT_SPOTS = [(-150, 40), (-50, 55), (50, 55), (150, 40), (-100, -20), (0, -10), (100, -20)]


def garden():
    sprouts = [node("s%d" % i, p, [sprite("sprout", 44, 44, 13), anim(["ScalePop_farming_crops_out"])], active=False)
               for i, p in enumerate(PLANT_SPOTS)]
    groups = []
    for crop in CROPS:
        plants = [node("p%d" % i, (p[0], p[1] + 18), [sprite("plant_" + crop, 86, 104, 14), anim(["farming_cropgrow"])],
                       active=False) for i, p in enumerate(PLANT_SPOTS)]
        groups.append(node(crop, (0, 0), [], plants))
    effects = [node("effect0%d" % (e + 1), (0, 30), [sprite("garden_glow_%d" % e, 520, 300, 16)], active=False)
               for e in range(3)]
    steve = node("steve", (210, -60), [sprite("steve", 170, 230, 20), anim(["farming_stevein", "farming_steveidle",
                                                                                 "farming_stevejump", "farming_steveout"])],
                 active=False)
    return node("gardenImage", (0, 200), [sprite("garden_fence", 560, 330, 10), anim(["progressPop", "ScalePop"])],
                [node("body", (0, 0), [sprite("garden_soil", 480, 230, 11), anim(["farming_groundopen"], auto=True)]),
                 node("sprout", (0, 0), [], sprouts)] + groups + effects + [steve], active=False)


def crop_cards():
    cards = []
    for i, x in enumerate([-234, -78, 78, 234]):
        cards.append(node("card%droot" % i, (x, 200), [anim(["LuckycardBonus_get01"])],
                          [node("card", (0, 0), [sprite("crops_card_back", 140, 196, 30, collider=True),
                                                 {"type": "UIButtonEvent"}])], active=True))
    glow = node("effect", (0, 200), [particles("#fff2a8", 26, (80.0, 180.0), (8.0, 18.0), order=60, radius=60.0)],
                [node("Particle_glow2", (0, 0), [particles("#ffe27a", 14, order=61),
                                                 {"type": "UIWidgetRenderQ"}])], active=False)
    return node("cropsCard", (0, 0), [], cards + [glow])


def coin():
    pops = [node("fx_farming_coin_0%d" % (i + 1), (0, 0), [particles(c, 20 + 6 * i, order=70 + i)], active=False)
            for i, c in enumerate(["#ffe27a", "#b6f07a", "#ff9ad0"])]
    return node("coin", (0, -40), [anim(["challenge_ResultPointPop", "farming_growvalue"])], [
        node("deco", (0, 0), [sprite("coin_plate", 420, 110, 21, sliced=True)], active=False),
        node("coinIcon", (-150, 0), [sprite("coin_icon", 76, 76, 23), anim(["progressPop"])]),
        node("coinValue", (30, 0), [label(300, 80, 24, 62, "#ffffff", "0", outline="#8a5a0e"), anim(["ScalePop"])], pops),
        node("coinTitle", (0, 78), [label(420, 44, 24, 30, "#7a4a12")]),
    ], active=False)


def info():
    w = 600
    pages = [
        node("open", (-w, 0), [{"type": "UIWidget", "width": w, "height": 200, "depth": 25}],
             [node("pickTitle", (0, 20), [label(560, 120, 26, 36, "#6a3c1a"), locale("farming_pick_text")])]),
        node("crops", (0, 0), [{"type": "UIWidget", "width": w, "height": 200, "depth": 25}],
             [node("cropsTitle", (0, 40), [label(560, 50, 26, 30, "#8a6a4a", bold=False), locale("farming_crops_title")]),
              node("cropsName", (0, -20), [label(560, 70, 26, 48, "#6a3c1a")])], active=False),
        node("cardBonus", (w, 0), [{"type": "UIWidget", "width": w, "height": 200, "depth": 25}], [
            node("bonusTitle", (0, 40), [label(380, 50, 26, 30, "#8a6a4a", bold=False), locale("farming_card_bonus")], [
                button("btn_cardshop", (230, 0), "btn_small", 120, 64, "farming_cardshop_btn", 27)], active=False),
            node("bonusCount", (0, -20), [label(400, 70, 26, 48, "#6a3c1a"), anim(["ScalePop"])])], active=False),
        node("petBonus", (2 * w, 0), [{"type": "UIWidget", "width": w, "height": 200, "depth": 25}], [
            node("bonusTitle", (0, 40), [label(560, 50, 26, 30, "#8a6a4a", bold=False), locale("farming_pet_bonus")]),
            node("bonusCount", (0, -20), [label(400, 70, 26, 48, "#6a3c1a"), anim(["ScalePop"])])], active=False),
        node("result", (3 * w, 0), [{"type": "UIWidget", "width": w, "height": 200, "depth": 25}],
             [node("resultTitle", (0, 0), [label(560, 140, 26, 32, "#6a3c1a")])], active=False),
    ]
    return node("InfoScrollPanel", (0, -250), [
        {"type": "UIPanel", "depth": 3, "clipping": "SoftClip", "clipRegion": [0, 0, w, 220], "clipSoftness": [8, 4]},
        {"type": "UIWidget", "width": w, "height": 220, "depth": 24}],
        [node("scroll", (0, 0), [], pages)])


SLOTS = [(-220, 330), (-110, 400), (0, 420), (110, 400), (220, 330)]


def bonus_panel():
    def fx(name, color, order):
        return node(name, (0, 0), [particles(color, 16, order=order)], active=False)
    cards = [node("slot%d" % i, p, [sprite("slot_card", 104, 144, 40), anim(["farming_slotpop"])], [
        node("img", (0, 0), [{"type": "UITexture", "width": 84, "height": 118, "depth": 41}]),
        fx("fx_farming_cardshow", "#fff2a8", 80), fx("fx_farming_cropfeed", "#b6f07a", 81)], active=False)
        for i, p in enumerate(SLOTS)]
    pets = [node("0%d" % (i + 1), (p[0], p[1] - 10), [sprite("slot_pet", 112, 112, 40), anim(["farming_slotpop"])], [
        node("root", (0, 0), [], [fx("fx_farming_cardshow", "#fff2a8", 80), fx("fx_farming_cropfeed", "#ffc0e0", 81)],
             active=False)], active=False) for i, p in enumerate(SLOTS)]
    return node("BonusPanel", (0, 0), [], [
        node("Card", (-200, -560), [sprite("card_start", 60, 60, 39)], active=False),
        node("BonusCard", (0, 0), [], cards),
        node("Collection", (200, -560), [sprite("pet_start", 60, 60, 39)], active=False),
        node("pets", (0, 0), [], pets)])


def farming():
    fireworks = [node("fireworks%d" % i, (0, 0), [], [
        node("fireworks", (0, 300), [particles(c, 40, (160.0, 320.0), (8.0, 16.0), (0.6, 1.1), 90 + i, 10.0)],
             active=False)]) for i, c in enumerate(["#ffe27a", "#ff9ad0", "#9ad8ff", "#b6f07a", "#ffb46a"])]
    # Scaled to fit the shortest design screen (1136 high) with room for the lobby's bars.
    back = node("Back", (0, 0), [{"type": "UIWidget", "width": 680, "height": 1160, "depth": 1}], scale=0.84, children=[
        node("frame", (0, 0), [sprite("farm_frame", 680, 1160, 2, atlas=FRAME, sliced=True, collider=True)]),
        node("ribbon", (0, 560), [sprite("title_plate", 420, 90, 3, atlas=FRAME, sliced=True)],
             [node("title", (0, 4), [label(380, 60, 4, 40, "#ffffff", outline="#6a3c1a"), locale("farming_title")])]),
        node("meadow", (0, 200), [sprite("meadow", 600, 380, 5, atlas=FRAME, sliced=True)]),
        garden(),
        crop_cards(),
        coin(),
        info(),
        bonus_panel(),
    ] + fireworks + [
        node("fx_reward", (0, 200), [sprite("fx_rays", 560, 560, 6, atlas=FRAME, alpha=0.7)], active=False),
        button("nextBtn", (0, -470), "btn_next", 280, 104, None, 50, [anim(["ScalePop_btn"])]),
        button("adBtn", (150, -470), "btn_ad", 280, 104, "farming_ad_btn", 50, [anim(["ScalePop_btn"])],
               [node("adIcon", (-104, 6), [sprite("ad_icon", 56, 56, 53)])], active=False),
        node("btn_close", (296, 556), [sprite("btn_close", 72, 72, 60, collider=True), {"type": "UIButtonEvent"},
                                       {"type": "HueButtonColor"}]),
    ])
    return {"name": "ui_popup_farming", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupFarming", "popupTween": "Tween", "isKeyBackUsed": False}],
            "children": [back]}


def tutorial():
    w = 600
    pages = [node("page%d" % i, (i * w, 0), [{"type": "UIWidget", "width": w, "height": 820, "depth": 5}], [
        node("picture", (0, 130), [sprite("tutorial_%d" % i, 520, 440, 6)]),
        node("text", (0, -230), [label(540, 220, 7, 30, "#6a3c1a", bold=False), locale("farming_tutorial_%d" % i)])])
        for i in range(3)]
    back = node("Back", (0, 0), [{"type": "UIWidget", "width": w, "height": 1040, "depth": 1}], scale=0.86, children=[
        node("frame", (0, 0), [sprite("farm_frame", 660, 1080, 2, atlas=FRAME, sliced=True, collider=True)]),
        node("ribbon", (0, 500), [sprite("title_plate", 420, 90, 3, atlas=FRAME, sliced=True)],
             [node("title", (0, 4), [label(380, 60, 4, 40, "#ffffff", outline="#6a3c1a"), locale("farming_title")])]),
        node("ContentPanel", (0, 40), [{"type": "UIPanel", "depth": 2, "clipping": "SoftClip",
                                        "clipRegion": [0, 0, w, 840], "clipSoftness": [6, 4]}],
             [node("scroll", (0, 0), [], pages)]),
        button("nextBtn", (0, -440), "btn_small", 280, 104, "farming_tutorial_next", 20),
    ])
    close = node("Close", (255, 430), [sprite("btn_close", 72, 72, 30, collider=True), {"type": "UIButtonEvent"},
                                       {"type": "HueButtonColor"}])
    return {"name": "ui_popup_farming_tutorial", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0},
                           {"type": "UIPopupFarmingTutorial", "popupTween": "Tween", "isKeyBackUsed": False}],
            "children": [back, close]}


for doc in (farming(), tutorial()):
    kit.write_json(os.path.join(OUT, doc["name"] + ".json"), doc)
