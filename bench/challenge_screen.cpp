// The challenge screen: a frame with four cards, the counters counting and ten point icons in
// flight, updated and gathered into the draw list; an opening to its first frame; a frame of the
// group view while rows move.
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "challenge/challenge_services.h"
#include "challenge/screen/challenge_weekly_group.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "popup_bench_scene.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

using namespace cardstead;

namespace {

// Adds an unopened challenge screen to the shared popup scene. The services are installed and the
// round laid out before the template is instantiated. screen is null if that fails, so each
// benchmark checks it first.
struct Screen : bench::PopupBenchScene {
  UIChallenge* screen = nullptr;
  Screen() {
    InstallChallengeServices();
    UserChallenge& c = AppManager::Instance()->UserChallenge();
    c.firstData.Init();
    c.isTutorialStart = c.isTutorialClear = true;
    engine::GameObject* made = engine::Instantiate("Challenge/UIChallenge", root);
    screen = made ? made->GetComponent<UIChallenge>() : nullptr;
  }
  UserChallenge& record() { return AppManager::Instance()->UserChallenge(); }
};

void BM_ScreenFrameWithTenIconsFlying(benchmark::State& state) {
  Screen s;
  if (!s.screen) return state.SkipWithError("no challenge screen template");
  s.screen->OpenChallenge(false, false, std::nullopt);
  s.engine.Step(10);
  engine::DrawList list;
  int frame = 0;
  for (auto _ : state) {
    // The test reads frame before raising it, so icons launch on the very first iteration and then
    // on the 91st, the 181st and so on.
    if (frame++ % 90 == 0) {
      state.PauseTiming();
      // Opens the gap from 0 to 100 again before each launch; without it the counter would have
      // nothing left to count.
      s.screen->prePoint = 0;
      s.record().challengePoint = 100;
      s.screen->FlyingPointTween({0, -300, 0}, nullptr, {});
      s.screen->RefreshStar(true);
      state.ResumeTiming();
    }
    s.engine.Step();
    // Cleared and reused, so the list keeps one frame's content and the vertices counter reports
    // the last frame only.
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
  }
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_ScreenFrameWithTenIconsFlying)->Unit(benchmark::kMicrosecond);

void BM_OpenToFirstFrame(benchmark::State& state) {
  Screen s;
  if (!s.screen) return state.SkipWithError("no challenge screen template");
  for (auto _ : state) {
    s.screen->OpenChallenge(false, false, std::nullopt);
    s.engine.Step();
    state.PauseTiming();
    // Closing, with a frame to carry it out, is untimed and lets the next iteration open from a
    // closed screen.
    s.screen->CloseChallenge(false, true);
    s.engine.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenToFirstFrame)->Unit(benchmark::kMillisecond);

// The group view alone while won cards slide out and the rest close up.
void BM_RunFrameWhileRowsMove(benchmark::State& state) {
  Screen s;
  if (!s.screen) return state.SkipWithError("no challenge screen template");
  // The group is driven through SetData alone; OpenChallenge is not called here.
  CChallengeWeeklyGroup* group = s.screen->weeklyGroup.get();
  auto restart = [&] {
    CChallengeData& round = s.record().firstData;
    // The comma keeps both assignments inside the loop, so every game is reset before the first
    // two are marked as rewarded below. In the other order the reset would wipe those marks.
    for (auto& game : round.groupList[0].gameList) game.state = CHALLENGE_GAME_STATE::UNLOCK, game.isGetReward = false;
    round.groupList[0].gameList[0].isGetReward = round.groupList[0].gameList[1].isGetReward = true;
    group->SetData(&round, true);
  };
  restart();
  int frame = 0;
  for (auto _ : state) {
    // When the group has stopped, the || skips the increment, which does no harm as frame returns
    // to 0 anyway. Otherwise a restart comes at the 70th count, so at most 70 timed frames follow
    // each one.
    if (!group->IsRunning() || ++frame % 70 == 0) {
      state.PauseTiming();
      // Lets the previous motion run out before the rows are set up again.
      s.engine.Step(120);
      frame = 0;
      restart();
      s.engine.Step(40);  // into the slides
      state.ResumeTiming();
    }
    s.engine.Step();
  }
}
BENCHMARK(BM_RunFrameWhileRowsMove)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
