#!/usr/bin/env python3
"""Writes the item shop's show-more bar, the older-package cell and the resale notice for the
720 x 1280 design screen. Rerun after changing the layout."""
import json
import os

import template_kit as kit
from template_kit import label, locale, node, sprite, widget

DATA = kit.DATA
COMMON = "UI/Common"
ICONS = "UI/Icons"
WHITE = "#ffffff"
INK = kit.INK
RED = "#e04a44"


def write(path, tree):
    kit.write_json(os.path.join(DATA, path + ".json"), tree)


def drag():
    return {"type": "UIDragScrollView"}


def button_event():
    return {"type": "UIButtonEvent"}


def show_more():
    """The bar under the featured packages; its clipped panel unfolds the rest."""
    return node("ui_shop_showmore", components=[widget(580, 90, 20)], children=[
        node("ui_panel_bg", (0, 45), [sprite("panel_white", 600, 90, 18, COMMON, sliced=True, pivot="Top")]),
        # The back flips with the fold; the label stays upright beside it.
        node("bg", (0, 0), [sprite("panel_light", 560, 76, 21, COMMON, sliced=True, collider=True), button_event(),
                            drag()]),
        node("Label", (-20, 0), [label(400, 44, 23, 28, INK), locale("shop_more_packages")]),
        node("btn_arrow", (230, 0), [widget(80, 76, 22, collider=True), button_event(), drag()], children=[
            node("icon", (0, 0), [sprite("collect_arrow", 48, 36, 24, "UI/Collection")]),
        ]),
        node("panel", (0, 0), [{"type": "UIPanel", "depth": 3, "clipping": "SoftClip", "clipRegion": [0, 0, 600, 0],
                                "clipSoftness": [4, 8]}], active=False),
    ])


def past_item():
    """One older package, folded to its header: the slide bar opens or closes the body."""
    return node("ui_shop_package_past_item", components=[widget(580, 120, 20)], children=[
        node("ui_head", (0, 0), [sprite("panel_light", 580, 110, 21, COMMON, sliced=True, collider=True), drag()],
             children=[
                 node("ui_title", (-40, 16), [label(420, 40, 23, 28, INK, align="Left")]),
                 node("ui_subject", (-40, -22), [label(420, 30, 23, 20, RED, bold=False, align="Left")]),
                 node("btn_slide", (240, 0), [widget(80, 90, 24, collider=True), button_event(), drag()], children=[
                     node("icon", (0, 0), [sprite("collect_arrow", 48, 36, 25, "UI/Collection")]),
                 ]),
             ]),
        node("ui_body", (0, -190), [sprite("panel_white", 580, 260, 19, COMMON, sliced=True)], active=False, children=[
            node("ui_product", (-170, 10), [sprite("icon_star", 160, 160, 22, ICONS, collider=True), button_event(),
                                             drag()], scale=1.1, children=[
                node("touch_effect", (0, 0), [{"type": "UITexture", "width": 160, "height": 160, "depth": 23,
                                               "shader": "Unlit/Transparent Colored Additive"}],
                     active=False),
            ]),
            node("ui_info", (80, 40), [label(360, 110, 23, 22, "#7a5a40", bold=False)]),
            node("btn_price", (80, -80), [sprite("btn_green", 240, 70, 24, COMMON, sliced=True, collider=True),
                                          button_event(), {"type": "HueButtonColor"}, drag()], children=[
                node("value", (0, 2), [label(220, 50, 25, 28, WHITE)]),
            ]),
        ]),
    ])


def resale():
    """The notice of an older package back on sale for a week."""
    panel = {"type": "UIPanel", "depth": 0}
    return {"name": "ui_popup_shop_resale", "layer": "UI",
            "components": [panel, {"type": "UIPopupShopResale", "popupTween": "Tween"}],
            "children": [
                node("ui_bg", (0, 0), [sprite("popup_frame", 580, 760, 0, COMMON, sliced=True, collider=True)],
                     children=[
                         node("ui_ribbon", (0, 330), [sprite("popup_ribbon", 480, 90, 8, COMMON, sliced=True)],
                              children=[node("Label", (0, 6), [label(400, 50, 9, 32, WHITE, outline="#8a2a1a"),
                                                               locale("shop_resale_title")])]),
                         node("btn_close", (262, 352), [sprite("btn_red", 70, 70, 10, COMMON, sliced=True,
                                                               collider=True), button_event(),
                                                        {"type": "HueButtonColor"}],
                              children=[node("x", (0, 2), [label(56, 56, 11, 32, WHITE, text="X")])]),
                     ]),
                node("ui_content", (0, 30), children=[
                    node("ui_subject", (0, 230), [label(480, 50, 5, 34, INK)]),
                    node("ui_desc", (0, 186), [label(480, 36, 5, 22, "#7a5a40", bold=False),
                                               locale("shop_resale_desc")]),
                    node("ui_glow", (0, 40), [sprite("panel_white", 300, 250, 3, COMMON, sliced=True)]),
                    node("ui_product", (0, 40), [sprite("icon_star", 220, 220, 4, ICONS)]),
                    node("ui_info", (0, -125), [label(480, 60, 5, 22, "#7a5a40", bold=False)]),
                    node("ui_timebox", (0, -190), [sprite("panel_dark", 320, 56, 5, COMMON, sliced=True)], children=[
                        node("ui_time", (0, 0), [label(300, 44, 6, 28, WHITE)]),
                    ]),
                ]),
                node("btn_ok", (0, -290), [sprite("btn_green", 260, 84, 6, COMMON, sliced=True, collider=True),
                                           button_event(), {"type": "HueButtonColor"}], children=[
                    node("label", (0, 2), [label(220, 44, 7, 30, WHITE, text="OK"), locale("btn_confirm")]),
                ]),
            ]}


