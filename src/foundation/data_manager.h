#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "foundation/card_game_no_odds.h"
#include "foundation/card_table_rows.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/event_table_rows.h"
#include "foundation/farm_table_rows.h"
#include "foundation/feature_table_rows.h"
#include "foundation/foundation_tables.h"
#include "foundation/grade_info.h"
#include "foundation/records_farm.h"
#include "foundation/records_missions.h"
#include "foundation/resource_helper.h"
#include "foundation/shop_table_rows.h"
#include "foundation/singleton.h"
#include "foundation/tutorial_table_rows.h"
#include "foundation/win_streak_range.h"
#include "foundation/unlock_item_info.h"
#include "engine/core/routine.h"
#include "engine/core/object.h"

namespace cardstead {

struct UserItemData;
struct UserInfoData;

// The collect-bonus step the player's owned looks reach.
struct CardCollectBonus {
  int32_t currentBonus = 0;  // the bonus of the step reached
  int32_t nextBonus = 0;     // the next step's bonus (the same at the top)
  int32_t total = 0;         // looks in the catalogue: fronts, backs and tables
  int32_t current = 0;       // looks owned
};

// The game tables, loaded once at start-up from "JsonData/<name>" and kept for the life of the
// store, with the lookups over them. A missing table reads as empty; a broken one is reported
// and reads as empty.
class DataManager : public ComponentSingleton<DataManager> {
 public:
  bool IsLoadedData = false;

  // Common tables.
  std::vector<ExportIAB> exportIABList;
  std::vector<ExportShopItem> exportShopItemList;
  std::vector<ExportShopPackage> exportShopPackageList;
  std::unordered_map<std::string, ExportShopText> exportShopTextDic;
  std::vector<ExportUserLevel> exportUserLevelList;

  // Deal pickers of the card games.
  CardGameNoOdds klondikeNoOdds, spider5SetNoOdds, spider6SetNoOdds, pyramidNoOdds, freecellNoOdds;

  // Designs, collections and rewards.
  std::vector<ExportLuckyBonus> exportLuckyBonusList;
  std::vector<ExportCardProperty> exportCardProperty;
  std::unordered_map<int32_t, ExportCardText> exportCardTextDic;
  std::vector<ExportCardSet> exportCardSetList;
  std::vector<ExportCardCollectBonus> exportCardCollectList;
  std::unordered_map<std::string, ExportCollectionText> exportCollectionTextDic;
  static std::vector<ExportCardCollection>& exportCardCollectionList() { return FoundationTables::CardCollections(); }
  std::vector<ExportTableProperty> exportTableProperty;
  std::unordered_map<int32_t, ExportTableText> exportTableTextDic;
  std::vector<ExportTableCollectBonus> exportTableCollectList;
  std::vector<ExportDeliveryReward> exportDeliveryRewardList;
  std::vector<ExportWinBox> exportWinBoxList;

  // Farm.
  std::unordered_map<std::string, ExportFarmText> exportFarmTextDic;
  std::vector<ExportFarmTile> exportFarmTileList;  // no resource is read: objects stand where their templates put them
  std::vector<ExportNpcChat> exportNpcChatList;
  std::vector<ExportFarmObject> exportFarmObjectList;
  std::vector<ExportFarmStep> exportFarmStepList;
  std::vector<ExportFarmSkin> exportFarmSkinList;
  std::vector<ExportFarmReward> exportFarmRewardList;
  std::vector<ExportFarmPets> exportFarmPetsList;
  std::vector<ExportCollectObject> exportCollectObjectList;
  std::vector<int32_t> seasonSkinObjectList;  // objects with season-event collection entries
  std::vector<ExportScenarioName> exportScenarioNameList;
  std::vector<ExportScenarioScript> exportScenarioScriptList;

