// How each look is obtained: the unlock rule, its progress and description texts, and the markers
// that announce newly buyable looks.
#include <algorithm>
#include <string>

#include "foundation/data_manager.h"
#include "foundation/secure_int_prefs.h"
#include "foundation/user_info_data.h"

namespace cardstead {
namespace {

using PK = CARD_PRICE_KIND;
using UK = CARD_UNLOCK_KIND;

// Null when no root service is set or it has no player; the callers test for it.
UserInfoData* Player() {
  const auto& root = UserItemData::Services().rootRecord;
  return root ? root() : nullptr;
}

// Digit grouping as the table texts show counts (invariant: "1,234").
std::string N0(int64_t v) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
  // "1234,567" and then "1,234,567". Stopping at 0 keeps "123" free of a leading comma.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return v < 0 ? "-" + digits : digits;
}

// Puts the first argument at "{0}", the second at "{1}" and so on. A mark may occur several times,
// and marks without an argument stay in the text.
std::string Fill(std::string text, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}

std::string YesNo(bool yes) { return yes ? "(1/1)" : "(0/1)"; }
// The shown count stops at the goal: 1500 of 1000 reads "(1,000/1,000)".
std::string Count(int64_t c, int v) { return "(" + N0(std::min<int64_t>(c, v)) + "/" + N0(v) + ")"; }

// The common form of a card row and a table row, so one set of rules serves both. It is a copy and
// does not depend on the table it came from.
struct Look {
  int id = 0;
  int price = 0;
  PK pricekind = PK::FREE;
  UK unlockkind = UK::NONE;
  // Its meaning depends on the unlock kind: a count to reach, the id of a card, farm step or
  // mission chain, a rank limit or a grade.
  int v = 0;
  std::string etc;
  // Selects which ownership list is asked, since cards and tables are kept apart in the player's
  // items.
  bool isCard = true;
};

// Copies the first row with this id. An unknown id gives no look, which the rules below treat as
// locked, with "-" as progress and an empty description.
template <class Row>
std::optional<Look> Find(const std::vector<Row>& rows, int id, bool isCard) {
  for (const Row& r : rows)
    if (r.id == id) return Look{r.id, r.price, r.pricekind, r.unlockkind, r.unlockvalue, r.unlocketc, isCard};
  return std::nullopt;
}

bool OwnsSelf(const UserInfoData* p, const Look& l) {
  if (!p) return false;
  return l.isCard ? p->item.IsCardDeckOwn(l.id) : p->item.IsTableOwnID(l.id);
}

// The achievement progress by id; a missing record is made empty, as the achievements do.
int AchieveById(UserInfoData* p, int aid) {
  // The lookup inserts a missing record, so merely asking for progress can add an entry to the
  // player's data.
  auto& detail = p->achieve.completeData[aid];
  detail.aid = aid;
  return detail.val;
}

// The achievement progress of a type and target 0; none when no achievement row has that type.
std::optional<int> AchieveByType(const DataManager& d, UserInfoData* p, ACHIEVE_TYPE type) {
  for (const auto& row : d.exportAchieveMainList)
    if (row.atype == type && row.target == 0) return AchieveById(p, row.aid);
  return std::nullopt;
}

// The answer of a rule: whether it is met, and the text that shows how far the player is. A dash
// stands where there is nothing to count.
struct Outcome {
  bool unlocked = false;
  std::string progress = "-";
};

// The test uses the full count and only the text is capped. Reaching the goal exactly is enough.
Outcome Counted(int64_t c, int v) { return {c >= v, Count(c, v)}; }

// The unlock-kind test with its progress text.
Outcome ByUnlockKind(const DataManager& d, UserInfoData* p, const Look& l) {
  const int v = l.v;
  // Without a player only a look that has no condition is unlocked.
  if (!p) return {l.unlockkind == UK::NONE, "-"};
  const UserItemData& items = p->item;
  const UserPlayData& play = p->playData;
  const UserGrade& grade = p->userGrade;
  switch (l.unlockkind) {
    case UK::NONE: return {true, "-"};
    case UK::DOWNLOAD: {
      const bool done = items.IsDownloadComplete(l.id);
      return {done, YesNo(done)};
    }
    // The value is a farm step id. The step names the object and the stage that must be built, and
    // an unknown step counts as not built.
    case UK::OBJECT_COMPLETE: {
      const ExportFarmStep* step = d.GetFarmStepById(v);
      const bool built = step && p->userFarm.IsBuildComplete(step->oid, step->step);
      return {built, YesNo(built)};
    }
    case UK::OWN_FRONT: return Counted(items.CardDeckOwnCount(CARD_DATA_KIND::FRONT), v);
    case UK::OWN_BACK: return Counted(items.CardDeckOwnCount(CARD_DATA_KIND::BACK), v);
    case UK::ATTEDANCE_CHECK:
      // Turns the group and the day within it into total days, with 15 days to a group: group 3
      // with count 4 gives 4 + 45 - 15 = 34. The 64-bit sum cannot overflow here.
      return Counted(int64_t{p->attendance.attendCount} + 15 * int64_t{p->attendance.attendGroupID} - 15, v);
    case UK::OWN_TABLE: return Counted(items.TableOwnCount(), v);
    case UK::GET_STAR: return Counted(items.totalGetStar, v);
    // The value is the id of another card that must be owned, not a number of cards.
    case UK::PURCHASE_CARD: {
      const bool own = items.IsCardDeckOwn(v);
      return {own, YesNo(own)};
    }
    case UK::WINSINAROW:
      // The longest streak in any one of the four games counts; streaks are not added up.
      return Counted(std::max({play.k_bestWinningStreak, play.s_bestWinningStreak, play.p_bestWinningStreak, play.f_bestWinningStreak}), v);
    case UK::SUPERLUCKY_GETCOUNT: return Counted(play._superLuckyCount, v);
    case UK::USE_HINT:
    case UK::USE_UNDO:
    case UK::USE_MAGIC: {
      // These numbers are achievement ids, so the progress comes from the achievement records and
      // not from the play data.
      const int aid = l.unlockkind == UK::USE_HINT ? 18 : l.unlockkind == UK::USE_UNDO ? 19 : 17;
      const int c = AchieveById(p, aid);
      // An owned look shows a full count such as "(50/50)" even if the record stands lower, while
      // the unlocked flag still follows the real count.
      if (OwnsSelf(p, l)) return {c >= v, Count(v, v)};
      return Counted(c, v);
    }
    case UK::KLONDIKE_HARDMODE: return Counted(play.k_hardPlay, v);
    case UK::SPIDER_HARDMODE: return Counted(play.s_hardPlay, v);
    case UK::PYRAMID_HARDMODE: return Counted(play.p_hardPlay, v);
    case UK::FREECELL_HARDMODE: return Counted(play.f_hardPlay, v);
    case UK::KLONDIKE_COMBO: return Counted(play.k_comboComplete, v);
    case UK::SPIDER_COMBO: return Counted(play.s_comboComplete, v);
    case UK::PYRAMID_COMBO: return Counted(play.p_comboComplete, v);
    case UK::FREECELL_COMBO: return Counted(play.f_comboComplete, v);
    case UK::WEEKEND_EVENT_ALLCLEAR: return Counted(play.weekend_event_complete, v);
    case UK::DAILYMISSION_CLEAR_COUNT: return Counted(AchieveById(p, 11), v);
    case UK::GET_TREASUREBOX_COUNT: return Counted(AchieveById(p, 20), v);
    case UK::JOIN_CHALLENGE: return {p->userChallenge.isJoinComplete, YesNo(p->userChallenge.isJoinComplete)};
    case UK::CHALLENGE_TOP_RANK: {
      const int rank = p->userChallenge.topRanking;
      // A smaller rank is better, and 0 has to be ruled out first or it would pass any limit. With
      // a limit of 10, rank 3 passes while 0 and 11 do not.
      const bool in = rank != 0 && rank <= v;
      return {in, YesNo(in)};
    }
    case UK::OBJECT_GET_COIN_COUNT:
    case UK::STAGE_CHALLENGE_WIN:
    case UK::SPECIAL_STAGE_CHALLENGE_WIN:
    case UK::GET_RANDOMBOX: {
      const ACHIEVE_TYPE type = l.unlockkind == UK::OBJECT_GET_COIN_COUNT ? ACHIEVE_TYPE::GET_FARMCOIN_COUNT
                                : l.unlockkind == UK::STAGE_CHALLENGE_WIN ? ACHIEVE_TYPE::WIN_CHALLENGE_WEEK
                                : l.unlockkind == UK::SPECIAL_STAGE_CHALLENGE_WIN ? ACHIEVE_TYPE::WIN_CHALLENGE_SPECIAL
                                                                                   : ACHIEVE_TYPE::GET_RANDOMBOX;
      const std::optional<int> c = AchieveByType(d, p, type);
      // Without a matching achievement row there is no progress to show, so the look stays locked
      // with a dash and not with "(0/v)".
      if (!c) return {false, "-"};
      return Counted(*c, v);
    }
    case UK::GET_FARMING_REWARD: return Counted(p->farming._rewardCount, v);
    // Here the row's extra text selects the event whose skins are counted.
    case UK::GET_EVENT_OBJECT_SKIN: return Counted(p->userFarm.GetEventSkinCount(std::optional<std::string>(l.etc)), v);
    case UK::ALL_GAME_GRADE: {
      // Each of the four games must reach the grade by itself, so one that lags keeps the look
      // locked.
      const bool all = grade._klondikeLevelId >= v && grade._spiderLevelId >= v && grade._pyramidLevelId >= v &&
                       grade._freecellLevelId >= v;
      return {all, YesNo(all)};
    }
    case UK::KLONDIKE_GRADE: return Counted(grade._klondikeLevelId, v);
    case UK::SPIDER_GRADE: return Counted(grade._spiderLevelId, v);
    case UK::PYRAMID_GRADE: return Counted(grade._pyramidLevelId, v);
    case UK::FREECELL_GRADE: return Counted(grade._freecellLevelId, v);
    // Rewards of events do not unlock by any count, so the flag stays false even for an owned
    // look; only the text turns to "(1/1)" then.
    case UK::EVENTMISSION:
    case UK::WEEKEND_EVENT_REWARD:
    case UK::SEASON_EVENT_REWARD:
    case UK::STRING_EVENT_REWARD:
    case UK::FIRST_ANNIVERSARY_REWARD: return {false, YesNo(OwnsSelf(p, l))};
  }
  // Reached by a kind that has no case above; it counts as locked.
  return {false, "-"};
}

// The price kind decides first. Five kinds are not unlocked by this test, four event kinds need
// only a price above 0, and just the remaining ones go on to the unlock rule.
bool Unlocked(const DataManager& d, const std::optional<Look>& l) {
  if (!l) return false;
  switch (l->pricekind) {
    case PK::ATTENDANCE: case PK::IAP: case PK::WEEKENDEVENT: case PK::CHALLENGESHOP: case PK::ACHIEVE: return false;
    case PK::EVENTMISSION: case PK::SEASONEVENT: case PK::HOLIDAYEVENT: case PK::PASS: return l->price > 0;
    default: return ByUnlockKind(d, Player(), *l).unlocked;
  }
}

std::string ProgressText(const DataManager& d, const std::optional<Look>& l) {
  if (!l) return "-";
  const int k = static_cast<int>(l->pricekind);
  // Compares the numeric values of the price kind, so reordering that enum or inserting into it
  // changes which looks show plain ownership. The other kinds show the progress of their unlock
  // rule.
  if (k == 3 || k == 4 || (k >= 6 && k <= 11)) return YesNo(OwnsSelf(Player(), *l));
  return ByUnlockKind(d, Player(), *l).progress;
}

std::string Text(const DataManager& d, const std::string& key, const std::vector<std::string>& args = {}) {
  // A missing key gives an empty text, not the key itself.
  return Fill(d.GetGameText(key).value_or(""), args);
}

std::string GradeArgs(const DataManager& d, const std::string& key, int v) {
  static const char* const names[] = {"bronze", "silver", "gold", "platinum", "diamond", "kingofcard", "ace"};
  const GradeInfo g = d.GetGradeInfo(v);
  // The clamp keeps the index inside the seven names for any grade. The order of the names must
  // match the numeric order of the grades.
  const int at = std::clamp(static_cast<int>(g.grade), 0, 6);
  // A grade name without a translation falls back to its key, such as "gold". The text gets the
  // name as "{0}" and the level as "{1}".
  return Text(d, key, {d.GetGameText(names[at]).value_or(names[at]), std::to_string(g.level)});
}

// Follows the unlock kind alone and ignores the price kind, so it can describe a rule that the
// unlocked test did not apply.
std::string Description(const DataManager& d, const std::optional<Look>& l) {
  if (!l) return "";
  // Written without digit grouping, unlike the progress text: 1000 here against "1,000" there.
  const std::string v = std::to_string(l->v);
  switch (l->unlockkind) {
    case UK::NONE: return Text(d, "unlock_no");
    case UK::DOWNLOAD: return Text(d, "unlock_down", {d.GetGameText(l->etc).value_or("")});
    case UK::OBJECT_COMPLETE: {
      const ExportFarmStep* step = d.GetFarmStepById(l->v);
      // The value fills "{0}" and the step's name "{1}"; an unknown step leaves the name empty but
      // keeps the rest of the sentence.
      return Text(d, "unlock_obj", {v, step ? step->Name().value_or("") : ""});
    }
    case UK::OWN_FRONT: return Text(d, "unlock_frontcard", {v});
    case UK::OWN_BACK: return Text(d, "unlock_backcard", {v});
    case UK::ATTEDANCE_CHECK: return Text(d, "unlock_attendance", {v});
    case UK::OBJECT_GET_COIN_COUNT: return Text(d, "unlock_objcoin", {v});
    case UK::OWN_TABLE: return Text(d, "unlock_table", {v});
    case UK::GET_STAR: return Text(d, "unlock_starget", {v});
    case UK::PURCHASE_CARD: return Text(d, "unlock_purchasecard", {d.GetCardName(l->v).value_or("")});
    case UK::WINSINAROW: return Text(d, "unlock_winsinarow", {v});
    case UK::EVENTMISSION: {
      const ExportPetMissionMain* chain = d.GetPetMissionMainById(l->v);
      return Text(d, "unlock_eventmission", {chain ? chain->Title().value_or("") : ""});
    }
    case UK::SUPERLUCKY_GETCOUNT: return Text(d, "unlock_superlucky", {v});
    case UK::USE_HINT: return Text(d, "unlock_total_hint", {v});
    case UK::USE_UNDO: return Text(d, "unlock_total_undo", {v});
    case UK::USE_MAGIC: return Text(d, "unlock_total_magic", {v});
    case UK::KLONDIKE_HARDMODE: return Text(d, "unlock_klondike_hardmode", {v});
    case UK::SPIDER_HARDMODE: return Text(d, "unlock_spider_hardmode", {v});
    case UK::PYRAMID_HARDMODE: return Text(d, "unlock_pyramid_hardmode", {v});
    case UK::FREECELL_HARDMODE: return Text(d, "unlock_freecell_hardmode", {v});
    case UK::KLONDIKE_COMBO: return Text(d, "unlock_klondike_combo", {v});
    case UK::SPIDER_COMBO: return Text(d, "unlock_spider_combo", {v});
    case UK::PYRAMID_COMBO: return Text(d, "unlock_pyramid_combo", {v});
    case UK::FREECELL_COMBO: return Text(d, "unlock_freecell_combo", {v});
    case UK::WEEKEND_EVENT_ALLCLEAR: return Text(d, "unlock_weekend_event_clear", {v});
    case UK::DAILYMISSION_CLEAR_COUNT: return Text(d, "unlock_dailymission", {v});
    case UK::GET_TREASUREBOX_COUNT: return Text(d, "unlock_treasurebox", {v});
    case UK::JOIN_CHALLENGE: return Text(d, "unlock_join_challenge");
    case UK::CHALLENGE_TOP_RANK: return Text(d, "unlock_top_rank", {v});
    case UK::STAGE_CHALLENGE_WIN: return Text(d, "unlock_stage_win", {v});
    case UK::SPECIAL_STAGE_CHALLENGE_WIN: return Text(d, "unlock_special_win", {v});
    case UK::GET_RANDOMBOX: return Text(d, "unlock_get_randombox", {v});
    case UK::GET_FARMING_REWARD: return Text(d, "unlock_get_farming_reward", {v});
    // The event's name comes first and the count second, so the text must use "{0}" for the name
    // and "{1}" for the count.
    case UK::GET_EVENT_OBJECT_SKIN: return Text(d, "unlock_get_skin_count", {d.GetSeasonEventName(std::optional<std::string>(l->etc)), v});
    case UK::ALL_GAME_GRADE: return GradeArgs(d, "unlock_allgamegrade", l->v);
    case UK::KLONDIKE_GRADE: return GradeArgs(d, "unlock_k_grade", l->v);
    case UK::SPIDER_GRADE: return GradeArgs(d, "unlock_s_grade", l->v);
    case UK::PYRAMID_GRADE: return GradeArgs(d, "unlock_p_grade", l->v);
    case UK::FREECELL_GRADE: return GradeArgs(d, "unlock_f_grade", l->v);
    case UK::WEEKEND_EVENT_REWARD: return Text(d, "unlock_get_weekend_event");
    case UK::SEASON_EVENT_REWARD:
      // Gives the event's name in brackets, followed by the common reward text.
      return "[" + d.GetSeasonEventName(std::optional<std::string>(l->etc)) + "] " + Text(d, "season_event_reward");
    case UK::STRING_EVENT_REWARD: return d.GetStringEventName(l->etc, l->id);
    case UK::FIRST_ANNIVERSARY_REWARD:
      // Values 2 and 3 have texts of their own; any other value gets the plain one.
      return Text(d, l->v == 2 ? "unlock_first_anniversary_2" : l->v == 3 ? "unlock_first_anniversary_3" : "unlock_first_anniversary");
  }
  return "";
}

// True for three event price kinds with a price above 0. PASS is not among them, though the
// unlocked test treats it like these three.
bool StarEvent(const std::optional<Look>& l) {
  return l && (l->pricekind == PK::EVENTMISSION || l->pricekind == PK::SEASONEVENT || l->pricekind == PK::HOLIDAYEVENT) && l->price > 0;
}

std::string Key(const char* what, int id) { return what + std::to_string(id); }
// A key that does not exist matches neither 0 nor 1, so "never marked" stays a state of its own.
bool MarkIs(const std::string& key, int value) { return SecureIntPrefs::HasKey(key) && SecureIntPrefs::GetInt(key, -1) == value; }

}  // namespace

