/*
 * Reads the game's JSON tables into the DataManager's lists and dictionaries and answers lookups
 * over them. Init puts the settings in force, then LoadData runs one loader per feature; these go
 * through ReadTable and mostly through LoadList or LoadDic, which replace a container once its
 * text has parsed. Some loaders then join tables, such as farm steps onto their objects, so the
 * order of calls inside them matters. Challenge deals and tutorial texts are read when first asked
 * for. Many lookups return pointers into the loaded containers, so a reload or UnloadData ends
 * their validity.
 */
#include "foundation/data_manager.h"
#include "foundation/collect_book.h"
#include "foundation/secure_int_prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/ui/ui_widget.h"
#include "foundation/date_time.h"
#include "foundation/game_settings.h"

namespace cardstead {

// A settings failure is logged and does not stop the tables from loading.
void DataManager::Init() {
  // Start-up has read the settings already; reading them again here picks up the resources in
  // force when the tables load.
  if (std::string why; !LoadGameSettings(&why)) engine::Log::Error(why + "; the settings in force stay");
  LoadData();
}

// The base text comes from the game's resources and the override text from GameSettings; both go
// to LoadLayered in one call. `error` may be null, in which case the caller learns of a failure
// from the return value alone.
bool DataManager::LoadGameSettings(std::string* error) {
  const std::string path(GameSettings::kResourcePath);
  auto text = ResourceHelper::LoadAssetText(path);
  if (!text) {
    if (error) *error = "the settings resource \"" + path + "\" is missing";
    return false;
  }
  // LoadLayered sets this to tell which of the two layers failed, so that the message names the
  // file or resource to look at.
  bool overrideAtFault = false;
  auto settings = GameSettings::LoadLayered(*text, GameSettings::OverrideText(), &overrideAtFault);
  if (!settings) {
    // The error names no value.
    if (error)
      *error = overrideAtFault ? "the settings file " + GameSettings::OverrideFile() + " cannot be used: " + settings.error()
                               : "the settings resource \"" + path + "\" cannot be used: " + settings.error();
    return false;
  }
  // Reached only when the layered text was usable, so each failure above leaves the settings in
  // force untouched.
  GameSettings::SetCurrent(std::move(settings).value());
  return true;
}

// An absent resource comes back as nullopt, which lets callers tell it from a text that is present
// but does not parse.
std::optional<std::string> DataManager::ReadTable(const std::string& name) {
  return ResourceHelper::LoadAssetText("JsonData/" + name);
}

// Fills `into` from one table. On failure it returns false and leaves `into` as it was, so after a
// failed reload without an unload the earlier rows are still there.
template <class Row>
bool DataManager::LoadList(const std::string& name, std::vector<Row>& into) {
  auto text = ReadTable(name);
  // Recorded before parsing, so a table whose text is present but broken is listed too.
  if (text) readTables_.push_back(name);
  auto rows = ParseTableRows<Row>(name, text);
  if (!rows) return false;
  into = std::move(*rows);
  return true;
}

// Builds a dictionary keyed by each row's `id`. The rows are parsed into a temporary list first,
// and the map is cleared only after that succeeds, so a failed read does not lose the existing
// entries.
template <class Row, class Map>
bool DataManager::LoadDic(const std::string& name, Map& into, bool laterReplaces) {
  std::vector<Row> rows;
  if (!LoadList(name, rows)) return false;
  into.clear();
  for (auto& row : rows) {
    // The key has to be a copy: moving `row.id` out would leave a string-keyed row stored with an
    // emptied id.
    auto key = row.id;
    // With two rows of id 7, first "A" and then "B", insert_or_assign ends with "B" while
    // try_emplace keeps "A".
    if (laterReplaces)
      into.insert_or_assign(std::move(key), std::move(row));
    else
      into.try_emplace(std::move(key), std::move(row));
  }
  return true;
}

// Returns the rows instead of storing them, because InitGameOddsList takes one optional list per
// difficulty. Unlike LoadJsonDataList, it also records the table name.
std::optional<std::vector<ExportGameOdds>> DataManager::LoadOdds(const std::string& name) {
  auto text = ReadTable(name);
  if (text) readTables_.push_back(name);
  return ParseTableRows<ExportGameOdds>(name, text);
}

// The loaders report nothing back, so the flag is set even when some tables failed. Those tables
// are not tried again through here until UnloadData has reset the flag.
void DataManager::LoadData() {
  if (IsLoadedData) return;
  LoadCommonData();
  LoadGameTextData();
  LoadBGMListData();
  LoadFarmData();
  LoadMainMissionData();
  LoadDailyMissionData();
  LoadZooData();
  LoadEventData();
  LoadLuckyBonusData();
  LoadCardData();
  LoadTableData();
  LoadChallengeShopItemData();
  LoadCardGameData();
  LoadDeliveryRewardData();
  LoadPassData();
  LoadWinBoxData();
  LoadAlbumData();
  IsLoadedData = true;
}

// Resets the flag so that the next LoadData reads again. Row pointers taken from the containers
// cleared here dangle afterwards, so callers must look their rows up anew.
void DataManager::UnloadData() {
  IsLoadedData = false;
  // Also ends the pointers handed out by GetChallengeOdds; the next call for a game builds its
  // index afresh.
  challengeOdds_.clear();
  tutorialText_.Clear();
  exportIABList.clear();
  exportShopItemList.clear();
  exportShopPackageList.clear();
  exportShopTextDic.clear();
  exportUserLevelList.clear();
  exportLuckyBonusList.clear();
  exportCardProperty.clear();
  exportCardTextDic.clear();
  exportCardSetList.clear();
  exportCardCollectList.clear();
  exportCollectionTextDic.clear();
  exportTableProperty.clear();
  exportTableTextDic.clear();
  exportTableCollectList.clear();
  exportWinBoxList.clear();
  exportFarmTextDic.clear();
  exportFarmTileList.clear();
  exportNpcChatList.clear();
  exportFarmObjectList.clear();
  exportFarmStepList.clear();
  exportFarmSkinList.clear();
  exportFarmRewardList.clear();
  exportFarmPetsList.clear();
  collect_book::exportCollectFarmList().clear();
  exportCollectObjectList.clear();
  seasonSkinObjectList.clear();
  exportScenarioNameList.clear();
  exportScenarioScriptList.clear();
  exportDailyMissionList.clear();
  exportDailyMissionTextList.clear();
  exportDailyMissionPropertyList.clear();
  UnloadChallengeShopItemData();
  FoundationTables::Clear();
  // Without this, a following LoadData would append the same names a second time.
  readTables_.clear();
}

void DataManager::LoadCommonData() {
  LoadList("ExportIAB", exportIABList);
  LoadList("ExportShopItem", exportShopItemList);
  LoadList("ExportShopPackage", exportShopPackageList);
  LoadDic<ExportShopText>("ExportShopText", exportShopTextDic);
  LoadList("ExportUserLevel", exportUserLevelList);
}

// The shared text table parses its own format, so it gets the raw optional text and not parsed
// rows.
void DataManager::LoadGameTextData() {
  const std::string name = "ExportGameText";
  auto text = ReadTable(name);
  if (text) readTables_.push_back(name);
  exportTextDic().Load(text);
}

void DataManager::LoadBGMListData() {
  const std::string name = "ExportBgmList";
  auto text = ReadTable(name);
  if (text) readTables_.push_back(name);
  exportBgmListDic().Load(text);
}

// The feature loaders below fill the tables of their owning features; tables whose rows the
// owning features have not defined yet are not read.
void DataManager::LoadFarmData() {
  // A repeated text id takes its last row here, whereas the shop, card and table texts keep their
  // first.
  LoadDic<ExportFarmText>("ExportFarmText", exportFarmTextDic, /*laterReplaces=*/true);
  LoadList("ExportNpcChat", exportNpcChatList);
  // Without objects or steps the farm shows nothing and has no next step; a broken text is
  // reported by the reader, a missing one here.
  if (!LoadList("ExportFarmObject", exportFarmObjectList))
    engine::Log::Error("table ExportFarmObject is missing; the farm has no objects");
  if (!LoadList("ExportFarmStep", exportFarmStepList))
    engine::Log::Error("table ExportFarmStep is missing; the farm has no steps");
  LoadList("ExportFarmSkin", exportFarmSkinList);
  LoadList("ExportFarmReward", exportFarmRewardList);
  LoadList("ExportFarmPets", exportFarmPetsList);
  // A temporary list: collect_book keeps the collections in its own store, and it is handed rows
  // only when the table was read.
  std::vector<ExportCollectFarm> collections;
  if (LoadList("ExportCollectFarm", collections)) collect_book::LoadCollectFarm(collections);
  if (LoadList("ExportCollectObject", exportCollectObjectList)) {
    seasonSkinObjectList.clear();
    for (const auto& entry : exportCollectObjectList) {
      if (entry.cate != COLLECT_CATE::SEASON_EVENT) continue;
      // Integer division drops the last digit of `tid`: 120 and 129 both give object 12. Several
      // entries can therefore name one object, which is why the search below skips ids already
      // listed. The list keeps first-seen order.
      const int32_t objectId = entry.tid / 10;
      if (std::find(seasonSkinObjectList.begin(), seasonSkinObjectList.end(), objectId) == seasonSkinObjectList.end())
        seasonSkinObjectList.push_back(objectId);
    }
  }
  LoadList("ExportScenarioName", exportScenarioNameList);
  LoadList("ExportScenarioScript", exportScenarioScriptList);
  // Must run after both the objects and the steps are loaded. Each object gets copies of its steps
  // in table order, so a later change to exportFarmStepList does not reach them. Clearing first
  // keeps a repeated LoadFarmData from doubling the steps.
  for (auto& object : exportFarmObjectList) {
    object.farmStepList.clear();
    for (const auto& step : exportFarmStepList)
      if (step.oid == object.oid) object.farmStepList.push_back(step);
  }
}
void DataManager::LoadMainMissionData() {
  LoadList("ExportAchieveMain", exportAchieveMainList);
  LoadList("ExportAchieveReward", exportAchieveRewardList);
  LoadList("ExportAchieveLevel", exportAchieveLevelList);
  // Joins level rows to their achievement by `aid`, as the farm does with steps by `oid`. It needs
  // both lists loaded, and the rows are copied.
  for (auto& main : exportAchieveMainList) {
    main.AchieveLevelList.clear();
    for (const auto& level : exportAchieveLevelList)
      if (level.aid == main.aid) main.AchieveLevelList.push_back(level);
  }
  // LoadDic alone would keep the old texts when the read fails; clearing first makes a failed read
  // leave the dictionary empty.
  exportAchieveTextDic.clear();
  LoadDic<ExportAchieveText>("ExportAchieveText", exportAchieveTextDic, /*laterReplaces=*/true);
  LoadList("ExportPetMissionMain", exportPetMissionMainList);
  LoadList("ExportPetMissionData", exportPetMissionDataList);
  LoadDic<ExportPetMissionText>("ExportPetMissionText", exportPetMissionTextDic, /*laterReplaces=*/true);
  LoadList("ExportChallengeMission", exportChallengeMissionList);
  LoadDic<ExportChallengeMissionText>("ExportChallengeMissionText", exportChallengeMissionTextDic);
}

void DataManager::LoadDailyMissionData() {
  LoadList("ExportDailyMission", exportDailyMissionList);
  LoadList("ExportDailyMissionText", exportDailyMissionTextList);
  LoadList("ExportDailyMissionProperty", exportDailyMissionPropertyList);
}

void DataManager::LoadZooData() {
  LoadList("ExportZooMissionData", exportZooMissionList);
  // The dictionary holds copies of the list's rows for lookup by id, and try_emplace keeps the
  // first row of a repeated id. It is rebuilt only from a table that was read and has rows.
  if (LoadList("ExportZooAnimal", exportZooAnimalList) && !exportZooAnimalList.empty()) {
    exportZooAnimalDic.clear();
    for (const auto& row : exportZooAnimalList) exportZooAnimalDic.try_emplace(row.id, row);
  }
  exportZooMissionTextDic.clear();
  LoadDic<ExportZooMissionText>("ExportZooMissionText", exportZooMissionTextDic, /*laterReplaces=*/true);
}
void DataManager::LoadEventData() { LoadList("ExportAttendReward", exportAttendRewardList); }
void DataManager::LoadLuckyBonusData() { LoadList("ExportLuckyBonus", exportLuckyBonusList); }

void DataManager::LoadCardData() {
  LoadList("ExportCardProperty", exportCardProperty);
  LoadDic<ExportCardText>("ExportCardText", exportCardTextDic);
  LoadList("ExportCardSet", exportCardSetList);
  LoadList("ExportCardCollect", exportCardCollectList);
  // Zero entries are removed from each collection, so {101, 0, 205, 0} becomes {101, 205} and a
  // walk or count of `card` meets nonzero ids only.
  if (LoadList("ExportCardCollection", exportCardCollectionList()))
    for (auto& collection : exportCardCollectionList()) std::erase(collection.card, 0);
  LoadDic<ExportCollectionText>("ExportCardCollectionText", exportCollectionTextDic);
  // A design announced as new gets its marker once.
  for (const auto& row : exportCardProperty) {
    // The HasKey test matters because this runs at every load: without it, a design already marked
    // as seen (1) would go back to new (0).
    const std::string key = "newcard" + std::to_string(row.id);
    if (row.newcard == 1 && !SecureIntPrefs::HasKey(key)) SecureIntPrefs::SetInt(key, 0);
  }
}

void DataManager::LoadTableData() {
  LoadList("ExportTableProperty", exportTableProperty);
  LoadDic<ExportTableText>("ExportTableText", exportTableTextDic);
  LoadList("ExportTableCollect", exportTableCollectList);
  for (const auto& row : exportTableProperty) {
    // The prefix differs from the card one, so a card and a table with the same id keep separate
    // markers.
    const std::string key = "newtable" + std::to_string(row.id);
    if (row.newtable == 1 && !SecureIntPrefs::HasKey(key)) SecureIntPrefs::SetInt(key, 0);
  }
}
void DataManager::LoadChallengeShopItemData() {
  LoadList("ExportChallengeShopItemProperty", exportChallengeShopItemList);
  LoadDic<ExportChallengeShopItemText>("ExportChallengeShopItemText", exportChallengeShopItemTextDic);
}

// Passes std::nullopt for the master level of the games that have no such table. C++ leaves the
// evaluation order of the arguments open, so the names of one game's odds tables may enter
// readTables_ in any order.
void DataManager::LoadCardGameData() {
  klondikeNoOdds.InitGameOddsList(GAME_MODE::KLONDIKE, LoadOdds("ExportGameOddsKlondikeEasy"),
                                  LoadOdds("ExportGameOddsKlondikeHard"), LoadOdds("ExportGameOddsKlondikeMaster"));
  spider5SetNoOdds.InitGameOddsList(GAME_MODE::SPIDER, LoadOdds("ExportGameOddsSpider5SetEasy"),
                                    LoadOdds("ExportGameOddsSpider5SetHard"), std::nullopt);
  spider6SetNoOdds.InitGameOddsList(GAME_MODE::SPIDER, LoadOdds("ExportGameOddsSpider6SetEasy"),
                                    LoadOdds("ExportGameOddsSpider6SetHard"), std::nullopt);
  pyramidNoOdds.InitGameOddsList(GAME_MODE::PYRAMID, LoadOdds("ExportGameOddsPyramidEasy"),
                                 LoadOdds("ExportGameOddsPyramidHard"), LoadOdds("ExportGameOddsPyramidMaster"));
  freecellNoOdds.InitGameOddsList(GAME_MODE::FREECELL, LoadOdds("ExportGameOddsFreecellEasy"),
                                  LoadOdds("ExportGameOddsFreecellHard"), std::nullopt);
}

// The pointer refers to a member of this object, so the caller must not delete it. A mode without
// a picker gives null, which the overloads below turn into nullopt.
CardGameNoOdds* DataManager::GetGameOdds(GAME_MODE mode, GAME_LEVEL level) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return &klondikeNoOdds;
    case GAME_MODE::SPIDER: return level == GAME_LEVEL::EASY ? &spider5SetNoOdds : &spider6SetNoOdds;
    case GAME_MODE::PYRAMID: return &pyramidNoOdds;
    case GAME_MODE::FREECELL: return &freecellNoOdds;
    default: return nullptr;
  }
}

