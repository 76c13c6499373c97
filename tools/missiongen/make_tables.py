#!/usr/bin/env python3
"""Writes the daily-mission and achievement tables into data/JsonData (run from the repo root)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from phrases import GAMES, P, T  # noqa: E402

OUT = "data/JsonData"
LANGS = 12


def fill(template, game=None):
    return [template[i].replace("{g}", GAMES[game][i]) if game is not None else template[i] for i in range(LANGS)]


# Daily missions: kind -> (phrase key, game or None, level rows).
DAILY = {
    1: ("win_g", 0, [[1, 2, 3], [2, 3, 4]]),
    2: ("win_g", 1, [[1, 2, 3], [2, 3, 4]]),
    3: ("win_g", 2, [[1, 2, 3], [2, 3, 4]]),
    4: ("win_g", 3, [[1, 2, 3], [2, 3, 4]]),
    5: ("win_any", None, [[2, 4, 6], [3, 5, 8]]),
    6: ("streak", None, [[2, 3, 4]]),
    7: ("combo", None, [[5, 10, 15], [10, 15, 20]]),
    8: ("hint", None, [[2, 4, 6]]),
    9: ("undo", None, [[3, 5, 8]]),
    10: ("video", None, [[1, 2, 3]]),
    11: ("deck", None, [[1, 2, 3]]),
    12: ("hard", None, [[1, 2, 3]]),
    13: ("shop", None, [[1, 1, 1]]),
    14: ("lucky", None, [[1, 2, 3], [2, 3, 4]]),
    16: ("magic", None, [[1, 2, 3]]),
    17: ("stars_g", 0, [[5, 10, 15], [10, 15, 20]]),
    18: ("stars_g", 1, [[5, 10, 15], [10, 15, 20]]),
    19: ("stars_g", 2, [[5, 10, 15], [10, 15, 20]]),
    20: ("stars_g", 3, [[5, 10, 15], [10, 15, 20]]),
    21: ("noitem", None, [[1, 2, 3], [2, 3, 4]]),
}
WIN_ALL_GAME = 15


def daily_tables():
    rows, texts = [], []
    for kind, (key, game, levels) in DAILY.items():
        tid, cid = 100 + kind, 200 + kind
        for level in levels:
            rows.append({"tid": tid, "cid": cid, "mid": kind, "level": level, "unlock": 0})
        texts.append({"id": tid, "text": fill(T[key], game)})
        texts.append({"id": cid, "text": fill(P[key], game)})
    # The all-games kind is never drawn; its text is kept for saves that hold one.
    texts.append({"id": 200 + WIN_ALL_GAME, "text": fill(P["allgame"])})
    texts.append({"id": 100 + WIN_ALL_GAME, "text": fill(P["allgame"])})
    texts.sort(key=lambda r: r["id"])
    prop = [{"mpercent": 30, "hpercent": 15, "mterms": 10, "hterms": 15,
             "lcoin": 100, "mcoin": 200, "hcoin": 400, "lmagic": 1, "mmagic": 2, "hmagic": 3,
             "lhint": 1, "mhint": 2, "hhint": 3, "lundo": 1, "mundo": 2, "hundo": 3}]
    return rows, texts, prop


# Achievements: kind -> (phrase key, game or None, five targets).
ACHIEVE = {
    1: ("playtime", None, [60, 300, 1000, 3000, 10000]),
    2: ("streak", None, [3, 5, 10, 15, 20]),
    3: ("win_any", None, [10, 50, 200, 500, 1000]),
    4: ("win_g", 0, [5, 25, 100, 300, 700]),
    5: ("win_g", 1, [5, 25, 100, 300, 700]),
    6: ("win_g", 2, [5, 25, 100, 300, 700]),
    7: ("win_g", 3, [5, 25, 100, 300, 700]),
    8: ("lucky", None, [5, 20, 50, 100, 200]),
    9: ("hard", None, [5, 20, 50, 100, 300]),
    10: ("farmcoin", None, [10, 50, 200, 500, 1000]),
    11: ("daily", None, [10, 50, 150, 400, 1000]),
    12: ("days", None, [3, 7, 14, 30, 60]),
    13: ("morning", None, [5, 20, 50, 100, 200]),
    14: ("dawn", None, [5, 20, 50, 100, 200]),
    15: ("fronts", None, [3, 5, 10, 15, 20]),
    16: ("backs", None, [3, 5, 10, 20, 30]),
    17: ("magic", None, [10, 50, 100, 300, 500]),
    18: ("hint", None, [10, 50, 100, 300, 500]),
    19: ("undo", None, [10, 50, 100, 300, 500]),
    20: ("treasure", None, [5, 20, 50, 100, 200]),
    23: ("chance", None, [5, 20, 50, 100, 200]),
    24: ("chweek", None, [3, 10, 30, 60, 100]),
    25: ("chspecial", None, [3, 10, 30, 60, 100]),
    26: ("randombox", None, [5, 20, 50, 100, 200]),
    27: ("master", None, [3, 10, 30, 60, 100]),
    28: ("delcrops", None, [5, 20, 50, 100, 200]),
    29: ("delreward", None, [5, 20, 50, 100, 200]),
    30: ("horse", None, [1, 3, 5, 10, 20]),
    31: ("chicken", None, [1, 3, 5, 10, 20]),
    32: ("sheep", None, [1, 3, 5, 10, 20]),
    33: ("cattle", None, [1, 3, 5, 10, 20]),
    34: ("pets", None, [1, 2, 3, 4, 6]),
    35: ("tables", None, [3, 5, 10, 20, 30]),
    36: ("skins", None, [1, 2, 3, 5, 8]),
    37: ("season", None, [1, 3, 5, 10, 20]),
    38: ("collections", None, [1, 3, 5, 10, 15]),
    99: ("link", None, [1, 2, 3, 4, 5]),
}
POINTS = [5, 10, 15, 20, 30]
CARD_TARGETS, CARD_POINTS = [10, 30, 100], [5, 10, 20]


def category(aid):
    if aid == 10 or 28 <= aid <= 33:
        return 1
    if aid in (15, 16) or 34 <= aid <= 38:
        return 2
    return 0


def achieve_tables():
    cards = json.load(open(os.path.join(OUT, "ExportCardProperty.json"), encoding="utf-8"))
    fronts = [r["id"] for r in cards if r["id"] < 2000]
    backs = [r["id"] for r in cards if r["id"] >= 2000]
    main, levels, texts = [], [], []
    for kind, (key, game, targets) in ACHIEVE.items():
        main.append({"aid": kind, "tid": 1000 + kind, "atype": kind, "target": 0, "category": category(kind)})
        levels += [{"aid": kind, "lv": i, "val": v, "reward": POINTS[i]} for i, v in enumerate(targets)]
        texts.append({"id": 1000 + kind, "text": fill(P[key], game)})
    aid = 100000
    for kind, ids, key in ((21, fronts, "front_play"), (22, backs, "back_play")):
        texts.append({"id": 1000 + kind, "text": fill(P[key])})
        for card in ids:
            main.append({"aid": aid, "tid": 1000 + kind, "atype": kind, "target": card, "category": 0})
            levels += [{"aid": aid, "lv": i, "val": v, "reward": CARD_POINTS[i]} for i, v in enumerate(CARD_TARGETS)]
            aid += 1
    texts.sort(key=lambda r: r["id"])
    # The player's levels: every third pays a look, a farm object or a pet; the rest stars,
    # item sets, tickets and challenge points.
    specials = [(9, 1015), (8, 15), (10, 2005), (60, 40001), (150, 101), (10, 2019), (8, 35), (60, 40002),
                (150, 102), (9, 1065), (60, 40003), (150, 103), (10, 2045), (8, 74), (60, 40004), (150, 104),
                (60, 40005), (150, 105), (60, 40006), (150, 106)]
    plain = [(2, 10), (20, 1), (100, 1), (1000, 5)]
    rewards, s, p = [], 0, 0
    for rid in range(1, 61):
        if rid % 3 == 0:
            rtype, amount = specials[s]
            s += 1
        else:
            rtype, amount = plain[p % len(plain)]
            if rtype == 2:
                amount = 10 + 5 * (p // len(plain))
            p += 1
        rewards.append({"rid": rid, "exp": 50 + 10 * (rid - 1), "rtype": rtype, "amount": amount})
    return main, levels, rewards, texts


def write(name, rows):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    rows, texts, prop = daily_tables()
    write("ExportDailyMission", rows)
    write("ExportDailyMissionText", texts)
    write("ExportDailyMissionProperty", prop)
    main, levels, rewards, atexts = achieve_tables()
    write("ExportAchieveMain", main)
    write("ExportAchieveLevel", levels)
    write("ExportAchieveReward", rewards)
    write("ExportAchieveText", atexts)
    print(len(rows), len(texts), len(main), len(levels), len(rewards), len(atexts))
