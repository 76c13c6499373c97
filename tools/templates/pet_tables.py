#!/usr/bin/env python3
"""Writes the pet table (data/JsonData/ExportFarmPets) and the special mission tables
(ExportPetMissionMain, ExportPetMissionData, ExportPetMissionText). The pets' farm texts and
their houses' steps, objects and texts are rows of the farm tables, which
tools/farmtables/gen_farm_tables.py writes from pet_rows() and house_rows(): rerun both after
changing the rows."""
import json
import os

import pet_mission_stories
import pet_mission_texts
from challenge_shop_tables import PETS as CHALLENGE_PETS

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data", "JsonData")

# ko en ja zh-Hans zh-Hant es de th vi id pt fr
SPECIES = {
    "dog": ["강아지", "Puppy", "子犬", "小狗", "小狗", "Perrito", "Welpe", "ลูกหมา", "Cún con", "Anak Anjing", "Cachorrinho", "Chiot"],
    "cat": ["고양이", "Kitten", "子猫", "小猫", "小貓", "Gatito", "Kätzchen", "ลูกแมว", "Mèo con", "Anak Kucing", "Gatinho", "Chaton"],
    "pig": ["아기돼지", "Piglet", "子ブタ", "小猪", "小豬", "Cerdito", "Ferkel", "ลูกหมู", "Heo con", "Anak Babi", "Leitão", "Porcelet"],
    "duck": ["오리", "Duckling", "アヒル", "小鸭", "小鴨", "Patito", "Entchen", "ลูกเป็ด", "Vịt con", "Anak Bebek", "Patinho", "Caneton"],
    "goat": ["염소", "Goat", "ヤギ", "山羊", "山羊", "Cabra", "Ziege", "แพะ", "Dê", "Kambing", "Cabra", "Chèvre"],
    "rabbit": ["토끼", "Bunny", "ウサギ", "兔子", "兔子", "Conejito", "Häschen", "กระต่าย", "Thỏ", "Kelinci", "Coelhinho", "Lapin"],
    "hedgehog": ["고슴도치", "Hedgehog", "ハリネズミ", "刺猬", "刺蝟", "Erizo", "Igel", "เม่น", "Nhím", "Landak", "Ouriço", "Hérisson"],
    "fox": ["여우", "Fox", "キツネ", "狐狸", "狐狸", "Zorro", "Fuchs", "จิ้งจอก", "Cáo", "Rubah", "Raposa", "Renard"],
    "boat": ["돛단배", "Sailboat", "ヨット", "帆船", "帆船", "Velero", "Segelboot", "เรือใบ", "Thuyền buồm", "Perahu Layar", "Veleiro", "Voilier"],
    "swimmer": ["수영객", "Swimmer", "スイマー", "游泳者", "泳客", "Nadador", "Schwimmer", "นักว่ายน้ำ", "Người bơi", "Perenang", "Nadador", "Nageur"],
    "seal": ["물개", "Seal", "アザラシ", "海豹", "海豹", "Foca", "Robbe", "แมวน้ำ", "Hải cẩu", "Anjing Laut", "Foca", "Phoque"],
    "bird": ["새", "Bird", "小鳥", "小鸟", "小鳥", "Pájaro", "Vogel", "นก", "Chim", "Burung", "Pássaro", "Oiseau"],
    "balloon": ["열기구", "Balloon", "気球", "热气球", "熱氣球", "Globo", "Ballon", "บอลลูน", "Khinh khí cầu", "Balon Udara", "Balão", "Montgolfière"],
    "kite": ["연", "Kite", "凧", "风筝", "風箏", "Cometa", "Drachen", "ว่าว", "Diều", "Layang-layang", "Pipa", "Cerf-volant"],
}
# One word per coat colour of the art (tools/artgen/pet_art.cpp kFur), then the moon pets' word.
ADJ = [
    ["갈색", "Brown", "茶色の", "棕色", "棕色", "marrón", "Braunes", "สีน้ำตาล", "nâu", "Cokelat", "marrom", "brun"],
    ["하얀", "White", "白い", "白色", "白色", "blanco", "Weißes", "สีขาว", "trắng", "Putih", "branco", "blanc"],
    ["까만", "Black", "黒い", "黑色", "黑色", "negro", "Schwarzes", "สีดำ", "đen", "Hitam", "preto", "noir"],
    ["황금", "Golden", "金色の", "金色", "金色", "dorado", "Goldenes", "สีทอง", "vàng", "Emas", "dourado", "doré"],
    ["주황", "Orange", "オレンジの", "橙色", "橙色", "naranja", "Oranges", "สีส้ม", "cam", "Oranye", "laranja", "orange"],
    ["밤색", "Chestnut", "栗色の", "栗色", "栗色", "castaño", "Kastanien-", "สีเกาลัด", "màu hạt dẻ", "Cokelat Tua", "castanho", "châtain"],
    ["회색", "Grey", "灰色の", "灰色", "灰色", "gris", "Graues", "สีเทา", "xám", "Abu-abu", "cinza", "gris"],
    ["생강색", "Ginger", "しょうが色の", "姜黄", "薑黃", "canela", "Rotes", "สีขิง", "màu gừng", "Jahe", "ruivo", "roux"],
    ["초록", "Green", "緑の", "绿色", "綠色", "verde", "Grünes", "สีเขียว", "xanh lá", "Hijau", "verde", "vert"],
    ["파란", "Blue", "青い", "蓝色", "藍色", "azul", "Blaues", "สีฟ้า", "xanh dương", "Biru", "azul", "bleu"],
    ["분홍", "Pink", "ピンクの", "粉色", "粉色", "rosa", "Rosa", "สีชมพู", "hồng", "Merah Muda", "rosa", "rose"],
    ["보라", "Purple", "紫の", "紫色", "紫色", "morado", "Lila", "สีม่วง", "tím", "Ungu", "roxo", "violet"],
    ["달빛", "Moonlit", "月明かりの", "月光", "月光", "lunar", "Mond-", "แสงจันทร์", "ánh trăng", "Bulan", "lunar", "lunaire"],
]
ADJ_FIRST = {0, 1, 2, 3, 4, 6, 9}  # languages whose adjective leads