// Uses the grade from the `playerGrade` callback, so before that is set the answer is the bronze
// one.
std::optional<ExportGameOdds> DataManager::GetGameOddsData(GAME_MODE mode, GAME_LEVEL level) {
  return GetGameOddsData(mode, level, PlayerGrade(mode));
}

std::optional<ExportGameOdds> DataManager::GetGameOddsData(GAME_MODE mode, GAME_LEVEL level, Grade grade) {
  CardGameNoOdds* odds = GetGameOdds(mode, level);
  return odds ? odds->GetGameOddsData(grade, level) : std::nullopt;
}

// Here `index` is handed to the picker along with the player's own grade and the level.
std::optional<ExportGameOdds> DataManager::GetGameOddsData(GAME_MODE mode, GAME_LEVEL level, int index) {
  CardGameNoOdds* odds = GetGameOdds(mode, level);
  return odds ? odds->GetGameOddsData(PlayerGrade(mode), level, index) : std::nullopt;
}

// Zero stands for "no row", so callers should treat it as no deal.
int DataManager::GetGameNoByOdds(GAME_MODE mode, GAME_LEVEL level) {
  auto row = GetGameOddsData(mode, level);
  return row ? row->gameNo : 0;
}

// Builds a game's index on the first request and keeps it in challengeOdds_. The result is never
// null: a value outside the games gets a shared empty index.
const ChallengeGameNoOdds* DataManager::GetChallengeOdds(GAME_MODE game_mode) {
  // Indexed by the numeric value of GAME_MODE, so the order must match the enum. The range check
  // uses GAME_MODE::MAX, so a game added to the enum needs a name here as well.
  static constexpr const char* kGames[] = {"Klondike", "Spider", "Pyramid", "Freecell"};
  const int m = static_cast<int>(game_mode);
  // No game: an empty index, built from nothing.
  static const ChallengeGameNoOdds kNone;
  if (m < 0 || m >= static_cast<int>(GAME_MODE::MAX)) return &kNone;
  // One lookup both finds and creates the entry. An unordered_map keeps its elements in place when
  // it rehashes, so pointers returned earlier survive the adding of other games.
  auto [it, made] = challengeOdds_.try_emplace(m);
  // Runs once per entry. If the tables were missing, the resulting index is kept all the same and
  // they are not read again until the map is cleared.
  if (made) {
    // Spider at the hard level, for example, reads "ExportChallengeSpiderHard".
    const std::string base = std::string("ExportChallenge") + kGames[m];
    it->second.Init(game_mode, LoadJsonDataList<ExportGameOdds>(base + "Easy"),
                    LoadJsonDataList<ExportGameOdds>(base + "Hard"), LoadJsonDataList<ExportGameOdds>(base + "Master"));
  }
  return &it->second;
}

