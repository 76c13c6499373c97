// The lobby: one frame with every counter counting and ten icons flying, binding the whole tree, and the game
// cards' refresh.
#include <benchmark/benchmark.h>

#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/render/font.h"
#include "engine/render/render_system.h"
#include "lobby/lobby_fixture.h"

namespace {

using lobby_test::LobbyScene;

// Keeps all eight counters counting: a finished one is started again towards a new value.
void KeepCounting(cardstead::UIManager& ui, int frame) {
  const int to = (frame / 12) % 2 ? 1000 : 50000;
  ui.OnChangeCoinCount(to, true);
  ui.OnChangeStarCount(to, true);
  ui.OnChangeEventCoinCount(to, true);
  ui.OnChangeMoonCount(to, true);
  ui.OnChangeMagicCount(to, true);
  ui.OnChangeUndoCount(to, true);
  ui.OnChangeHintCount(to, true);
  ui.OnChangeCpCount(to, true);
}

void BM_LobbyFrameCounting(benchmark::State& state) {
  LobbyScene scene;
  // No device: the frame is stepped and its draw list built, not rasterised.
  engine::RenderSystem render{*scene.engine, nullptr};
  engine::UIFont::Named("ui_font_bold")->SetFont(engine::Font::LoadResource(scene.engine->resources(), "Fonts/Bold"));
  const int producer = engine::UIRoot::InstallLayerProducer();
  engine::DrawList list;
  // Warm up: every digit has been drawn once, so the glyph cache is full.
  for (int warm = 0; warm < 48; ++warm) {
    if (warm % 12 == 0) KeepCounting(*scene.ui, warm);
    scene.engine.Step();
    engine::RenderSystem::BuildFrame(list, 1080, 1920);
  }
  int frame = 0;
  for (auto _ : state) {
    if (frame % 12 == 0) KeepCounting(*scene.ui, frame);
    if (scene.ui->flyingList.empty()) {
      scene.app().UserItem().coins += 500;
      scene.ui->FlyingCoin({0, 0, 0}, nullptr, nullptr);  // ten icons
    }
    scene.engine.Step();
    engine::RenderSystem::BuildFrame(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.data());
    ++frame;
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
  engine::RenderSystem::RemoveLayerProducer(producer);
}
BENCHMARK(BM_LobbyFrameCounting)->Unit(benchmark::kMicrosecond);

void BM_LobbyBindWholeTree(benchmark::State& state) {
  LobbyScene scene(false);
  auto source = engine::Resources::current()->Load<engine::Template>("Lobby/UILobby");
  for (auto _ : state) {
    engine::GameObject* lobby = engine::Instantiate(*source, scene.root);
    benchmark::DoNotOptimize(lobby);
    state.PauseTiming();
    engine::Destroy(lobby);
    scene.engine.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LobbyBindWholeTree)->Unit(benchmark::kMillisecond);

// Argument 0: the grades stay (nothing is written); 1: one card changes grade every call.
void BM_CheckStartCardInfo(benchmark::State& state) {
  LobbyScene scene;
  int i = 0;
  for (auto _ : state) {
    if (state.range(0)) scene.app().UserGrade()._spiderLevelId = (++i % 2) ? 11 : 1;
    scene.ui->CheckStartCardInfo();
  }
}
BENCHMARK(BM_CheckStartCardInfo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
