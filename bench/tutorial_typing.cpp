// One frame of the tutorial's typing on a full speaker page: the reveal step, the label's new
// text with the hidden rest, and its layout.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "ingame/cg_game_tutorial.h"
#include "support/test_engine.h"

namespace {
using namespace cardstead;

void BM_TypingFullPage(benchmark::State& state) {
  testing_support::TestEngine engine;
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  root->AddComponent<engine::UIRoot>();
  engine::GameObject* go = engine::Instantiate("CardGame/GameTutorial", root);
  auto* guide = go->GetComponent<CGGameTutorial>();
  engine::UILabel* label = guide->descriptLabel.get();
  const std::string page =
      "On the table, a card goes on one of the other colour and one rank higher. Drag the card I'm "
      "pointing at, then [ff8000]watch[-] the face-down card below it turn over.";
  TutorialTyping typing;
  typing.Begin(page);
  std::string shown;
  for (auto _ : state) {
    if (typing.done()) typing.Begin(page);
    if (typing.Step(1.0f / 60, shown)) label->SetText(shown);
    benchmark::DoNotOptimize(label->layout());
  }
  state.counters["chars"] = static_cast<double>(page.size());
}
BENCHMARK(BM_TypingFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
