// The card shop over the shipped 130 looks: its badge check, a push to its first frame, and one
// frame of the Front page scrolling (updates and the draw list).
#include <benchmark/benchmark.h>

#include "engine/ui/ui_scroll_view.h"
#include "popup_bench_scene.h"
#include "shop/ui_popup_card_shop.h"

using namespace cardstead;

namespace {

struct Scene : bench::PopupBenchScene {
  Scene() {
    app().UserInfo().tutorial._cards = true;
    for (int id = 1002; id <= 1012; ++id) app().UserItem().AddCardDeckOwnID(id, false);
  }
  UIPopupCardShop* Push() {
    UIPopupCardShop* shop = UIPopupCardShop::Open(nullptr);
    engine.Step();
    return shop;
  }
};

void BM_CheckNotiOverAllLooks(benchmark::State& state) {
  Scene s;
  UIPopupCardShop* shop = s.Push();
  if (!shop) return state.SkipWithError("no card shop");
  for (auto _ : state) shop->CheckNoti();
}
BENCHMARK(BM_CheckNotiOverAllLooks)->Unit(benchmark::kMicrosecond);

void BM_CardShopPushToFirstFrame(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    UIPopupCardShop* shop = s.Push();
    state.PauseTiming();
    s.Drop(shop);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CardShopPushToFirstFrame)->Unit(benchmark::kMillisecond);

// The Front page's list moved a little every frame, so its cells recycle as they leave the view.
void BM_FrontPageScrollFrame(benchmark::State& state) {
  Scene s;
  UIPopupCardShop* shop = s.Push();
  s.engine.Step(90);
  engine::UIScrollView* view = shop && shop->currentTabControl() ? shop->currentTabControl()->scrollView.get() : nullptr;
  if (!view) return state.SkipWithError("no Front page");
  float step = 6;
  int frames = 0;
  for (auto _ : state) {
    view->MoveRelative({0, step, 0});
    if (++frames % 200 == 0) step = -step;
    s.engine.Step();
  }
}
BENCHMARK(BM_FrontPageScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
