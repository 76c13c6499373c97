// The season's scenery over the whole map, the story list's set-up and scrolling, and a farm photo.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "farm/scene/farm_theme.h"
#include "farm/story/cui_story_list_view.h"
#include "farm/story/ui_story_obj.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "foundation/screen_capture.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {
struct Stage {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
};
}  // namespace

// Every renderer of the open and the locked scenery visited and swapped: Halloween on, then off
// again through the reversed table, one theme per iteration.
static void BM_LoadBackgroundTheme(benchmark::State& state) {
  Stage s;
  auto atlas = engine::Resources::current()->Load<engine::Atlas>("Farm/Scenery");
  const BackgroundTheme& on = BackgroundThemeFor(SEASON_EVENT_TYPE::HALLOWEEN);
  const BackgroundTheme off{on.seasonNames, on.baseNames, ""};
  engine::GameObject* bg = engine::Instantiate("Farms/Background", nullptr);
  engine::GameObject* open = bg->transform().Find("BG")->gameObject();
  engine::GameObject* locked = bg->transform().Find("BG_locked")->gameObject();
  bool dressed = false;
  for (auto _ : state) {
    const BackgroundTheme& theme = dressed ? off : on;
    dressed = !dressed;
    benchmark::DoNotOptimize(ApplyBackgroundTheme(open, theme, atlas.get(), true));
    benchmark::DoNotOptimize(ApplyBackgroundTheme(locked, theme, atlas.get(), false));
  }
}
BENCHMARK(BM_LoadBackgroundTheme)->Unit(benchmark::kMillisecond);

namespace {
struct StoryStage : Stage {
  engine::GameObject* view = engine::GameObject::Create("ui_scrollView");
  std::vector<ExportFarmStep> entries;
  std::unique_ptr<CUIStoryListView> list;
  StoryStage() {
    auto* panel = view->AddComponent<engine::UIPanel>();
    panel->clipping = engine::UIClipping::SoftClip;
    panel->baseClipRegion = {0, 0, 620, 840};
    view->AddComponent<engine::UIScrollView>();
    for (int i = 0; i < 300; ++i) {
      ExportFarmStep step;
      step.id = i + 1;
      step.scenario_id = 2 + i % 20;
      entries.push_back(step);
    }
  }
  void Make() {
    list = std::make_unique<CUIStoryListView>();
    list->m_scItemList = view;
    list->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/UIStoryObj");
    list->OnGetItemCount = [this] { return static_cast<int>(entries.size()); };
    list->OnUpdateItem = [this](int index, engine::GameObject* go) {
      if (auto* entry = go->GetComponent<UIStoryObj>()) entry->Init(entries[static_cast<size_t>(index)], {});
    };
  }
};
}  // namespace

// The set-up measures every one of 300 entries once.
static void BM_StoryListInit(benchmark::State& state) {
  StoryStage s;
  s.Make();
  for (auto _ : state) s.list->Init();
}
BENCHMARK(BM_StoryListInit)->Unit(benchmark::kMillisecond);

// One frame of a steady flick down the list and back.
static void BM_StoryListScrollFrame(benchmark::State& state) {
  StoryStage s;
  s.Make();
  s.list->Init();
  s.list->OnStart();
  float travelled = 0, step = 40;
  for (auto _ : state) {
    if (travelled > 60000 || travelled < 0) step = -step;
    travelled += step;
    s.list->scrollView()->MoveRelative({0, step, 0});
  }
}
BENCHMARK(BM_StoryListScrollFrame)->Unit(benchmark::kMicrosecond);

// A farm photo: the map drawn once into 1024 x 1024 and read back.
static void BM_FarmPhotoCapture(benchmark::State& state) {
  Stage s;
  engine::GameObject* bg = engine::Instantiate("Farms/Background", nullptr);
  bg->SetLayer(8);
  engine::GameObject* camGo = engine::GameObject::Create("FarmCamera");
  auto* camera = camGo->AddComponent<engine::Camera>();
  camera->SetCullingMask(1 << 8);
  camera->SetOrthographicSize(640);
  for (auto _ : state) benchmark::DoNotOptimize(CaptureCameras({camera}, 1024, 1024));
}
BENCHMARK(BM_FarmPhotoCapture)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