  // Missions, achievements, the animal farm and the challenge shop.
  std::vector<ExportAchieveMain> exportAchieveMainList;
  std::vector<ExportAchieveReward> exportAchieveRewardList;
  std::vector<ExportAchieveLevel> exportAchieveLevelList;
  std::unordered_map<int32_t, ExportAchieveText> exportAchieveTextDic;
  std::vector<ExportPetMissionMain> exportPetMissionMainList;
  std::vector<ExportPetMissionData> exportPetMissionDataList;
  std::unordered_map<std::string, ExportPetMissionText> exportPetMissionTextDic;
  std::vector<ExportChallengeMission> exportChallengeMissionList;
  std::unordered_map<int32_t, ExportChallengeMissionText> exportChallengeMissionTextDic;
  std::vector<ExportDailyMission> exportDailyMissionList;
  std::vector<ExportDailyMissionText> exportDailyMissionTextList;
  std::vector<ExportDailyMissionProperty> exportDailyMissionPropertyList;
  std::vector<ExportZooMissionData> exportZooMissionList;
  std::vector<ExportZooAnimalData> exportZooAnimalList;
  std::unordered_map<int32_t, ExportZooAnimalData> exportZooAnimalDic;
  std::unordered_map<int32_t, ExportZooMissionText> exportZooMissionTextDic;
  std::vector<ExportChallengeShopItemProperty> exportChallengeShopItemList;
  std::unordered_map<int32_t, ExportChallengeShopItemText> exportChallengeShopItemTextDic;

  // Events, season pass and album.
  std::vector<ExportAttendReward> exportAttendRewardList;
  std::unordered_map<std::string, ExportGameText> exportPassTextDic;
  std::vector<ExportPassConfig> exportPassConfigList;
  std::vector<ExportPassStep> exportPassStepList;
  std::vector<ExportPassRepeat> exportPassRepeatList;
  std::vector<ExportPassMission> exportPassMissionList;
  std::unordered_map<std::string, ExportGameText> exportAlbumTextDic;
  std::vector<ExportAlbumInfo> exportAlbumInfoList;
  std::vector<ExportAlbumConfig> exportAlbumConfigList;

  // Loads every table in one pass; does nothing once loaded.
  void LoadData();
  void UnloadData();
  // Refreshes the marks of the designs that have become buyable; run once the player's records
  // are loaded.
  void DefaultDataSetting() {
    RefreshUnlockCard(CARD_DATA_KIND::ALL);
    RefreshUnlockTable();
  }
  // Pending purchase marks ("purchasecard{0}" / "purchasetable{0}" = 0) for every look not owned
  // and unlocked that the player has not confirmed; true while one exists.
  bool RefreshUnlockCard(CARD_DATA_KIND kind);
  bool RefreshUnlockTable();

  // Names of the tables read, in reading order (present resources only).
  const std::vector<std::string>& ReadTableNames() const { return readTables_; }

  // The rows of "JsonData/{json_name}"; none when the text is absent or empty. Reads anew each call.
  template <class T>
  static std::optional<std::vector<T>> LoadJsonDataList(std::string_view json_name) {
    const std::string name(json_name);
    return ParseTableRows<T>(name, ReadTable(name));
  }

  // Collect bonuses over the design tables. Without a wallet argument they read the player's (the
  // app hub's root record); without one there, nothing is owned. A missing table or row adds
  // nothing and is said once in the log.
  CardCollectBonus GetCurrentCollectBonus() const;
  CardCollectBonus GetCurrentCollectBonus(const UserItemData& items) const;
  int GetCardCollectionBonus() const;
  int GetCardCollectionBonus(const UserItemData& items) const;
  int GetCardBonusCount() const { return static_cast<int>(exportCardCollectList.size()); }
  // Looks in the catalogue: rows in use, and rows left out of it that the player owns.
  int GetAllCardCount(const UserItemData& items) const;
  int GetAllTableCount(const UserItemData& items) const;
  int GetAllCardCount() const;
  int GetAllTableCount() const;

  // The look catalogue (the player's wallet decides what left it but stays). FRONT lists ids
  // below 2000, BACK above 2000, ALL every row; none for another kind. Sorted: `sort`, then id,
  // both descending.
  std::optional<std::vector<ExportCardProperty>> GetCardPropertyData(CARD_DATA_KIND dataKind, bool is_sort) const;
  std::vector<ExportCardProperty> GetCardPropertyData() const { return exportCardProperty; }
  std::vector<ExportTableProperty> GetTablePropertyData(bool is_sort) const;
  const ExportCardProperty* GetCardProperty(int id) const;
  const ExportCardProperty* GetCardInfo(int cardId) const { return GetCardProperty(cardId); }
  std::optional<std::string> GetCardNameEn(int id) const;
  std::optional<std::string> GetCardDesc(int id) const;
  std::optional<std::string> GetTableNameEn(int id) const;
  std::optional<std::string> GetTableInfo(int id) const;
  std::optional<std::string> GetPackageName(int cardId) const;
  std::vector<ExportCardSet> FindCardSetsByFront(int fid) const;
  const ExportCardSet* FindCardSetByFront(int fid) const;

