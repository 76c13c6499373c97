// The collection book's pets side and the special mission page: the book's opening to its first
// frame (both tabs built: 102 entries, 60 pets; aim under 10 ms), one frame of the pets list
// scrolling (aim under 0.2 ms) and the special mission page's build (aim under 3 ms).
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "engine/core/template.h"
#include "engine/ui/ui_scroll_view.h"
#include "farm/collection/ui_collection_pets.h"
#include "farm/collection/ui_popup_collection.h"
#include "farm/farm_test_kit.h"
#include "missions/petmission/ui_tab_control_pet_mission.h"
#include "missions/manage/ui_popup_mission_manage.h"
#include "support/test_engine.h"
#include "ui/ui_popup_push.h"

namespace {

using namespace cardstead;

// Member order matters: the engine's initialiser reads dir.path(), and the stage is created on the
// running engine. Destruction goes the other way, with the popups cleared first, while the engine
// is still alive.
struct BookBench {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(1080, 1920);
  ~BookBench() { UIPopupBase::Clear(); }
};

void BM_PetBookOpenToFirstFrame(benchmark::State& state) {
  BookBench b;
  for (auto _ : state) {
    auto* book = PushAppPopup<UIPopupCollection>("ui_popup_collection");
    book->SetPetTutorial(true, {});
    b.engine.Step(1);
    // Closing is not timed. The extra step lets a frame pass after Clear(), so that the next
    // opening does not share its first frame with the old book's removal.
    state.PauseTiming();
    UIPopupBase::Clear();
    b.engine.Step(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PetBookOpenToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_PetBookScrollFrame(benchmark::State& state) {
  BookBench b;
  auto* book = PushAppPopup<UIPopupCollection>("ui_popup_collection");
  book->SetPetTutorial(true, {});
  // Sixty frames pass untimed, so the loop does not measure the book's opening.
  b.engine.Step(60);
  // Without a pets tab the view stays null and the loop steps frames that do not scroll.
  engine::UIScrollView* view = book->PetsTab() ? book->PetsTab()->ui_scrollview.get() : nullptr;
  float dir = 1;
  int frames = 0;
  for (auto _ : state) {
    if (view) view->MoveRelative({0, 24 * dir, 0});
    // Frames 1 to 200 move the list 200 x 24 = 4800 units one way, and the next 200 move it back.
    if (++frames % 200 == 0) dir = -dir;
    b.engine.Step(1);
  }
}
BENCHMARK(BM_PetBookScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_PetMissionPageBuild(benchmark::State& state) {
  BookBench b;
  // A reference, so the writes below change the hub's own record. They come before the loop, so
  // the pages are built from a record that is already filled.
  UserPetMissionData& record = AppManager::Instance()->UserInfo().petMission;
  record.gid = 2;
  record.num = 3;
  record.is_view = true;
  engine::GameObject* root = engine::GameObject::Create("ui_popup_missionmanage");
  auto* manage = root->AddComponent<UIPopupMissionManage>();
  UIPopupBase::Push(root);
  b.engine.Step(30);
  for (auto _ : state) {
    engine::GameObject* page = engine::Instantiate("UI/UITabPetMission", root);
    auto* tab = page->GetComponent<UITabControlPetMission>();
    // The parent is set before OnEnter(), so the tab has it from the moment it is entered.
    tab->PopupParent = manage;
    tab->OnEnter();
    state.PauseTiming();
    // The page is destroyed at once because no engine step runs in this loop; pages left for a
    // later frame would pile up under the root.
    engine::DestroyImmediate(page);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PetMissionPageBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
