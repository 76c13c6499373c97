// Frames of the win show on the real Klondike screen: 104 cards in a rain shower and 52 cards
// carried by 26 butterflies (the frame's update and the UI draw list, once every card flies).
#include <benchmark/benchmark.h>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/klondike/klondike_scene.h"
#include "engine/core/template.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_root.h"
#include "ingame/c_butterfly.h"
#include "ingame/win_direction.h"

namespace {
using namespace cardstead;

struct ShowScene : testing_klondike::KlondikeScene {
  WinDirection* direction = nullptr;
  ShowScene() {
    engine::GameObject* win = engine::Instantiate("CardGame/Hud/Win", hud->gameObject());
    win->SetActive(true);
    direction = win->GetComponent<WinDirection>();
    Deal(GAME_LEVEL::EASY);
    // The deal has been on screen before its win: its labels are laid out and their glyphs made
    // (the first draw of a freshly dealt screen is the deal's cost, not the show's).
    engine::DrawList list;
    engine::UIRoot::CollectAll(list, 1080, 1920);
  }
  // A second deck beside the dealt one, for Spider's count.
  void AddDeck() {
    for (int i = 0; i < 52; ++i) {
      engine::GameObject* go = engine::Instantiate("CardGame/CardObject", manager->gameObject());
      auto* card = go->AddComponent<CGCardBase>();
      card->SetCardId(100 + i);
      card->SetCardInfo(static_cast<CGCARD_SHAPE>(i / 13), i % 13 + 1, true, 0);
      card->SetLocalPosition({-300.0f + 11.0f * float(i), -200, 0});
      game->cardListAll.emplace_back(card);
    }
  }
  void Frame(engine::DrawList& list) {
    engine.Step(1);
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
  }
};

void BM_RainShower104(benchmark::State& state) {
  ShowScene s;
  s.AddDeck();
  engine::DrawList list;
  for (auto _ : state) {
    state.PauseTiming();
    s.direction->StopDirection();
    s.direction->StartRainShower(s.game->cardListAll);
    s.Run(104 * 0.05f);  // every card under way
    state.ResumeTiming();
    s.Frame(list);
    benchmark::DoNotOptimize(list.commands.size());
  }
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_RainShower104)->Unit(benchmark::kMicrosecond)->Iterations(30);

void BM_ButterFly52(benchmark::State& state) {
  ShowScene s;
  engine::DrawList list;
  for (auto _ : state) {
    state.PauseTiming();
    s.direction->StopDirection();
    s.direction->StartButterFly(s.game->cardListAll);
    s.Run(0.9f);  // all 26 in the air
    state.ResumeTiming();
    s.Frame(list);
    benchmark::DoNotOptimize(list.commands.size());
  }
  state.counters["butterflies"] = static_cast<double>(s.direction->butterFlyList.size());
}
BENCHMARK(BM_ButterFly52)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
