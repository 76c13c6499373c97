#include "rewards/star_bank_grant.h"

#include <string>

#include "app/app_manager.h"
#include "engine/core/log.h"
#include "online/firebase_analytics_manager.h"
#include "shop/in_app_manager.h"

namespace cardstead {

namespace {

// Steps 1 to 4 of a row's grant; the caller records the row and saves.
void GrantItem(AppManager& app, UserStarBank& bank, const StarBankReward& row) {
  app.AddItem(row.itemType, row.itemCount, false);
  bank.CanSaveStar = true;
  if (row.inapp && row.itemType == ITEM_TYPE::STAR)
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) {
      analytics->SendCurrency("inapp", true, 0, row.itemCount, 0, 0);
      analytics->SendEarnVirtualCurrencyStar(row.itemCount, VIRTUALCURRENCY_PLACEMENT::item_shop_star,
                                             VIRTUALCURRENCY_SOURCE::iap);
    }
  bank.CheckBuyableTime(AppManager::Now());
}

// The bank's products are known to the billing from the start, so a purchase paid before a stop
// is granted by the start-up's pending list.
[[maybe_unused]] const bool kInstalled = (StarBankGrant::Install(), true);

}  // namespace

void StarBankGrant::Install() {
  for (const StarBankReward& row : UserStarBank::BuiltInRows()) {
    if (!row.inapp) continue;
    InAppManager::SetProductGrant(row.inappID, [](const ExportIAB& product) {
      AppManager* app = AppManager::Instance();
      return app && GrantPaidRow(app->UserStarBank(), product.id);
    });
  }
}

bool StarBankGrant::PressMainRow(UserStarBank& bank) {
  const StarBankReward* main = bank.GetRewardInappData(bank.currentTier);
  InAppManager* shop = InAppManager::Instance();
  if (!main || !shop) return false;
  bank.CanSaveStar = false;
  shop->BuyProduct(main->inappID, "");
  return true;
}

bool StarBankGrant::GrantPaidRow(UserStarBank& bank, int iabId) {
  AppManager* app = AppManager::Instance();
  bank.CheckRewardItem();
  StarBankReward* paid = nullptr;
  for (StarBankReward& row : *bank.rewardList)
    if (row.inapp && row.inappID == iabId) paid = &row;
  if (!app || !paid) return false;
  if (paid->parentTier == bank.currentTier) {
    for (StarBankReward* row : bank.GetRewardGroup(bank.currentTier)) {
      row->isSetActive = row->isSetUnlock = true;
      if (row->inapp) row->isSetCheck = true;
    }
    GrantItem(*app, bank, *paid);
    app->UserItem().AddPurchaseItem(paid->inappID, true);
    bank.TierUp();
  } else {
    // Paid for a tier that is not the current one (a purchase left pending over a reset): the
    // player still gets what was paid for, and the tiers stay as they are.
    engine::Log::Warning("star bank: product " + std::to_string(iabId) + " paid outside its tier; granted alone");
    GrantItem(*app, bank, *paid);
    app->UserItem().AddPurchaseItem(paid->inappID, true);
  }
  app->UserInfoSave();
  return true;
}

bool StarBankGrant::GrantBonusRow(UserStarBank& bank, StarBankReward& row) {
  AppManager* app = AppManager::Instance();
  if (!app || row.inapp || !row.isPlayUnlock || row.isPlayCheck) return false;
  GrantItem(*app, bank, row);
  row.isPlayCheck = true;
  row.isSetCheck = true;
  app->UserInfoSave();
  return true;
}

}  // namespace cardstead