// The card and table versions differ only in the table searched and the last argument, which must
// fit that table or ownership is read from the wrong list.
bool DataManager::IsCardUnlock(int _id) const { return Unlocked(*this, Find(exportCardProperty, _id, true)); }
bool DataManager::IsTableUnlock(int _id) const { return Unlocked(*this, Find(exportTableProperty, _id, false)); }
std::string DataManager::CurrentCardUnlockCountText(int _id) const { return ProgressText(*this, Find(exportCardProperty, _id, true)); }
std::string DataManager::CurrentTableUnlockCountText(int _id) const {
  return ProgressText(*this, Find(exportTableProperty, _id, false));
}
std::string DataManager::GetCardUnlockDesc(int _id) const { return Description(*this, Find(exportCardProperty, _id, true)); }
std::string DataManager::GetTableUnlockDesc(int _id) const { return Description(*this, Find(exportTableProperty, _id, false)); }
bool DataManager::IsStarEventCard(int _id) const { return StarEvent(Find(exportCardProperty, _id, true)); }
bool DataManager::IsStarEventTable(int _id) const { return StarEvent(Find(exportTableProperty, _id, false)); }

// The purchase marker is missing before the look is announced, 0 while the notice is pending and 1
// once confirmed. Only the pending state gives true here.
bool DataManager::IsUnlockCard(int id) { return MarkIs(Key("purchasecard", id), 0); }
bool DataManager::IsUnlockTable(int id) { return MarkIs(Key("purchasetable", id), 0); }
void DataManager::ConfirmUnlockCard(int id) { SecureIntPrefs::SetInt(Key("purchasecard", id), 1); }
void DataManager::ConfirmUnlockTable(int id) { SecureIntPrefs::SetInt(Key("purchasetable", id), 1); }
// Uses a marker separate from the purchase one above. Confirming here takes a look out of the
// lists of unlocked items but leaves its purchase notice pending, and the reverse holds too.
void DataManager::ConfirmUnlockItem(int id) { SecureIntPrefs::SetInt(Key("unlockcard", id), 1); }
void DataManager::ConfirmUnlockItemTable(int id) { SecureIntPrefs::SetInt(Key("unlocktable", id), 1); }

