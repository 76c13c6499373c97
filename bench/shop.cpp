// The shop's hot paths: a ten-row package granted and saved, and the shop popup pushed up to its
// first drawn frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_manager.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "shop/in_app_manager.h"
#include "shop/ui_popup_shop.h"
#include "support/test_engine.h"
#include "ui/ui_popup_push.h"

namespace {
using namespace cardstead;

void BM_GrantTenRowsWithSave(benchmark::State& state) {
  testing_support::TempDir dir;
  testing_support::TestEngine engine(dir.path());
  AppManager::Instance();
  DataManager& tables = *DataManager::Instance();
  ExportShopItem item;
  item.id = 900;
  item.cate = ExportShopItem::Category::Package;
  item.used = ExportShopItem::STORE_USED::ALL;
  tables.exportShopItemList.push_back(item);
  const ITEM_TYPE kinds[] = {ITEM_TYPE::STAR, ITEM_TYPE::HINT, ITEM_TYPE::UNDO, ITEM_TYPE::MAGIC, ITEM_TYPE::COIN};
  for (int i = 0; i < 10; ++i) tables.exportShopPackageList.push_back({9000 + i, 900, kinds[i % 5], 10});
  InAppManager& shop = *InAppManager::Instance();
  for (auto _ : state) shop.GiveItmeFromShopDataById(900);
  state.counters["history"] = static_cast<double>(AppManager::Instance()->UserItem().purchaseList.size());
}
BENCHMARK(BM_GrantTenRowsWithSave)->Unit(benchmark::kMicrosecond);

void BM_ShopPushToFirstFrame(benchmark::State& state) {
  testing_support::TestEngine engine;
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  root->SetLayer(5);
  root->AddComponent<engine::UIRoot>();
  engine::UIRoot::SetScreenSize(1080, 1920);
  AppManager::Instance();
  DataManager::Instance();
  engine::DrawList list;
  for (auto _ : state) {
    UIPopupShop* shop = PushAppPopup<UIPopupShop>("ui_popup_shop");
    engine.Step();
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
    state.PauseTiming();
    (void)shop;
    UIPopupBase::Clear();
    engine.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopPushToFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
