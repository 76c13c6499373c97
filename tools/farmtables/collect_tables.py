"""The collection book's two tables and the titles of its collections (imported by
gen_farm_tables.py, which writes them with the farm tables)."""

SEASON, CHALLENGE_SHOP = 1, 3
OBJECT, SKIN = 1, 2
SEASONS = ["valentine", "spring", "festival", "vacance", "halloween", "christmas"]
SKIN_OBJECTS = [2, 4, 6, 7, 10, 16, 17, 58]  # the objects with a look for every season
SKIN_STAR, BUILDING_STAR = 300, 500
CHALLENGE_ID, ETC_ID, CHALLENGE_GROUP, ETC_GROUP = 91, 99, 91, 99

TITLES = {
    1: ["발렌타인 컬렉션", "Valentine Collection", "バレンタインコレクション", "情人节收藏", "情人節收藏", "Colección de San Valentín",
        "Valentinssammlung", "คอลเลกชันวาเลนไทน์", "Bộ sưu tập Valentine", "Koleksi Valentine", "Coleção de Dia dos Namorados",
        "Collection Saint-Valentin"],
    2: ["봄 컬렉션", "Spring Collection", "春のコレクション", "春季收藏", "春季收藏", "Colección de primavera", "Frühlingssammlung",
        "คอลเลกชันฤดูใบไม้ผลิ", "Bộ sưu tập mùa xuân", "Koleksi Musim Semi", "Coleção de primavera", "Collection du printemps"],
    3: ["축제 컬렉션", "Festival Collection", "お祭りコレクション", "庆典收藏", "慶典收藏", "Colección del festival", "Festsammlung",
        "คอลเลกชันเทศกาล", "Bộ sưu tập lễ hội", "Koleksi Festival", "Coleção do festival", "Collection du festival"],
    4: ["바캉스 컬렉션", "Holiday Collection", "バカンスコレクション", "度假收藏", "度假收藏", "Colección de vacaciones", "Feriensammlung",
        "คอลเลกชันวันหยุด", "Bộ sưu tập kỳ nghỉ", "Koleksi Liburan", "Coleção de férias", "Collection des vacances"],
    5: ["할로윈 컬렉션", "Halloween Collection", "ハロウィンコレクション", "万圣节收藏", "萬聖節收藏", "Colección de Halloween",
        "Halloweensammlung", "คอลเลกชันฮาโลวีน", "Bộ sưu tập Halloween", "Koleksi Halloween", "Coleção de Halloween",
        "Collection d'Halloween"],
    6: ["크리스마스 컬렉션", "Christmas Collection", "クリスマスコレクション", "圣诞收藏", "聖誕收藏", "Colección de Navidad",
        "Weihnachtssammlung", "คอลเลกชันคริสต์มาส", "Bộ sưu tập Giáng sinh", "Koleksi Natal", "Coleção de Natal",
        "Collection de Noël"],
    CHALLENGE_ID: ["챌린지 컬렉션", "Challenge Collection", "チャレンジコレクション", "挑战收藏", "挑戰收藏", "Colección del desafío",
                   "Herausforderungssammlung", "คอลเลกชันชาเลนจ์", "Bộ sưu tập thử thách", "Koleksi Tantangan",
                   "Coleção do desafio", "Collection du défi"],
    ETC_ID: ["특별 컬렉션", "Special Collection", "スペシャルコレクション", "特别收藏", "特別收藏", "Colección especial", "Sondersammlung",
             "คอลเลกชันพิเศษ", "Bộ sưu tập đặc biệt", "Koleksi Spesial", "Coleção especial", "Collection spéciale"],
}


def collect_farms():
    rows = [{"id": s + 1, "group": s, "res_icon": f"collect_icon_{n}", "res_img": f"collect_banner_{n}"}
            for s, n in enumerate(SEASONS)]
    rows.append({"id": CHALLENGE_ID, "group": CHALLENGE_GROUP, "res_icon": "collect_icon_challenge",
                 "res_img": "collect_banner_challenge"})
    rows.append({"id": ETC_ID, "group": ETC_GROUP, "res_icon": "collect_icon_etc", "res_img": "collect_banner_etc"})
    return rows


def collect_objects():
    rows = []
    for s in range(6):
        cid = s + 1
        # The season's buildings lead; a season skin's id is its object's id and the season's number.
        for k in range(1, 5):
            rows.append({"cid": cid, "cate": SEASON, "type": OBJECT, "tid": 50000 + 10 * s + k, "star": BUILDING_STAR})
        for oid in SKIN_OBJECTS:
            rows.append({"cid": cid, "cate": SEASON, "type": SKIN, "tid": oid * 10 + s + 1, "star": SKIN_STAR})
    for sid in range(11001, 11027):
        rows.append({"cid": CHALLENGE_ID, "cate": CHALLENGE_SHOP, "type": OBJECT, "tid": sid, "star": 0})
    for sid in (20001, 20002, 20003, 20004):
        rows.append({"cid": ETC_ID, "cate": 0, "type": OBJECT, "tid": sid, "star": 0})
    assert len(rows) == 102, len(rows)
    return rows


def title_texts():
    return [{"id": f"ctitle_{cid}", "text": text} for cid, text in TITLES.items()]
