#!/usr/bin/env python3
"""Writes the challenge-point shop's tables: data/JsonData/ExportChallengeShopItemProperty,
ExportChallengeShopItemText. Building names come
from the farm texts of their quest steps. Rerun after changing the rows."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data", "JsonData")

# ko en ja zh-Hans zh-Hant es de th vi id pt fr
BUILD_INFO = ["농장에 지을 수 있는 건물이에요.", "Build it on your farm.", "農場に建てられる建物です。", "可以建在农场上的建筑。",
              "可以建在農場上的建築。", "Constrúyelo en tu granja.", "Bau es auf deinem Hof.", "สร้างได้ในฟาร์มของคุณ",
              "Xây nó trong nông trại của bạn.", "Bangun di pertanianmu.", "Construa na sua fazenda.", "Construis-le dans ta ferme."]
PET_INFO = ["농장의 새 친구예요.", "A new friend for your farm.", "農場の新しい仲間です。", "农场的新朋友。", "農場的新朋友。",
            "Un nuevo amigo para tu granja.", "Ein neuer Freund für deinen Hof.", "เพื่อนใหม่ของฟาร์ม",
            "Một người bạn mới cho nông trại.", "Teman baru untuk pertanianmu.", "Um novo amigo para sua fazenda.",
            "Un nouvel ami pour ta ferme."]
ITEM_INFO = ["게임에서 사용하세요.", "Use it in your games.", "ゲームで使えます。", "在游戏中使用。", "在遊戲中使用。",
             "Úsalo en tus partidas.", "Nutze es in deinen Spielen.", "ใช้ในเกมของคุณ", "Dùng trong các ván chơi.",
             "Gunakan dalam permainanmu.", "Use nas suas partidas.", "Utilise-le dans tes parties."]
DESIGN_INFO = ["새로운 디자인이에요.", "A new look for your games.", "新しいデザインです。", "全新的外观。", "全新的外觀。",
               "Un nuevo aspecto para tus partidas.", "Ein neuer Look für deine Spiele.", "ดีไซน์ใหม่สำหรับเกม",
               "Giao diện mới cho ván chơi.", "Tampilan baru untuk permainanmu.", "Um novo visual para suas partidas.",
               "Un nouveau style pour tes parties."]
FREE_NAME = ["무료 포인트", "Free Points", "無料ポイント", "免费积分", "免費積分", "Puntos gratis", "Gratis-Punkte", "แต้มฟรี",
             "Điểm miễn phí", "Poin Gratis", "Pontos grátis", "Points gratuits"]
FREE_INFO = ["광고를 보고 챌린지 포인트를 받으세요.", "Watch an ad for challenge points.", "広告を見てチャレンジポイントを獲得。",
             "观看广告获得挑战积分。", "觀看廣告獲得挑戰積分。", "Mira un anuncio y gana puntos de desafío.",
             "Sieh dir Werbung an und erhalte Punkte.", "ดูโฆษณารับแต้มชาเลนจ์", "Xem quảng cáo để nhận điểm thử thách.",
             "Tonton iklan untuk poin tantangan.", "Assista a um anúncio e ganhe pontos.", "Regarde une pub pour des points."]

PETS = [  # id, type (0 farm, 1 sea, 2 sky), names
    (101, 0, ["강아지", "Puppy", "子犬", "小狗", "小狗", "Cachorro", "Welpe", "ลูกสุนัข", "Cún con", "Anak Anjing", "Cachorrinho", "Chiot"]),
    (102, 0, ["아기 고양이", "Kitten", "子猫", "小猫", "小貓", "Gatito", "Kätzchen", "ลูกแมว", "Mèo con", "Anak Kucing", "Gatinho", "Chaton"]),
    (103, 0, ["토끼", "Bunny", "うさぎ", "兔子", "兔子", "Conejito", "Häschen", "กระต่าย", "Thỏ con", "Kelinci", "Coelhinho", "Lapin"]),
    (104, 1, ["거북이", "Turtle", "カメ", "海龟", "海龜", "Tortuga", "Schildkröte", "เต่า", "Rùa", "Kura-kura", "Tartaruga", "Tortue"]),
    (105, 2, ["부엉이", "Owl", "フクロウ", "猫头鹰", "貓頭鷹", "Búho", "Eule", "นกฮูก", "Cú mèo", "Burung Hantu", "Coruja", "Hibou"]),
    (106, 1, ["돌고래", "Dolphin", "イルカ", "海豚", "海豚", "Delfín", "Delfin", "โลมา", "Cá heo", "Lumba-lumba", "Golfinho", "Dauphin"]),
]

ITEMS = [  # id, kind, count, price, names
    (301, 1, 1000, 50, ["코인 1,000개", "1,000 Coins", "コイン1,000枚", "1,000金币", "1,000金幣", "1.000 monedas", "1.000 Münzen",
                        "1,000 เหรียญ", "1.000 xu", "1.000 Koin", "1.000 moedas", "1 000 pièces"]),
    (302, 2, 20, 120, ["별 20개", "20 Stars", "スター20個", "20颗星星", "20顆星星", "20 estrellas", "20 Sterne", "20 ดาว",
                       "20 ngôi sao", "20 Bintang", "20 estrelas", "20 étoiles"]),
    (303, 20, 3, 150, ["아이템 세트 x3", "Item Set x3", "アイテムセット x3", "道具套装 x3", "道具套裝 x3", "Lote de objetos x3",
                       "Item-Set x3", "ชุดไอเทม x3", "Bộ vật phẩm x3", "Set Item x3", "Kit de itens x3", "Lot d'objets x3"]),
    (304, 21, 5, 60, ["힌트 5개", "5 Hints", "ヒント5個", "5个提示", "5個提示", "5 pistas", "5 Tipps", "คำใบ้ 5", "5 gợi ý",
                      "5 Petunjuk", "5 dicas", "5 indices"]),
    (305, 22, 5, 60, ["되돌리기 5개", "5 Undos", "元に戻す5個", "5个撤销", "5個復原", "5 deshacer", "5 Rückgängig", "ย้อนกลับ 5",
                      "5 hoàn tác", "5 Urungkan", "5 desfazer", "5 annulations"]),
    (306, 23, 3, 80, ["매직 3개", "3 Magics", "マジック3個", "3个魔法", "3個魔法", "3 magias", "3 Magien", "เวทมนตร์ 3",
                      "3 phép thuật", "3 Sihir", "3 magias", "3 magies"]),
    (307, 100, 1, 200, ["슈퍼 럭키 티켓", "Super Lucky Ticket", "スーパーラッキーチケット", "超级幸运券", "超級幸運券",
                        "Boleto superafortunado", "Super-Glückslos", "ตั๋วซูเปอร์ลัคกี้", "Vé siêu may mắn",
                        "Tiket Super Beruntung", "Bilhete superssortudo", "Ticket super chanceux"]),
]

TABLE = ["테이블 디자인", "Table Design", "テーブルデザイン", "桌面设计", "桌面設計", "Diseño de mesa", "Tisch-Design",
         "ดีไซน์โต๊ะ", "Mẫu bàn", "Desain Meja", "Design de mesa", "Motif de table"]
FRONT = ["카드 앞면", "Card Front", "カード表面", "卡牌正面", "卡牌正面", "Frente de carta", "Kartenvorderseite",
         "หน้าการ์ด", "Mặt trước thẻ", "Muka Kartu", "Frente da carta", "Recto de carte"]
BACK = ["카드 뒷면", "Card Back", "カード裏面", "卡背", "卡背", "Reverso de carta", "Kartenrückseite", "หลังการ์ด",
        "Mặt sau thẻ", "Punggung Kartu", "Verso da carta", "Dos de carte"]
# The looks the collection tables price in the challenge shop (tools/looktables: price kind 9), each
# sold by one row: two tables, the one front and three backs.
CARDS = [(401, 8, 14, 300, TABLE), (402, 8, 34, 400, TABLE), (403, 9, 1014, 350, FRONT), (404, 10, 2004, 450, BACK),
         (405, 10, 2024, 350, BACK), (406, 10, 2044, 450, BACK)]
# Parents: a building is sold once the quest step before it is built.
LOCKED = {11004: 11003, 11007: 11006, 11010: 11009, 11013: 11012, 11016: 11015, 11019: 11018, 11022: 11021, 11025: 11024}


def row(id, price, kind, category, itemid=0, count=0, sort=0, newitem=0, sdate="", use=True, unlock=0, ui_res=""):
    return {"id": id, "price": price, "kind": kind, "category": category, "itemid": itemid, "count": count, "sort": sort,
            "newitem": newitem, "sdate": sdate, "use": use, "unlock": unlock, "ui_res": ui_res}


def main():
    farm_text = {r["id"]: r["text"] for r in json.load(open(os.path.join(DATA, "ExportFarmText.json"), encoding="utf-8"))}
    rows, texts = [], []
    rows.append(row(1, 0, 1000, 3, sort=0))
    texts.append({"id": 1, "name": FREE_NAME, "info": FREE_INFO})
    for i in range(26):
        step = 11001 + i
        price = 120 + round(i * 480 / 25 / 10) * 10
        sdate = "2027-03-01 10:00:00" if step == 11026 else ""
        rows.append(row(101 + i, price, 60, 0, itemid=step, sort=i + 1, sdate=sdate, unlock=LOCKED.get(step, 0),
                        ui_res="FarmUI/ui_obj_%d_1" % step))
        texts.append({"id": 101 + i, "name": farm_text["obj_%d" % step], "info": BUILD_INFO})
    for i, (pid, _, names) in enumerate(PETS):
        sdate = "2027-03-01T10:00:00" if pid == 106 else ""
        rows.append(row(201 + i, 300 + i * 50, 150, 1, itemid=pid, sort=i + 1, newitem=1 if pid >= 105 else 0, sdate=sdate,
                        ui_res="FarmUI/ui_pet_%d" % pid))
        texts.append({"id": 201 + i, "name": names, "info": PET_INFO})
    for i, (id, kind, count, price, names) in enumerate(ITEMS):
        rows.append(row(id, price, kind, 2, count=count, sort=i + 1))
        texts.append({"id": id, "name": names, "info": ITEM_INFO})
    for i, (id, kind, design, price, names) in enumerate(CARDS):
        rows.append(row(id, price, kind, 4, itemid=design, sort=i + 1, use=id != 406))
        texts.append({"id": id, "name": names, "info": DESIGN_INFO})
    assert len(rows) == 46
    # The challenge pets' rows live in the pet table (pet_tables.py).
    for name, value in (("ExportChallengeShopItemProperty", rows), ("ExportChallengeShopItemText", texts)):
        with open(os.path.join(DATA, name + ".json"), "w", encoding="utf-8") as f:
            f.write("[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in value) + "\n]\n")


if __name__ == "__main__":
    main()
