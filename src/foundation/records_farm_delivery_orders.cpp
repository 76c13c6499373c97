// The order generator: the reward sequence, the random branch and its rolls, the big deal.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/data_manager.h"
#include "foundation/delivery_host.h"
#include "foundation/farm_gates.h"
#include "foundation/records_farm.h"

namespace cardstead {

namespace {

using K = DELIVERY_REWARD_KIND;

// The table is read afresh on each call, so a missing world or data manager gives an empty list
// instead of a failure. The pointers the helpers below return aim into this table and own nothing.
const std::vector<ExportDeliveryReward>& Rows() {
  static const std::vector<ExportDeliveryReward> none;
  if (!engine::World::current()) return none;  // a record handled outside the game has no table
  DataManager* data = DataManager::Instance();
  return data ? data->GetRewardList() : none;
}

// Gives the first row of the kind in table order, or null when the table has none. SetRandom and
// GetCurrentFeedReward both treat null as a cue to fall back.
const ExportDeliveryReward* FirstOfKind(K kind) {
  for (const auto& row : Rows())
    if (row.itemtype == kind) return &row;
  return nullptr;
}

// The stand-in when a draw has nothing to draw from: the tier's first ALL row, else the first row.
const ExportDeliveryReward* FirstAllRow(int tier) {
  for (const auto& row : Rows())
    if (row.tier == tier && row.seasontype == DELIVERY_REWARD_SEASON::ALL) return &row;
  return Rows().empty() ? nullptr : &Rows().front();
}

// The result is used directly as an index, from 0 up to count - 1, so count must be at least 1.
int Pick(int count) { return engine::Random::Range(0, count); }

IDeliveryHost* HostOrNull() { return DeliveryHost(); }
int LastBuildID() { return HostOrNull() ? HostOrNull()->LastBuildID() : 0; }
bool EventMoney() { return HostOrNull() && HostOrNull()->IsGetEventMoney(); }

// Outside a running world nothing is logged and the flag stays unset, so the first such case
// inside the game is still reported.
void WarnOnce(bool& said, const char* what) {
  if (said || !engine::World::current()) return;
  said = true;
  engine::Log::Warning(std::string("delivery: ") + what);
}

// The bounds are tested before the cast because converting an out-of-range float to an integer is
// undefined. The negated comparison also catches NaN, which becomes 0. The largest int32 rounds up
// to 2147483648 as a float, so the second test has to include equality.
int32_t FloorToInt(float x) {
  if (!(x > static_cast<float>(std::numeric_limits<int32_t>::min()))) return x != x ? 0 : std::numeric_limits<int32_t>::min();
  if (x >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::floor(x));
}

}  // namespace

// --- rolls ---

int FarmDeliveryRewardData::GetTier(int lastBuildID) {
  // Rolls 1 to 100 and walks the weights, subtracting each one that is passed. With weights of 60
  // and 40, for example, 1 to 59 give tier 0, 60 to 99 give tier 1, and 100 falls through the loop
  // to tier 0.
  int r = engine::Random::Range(1, 101);
  const bool three = FarmGateOpen(FarmGate::DELIVERY_THREE_TIERS, lastBuildID);
  const int* weights = three ? UserFarmDelivery::tierPercentOpenedAnimal.data() : UserFarmDelivery::tierPercentCloseAnimal.data();
  const int count = three ? 3 : 2;
  for (int i = 0; i < count; ++i) {
    if (r < weights[i]) return i;
    r -= weights[i];
  }
  return 0;
}

// The roll runs from 1 to 99. With the gate open, 1 to 66 give horse feed and 67 to 99 chicken
// feed, exactly two to one; with it closed the split is 49 to 50. The answer is null when the
// table has no row of the chosen kind.
const ExportDeliveryReward* FarmDeliveryRewardData::GetCurrentFeedReward(int lastBuildID) {
  int r = engine::Random::Range(1, 100);
  const bool mixed = FarmGateOpen(FarmGate::MIXED_FEED, lastBuildID);
  const int first = mixed ? 67 : 50, second = mixed ? 33 : 50;
  K kind = K::FEED_CHICKEN;
  if (r < first)
    kind = K::FEED_HORSE;
  else if (r - first < second)
    kind = K::FEED_CHICKEN;
  return FirstOfKind(kind);
}

// The comparison includes equality here, so a weight of 30 covers the rolls 1 to 30 in full. The
// slot that wins indexes the row's own amount list; a row without a list, or with one too short
// for the slot, gives 1.
int FarmDeliveryRewardData::GetAmount(const ExportDeliveryReward& data) {
  int r = engine::Random::Range(1, 101);
  for (size_t i = 0; i < UserFarmDelivery::amountPercent.size(); ++i) {
    const int w = UserFarmDelivery::amountPercent[i];
    if (w >= r) return data.amount && i < data.amount->size() ? (*data.amount)[i] : 1;
    r -= w;
  }
  return 1;
}

// Slot 0 means one material, slot 1 two, and so on. The comparison is strict, so a roll that
// outlasts the weights lands on one material.
int FarmDeliveryRewardData::GetMaterialCount() {
  int r = engine::Random::Range(1, 101);
  for (size_t i = 0; i < UserFarmDelivery::materialPercent.size(); ++i) {
    if (r < UserFarmDelivery::materialPercent[i]) return static_cast<int>(i) + 1;
    r -= UserFarmDelivery::materialPercent[i];
  }
  return 1;
}

// Splits the worth of the reward evenly over the materials and converts one share into pieces. It
// rounds down twice, and the first rounding matters: value 7, amount 1 and two materials give a
// share of 3, so a material worth 0.5 needs 6 pieces, not 7. A count or material value that is not
// positive gives 0 before any division.
int FarmDeliveryRewardData::MaterialAmount(float rewardValue, int amount, int count, float materialValue) {
  if (count <= 0 || !(materialValue > 0.0f)) return 0;
  const float share = static_cast<float>(FloorToInt(rewardValue * static_cast<float>(amount) / static_cast<float>(count)));
  return std::max(0, FloorToInt(share / materialValue));
}

// --- one order ---

void FarmDeliveryRewardData::SetRandom(int idx, UserFarmDelivery& owner) {
  // These flags are shared by all orders and owners, so each warning appears once per run of the
  // program.
  static bool saidReward = false, saidMaterials = false, saidEmpty = false;
  // An order under way or waiting to be collected is left alone unless refreshItem asks for a new
  // one. Leaving here also spares the reward sequence, whose next entry then goes to the next
  // order that really rolls.
  if ((curState == DeliveryRewardState::IN_DELIVERY || curState == DeliveryRewardState::GET_REWARD) && !refreshItem) return;
  refreshItem = false;
  isBigDealItem = false;
  curState = DeliveryRewardState::NONE;
  rewardData.reset();
  const int quest = LastBuildID();

  const ExportDeliveryReward* row = nullptr;
  // A planned kind goes first and skips both the tier roll and the limit on equal rewards. Its
  // entry is used up even when the table has no such row; the random branch then takes over.
  if (!owner.rewardSeq.empty()) {
    row = FirstOfKind(owner.rewardSeq.front());
    owner.rewardSeq.erase(owner.rewardSeq.begin());
  }
  if (!row) {
    const bool money = EventMoney();
    for (int draw = 0;; ++draw) {
      tier = GetTier(quest);
      std::vector<const ExportDeliveryReward*> candidates;
      for (const auto& r : Rows()) {
        // Rows for ALL seasons must match the rolled tier, while the others ignore the tier:
        // SEASON rows join when event money is on, the remaining ones when it is off.
        if (r.seasontype == DELIVERY_REWARD_SEASON::ALL ? r.tier == tier
                                                        : (r.seasontype == DELIVERY_REWARD_SEASON::SEASON) == money)
          candidates.push_back(&r);
      }
      if (candidates.empty()) ++owner.rerollLimits;
      row = candidates.empty() ? FirstAllRow(tier) : candidates[static_cast<size_t>(Pick(static_cast<int>(candidates.size())))];
      // The drawn row decides only that the order pays feed; which feed is settled by the separate
      // roll, whose row replaces this one.
      if (row && IsFeedItem(row->itemtype)) {
        const ExportDeliveryReward* feed = GetCurrentFeedReward(quest);
        if (!feed) ++owner.rerollLimits;
        row = feed ? feed : FirstAllRow(tier);
      }
      // One other order may already pay this kind, so a second is accepted and a third is drawn
      // again. The draw limit ends the loop when the table offers too few kinds.
      if (!row || owner.GetSameRewardCount(idx, row->itemtype) <= 1) break;
      if (draw + 1 >= UserFarmDelivery::kMaxRerolls) {
        ++owner.rerollLimits;
        WarnOnce(saidReward, "no reward kind is free for a third order; the last draw stands");
        break;
      }
    }
  }
  // Leaving here skips the big deal count, so a blank order does not bring the next big deal
  // nearer.
  if (!row) {
    ++owner.rerollLimits;
    WarnOnce(saidEmpty, "the reward table is empty; the order stays blank");
    materialIDs.clear();
    materialAmount.clear();
    amount = 0;
    return;
  }
  rewardData = row->Clone();
  amount = GetAmount(*rewardData);

  // Materials come from tier 0 whatever the reward's own tier, and the reward's row is left out so
  // that an order does not ask for what it pays.
  std::vector<const ExportDeliveryReward*> candidates;
  for (const auto& r : Rows())
    if (r.tier == 0 && r.id != rewardData->id) candidates.push_back(&r);
  if (candidates.empty())
    if (const ExportDeliveryReward* stand = FirstAllRow(0)) {
      ++owner.rerollLimits;
      candidates.push_back(stand);
    }
  for (int draw = 0;; ++draw) {
    // Capping the count at the pool size is what lets the loop below finish, since it draws until
    // it has n rows with different ids. It relies on the ids in the pool being distinct.
    const int n = std::min(GetMaterialCount(), static_cast<int>(candidates.size()));
    std::vector<const ExportDeliveryReward*> picks;
    while (static_cast<int>(picks.size()) < n) {
      const ExportDeliveryReward* c = candidates[static_cast<size_t>(Pick(static_cast<int>(candidates.size())))];
      if (std::none_of(picks.begin(), picks.end(), [&](const ExportDeliveryReward* p) { return p->id == c->id; }))
        picks.push_back(c);
    }
    materialIDs.clear();
    materialAmount.clear();
    for (const ExportDeliveryReward* p : picks) {
      materialIDs.push_back(p->itemtype);
      materialAmount.push_back(MaterialAmount(rewardData->value, amount, n, p->value));
    }
    if (!owner.HaveSameMaterial(idx, materialIDs)) break;
    if (draw + 1 >= UserFarmDelivery::kMaxRerolls) {
      ++owner.rerollLimits;
      WarnOnce(saidMaterials, "no free material list is left; the last draw stands");
      break;
    }
  }

  // The doubling must follow the pricing above: the materials are worked out for the single
  // amount, so a reward of 3 becomes 6 at the cost of 3.
  if (owner.CheckBigDealCount()) {
    isBigDealItem = true;
    amount *= 2;
  }
}

// --- the list ---

void UserFarmDelivery::MakeRewardSequence() {
  // Plans five orders, or seven when an animal farm is open, in the order SetRandom will take
  // them. Entries left from an earlier plan are dropped.
  rewardSeq.clear();
  const int zoos = OpenAnimalFarmCount(DeliveryHost() ? DeliveryHost()->LastBuildID() : 0);
  if (zoos > 0) {
    rewardSeq.push_back(GetFeedRewardType(zoos));
    rewardSeq.push_back(GetFeedRewardType(zoos));
  }
  if (EventMoney())
    rewardSeq.push_back(Pick(2) == 0 ? K::STAR : K::EVENT_COIN);
  else
    rewardSeq.push_back(K::STAR);
  rewardSeq.push_back(Pick(2) == 0 ? K::ITEMSET : K::SLB_TICKET);
  std::vector<K> crops{K::DELIVERY_TOMATO, K::DELIVERY_POTATO, K::DELIVERY_CARROT, K::DELIVERY_LETTUCE};
  // Each drawn crop leaves the pool, so the three are different and one of the four is left out.
  // The kind is copied before the erase makes the iterator invalid.
  for (int i = 0; i < 3; ++i) {
    const auto at = crops.begin() + Pick(static_cast<int>(crops.size()));
    rewardSeq.push_back(*at);
    crops.erase(at);
  }
}

// The farm count is clamped to 1 to 4 to pick a weight row, so a fifth farm rolls like the fourth.
// The first weight stands for horse feed and later ones for chicken feed.
DELIVERY_REWARD_KIND UserFarmDelivery::GetFeedRewardType(int zooCount) {
  const auto& weights = feedPercent[static_cast<size_t>(std::clamp(zooCount, 1, 4) - 1)];
  int r = engine::Random::Range(1, 101);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] >= r) return i == 0 ? K::FEED_HORSE : K::FEED_CHICKEN;
    r -= weights[i];
  }
  return K::FEED_HORSE;
}