def name_of(species, adj):
    out = []
    for i in range(12):
        a, s = ADJ[adj][i], SPECIES[species][i]
        out.append(("%s %s" % (a, s)) if i in ADJ_FIRST else ("%s %s" % (s, a)))
    for i in (2, 3, 4):  # no blank in Japanese and Chinese
        out[i] = out[i].replace(" ", "")
    out[7] = "%s%s" % (SPECIES[species][7], ADJ[adj][7])
    return out


DESC = {
    "FARM": ["농장을 돌아다니며 모두를 반겨요.", "It wanders the farm and greets everyone.", "農場を歩き回ってみんなにあいさつします。",
             "在农场里四处走动，向大家问好。", "在農場裡四處走動，向大家問好。", "Recorre la granja saludando a todos.",
             "Es streift über den Hof und begrüßt alle.", "เดินเล่นรอบฟาร์มและทักทายทุกคน", "Đi dạo quanh nông trại và chào mọi người.",
             "Berkeliling pertanian dan menyapa semua orang.", "Passeia pela fazenda e cumprimenta todos.", "Il se promène à la ferme et salue tout le monde."],
    "SEA": ["바닷길을 따라 유유히 떠다녀요.", "It drifts along the sea lanes.", "海の道をのんびり進みます。", "沿着海路悠闲地漂流。", "沿著海路悠閒地漂流。",
            "Navega tranquilo por las rutas del mar.", "Es zieht gemächlich über die Seewege.", "ล่องลอยไปตามเส้นทางทะเล", "Thong thả trôi theo đường biển.",
            "Melaju santai di jalur laut.", "Navega tranquilo pelas rotas do mar.", "Il vogue paisiblement sur les routes de la mer."],
    "SKY": ["농장 하늘을 높이 날아요.", "It flies high over the farm.", "農場の空を高く飛びます。", "在农场上空高高飞翔。", "在農場上空高高飛翔。",
            "Vuela alto sobre la granja.", "Es fliegt hoch über dem Hof.", "บินสูงเหนือฟาร์ม", "Bay cao trên bầu trời nông trại.",
            "Terbang tinggi di atas pertanian.", "Voa alto sobre a fazenda.", "Il vole haut au-dessus de la ferme."],
}
SPECIAL = ["특별한 방법으로만 만날 수 있어요.", "Found only in a special way.", "特別な方法でしか出会えません。", "只能通过特别的方式获得。", "只能透過特別的方式獲得。",
           "Solo se consigue de una forma especial.", "Nur auf besondere Weise zu finden.", "พบได้ด้วยวิธีพิเศษเท่านั้น", "Chỉ có được bằng cách đặc biệt.",
           "Hanya didapat dengan cara khusus.", "Só se consegue de um jeito especial.", "Ne s'obtient que d'une façon spéciale."]