namespace {
// Pending purchase marks for the unowned, unlocked, unconfirmed looks; true while one exists.
template <class Rows, class Owned, class Unlock>
bool MarkPending(const Rows& rows, const char* prefix, Owned owned, Unlock unlock) {
  bool any = false;
  for (const auto& r : rows) {
    // An owned look needs no notice and a locked one must not get one yet; neither has its marker
    // touched.
    if (owned(r.id) || !unlock(r.id)) continue;
    const std::string key = Key(prefix, r.id);
    // A confirmed look is not set back to pending, or its notice would return on each refresh.
    if (MarkIs(key, 1)) continue;
    // A marker that is already 0 is not written again, but the look still counts below, so the
    // result stays true until it is confirmed or owned.
    if (!MarkIs(key, 0)) SecureIntPrefs::SetInt(key, 0);
    any = true;
  }
  return any;
}
// Without a player this is an empty record, so the callers can ask about ownership without a null
// test.
const UserItemData& OwnedItems() {
  static const UserItemData nothing;
  const UserInfoData* p = Player();
  return p ? p->item : nothing;
}
}  // namespace

// Creates the pending markers that IsUnlockCard reads, so a newly unlocked card is reported there
// only after this or IsNotiCard has run. A kind without a list gives false.
bool DataManager::RefreshUnlockCard(CARD_DATA_KIND kind) {
  const auto rows = GetCardPropertyData(kind, false);
  if (!rows) return false;
  const UserItemData& items = OwnedItems();
  return MarkPending(*rows, "purchasecard", [&](int id) { return items.IsCardDeckOwn(id); }, [this](int id) { return IsCardUnlock(id); });
}

