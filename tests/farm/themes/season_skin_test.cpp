// Dressing the farm in a season collection and taking the season skins off again.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "farm/farm_manager.h"
#include "farm/farm_test_kit.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// Quest 54 is the farmhouse's (object 2) fourth step: with 53 built it is under construction.
struct SeasonSkinRig {
  // The later members lean on the earlier ones: the engine needs the directory, and the record is
  // a reference taken through the app manager, so it must be declared after it.
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(720, 1280);
  FarmManager* farm = FarmManager::Instance();
  DataManager* data = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  UserFarmData& record = app->UserFarm();

  SeasonSkinRig() {
    farm->UnloadFarmMap();
    farm->SetLastBuildID(53);
    // The saved steps are set by hand to go with quest 53; a test that needs another state
    // overwrites them after the rig is built.
    record.GetObjectData(2, true)->step = 3;
    record.GetObjectData(4, true)->step = 2;
    record.GetObjectData(6, true)->step = 2;
  }
  ~SeasonSkinRig() {
    // The data manager is a shared instance, so a collection list filled by one test would
    // otherwise still be there for the next.
    data->exportCollectObjectList.clear();
    UIPopupBase::Clear();
  }
  AgObject* Place(int id) { return farm->AddFarmObject(data->GetFarmStepById(id), true); }
  // A missing skin entry reads as 0, the same as an entry with no skin on, so the tests need not
  // tell the two apart.
  int Skin(int oid) {
    const UserObjectSkin* s = record.GetSkinObject(oid, false);
    return s ? s->skinId : 0;
  }
  // The number serves as a count of saves; the tests use only the difference between two readings,
  // so its starting value does not matter.
  int64_t Saves() const { return app->UserInfo().sid; }
  void Wait(float seconds) { engine.Step(static_cast<int>(std::lround(seconds * 60))); }
};

TEST(SeasonSkins, ApplyDressesOwnedSkinsOnBuiltObjectsSkipsTheConstructionAndSavesOnce) {
  SeasonSkinRig r;
  // Step 31 puts object 2 on the map and step 28 puts object 4 there.
  r.Place(31);
  r.Place(28);
  for (int skin : {21, 41}) r.record.AddSkinItem(skin);
  // Of the entries for collection 500 only skin 41 passes every condition: 21 belongs to the
  // farmhouse under construction, 61 is not owned and the OBJECT entry is no skin. The entry under
  // 501 belongs to another collection.
  r.data->exportCollectObjectList = {{500, COLLECT_CATE::SEASON_EVENT, COLLECT_TYPE::SKIN, 21},
                                     {500, COLLECT_CATE::SEASON_EVENT, COLLECT_TYPE::SKIN, 41},
                                     {500, COLLECT_CATE::SEASON_EVENT, COLLECT_TYPE::SKIN, 61},
                                     {500, COLLECT_CATE::SEASON_EVENT, COLLECT_TYPE::OBJECT, 4},
                                     {501, COLLECT_CATE::SEASON_EVENT, COLLECT_TYPE::SKIN, 41}};
  const int64_t before = r.Saves();
  r.farm->ChangeAllSeasonSkin(false, 500);
  r.Wait(1.5f);
  EXPECT_EQ(r.Skin(2), 0) << "the farmhouse is under construction";
  EXPECT_EQ(r.Skin(4), 41);
  EXPECT_EQ(r.Skin(6), 0) << "skin 61 is not owned";
  // However many entries are looked at, the whole change counts as one save.
  EXPECT_EQ(r.Saves() - before, 1);
  AgObject* dressed = r.farm->GetFarmObject(4);
  ASSERT_NE(dressed, nullptr);
  ASSERT_TRUE(dressed->farmSkinData);
  EXPECT_EQ(dressed->farmSkinData->id, 41);

  // A collection without entries changes and saves nothing.
  r.farm->ChangeAllSeasonSkin(false, 777);
  r.Wait(1.0f);
  EXPECT_EQ(r.Saves() - before, 1);
}

TEST(SeasonSkins, RevertShowsTheHighestBuiltStepKeepsTheSavedStepAndLeavesOffMapObjects) {
  SeasonSkinRig r;
  // This replaces the 2 set by the rig, so the saved choice and the highest built step differ and
  // the two can be told apart at the end.
  r.record.GetObjectData(4, true)->step = 1;  // the first step was chosen on the skin ring
  r.Place(31);
  r.Place(4);
  // Object 6 is listed and wears a skin but is never placed, which makes it the case that the
  // revert has to pass over.
  r.data->seasonSkinObjectList = {2, 4, 6};
  for (auto [oid, skin] : {std::pair{2, 21}, std::pair{4, 41}, std::pair{6, 61}})
    r.record.GetSkinObject(oid, true)->skinId = skin;
  // The pointer is kept so that identity can be compared later: the same address means that the
  // object was not replaced.
  AgObject* farmhouse = r.farm->GetFarmObject(2);
  r.farm->ChangeAllSeasonSkin(true, 0);
  r.Wait(1.5f);
  EXPECT_EQ(r.Skin(2), 0);
  EXPECT_EQ(r.Skin(4), 0);
  EXPECT_EQ(r.Skin(6), 61) << "object 6 is not on the map";
  EXPECT_EQ(r.farm->GetFarmObject(2), farmhouse) << "its next step is being built: not rebuilt";
  AgObject* rebuilt = r.farm->GetFarmObject(4);
  ASSERT_NE(rebuilt, nullptr);
  ASSERT_TRUE(rebuilt->farmStepData);
  // Object 4 was placed as step 4 and comes back as step 28, its highest built step, while the
  // record checked next still says 1. The revert changes what is shown, not what the player chose.
  EXPECT_EQ(rebuilt->farmStepData->id, 28);
  EXPECT_EQ(r.record.GetObjectData(4, false)->step, 1);
}

}  // namespace
}  // namespace cardstead
