#!/usr/bin/env python3
"""Appends the look collection's game texts as one block at the end of ExportGameText.json
(ko, en, ja, zh, tw, es, de, th, vi, id, pt, fr); keys already there are left alone."""
import json
import os
import sys

T = {
    "equiped": ["사용 중", "In use", "使用中", "使用中", "使用中", "En uso", "In Gebrauch", "กำลังใช้", "Đang dùng", "Dipakai", "Em uso", "Utilisé"],
    "equipment": ["사용하기", "Use", "使用する", "使用", "使用", "Usar", "Verwenden", "ใช้", "Sử dụng", "Pakai", "Usar", "Utiliser"],
    "detail": ["자세히", "Details", "詳細", "详情", "詳情", "Detalles", "Details", "รายละเอียด", "Chi tiết", "Detail", "Detalhes", "Détails"],
    "download": ["다운로드", "Download", "ダウンロード", "下载", "下載", "Descargar", "Herunterladen", "ดาวน์โหลด", "Tải về", "Unduh", "Baixar", "Télécharger"],
    "download_link": ["게임을 설치하면 받을 수 있어요. 설치 페이지로 이동할까요?", "Install the game to get it. Go to its page?",
                      "ゲームをインストールすると入手できます。ページへ移動しますか？", "安装游戏即可获得。前往页面吗？", "安裝遊戲即可獲得。前往頁面嗎？",
                      "Instala el juego para obtenerlo. ¿Ir a su página?", "Installiere das Spiel, um es zu erhalten. Zur Seite wechseln?",
                      "ติดตั้งเกมเพื่อรับ ไปที่หน้าเกมไหม?", "Cài trò chơi để nhận. Đến trang của nó?", "Pasang gimnya untuk mendapatkannya. Buka halamannya?",
                      "Instale o jogo para ganhar. Ir para a página?", "Installe le jeu pour l'obtenir. Aller sur sa page ?"],
    "download_game_name": ["자매 게임", "our sister game", "姉妹ゲーム", "姐妹游戏", "姊妹遊戲", "nuestro juego hermano", "unser Schwesterspiel",
                           "เกมพี่น้องของเรา", "trò chơi anh em", "gim saudara kami", "nosso jogo irmão", "notre jeu frère"],
    "lackofmoons": ["달이 부족합니다.", "Not enough moons.", "ムーンが足りません。", "月亮不足。", "月亮不足。", "No tienes lunas suficientes.",
                    "Nicht genug Monde.", "พระจันทร์ไม่พอ", "Không đủ trăng.", "Bulan tidak cukup.", "Luas insuficientes.", "Pas assez de lunes."],
    "attendance_reward": ["출석 {0}일째 보상", "Day {0} attendance reward", "出席{0}日目の報酬", "签到第{0}天奖励", "簽到第{0}天獎勵",
                          "Premio del día {0} de asistencia", "Anwesenheitsbelohnung Tag {0}", "รางวัลเช็กอินวันที่ {0}", "Thưởng điểm danh ngày {0}",
                          "Hadiah absen hari ke-{0}", "Prêmio do {0}º dia de presença", "Récompense de présence du jour {0}"],
    "purchase_package": ["{0} 패키지로 얻을 수 있어요.", "Comes with the {0} package.", "{0}パッケージで入手できます。", "可通过{0}礼包获得。",
                         "可透過{0}禮包獲得。", "Incluido en el paquete {0}.", "Im Paket {0} enthalten.", "ได้รับจากแพ็กเกจ {0}",
                         "Có trong gói {0}.", "Termasuk dalam paket {0}.", "Vem no pacote {0}.", "Inclus dans le pack {0}."],
    "unlock_get_weekend_event": ["주말 이벤트 보상", "Weekend event reward", "週末イベントの報酬", "周末活动奖励", "週末活動獎勵",
                                 "Premio del evento de fin de semana", "Belohnung des Wochenend-Events", "รางวัลกิจกรรมสุดสัปดาห์",
                                 "Thưởng sự kiện cuối tuần", "Hadiah acara akhir pekan", "Prêmio do evento de fim de semana", "Récompense de l'événement du week-end"],
    "season_event_reward": ["시즌 이벤트 보상", "Season event reward", "シーズンイベントの報酬", "季节活动奖励", "季節活動獎勵", "Premio del evento de temporada",
                            "Belohnung des Saison-Events", "รางวัลกิจกรรมประจำฤดู", "Thưởng sự kiện mùa", "Hadiah acara musim", "Prêmio do evento da temporada",
                            "Récompense de l'événement de saison"],
    "unlock_challenge_point": ["챌린지 상점에서 얻을 수 있어요.", "Found in the challenge shop.", "チャレンジショップで入手できます。", "可在挑战商店获得。",
                               "可在挑戰商店獲得。", "Disponible en la tienda del desafío.", "Im Herausforderungsladen erhältlich.", "ได้รับจากร้านค้าชาเลนจ์",
                               "Có ở cửa hàng thử thách.", "Ada di toko tantangan.", "Disponível na loja do desafio.", "Disponible dans la boutique du défi."],
    "unlockkind_achieve": ["업적 보상", "Achievement reward", "実績の報酬", "成就奖励", "成就獎勵", "Premio de logro", "Erfolgsbelohnung", "รางวัลความสำเร็จ",
                           "Thưởng thành tựu", "Hadiah pencapaian", "Prêmio de conquista", "Récompense de succès"],
    "pass_step_clear": ["시즌 패스 보상", "Season pass reward", "シーズンパスの報酬", "季票奖励", "季票獎勵", "Premio del pase de temporada", "Saisonpass-Belohnung",
                        "รางวัลซีซันพาส", "Thưởng vé mùa", "Hadiah tiket musim", "Prêmio do passe de temporada", "Récompense du passe de saison"],
    "unlock_no": ["바로 구매할 수 있어요.", "Ready to buy.", "すぐに購入できます。", "可直接购买。", "可直接購買。", "Listo para comprar.", "Sofort kaufbar.",
                  "ซื้อได้ทันที", "Có thể mua ngay.", "Siap dibeli.", "Pronto para comprar.", "Prêt à acheter."],
    "unlock_down": ["{0}을(를) 설치하면 받아요.", "Install {0} to get it.", "{0}をインストールすると入手できます。", "安装{0}即可获得。", "安裝{0}即可獲得。",
                    "Instala {0} para obtenerlo.", "Installiere {0}, um es zu erhalten.", "ติดตั้ง{0}เพื่อรับ", "Cài {0} để nhận.", "Pasang {0} untuk mendapatkannya.",
                    "Instale {0} para ganhar.", "Installe {0} pour l'obtenir."],
    "unlock_obj": ["농장에서 {1}을(를) 완성하세요.", "Build {1} on the farm.", "農場で{1}を完成させよう。", "在农场建成{1}。", "在農場建成{1}。",
                   "Construye {1} en la granja.", "Baue {1} auf dem Hof.", "สร้าง{1}ในฟาร์ม", "Xây {1} ở nông trại.", "Bangun {1} di pertanian.",
                   "Construa {1} na fazenda.", "Construis {1} à la ferme."],
    "unlock_purchasecard": ["{0}을(를) 먼저 가지세요.", "Own {0} first.", "先に{0}を手に入れよう。", "先获得{0}。", "先獲得{0}。", "Consigue antes {0}.",
                            "Besitze zuerst {0}.", "มี{0}ก่อน", "Sở hữu {0} trước.", "Miliki {0} dulu.", "Tenha {0} primeiro.", "Obtiens d'abord {0}."],
    "unlock_eventmission": ["특별 미션 {0}의 보상", "Reward of special mission {0}", "特別ミッション{0}の報酬", "特别任务{0}的奖励", "特別任務{0}的獎勵",
                            "Premio de la misión especial {0}", "Belohnung der Sondermission {0}", "รางวัลภารกิจพิเศษ {0}", "Thưởng nhiệm vụ đặc biệt {0}",
                            "Hadiah misi spesial {0}", "Prêmio da missão especial {0}", "Récompense de la mission spéciale {0}"],
    "unlock_join_challenge": ["주간 챌린지에 참가하세요.", "Join a weekly challenge.", "ウィークリーチャレンジに参加しよう。", "参加每周挑战。", "參加每週挑戰。",
                              "Participa en un desafío semanal.", "Nimm an einer Wochen-Herausforderung teil.", "เข้าร่วมชาเลนจ์ประจำสัปดาห์",
                              "Tham gia thử thách tuần.", "Ikuti tantangan mingguan.", "Participe de um desafio semanal.", "Participe à un défi hebdomadaire."],
    "unlock_top_rank": ["챌린지에서 {0}위 안에 드세요.", "Reach the top {0} in a challenge.", "チャレンジで{0}位以内に入ろう。", "在挑战中进入前{0}名。",
                        "在挑戰中進入前{0}名。", "Entra en el top {0} de un desafío.", "Erreiche die Top {0} einer Herausforderung.",
                        "ติดอันดับ {0} แรกในชาเลนจ์", "Lọt top {0} trong thử thách.", "Masuk {0} besar dalam tantangan.",
                        "Fique entre os {0} primeiros em um desafio.", "Entre dans le top {0} d'un défi."],
    "unlock_get_skin_count": ["{0} 스킨 {1}개를 모으세요.", "Collect {1} {0} skins.", "{0}スキンを{1}個集めよう。", "收集{1}个{0}皮肤。", "收集{1}個{0}外觀。",
                              "Reúne {1} aspectos de {0}.", "Sammle {1} {0}-Skins.", "สะสมสกิน{0} {1} ชิ้น", "Thu thập {1} trang phục {0}.",
                              "Kumpulkan {1} skin {0}.", "Colete {1} visuais de {0}.", "Collectionne {1} apparences {0}."],
    "unlock_first_anniversary_2": ["2주년 기념 보상", "Second anniversary reward", "2周年記念の報酬", "两周年纪念奖励", "兩週年紀念獎勵", "Premio del segundo aniversario",
                                   "Belohnung zum zweiten Jubiläum", "รางวัลครบรอบ 2 ปี", "Thưởng kỷ niệm 2 năm", "Hadiah ulang tahun kedua",
                                   "Prêmio do segundo aniversário", "Récompense du deuxième anniversaire"],
    "unlock_first_anniversary_3": ["3주년 기념 보상", "Third anniversary reward", "3周年記念の報酬", "三周年纪念奖励", "三週年紀念獎勵", "Premio del tercer aniversario",
                                   "Belohnung zum dritten Jubiläum", "รางวัลครบรอบ 3 ปี", "Thưởng kỷ niệm 3 năm", "Hadiah ulang tahun ketiga",
                                   "Prêmio do terceiro aniversário", "Récompense du troisième anniversaire"],
}