void DataManager::LoadDeliveryRewardData() { LoadList("ExportDeliveryReward", exportDeliveryRewardList); }
void DataManager::LoadPassData() {
  LoadDic<ExportGameText>("ExportPassText", exportPassTextDic);
  LoadList("ExportPassConfig", exportPassConfigList);
  LoadList("ExportPassStep", exportPassStepList);
  LoadList("ExportPassRepeat", exportPassRepeatList);
  LoadList("ExportPassMission", exportPassMissionList);
}
void DataManager::LoadWinBoxData() { LoadList("ExportWinBox", exportWinBoxList); }
void DataManager::LoadAlbumData() {
  LoadDic<ExportGameText>("ExportAlbumText", exportAlbumTextDic);
  LoadList("ExportAlbumInfo", exportAlbumInfoList);
  LoadList("ExportAlbumConfig", exportAlbumConfigList);
}

// Design names live in this class and not in the shared text table, so the two name lookups are
// passed to it as callbacks.
std::string DataManager::GetStringEventName(std::string_view value, int id) const {
  return exportTextDic().GetStringEventName(
      value, id, [this](int cid) { return GetCardName(cid); }, [this](int tid) { return GetTableName(tid); });
}

namespace {
// Shared by the card and table names, whose rows both hold one name per language. An unknown id, a
// negative language code or a row with too few names gives nullopt: language 3 needs at least four
// entries in `name`.
template <class Dic>
std::optional<std::string> NameIn(const Dic& dic, int id) {
  auto it = dic.find(id);
  const int language = FoundationTables::GameText().LanguageCode();
  if (it == dic.end() || language < 0 || static_cast<size_t>(language) >= it->second.name.size()) return std::nullopt;
  return it->second.name[static_cast<size_t>(language)];
}
}  // namespace