bool DataManager::RefreshUnlockTable() {
  const UserItemData& items = OwnedItems();
  return MarkPending(GetTablePropertyData(false), "purchasetable", [&](int id) { return items.IsTableOwnID(id); },
                     [this](int id) { return IsTableUnlock(id); });
}

// Tells whether the card list deserves a notice, either for an unlocked card not confirmed yet or
// for a new one. Though const, it stores pending markers just as the refresh does.
bool DataManager::IsNotiCard(CARD_DATA_KIND kind) const {
  const auto rows = GetCardPropertyData(kind, false);
  if (!rows) return false;
  const UserItemData& items = OwnedItems();
  bool any = false;
  for (const auto& r : *rows) {
    // Owned cards are passed over before both tests, so a new marker on an owned card raises no
    // notice here, while ExistNewCard would still report it.
    if (items.IsCardDeckOwn(r.id)) continue;
    if (IsCardUnlock(r.id) && !MarkIs(Key("purchasecard", r.id), 1)) {
      SecureIntPrefs::SetInt(Key("purchasecard", r.id), 0);
      // The loop goes on after a hit, because the cards that follow need their pending markers
      // too.
      any = true;
    }
    // Being new is enough by itself, even while the card is still locked.
    if (IsNewCard(r.id)) any = true;
  }
  return any;
}