# Counted goals: "{0}" is the target. One phrase per language.
COUNTED = {
    "unlock_frontcard": ["카드 앞면 {0}개 보유", "Own {0} card fronts", "カード表面を{0}個所持", "拥有{0}种牌面", "擁有{0}種牌面", "Ten {0} caras de carta",
                         "Besitze {0} Vorderseiten", "มีหน้าไพ่ {0} แบบ", "Sở hữu {0} mặt bài", "Miliki {0} muka kartu", "Tenha {0} frentes de carta", "Possède {0} faces de cartes"],
    "unlock_backcard": ["카드 뒷면 {0}개 보유", "Own {0} card backs", "カード裏面を{0}個所持", "拥有{0}种牌背", "擁有{0}種牌背", "Ten {0} dorsos de carta",
                        "Besitze {0} Rückseiten", "มีหลังไพ่ {0} แบบ", "Sở hữu {0} mặt sau", "Miliki {0} punggung kartu", "Tenha {0} versos de carta", "Possède {0} dos de cartes"],
    "unlock_table": ["테이블 {0}개 보유", "Own {0} tables", "テーブルを{0}個所持", "拥有{0}张牌桌", "擁有{0}張牌桌", "Ten {0} mesas", "Besitze {0} Tische",
                     "มีโต๊ะ {0} แบบ", "Sở hữu {0} bàn chơi", "Miliki {0} meja", "Tenha {0} mesas", "Possède {0} tables"],
    "unlock_attendance": ["총 {0}일 출석", "Attend {0} days in all", "合計{0}日出席", "累计签到{0}天", "累計簽到{0}天", "Asiste {0} días en total",
                          "Sei insgesamt {0} Tage dabei", "เช็กอินรวม {0} วัน", "Điểm danh tổng {0} ngày", "Absen total {0} hari", "Compareça {0} dias no total", "Sois présent {0} jours au total"],
    "unlock_objcoin": ["농장 코인 {0}번 받기", "Collect farm coins {0} times", "農場コインを{0}回受け取る", "领取农场金币{0}次", "領取農場金幣{0}次",
                       "Recoge monedas de la granja {0} veces", "Sammle {0}-mal Hofmünzen", "เก็บเหรียญฟาร์ม {0} ครั้ง", "Nhận xu nông trại {0} lần",
                       "Ambil koin pertanian {0} kali", "Colete moedas da fazenda {0} vezes", "Récolte des pièces de la ferme {0} fois"],
    "unlock_starget": ["별 {0}개 모으기", "Earn {0} stars", "スターを{0}個獲得", "获得{0}颗星星", "獲得{0}顆星星", "Gana {0} estrellas", "Verdiene {0} Sterne",
                       "รับดาว {0} ดวง", "Kiếm {0} sao", "Dapatkan {0} bintang", "Ganhe {0} estrelas", "Gagne {0} étoiles"],
    "unlock_winsinarow": ["{0}연승 달성", "Win {0} in a row", "{0}連勝する", "达成{0}连胜", "達成{0}連勝", "Gana {0} seguidas", "Gewinne {0}-mal in Folge",
                          "ชนะติดต่อกัน {0} ครั้ง", "Thắng {0} ván liên tiếp", "Menang {0} kali berturut-turut", "Vença {0} seguidas", "Gagne {0} fois d'affilée"],
    "unlock_superlucky": ["슈퍼 럭키 {0}번 당첨", "Hit the super lucky draw {0} times", "スーパーラッキーに{0}回当選", "超级幸运抽中{0}次", "超級幸運抽中{0}次",
                          "Gana el súper sorteo {0} veces", "Gewinne {0}-mal die Super-Glücksziehung", "ถูกรางวัลซูเปอร์ลัคกี้ {0} ครั้ง",
                          "Trúng siêu may mắn {0} lần", "Menang undian super {0} kali", "Ganhe o super sorteio {0} vezes", "Gagne le super tirage {0} fois"],
    "unlock_total_hint": ["힌트 {0}번 사용", "Use {0} hints", "ヒントを{0}回使う", "使用提示{0}次", "使用提示{0}次", "Usa {0} pistas", "Nutze {0} Tipps",
                          "ใช้คำใบ้ {0} ครั้ง", "Dùng gợi ý {0} lần", "Pakai {0} petunjuk", "Use {0} dicas", "Utilise {0} indices"],
    "unlock_total_undo": ["되돌리기 {0}번 사용", "Use undo {0} times", "元に戻すを{0}回使う", "使用撤销{0}次", "使用復原{0}次", "Deshaz {0} veces",
                          "Mache {0}-mal rückgängig", "ใช้ย้อนกลับ {0} ครั้ง", "Hoàn tác {0} lần", "Pakai urung {0} kali", "Desfaça {0} vezes", "Annule {0} fois"],
    "unlock_total_magic": ["매직 {0}번 사용", "Use {0} magics", "マジックを{0}回使う", "使用魔法{0}次", "使用魔法{0}次", "Usa {0} magias", "Nutze {0}-mal Magie",
                           "ใช้เวทมนตร์ {0} ครั้ง", "Dùng phép {0} lần", "Pakai {0} sihir", "Use {0} mágicas", "Utilise {0} magies"],
    "unlock_weekend_event_clear": ["주말 이벤트 {0}번 완료", "Clear {0} weekend events", "週末イベントを{0}回クリア", "完成{0}次周末活动", "完成{0}次週末活動",
                                   "Completa {0} eventos de fin de semana", "Schließe {0} Wochenend-Events ab", "ผ่านกิจกรรมสุดสัปดาห์ {0} ครั้ง",
                                   "Hoàn thành {0} sự kiện cuối tuần", "Selesaikan {0} acara akhir pekan", "Conclua {0} eventos de fim de semana", "Termine {0} événements du week-end"],
    "unlock_dailymission": ["일일 미션 {0}번 완료", "Clear {0} daily missions", "デイリーミッションを{0}回クリア", "完成{0}次每日任务", "完成{0}次每日任務",
                            "Completa {0} misiones diarias", "Schließe {0} Tagesmissionen ab", "ผ่านภารกิจประจำวัน {0} ครั้ง", "Hoàn thành {0} nhiệm vụ ngày",
                            "Selesaikan {0} misi harian", "Conclua {0} missões diárias", "Termine {0} missions du jour"],
    "unlock_treasurebox": ["보물 상자 {0}개 열기", "Open {0} treasure boxes", "宝箱を{0}個開ける", "打开{0}个宝箱", "打開{0}個寶箱", "Abre {0} cofres",
                           "Öffne {0} Schatztruhen", "เปิดหีบสมบัติ {0} ใบ", "Mở {0} rương báu", "Buka {0} peti harta", "Abra {0} baús", "Ouvre {0} coffres"],
    "unlock_stage_win": ["주간 챌린지 {0}번 승리", "Win {0} weekly challenges", "ウィークリーチャレンジで{0}回勝利", "赢得{0}次每周挑战", "贏得{0}次每週挑戰",
                         "Gana {0} desafíos semanales", "Gewinne {0} Wochen-Herausforderungen", "ชนะชาเลนจ์ประจำสัปดาห์ {0} ครั้ง", "Thắng {0} thử thách tuần",
                         "Menangkan {0} tantangan mingguan", "Vença {0} desafios semanais", "Gagne {0} défis hebdomadaires"],
    "unlock_special_win": ["스페셜 챌린지 {0}번 승리", "Win {0} special challenges", "スペシャルチャレンジで{0}回勝利", "赢得{0}次特别挑战", "贏得{0}次特別挑戰",
                           "Gana {0} desafíos especiales", "Gewinne {0} Sonder-Herausforderungen", "ชนะชาเลนจ์พิเศษ {0} ครั้ง", "Thắng {0} thử thách đặc biệt",
                           "Menangkan {0} tantangan spesial", "Vença {0} desafios especiais", "Gagne {0} défis spéciaux"],
    "unlock_get_randombox": ["랜덤 박스 {0}개 받기", "Get {0} random boxes", "ランダムボックスを{0}個獲得", "获得{0}个随机宝箱", "獲得{0}個隨機寶箱",
                             "Consigue {0} cajas sorpresa", "Erhalte {0} Zufallsboxen", "รับกล่องสุ่ม {0} กล่อง", "Nhận {0} hộp ngẫu nhiên",
                             "Dapatkan {0} kotak acak", "Ganhe {0} caixas surpresa", "Obtiens {0} boîtes surprises"],
    "unlock_get_farming_reward": ["텃밭 보상 {0}번 받기", "Collect {0} garden rewards", "菜園の報酬を{0}回受け取る", "领取{0}次菜园奖励", "領取{0}次菜園獎勵",
                                  "Recoge {0} premios del huerto", "Hole {0} Gartenbelohnungen", "รับรางวัลแปลงผัก {0} ครั้ง", "Nhận {0} phần thưởng vườn",
                                  "Ambil {0} hadiah kebun", "Colete {0} prêmios da horta", "Récolte {0} récompenses du potager"],
}
GAMES = {"klondike": ["클론다이크", "Klondike", "クロンダイク", "克朗代克", "克朗代克", "Klondike", "Klondike", "คลอนไดค์", "Klondike", "Klondike", "Klondike", "Klondike"],
         "spider": ["스파이더", "Spider", "スパイダー", "蜘蛛", "蜘蛛", "Spider", "Spider", "สไปเดอร์", "Spider", "Spider", "Spider", "Spider"],
         "pyramid": ["피라미드", "Pyramid", "ピラミッド", "金字塔", "金字塔", "Pirámide", "Pyramide", "พีระมิด", "Kim tự tháp", "Piramida", "Pirâmide", "Pyramide"],
         "freecell": ["프리셀", "FreeCell", "フリーセル", "空当接龙", "新接龍", "FreeCell", "FreeCell", "ฟรีเซลล์", "FreeCell", "FreeCell", "FreeCell", "FreeCell"]}