def star_bank_banner():
    """The star page's banner while the star bank runs: a tap opens the bank."""
    active = node("Active", (0, 0), [sprite("panel_light", 580, 100, 21, COMMON, sliced=True, collider=True), button_event(),
                                     drag(), {"type": "Animation", "playAutomatically": False,
                                              "clips": ["starbank_shop_in", "starbank_shop_idle"]}], children=[
        node("icon", (-236, 0), [sprite("star3", 96, 85, 23, ICONS)]),
        node("Label", (-30, 20), [label(300, 40, 23, 30, INK, align="Left"), locale("starbank_title")]),
        node("Time", (-30, -22), [sprite("panel_dark", 300, 38, 22, COMMON, sliced=True)], children=[
            node("Time", (0, 0), [label(280, 32, 23, 24, WHITE)]),
        ]),
        node("hotTime", (216, 18), [sprite("bank_hottime", 110, 52, 24, "UI/Rewards")], active=False),
    ])
    return node("ui_bankBanner", (0, 300), [widget(600, 100, 20)], [active], active=False)


def patch_shop():
    """Puts the banner into the shop popup in place of its stand-in."""
    path = os.path.join(DATA, "UIPopup/ui_popup_shop.json")
    with open(path, encoding="utf-8") as f:
        tree = json.load(f)

    def swap(n):
        kids = n.get("children", [])
        for i, c in enumerate(kids):
            if c.get("name") == "ui_bankBanner":
                kids[i] = star_bank_banner()
                return True
            if swap(c):
                return True
        return False

    swap(tree)
    kit.write_json(path, tree)


ADDITIVE = "Unlit/Transparent Colored Additive"


def season_product():
    """The season package's product block: its amount, the three designs it holds under the
    contents line, and the event coin line."""
    def design(name, x, key):
        return node(name, (x, 0), [{"type": "UITexture", "width": 130, "height": 130, "depth": 6}], children=[
            node("frame", (0, 0), [sprite("panel_white", 150, 150, 5, COMMON, sliced=True)]),
            node("kind", (0, -92), [label(150, 32, 6, 20, INK), locale(key)]),
        ])
    return node("ui_product", (0, 60), children=[
        node("ui_star", (60, 160), [label(300, 44, 5, 30, INK)], children=[
            node("ui_image", (-190, 0), [sprite("icon_star", 64, 64, 5, ICONS)]),
        ]),
        node("ui_card_back", (0, 95), [label(500, 36, 5, 22, INK, bold=False)], children=[
            node("ui_image", (0, -110), children=[
                design("ui_image_table", -170, "table"), design("ui_image_front", 0, "front"),
                design("ui_image_back", 170, "back"),
            ]),
        ]),
        # The coin leads its line, the text starting beside it.
        node("ui_ticket", (30, -175), [label(420, 36, 5, 22, INK, bold=False, align="Left")], children=[
            node("ui_image", (-240, 0), [sprite("icon_eventcoin", 40, 40, 5, ICONS)]),
        ]),
    ])


def patch_packages():
    """The season package popup takes its product block (no slot row); the package cell and the
    package popups' slots draw their table's touch picture additively."""
    path = os.path.join(DATA, "UIPopup/ui_popup_shop_package_info_season.json")
    with open(path, encoding="utf-8") as f:
        tree = json.load(f)
    # The popup shows the season package unless its opener names another.
    for c in tree["components"]:
        if c["type"] == "UIPopupShopPackageInfoSeason":
            c["shopId"] = 178
    pkg = next(c for c in tree["children"] if c["name"] == "ui_package")
    pkg["children"] = [season_product() if c["name"] == "ui_product" else c for c in pkg["children"]
                       if c["name"] != "ui_slots"]
    kit.write_json(path, tree)

    def additive(n):
        if n["name"] == "touch_effect":
            for c in n.get("components", []):
                if c["type"] == "UITexture":
                    c["shader"] = ADDITIVE
        for c in n.get("children", []):
            additive(c)
    for name in ("ui_shop_package_item", "ui_popup_shop_package_info", "ui_popup_shop_package_info_preview"):
        path = os.path.join(DATA, "UIPopup", name + ".json")
        with open(path, encoding="utf-8") as f:
            tree = json.load(f)
        if name == "ui_shop_package_item":
            picture = next(c for c in tree["children"] if c["name"] == "ui_picture")
            if not any(c["name"] == "touch_effect" for c in picture["children"]):
                picture["children"].insert(0, node("touch_effect", (0, 0), [
                    {"type": "UITexture", "width": 150, "height": 150, "depth": 23}], active=False))
            # Softer over the package's picture than over a bare table.
            next(c for c in picture["children"] if c["name"] == "touch_effect")["components"][0]["alpha"] = 0.7
        additive(tree)
        kit.write_json(path, tree)


def clip(name, length, curves):
    kit.write_json(os.path.join(DATA, "Animations", name + ".json"),
                   {"length": length, "curves": [{"path": p, "property": prop, "keys": keys} for p, prop, keys in curves]})


def clips():
    clip("starbank_shop_in", 0.35, [("", "localScale.x", [[0, 0.6], [0.25, 1.06], [0.35, 1]]),
                                    ("", "localScale.y", [[0, 0.6], [0.25, 1.06], [0.35, 1]])])
    clip("starbank_shop_idle", 1.6, [("icon", "localEulerAngles.z", [[0, 0], [0.4, -8], [0.8, 0], [1.2, 8], [1.6, 0]])])


if __name__ == "__main__":
    write("UIPopup/ui_shop_showmore", show_more())
    write("UIPopup/ui_shop_package_past_item", past_item())
    write("UIPopup/ui_popup_shop_resale", resale())
    patch_shop()
    patch_packages()
    clips()
