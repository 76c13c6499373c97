// The shop's hot paths: a ten-row package granted and saved, the shop popup pushed up to its
// first drawn frame, and a frame of the package preview while it deals its cards.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_manager.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "shop/in_app_manager.h"
#include "shop/ui_popup_shop.h"
#include "shop/ui_popup_shop_package_info.h"
#include "support/test_engine.h"
#include "ui/ui_popup_push.h"

namespace {
using namespace cardstead;

void BM_GrantTenRowsWithSave(benchmark::State& state) {
  testing_support::TempDir dir;
  // The engine is rooted in a temporary directory, which outlives it and is where the saves of
  // this run belong.
  testing_support::TestEngine engine(dir.path());
  AppManager::Instance();
  DataManager& tables = *DataManager::Instance();
  ExportShopItem item;
  item.id = 900;
  item.cate = ExportShopItem::Category::Package;
  item.used = ExportShopItem::STORE_USED::ALL;
  tables.exportShopItemList.push_back(item);
  const ITEM_TYPE kinds[] = {ITEM_TYPE::STAR, ITEM_TYPE::HINT, ITEM_TYPE::UNDO, ITEM_TYPE::MAGIC, ITEM_TYPE::COIN};
  // All ten rows carry 900, the id the loop grants. i % 5 walks the kinds twice, so rows 9000 and
  // 9005 are both stars.
  for (int i = 0; i < 10; ++i) tables.exportShopPackageList.push_back({9000 + i, 900, kinds[i % 5], 10});
  InAppManager& shop = *InAppManager::Instance();
  for (auto _ : state) shop.GiveItmeFromShopDataById(900);
  // The purchase list isn't emptied between passes, so its final length is reported to be read
  // beside the time.
  state.counters["history"] = static_cast<double>(AppManager::Instance()->UserItem().purchaseList.size());
}
BENCHMARK(BM_GrantTenRowsWithSave)->Unit(benchmark::kMicrosecond);

void BM_ShopPushToFirstFrame(benchmark::State& state) {
  testing_support::TestEngine engine;
  // The UI root has to stand before any popup is pushed, and its screen size matches the one given
  // to CollectAll.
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
    // The list is reused from pass to pass; clearing it keeps the last frame's commands out of
    // this one.
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
    state.PauseTiming();
    (void)shop;
    // Every popup is closed and one frame run while the clock is stopped, so the next push starts
    // from an empty stage.
    UIPopupBase::Clear();
    engine.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopPushToFirstFrame)->Unit(benchmark::kMicrosecond);

// One frame (update and draw list) of the preview while its fifteen cards are dealt and turned.
void BM_PackagePreviewDealFrame(benchmark::State& state) {
  testing_support::TestEngine engine;
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  root->SetLayer(5);
  root->AddComponent<engine::UIRoot>();
  engine::UIRoot::SetScreenSize(1080, 1920);
  AppManager::Instance();
  DataManager::Instance();
  engine::DrawList list;
  UIPopupShopPackageInfo* info = PushAppPopup<UIPopupShopPackageInfo>("ui_popup_shop_package_info_preview");
  // Without the template there is nothing to measure. The benchmark library needs the function to
  // leave here without entering the timed loop.
  if (!info) {
    state.SkipWithError("no preview template");
    return;
  }
  // The package is chosen and its first frame run untimed, so the loop starts with the preview
  // already set up.
  info->SetShopPackageID(145);
  engine.Step();
  int frames = 0;
  // Unlike the shop benchmark, the popup stays open throughout, so successive passes are
  // successive frames of one running preview. The time is an average over the frames of a deal,
  // and the deal and frame counters show how many deals it spans.
  for (auto _ : state) {
    engine.Step();
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
    ++frames;
  }
  state.counters["cards"] = static_cast<double>(info->cardWidgetList.size());
  state.counters["deals"] = static_cast<double>(info->dealCount);
  state.counters["frames"] = frames;
}
BENCHMARK(BM_PackagePreviewDealFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