HARD = ["{g} 어려움 {0}판 플레이", "Play {0} hard {g} deals", "{g}の難しいを{0}回プレイ", "玩{0}局困难{g}", "玩{0}局困難{g}", "Juega {0} partidas difíciles de {g}",
        "Spiele {0} schwere {g}-Runden", "เล่น{g}ระดับยาก {0} ตา", "Chơi {0} ván {g} khó", "Mainkan {0} ronde {g} sulit", "Jogue {0} partidas difíceis de {g}",
        "Joue {0} donnes difficiles de {g}"]
COMBO = ["{g} 콤보 {0}번 완성", "Finish {0} {g} combos", "{g}でコンボを{0}回達成", "完成{0}次{g}连击", "完成{0}次{g}連擊", "Completa {0} combos en {g}",
         "Schaffe {0} {g}-Kombos", "ทำคอมโบใน{g} {0} ครั้ง", "Hoàn thành {0} combo {g}", "Selesaikan {0} kombo {g}", "Complete {0} combos no {g}",
         "Réussis {0} combos au {g}"]
GRADE = ["{g} {0} {1} 등급 달성", "Reach {0} {1} in {g}", "{g}で{0} {1}に到達", "{g}达到{0} {1}", "{g}達到{0} {1}", "Alcanza {0} {1} en {g}",
         "Erreiche {0} {1} in {g}", "ไปถึง{0} {1}ใน{g}", "Đạt {0} {1} ở {g}", "Capai {0} {1} di {g}", "Alcance {0} {1} no {g}", "Atteins {0} {1} au {g}"]