MOON = ["달빛 이벤트의 보상이에요.", "A reward of the moonlight event.", "月明かりイベントの報酬です。", "月光活动的奖励。", "月光活動的獎勵。",
        "Premio del evento a la luz de la luna.", "Belohnung des Mondschein-Events.", "รางวัลจากกิจกรรมแสงจันทร์", "Phần thưởng sự kiện ánh trăng.",
        "Hadiah acara cahaya bulan.", "Prêmio do evento do luar.", "Récompense de l'événement au clair de lune."]

FARM_SPECIES = ["dog", "cat", "pig", "duck", "goat", "rabbit", "hedgehog", "fox"]
SEA_SPECIES = ["boat", "swimmer", "seal"]
SKY_SPECIES = ["bird", "balloon", "kite"]

# (id, type, unlock, val, season_type, star); ids 101..106 are the challenge shop's pets.
ETC_MISSIONS = [1005, 2005, 3003, 4005]
ROWS = [
    (1, 0, 2, 10, -1, 300), (2, 0, 3, 5, -1, 300), (3, 0, 4, 10, -1, 300), (4, 0, 2, 30, -1, 500),
    (5, 0, 9, 12, -1, 0), (6, 0, 5, 3000, -1, 400), (7, 0, 6, 3000, -1, 400), (8, 0, 7, 3000, -1, 400),
    (9, 0, 8, 3000, -1, 400), (10, 0, 9, 45, -1, 0), (11, 0, 9, 80, -1, 0), (12, 0, 9, 120, -1, 0),
    (13, 0, 9, 170, -1, 0), (14, 0, 9, 238, -1, 0), (15, 0, 11, 3, -1, 500), (16, 0, 12, 5, -1, 500),
    (17, 0, 13, 0, 0, 600), (18, 0, 13, 0, 1, 600), (19, 0, 13, 0, 2, 600), (20, 0, 13, 0, 3, 600),
    (21, 0, 13, 0, 4, 600), (22, 0, 13, 0, 5, 600), (23, 0, 15, 1, -1, 700), (24, 0, 16, 1, -1, 800),
    (25, 0, 17, 1, -1, 0), (26, 0, 18, 2, -1, 500), (27, 0, 18, 4, -1, 900), (28, 0, 19, 4, 1, 500),
    (29, 0, 19, 4, 2, 500), (30, 0, 19, 4, 3, 500), (31, 0, 19, 4, 4, 500), (32, 0, 1, ETC_MISSIONS[0], -1, 0),
    (33, 0, 1, ETC_MISSIONS[1], -1, 0), (34, 0, 1, ETC_MISSIONS[2], -1, 0), (35, 0, 1, ETC_MISSIONS[3], -1, 0),
    (36, 0, 20, 1, -1, 0), (37, 0, 21, 1, -1, 0), (38, 0, 22, 1, -1, 0), (39, 0, 23, 1, 99, 0),
    (40, 0, 10, 1, -1, 0), (41, 0, 3, 20, -1, 600),
    (42, 1, 4, 30, -1, 500), (43, 1, 3, 50, -1, 700), (44, 1, 13, 0, 99, 0), (45, 1, 2, 100, -1, 900),
    (46, 1, 23, 1, 99, 0), (47, 1, 9, 200, -1, 0),
    (48, 2, 4, 50, -1, 600), (49, 2, 15, 10, -1, 800), (50, 2, 5, 6000, -1, 700), (51, 2, 11, 10, -1, 700),
    (52, 2, 13, 0, 99, 0), (53, 2, 23, 1, 99, 0), (54, 2, 9, 150, -1, 0),
]


# As the art draws them (tools/artgen/pet_art.cpp petFarmKind, petCoat): the kind by id (the
# voiced pets 1 to 3 and 8 as their voices), the coat colour by id, no kind and coat twice.
VOICED = {1: 0, 3: 1, 8: 3}


