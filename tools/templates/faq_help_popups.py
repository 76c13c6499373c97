#!/usr/bin/env python3
"""Writes the help pages the settings' Help tab opens that no feature ships yet into data/UIPopup:
the season event's (ui_popup_seasonevent_help, also opened by the pets book) and the farm hand's
gift's (ui_popup_randombox_help), in the reward boxes' help look: a ribbon, a picture, a text, a
close and an Ok button. Rerun after changing the layout."""
import os

import template_kit as kit
from template_kit import label, locale, node
from rewards_popups import button, round_button, sprite, title_ribbon

OUT = os.path.join(kit.DATA, "UIPopup")

PAGES = [
    ("ui_popup_seasonevent_help", "faq_seasonevent", "seasonevent_help_text", ("sign_season", 170, 170, "UI/Lobby")),
    ("ui_popup_randombox_help", "randombox_title", "randombox_help_text", ("randombox_cart", 270, 180, "UI/Rewards")),
]


def help_page(name, title_key, text_key, picture):
    # The reward boxes' page, its text given the room between the picture and the Ok button.
    art, w, h, atlas = picture
    children = [
        node("frame", (0, 0), [sprite("bank_frame", 600, 760, 2, kind="Sliced", collider=True)]),
        title_ribbon(360, title_key),
        round_button("close", (262, 350), "btn_close", 80, 20),
        node("picture", (0, 190), [sprite(art, w, h, 5, atlas=atlas)]),
        node("text", (0, -80), [label(530, 300, 6, 26, "#5a3418", bold=False), locale(text_key)]),
        button("ok", (0, -310), "btn_green", 260, 96, "starbank_help_ok", 10),
    ]
    return {"name": name, "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 0}, {"type": "UIPopupRewardHelp", "popupTween": "Tween"}],
            "children": [node("Back", (0, 0), [{"type": "UIWidget", "width": 600, "height": 760, "depth": 1}],
                              children=children)]}


def main():
    for name, title, text, picture in PAGES:
        kit.write_json(os.path.join(OUT, name + ".json"), help_page(name, title, text, picture))


if __name__ == "__main__":
    main()