// Compares the lists element by element, so the same kinds in another order count as a different
// list. The order at idx is skipped because it is the one being rolled.
bool UserFarmDelivery::HaveSameMaterial(int idx, const std::vector<DELIVERY_REWARD_KIND>& mats) const {
  for (size_t i = 0; i < rewardList.size(); ++i)
    if (static_cast<int>(i) != idx && rewardList[i].rewardData && rewardList[i].materialIDs == mats) return true;
  return false;
}

int UserFarmDelivery::GetSameRewardCount(int idx, DELIVERY_REWARD_KIND kind) const {
  int count = 0;
  for (size_t i = 0; i < rewardList.size(); ++i)
    if (static_cast<int>(i) != idx && rewardList[i].rewardData && rewardList[i].rewardData->itemtype == kind) ++count;
  return count;
}

// Eleven calls raise the counter from 0 to 11 and answer false; the twelfth finds 11 + 1 above 11,
// starts again from 0 and answers true. Calling it advances the count, so call it once per
// finished order.
bool UserFarmDelivery::CheckBigDealCount() {
  if (bigDealCount + 1 > 11) {
    bigDealCount = 0;
    return true;
  }
  bigDealCount += 1;
  return false;
}

// A new order joins the list before it is rolled, and its own index keeps it out of the duplicate
// checks. SetRandom must not grow rewardList, or the reference it runs on would dangle.
void UserFarmDelivery::CheckRewardData() {
  while (static_cast<int>(rewardList.size()) < ITEM_COUNT) {
    rewardList.emplace_back();
    rewardList.back().SetRandom(static_cast<int>(rewardList.size()) - 1, *this);
  }
  if (static_cast<int>(rewardList.size()) > ITEM_COUNT) rewardList.resize(ITEM_COUNT);
}

// Once the orders are set, calls return the list unchanged until ResetReward raises setNewReward.
// Both flags change before Save so that the stored record agrees with the new orders.
std::vector<FarmDeliveryRewardData>& UserFarmDelivery::SetReward() {
  CheckRewardData();
  if (setReward && !setNewReward) return rewardList;
  for (size_t i = 0; i < rewardList.size(); ++i) {
    rewardList[i].SetRandom(static_cast<int>(i), *this);
    if (!setNewReward) rewardList[i].SetRefreshItem();
  }
  setNewReward = false;
  setReward = true;
  Save();
  return rewardList;
}

// Rolling puts the order back to NONE, so a repeated call does nothing until the state is
// ADD_ORDER again.
void UserFarmDelivery::AddOrder(int id) {
  FarmDeliveryRewardData* order = Order(id);
  if (!order || order->curState != DeliveryRewardState::ADD_ORDER) return;
  order->SetRandom(id, *this);
  Save();
}

// Neither rolls nor saves; the next SetReward does both, using the sequence prepared here.
void UserFarmDelivery::ResetReward() {
  MakeRewardSequence();
  setNewReward = true;
}

}  // namespace cardstead