  // Themed collections. `getCount` and `percent` are run-time fields written here.
  std::vector<ExportCardCollection>& GetCardCollectionList() const { return exportCardCollectionList(); }
  ExportCardCollection* GetCardCollection(int id) const;
  void SetCardCollectionRefresh() const;
  // An uncompleted collection: one in five draws at random, else the nearest to completion.
  ExportCardCollection* GetRecCardCollection() const;
  ExportCardCollection* GetRecCardCollection(int id) const;
  std::optional<std::string> GetCollectionText(int id) const;
  std::optional<std::string> GetCollectionText(const std::string& id) const;
  std::optional<std::string> GetCollectionText(const std::string& id, int index) const;

  // New markers ("newcard{0}", "newtable{0}": 0 new, 1 seen).
  static bool IsNewCard(int id);
  static bool IsNewTable(int id);
  static void ConfirmNewCard(int id);
  static void ConfirmNewTable(int id);
  bool ExistNewCard(CARD_DATA_KIND kind) const;
  bool ExistNewTable() const;

  // Unlock rules, read from the player's records at each call.
  bool IsCardUnlock(int _id) const;
  bool IsTableUnlock(int _id) const;
  std::string CurrentCardUnlockCountText(int _id) const;
  std::string CurrentTableUnlockCountText(int _id) const;
  // The description of a look's unlock kind (game text, filled).
  std::string GetCardUnlockDesc(int _id) const;
  std::string GetTableUnlockDesc(int _id) const;
  bool IsStarEventCard(int _id) const;
  bool IsStarEventTable(int _id) const;
  static bool IsUnlockCard(int id);
  static bool IsUnlockTable(int id);
  static void ConfirmUnlockCard(int id);
  static void ConfirmUnlockTable(int id);
  static void ConfirmUnlockItem(int id);
  static void ConfirmUnlockItemTable(int id);
  bool IsNotiCard(CARD_DATA_KIND kind) const;
  bool IsNotiTable() const;
  bool CanPurchaseCard(CARD_DATA_KIND kind) const;
  bool CanPurchaseTable() const;
  std::vector<UnlockItemInfo> CanPurchaseCardList() const;
  std::vector<UnlockItemInfo> CanPurchaseTableList() const;
  std::vector<UnlockItemInfo> CanPurchaseUnlockItem() const;

