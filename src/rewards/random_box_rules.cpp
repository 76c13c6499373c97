/*
 * Decides whether a random box is due and what it holds. Pick turns a roll into a row through
 * Rates and RowOf, and GiftOf turns that row into coins or stars. Those steps depend on their
 * arguments alone, while IsDue, GiftsTaken and FarmFinished read live game state.
 */
#include "rewards/random_box_rules.h"

#include <cmath>

#include "app/app_manager.h"
#include "app/hub/hub_event_handlers.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/data_manager.h"
#include "online/ads_manager.h"

namespace cardstead {

int RandomBoxRules::DrawThreshold() {
  // Being static, the source advances across calls; its fixed seed starts the same sequence in
  // each run.
  static engine::RandomSource source(0x52b0u);
  return source.Range(5, 11);
}

std::array<int, RandomBoxRules::kRows> RandomBoxRules::Rates(bool farmFinished) {
  std::array<int, kRows> rates = kBaseRate;
  if (!farmFinished) return rates;
  // The shares 40, 15 and 3 move to the star row as 58, so the total stays 100 and RowOf needs no
  // other roll range.
  for (int i = 0; i < kCoinRows; ++i) {
    rates[kFinishedStarRow] += rates[i];
    rates[i] = 0;
  }
  return rates;
}

int RandomBoxRules::RowOf(int r, bool farmFinished) {
  const std::array<int, kRows> rates = Rates(farmFinished);
  for (int i = 0; i < kRows; ++i) {
    // With the base rates, 57 goes to 17, 2, then -1: row 2. 58 reaches 0 at row 2, and the strict
    // test also passes over row 3 with its zero rate, giving row 4.
    r -= rates[i];
    if (r < 0) return i;
  }
  return kRows - 1;
}

RandomBoxRules::Gift RandomBoxRules::GiftOf(int row, int collectBonus) {
  Gift gift;
  gift.row = row < 0 || row >= kRows ? kRows - 1 : row;
  if (gift.row < kCoinRows) {
    gift.type = ITEM_TYPE::COIN;
    // The 1e-9 keeps rounding error from lifting a whole product by one. Row 0 with bonus 3 gives
    // 3.6, so 4 extra and 504 coins; a negative bonus counts as 0.
    const double extra = std::ceil(kCoinBonus[gift.row] * std::max(0, collectBonus) - 1e-9);
    gift.amount = kBaseAmount[gift.row] + static_cast<int>(extra);
  } else {
    gift.type = ITEM_TYPE::STAR;
    gift.amount = kBaseAmount[gift.row];
  }
  return gift;
}

RandomBoxRules::Gift RandomBoxRules::Pick(int r, bool farmFinished, int collectBonus, int giftsTaken) {
  if (giftsTaken == 3) return GiftOf(kRows - 1, collectBonus);
  return GiftOf(RowOf(r, farmFinished), collectBonus);
}

bool RandomBoxRules::IsDue(AppManager& app) {
  AdsManager* ads = AdsManager::Instance();
  const UserInfoData& user = app.UserInfo();
  const bool played = user.tutorial.IsTutorialPlayClearAll();
  // The ad is asked only when the time rule could use it.
  const bool adReady = played && user.userRandomBox._nextOpenTick >= 1 && ads && ads->GetAdReady();
  return user.userRandomBox.IsShowRandomBox(AppManager::Now(), played, adReady, DrawThreshold());
}

int RandomBoxRules::GiftsTaken(AppManager& app) {
  const DataManager* data = engine::World::current() ? DataManager::Instance() : nullptr;
  if (!data) return -1;
  for (const ExportAchieveMain& row : data->exportAchieveMainList) {
    if (row.atype != ACHIEVE_TYPE::GET_RANDOMBOX) continue;
    auto& completed = app.UserInfo().achieve.completeData;
    auto it = completed.find(row.aid);
    // No record yet means 0, distinct from the -1 for a missing achievement.
    return it == completed.end() ? 0 : it->second.val;
  }
  return -1;
}

bool RandomBoxRules::FarmFinished() {
  const IFarmEventHandler* farm = FirstHandler<IFarmEventHandler>();
  // Without a farm handler the farm counts as unfinished.
  return farm && !farm->HasNextBuild();
}

}  // namespace cardstead
