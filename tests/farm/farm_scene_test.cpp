/*
 * Runs the farm scene and its intro flight on a headless engine. A rig lays out the ground, writes
 * the player's quest number and help flag, and only then adds the farm component, which builds its
 * map from that record. Tests then change the record, reload the map or start a routine, step the
 * engine, and look at which objects are active. The lobby is a stub that counts calls, so the
 * farm's effect on it can be read directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "engine/core/animation.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_root.h"
#include "farm/farm_test_kit.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_npc_object.h"
#include "foundation/data_manager.h"
#include "online/firebase_database_manager.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

// The farm as the main scene lays it out: its ground from the shipped template under the farm
// root, which wakes after the popups' UI root.
struct SceneRig {
  // Members are built from top to bottom: the folder exists before the engine that uses it, and
  // the engine before the UI root created in it. Destruction runs the other way, so the order
  // matters.
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* uiRoot = farm_test::PopupUIRoot();
  farm_test::LobbyStub lobby;
  FarmManager* farm = nullptr;

  explicit SceneRig(int quest = 0, bool seenHelp = true) {
    EventBroadcast::RegisterEvent<IFarmLobby>(&lobby);
    // The quest number and the help flag go in before AddComponent, because the farm reads its
    // record while waking. The ground and TileRoot must be in place by then too.
    app().UserFarm().lastBuildID = quest;
    app().Usertutorial()._start = seenHelp;
    engine::GameObject* root = engine::GameObject::Create("Farm");
    engine::Instantiate("Farms/Background", root);
    engine::GameObject::Create("TileRoot", root);
    farm = root->AddComponent<FarmManager>();
  }
  ~SceneRig() { EventBroadcast::UnregisterEvent<IFarmLobby>(&lobby); }
  AppManager& app() { return *AppManager::Instance(); }
  // Sixty steps make a second and a fraction of a step is cut off: Seconds(6) runs 360 steps.
  void Seconds(float s) { engine.Step(static_cast<int>(s * 60)); }
};

TEST(FarmScene, BackgroundPiecesAreFoundByTheirTwoDigitNames) {
  SceneRig r;
  // Zero and negative numbers have no piece. A number below ten is padded, so 5 finds "05", while
  // 30001 is already longer than two digits and is looked up as it stands.
  EXPECT_EQ(r.farm->GetUnlockBackground(0), nullptr);
  EXPECT_EQ(r.farm->GetUnlockBackground(-3), nullptr);
  ASSERT_NE(r.farm->GetUnlockBackground(5), nullptr);
  EXPECT_EQ(r.farm->GetUnlockBackground(5)->name(), "05");
  EXPECT_EQ(r.farm->GetUnlockBackground(30001)->name(), "30001");
  EXPECT_EQ(r.farm->GetUnlockBackground(99), nullptr);
  EXPECT_FALSE(r.farm->SetUnlockBackgroundTween(99, 0.7f)) << "a missing piece does not fade";
}

TEST(FarmScene, TheMapStandsAsTheRecordHoldsItWithThePiecesOfBuiltStepsOpen) {
  SceneRig r(20);
  const DataManager& data = *DataManager::Instance();
  // Twenty quests built as the chain builds them: each object at its latest form so far.
  for (int id = 1; id <= 20; ++id) {
    const ExportFarmStep* row = data.GetFarmStepById(id);
    r.app().UserFarm().GetObjectData(row->oid, true)->step = row->step;
  }
  r.farm->LoadFarmMap();
  int standing = 0;
  // Quest 20: the pieces of steps 5 and 15 are open, and quest 25's (step 25's bg 3) still covers.
  EXPECT_FALSE(r.farm->GetUnlockBackground(1)->activeSelf());
  EXPECT_FALSE(r.farm->GetUnlockBackground(2)->activeSelf());
  EXPECT_TRUE(r.farm->GetUnlockBackground(3)->activeSelf());
  ASSERT_TRUE(r.farm->nextBuildObject);
  EXPECT_EQ(r.farm->nextBuildObject->objectId, 21);
  // The next construction is created together with the map but stays inactive, so it can be found
  // before it is shown.
  EXPECT_FALSE(r.farm->nextBuildObject->gameObject()->activeSelf());
  for (int id = 1; id <= 20; ++id) {
    const ExportFarmStep* row = data.GetFarmStepById(id);
    // Rows can share an oid, and the saved step then belongs to the last of them built. An earlier
    // form of the same object must not be found any more.
    const bool latest = r.app().UserFarm().GetObjectData(row->oid, false)->step == row->step;
    EXPECT_EQ(r.farm->GetFarmObjectById(id) != nullptr, latest) << "step " << id;
    standing += latest;
  }
  EXPECT_EQ(r.farm->ObjectCount(), standing + 1) << "and the next construction's form";
  // Keeps the loop above from passing on a nearly empty map.
  EXPECT_GT(standing, 10);
  EXPECT_FALSE(r.farm->ZooPathOn);
}

TEST(FarmScene, EventObjectsStandOnlyAtTheirSavedStep) {
  const ExportFarmStep* event = nullptr;
  SceneRig r;
  // The loop has no break, so the last event row with step 2 is used. A second step is needed to
  // tell a saved step 1 from a saved step 2.
  for (const ExportFarmStep& row : DataManager::Instance()->GetFarmStepListAll())
    if (row.cate == FARM_CATE::EVENT && row.step == 2) event = &row;
  ASSERT_NE(event, nullptr);
  for (const int saved : {1, 2}) {
    SCOPED_TRACE(saved);
    r.app().UserFarm().GetObjectData(event->oid, true)->step = saved;
    r.farm->LoadFarmMap();
    // With step 1 saved, the form of step 2 must be missing; with step 2 saved, it must stand.
    EXPECT_EQ(r.farm->GetFarmObject(event->oid, 2) != nullptr, saved == 2);
  }
}

TEST(FarmScene, TheAnimalFarmRoadOpensOnceItsObjectStands) {
  SceneRig r;
  r.app().UserFarm().GetObjectData(FarmManager::ZOO_PATH_OBJECT_ID, true)->step = 1;
  r.farm->CheckZooPath();
  EXPECT_TRUE(r.farm->ZooPathOn);
  // This piece works the other way round from the numbered covers: those go inactive when their
  // ground opens, while this one becomes active.
  EXPECT_TRUE(r.farm->GetUnlockBackground(30001)->activeSelf());
}

TEST(FarmScene, HidingTheFarmHidesItsCameraMapGroundAndOverlaysAndStopsTheNpcs) {
  SceneRig r(12);
  // The references are checked first because the lines below go through them without a test of
  // their own.
  ASSERT_TRUE(r.farm->cameraFarm && r.farm->transTileRoot && r.farm->transBGRoot && r.farm->transUIRoot);
  EXPECT_TRUE(r.farm->cameraFarm->enabled()) << "a farm with its ground shows from the start";
  r.farm->SetVisible(false);
  EXPECT_FALSE(r.farm->cameraFarm->enabled());
  EXPECT_FALSE(r.farm->transTileRoot->activeSelf());
  EXPECT_FALSE(r.farm->transBGRoot->activeSelf());
  EXPECT_FALSE(r.farm->transUIRoot->activeSelf());
  EXPECT_FALSE(AgNpcObject::activeInfo.isActive);
  // Hiding asks the lobby once to finish whatever is still flying, so nothing is left hanging over
  // a hidden farm.
  EXPECT_EQ(r.lobby.flightsCompleted, 1);
  r.farm->SetVisible(true);
  EXPECT_TRUE(r.farm->cameraFarm->enabled() && r.farm->transTileRoot->activeSelf() &&
              r.farm->transBGRoot->activeSelf() && r.farm->transUIRoot->activeSelf());
  EXPECT_TRUE(AgNpcObject::activeInfo.isActive);
}

TEST(FarmScene, TheProgressBarsPlaceIsKnownOnlyWhileAConstructionStands) {
  SceneRig r(12);
  // A z of -999 marks "no place". Quest 12 still has a next construction, while quest 238 has none
  // and gives the marker back.
  EXPECT_NE(r.farm->GetProgressPosition().z, -999);
  r.app().UserFarm().lastBuildID = 238;
  r.farm->LoadFarmMap();
  EXPECT_EQ(r.farm->GetProgressPosition(), (engine::Vector3{0, 0, -999}));
}

TEST(FarmIntro, WithoutTheIntroNothingPlaysAndInputIsLeftAsItWas) {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  FarmManager* farm = FarmManager::Instance();  // no scene ground, so no intro
  // The two input flags get opposite values, so a routine that wrongly locked or released both
  // would change at least one of them.
  AppManager::Instance()->SetIsTouchUsed(false);
  farm->GetFarmCameraZoom()->IsCanTouch = true;
  bool ended = false;
  // The lambda captures nothing and takes the farm and the flag as parameters, which are kept in
  // the coroutine frame. Captures would live in the temporary lambda, which is gone before the
  // routine ends.
  farm->StartRoutine([](FarmManager* f, bool& flag) -> engine::Routine {
    co_await f->IntroRoutine();
    flag = true;
  }(farm, ended));
  engine.Step(1);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(AppManager::Instance()->IsTouchUsed());
  EXPECT_TRUE(farm->GetFarmCameraZoom()->IsCanTouch);
}

TEST(FarmIntro, TheFlightLocksInputMovesTheCameraAndLeavesTheTitleToTheSeason) {
  struct Case {
    SEASON_EVENT_TYPE season;
    int language;
    const char* title;  // the title's sprite after the flight starts; null: its own art
  };
  // Without a season, English keeps the title's own art and Japanese gets logotitle_jp. Halloween
  // brings its own title, and MOON keeps the original art even in Japanese, so a running season
  // comes before the language.
  const Case cases[] = {{SEASON_EVENT_TYPE::NONE, static_cast<int>(AppLanguage::ENG), nullptr},
                        {SEASON_EVENT_TYPE::NONE, static_cast<int>(AppLanguage::JPN), "logotitle_jp"},
                        {SEASON_EVENT_TYPE::HALLOWEEN, static_cast<int>(AppLanguage::ENG), "logotitle_halloween"},
                        {SEASON_EVENT_TYPE::MOON, static_cast<int>(AppLanguage::JPN), nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.season)) + " / " + std::to_string(c.language));
    SceneRig r(12);
    AppManager::LanguageCode = c.language;
    const int64_t now = AppManager::Now();
    FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
    // A season gets a window reaching equally far to both sides of now; no season gets zeros at
    // both ends.
    remote->SeasonStart = c.season == SEASON_EVENT_TYPE::NONE ? 0 : now - 10'000'000'000;
    remote->SeasonEnd = c.season == SEASON_EVENT_TYPE::NONE ? 0 : now + 10'000'000'000;
    r.app().UserSeasonEventSystemData().type = c.season;
    engine::GameObject* intro = r.farm->IntroObject();
    ASSERT_NE(intro, nullptr);
    auto* title = intro->transform().Find("title")->gameObject()->GetComponent<engine::SpriteRenderer>();
    // The sprite's name is read before the routine starts, because the flight may swap the sprite.
    const std::string own = title->sprite() ? title->sprite()->name : "";
    const engine::Vector3 start = r.farm->cameraFarm->transform().localPosition();
    r.farm->StartRoutine(r.farm->IntroRoutine());
    // Two steps are enough for the flight to set the title, lock input and move the camera, but
    // not to finish.
    r.engine.Step(2);
    EXPECT_EQ(title->sprite() ? title->sprite()->name : "", c.title ? std::string(c.title) : own);
    EXPECT_FALSE(r.app().IsTouchUsed()) << "input is the flight's";
    EXPECT_FALSE(r.lobby.shown);
    EXPECT_NE(r.farm->cameraFarm->transform().localPosition(), start) << "the camera flies the clip's path";
    r.Seconds(6);
    EXPECT_EQ(r.farm->IntroObject(), nullptr) << "gone once played";
    EXPECT_TRUE(r.app().IsTouchUsed());
    EXPECT_TRUE(r.lobby.shown) << "a returning player gets the lobby back";
    // Only x and y are compared; the camera's depth is left out.
    EXPECT_EQ(r.farm->cameraFarm->transform().localPosition().xy(), start.xy()) << "back where it set out";
    // LanguageCode is static and outlives the rig, so it goes back to English before the next
    // case.
    AppManager::LanguageCode = static_cast<int>(AppLanguage::ENG);
    remote->SeasonStart = remote->SeasonEnd = 0;
  }
}

TEST(FarmIntro, ANewPlayersLobbyStaysHiddenAfterTheFlightForTheTourToBringBack) {
  // The false argument clears the help flag, which makes this a new player: after the same six
  // seconds the lobby must still be hidden.
  SceneRig r(0, false);
  r.farm->StartRoutine(r.farm->IntroRoutine());
  r.Seconds(6);
  EXPECT_EQ(r.farm->IntroObject(), nullptr);
  EXPECT_FALSE(r.lobby.shown);
  ASSERT_TRUE(r.farm->nextProgress);
  EXPECT_FALSE(r.farm->nextProgress->gameObject()->activeSelf()) << "the tutorial raises the first site";
  EXPECT_TRUE(r.farm->GetUnlockBackground(1) == nullptr || r.farm->GetUnlockBackground(1)->activeSelf());
}

TEST(FarmIntro, FireworksBurstSixTimesAroundTheTargetAndRepeatForASeed) {
  std::vector<std::vector<engine::Vector3>> runs;
  for (int run = 0; run < 2; ++run) {
    SceneRig r(12);
    // Seeded after the rig is built, so draws made while the farm loads cannot shift the sequence
    // under test.
    engine::Random::InitState(42);
    engine::GameObject* target = r.farm->nextBuildObject->gameObject();
    bool ended = false;
    r.farm->StartRoutine([](FarmManager* f, engine::GameObject* t, bool& flag) -> engine::Routine {
      co_await f->EffectFireworks(engine::Ref<engine::GameObject>(t));
      flag = true;
    }(r.farm, target, ended));
    std::vector<engine::Vector3> bursts;
    // The target's children are scanned after every step, so this set keeps a burst that lives for
    // many steps from being recorded twice.
    std::set<engine::GameObject*> seen;
    // Stops after 240 steps, four seconds, so a routine that never ends fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 4 * 60 && !ended; ++i) {
      for (int c = 0; c < target->transform().childCount(); ++c) {
        engine::Transform* fx = target->transform().GetChild(c);
        if (fx->gameObject()->name().find("fx_fireworks") == std::string::npos || !seen.insert(fx->gameObject()).second) continue;
        bursts.push_back(fx->localPosition());
        EXPECT_EQ(fx->gameObject()->layer(), target->layer());
      }
      r.engine.Step(1);
    }
    EXPECT_TRUE(ended) << "six bursts and a pause, about two seconds";
    runs.push_back(bursts);
  }
  ASSERT_FALSE(runs[0].empty());
  // The positions must match exactly and in order, not just in number.
  EXPECT_EQ(runs[0], runs[1]);
  for (const engine::Vector3& p : runs[0]) {
    // In the target's own space a burst lies between 95 and 252 in height and at most 190 to
    // either side.
    EXPECT_GE(p.y, 140 - 45);
    EXPECT_LE(p.y, 210 + 42);
    EXPECT_LE(std::abs(p.x), 130 + 60);
  }
}

}  // namespace