  // Texts (on the shared text table).
  static GameTextTable& exportTextDic() { return FoundationTables::GameText(); }
  std::optional<std::string> GetGameText(std::string_view id) const { return exportTextDic().GetGameText(id); }
  std::optional<std::string> GetGameText(std::string_view id, int index) const { return exportTextDic().GetGameText(id, index); }
  // The text of a daily-mission text row in the current language ("" without one); a title or
  // a format with the target as "{0}".
  std::string GetDailyMissionText(int id) const;
  // Draws one mission of a kind `record` does not hold yet (none when every kind is held).
  std::optional<DailyMissionData> GetDailyMission(UserDailyMissionData& record) const;
  // The difficulty roll of a mission row: target, points and the mission's own reward.
  DailyMissionRewardData GetDescCount(const ExportDailyMission& row) const;
  // Achievement lookups; the first match in table order wins.
  const std::vector<ExportAchieveMain>& GetAchieveMainListAll() const { return exportAchieveMainList; }
  std::vector<ExportAchieveMain> GetAchieveMainList(int cate) const;
  const ExportAchieveMain* GetAchieveMainById(int achieve_id) const;
  const ExportAchieveMain* GetAchieveMainByType(ACHIEVE_TYPE atype, int target_id) const;
  std::vector<ExportAchieveLevel> GetAchieveLevelList(int achieve_id) const;
  const ExportAchieveLevel* GetAchieveLevel(int achieve_id, int level) const;
  const std::vector<ExportAchieveReward>& GetAchieveRewardListAll() const { return exportAchieveRewardList; }
  const ExportAchieveReward* GetAchieveReward(int level) const;
  std::optional<std::string> GetAchievementText(int id) const;
  std::optional<std::string> GetAchievementText(int id, int index) const;
  // The title of an achievement row: "{1}" is the card's name for the card kinds.
  std::string TextFormat(const ExportAchieveMain& row) const;
  std::optional<std::string> GetGameName(int game_mode) const { return exportTextDic().GetGameName(game_mode); }
  static int GetSeasonEventType(const std::optional<std::string>& value) { return GameTextTable::GetSeasonEventType(value); }
  std::string GetSeasonEventName(int type) const { return exportTextDic().GetSeasonEventName(type); }
  std::string GetSeasonEventName(const std::optional<std::string>& type) const { return exportTextDic().GetSeasonEventName(type); }
  std::string GetStringEventName(std::string_view value, int id) const;
  // A design's name in the current language; none for an unknown id.
  std::optional<std::string> GetCardName(int id) const;
  std::optional<std::string> GetTableName(int id) const;
  // Table design looks from the property rows: colour "r,g,b,a" (white without a row or when it
  // does not read), show-logo and use-decoration flags (false without a row).
  const ExportTableProperty* GetTableProperty(int id) const;
  // --- the challenge-point shop ---
  // Rows in use of that category that the shop can sell, in table order or by (sort, id); the
  // rows themselves are the table's (a purchase clears a pet row's new mark in place).
  std::vector<ExportChallengeShopItemProperty*> GetChallengeShopItemPropertyData(ITEM_CATEGORY category, bool is_sort);
  std::optional<std::string> GetChallengeShopItemName(int id) const;
  // The name of the first row in table order that sells `id`.
  std::optional<std::string> GetChallengeShopItemNameByItemID(int id) const;
  // Whether the row names something this build can sell: a known kind and category, no negative
  // price or count, and a step, pet or design the loaded tables hold. A bad row is logged once.
  bool IsChallengeShopItemSold(const ExportChallengeShopItemProperty& row) const;
  bool IsChallengeShopItemOwned(const ExportChallengeShopItemProperty& row, UserInfoData& user) const;
  bool IsChallengeShopItemLocked(const ExportChallengeShopItemProperty& row, UserInfoData& user) const;
  // Whether quest step `step_id` is built on the player's farm (its object has a build step above 0).
  bool IsFarmStepBuilt(int step_id, UserInfoData& user) const;
  void UnloadChallengeShopItemData();
  engine::Color GetTableColor(int id) const;
  bool GetTableShowLogo(int tableId) const;
  bool GetTableUseDeco(int id) const;
  static std::optional<engine::Color> ParseTableColor(std::string_view text);
  // The in-game button plates' colour for a table; `col` for most tables.
  engine::Color GetTableUIColor(engine::Color col, int id) const;
  std::string GetEffectName(int tableId) const;
  // Lays a table's decoration over the play area: the whole over the parent, "Top" and "Bot"
  // bands by the banner, the notch and the table's own offsets (none for a preview).
  void SetTableMargin(int id, engine::GameObject* deco, engine::Transform* parent, bool isPreview);
  engine::Routine ExtraDecoSetting(int id, engine::Ref<engine::GameObject> deco);
  engine::Routine ObjectSwitchWait(engine::Ref<engine::GameObject> obj);
  // The top and bottom offsets of a table's decoration (both 0 for a preview).
  std::pair<float, float> TableMarginOffsets(int id, bool isPreview) const;
  // Whether the screen has a notch; the app hub answers it.
  std::function<bool()> notchedScreen;

  // Tutorials. A mode's script is read from the table store on every call; none for a value that
  // is no game or a table that is missing.
  static std::optional<std::vector<ExportTutorialScript>> GetTutorialScriptList(GAME_MODE game_mode);
  // A speaker text in the current language (or language number `_index`); none for an unknown id.
  // The text table is read on the first call.
  std::optional<std::string> GetTutorialText(std::string_view _id);
  std::optional<std::string> GetTutorialText(std::string_view _id, int _index);
  TutorialTextTable& tutorialTextTable() { return tutorialText_; }
  // A story speaker's name in the current language: the speaker row's, else the game text of that
  // id, else the id itself.
  std::string GetScenarioNameText(std::string_view id) const;

