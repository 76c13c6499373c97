// The unlock notice while dragged (ten cells resizing and re-tinting every frame, then the draw
// list) and the lobby arrival's offer step over twenty records.
#include <benchmark/benchmark.h>

#include "app/hub/hub_fixture.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/date_time.h"
#include "foundation/user_item_data.h"
#include "shop/ui_popup_unlock_noti.h"
#include "ui/cui_list_view.h"
#include "ui/ui_popup_push.h"

namespace {

// The base fixture is built first, then the layer producer is installed by its member initialiser,
// and only then does the constructor body run. On the way out the destructor body runs before the
// base is torn down, so popups are cleared while the hub still exists.
struct NoticeScene : hub_test::HubFixture {
  engine::DrawList list;
  cardstead::UIPopupUnlockNoti* notice = nullptr;
  int producer = engine::UIRoot::InstallLayerProducer();
  NoticeScene() {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(1080, 1920);
    notice = cardstead::PushAppPopup<cardstead::UIPopupUnlockNoti>("ui_popup_unlocknoti");
    std::vector<cardstead::UnlockItemInfo> looks;
    // Five looks flagged true with numbers 1004 to 1008, then five flagged false with 4 to 8,
    // which makes the ten cells.
    for (int i = 0; i < 5; ++i) looks.emplace_back(true, 1004 + i);
    for (int i = 0; i < 5; ++i) looks.emplace_back(false, 4 + i);
    notice->Init(looks);
    Run(3);
  }
  // A producer left behind would draw the next run's notice again on top.
  ~NoticeScene() {
    cardstead::UIPopupBase::Clear();
    engine::RenderSystem::RemoveLayerProducer(producer);
  }
};

void BM_UnlockNoticeDraggedFrame(benchmark::State& state) {
  NoticeScene scene;
  engine::UIScrollView* view = scene.notice->scrollView();
  float dir = 12;
  int frame = 0;
  for (auto _ : state) {
    if (view) view->MoveRelative({dir, 0, 0});
    // The move comes before this test, so frames 1 to 40 shift the view by 40 x 12 = 480 units and
    // frames 41 to 80 bring it back. The list swings over one stretch instead of running off its
    // end.
    if (++frame % 40 == 0) dir = -dir;
    scene.engine().Step(1);
    engine::RenderSystem::BuildFrame(scene.list, 1080, 1920);
    benchmark::DoNotOptimize(scene.list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(scene.list.commands.size());
  // Reads 0 when the notice or its list is missing, which tells such a run apart from one that
  // drew the cells.
  state.counters["cells"] = scene.notice && scene.notice->list() ? static_cast<double>(scene.notice->list()->GetList().size()) : 0;
}
BENCHMARK(BM_UnlockNoticeDraggedFrame)->Unit(benchmark::kMicrosecond);

void BM_ArrivalOfferStepTwentyRecords(benchmark::State& state) {
  cardstead::UserItemData wallet;
  const int64_t now = cardstead::Clock::LocalNowTicks();
  for (int i = 0; i < 19; ++i) {
    cardstead::UserLimitPackageData offer(200 + i, 48, now);
    // Even i, ten offers, are marked as opened. Odd i, nine offers, end one tick before now, so
    // they have run out by the time the loop starts.
    offer.isOpened = i % 2 == 0;
    if (!offer.isOpened) offer.endTime = now - 1;  // ended, never opened
    wallet.AddLimitPackage(offer);
  }
  // The twentieth record goes in last, behind the nineteen numbered 200 to 218.
  wallet.AddLimitPackage(cardstead::UserLimitPackageData(126, 120, now));
  // Purchases 300 to 329 share no number with the offers above.
  for (int i = 0; i < 30; ++i) wallet.purchaseList.push_back(300 + i);
  for (auto _ : state) benchmark::DoNotOptimize(wallet.GetOpenLimitPackage());
}
BENCHMARK(BM_ArrivalOfferStepTwentyRecords);

}  // namespace

BENCHMARK_MAIN();
