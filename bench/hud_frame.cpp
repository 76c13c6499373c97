// One frame of the in-game HUD over a deal: the shipped HUD template with five score gains in
// flight, the combo gauge opening and three star flights, updated and gathered into the draw list.
#include <benchmark/benchmark.h>

#include "app/objectpool/object_pool_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_root.h"
#include "ingame/cg_flying_element.h"
#include "ingame/ui_game_control.h"
#include "support/test_engine.h"

namespace {
using namespace cardstead;

// Keeps the HUD's presentations under way: a new round starts once the last has landed.
void Busy(UIGameControl& hud, int& score) {
  for (int i = 0; i < 5; ++i) {
    score += 10;
    hud.OnChangeScore(score, 10, {-200.0f + 80.0f * static_cast<float>(i), -100, 0});
  }
  hud.OnChangeComboCount(1, {0, 0, 0});
  for (int i = 0; i < 3; ++i) {
    auto* star = ObjectPoolManager::Instance()->GetObject<CGFlyingElement>(&hud.transform());
    if (!star) continue;
    star->Flying("icon_star", {-150.0f + 150.0f * static_cast<float>(i), -200, 0}, {-40, 500, 0}, 0.0f,
                 [](CGFlyingElement* e) { ObjectPoolManager::Instance()->ReturnObject("CGFlyingElement", e->gameObject()); },
                 EFFECT::COW_MOO);
  }
}

void BM_HudFrame(benchmark::State& state) {
  testing_support::TestEngine engine;
  engine::Instantiate("CardGame/CGGameManager");
  UIGameControl* hud = CGGameManager::Instance()->_uiGameControl.As<UIGameControl>().get();
  hud->gameObject()->SetActive(true);
  int score = 0;
  Busy(*hud, score);
  engine.Step();
  engine::DrawList list;
  int frame = 0;
  for (auto _ : state) {
    // A round of presentations lasts under two seconds of 60 frames each.
    if (++frame % 110 == 0) Busy(*hud, score);
    engine.Step();
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
  }
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
