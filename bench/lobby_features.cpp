// The lobby's feature buttons: one frame with every button idling and three countdowns running,
// and the offer buttons' refresh over their nine slots.
#include <benchmark/benchmark.h>

#include "engine/render/font.h"
#include "engine/render/render_system.h"
#include "foundation/date_time.h"
#include "lobby/lobby_fixture.h"

namespace {

using lobby_test::LobbyScene;
using cardstead::kTicksPerDay;
using cardstead::kTicksPerHour;

// Every feature record on, so each switch opens its button and starts its idle clip.
void EveryFeatureOn(LobbyScene& scene) {
  auto& app = scene.app();
  auto& t = app.Usertutorial();
  t._kGamePlay = t._sGamePlay = t._pGamePlay = t._fGamePlay = true;
  const int64_t now = cardstead::AppManager::Now();
  app.UserInfo().userRandomBox._nextOpenTick = -1;
  app.UserInfo().userPassEvent.state = cardstead::PASS_STATE::PLAY;
  app.UserInfo().userPassEvent.settleDate.ticks = now + 3 * kTicksPerDay;
  app.UserInfo().userWinBox.winboxOn = true;
  app.UserLuckyBonus()._isReceive = false;
  for (int id : {101, 107, 125, 126, 130}) app.UserItem().AddLimitPackage(cardstead::UserLimitPackageData(id, 48, now));
  app.UserDailyMission().initTime = now + 5 * kTicksPerHour;
  app.UserInfo().holidayEvent.endTick = now + kTicksPerDay;
  app.UserSeasonEventSystemData().delayTime = now + 2 * kTicksPerDay;
  auto& ui = *scene.ui;
  for (auto* b : {&ui._randomBox, &ui._pass, &ui._winBox, &ui._luckyBonus, &ui._coinBuff})
    if (b->obj) b->obj->SetActive(true);
  ui.SwitchRandomBox(false);
  ui.SwitchPass(false);
  ui.SwitchWinBox(false);
  ui.SwitchLuckyBonus(false);
  ui.SwitchCoinBuff(false);
  ui.RefreshLimitPackage();
}

void BM_LobbyFeaturesIdleFrame(benchmark::State& state) {
  LobbyScene scene;
  engine::RenderSystem render{*scene.engine, nullptr};
  engine::UIFont::Named("ui_font_bold")->SetFont(engine::Font::LoadResource(scene.engine->resources(), "Fonts/Bold"));
  const int producer = engine::UIRoot::InstallLayerProducer();
  EveryFeatureOn(scene);
  // Three countdowns: the ad label, the holiday's end and the season's day count.
  auto* label = scene.Find("Top/WinBox/Package_btn/Root/dayLabel")->GetComponent<engine::UILabel>();
  scene.ui->StartDailyMissionAdsCountdown(label);
  scene.ui->StartHolidayEventTime();
  scene.ui->StartSeasonEventTime();
  engine::DrawList list;
  for (int warm = 0; warm < 120; ++warm) {  // past every open clip, into the idle loops
    scene.engine.Step();
    engine::RenderSystem::BuildFrame(list, 1080, 1920);
  }
  for (auto _ : state) {
    scene.engine.Step();
    engine::RenderSystem::BuildFrame(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
  engine::RenderSystem::RemoveLayerProducer(producer);
}
BENCHMARK(BM_LobbyFeaturesIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_RefreshLimitPackage(benchmark::State& state) {
  LobbyScene scene;
  EveryFeatureOn(scene);
  int i = 0;
  for (auto _ : state) {
    scene.ui->RefreshLimitPackage();
    if (++i % 64 == 0) {  // let the stopped idle routines and timers go
      state.PauseTiming();
      scene.engine.Step();
      state.ResumeTiming();
    }
  }
  state.counters["slots"] = static_cast<double>(scene.ui->_limitPackList.size());
}
BENCHMARK(BM_RefreshLimitPackage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