ALLGRADE = ["모든 게임에서 {0} {1} 등급 달성", "Reach {0} {1} in every game", "すべてのゲームで{0} {1}に到達", "所有游戏达到{0} {1}", "所有遊戲達到{0} {1}",
            "Alcanza {0} {1} en todos los juegos", "Erreiche {0} {1} in jedem Spiel", "ไปถึง{0} {1}ทุกเกม", "Đạt {0} {1} ở mọi trò",
            "Capai {0} {1} di semua gim", "Alcance {0} {1} em todos os jogos", "Atteins {0} {1} dans chaque jeu"]


def all_texts():
    out = dict(T)
    for k, v in COUNTED.items():
        out[k] = v
    for key, short in (("klondike", "k"), ("spider", "s"), ("pyramid", "p"), ("freecell", "f")):
        g = GAMES[key]
        out["unlock_%s_hardmode" % key] = [HARD[i].replace("{g}", g[i]) for i in range(12)]
        out["unlock_%s_combo" % key] = [COMBO[i].replace("{g}", g[i]) for i in range(12)]
        out["unlock_%s_grade" % short] = [GRADE[i].replace("{g}", g[i]) for i in range(12)]
    out["unlock_allgamegrade"] = ALLGRADE
    return out


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "JsonData", "ExportGameText.json")
    text = open(path, encoding="utf-8").read()
    have = {r["id"] for r in json.loads(text)}
    rows = [{"id": k, "text": v} for k, v in all_texts().items() if k not in have]
    for r in rows:
        assert len(r["text"]) == 12, r["id"]
    if not rows:
        return
    body = text.rstrip().rstrip("]").rstrip()
    body += ",\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n"
    open(path, "w", encoding="utf-8").write(body)


if __name__ == "__main__":
    main()