  // Story tables. A speaker row by its exact key, or null.
  const ExportScenarioName* GetScenarioNameData(std::string_view _id) const;
  // A speaker's name in language number `_index`; none for an unknown speaker or language.
  std::optional<std::string> GetScenarioNameText(std::string_view _id, int _index) const;
  // A copy of the lines of story `sid` in table order (callers sort by `no`); empty when none.
  std::vector<ExportScenarioScript> GetScenarioScript(int sid) const;
  const std::vector<ExportScenarioScript>& GetScenarioScriptAll() const { return exportScenarioScriptList; }

  // Farm tables. Single rows answer none, lists empty, when the table lacks them. LoadData reads
  // them; a reload reads them anew.
  void LoadFarmData();
  void UnloadFarmData();
  // Attaches the player's saved record to every object row (none: nothing changes).
  void UserFarmDataApply(UserFarmData* userFarmData);
  std::optional<std::string> GetFarmText(std::string_view id) const;
  std::optional<std::string> GetFarmText(std::string_view id, int index) const;
  std::optional<std::string> GetFarmTextEn(std::string_view id) const { return GetFarmText(id, static_cast<int>(AppLanguage::ENG)); }
  const ExportFarmText* GetFarmTextData(std::string_view id) const;
  const ExportFarmStep* GetFarmStepById(int id) const;
  const ExportFarmStep* GetFarmStep(int oid, int step) const;
  std::vector<ExportFarmStep> GetFarmStepList(int oid) const;
  const std::vector<ExportFarmStep>& GetFarmStepListAll() const { return exportFarmStepList; }
  // The steps outside the event objects, table order.
  std::vector<ExportFarmStep> GetFarmObjStepListAll() const;
  ExportFarmObject* GetFarmObject(int oid);
  const std::vector<ExportFarmObject>& GetFarmObjectList() const { return exportFarmObjectList; }
  const ExportFarmSkin* GetFarmSkinData(int id) const;
  const std::vector<ExportFarmSkin>& GetFarmSkinListAll() const { return exportFarmSkinList; }
  // An object's skins in table order, or by season kind when `sort` (ties keep table order).
  std::vector<ExportFarmSkin> GetFarmSkinList(int oid, bool sort) const;
  std::vector<ExportFarmReward> GetFarmRewardList(int gid) const;
  const std::vector<ExportFarmPets>& GetFarmPetsList() const { return exportFarmPetsList; }
  const ExportFarmPets* GetFarmPetsById(int id) const;
  const ExportFarmPets* GetFarmPetsByStepId(int step_id) const;
  std::vector<ExportFarmPets> GetTotalFarmPets() const;
  // The chat rows whose category occurs in the sprite name, table order.
  std::vector<ExportNpcChat> GetNpcChatList(std::string_view spriteName) const;

  // Music list.
  static BgmListTable& exportBgmListDic() { return FoundationTables::BgmList(); }
  const std::vector<ExportBgmList>& GetBgmList() const { return exportBgmListDic().GetBgmList(); }
  std::vector<ExportBgmList> GetDefaultBgmList() const { return FoundationTables::DefaultBgmList(); }
  std::string BgmName(int id) const { return exportBgmListDic().BgmName(id); }
  int GetBgmId(int id) const { return exportBgmListDic().GetBgmId(id); }
  const ExportBgmList* GetBgmData(int id) const { return exportBgmListDic().GetBgmData(id); }
  bool isLast(int id) const { return exportBgmListDic().isLast(id); }

