#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/hub/hub_fixture.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "platform/billing.h"
#include "shop/in_app_manager.h"

namespace shop_test {

using cardstead::ExportShopItem;
using Category = cardstead::ExportShopItem::Category;
using Used = cardstead::ExportShopItem::STORE_USED;

inline ExportShopItem Item(int id, Category cate, int sort = 0, int iabid = 0) {
  ExportShopItem row;
  row.id = id;
  row.cate = cate;
  row.used = Used::ALL;
  row.sort = sort;
  row.iabid = iabid;
  return row;
}

inline cardstead::ExportIAB Product(int id, const std::string& pid, float price, int won) {
  cardstead::ExportIAB row;
  row.id = id;
  row.aos_pid = pid;
  row.aos_price = price;
  row.aos_price_kr = won;
  return row;
}

// The hub on its own folder with a frozen clock, recorded analytics, the billing fake and the
// shop tables replaced by what each test lays down.
class ShopFixture : public hub_test::HubFixture {
 public:
  static constexpr int64_t kNoon = 639000000000000000;  // 2025-11-29 08:00 UTC

  ShopFixture() {
    cardstead::Clock::FreezeUtcForTests(kNoon);
    Wire();
  }
  ~ShopFixture() {
    if (cardstead::InAppManager* shop = cardstead::InAppManager::Instance()) shop->SetBilling(nullptr);
    cardstead::InAppManager::onPurchaseResult = {};
    cardstead::Clock::FreezeUtcForTests(std::nullopt);
  }
  // A new run on the same folder: tables, analytics and billing fake laid down again.
  void RestartApp() {
    Restart();
    Wire();
  }

  cardstead::DataManager& tables() { return *cardstead::DataManager::Instance(); }
  cardstead::InAppManager& shop() { return *cardstead::InAppManager::Instance(); }
  cardstead::UserItemData& wallet() { return app().UserItem(); }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : analytics->events) n += e.name == event;
    return n;
  }

  std::vector<ExportShopItem> items;
  std::vector<ExportShopItem> shipped;  // the shipped item table, as loaded
  std::vector<cardstead::ExportShopPackage> packages;
  std::vector<cardstead::ExportIAB> products;
  std::shared_ptr<platform::FakeAnalytics> analytics = std::make_shared<platform::FakeAnalytics>();
  std::shared_ptr<platform::FakeBilling> billing = std::make_shared<platform::FakeBilling>();

  void Lay() {
    tables().exportShopItemList = items;
    tables().exportShopPackageList = packages;
    tables().exportIABList = products;
  }

 private:
  void Wire() {
    if (shipped.empty()) shipped = tables().exportShopItemList;
    cardstead::FirebaseAnalyticsManager::Instance()->SetAnalytics(analytics);
    shop().SetBilling(billing);
    Lay();
  }
};

}  // namespace shop_test
