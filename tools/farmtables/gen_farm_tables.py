#!/usr/bin/env python3
"""Writes the farm tables into data/JsonData (deterministic: same input, same bytes).

    python3 tools/farmtables/gen_farm_tables.py [OUT_DIR]

The committed JSON is the data; this script is how it was laid out. Art names follow one scheme:
  Farms/obj_{oid:03d}_{step}      the built form           FarmUI/ui_obj_{oid:03d}_{step}   its preview
  Farms/obj_00_construction       a first-form site (scaffold)
  Farms/obj_00_construction_crates  a site of forms 2 and 3
  Farms/obj_00_construction_crane   a site of forms 4 and 5
  Farms/npc_{name}                a quest-giver
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from nouns import NOUNS, STEP_NOUNS  # noqa: E402
from collect_tables import collect_farms, collect_objects, title_texts  # noqa: E402

# The pets' farm texts and their houses come from the pet tables' script.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "templates"))
from pet_tables import house_rows, pet_rows  # noqa: E402

LANGS = ["ko", "en", "ja", "zh", "tw", "es", "de", "th", "vi", "id", "pt", "fr"]
NORMAL, SKIN, EVENT = 0, 1, 9
CHAIN_LAST = 238

# Forms per chain object (the rest of 1..94 have 3 or 2).
FIVE = [1, 2, 6, 7, 16, 46, 58, 69]
FOUR = [3, 5, 8, 10, 13, 14, 17, 35, 47, 66, 74, 77]
ONE = [93, 10001, 11, 34, 41, 42, 55, 59, 61, 62, 76, 78, 79, 80, 91, 92, 54, 60, 63, 65, 33, 26, 45, 94]
SKIN_OBJECTS = {2, 4, 6, 7, 10, 16, 17, 58, 61, 69, 70, 77}
# Objects that make coins once built (the garden from its second form).
PRODUCING = {1, 2, 5, 6, 8, 9, 13, 15, 17, 18, 19, 22, 23, 24, 27, 28, 30, 31, 32, 36, 38, 39, 40, 46, 47,
             50, 51, 52, 53, 54, 56, 69, 70, 81, 82, 83, 84, 85, 86, 88, 89, 10001}
CAST = ["npc_rose", "npc_otto", "npc_quinn", "npc_mabel", "npc_tam", "npc_lulu"]

# Higher forms: English and the languages whose adjectives never agree put one before or after the
# noun; German takes the noun's gender.
LADDER = {
    "ko": ["{n}", "튼튼한 {n}", "멋진 {n}", "웅장한 {n}", "화려한 {n}"],
    "en": ["{n}", "Sturdy {n}", "Fine {n}", "Grand {n}", "Splendid {n}"],
    "ja": ["{n}", "丈夫な{n}", "立派な{n}", "壮大な{n}", "豪華な{n}"],
    "zh": ["{n}", "坚固的{n}", "精致的{n}", "宏伟的{n}", "华丽的{n}"],
    "tw": ["{n}", "堅固的{n}", "精緻的{n}", "宏偉的{n}", "華麗的{n}"],
    "es": ["{n}", "{n} resistente", "{n} elegante", "{n} imponente", "{n} espectacular"],
    "th": ["{n}", "{n}แข็งแรง", "{n}สวยงาม", "{n}ยิ่งใหญ่", "{n}หรูหรา"],
    "vi": ["{n}", "{n} vững chãi", "{n} xinh đẹp", "{n} bề thế", "{n} lộng lẫy"],
    "id": ["{n}", "{n} Kokoh", "{n} Indah", "{n} Megah", "{n} Mewah"],
    "pt": ["{n}", "{n} resistente", "{n} elegante", "{n} imponente", "{n} espetacular"],
    "fr": ["{n}", "{n} solide", "{n} superbe", "{n} grandiose", "{n} magnifique"],
}
DE_ADJ = ["", "Stabil", "Schön", "Prächtig", "Herrlich"]
DE_END = {"m": "er", "f": "e", "n": "es"}

TITLE_BUILD = {"ko": "{n} 짓기", "en": "Build the {n}", "ja": "{n}を建てよう", "zh": "建造{n}", "tw": "建造{n}",
               "es": "Nueva obra: {n}", "de": "Neubau: {n}", "th": "สร้าง{n}", "vi": "Xây {n}", "id": "Bangun {n}",
               "pt": "Nova obra: {n}", "fr": "Nouveau chantier : {n}"}
TITLE_UP = {"ko": "{n} 개선하기", "en": "Improve the {n}", "ja": "{n}を改築しよう", "zh": "升级{n}", "tw": "升級{n}",
            "es": "Mejora: {n}", "de": "Ausbau: {n}", "th": "ปรับปรุง{n}", "vi": "Nâng cấp {n}", "id": "Tingkatkan {n}",
            "pt": "Melhoria: {n}", "fr": "Amélioration : {n}"}
TITLE_GIFT = {"ko": "{n} 받기", "en": "Receive the {n}", "ja": "{n}を受け取ろう", "zh": "领取{n}", "tw": "領取{n}",
              "es": "Regalo: {n}", "de": "Geschenk: {n}", "th": "รับ{n}", "vi": "Nhận {n}", "id": "Terima {n}",
              "pt": "Presente: {n}", "fr": "Cadeau : {n}"}
# Descriptions by form; {n} is the object's name.
DESC = {
    "ko": ["농장에 {n}{을} 새로 지어 봐요. 일손이 한결 가벼워질 거예요.",
           "{n}에 튼튼한 벽과 새 페인트를 더해 볼까요?",
           "{n}{을} 넓히고 멋진 장식을 달아 줘요.",
           "웅장하게 고친 {n}{은} 마을의 자랑이 될 거예요.",
           "{n}의 가장 화려한 모습을 완성해요!"],
    "en": ["A new {l} would give the farm another place to work. Let's build it!",
           "The {l} could use sturdier walls and a fresh coat of paint.",
           "Time to enlarge the {l} and add a few fine details.",
           "A grand makeover will make the {l} the pride of the valley.",
           "Crown the {l} with its most splendid form yet!"],
    "ja": ["新しい{n}があれば、農場の仕事がはかどります。建ててみましょう！",
           "{n}の壁を丈夫にして、ペンキも塗り直しましょう。",
           "{n}を広げて、すてきな飾りを加えましょう。",
           "壮大に生まれ変わった{n}は、谷の自慢になります。",
           "{n}をいちばん豪華な姿に仕上げましょう！"],
    "zh": ["新建一座{n}，农场就多了一处干活的好地方。动手吧！",
           "给{n}加固墙壁，再刷上一层新漆。",
           "扩建{n}，添上几处精致的装饰。",
           "焕然一新的{n}将成为山谷的骄傲。",
           "让{n}展现最华丽的模样！"],
    "tw": ["新建一座{n}，農場就多了一處工作的好地方。動手吧！",
           "幫{n}加固牆壁，再刷上一層新漆。",
           "擴建{n}，添上幾處精緻的裝飾。",
           "煥然一新的{n}將成為山谷的驕傲。",
           "讓{n}展現最華麗的模樣！"],
    "es": ["{n}: un nuevo lugar de trabajo para la granja. ¡A construir!",
           "{n}: paredes más fuertes y una mano de pintura nueva.",
           "{n}: más espacio y unos detalles elegantes.",
           "{n}: una gran reforma que será el orgullo del valle.",
           "{n}: ¡su forma más espectacular!"],
    "de": ["{n}: ein neuer Arbeitsplatz für den Hof. Los geht's!",
           "{n}: stabilere Wände und ein frischer Anstrich.",
           "{n}: mehr Platz und schöne Verzierungen.",
           "{n}: ein prächtiger Umbau, der Stolz des Tals.",
           "{n}: die herrlichste Form von allen!"],
    "th": ["สร้าง{n}ใหม่ ฟาร์มจะมีที่ทำงานเพิ่มขึ้นอีกแห่ง ลงมือกันเลย!",
           "เสริมผนังให้{n}แข็งแรงขึ้นและทาสีใหม่กันเถอะ",
           "ได้เวลาขยาย{n}และตกแต่งให้สวยงาม",
           "{n}ที่ปรับโฉมอย่างยิ่งใหญ่จะเป็นความภูมิใจของหุบเขา",
           "ทำให้{n}เป็นรูปแบบที่หรูหราที่สุด!"],
    "vi": ["Xây {n} mới để nông trại có thêm chỗ làm việc. Bắt tay nào!",
           "{n} cần tường chắc hơn và một lớp sơn mới.",
           "Đã đến lúc mở rộng {n} và thêm vài chi tiết xinh xắn.",
           "Sau đợt cải tạo bề thế, {n} sẽ là niềm tự hào của thung lũng.",
           "Hãy đưa {n} lên dáng vẻ lộng lẫy nhất!"],
    "id": ["{n} baru akan memberi pertanian tempat kerja lagi. Ayo bangun!",
           "{n} perlu dinding yang lebih kokoh dan cat baru.",
           "Saatnya memperluas {n} dan menambah hiasan yang indah.",
           "Setelah dirombak megah, {n} akan jadi kebanggaan lembah.",
           "Wujudkan bentuk {n} yang paling mewah!"],
    "pt": ["{n}: um novo lugar de trabalho para a fazenda. Mãos à obra!",
           "{n}: paredes mais fortes e uma nova demão de tinta.",
           "{n}: mais espaço e detalhes elegantes.",
           "{n}: uma grande reforma que será o orgulho do vale.",
           "{n}: a sua forma mais espetacular!"],
    "fr": ["{n} : un nouveau lieu de travail pour la ferme. Au travail !",
           "{n} : des murs plus solides et un coup de peinture.",
           "{n} : plus d'espace et de superbes détails.",
           "{n} : une rénovation grandiose, la fierté de la vallée.",
           "{n} : sa forme la plus magnifique !"],
}
DESC_GIFT = {
    "ko": "특별한 선물, {n}{이} 농장에 찾아왔어요.", "en": "A special gift for your farm: the {l}.",
    "ja": "農場に特別な贈り物、{n}が届きました。", "zh": "一份特别的礼物来到了农场：{n}。",
    "tw": "一份特別的禮物來到了農場：{n}。", "es": "Un regalo especial para tu granja: {n}.",
    "de": "Ein besonderes Geschenk für deinen Hof: {n}.", "th": "ของขวัญพิเศษสำหรับฟาร์มของคุณ: {n}",
    "vi": "Món quà đặc biệt cho nông trại: {n}.", "id": "Hadiah istimewa untuk pertanianmu: {n}.",
    "pt": "Um presente especial para a sua fazenda: {n}.", "fr": "Un cadeau spécial pour votre ferme : {n}.",
}


def has_final(text):
    # A Hangul syllable with a final consonant takes 을/은/이, one without 를/는/가.
    c = ord(text[-1]) - 0xAC00
    return 0 <= c < 11172 and c % 28 != 0


def fill(template, entry, lang):
    n = noun(entry, lang)
    fin = lang == "ko" and has_final(n)
    return (template.replace("{을}", "을" if fin else "를").replace("{은}", "은" if fin else "는")
            .replace("{이}", "이" if fin else "가").format(n=n, l=n.lower() if lang == "en" else n))


def noun(entry, lang):
    text = entry[LANGS.index(lang)]
    return text.split(":", 1)[1] if lang == "de" and text[1:2] == ":" else text


def form_name(entry, lang, form):
    n = noun(entry, lang)
    if form <= 1:
        return n
    tier = min(form, 5) - 1
    if lang == "de":
        gender = entry[LANGS.index("de")][0]
        return f"{DE_ADJ[tier]}{DE_END[gender]} {n}"
    return LADDER[lang][tier].format(n=n)


def chain_objects():
    oids = list(range(1, 95)) + [10001]
    rest = [o for o in oids if o not in FIVE and o not in FOUR and o not in ONE]
    forms = {}
    for o in FIVE: forms[o] = 5
    for o in FOUR: forms[o] = 4
    for o in ONE: forms[o] = 1
    for i, o in enumerate(rest): forms[o] = 3 if i < 24 else 2
    assert sum(forms.values()) == CHAIN_LAST, sum(forms.values())
    return oids, forms


def chain_order(oids, forms):
    # Objects arrive in order; each comes back for its next form a while later.
    events = []
    for i, oid in enumerate(oids):
        # The dog house arrives with the first pets, about a tenth of the way in.
        intro = 24.0 if oid == 10001 else i * 2.4
        gap = 14 + (i * 7) % 23
        for step in range(1, forms[oid] + 1):
            key = 0.0 if (oid == 1 and step == 1) else intro + (step - 1) * gap + 0.5
            events.append((key, oid, step))
    events.sort()
    return [(oid, step) for _, oid, step in events]


def cost_of(quest):
    raw = 500 + 150 * (quest - 1) + 2.5 * (quest - 1) ** 2
    return int(round(raw / 100.0)) * 100 if quest > 1 else 500


def site_of(step):
    if step <= 1: return "obj_00_construction"
    if step <= 3: return "obj_00_construction_crates"
    return "obj_00_construction_crane"


def res_names(oid, step):
    return f"obj_{oid:03d}_{step}", f"ui_obj_{oid:03d}_{step}"


def row(id_, oid, step, cost, cate, breward=0, bg_id=0, cmin=0, cmax=0, scenario_id=0, character=""):
    res, res_ui = res_names(oid, step)
    return {"id": id_, "oid": oid, "step": step, "bg_id": bg_id, "cost": cost, "cate": cate, "breward": breward,
            "res": res, "res_ui": res_ui, "res_plant": site_of(step), "cmin": cmin, "cmax": cmax,
            "scenario_id": scenario_id, "res_character": character}


def build():
    oids, forms = chain_objects()
    order = chain_order(oids, forms)
    steps, texts = [], []
    bg = scen = 0

    def add_texts(r, entry, title, desc):
        sid = r["id"]
        texts.append({"id": f"obj_{sid}", "text": [form_name(entry, l, r["step"]) if entry is not STEP_NOUNS.get(sid) else noun(entry, l) for l in LANGS]})
        texts.append({"id": f"title_{sid}", "text": [fill(title[l], entry, l) for l in LANGS]})
        texts.append({"id": f"desc_{sid}", "text": [fill(desc(l), entry, l) for l in LANGS]})

    for quest, (oid, step) in enumerate(order, start=1):
        breward = 0
        if quest in (1, 26, 47, 68, 69) or quest % 3 == 0:
            breward = 1 + quest // 80
        bg_id = 0
        if quest % 10 == 5 and quest <= 235:
            bg += 1
            bg_id = bg
        scenario_id = 0
        if quest % 8 == 1:
            scen += 1
            scenario_id = scen
        cmin = cmax = 0
        if oid in PRODUCING and not (oid == 1 and step == 1):
            cmin = 50 * (2 + quest // 25 + step)
            cmax = cmin + 50 * (2 + step) + 20  # an upper bound off the unit still tops out at its 50
        cate = SKIN if oid in SKIN_OBJECTS else NORMAL
        r = row(quest, oid, step, cost_of(quest), cate, breward, bg_id, cmin, cmax, scenario_id, CAST[oid % len(CAST)])
        steps.append(r)
        add_texts(r, NOUNS[oid], TITLE_BUILD if step == 1 else TITLE_UP, lambda l, s=step: DESC[l][min(s, 5) - 1])

    extra = []
    for oid in range(11001, 11027): extra.append((oid, oid, 1))
    extra += [(20001, 20001, 1), (20002, 20002, 1), (20003, 20004, 1), (20004, 20004, 2)]
    extra += [(30001, 30001, 1), (30002, 30001, 2), (30011, 30011, 1), (30021, 30021, 1), (30031, 30031, 1)]
    for oid in range(40001, 40007): extra.append((oid, oid, 1))
    # Season buildings: 4 per season, 5000x + season's tens; a tenth of the id names no object.
    for season in range(6):
        for k in range(1, 5): extra.append((50000 + 10 * season + k,) * 2 + (1,))
    for sid, oid, step in extra:
        r = row(sid, oid, step, 0, EVENT)
        steps.append(r)
        entry = STEP_NOUNS.get(sid, NOUNS[oid])
        gift = oid >= 40001 or oid < 30000
        add_texts(r, entry, TITLE_GIFT if gift else (TITLE_BUILD if step == 1 else TITLE_UP),
                  (lambda l: DESC_GIFT[l]) if gift else (lambda l, s=step: DESC[l][min(s, 5) - 1]))

    texts += title_texts()
    all_oids = sorted({r["oid"] for r in steps})
    objects = [{"oid": o, "skin": o in SKIN_OBJECTS} for o in all_oids]
    return steps, objects, texts


def dump(rows):
    return "[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in rows) + "\n]\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "JsonData")
    steps, objects, texts = build()
    assert len(steps) == 303 and len(texts) == 917, (len(steps), len(texts))
    # The pets' texts, then the pets' houses as one block at the end of each table.
    h_steps, h_objects, h_texts = house_rows()
    steps += h_steps
    objects += h_objects
    texts += pet_rows()[1] + h_texts
    for name, rows in (("ExportFarmStep", steps), ("ExportFarmObject", objects), ("ExportFarmText", texts),
                       ("ExportFarmReward", []), ("ExportCollectFarm", collect_farms()),
                       ("ExportCollectObject", collect_objects())):
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            f.write(dump(rows) if rows else "[]\n")
    print(len(steps), "steps,", len(objects), "objects,", len(texts), "texts")


if __name__ == "__main__":
    main()