std::optional<std::string> DataManager::GetCardName(int id) const { return NameIn(exportCardTextDic, id); }
std::optional<std::string> DataManager::GetTableName(int id) const { return NameIn(exportTableTextDic, id); }

// Returns the first row with the id, pointing into the loaded list; the pointer must not outlive a
// reload.
const ExportTableProperty* DataManager::GetTableProperty(int id) const {
  for (const auto& row : exportTableProperty)
    if (row.id == id) return &row;
  return nullptr;
}

// Wants exactly four comma-separated numbers. "1, 0.5,0,1" reads, since strtof skips leading
// spaces; "1,0.5,0" fails because the text ends at the third part, and "1,0.5,0,1," fails on the
// comma after the fourth.
std::optional<engine::Color> DataManager::ParseTableColor(std::string_view text) {
  float c[4] = {1, 1, 1, 1};
  size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = text.find(',', at);
    // Copied into a string because strtof needs a terminating null, which a string_view does not
    // promise.
    const std::string part(text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    char* end = nullptr;
    const float v = std::strtof(part.c_str(), &end);
    // strtof accepts "nan" and "inf", so the finite test is needed: clamping a NaN would let it
    // through into the colour.
    if (part.empty() || end == part.c_str() || !std::isfinite(v)) return std::nullopt;
    while (end && *end == ' ') ++end;
    // After trailing spaces the part must be used up, so "0.5x" is refused and not read as 0.5.
    if (end && *end) return std::nullopt;
    // Out-of-range values are pulled in and not refused: 2 becomes 1 and -0.5 becomes 0.
    c[i] = std::clamp(v, 0.0f, 1.0f);
    if (comma == std::string_view::npos) {
      if (i != 3) return std::nullopt;
      break;
    }
    if (i == 3) return std::nullopt;
    at = comma + 1;
  }
  return engine::Color{c[0], c[1], c[2], c[3]};
}

