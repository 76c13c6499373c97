/*
 * Checks how the farm map is scaled to the screen, how objects are placed and found, and how the
 * next construction replaces an older form. MapRig starts from an emptied farm and places objects
 * straight from table rows, so each test knows exactly what stands on the map. Objects are looked
 * up in two ways: by step id, or by the object's own id with an optional step, since several steps
 * can be forms of one object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

TEST(FarmMap, TheFarmKeepsTheDesignWidthOnEveryScreen) {
  struct Case {
    int width, height;
    float designHeight;
  };
  // The design height is 720 * height / width, never below 1280. 1080x2400 gives 1600; 1536x2048
  // gives 960 and is raised to 1280; 720x1281 is just over the limit and stays 1281. A 0x0 screen
  // must fall back to 1280 and not divide by zero.
  for (const Case c : {Case{1080, 2400, 1600}, Case{1536, 2048, 1280}, Case{1080, 1920, 1280}, Case{720, 1281, 1281},
                       Case{0, 0, 1280}}) {
    EXPECT_FLOAT_EQ(FarmManager::FarmScaleFor(c.width, c.height), 2 / c.designHeight) << c.width << "x" << c.height;
  }
  EXPECT_FLOAT_EQ(FarmManager::FarmScaleFor(1080, 2400), 0.00125f);
}

struct MapRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  FarmManager* farm = EmptyFarm();
  DataManager* data = DataManager::Instance();
  // The player's map is laid out at set-up; these tests start from an empty farm.
  static FarmManager* EmptyFarm() {
    FarmManager* farm = FarmManager::Instance();
    farm->UnloadFarmMap();
    return farm;
  }
  // Takes a step id, not an object id: step 7 places object 1 in its step 2.
  AgObject* Place(int id) { return farm->AddFarmObject(data->GetFarmStepById(id), true); }
};

TEST(FarmMap, ObjectsStandWhereTheirTemplatesPutThemAndAreFoundByIdAndStep) {
  MapRig r;
  AgObject* garden = r.Place(7);  // the garden's second form
  AgObject* house = r.Place(2);
  AgObject* mill = r.Place(8);
  ASSERT_NE(garden, nullptr);
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(r.farm->ObjectCount(), 3);
  EXPECT_EQ(r.farm->GetFarmObject(1), garden);
  EXPECT_EQ(r.farm->GetFarmObject(1, 2), garden);
  // Only the second form was placed, so asking for the first must find nothing.
  EXPECT_EQ(r.farm->GetFarmObject(1, 1), nullptr);
  EXPECT_EQ(r.farm->GetFarmObjectById(2), house);
  EXPECT_EQ(r.farm->GetFarmObject(99), nullptr);
  EXPECT_EQ(garden->transform().parent(), &r.farm->transTileRoot->transform());
  EXPECT_EQ(garden->gameObject()->layer(), kFarmLayer);
  EXPECT_EQ(garden->farmManager.get(), r.farm);
  EXPECT_EQ(garden->objectId, 7);
  EXPECT_EQ(garden->objectStep, 2);
  // Lower on the map draws over higher up; the flat garden lies under everything.
  ASSERT_NE(mill, nullptr);
  // The positions come from the templates, so the test compares the two heights and expects the
  // draw order to agree, whichever object is lower.
  const bool houseLower = house->farmRoot->transform().position().y < mill->farmRoot->transform().position().y;
  EXPECT_EQ(house->OrderDepth() > mill->OrderDepth(), houseLower);
  EXPECT_EQ(garden->OrderDepth(), -1000);
  EXPECT_EQ(r.farm->AddFarmObject(nullptr, true), nullptr);
  testing_support::LogCapture log;
  EXPECT_EQ(r.farm->AddFarmObject("obj_no_such_thing"), nullptr) << "a missing template is left off";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "obj_no_such_thing; it is left off the map"), 1);
  // Neither the null row nor the missing template may leave an entry behind.
  EXPECT_EQ(r.farm->ObjectCount(), 3);
}

TEST(FarmMap, TheNextConstructionStandsInForItsFormWithTheBarOverIt) {
  MapRig r;
  // The product's age depends on the clock, which every test shares; it is frozen here and
  // released at the end.
  Clock::FreezeUtcForTests(638'000'000'000'000'000);
  AgObject* old = r.Place(2);  // the farmhouse's first form; quest 12 builds its second
  ASSERT_NE(old, nullptr);
  // The reference turns false when the object is destroyed, which the raw pointer cannot show.
  const engine::Ref<AgObject> oldForm(old);
  // The record gets a product first, so that the check below can see CreateNextFarmObject clear
  // it.
  UserObjectInfo* record = AppManager::Instance()->UserFarm().GetObjectData(2, true);
  record->step = 1;
  record->SetProductInfo(1, 30, 200);
  r.farm->lastBuildID = 11;
  ASSERT_TRUE(r.farm->CreateNextFarmObject(true));
  AgObject* next = r.farm->nextBuildObject.get();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->objectId, 12);
  EXPECT_FALSE(next->gameObject()->activeSelf()) << "hidden until built";
  EXPECT_FALSE(record->HasProduct()) << "an object under construction shows no coins";
  AgProgress* bar = r.farm->nextProgress.get();
  ASSERT_NE(bar, nullptr);
  AgObject* site = bar->ConstructObject();
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->gameObject()->name(), r.data->GetFarmStepById(12)->res_plant);
  // The site takes the place and draw order of the hidden object, so the built form can later
  // appear in the same spot.
  EXPECT_EQ(site->transform().localPosition(), next->transform().localPosition());
  EXPECT_EQ(site->OrderDepth(), next->OrderDepth());
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->CurrentProgress, 0.0f);
  // The old form leaves the lookup at once, but the object itself lives on until its shrinking
  // ends, within 40 frames.
  EXPECT_EQ(r.farm->GetFarmObject(2, 1), nullptr) << "the old form leaves the map";
  r.engine.Step(40);
  EXPECT_FALSE(oldForm) << "after shrinking away";

  // Already on the map, or the chain done: no construction and no bar.
  EXPECT_FALSE(r.farm->CreateNextFarmObject(true));
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  // At the last quest there is no further step, so the next object left from before must be
  // dropped as well.
  r.farm->lastBuildID = kFarmLastChainQuest;
  EXPECT_FALSE(r.farm->CreateNextFarmObject(true));
  EXPECT_FALSE(r.farm->nextBuildObject);
  Clock::FreezeUtcForTests(std::nullopt);
}

}  // namespace
}  // namespace cardstead
