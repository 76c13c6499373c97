// The reward boxes' busiest frames: the star bank's gauge filling from 250 to 520 and the lucky
// card's super lucky split spreading into four game cards, each updated and gathered into the
// draw list on the phone-sized screen.
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "online/firebase_database_manager.h"
#include "rewards/ui_popup_lucky_bonus.h"
#include "rewards/ui_popup_star_bank.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

using namespace cardstead;

namespace {

// The clock is frozen first, so the setup that follows and the frames all see one fixed time. The
// destructor passes nullopt to release it, as the clock is shared by the process and would
// otherwise stay frozen for the next benchmark.
struct Lobby {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  Lobby() {
    Clock::FreezeUtcForTests(639000000000000000);
    engine::GameObject* root = engine::GameObject::Create("UIPopupRoot");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(1080, 1920);
    AppManager::Instance();
    ObjectPoolManager::Instance();
    DataManager::Instance()->LoadData();
    engine::Random::InitState(3);
  }
  ~Lobby() { Clock::FreezeUtcForTests(std::nullopt); }
  AppManager& app() { return *AppManager::Instance(); }
  void Frame(engine::DrawList& list) {
    engine.Step();
    // The list is reused between frames. Clearing it keeps the vertices counter about the last
    // frame alone, not the sum of the run.
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
  }
};

// Called again in the middle of a benchmark, so it first clears the popup left from the previous
// opening and resets the bank.
UIPopupStarBank* OpenFilling(Lobby& l) {
  UIPopupBase::Clear();
  UserStarBank& bank = l.app().UserStarBank();
  bank = {};
  bank.Init(AppManager::Now());
  // Both values are set after Init() and before the popup is pushed, so the popup opens on a bank
  // that already holds 250 and 520.
  bank.lastStarGage = 250;
  bank.saveStar = 520;
  // The cast gives null when the push yields no popup of this type; the benchmark then skips with
  // an error instead of timing an empty screen.
  auto* popup = dynamic_cast<UIPopupStarBank*>(UIPopupBase::Push(std::string("ui_popup_starbank")));
  l.engine.Step(20);  // past the opening, into the fill
  return popup;
}

void BM_StarBankGaugeFrame(benchmark::State& state) {
  Lobby l;
  if (!OpenFilling(l)) return state.SkipWithError("no star bank template");
  engine::DrawList list;
  int frame = 0;
  for (auto _ : state) {
    // The test precedes the frame, so the first opening covers 39 measured frames and later ones
    // 40. With the 20 steps spent in OpenFilling(), a popup lives for at most 60 frames.
    if (++frame % 40 == 0) {  // the fill lasts a second: start it again before it ends
      state.PauseTiming();
      OpenFilling(l);
      state.ResumeTiming();
    }
    l.Frame(list);
  }
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_StarBankGaugeFrame)->Unit(benchmark::kMicrosecond);

// Puts the whole state back on each opening: a blank lucky bonus record, the flag and one more
// ticket, all before the popup is pushed. The button is pressed only after the 100 frames of the
// reveal, and two more steps leave the cards in motion.
UIPopupLuckyBonus* OpenSplitting(Lobby& l) {
  UIPopupBase::Clear();
  l.app().UserLuckyBonus() = {};
  l.app().UserLuckyBonus()._isFirstTimeThirdSuperLucky = true;
  l.app().AddItem(ITEM_TYPE::SUPERLUCKYTICKET, 1);
  auto* popup = dynamic_cast<UIPopupLuckyBonus*>(UIPopupBase::Push(std::string("ui_popup_luckybonus")));
  if (!popup) return nullptr;
  l.engine.Step(100);  // the super reveal
  popup->OnClickOkBtn();
  l.engine.Step(2);  // the cards begin to spread
  return popup;
}

void BM_LuckySplitFrame(benchmark::State& state) {
  Lobby l;
  FirebaseDatabaseManager::Instance()->_superLuckyActiveRate = {{1, 0}};
  if (!OpenSplitting(l)) return state.SkipWithError("no lucky bonus template");
  // The frame to measure is the split into four cards, so any other number of prizes ends the run
  // before timing starts.
  if (l.app().UserLuckyBonus()._superLuckyPrize.size() != 4) return state.SkipWithError("the ticket drew no split");
  engine::DrawList list;
  int frame = 0;
  for (auto _ : state) {
    // Reopening costs 102 steps, far more than the frames being measured, so it runs with the
    // timer paused.
    if (++frame % 40 == 0) {
      state.PauseTiming();
      OpenSplitting(l);
      state.ResumeTiming();
    }
    l.Frame(list);
  }
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_LuckySplitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
