#!/usr/bin/env python3
"""Writes the look tables (card fronts and backs, tables, their texts, sets, collect steps and
collections) into data/JsonData. Deterministic: the same script writes the same files."""
import json
import os
import sys

from themes import COLLECTION_NAME, KIND_INFO, THEMES

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "JsonData")

FRONTS = list(range(1001, 1029)) + [1065, 1193]
BACKS = list(range(2001, 2050)) + [2238]
TABLES = list(range(1, 41)) + [52, 55, 56, 60, 61, 64, 73, 74, 106, 169]
# Fronts sold only in the shop's packages; listed after the backs, so the rows before them stand.
PACKAGE_FRONTS = [1030, 1075, 1090]
# The back and tables sold only in packages, after those again.
PACKAGE_BACKS = [2090]
PACKAGE_TABLES = [62, 65, 67, 90]

# Looks sold in the shop's packages (ExportShopPackage `val`).
IAP = {12, 30, 40, 61, 64, 73, 2022, 2025, 2030, 2040} | set(PACKAGE_FRONTS + PACKAGE_BACKS + PACKAGE_TABLES)
DOWNLOAD = 1020
WELCOME = {1065, 2019, 74}
FREE = {1001, 2001, 1}
DECO = {3, 34, 38, 39, 40, 55, 60, 61, 64, 73, 106, 169}

# Unlock kinds whose records the game keeps, with a target range: (kind, low, step). The targets
# lie past what a new player has, so a look becomes buyable as the player gets on.
UNLOCKS = [(3, 12, 2), (4, 12, 2), (5, 20, 5), (7, 8, 2), (8, 3000, 500), (10, 8, 2), (12, 5, 1), (13, 60, 20),
           (14, 60, 20), (15, 30, 10), (16, 10, 5), (17, 10, 5), (18, 10, 5), (19, 10, 5), (20, 20, 10), (21, 20, 10),
           (22, 20, 10), (23, 20, 10), (24, 5, 1), (25, 30, 10), (26, 15, 5), (32, 30, 10), (101, 16, 2),
           (102, 16, 2), (103, 16, 2), (104, 16, 2), (100, 12, 2)]
# Price kinds besides STAR, one look of each in every `len` looks.
PRICE_CYCLE = [2, 1, 12, 2, 3, 2, 5, 2, 6, 7, 2, 8, 2, 9, 10, 2, 11, 2, 12, 2]


def theme_of(look_id):
    if look_id < 1000:
        return (look_id * 7 + 3) % len(THEMES)
    if look_id < 2000:
        return (look_id - 1001) % len(THEMES) if look_id < 1100 else (look_id * 3) % len(THEMES)
    return (look_id - 2001) % len(THEMES) if look_id < 2100 else (look_id * 5) % len(THEMES)


def row(look_id, n, is_table):
    r = {"id": look_id, "price": 0, "pricekind": 0, "priceinfo": "", "unlockkind": 0, "unlockvalue": 0,
         "unlocketc": "", "sort": 1000 - n}
    if look_id in FREE:
        pass
    elif look_id in IAP:
        r["pricekind"] = 4
    elif look_id == DOWNLOAD:
        r.update(unlockkind=1, priceinfo="https://cardstead.example/more-games", unlocketc="download_game_name")
    elif look_id in WELCOME:
        r["pricekind"] = 10
    else:
        pk = PRICE_CYCLE[n % len(PRICE_CYCLE)]
        r["pricekind"] = pk
        star_price = 50 + (n * 37) % 12 * 50
        if pk in (5, 7, 8, 11):
            r["price"] = 0
        elif pk == 12:
            r["price"] = 20 + (n * 13) % 7 * 10
        elif pk in (3, 6, 9, 10):
            r["price"] = 0
        else:
            r["price"] = star_price
        if pk == 3:
            r["unlockvalue"] = 3 + n % 12
        if pk == 7:
            r["unlocketc"] = str(n % 6)
        if pk == 8:
            r.update(unlockkind=202, unlocketc=str(n % 2))
        if pk in (0, 1, 2, 12):
            kind, low, step = UNLOCKS[n % len(UNLOCKS)]
            r["unlockkind"] = kind
            r["unlockvalue"] = low + step * (n % 4)
    if is_table:
        hue = theme_of(look_id)
        r.update(newtable=1 if 52 <= look_id else 0, usedeco=look_id in DECO, showlogo=look_id not in DECO,
                 color=table_color(look_id), effect=TOUCH_EFFECTS.get(look_id, ""))
    else:
        r["newcard"] = 1 if look_id in (1065, 1193, 2238) or look_id >= 2045 else 0
    r["sdate"] = ""
    r["use"] = True
    return r