// A missing row gives white silently, while a colour that does not parse is logged on each call.
engine::Color DataManager::GetTableColor(int id) const {
  const ExportTableProperty* row = GetTableProperty(id);
  if (!row) return engine::Color::white();
  if (auto c = ParseTableColor(row->color)) return *c;
  engine::Log::Warning("ExportTableProperty " + std::to_string(id) + ": colour \"" + row->color + "\" does not read; white is used");
  return engine::Color::white();
}

bool DataManager::GetTableShowLogo(int tableId) const {
  const ExportTableProperty* row = GetTableProperty(tableId);
  return row && row->showlogo;
}

bool DataManager::GetTableUseDeco(int id) const {
  const ExportTableProperty* row = GetTableProperty(id);
  return row && row->usedeco;
}


const ExportIAB* DataManager::GetIABById(int id) const {
  for (const auto& row : exportIABList)
    if (row.id == id) return &row;
  return nullptr;
}

const ExportIAB* DataManager::GetIABByProduct(std::string_view product_id) const {
  for (const auto& row : exportIABList)
    if (row.aos_pid == product_id) return &row;
  return nullptr;
}

const ExportShopItem* DataManager::GetShopItemById(int id) const {
  for (const auto& row : exportShopItemList)
    if (row.id == id) return &row;
  return nullptr;
}

