// The challenge-point shop: a push to its first frame with the shipped 46 rows, a tab switch, and
// a purchase from the confirmation's Ok to the reward popup's first frame (saving into a folder
// that is never flushed in between).
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "challenge/challenge_services.h"
#include "challenge/screen/ui_challenge.h"
#include "challenge/shop/ui_challenge_shop_item.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "popup_bench_scene.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_popup_push.h"

using namespace cardstead;

namespace {

// Opens the challenge screen under the shop and runs ten frames, so the shop is pushed over a live
// screen. With no template the opening is skipped, and benchmarks must return when Ready says
// false.
struct Scene : bench::PopupBenchScene {
  UIChallenge* screen = nullptr;
  Scene() {
    InstallChallengeServices();
    // The result is not used; calling it here keeps any first-use set-up out of the timed loops.
    ObjectPoolManager::Instance();
    UserChallenge& c = AppManager::Instance()->UserChallenge();
    c.firstData.Init();
    c.isTutorialStart = c.isTutorialClear = true;
    engine::GameObject* made = engine::Instantiate("Challenge/UIChallenge", root);
    screen = made ? made->GetComponent<UIChallenge>() : nullptr;
    if (screen) {
      UIChallenge::Instance();
      screen->OpenChallenge(false, false, std::nullopt);
      engine.Step(10);
    }
  }
  // Includes one frame, so timing this call covers both the push and the first frame.
  UIPopupChallengeShop* Push() {
    auto* shop = PushAppPopup<UIPopupChallengeShop>("ui_popup_challenge_shop");
    engine.Step();
    return shop;
  }
  // The shop pushed and settled past its opening show.
  UIPopupChallengeShop* PushSettled() {
    UIPopupChallengeShop* shop = Push();
    engine.Step(60);
    return shop;
  }
  // False, with the run marked skipped, when the screen's template is missing.
  bool Ready(benchmark::State& state) const {
    if (!screen) state.SkipWithError("no challenge screen template");
    return screen != nullptr;
  }
};

void BM_ShopPushToFirstFrame(benchmark::State& state) {
  Scene s;
  if (!s.Ready(state)) return;
  for (auto _ : state) {
    UIPopupChallengeShop* shop = s.Push();
    state.PauseTiming();
    // Dropped off the clock, so each iteration pushes onto the same screen without shops piling
    // up.
    s.Drop(shop);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopPushToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_TabSwitch(benchmark::State& state) {
  Scene s;
  if (!s.Ready(state)) return;
  UIPopupChallengeShop* shop = s.PushSettled();
  const ChallengeShopTabMenu tabs[] = {ChallengeShopTabMenu::Pet, ChallengeShopTabMenu::Item, ChallengeShopTabMenu::Construct};
  int i = 0;
  for (auto _ : state) {
    // Neighbouring entries in tabs differ, also when the index wraps from 2 to 0, so each call
    // asks for a tab other than the last one set.
    shop->SetTabMenuChange(tabs[i++ % 3], true, 0);
    s.engine.Step();
  }
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMicrosecond);

void BM_PurchaseToRewardFirstFrame(benchmark::State& state) {
  Scene s;
  if (!s.Ready(state)) return;
  UIPopupChallengeShop* shop = s.PushSettled();
  // The item tab is selected and given five frames before its entries are read.
  shop->SetTabMenuChange(ChallengeShopTabMenu::Item, true, 0);
  s.engine.Step(5);
  auto entries = shop->GetTabControlBase(2)->Entries();
  UIChallengeShopItem* hint = nullptr;
  // Entries without data are passed over. There is no break, so with several hint entries the last
  // one is used.
  for (auto* e : entries)
    if (e->_itemData && e->_itemData->kind == ITEM_TYPE::HINT) hint = e;
  if (!hint) return state.SkipWithError("no hint entry");
  for (auto _ : state) {
    state.PauseTiming();
    // Refilled before each purchase so that the cost of earlier ones can't run the balance down,
    // however many iterations are made.
    AppManager::Instance()->UserChallenge().challengePoint = 1000;
    state.ResumeTiming();
    // Called on the entry itself, so no confirmation popup has to be opened or answered.
    hint->BuyItem();
    s.engine.Step();
    state.PauseTiming();
    // Takes away the popup the purchase left on top; the shop beneath stays for the next round.
    s.Drop(UIPopupBase::CurrentPopup());
    // The same shop serves every iteration, so touch is switched on again before the next
    // purchase.
    shop->SetIsCanTouch(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PurchaseToRewardFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
