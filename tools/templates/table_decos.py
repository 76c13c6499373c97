#!/usr/bin/env python3
"""Writes the decoration objects Tables/TableObject/deco_{id} of the decorated table designs from
deco_3's layout: a garland along the top ("Top") and the bottom ("Bot") of the play area, drawn
by tools/artgen into each design's atlas. Table 55 also lays a band behind its bottom garland
("Bot/bg", its garland again, faint and wider), sized to its picture's aspect when placed.
Rerun after changing the layout."""
import copy
import json
import os

from template_kit import DATA, write_json

DECORATED = [34, 38, 39, 40, 55, 60, 61, 64, 73, 106, 169]
HERE = os.path.join(DATA, "Tables", "TableObject")


def deco(base, tid):
    tree = copy.deepcopy(base)
    tree["name"] = "deco_%d" % tid
    for part in tree["children"]:
        for c in part["components"]:
            if c.get("type") == "UISprite":
                c["atlas"] = "Tables/Table_%d" % tid
                c["sprite"] = c["sprite"].replace("3_", "%d_" % tid, 1)
    if tid == 55:
        bot = next(p for p in tree["children"] if p["name"] == "Bot")
        bot.setdefault("children", []).append({
            "name": "bg", "layer": bot.get("layer", "UI"), "position": [0, 0, 0],
            "components": [{"type": "UISprite", "atlas": "Tables/Table_55", "sprite": "55_deco_bot", "width": 640,
                            "height": 96, "depth": 1, "pivot": "Bottom", "color": "#ffffff80"}],
            "children": []})
    return tree


def main():
    with open(os.path.join(HERE, "deco_3.json"), encoding="utf-8") as f:
        base = json.load(f)
    for tid in DECORATED:
        write_json(os.path.join(HERE, "deco_%d.json" % tid), deco(base, tid), indent=4)


if __name__ == "__main__":
    main()