  // Shop catalogue and levels.
  const std::vector<ExportIAB>& GetIABListAll() const { return exportIABList; }
  const ExportIAB* GetIABById(int id) const;
  const ExportIAB* GetIABByProduct(std::string_view product_id) const;
  const std::vector<ExportShopItem>& GetShopItemListAll() const { return exportShopItemList; }
  const ExportShopItem* GetShopItemById(int id) const;
  const ExportShopItem* GetShopItemByIabId(int iab_id) const;
  // The items of a category shown on this platform by now (`IsUsedShop`), in table order or, when
  // `is_sort`, by `sort` and then `id`, both descending.
  std::vector<ExportShopItem> GetShopItemByCategory(ExportShopItem::Category cate, bool is_sort) const;
  std::vector<ExportShopItem> GetShopItemByCategoryAll(ExportShopItem::Category cate) const;
  // The season card package while the season's festival window is open (the app hub knows it).
  const ExportShopItem* GetShopCardPackage(bool festivalOpen) const;
  // The remote override of one item's platform kind and start date; false when no item has the id.
  bool ApplyShopItemOverride(int id, ExportShopItem::STORE_USED used, const std::string& sdate);
  std::vector<ExportShopPackage> GetShopPackageList() const { return exportShopPackageList; }
  std::vector<ExportShopPackage> GetShopPackageList(int shop_item_id) const;
  std::optional<std::string> GetShopText(std::string_view _id) const;
  std::optional<std::string> GetShopText(std::string_view _id, int _index) const;
  const ExportUserLevel* GetUserLevel(int level) const;
  // The view of a level id. An id without a row reads as the nearest row (said once per id).
  GradeInfo GetGradeInfo(int id) const;
  // Five level ids a grade from id 1; ids past ACE, and below 1, count as BRONZE.
  static Grade CalcGrade(int id);

  static constexpr const auto& _winningStreakRange = kWinningStreakRange;

  // Deal odds. The picker of a mode (Spider: the 5-set one at EASY, the 6-set one above); none for
  // another mode. The grade is the player's in that game unless given.
  CardGameNoOdds* GetGameOdds(GAME_MODE mode, GAME_LEVEL level);
  std::optional<ExportGameOdds> GetGameOddsData(GAME_MODE mode, GAME_LEVEL level);
  std::optional<ExportGameOdds> GetGameOddsData(GAME_MODE mode, GAME_LEVEL level, Grade grade);
  std::optional<ExportGameOdds> GetGameOddsData(GAME_MODE mode, GAME_LEVEL level, int index);
  // The picked row's deal number; 0 when there is none.
  int GetGameNoByOdds(GAME_MODE mode, GAME_LEVEL level);
  // The player's grade in a mode, handed over by the app hub (the records live above this layer);
  // bronze until it is.
  std::function<Grade(GAME_MODE)> playerGrade;
  // The challenge deal tables of a game, read on first use ("ExportChallenge<Game><Level>"); none
  // for a value that is no game.
  const ChallengeGameNoOdds* GetChallengeOdds(GAME_MODE game_mode);
  // Weekly challenge missions: the first row of an id, or null; a mission text (keyed by the
  // mission's type) in the current language or language number `language`, none without a row.
  const ExportChallengeMission* GetChallengeMissionData(int id) const;
  // The special missions: rows by id, by chain and place, a chain's rows and a mission's goals
  // (table order); texts in the current language or language `index`.
  const ExportPetMissionMain* GetPetMissionMainById(int id) const;
  const ExportPetMissionMain* GetPetMissionMainByNum(int gid, int num) const;
  std::vector<ExportPetMissionMain> GetPetMissionMainList(int gid) const;
  std::vector<ExportPetMissionData> GetPetMissionDataList(int mid) const;
  std::optional<std::string> GetPetMissionText(const std::string& id) const;
  std::optional<std::string> GetPetMissionText(const std::string& id, int index) const;
  std::optional<std::string> GetChallengeMissionText(int id) const;
  std::optional<std::string> GetChallengeMissionText(int id, int language) const;

  // Receives the remote per-game deal win rates; keeps nothing.
  template <class GameRate>
  void SetGameNoWinRate(const GameRate&) {}

  // Encrypted preferences, on the shared store.
  static bool SetPrefsDataString(std::string_view keyName, const std::optional<std::string>& data) {
    return EncryptedPrefs::SetPrefsDataString(keyName, data);
  }
  static bool SetPrefsDataBytes(std::string_view keyName, const Bytes& bytes) { return EncryptedPrefs::SetPrefsDataBytes(keyName, bytes); }
  static Result<std::optional<std::string>> GetPrefsDataString(std::string_view keyName) {
    return EncryptedPrefs::GetPrefsDataString(keyName);
  }
  static Result<std::optional<Bytes>> GetPrefsDataBytes(std::string_view keyName) { return EncryptedPrefs::GetPrefsDataBytes(keyName); }
  static void DeletePrefsData(std::string_view keyName) { EncryptedPrefs::DeletePrefsData(keyName); }

  // Reads "Settings/GameSettings" and makes it the settings in force. A missing or unusable
  // resource changes nothing and answers false, with the reason in `error`.
  static bool LoadGameSettings(std::string* error = nullptr);

