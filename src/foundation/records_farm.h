#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/event_broadcast.h"
#include "foundation/farm_gates.h"
#include "foundation/farm_object_info.h"
#include "foundation/farm_table_rows.h"
#include "foundation/feature_table_rows.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"
#include "foundation/records_zoo.h"

// Saved records of the farm, the garden, deliveries, the animal farms and pets.
namespace cardstead {

struct UserObjectSkin {
  int32_t oid = 0;
  int32_t skinId = 0;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("UOS1", &UserObjectSkin::oid), Field("UOS2", &UserObjectSkin::skinId));
  }
};

// What the farm record asks of the app hub: the achievement report. Unset, nothing is reported.
struct UserFarmServices {
  // Filled by the hub while it holds the root record.
  std::function<void(ACHIEVE_TYPE type, int add)> achievementUpdate;
};

// The saved farm (sub-record "U99" of the root record). Operations change the record only; the
// caller saves the root record afterwards.
struct UserFarmData {
  int32_t lastBuildID = 0;
  OrderedMap<int32_t, UserObjectInfo> objInfoData;  // older storage, only read to move records out
  std::vector<UserObjectInfo> objInfoList;
  std::vector<int32_t> petList;
  int32_t scenarioID = 0;
  std::vector<UserObjectSkin> objSkinList;
  std::vector<int32_t> hasSkinList;
  std::vector<int32_t> hasNewYearObjList;

  static constexpr int32_t NEW_YEAR_FIRST_ID = 20001;
  static constexpr int32_t NEW_YEAR_LAST_ID = 21000;
  static constexpr const char* FIRST_PET_KEY = "isfirstaddpet";

  static UserFarmServices& Services();

  // The object's record; one held only in the older map moves into the list on this first ask.
  // Without one, `is_create` appends an empty record (the id alone), else none. The pointer holds
  // until the next record is added.
  UserObjectInfo* GetObjectData(int32_t oid, bool is_create);
  // Merges a granted record: an existing one only ever has its step raised.
  void AddObjectData(const std::optional<UserObjectInfo>& info);
  bool IsBuildComplete(int32_t oid, int32_t step);

  bool AddPetsItem(int32_t pets_id);
  bool hasPetsItem(int32_t pets_id) const;
  static bool IsFirstAddPet();
  static void SetFirstAddPet(bool value);

  bool AddSkinItem(int32_t skin_id);
  bool HasSkinItem(int32_t skin_id) const;
  UserObjectSkin* GetSkinObject(int32_t obj_id, bool is_crate);
  void SetSkinObject(int32_t obj_id, int32_t skin_id);
  // Owned skins whose row has that season kind; the text form takes "0".."5".
  int GetEventSkinCount(int season) const;
  int GetEventSkinCount(const std::optional<std::string>& season) const;

  void AddNewYearObject(int32_t sid);
  static bool IsNewYearObject(int32_t sid) { return sid >= NEW_YEAR_FIRST_ID && sid <= NEW_YEAR_LAST_ID; }

  // Repair after every load: the first two New-Year objects built before the owned list existed
  // are counted as owned.
  void VersionCheck();

  static constexpr auto JsonFields() {
    using T = UserFarmData;
    return std::make_tuple(Field("UF0", &T::lastBuildID), Field("UF1", &T::objInfoData), Field("UF2", &T::objInfoList),
                           Field("UF3", &T::petList), Field("UF4", &T::scenarioID), Field("UF5", &T::objSkinList),
                           Field("UF6", &T::hasSkinList), Field("UF7", &T::hasNewYearObjList));
  }
};

// What the garden record asks of the app hub: the collection shares its bonuses grow with and
// the save after a roll or a reset. The hub registers while it holds the root record; without it
// both shares are 0 and nothing is saved.
class IFarmingRecordHandler : public IEventHandler {
 public:
  // Owned card fronts, backs and tables over all of them, times 100.
  virtual float FarmingCardPercent() = 0;
  // Owned farm pets over the unlockable ones, times 100.
  virtual float FarmingPetPercent() = 0;
  virtual void FarmingSave() = 0;
};

// The daily garden harvest (sub-record "U20" of the root record): three rolled parts kept until
// the harvest is taken or the day turns, so every opening that day shows the same harvest.
struct UserFarmingData {
  bool _isShowScenario = false;
  bool _isCanReceive = true;
  int32_t _cropsType = -1;
  int32_t _todayCardBonus = -1;
  float _todayPetBonus = -1.0f;
  int32_t _rewardCount = 0;