// The table counterpart of IsNotiCard, with the same side effect on the purchase markers.
bool DataManager::IsNotiTable() const {
  const UserItemData& items = OwnedItems();
  bool any = false;
  for (const auto& r : GetTablePropertyData(false)) {
    if (items.IsTableOwnID(r.id)) continue;
    if (IsTableUnlock(r.id) && !MarkIs(Key("purchasetable", r.id), 1)) {
      SecureIntPrefs::SetInt(Key("purchasetable", r.id), 0);
      any = true;
    }
    if (IsNewTable(r.id)) any = true;
  }
  return any;
}

// True when at least one card is unowned, unlocked and costs no more than the player's stars; a
// price equal to the stars is enough. Markers play no part, so a confirmed card still counts.
bool DataManager::CanPurchaseCard(CARD_DATA_KIND kind) const {
  const auto rows = GetCardPropertyData(kind, false);
  if (!rows) return false;
  const UserItemData& items = OwnedItems();
  return std::any_of(rows->begin(), rows->end(), [&](const ExportCardProperty& r) {
    return !items.IsCardDeckOwn(r.id) && IsCardUnlock(r.id) && r.price <= items.star;
  });
}

bool DataManager::CanPurchaseTable() const {
  const UserItemData& items = OwnedItems();
  const auto rows = GetTablePropertyData(false);
  return std::any_of(rows.begin(), rows.end(), [&](const ExportTableProperty& r) {
    return !items.IsTableOwnID(r.id) && IsTableUnlock(r.id) && r.price <= items.star;
  });
}

