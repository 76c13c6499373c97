// One frame of a busy card table: 104 cards, 60 other widgets and 20 labels. Measures building
// the draw list (CPU) and drawing it with the software renderer at phone size.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/template.h"
#include "engine/render/font.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "support/test_engine.h"

namespace {
using namespace engine;
using nlohmann::json;

// Braced pairs that start with a string become a JSON object. The result is one entry for a node's
// components list.
json Sprite(const std::string& atlas, const std::string& sprite, int w, int h, int depth, const char* type = "Simple") {
  return {{"type", "UISprite"}, {"atlas", atlas}, {"sprite", sprite}, {"spriteType", type},
          {"width", w}, {"height", h}, {"depth", depth}};
}

json Table() {
  json children = json::array();
  const char* suits = "CDHS";
  // Two full decks, eight cards to a row. Columns are 80 apart, a card's own width, but rows only
  // 40 apart for a height of 108, so each row overlaps the one above. Card 14 is "1001_D_2" at
  // (200, 440) with depth 24; card 52 starts the clubs again.
  for (int i = 0; i < 104; ++i) {
    const int n = i % 13 + 1;
    const std::string name = std::string("1001_") + suits[(i / 13) % 4] + "_" + std::to_string(n);
    children.push_back({{"name", "card" + std::to_string(i)},
                        {"position", {-280 + (i % 8) * 80, 480 - (i / 8) * 40, 0}},
                        {"components", {Sprite("Cards/Card1001", name, 80, 108, 10 + i)}}});
  }
  // Six buttons to a row, with gaps of 8 across and 4 down. Depths 200 to 259 put them over the
  // cards, which end at 113.
  for (int i = 0; i < 60; ++i)
    children.push_back({{"name", "widget" + std::to_string(i)},
                        {"position", {-260 + (i % 6) * 104, -100 - (i / 6) * 44, 0}},
                        {"components", {Sprite("UI/Common", "btn_blue", 96, 40, 200 + i, "Sliced")}}});
  // Depths from 400 keep the labels on top. The colour tag makes the text parser and a second
  // colour part of the work.
  for (int i = 0; i < 20; ++i)
    children.push_back({{"name", "label" + std::to_string(i)},
                        {"position", {-160 + (i % 2) * 320, 200 - (i / 2) * 30, 0}},
                        {"components",
                         {{{"type", "UILabel"}, {"text", "Score 12,345 [ffcc00]x3[-]"}, {"font", "ui_font_normal"},
                           {"fontSize", 22}, {"width", 300}, {"height", 28}, {"depth", 400 + i}}}}});
  return {{"layer", "UI"},
          {"components", {{{"type", "UIRoot"}}, {{"type", "UIPanel"}, {"depth", 0}}}},
          {"children", children}};
}

// Member order matters: the render system is built from the engine and the raw device pointer, so
// both come before it and are destroyed after it.
struct Scene {
  testing_support::TestEngine engine;
  std::unique_ptr<RenderDevice> device = RenderDevice::CreateHeadless(1080, 1920);
  RenderSystem render{*engine, device.get()};
  DrawList list;
  int producer = 0;
  Scene() {
    // The font is set before the table exists, so the labels have it from their first layout.
    UIFont::Named("ui_font_normal")->SetFont(Font::LoadResource(engine->resources(), "Fonts/Main"));
    producer = UIRoot::InstallLayerProducer();
    auto t = Template::Parse(Table().dump(), "table");
    Instantiate(*t);
    engine.Step(2);
    // One frame is built untimed. It takes the first-time costs out of the measurement and fills
    // the list that the drawing benchmarks present without building it again.
    RenderSystem::BuildFrame(list, 1080, 1920);
  }
  // The benchmark library makes a scene per run; a producer left behind would draw the next
  // scene's table again on top.
  ~Scene() { RenderSystem::RemoveLayerProducer(producer); }
};

// Nothing steps or moves between passes, so each one builds the same still table.
void BM_BuildDrawList(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    RenderSystem::BuildFrame(scene.list, 1080, 1920);
    benchmark::DoNotOptimize(scene.list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(scene.list.commands.size());
  state.counters["vertices"] = static_cast<double>(scene.list.vertices.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// Presents one ready list on one device again and again, so card images shrunk in an earlier pass
// can be used again.
void BM_SoftwareFrame1080x1920(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.device->Present(scene.list, Color(0.1f, 0.4f, 0.2f, 1));
}
BENCHMARK(BM_SoftwareFrame1080x1920)->Unit(benchmark::kMillisecond);

// The first frame on a new device: every shrunk card image is filtered afresh (as when sizes
// change every frame).
void BM_SoftwareFirstFrame1080x1920(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    state.PauseTiming();
    // A second device beside the scene's own; the scene's list can be shown on either.
    auto device = RenderDevice::CreateHeadless(1080, 1920);
    state.ResumeTiming();
    device->Present(scene.list, Color(0.1f, 0.4f, 0.2f, 1));
    state.PauseTiming();
    // Released by hand while the clock is stopped. Left to the end of the pass, the device would
    // be destroyed after timing had resumed.
    device.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SoftwareFirstFrame1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