  static constexpr int kCropCount = 4;
  static constexpr std::array<int32_t, kCropCount> cropsBaseCoin{1000, 1500, 2000, 3000};
  // Draw ranges by decile, "to" exclusive; card in hundreds of coins, pet in quarters.
  static constexpr std::array<int32_t, 10> cardBonusFrom{10, 13, 18, 23, 28, 33, 38, 43, 48, 53};
  static constexpr std::array<int32_t, 10> cardBonusTo{15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
  static constexpr std::array<int32_t, 10> petBonusFrom{8, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  static constexpr std::array<int32_t, 10> petBonusTo{12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

  static constexpr auto JsonFields() {
    using T = UserFarmingData;
    return std::make_tuple(Field("F1", &T::_isShowScenario), Field("F2", &T::_isCanReceive),
                           Field("F3", &T::_cropsType), Field("F4", &T::_todayCardBonus),
                           Field("F5", &T::_todayPetBonus), Field("F6", &T::_rewardCount));
  }

  // The decile 0..9 of a percent; outside 0..100 it falls to the nearer end.
  static int Decile(float percent);
  // Base coins of a crop, 0 for a crop outside the table.
  static int32_t BaseCoin(int32_t crop);
  // The harvest's coins: (base + card bonus) x multiplier, each step rounded up in single
  // precision; the ad doubles it.
  static int32_t TotalCoin(int32_t crop, int32_t cardBonus, float petBonus, bool doubled);
  // Each part stored as a value its table can give; anything else is rolled again.
  bool IsCropRolled() const { return _cropsType >= 0 && _cropsType < kCropCount; }
  bool IsCardBonusRolled() const;
  bool IsPetBonusRolled() const;

  // Rolls what is missing (or out of range) and saves once when anything was rolled.
  void InitData();
  // Rolls the card bonus from the current card share and saves.
  void SetCardBonus();
  // Rolls the pet multiplier from the current pet share; the caller saves.
  void SetPetBonus();
  // Clears the rolled parts and saves: true takes today's harvest, false makes a new one due.
  // A caller whose own closing save covers the change passes save false.
  void ResetFarmingCoin(bool receeive, bool save = true);

  // Today's harvest can be taken: from quest 20 on, while a construction is next. The farm hands
  // in its quest and whether a construction is next, which the record cannot see.
  bool IsIconValidate(int32_t last_build_id, bool has_next_build) const {
    return _isCanReceive && last_build_id > 19 && has_next_build;
  }
};

struct ExportDeliveryReward {
  int32_t id = 0;
  DELIVERY_REWARD_KIND itemtype = DELIVERY_REWARD_KIND::DELIVERY_TOMATO;
  int32_t tier = 0;
  DELIVERY_REWARD_SEASON seasontype = DELIVERY_REWARD_SEASON::ALL;
  std::optional<std::vector<int32_t>> amount;
  float value = 0.0f;
  std::optional<std::string> npcid;

  static constexpr auto JsonFields() {
    using T = ExportDeliveryReward;
    return std::make_tuple(Field("id", &T::id), Field("itemtype", &T::itemtype), Field("tier", &T::tier),
                           Field("seasontype", &T::seasontype), Field("amount", &T::amount), Field("value", &T::value),
                           Field("npcid", &T::npcid));
  }
  // A copy with its own amount array (none stays none).
  ExportDeliveryReward Clone() const { return *this; }
};

struct UserFarmDelivery;

struct FarmDeliveryRewardData {
  int32_t tier = 0;
  int32_t amount = 0;
  std::optional<ExportDeliveryReward> rewardData;
  std::vector<DELIVERY_REWARD_KIND> materialIDs;
  std::vector<int32_t> materialAmount;
  int64_t finishTime = -1;
  DeliveryRewardState curState = DeliveryRewardState::NONE;
  bool refreshItem = false;
  bool isBigDealItem = false;

  // Generates the order standing at list index `idx` of `owner` (an order out or uncollected is
  // kept unless marked for refresh).
  void SetRandom(int idx, UserFarmDelivery& owner);
  void SetRefreshItem() {
    refreshItem = curState == DeliveryRewardState::IN_DELIVERY || curState == DeliveryRewardState::GET_REWARD;
  }
  static bool IsFeedItem(DELIVERY_REWARD_KIND kind) {
    return kind == DELIVERY_REWARD_KIND::FEED_HORSE || kind == DELIVERY_REWARD_KIND::FEED_CHICKEN;
  }
  static int GetTier(int lastBuildID);
  static const ExportDeliveryReward* GetCurrentFeedReward(int lastBuildID);
  static int GetAmount(const ExportDeliveryReward& data);
  static int GetMaterialCount();
  // Single precision as the tuning expects: floor(floor(V x A / n) / v).
  static int MaterialAmount(float rewardValue, int amount, int count, float materialValue);

  static constexpr auto JsonFields() {
    using T = FarmDeliveryRewardData;
    return std::make_tuple(Field("tier", &T::tier), Field("amount", &T::amount), Field("rewardData", &T::rewardData),
                           Field("materialIDs", &T::materialIDs), Field("materialAmount", &T::materialAmount),
                           Field("finishTime", &T::finishTime), Field("curState", &T::curState),
                           Field("refreshItem", &T::refreshItem), Field("isBigDealItem", &T::isBigDealItem));
  }
};

struct UserFarmDelivery {
  static constexpr int NOW_VERSION = 3;
  static constexpr int DELIVERY_OPEN_ID = FarmGateFirstQuest(FarmGate::DELIVERY_DEPOT);
  static constexpr int ITEM_COUNT = 8;

  int32_t myCard = 0;
  int64_t refreshTime = 0;
  OrderedMap<DELIVERY_REWARD_KIND, int32_t> cropsInventory;
  std::array<int32_t, 4> playCost{};
  bool setPlayCost = false;
  std::vector<FarmDeliveryRewardData> rewardList;
  bool setReward = false;
  int32_t quinnDeliveryIndex = -1;

  bool isAniShow = false;
  bool isFirstClick = false;
  bool isShowTutorial = false;
  OrderedMap<int32_t, int32_t> tierRewardEarnData;
  int32_t bigDealCount = 0;
  bool setNewReward = false;
  std::vector<DELIVERY_REWARD_KIND> rewardSeq;
  int32_t versionCount = 0;

  static constexpr std::array<int, 4> playCostBase{6, 8, 12, 16};
  static constexpr std::array<int, 2> tierPercentCloseAnimal{50, 50};
  static constexpr std::array<int, 3> tierPercentOpenedAnimal{40, 40, 20};
  static constexpr std::array<int, 3> tierCooldown{20, 20, 20};
  static constexpr std::array<int, 5> amountPercent{30, 30, 20, 20, 10};
  static constexpr std::array<int, 3> materialPercent{45, 45, 10};
  static constexpr std::array<std::array<int, 2>, 4> feedPercent{{{100, 0}, {50, 50}, {66, 34}, {75, 25}}};
  // The generator's re-roll loops give up after this many draws and keep the last.
  static constexpr int kMaxRerolls = 100;

  static constexpr auto JsonFields() {
    using T = UserFarmDelivery;
    return std::make_tuple(
        Field("FD1", &T::myCard), Field("FD2", &T::refreshTime), Field("FD3", &T::cropsInventory),
        Field("FD4", &T::playCost), Field("FD5", &T::setPlayCost), Field("FD66", &T::rewardList),
        Field("FD7", &T::setReward), Field("FD8", &T::quinnDeliveryIndex), Field("FD9", &T::isAniShow),
        Field("FD10", &T::isFirstClick), Field("FD11", &T::isShowTutorial), Field("FD12", &T::tierRewardEarnData),
        Field("FD13", &T::bigDealCount), Field("FD14", &T::setNewReward), Field("FD99", &T::rewardSeq),
        Field("FD98", &T::versionCount));
  }

  // Load repair run by the root record's: bad stock and orders first, then the migration (Init).
  void VersionCheck();
  void Init();
  // The feature is open: the farm stands past quest 15.
  static bool IsDeliveryValidate(int lastBuildID) { return lastBuildID > 15; }

  bool CheckNextDay();
  void ResetDaily();

  std::vector<FarmDeliveryRewardData>& SetReward();
  void AddOrder(int id);
  void ResetReward();
  void CheckRewardData();
  void MakeRewardSequence();
  static DELIVERY_REWARD_KIND GetFeedRewardType(int zooCount);
  bool HaveSameMaterial(int idx, const std::vector<DELIVERY_REWARD_KIND>& mats) const;
  int GetSameRewardCount(int idx, DELIVERY_REWARD_KIND kind) const;
  bool CheckBigDealCount();

  const std::array<int32_t, 4>& SetPlayCost();
  int SetPlayCost(int idx);
  static int GetPlayCost(int gameNumber);

  // Riders: the Quinn bike carries one order at a time, hired riders any number.
  void SetStartDelivery(int id, bool isQuinn);
  void QuinnReturnCheck(int id) {
    if (id == quinnDeliveryIndex) quinnDeliveryIndex = -1;
  }
  bool IsQuinnOut() const {
    return quinnDeliveryIndex >= 0 && quinnDeliveryIndex < static_cast<int>(rewardList.size()) &&
           rewardList[static_cast<size_t>(quinnDeliveryIndex)].curState == DeliveryRewardState::IN_DELIVERY;
  }
  void CheckQuinnIndex() {
    if (quinnDeliveryIndex != -1 && !IsQuinnOut()) quinnDeliveryIndex = -1;
  }
  // No order other than the Quinn bike's is out.
  bool AllRiderIdle() const {
    for (size_t i = 0; i < rewardList.size(); ++i)
      if (static_cast<int>(i) != quinnDeliveryIndex && rewardList[i].curState == DeliveryRewardState::IN_DELIVERY)
        return false;
    return true;
  }

  static bool IsCropsItem(DELIVERY_REWARD_KIND type, bool onlyBase = false);
  static bool IsCropsItem(int type, bool onlyBase = false) {
    return IsCropsItem(static_cast<DELIVERY_REWARD_KIND>(type), onlyBase);
  }
  int GetCropsCount(DELIVERY_REWARD_KIND idx);
  int GetCropsCount(int idx) { return GetCropsCount(static_cast<DELIVERY_REWARD_KIND>(idx)); }
  void AddCropsCount(DELIVERY_REWARD_KIND idx, int value);
  void AddCropsCount(int idx, int value) { AddCropsCount(static_cast<DELIVERY_REWARD_KIND>(idx), value); }
  void AddItem(DELIVERY_REWARD_KIND idx, int value);
  // Adds to the day's cards (the crop card game's lives) when a design is gained or lost; saves.
  void AddCardCount(int count);
  bool IsCollectable();
  void SetShowFirstAni() { isAniShow = true; }
  void SetFirstClick() { isFirstClick = true; }
  void AddEarnTierReward(int tier);

  // Sending: every material in stock or nothing is paid; paid, the rider leaves and the record is
  // saved. Answers whether it left.
  bool CanSend(int id);
  bool SendOrder(int id, bool isQuinn);
  // Collecting a GET_REWARD order: the grants and reports, in their order.
  void ClaimReward(int id);
  // After the reward's flight: a marked order is replaced at once, else the slot waits for a new
  // order; saved either way so a claimed order is never claimed twice.
  void FinishClaim(int id);

  FarmDeliveryRewardData* Order(int id) {
    return id >= 0 && id < static_cast<int>(rewardList.size()) ? &rewardList[static_cast<size_t>(id)] : nullptr;
  }
  void Save() const;
  // Draws that fell back (a re-roll bound reached, a kind or candidate missing); not saved.
  int rerollLimits = 0;
};

struct UserInfoData;

// The special mission chain: the current mission, its goals' progress and the win streaks.
struct UserPetMissionData {
  int32_t gid = 0;
  int32_t num = 0;
  std::optional<std::vector<int32_t>> data;
  bool complete = false;
  bool scenario = false;
  bool is_view = false;
  int32_t k_winStreakCount = 0, s_winStreakCount = 0, p_winStreakCount = 0, f_winStreakCount = 0;
  int32_t k_bestWinStreak = 0, s_bestWinStreak = 0, p_bestWinStreak = 0, f_bestWinStreak = 0;

  // Chain and position 0 are repaired to 1; answers whether anything changed.
  bool VersionCheck() {
    const bool changed = gid == 0 || num == 0;
    if (gid == 0) gid = 1;
    if (num == 0) num = 1;
    return changed;
  }
  void Init() { VersionCheck(); }
  void NewMissionData(int32_t chain, int32_t position);
  void InitGameWinStreak(GAME_MODE mode);
  void AddGameWinStreak(GAME_MODE mode);
  int32_t WinStreak(GAME_MODE mode) const;
  bool IsShowNoti() const { return !is_view || complete; }
  bool IsPlayOpenAni() const { return !is_view && num == 1; }
  bool IsPetMissionEnd() const;
  const ExportPetMissionMain* CurrentMission() const;

  // The progress hooks the hub's PetMissionUpdate and PetMissionUpdateAll run; true when the call
  // completes the current mission. They never save.
  bool Update(GAME_MODE mode, PET_MISSION type, int value, const UserFarmZoo& zoo);
  bool UpdateAll(const UserFarmZoo& zoo);
  // Advances past a complete mission; false (nothing changes) while it is not complete.
  bool RewardComplete();

  static constexpr auto JsonFields() {
    using T = UserPetMissionData;
    return std::make_tuple(Field("gid", &T::gid), Field("num", &T::num), Field("data", &T::data),
                           Field("complete", &T::complete), Field("scenario", &T::scenario),
                           Field("is_view", &T::is_view), Field("k_winStreakCount", &T::k_winStreakCount),
                           Field("s_winStreakCount", &T::s_winStreakCount),
                           Field("p_winStreakCount", &T::p_winStreakCount),
                           Field("f_winStreakCount", &T::f_winStreakCount), Field("k_bestWinStreak", &T::k_bestWinStreak),
                           Field("s_bestWinStreak", &T::s_bestWinStreak), Field("p_bestWinStreak", &T::p_bestWinStreak),
                           Field("f_bestWinStreak", &T::f_bestWinStreak));
  }

 private:
  // The current mission's goals with `data` sized to them, or none when the hooks have nothing to do.
  const std::vector<ExportPetMissionData>* PrepareGoals();
};

struct UserPetCollectionDetail {
  int32_t petID = 0;
  int32_t val = 0;
  bool isComplete = false;
  static constexpr auto JsonFields() {
    using T = UserPetCollectionDetail;
    return std::make_tuple(Field("petID", &T::petID), Field("val", &T::val), Field("isComplete", &T::isComplete));
  }
};

// Pet unlock progress. Operations that read the player's other records (the farm's owned pets,
// the zoo, the grades) find them through the pet host: the hub's root record.
struct UserPetCollectionData {
  static constexpr const char* NEW_PET_COUNT_KEY = "newpetcount";
  OrderedMap<int32_t, UserPetCollectionDetail> detailData;
  std::vector<int32_t> latestCompletedPets;  // a set in insertion order

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("detailData", &UserPetCollectionData::detailData),
                           Field("latestCompletedPets", &UserPetCollectionData::latestCompletedPets));
  }

  UserPetCollectionDetail& GetDetail(int32_t pid);
  // The unlock progress hook: true when a pet's progress changed; saves only then and when asked.
  bool UpdateData(PET_UNLOCK_TYPE kind, int value, bool isSave);
  void ForceComplete(int32_t petId, bool isSave);
  // Load repair: drops records without a pet row and repeated queue ids, owns QUEST pets whose
  // step is built (no notice) and completes owned ETC pets.
  void DataCheck(UserFarmData& farm);
  std::vector<int32_t> FlushCompletedPets();
  int32_t PickCompletedPetsByLast(PET_UNLOCK_TYPE unlock, int value);
  bool HasPetOnLastestList(int32_t id) const;
  static void ConfirmNewPet(int32_t id);
  // Owned pets over collectable pets, in percent, unrounded.
  float GetPetCollectPercent() const;
  // The pet's progress text ("(3 / 10)"); empty for an id without a row.
  std::string Progress(int32_t pid);

  // The last hook report and forced completion, for the callers' tests (not saved).
  struct UnlockNote {
    PET_UNLOCK_TYPE kind = PET_UNLOCK_TYPE::NONE;
    int value = 0;
    bool isSave = false;
  };
  UnlockNote lastUnlock;
  int unlockUpdates = 0;
  int32_t lastForceComplete = 0;
  bool lastForceSave = false;
  int forceCompletes = 0;

 private:
  void Queue(int32_t id);
};

}  // namespace cardstead