# The tables whose touches play their own particles (TableTouchEff/ templates).
TOUCH_EFFECTS = {2: "TouchEffect_Bubble", 3: "TouchEffect_Ember"}


def table_color(look_id):
    # A felt's own colour, spread round the hue circle by id.
    import colorsys
    h = (look_id * 0.137) % 1.0
    r, g, b = colorsys.hsv_to_rgb(h, 0.55, 0.45 + (look_id % 5) * 0.04)
    return "%.3f,%.3f,%.3f,1" % (r, g, b)


def texts(look_id, kind):
    t = THEMES[theme_of(look_id)]
    return {"id": look_id, "name": list(t), "info": [KIND_INFO[kind][i].format(t[i]) for i in range(12)]}


def main():
    os.makedirs(ROOT, exist_ok=True)
    kept = {}
    path = os.path.join(ROOT, "ExportTableProperty.json")
    if os.path.exists(path):
        for r in json.load(open(path, encoding="utf-8")):
            if r["id"] == 1:
                kept[r["id"]] = r
    cards = [row(i, n, False) for n, i in enumerate(FRONTS + BACKS + PACKAGE_FRONTS + PACKAGE_BACKS)]
    tables = [kept.get(i) or row(i, n, True) for n, i in enumerate(TABLES + PACKAGE_TABLES)]
    for t in tables:
        if t["id"] in DECO:
            t["usedeco"], t["showlogo"] = True, False
        if t["id"] >= 52:
            t["newtable"] = 1
    card_text = [texts(i, "front" if i < 2000 else "back") for i in FRONTS + BACKS + PACKAGE_FRONTS + PACKAGE_BACKS]
    table_text = [texts(i, "table") for i in TABLES + PACKAGE_TABLES]
    sets = [{"id": 1, "front": 1065, "back": 2019, "table": 74}]
    for k in range(19):
        sets.append({"id": k + 2, "front": FRONTS[3 + k % (len(FRONTS) - 3)], "back": BACKS[(k * 3 + 1) % len(BACKS)],
                     "table": TABLES[(k * 7 + 2) % len(TABLES)]})
    owned_max = len(FRONTS + BACKS + PACKAGE_FRONTS + PACKAGE_BACKS + TABLES + PACKAGE_TABLES)
    collect = [{"id": i, "count": i, "bonus": i * 2 + (i // 10) * 5, "type": 0} for i in range(1, owned_max + 1)]
    collections, ctext = [], []
    looks = FRONTS + BACKS + TABLES
    for c in range(20):
        size = 3 + c % 3
        members = [looks[(c * 11 + m * 29) % len(looks)] for m in range(size)]
        collections.append({"id": c + 1, "bonus": 5 + size * 5, "sort": 100 - c, "card": members})
        t = THEMES[(c * 3 + 4) % len(THEMES)]
        ctext.append({"id": "collection_name_%d" % (c + 1), "text": [COLLECTION_NAME[i].format(t[i]) for i in range(12)]})
    write("ExportCardProperty", cards)
    write("ExportTableProperty", tables)
    write("ExportCardText", card_text)
    write("ExportTableText", table_text)
    write("ExportCardSet", sets)
    write("ExportCardCollect", collect)
    write("ExportTableCollect", [])
    write("ExportCardCollection", collections)
    write("ExportCardCollectionText", ctext)


def write(name, rows):
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n")


if __name__ == "__main__":
    main()