const ExportShopItem* DataManager::GetShopItemByIabId(int iab_id) const {
  for (const auto& row : exportShopItemList)
    if (row.iabid == iab_id) return &row;
  return nullptr;
}

// Ignores the sale dates and platform kind that GetShopItemByCategory checks, but still leaves out
// rows of an unknown kind.
std::vector<ExportShopItem> DataManager::GetShopItemByCategoryAll(ExportShopItem::Category cate) const {
  std::vector<ExportShopItem> out;
  for (const auto& row : exportShopItemList)
    if (row.cate == cate && row.IsKnownKind()) out.push_back(row);
  return out;
}

std::vector<ExportShopItem> DataManager::GetShopItemByCategory(ExportShopItem::Category cate, bool is_sort) const {
  std::vector<ExportShopItem> out;
  // Read once, so that all rows are judged against the same moment.
  const int64_t now = Clock::LocalNowTicks();
  for (const auto& row : exportShopItemList)
    if (row.cate == cate && row.IsKnownKind() && row.IsUsedShop(now)) out.push_back(row);
  if (is_sort)
    std::stable_sort(out.begin(), out.end(), [](const ExportShopItem& a, const ExportShopItem& b) {
      // Higher `sort` comes first, then higher `id`. Rows given as (sort, id) of (5,2), (5,9),
      // (7,1) come out as (7,1), (5,9), (5,2).
      return a.sort != b.sort ? a.sort > b.sort : a.id > b.id;
    });
  return out;
}

