// The delivery record: load repair, the day, prices, riders, the stock and the claim.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/delivery_host.h"
#include "foundation/records_farm.h"

namespace cardstead {

namespace {

// Without a hub: the device clock, nothing granted, reported or saved.
class NoHost final : public IDeliveryHost {
 public:
  int64_t Now() override { return Clock::LocalNowTicks(); }
  int LastBuildID() override { return 0; }
  bool IsGetEventMoney() override { return false; }
  int OwnedDesignCount() override { return 0; }
  void Save(const UserFarmDelivery&) override {}
  void AddItem(ITEM_TYPE, int) override {}
  void AddCardDeckOwnID(int) override {}
  void AddTableOwnID(int) override {}
  void PetMissionUpdate(PET_MISSION, int) override {}
  void AchievementUpdate(ACHIEVE_TYPE, int, int) override {}
  void UpdateGiftMission() override {}
  void SendEventLog(const std::string&) override {}
  void SendValueEvent(const std::string&) override {}
  void SendCurrency(const std::string&, int, int) override {}
  void SendEarnStar(int) override {}
};

IDeliveryHost*& RegisteredDeliveryHost() {
  static IDeliveryHost* host = nullptr;
  return host;
}

// Never yields null: with no host registered the do-nothing one answers, so callers need no check.
IDeliveryHost& DeliveryHostOrLog() {
  static NoHost none;
  IDeliveryHost* host = RegisteredDeliveryHost();
  return host ? *host : none;
}

bool KnownKind(DELIVERY_REWARD_KIND kind) {
  const int v = static_cast<int>(kind);
  return v >= -1 && v <= 15;
}

// A saved order whose embedded row no longer makes sense is generated anew.
bool BrokenOrder(const FarmDeliveryRewardData& order) {
  if (!order.rewardData) return false;
  if (!KnownKind(order.rewardData->itemtype) || order.amount < 0) return true;
  if (order.materialIDs.size() != order.materialAmount.size()) return true;
  for (size_t i = 0; i < order.materialIDs.size(); ++i)
    if (!KnownKind(order.materialIDs[i]) || order.materialAmount[i] < 0) return true;
  return false;
}

const char* ExchangeLabel(DELIVERY_REWARD_KIND kind) {
  using K = DELIVERY_REWARD_KIND;
  switch (kind) {
    case K::DELIVERY_TOMATO: case K::DELIVERY_POTATO: case K::DELIVERY_CARROT: case K::DELIVERY_LETTUCE: return "crop";
    case K::EVENT_COIN: return "event";
    case K::STAR: return "star";
    case K::SLB_TICKET: return "luckybonus";
    case K::ITEMSET: return "item";
    case K::FEED_HORSE: case K::FEED_CHICKEN: return "feed";
    case K::COIN: return "coin";
    default: return "";
  }
}

}  // namespace

IDeliveryHost* DeliveryHost() { return RegisteredDeliveryHost(); }
IDeliveryHost* SetDeliveryHost(IDeliveryHost* host) { return std::exchange(RegisteredDeliveryHost(), host); }

void UserFarmDelivery::Save() const { DeliveryHostOrLog().Save(*this); }

// --- load repair ---

void UserFarmDelivery::VersionCheck() {
  // Stock of kinds the game no longer knows is dropped, and no count reads below zero.
  OrderedMap<DELIVERY_REWARD_KIND, int32_t> stock;
  for (const auto& [kind, count] : cropsInventory)
    if (KnownKind(kind)) stock[kind] = std::max(0, count);
  cropsInventory = std::move(stock);

  Init();

  bool refreshed = false;
  for (size_t i = 0; i < rewardList.size(); ++i) {
    if (!BrokenOrder(rewardList[i])) continue;
    if (!refreshed) engine::Log::Warning("delivery: an order with an unknown reward or a negative amount is made anew");
    refreshed = true;
    // SetRandom keeps an order that is out or uncollected unless it is marked, so the mark forces
    // the replacement.
    rewardList[i].refreshItem = true;
    rewardList[i].SetRandom(static_cast<int>(i), *this);
  }
  if (refreshed) {
    // A replaced order may have been the Quinn bike's, so an index whose order is no longer out is
    // cleared before saving.
    CheckQuinnIndex();
    Save();
  }
}

void UserFarmDelivery::Init() {
  if (versionCount < NOW_VERSION) {
    MakeRewardSequence();
    versionCount = NOW_VERSION;
    // Reached only by a record below NOW_VERSION. Each slot is appended first because SetRandom
    // takes its list index: with 5 orders saved, indexes 5, 6 and 7 are filled.
    while (static_cast<int>(rewardList.size()) < ITEM_COUNT) {
      rewardList.emplace_back();
      rewardList.back().SetRandom(static_cast<int>(rewardList.size()) - 1, *this);
    }
    Save();
  }
  CheckRewardData();
  CheckQuinnIndex();
}

// --- the day ---

bool UserFarmDelivery::CheckNextDay() {
  // refreshTime starts at 0, so a new record is already due and gets its reset on the first check.
  if (DeliveryHostOrLog().Now() < refreshTime) return false;
  ResetDaily();
  return true;
}

void UserFarmDelivery::ResetDaily() {
  // Assigned, not added: cards left from the day before don't carry over.
  myCard = DeliveryHostOrLog().OwnedDesignCount();
  const int64_t now = DeliveryHostOrLog().Now();
  // Cuts now back to the day's start and adds one day. With a day of 10 ticks, 47 gives 47 - 7 +
  // 10 = 50, and exactly 50 gives 60.
  refreshTime = now - now % kTicksPerDay + kTicksPerDay;  // local ticks: the next local midnight
  MakeRewardSequence();
  setPlayCost = false;
  setReward = false;
}

// --- prices ---

int UserFarmDelivery::GetPlayCost(int gameNumber) {
  // r indexes a three-entry array, so it must stay within 0 to 2. Game 0 costs 6, 8 or 12; game 2
  // has base 12 and costs 12, 16 or 20; games past 3 use the last base, 16.
  const int r = engine::Random::Range(0, 3);
  if (gameNumber <= 0) return std::array<int, 3>{6, 8, 12}[static_cast<size_t>(r)];
  const int base = playCostBase[static_cast<size_t>(std::min(gameNumber, 3))];
  return base + 4 * r;
}

const std::array<int32_t, 4>& UserFarmDelivery::SetPlayCost() {
  // Once rolled, the stored prices come back without a new roll or save, until ResetDaily clears
  // the flag.
  if (setPlayCost) return playCost;
  for (int i = 0; i < 4; ++i) playCost[static_cast<size_t>(i)] = GetPlayCost(i);
  setPlayCost = true;
  Save();
  return playCost;
}

// Rolls one price anew even when the set is already fixed, and leaves the flag as it was. An index
// outside 0 to 3 gives 0 and saves nothing.
int UserFarmDelivery::SetPlayCost(int idx) {
  if (idx < 0 || idx > 3) return 0;
  playCost[static_cast<size_t>(idx)] = GetPlayCost(idx);
  Save();
  return playCost[static_cast<size_t>(idx)];
}

// --- riders ---

void UserFarmDelivery::SetStartDelivery(int id, bool isQuinn) {
  FarmDeliveryRewardData* order = Order(id);
  if (!order) return;
  // Keeps a saved tier inside the cooldown table: tier 7 reads entry 2.
  const int tier = std::clamp(order->tier, 0, static_cast<int>(tierCooldown.size()) - 1);
  order->finishTime = DeliveryHostOrLog().Now() + tierCooldown[static_cast<size_t>(tier)] * kTicksPerMinute;
  order->curState = DeliveryRewardState::IN_DELIVERY;
  if (isQuinn) quinnDeliveryIndex = id;
}

bool UserFarmDelivery::CanSend(int id) {
  FarmDeliveryRewardData* order = Order(id);
  if (!order || order->curState != DeliveryRewardState::NONE || !order->rewardData) return false;
  for (size_t i = 0; i < order->materialIDs.size() && i < order->materialAmount.size(); ++i)
    if (GetCropsCount(order->materialIDs[i]) < order->materialAmount[i]) return false;
  return true;
}

bool UserFarmDelivery::SendOrder(int id, bool isQuinn) {
  // All refusals come before the first payment, so a refused order leaves the stock as it was. The
  // Quinn bike is refused while its earlier order is out; hired riders have no such limit.
  if (!CanSend(id) || (isQuinn && IsQuinnOut())) return false;
  FarmDeliveryRewardData& order = rewardList[static_cast<size_t>(id)];
  for (size_t i = 0; i < order.materialIDs.size() && i < order.materialAmount.size(); ++i) {
    int32_t& count = cropsInventory[order.materialIDs[i]];
    count = std::max(0, count - order.materialAmount[i]);
  }
  SetStartDelivery(id, isQuinn);
  Save();
  return true;
}

// --- stock and grants ---

bool UserFarmDelivery::IsCropsItem(DELIVERY_REWARD_KIND type, bool onlyBase) {
  // Values 0 to 3 and 8 to 10 count in both modes, 14 and 15 only when onlyBase is false.
  // AddCropsCount asks with false to choose what goes into stock, ClaimReward with true to pick
  // the crop mission.
  const int v = static_cast<int>(type);
  if ((v >= 0 && v <= 3) || (v >= 8 && v <= 10)) return true;
  if (v == 14 || v == 15) return !onlyBase;
  return false;
}

int UserFarmDelivery::GetCropsCount(DELIVERY_REWARD_KIND idx) {
  // Get is used rather than [], so asking about a kind adds no entry to the saved stock.
  const int32_t* count = cropsInventory.Get(idx);
  return count ? *count : 0;
}

void UserFarmDelivery::AddCropsCount(DELIVERY_REWARD_KIND idx, int value) {
  // Kinds that aren't kept in stock are handed to AddItem and leave here, before the save at the
  // end.
  if (!IsCropsItem(idx, false)) {
    if (idx == DELIVERY_REWARD_KIND::EVENT_COIN) DeliveryHostOrLog().SendCurrency("delivery_limited", 0, value);
    AddItem(idx, value);
    return;
  }
  int32_t& count = cropsInventory[idx];
  count += value;
  if (value > 0 && FarmDeliveryRewardData::IsFeedItem(idx))
    DeliveryHostOrLog().PetMissionUpdate(idx == DELIVERY_REWARD_KIND::FEED_CHICKEN ? PET_MISSION::ZOO_GET_BIRDFEED : PET_MISSION::ZOO_GET_HAY,
                            value);
  // Taking more than is held stops at zero: 3 in stock and a value of -5 leave 0.
  if (count < 0) count = 0;
  Save();
}

void UserFarmDelivery::AddItem(DELIVERY_REWARD_KIND idx, int value) {
  IDeliveryHost& host = DeliveryHostOrLog();
  using K = DELIVERY_REWARD_KIND;
  switch (idx) {
    case K::COIN: return host.AddItem(ITEM_TYPE::COIN, value);
    case K::STAR:
      host.SendCurrency("delivery_reward", value, 0);
      host.AddItem(ITEM_TYPE::STAR, value);
      host.SendEarnStar(value);
      return;
    case K::EVENT_COIN: return host.AddItem(ITEM_TYPE::EVENTCOIN, value);
    case K::SLB_TICKET: return host.AddItem(ITEM_TYPE::SUPERLUCKYTICKET, value);
    case K::ITEMSET: return host.AddItem(ITEM_TYPE::ITEM_SET, value);
    // For card and table kinds, value is passed on as the id to own, not as a quantity.
    case K::CARD_BACK:
    case K::CARD_FRONT: return host.AddCardDeckOwnID(value);
    case K::CARD_TABLE: return host.AddTableOwnID(value);
    default: return;
  }
}

void UserFarmDelivery::AddCardCount(int count) {
  myCard += count;
  Save();
}

// True when a reward waits to be collected or an idle order could be paid now. Each order is
// judged against the whole stock, so with 5 of a crop two orders asking 5 each both qualify.
bool UserFarmDelivery::IsCollectable() {
  for (auto& order : rewardList) {
    if (order.curState == DeliveryRewardState::GET_REWARD) return true;
    if (order.curState != DeliveryRewardState::NONE || !order.rewardData) continue;
    bool stocked = true;
    for (size_t i = 0; i < order.materialIDs.size() && i < order.materialAmount.size(); ++i)
      if (GetCropsCount(order.materialIDs[i]) < order.materialAmount[i]) stocked = false;
    if (stocked) return true;
  }
  return false;
}

// --- the claim ---

void UserFarmDelivery::AddEarnTierReward(int tier) {
  // A tier counted for the first time starts from 0. The event goes out only when the count hits a
  // mark exactly: the 5th claim of tier 1 sends one ending in 1_5, the 6th sends none.
  int32_t& count = tierRewardEarnData[tier];
  count += 1;
  static constexpr std::array<int, 8> kMarks{1, 5, 10, 30, 50, 100, 500, 1000};
  if (std::find(kMarks.begin(), kMarks.end(), count) != kMarks.end())
    DeliveryHostOrLog().SendValueEvent("DELEVERY_REWARD_TIER_" + std::to_string(tier) + "_" + std::to_string(count));
}

// Grants the reward but leaves the state at GET_REWARD, so FinishClaim must follow; until it does,
// another call would grant again.
void UserFarmDelivery::ClaimReward(int id) {
  FarmDeliveryRewardData* order = Order(id);
  if (!order || order->curState != DeliveryRewardState::GET_REWARD || !order->rewardData) return;
  const ExportDeliveryReward row = *order->rewardData;
  const int amount = order->amount;
  IDeliveryHost& host = DeliveryHostOrLog();
  host.AchievementUpdate(ACHIEVE_TYPE::DELIVERY_COMPLETED, 1, 0);
  AddEarnTierReward(row.tier);
  AddCropsCount(row.itemtype, amount);
  if (IsCropsItem(row.itemtype, true))
    host.PetMissionUpdate(PET_MISSION::DELIVERY_REWARD_CROPS, amount);
  else if (row.itemtype == DELIVERY_REWARD_KIND::STAR)
    host.PetMissionUpdate(PET_MISSION::DELIVERY_REWARD_STAR, amount);
  host.PetMissionUpdate(PET_MISSION::DELIVERY_REWARD_COMPLETE, 1);
  host.UpdateGiftMission();
  host.SendEventLog(std::string("delivery_exchage_") + ExchangeLabel(row.itemtype));
}

void UserFarmDelivery::FinishClaim(int id) {
  FarmDeliveryRewardData* order = Order(id);
  if (!order || order->curState != DeliveryRewardState::GET_REWARD) return;
  // A marked order is replaced in its slot. Otherwise ADD_ORDER takes the slot out of play:
  // CanSend, ClaimReward and IsCollectable all pass over it.
  if (order->refreshItem)
    order->SetRandom(id, *this);
  else
    order->curState = DeliveryRewardState::ADD_ORDER;
  Save();
}

}  // namespace cardstead
