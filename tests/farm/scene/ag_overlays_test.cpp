/*
 * Drives the overlays drawn over the farm map (progress bar, name label, sign board, product icon)
 * through a test engine advanced by hand. Each test builds its own OverlayRig, makes or fetches an
 * overlay under the farm's UI root, calls it, and reads back the labels and active flags of its
 * child objects. Anything timed is checked by stepping the engine a fixed number of frames on
 * either side of the expected moment. The last test instead moves the farm camera and compares
 * overlay positions with freshly projected ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_object.h"
#include "farm/scene/ag_overlays.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "support/test_engine.h"
#include "ui/ui_talkbox_text.h"

namespace cardstead {
namespace {

engine::GameObject* UIRootObject() {
  engine::GameObject* go = engine::GameObject::Create("UI Root");
  go->SetLayer(5);
  go->AddComponent<engine::UIRoot>();
  return go;
}

// Members initialise in declaration order, and the tests rely on it: the folder exists before the
// engine that is given its path, and the engine and UI root exist before the farm manager is
// fetched. Destruction runs backwards, so the engine goes before its folder.
struct OverlayRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* uiRoot = UIRootObject();
  FarmManager* farm = FarmManager::Instance();
  OverlayRig() {
    // The sign board test compares whole English sentences, so the language is fixed before any
    // text is looked up.
    FoundationTables::GameText().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    farm->UnloadFarmMap();  // laid out at set-up; these tests place their own objects
  }
  // Builds the overlay under the farm's UI root and returns null when nothing could be
  // instantiated or the component is not on the object's root.
  template <class T>
  T* Make(const char* path) {
    engine::GameObject* made = engine::Instantiate(path, farm->transUIRoot.get());
    return made ? made->GetComponent<T>() : nullptr;
  }
  // A built form of the real table, placed by the farm at its template's spot.
  AgObject* Place(int step_id) { return farm->AddFarmObject(DataManager::Instance()->GetFarmStepById(step_id), true); }
};

// A path that is not found reads as an empty string, so comparing with a non-empty text also
// proves that the child exists.
std::string LabelOf(const engine::Component* overlay, const char* path) {
  const engine::Transform* t = overlay->transform().Find(path);
  return t ? t->gameObject()->GetComponent<engine::UILabel>()->text() : "";
}
// Looks at the child's own flag only, so a child under a hidden parent can still count as shown. A
// path that is not found counts as hidden.
bool Shown(const engine::Component* overlay, const char* path) {
  const engine::Transform* t = overlay->transform().Find(path);
  return t && t->gameObject()->activeSelf();
}

TEST(AgProgress, ThePercentTruncatesAndAFullBarShowsTheTick) {
  OverlayRig r;
  AgProgress* bar = r.Make<AgProgress>("Farms/AgProgress");
  ASSERT_NE(bar, nullptr);
  struct Case {
    float value;
    const char* label;
    bool tick;
  };
  // 0.999 tells truncation from rounding: 99.9 gives "99%", where rounding would give "100%". The
  // values 1.2 and -0.5 lie outside 0 to 1, and 0.5 comes after the full bar to prove that the
  // tick goes away again.
  for (const Case c : {Case{0.999f, "99%", false}, Case{1.2f, "", true}, Case{-0.5f, "0%", false}, Case{0.5f, "50%", false}}) {
    bar->SetProgress(c.value, true);
    EXPECT_EQ(Shown(bar, "progress/check"), c.tick) << c.value;
    EXPECT_EQ(Shown(bar, "label"), !c.tick) << c.value;
    if (!c.tick) {
      EXPECT_EQ(LabelOf(bar, "label"), c.label) << c.value;
    }
  }
  // Depends on 0.5 being the last case of the loop.
  EXPECT_FLOAT_EQ(bar->FinalProgress, 0.5f);
  EXPECT_FLOAT_EQ(bar->ui_progress->fillAmount, 0.5f);
}

TEST(AgProgress, ANewValueCompletesTheRunningFillFirst) {
  OverlayRig r;
  AgProgress* bar = r.Make<AgProgress>("Farms/AgProgress");
  // An immediate zero gives the timed fill below a known starting point.
  bar->SetProgress(0, true);
  std::vector<std::string> done;
  bar->SetProgress(0.8f, false, [&] { done.push_back("first"); });
  // Six steps must fall inside the 0.5 s fill; a longer run would leave nothing under way to
  // interrupt.
  r.engine.Step(6);
  EXPECT_GT(bar->CurrentProgress, 0.0f);
  EXPECT_LT(bar->CurrentProgress, 0.8f) << "a 0.5 s fill is under way";
  bar->SetProgress(0.2f, false, [&] { done.push_back("second"); });
  // No step runs between the second call and this check, so the first callback must fire inside
  // SetProgress itself.
  EXPECT_EQ(done, std::vector<std::string>{"first"}) << "the first fill jumps to its end and completes";
  r.engine.Step(40);
  EXPECT_FLOAT_EQ(bar->CurrentProgress, 0.2f);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST(AgProgress, TheBarShowsOnlyWithAConstruction) {
  OverlayRig r;
  AgProgress* bar = r.Make<AgProgress>("Farms/AgProgress");
  bar->SetActive(true);
  EXPECT_FALSE(bar->gameObject()->activeSelf()) << "nothing to stand over";
  AgObject* site = engine::GameObject::Create("site")->AddComponent<AgObject>();
  bar->SetConstruction(site);
  bar->SetActive(true);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  bar->SetActive(false);
  // Hiding the bar also switches off the object it stands over.
  EXPECT_FALSE(site->gameObject()->activeSelf());
  // The Ref turns false once its object is destroyed, which a raw pointer could not show. It is
  // taken before the replacement, and one step is run before it is read.
  const engine::Ref<AgObject> first(site);
  AgObject* next = engine::GameObject::Create("next site")->AddComponent<AgObject>();
  bar->SetConstruction(next);
  r.engine.Step(1);
  EXPECT_FALSE(first) << "the previous site goes";
  int built = 0;
  bar->PlayBuildAnimation([&] { ++built; });
  // The callback is expected by the time PlayBuildAnimation returns, as no step is run in between.
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(bar->gameObject()->activeSelf()) << "the bar is back after the show";
}

TEST(AgObjectInfo, TheLabelNamesTheStepAndFoldsAwayAfterTwoAndAHalfSeconds) {
  OverlayRig r;
  AgObjectInfo* info = r.farm->ObjectInfoUI.get();
  ASSERT_NE(info, nullptr);
  AgObject* well = r.Place(4);
  ASSERT_NE(well, nullptr);
  const std::string name = *well->ObjectName();
  info->ShowObjectInfo(well);
  EXPECT_EQ(info->State(), AgObjectInfo::InfoState::Progress);
  EXPECT_EQ(LabelOf(info, "ui_bg/ui_name"), "No.4  " + name);
  EXPECT_TRUE(Shown(info, "ui_bg"));
  r.engine.Step(60);
  info->ShowObjectInfo(well);
  // The first tap's label is now 120 steps old and still up, and 40 more steps must hide it. Had
  // the second tap restarted the time, the label would be only 100 steps old at that point and
  // still showing.
  r.engine.Step(60);
  EXPECT_EQ(info->State(), AgObjectInfo::InfoState::Progress) << "a second tap on it does not restart it";
  r.engine.Step(40);
  EXPECT_EQ(info->State(), AgObjectInfo::InfoState::Hide);
  EXPECT_EQ(info->agObject(), nullptr);
  EXPECT_FALSE(Shown(info, "ui_bg"));

  // Ids from 10000 show the name alone; another object replaces the one shown.
  AgObject* dogHouse = r.Place(14);
  ASSERT_NE(dogHouse, nullptr);
  // The object is placed from a real table row, then given an id above the limit, so only the
  // label's wording changes.
  dogHouse->objectId = 10001;
  info->ShowObjectInfo(well);
  r.engine.Step(60);
  info->ShowObjectInfo(dogHouse);
  EXPECT_EQ(LabelOf(info, "ui_bg/ui_name"), *dogHouse->ObjectName());
  EXPECT_EQ(info->agObject(), dogHouse);
  // By now 190 steps have passed since the well was tapped, more than its label lasts, but only
  // 130 since the dog house was. A label still on the first object's time would be gone.
  r.engine.Step(130);
  EXPECT_EQ(info->State(), AgObjectInfo::InfoState::Progress) << "the new label runs its own 2.5 s";
  r.engine.Step(40);
  EXPECT_EQ(info->State(), AgObjectInfo::InfoState::Hide);
}

TEST(AgSignBoard, TheBoardSaysItsZoneOrItsQuest) {
  OverlayRig r;
  const GameTextTable& texts = FoundationTables::GameText();
  // Only -3, -2 and -1 name a zone. Other ids, even a negative one such as -4, go into the quest
  // sentence as they are.
  EXPECT_EQ(AgSignBoard::MessageText(-3), texts.TextOrKey("farmzone_challenge_park"));
  EXPECT_EQ(AgSignBoard::MessageText(-2), texts.TextOrKey("farmzone_challenge_resort"));
  EXPECT_EQ(AgSignBoard::MessageText(-1), texts.TextOrKey("farmzone_challenge"));
  EXPECT_EQ(AgSignBoard::MessageText(5), "This land opens after quest 5!");
  EXPECT_EQ(AgSignBoard::MessageText(-4), "This land opens after quest -4!");
  // TextOrKey hands back the key when there is no text, so with a missing text the comparisons
  // above would match key against key and prove nothing.
  EXPECT_NE(texts.TextOrKey("farmzone_challenge"), "farmzone_challenge") << "the texts exist";

  engine::GameObject* made = engine::Instantiate("Farms/AgSignBoard", r.farm->transTileRoot.get());
  AgSignBoard* board = made->GetComponent<AgSignBoard>();
  engine::Transform* overlays = &r.farm->transUIRoot->transform();
  EXPECT_TRUE(board->ShowMessage(overlays));
  EXPECT_FALSE(board->ShowMessage(overlays)) << "one box at a time";
  ASSERT_TRUE(board->ui_talkbox);
  // The board itself sits under the tile root, but its box belongs under the transform passed to
  // ShowMessage.
  EXPECT_EQ(board->ui_talkbox->transform().parent(), overlays);
  r.engine.Step(160);
  EXPECT_FALSE(board->ui_talkbox) << "the box goes back after 2.5 s";
  // With no box left there is nothing to move, and the call reports that with false.
  EXPECT_FALSE(board->OnChangePosition());
}

TEST(AgProduct, EachKindShowsItsSpriteAndAnIconWithoutASpriteIgnoresIt) {
  OverlayRig r;
  using K = AgProduct::SPRITE_TYPE;
  // The candy sprite's name is asked for at run time rather than written out. The value 9 lies
  // outside the listed kinds and must fall back to the coin.
  const std::pair<K, std::string> kinds[] = {{K::COIN, "icon_coin"}, {K::STAR, "icon_star"},
                                             {K::CANDY, AppManager::GetSeasonEventCoinSprname()},
                                             {K::CHAT, "skin_icon_spring"}, {K::EMOJI, "skin_icon_vacance"},
                                             {static_cast<K>(9), "icon_coin"}};
  engine::GameObject* made = engine::Instantiate("ObjectPool/AgProduct", r.farm->transUIRoot.get());
  AgProduct* icon = made->GetComponent<AgProduct>();
  for (const auto& [kind, sprite] : kinds) {
    icon->SetSpriteType(kind);
    EXPECT_EQ(icon->ui_icon->spriteName(), sprite) << static_cast<int>(kind);
  }
  AgObject* owner = engine::GameObject::Create("owner")->AddComponent<AgObject>();
  // Owner, click handler and a kind other than the coin are all in place before init, so each
  // check below sees a real reset.
  icon->SetProductObject(owner);
  icon->onClick = [](AgProduct*) {};
  icon->init();
  EXPECT_EQ(icon->agBase(), nullptr) << "taken again from the pool, it starts clean";
  EXPECT_FALSE(icon->onClick);
  EXPECT_EQ(icon->spriteType, K::COIN);

  // This icon is added to an empty object, so it has no sprite widget; both calls must cope with
  // that and leave the kind at its default.
  AgProduct* bare = engine::GameObject::Create("bare icon")->AddComponent<AgProduct>();
  bare->SetSpriteType(K::STAR);
  bare->ShowIcon(false);
  EXPECT_EQ(bare->spriteType, K::COIN) << "no sprite, no kind";
}

// After a zoom the farm puts each overlay back over its object, through both cameras.
TEST(FarmOverlays, AfterAZoomEveryOverlayStandsOverItsObjectAgain) {
  OverlayRig r;
  engine::Camera* farmCamera = r.farm->cameraFarm.get();
  ASSERT_NE(farmCamera, nullptr);
  ASSERT_NE(engine::UIRoot::Find(r.farm->transUIRoot.get()), nullptr);
  AgObject* well = r.Place(4);
  ASSERT_NE(well, nullptr);
  r.farm->ObjectInfoUI->ShowObjectInfo(well);
  r.farm->lastBuildID = 13;
  ASSERT_TRUE(r.farm->CreateNextFarmObject(true));
  AgProgress* bar = r.farm->nextProgress.get();
  ASSERT_NE(bar, nullptr);
  // Works out where a farm point should land from the current camera state, so it has to be called
  // again after each zoom or move. A failed projection is reported as a test failure.
  auto expected = [&](engine::Vector3 farmPoint) {
    engine::Vector3 at;
    EXPECT_TRUE(ProjectFarmPoint(farmCamera, engine::UIRoot::Find(r.farm->transUIRoot.get()), farmPoint, at));
    return at;
  };
  for (float zoom : {1.0f, 2.0f, 0.7f}) {
    r.farm->GetFarmCameraZoom()->SetCurrentZoom(zoom);
    // No engine step follows, so the overlays must already be in place when these camera calls
    // return.
    r.farm->GetFarmCameraZoom()->SetCameraWorldPosition(well->transform().position());
    // The two overlays use different anchors: the label takes its margin in the farm root's local
    // space, while the bar uses the position of the construction's farmTop.
    const engine::Vector3 label = expected(well->farmRoot->transform().TransformPoint(r.farm->ObjectInfoUI->margin));
    EXPECT_NEAR(r.farm->ObjectInfoUI->transform().position().x, label.x, 1e-4f) << zoom;
    EXPECT_NEAR(r.farm->ObjectInfoUI->transform().position().y, label.y, 1e-4f) << zoom;
    const engine::Vector3 top = expected(bar->ConstructObject()->farmTop->transform().position());
    EXPECT_NEAR(bar->transform().position().x, top.x, 1e-4f) << zoom;
    EXPECT_NEAR(bar->transform().position().y, top.y, 1e-4f) << zoom;
  }
}

}  // namespace
}  // namespace cardstead
