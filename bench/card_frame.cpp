// One frame of a full card table: 78 cards, each under a move, a flip and a shadow slide.
// BM_CardFrameUpdate: the frame's update and the UI draw list; BM_CardFrameSoftware: the whole
// frame drawn by the headless renderer at 1080 x 1920, with and without the flips.
#include <benchmark/benchmark.h>

#include <memory>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/table/cg_panel_base.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_root.h"
#include "support/phone_frame.h"
#include "support/test_engine.h"

namespace {
using namespace cardstead;

constexpr int kCards = 78;
constexpr float kLong = 1.0e4f;  // every motion stays under way while measured

void DealBusyTable(engine::GameObject* root, bool flips = true, bool moves = true) {
  for (int i = 0; i < kCards; ++i) {
    engine::GameObject* go = engine::Instantiate("CardGame/CardObject", root);
    auto* card = go->AddComponent<CGCardBase>();
    card->SetCardId(i + 1);
    card->SetCardInfo(static_cast<CGCARD_SHAPE>(i % 4), i % 13 + 1, i % 2 == 0, 0);
    card->SetLocalPosition({-260.0f + 40.0f * static_cast<float>(i % 13), 400.0f - 60.0f * static_cast<float>(i / 13), 0});
    card->SetOrderDepth(i + 1, false);
    if (moves) card->TransLocalMove({0, -400, 0}, kLong, nullptr, false, false);
    if (flips) card->SetCardFrontTween(i % 2 != 0, kLong, 0);
    card->CardShadowShow(kLong, false);
  }
}

void BM_CardFrameUpdate(benchmark::State& state) {
  testing_support::TestEngine engine;
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  root->AddComponent<engine::UIRoot>();
  DealBusyTable(root);
  engine.Step();
  engine::DrawList list;
  for (auto _ : state) {
    engine.Step();
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
  }
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_CardFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_CardFrameSoftware(benchmark::State& state) {
  testing_support::TestEngine engine;
  testing_support::SoftwarePhoneFrame frame(engine);
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  root->AddComponent<engine::UIRoot>();
  DealBusyTable(root, state.range(0) == 1, state.range(0) != 2);
  engine.Step();
  for (auto _ : state) engine.Step();
}
// Argument 1: every card moving, flipping and sliding its shadow; 0: moves and shadows only;
// 2: shadows only, the cards at rest (what the renderer's cache of shrunk images serves).
BENCHMARK(BM_CardFrameSoftware)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