namespace {
bool FirstTutorialEnd() {
  const UserInfoData* p = Player();
  return p && p->tutorial.startFlow == START_FLOW_STEP::FIRST_TUTORIAL_END;
}
}  // namespace

// Lists unlocked, unowned cards whose notice is not confirmed. The price is not compared with the
// player's stars, so a listed card may still be too dear.
std::vector<UnlockItemInfo> DataManager::CanPurchaseCardList() const {
  std::vector<UnlockItemInfo> out;
  const UserItemData& items = OwnedItems();
  // value_or returns the vector by value, which lets the loop keep it alive while it runs.
  for (const auto& r : GetCardPropertyData(CARD_DATA_KIND::ALL, false).value_or(std::vector<ExportCardProperty>{})) {
    const std::string key = Key("unlockcard", r.id);
    // Listed cards are not marked here, so they come back on each call until ConfirmUnlockItem
    // stores 1 or the card is owned.
    if (items.IsCardDeckOwn(r.id) || !IsCardUnlock(r.id) || MarkIs(key, 1)) continue;
    // The first tutorial's end skips event looks silently: they would crowd the first notice.
    if (FirstTutorialEnd() && IsStarEventCard(r.id)) SecureIntPrefs::SetInt(key, 1);
    else out.emplace_back(true, r.id);
  }
  return out;
}

std::vector<UnlockItemInfo> DataManager::CanPurchaseTableList() const {
  std::vector<UnlockItemInfo> out;
  const UserItemData& items = OwnedItems();
  for (const auto& r : GetTablePropertyData(false)) {
    const std::string key = Key("unlocktable", r.id);
    if (items.IsTableOwnID(r.id) || !IsTableUnlock(r.id) || MarkIs(key, 1)) continue;
    // As with cards, an event table met at this point of the tutorial is stored as confirmed, so
    // it stays out of later lists as well.
    if (FirstTutorialEnd() && IsStarEventTable(r.id)) SecureIntPrefs::SetInt(key, 1);
    else out.emplace_back(false, r.id);
  }
  return out;
}

// Puts cards before tables. Each entry's flag, true for a card and false for a table, tells which
// of the two confirm methods its id belongs to.
std::vector<UnlockItemInfo> DataManager::CanPurchaseUnlockItem() const {
  std::vector<UnlockItemInfo> out = CanPurchaseCardList();
  const std::vector<UnlockItemInfo> tables = CanPurchaseTableList();
  out.insert(out.end(), tables.begin(), tables.end());
  return out;
}

}  // namespace cardstead