def species_of(pid, kind):
    if kind == 0:
        return FARM_SPECIES[VOICED.get(pid, pid % 8)]
    lists = (FARM_SPECIES, SEA_SPECIES, SKY_SPECIES)[kind]
    return lists[pid % len(lists)]


def adjective_of(pid):
    return (pid * 7 + pid // 8 + pid // 32) % 12


# The six pets that come with a house of their own: pet id -> (step id, house name, map place in
# tools/artgen/farm_layout.cpp, art in tools/artgen/farm_pet_houses.cpp).
HOUSES = {
    16: (60001, ["개집", "Kennel", "犬小屋", "狗窝", "狗窩", "Caseta del perro", "Hundehütte", "บ้านสุนัข", "Chuồng chó",
                 "Rumah Anjing", "Casinha de cachorro", "Niche"]),
    9: (60002, ["캣타워", "Cat Tower", "キャットタワー", "猫爬架", "貓跳台", "Torre para gatos", "Katzenturm", "คอนโดแมว",
                "Tháp mèo", "Menara Kucing", "Torre de gato", "Arbre à chat"]),
    26: (60003, ["돼지우리", "Pig Sty", "豚小屋", "猪圈", "豬圈", "Pocilga", "Schweinestall", "เล้าหมู", "Chuồng heo",
                 "Kandang Babi", "Chiqueiro", "Porcherie"]),
    27: (60004, ["오리집", "Duck House", "アヒル小屋", "鸭舍", "鴨舍", "Casa de patos", "Entenhaus", "บ้านเป็ด", "Nhà vịt",
                 "Rumah Bebek", "Casa dos patos", "Maison des canards"]),
    21: (60005, ["토끼장", "Rabbit Hutch", "ウサギ小屋", "兔笼", "兔籠", "Conejera", "Hasenstall", "กรงกระต่าย", "Chuồng thỏ",
                 "Kandang Kelinci", "Coelheira", "Clapier"]),
    15: (60006, ["여우굴", "Fox Den", "キツネの巣穴", "狐狸洞", "狐狸洞", "Madriguera del zorro", "Fuchsbau", "โพรงจิ้งจอก",
                 "Hang cáo", "Sarang Rubah", "Toca da raposa", "Terrier du renard"]),
}
HOUSE_TITLE = ["{n} 받기", "Receive the {n}", "{n}を受け取ろう", "领取{n}", "領取{n}", "Regalo: {n}", "Geschenk: {n}", "รับ{n}",
               "Nhận {n}", "Terima {n}", "Presente: {n}", "Cadeau : {n}"]
HOUSE_DESC = ["농장 반려동물의 아늑한 보금자리예요.", "A cosy home for one of the farm's pets.", "農場のペットの居心地のいいおうちです。",
              "农场宠物的温馨小窝。", "農場寵物的溫馨小窩。", "Un hogar acogedor para una mascota de la granja.",
              "Ein gemütliches Zuhause für ein Haustier des Hofs.", "บ้านแสนอบอุ่นของสัตว์เลี้ยงในฟาร์ม",
              "Ngôi nhà ấm cúng cho thú cưng của nông trại.", "Rumah nyaman untuk hewan peliharaan pertanian.",
              "Um lar aconchegante para um bichinho da fazenda.", "Un foyer douillet pour un animal de la ferme."]


def house_rows():
    """The houses' EVENT steps (category 9, one form, no cost), their objects and texts."""
    steps, objects, texts = [], [], []
    for pid, (sid, names) in sorted(HOUSES.items(), key=lambda kv: kv[1][0]):
        steps.append({"id": sid, "oid": sid, "step": 1, "bg_id": 0, "cost": 0, "cate": 9, "breward": 0,
                      "res": "obj_%d_1" % sid, "res_ui": "ui_obj_%d_1" % sid, "res_plant": "obj_00_construction",
                      "cmin": 0, "cmax": 0, "scenario_id": 0, "res_character": ""})
        objects.append({"oid": sid, "skin": False})
        texts.append({"id": "obj_%d" % sid, "text": names})
        texts.append({"id": "title_%d" % sid, "text": [t.replace("{n}", n) for t, n in zip(HOUSE_TITLE, names)]})
        texts.append({"id": "desc_%d" % sid, "text": HOUSE_DESC})
    return steps, objects, texts


# The special mission chains: (mission id, reward type, reward value, res, goals)
# goal = (subject key, action, mode, atype, val)
A = {"NONE": 0, "GAME": 1, "CHALLENGE": 2}
CHAINS = [
    [(1001, 8, 1, "sm_table_1", [("pm_win", 1, -1, 1, 5)]),
     (1002, 9, 1001, "sm_front_1001", [("pm_win_mode", 1, 0, 1, 5), ("pm_coin", 0, -1, 3, 3000)]),
     (1003, 1, 11020, "sm_obj_11020", [("pm_time", 1, 0, 5, 300), ("pm_streak", 1, 0, 2, 3)]),
     (1004, 10, 2001, "sm_back_2001", [("pm_daily", 0, -1, 22, 3), ("pm_farm_coin", 0, -1, 21, 10)]),
     (1005, 0, 32, "pet_32", [("pm_win", 1, -1, 1, 20), ("pm_score", 1, 1, 6, 5000), ("pm_combo", 1, -1, 8, 10)])],
    [(2001, 8, 2, "sm_table_2", [("pm_hard", 1, -1, 9, 5), ("pm_star", 0, -1, 4, 20)]),
     (2002, 10, 2002, "sm_back_2002", [("pm_win_mode", 1, 1, 1, 10), ("pm_cards", 1, 2, 7, 28)]),
     (2003, 1, 11021, "sm_obj_11021", [("pm_lucky", 0, -1, 11, 5), ("pm_box", 0, -1, 13, 3), ("pm_gift", 0, -1, 23, 3)]),
     (2004, 9, 1002, "sm_front_1002", [("pm_delivery_crops", 0, -1, 44, 30), ("pm_delivery_rider", 0, -1, 45, 2),
                                       ("pm_delivery_done", 0, -1, 63, 5)]),
     (2005, 0, 33, "pet_33", [("pm_streak", 1, 1, 2, 5), ("pm_horse", 0, -1, 55, 3), ("pm_adopt_horse", 0, -1, 48, 2),
                              ("pm_hay", 0, -1, 50, 10)])],
    [(3001, 8, 3, "sm_table_3", [("pm_master", 1, -1, 35, 3), ("pm_master_star", 1, -1, 41, 30)]),
     (3002, 10, 2003, "sm_back_2003", [("pm_master_magic", 1, -1, 36, 3), ("pm_master_hint", 1, -1, 37, 5),
                                       ("pm_master_undo", 1, -1, 38, 5)]),
     (3003, 0, 34, "pet_34", [("pm_chicken", 0, -1, 56, 3), ("pm_adopt_chicken", 0, -1, 49, 2), ("pm_birdfeed", 0, -1, 51, 10)]),
     (3004, 1, 11022, "sm_obj_11022", [("pm_master_noitem", 1, -1, 43, 2), ("pm_master_lucky", 1, -1, 42, 2),
                                       ("pm_master_box", 0, -1, 40, 2)]),
     (3005, 9, 1003, "sm_front_1003", [("pm_super_lucky", 0, -1, 12, 1), ("pm_buy_star", 0, -1, 39, 2), ("pm_garden", 0, -1, 61, 5)])],
    [(4001, 10, 2004, "sm_back_2004", [("pm_challenge_c1", 2, -1, 26, 3), ("pm_challenge_c2", 2, -1, 27, 3),
                                       ("pm_challenge_c3", 2, -1, 28, 3)]),
     (4002, 1, 11023, "sm_obj_11023", [("pm_challenge_week", 2, -1, 29, 3), ("pm_challenge_shop", 2, -1, 30, 2)]),
     (4003, 8, 1, "sm_table_1", [("pm_challenge_group", 2, -1, 31, 2), ("pm_challenge_win", 2, -1, 32, 10),
                                 ("pm_challenge_special", 2, -1, 33, 2), ("pm_challenge_rate", 2, -1, 34, 1)]),
     (4004, 9, 1001, "sm_front_1001", [("pm_sheep", 0, -1, 57, 3), ("pm_adopt_sheep", 0, -1, 52, 2), ("pm_cattle", 0, -1, 58, 3),
                                       ("pm_adopt_cattle", 0, -1, 53, 2), ("pm_sell", 0, -1, 54, 2)]),
     (4005, 0, 35, "pet_35", [("pm_weekend", 0, -1, 62, 2), ("pm_delivery_reward", 0, -1, 46, 20),
                              ("pm_delivery_star", 0, -1, 47, 10), ("pm_streak", 1, 3, 2, 5)])],
]


def pet_rows():
    """The pet table's rows and the pets' farm texts (names, descriptions, unlock notes)."""
    pets, texts = [], []
    for i, (pid, kind, unlock, val, season, star) in enumerate(ROWS):
        sp = species_of(pid, kind)
        pets.append({"id": pid, "type": kind, "res": "FarmPets/pet_%d" % pid, "res_ui": "FarmUI/ui_pet_%d" % pid,
                     "step_id": HOUSES[pid][0] if pid in HOUSES else 0, "unlock": unlock, "val": val, "season_type": season,
                     "star": star})
        adj = 12 if season == 99 else adjective_of(pid)
        texts.append({"id": "petname_%d" % pid, "text": name_of(sp, adj)})
        texts.append({"id": "petdesc_%d" % pid, "text": DESC[("FARM", "SEA", "SKY")[kind]]})
        if unlock in (10, 20, 22):
            texts.append({"id": "petunlockdesc_%d" % pid, "text": SPECIAL})
        if season == 99:
            texts.append({"id": "petunlockdesc_%d" % pid, "text": MOON})
    for pid, kind, names in CHALLENGE_PETS:
        texts.append({"id": "petname_%d" % pid, "text": names})
        texts.append({"id": "petdesc_%d" % pid, "text": DESC[("FARM", "SEA", "SKY")[kind]]})
        pets.append({"id": pid, "type": kind, "res": "FarmPets/pet_%d" % pid, "res_ui": "FarmUI/ui_pet_%d" % pid, "step_id": 0,
                     "unlock": 14, "val": 0, "season_type": -1, "star": 0})
    assert len(pets) == 60
    names = [t["text"][1] for t in texts if t["id"].startswith("petname_")]
    assert len(set(names)) == 60, sorted(n for n in names if names.count(n) > 1)
    assert sum(p["type"] == 0 for p in pets) == 44 and sum(p["type"] == 1 for p in pets) == 8
    assert {p["unlock"] for p in pets} == set(range(1, 24))
    return pets, texts


def main():
    pets, _ = pet_rows()
    mains, goals = [], []
    gid_goal = 1
    for g, chain in enumerate(CHAINS, start=1):
        for n, (mid, rtype, rval, res, gl) in enumerate(chain, start=1):
            mains.append({"id": mid, "gid": g, "num": n, "scenario": (30001 + 2 * (g - 1) + (n == 5)) if n in (1, 5) else 0, "reward_type": rtype,
                          "reward_val": rval, "res": ("FarmUI/ui_pet_%d" % rval) if rtype == 0 else res, "res_ui": "",
                          "unlock": 0})
            for subject, action, mode, atype, v in gl:
                goals.append({"id": gid_goal, "mid": mid, "subject": subject, "action": action, "mode": mode, "atype": atype,
                              "val": v, "ui_val": v})
                gid_goal += 1
    assert len(mains) == 20
    mtexts = pet_mission_texts.rows(mains)
    keys = {g["subject"] for g in goals}
    assert keys <= set(pet_mission_texts.GOALS), keys - set(pet_mission_texts.GOALS)
    for name, value in (("ExportFarmPets", pets), ("ExportPetMissionMain", mains), ("ExportPetMissionData", goals),
                        ("ExportPetMissionText", mtexts)):
        with open(os.path.join(DATA, name + ".json"), "w", encoding="utf-8") as f:
            f.write("[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in value) + "\n]\n")
    # The missions' stories: one block at the end of the story table, replaced on rerun.
    path = os.path.join(DATA, "ExportScenarioScript.json")
    with open(path, encoding="utf-8") as f:
        script = [r for r in json.load(f) if not 30001 <= r["sid"] <= 30008]
    script += pet_mission_stories.rows()
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in script) + "\n]\n")


if __name__ == "__main__":
    main()