// The package is tied to item id 178. The result is also null during the festival when the table
// has no such row.
const ExportShopItem* DataManager::GetShopCardPackage(bool festivalOpen) const {
  return festivalOpen ? GetShopItemById(178) : nullptr;
}

// Edits the loaded row in place, so later category queries see it, while copies handed out earlier
// do not change. Reading the table again replaces the row and drops the override, which must then
// be applied anew.
bool DataManager::ApplyShopItemOverride(int id, ExportShopItem::STORE_USED used, const std::string& sdate) {
  for (auto& row : exportShopItemList)
    if (row.id == id) {
      row.used = used;
      row.sdate = sdate;
      return true;
    }
  return false;
}

std::vector<ExportShopPackage> DataManager::GetShopPackageList(int shop_item_id) const {
  std::vector<ExportShopPackage> out;
  for (const auto& row : exportShopPackageList)
    if (row.sid == shop_item_id) out.push_back(row);
  return out;
}

std::optional<std::string> DataManager::GetShopText(std::string_view _id) const {
  return GetShopText(_id, exportTextDic().LanguageCode());
}

// An unknown id and a language without a text both give nullopt. The key is turned into a
// std::string because the map is looked up by that type.
std::optional<std::string> DataManager::GetShopText(std::string_view _id, int _index) const {
  auto it = exportShopTextDic.find(std::string(_id));
  if (it == exportShopTextDic.end() || _index < 0 || static_cast<size_t>(_index) >= it->second.text.size()) return std::nullopt;
  return it->second.text[static_cast<size_t>(_index)];
}

// Ids 1 to 5 give 0 and so BRONZE, 6 to 10 give grade 1, and 31 to 35 give grade 6. Id 36 gives 7,
// which is out of range and falls back to BRONZE, as do zero and negative ids.
Grade DataManager::CalcGrade(int id) {
  const int g = (id - 1) / 5;
  return g >= 1 && g <= 6 ? static_cast<Grade>(g) : Grade::BRONZE;
}

// Finds the exact row and the nearest one in a single pass, then looks for the following level
// from whichever row was chosen.
GradeInfo DataManager::GetGradeInfo(int id) const {
  const ExportUserLevel* row = nullptr;
  const ExportUserLevel* next = nullptr;
  const ExportUserLevel* nearest = nullptr;
  for (const auto& r : exportUserLevelList) {
    if (!row && r.id == id) row = &r;
    // The subtraction is done in 64 bits because two distant ints could overflow. The strict
    // comparison keeps the earlier row on a tie: for id 5 with rows 4 and 6 in that order, row 4
    // stays.
    if (!nearest || std::abs(static_cast<int64_t>(r.id) - id) < std::abs(static_cast<int64_t>(nearest->id) - id)) nearest = &r;
  }
  if (!row && nearest) {
    // Static, so the warning comes once per id for the whole run, even across reloads.
    static std::unordered_set<int> told;
    if (told.insert(id).second)
      engine::Log::Warning("ExportUserLevel has no level id " + std::to_string(id) + "; row " +
                           std::to_string(nearest->id) + " is read in its place");
    row = nearest;
  }
  GradeInfo info;
  // From here on the chosen row's id counts, not the requested one, so grade and next level agree
  // with the row read. With an empty table the requested id is kept and the level is 0.
  info.id = row ? row->id : id;
  info.grade = CalcGrade(info.id);
  info.level = row ? row->lv : 0;
  // Has to wait until `info.id` is settled. If the rows end at 30 and id 40 was asked for, row 30
  // is used and the search is for 31, not 41.
  for (const auto& r : exportUserLevelList)
    if (r.id == info.id + 1) {
      next = &r;
      break;
    }
  info.requireExpForNextLevel = next ? next->exp : info.id;
  // Both flags say just that a following row exists; the player's experience is not looked at.
  info.canLevelUp = info.existNextLevel = next != nullptr;
  return info;
}