  // The icon sprite of a delivery reward kind; empty for a kind that has none (lobby).
  static std::string GetDeliveryCropsSprName(DELIVERY_REWARD_KIND kind);
  static std::string GetDeliveryCropsSprName(int kind) { return GetDeliveryCropsSprName(static_cast<DELIVERY_REWARD_KIND>(kind)); }
  const std::vector<ExportDeliveryReward>& GetRewardList() const { return exportDeliveryRewardList; }
  // The first row of that kind in table order, or none.
  const ExportDeliveryReward* GetRewardData(DELIVERY_REWARD_KIND item_kind) const;
  // The game text "delivery_crops_name_{kind}".
  std::string GetDeliveryCropsName(int type) const;
  std::string GetDeliveryCropsName(DELIVERY_REWARD_KIND type) const { return GetDeliveryCropsName(static_cast<int>(type)); }
  // A customer's portrait; an unknown key shows Bob.
  static std::string GetDeliveryCharSprName(std::string_view key);

  // The animal farms' tables. Unknown ids answer none or the empty text.
  const ExportZooMissionData* GetZooMissionData(int id) const;
  std::string GetZooMissionText(int id) const;
  // The mission text formatted with its target.
  std::string GetZooMissionSubject(const ExportZooMissionData& row) const;
  const ExportZooAnimalData* GetZooAnimalData(int id) const;
  std::vector<ExportZooAnimalData> GetZooAnimalDataList(AnimalType type, bool ignoreBaby) const;
  std::vector<ExportZooAnimalData> GetZooBabyAnimalDataList(AnimalType type) const;
  // A uniformly drawn baby row of the kind; -1 when the kind has none.
  int GetRandomBabyAnimalID(AnimalType type) const;
  // The adult a baby of `zoo`'s kind grows into (its counter and lastAdultID move); -1 only when
  // the kind has no adult row.
  int GetRandomAdultAnimalID(AnimalType type, ZooData& zoo) const;
  // The weighted walk over `adults` for a roll of 1..100, skipping the adult grown last; a walk
  // that picks nothing takes the first adult other than the last one.
  static int PickAdultByRoll(const std::vector<ExportZooAnimalData>& adults, int lastAdultID, int roll);
  std::string GetZooAnimalName(int id) const;
  static std::string GetZooAnimalUIPrefabName(const ExportZooAnimalData& row) { return "quest_pet_zoo_" + row.res; }
  std::string GetZooBabyName(AnimalType aType) const;
  std::string GetBabyName(AnimalType animal) const;
  std::string GetZooFeedName(AnimalType aType) const;
  static DELIVERY_REWARD_KIND GetZooFeedType(AnimalType aType);
  static std::string GetFeedSprName(AnimalType type, bool isBig);
  std::string GetAnimalIconSpriteName(int id) const;
  std::string GetAnimalPrefabName(int id) const;
  std::string GetAnimalTypeName(AnimalType type) const;

 protected:
  void Init() override;

 private:
  static std::optional<std::string> ReadTable(const std::string& name);
  template <class Row>
  bool LoadList(const std::string& name, std::vector<Row>& into);
  // A repeated key keeps its first row, or with `laterReplaces` its last.
  template <class Row, class Map>
  bool LoadDic(const std::string& name, Map& into, bool laterReplaces = false);
  std::optional<std::vector<ExportGameOdds>> LoadOdds(const std::string& name);

  void LoadCommonData();
  void LoadGameTextData();
  void LoadBGMListData();
  void LoadMainMissionData();
  void LoadDailyMissionData();
  void LoadZooData();
  void LoadEventData();
  void LoadLuckyBonusData();
  void LoadCardData();
  void LoadTableData();
  void LoadChallengeShopItemData();
  void LoadCardGameData();
  void LoadDeliveryRewardData();
  void LoadPassData();
  void LoadWinBoxData();
  void LoadAlbumData();

  Grade PlayerGrade(GAME_MODE mode) const { return playerGrade ? playerGrade(mode) : Grade::BRONZE; }

  std::vector<std::string> readTables_;
  std::unordered_map<int, ChallengeGameNoOdds> challengeOdds_;
  TutorialTextTable tutorialText_;
};

}  // namespace cardstead