// Searches by the `lv` column, whereas GetGradeInfo goes by `id`; the two numbers are not
// interchangeable.
const ExportUserLevel* DataManager::GetUserLevel(int level) const {
  for (const auto& row : exportUserLevelList)
    if (row.lv == level) return &row;
  return nullptr;
}

// --- tutorials ---

std::optional<std::vector<ExportTutorialScript>> DataManager::GetTutorialScriptList(GAME_MODE game_mode) {
  // Indexed by the GAME_MODE value, so the order must follow the enum, and the bound in the check
  // below must follow the length of this array.
  static constexpr const char* kTables[] = {"ExportTutorialScriptKlondike", "ExportTutorialScriptSpider",
                                            "ExportTutorialScriptPyramid", "ExportTutorialScriptFreecell"};
  const int mode = static_cast<int>(game_mode);
  if (mode < 0 || mode > 3) return std::nullopt;
  return LoadJsonDataList<ExportTutorialScript>(kTables[mode]);
}

std::optional<std::string> DataManager::GetTutorialText(std::string_view _id) {
  return GetTutorialText(_id, exportTextDic().LanguageCode());
}

std::optional<std::string> DataManager::GetTutorialText(std::string_view _id, int _index) {
  // The text is read on demand through ReadTable directly, so its name does not appear in
  // ReadTableNames.
  if (!tutorialText_.loaded()) tutorialText_.Load(ReadTable("ExportTutorialScriptText"));
  return tutorialText_.Get(_id, _index);
}

std::string DataManager::GetScenarioNameText(std::string_view id) const {
  const int lang = exportTextDic().LanguageCode();
  // A row that matches the id but has no text in the current language is passed over, so the
  // search goes on and may end at the shared game text below.
  for (const auto& row : exportScenarioNameList)
    if (row.id == id && lang >= 0 && static_cast<size_t>(lang) < row.text.size()) return row.text[static_cast<size_t>(lang)];
  return exportTextDic().TextOrKey(id);
}

std::string DataManager::GetDeliveryCropsSprName(DELIVERY_REWARD_KIND kind) {
  using K = DELIVERY_REWARD_KIND;
  switch (kind) {
    case K::DELIVERY_TOMATO: return "icon_grown_tomato";
    case K::DELIVERY_POTATO: return "icon_grown_potato";
    case K::DELIVERY_CARROT: return "icon_grown_carrot";
    case K::DELIVERY_LETTUCE: return "icon_grown_lettuce";
    case K::EVENT_COIN: return "icon_festival";
    case K::STAR: return "icon_stars";
    case K::SLB_TICKET: return "icon_superlucky";
    case K::ITEMSET: return "icon_itemset";
    // These kinds share one placeholder sprite.
    case K::DELIVERY_MILK: case K::DELIVERY_CHEESE: case K::DELIVERY_EMERALD: case K::CARD_BACK:
    case K::CARD_TABLE: case K::CARD_FRONT: return "icon_character_dummy_04";
    case K::FEED_HORSE: return "animalfarm_icon_hay_big";
    case K::FEED_CHICKEN: return "animalfarm_icon_birdsfeed_big";
    case K::COIN: return "icon_coins";
  }
  // Reached by kinds without a case above, including numbers the int overload casts to no listed
  // kind. Leaving out a default label lets compilers warn when a new kind is not handled.
  return {};
}

}  // namespace cardstead
