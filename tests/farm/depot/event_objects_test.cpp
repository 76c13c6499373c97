/*
 * Checks the build shows for objects outside the quest chain, such as the road and the New-Year
 * objects. A request names a step; the show moves the camera, replaces the old object, may bring
 * up the build popup, and then calls the caller back. One show runs at a time: later requests wait
 * their turn, while those with nothing to build call back without a show. The tests step frames
 * through FarmRig, which also presses Ok on popups.
 */
#include <gtest/gtest.h>

#include "depot_rig.h"
#include "farm/pets/ag_pet_object.h"

namespace cardstead {
namespace {

using depot_test::FarmRig;

// What a build show leaves to watch: the zoom the camera reached, the order callbacks ran in.
struct ShowWatch {
  // Both start values lie outside the zooms expected here, 0.8 to 1.7, so the first Note replaces
  // the two of them.
  float maxZoom = 0, minZoom = 100;
  void Note(const FarmManager& farm) {
    const float z = farm.GetFarmCameraZoom()->CurrentZoom();
    maxZoom = std::max(maxZoom, z);
    minZoom = std::min(minZoom, z);
  }
};

// Works like FarmRig::RunUntil but notes the zoom before each frame. A condition that already
// holds returns with no frame run and nothing noted, and it is tested once more after the last
// frame. The default of 40 seconds allows 2400 frames.
bool RunShow(FarmRig& r, ShowWatch& watch, const std::function<bool()>& done, float seconds = 40) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (done()) return true;
    watch.Note(*r.farm);
    r.Frame();
  }
  return done();
}

TEST(FarmEventObjects, TheHorseFarmUpgradeReplacesTheRoadAndCallsBackWithTheCameraHome) {
  // The road has to be in the record before the map loads, as the rig's setup runs ahead of
  // LoadFarmMap and the map is built from it.
  FarmRig r(26, [](AppManager& app) { app.UserFarm().GetObjectData(30001, true)->step = 1; });
  ASSERT_NE(r.farm->GetFarmObject(30001, 1), nullptr) << "the road stands";
  int called = 0;
  float zoomAtCall = 0;
  bool buildingAtCall = true;
  // 30002 is the id of a step, while 30001 is the object it belongs to: the request turns object
  // 30001 from step 1 into step 2.
  r.farm->ExecuteBuildEventObject(30002, [&] {
    ++called;
    // Zoom and building flag are taken inside the callback, because reading them after the loop
    // would not show what the caller finds at that moment.
    zoomAtCall = r.farm->GetFarmCameraZoom()->CurrentZoom();
    buildingAtCall = r.farm->isBuilding;
  }, true);
  ShowWatch watch;
  r.Run(0.9f);
  EXPECT_TRUE(r.farm->isBuilding);
  EXPECT_NE(r.farm->GetFarmObject(30001, 1), nullptr) << "the road goes after the camera and the ground";
  ASSERT_TRUE(RunShow(r, watch, [&] { return called > 0; }));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(r.farm->GetFarmObject(30001, 1), nullptr);
  EXPECT_NE(r.farm->GetFarmObject(30001, 2), nullptr);
  EXPECT_FLOAT_EQ(zoomAtCall, 1.0f);
  EXPECT_FALSE(buildingAtCall);
  EXPECT_EQ(r.app().UserFarm().GetObjectData(30001, false)->step, 2) << "recorded";
  EXPECT_EQ(r.app().UserFarm().lastBuildID, 26) << "the quest stays";
  EXPECT_TRUE(r.app().IsTouchUsed());
  EXPECT_TRUE(r.lobby.canTouch);
  EXPECT_GE(r.lobby.sideShown, 1);
}

TEST(FarmEventObjects, ABuildAskedDuringAShowRunsAfterItInOrder) {
  FarmRig r(70);
  std::vector<int> order;
  r.farm->ExecuteBuildEventObject(30011, [&] { order.push_back(30011); }, false);
  // Half a second leaves the first show still running, so the next two requests have to queue.
  r.Run(0.5f);
  r.farm->ExecuteBuildEventObject(30021, [&] { order.push_back(30021); }, false);
  r.farm->ExecuteBuildEventObject(30031, [&] { order.push_back(30031); }, false);
  r.farm->ExecuteBuildEventObject(99999, [&] { order.push_back(99999); }, false);
  EXPECT_EQ(order, std::vector<int>{99999}) << "nothing to build: at once";
  ASSERT_TRUE(r.RunUntil([&] { return order.size() == 4; }, 90));
  EXPECT_EQ(order, (std::vector<int>{99999, 30011, 30021, 30031}));
  for (int oid : {30011, 30021, 30031}) EXPECT_NE(r.farm->GetFarmObject(oid, 1), nullptr) << oid;
  // Standing already: no show, the caller goes on.
  int again = 0;
  r.farm->ExecuteBuildEventObject(30011, [&] { ++again; }, false);
  r.Frame();
  EXPECT_EQ(again, 1);
  EXPECT_FALSE(r.farm->isBuilding);
}

TEST(FarmEventObjects, ZoomAndPopupFollowTheStep) {
  struct Case {
    int step;
    float zoom;
    bool popup;
  };
  const Case cases[] = {
      {40001, 1.0f, false},  // an achievement object without stars
      {11011, 0.8f, false},  // the challenge shop's
      {30011, 1.7f, true},   // from 20001 on the popup shows without stars
      {20001, 1.7f, true},  // a New-Year row shows its popup without stars
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    FarmRig r(70);
    bool done = false;
    r.farm->ExecuteBuildEventObject(c.step, [&] { done = true; }, false);
    ShowWatch watch;
    ASSERT_TRUE(RunShow(r, watch, [&] { return done; }));
    // A zoom above 1 is looked for at the highest point and others at the lowest. The 1.7 rows
    // read maxZoom, 0.8 reads minZoom, and the 1.0 row shows that the camera never pulled back
    // below 1.
    EXPECT_FLOAT_EQ(c.zoom > 1 ? watch.maxZoom : watch.minZoom, c.zoom);
    EXPECT_EQ(r.Count("farmbuild done"), c.popup ? 1 : 0);
  }
}

TEST(FarmEventObjects, TheNewYearUpgradeIsOwnedOnceAndBuiltOnce) {
  FarmRig r(70, [](AppManager& app) { app.UserFarm().GetObjectData(20004, true)->step = 1; });
  ASSERT_NE(r.farm->GetFarmObject(20004, 1), nullptr);
  // The counter tells the answers apart: the second request calls back at once (1), the first when
  // its show ends (2), and the repeat after that without another show (3).
  int calls = 0;
  r.farm->ExecuteNewYearObject(20004, [&] { ++calls; }, false);
  r.farm->ExecuteNewYearObject(20004, [&] { ++calls; }, false);
  EXPECT_EQ(calls, 1) << "the second request builds nothing";
  ASSERT_TRUE(r.RunUntil([&] { return calls == 2; }, 40));
  EXPECT_EQ(r.Count("farmbuild done"), 1) << "its stars are granted once";
  EXPECT_NE(r.farm->GetFarmObject(20004, 2), nullptr);
  EXPECT_EQ(r.farm->GetFarmObject(20004, 1), nullptr);
  r.farm->ExecuteNewYearObject(20004, [&] { ++calls; }, false);
  r.Run(1);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(r.Count("farmbuild done"), 1);
  EXPECT_EQ(std::ranges::count(r.app().UserFarm().hasNewYearObjList, 20004), 1);
  EXPECT_EQ(r.app().UserFarm().GetObjectData(20004, false)->step, 2);
}

TEST(FarmEventObjects, APetWhoseHomeIsTheStepStartsOnItAndTheQuickFormPlacesAtOnce) {
  FarmRig r(70);
  ExportFarmPets pet;
  pet.id = 77;
  pet.step_id = 30011;
  pet.res = "FarmPets/pet_1";
  // The list belongs to the DataManager singleton and outlives this farm, so the added row is
  // taken off again below; pop_back relies on it still being the last one.
  DataManager::Instance()->exportFarmPetsList.push_back(pet);
  bool done = false;
  r.farm->ExecuteBuildEventObject(30011, [&] { done = true; }, false);
  auto walksHome = [&] {
    // The building does not stand at first and may have no pet yet, so both pointers are tested
    // before the id is read.
    const AgObject* home = r.farm->GetFarmObject(30011, 1);
    return home && home->petObejct && home->petObejct->CurrentPetId() == 77;
  };
  EXPECT_TRUE(r.RunUntil(walksHome, 40)) << "its pet walks on the new building during the show";
  ASSERT_TRUE(r.RunUntil([&] { return done; }, 40));
  DataManager::Instance()->exportFarmPetsList.pop_back();

  // This form takes the object and its step number, not a step id, and the object stands on return
  // with no frame run.
  r.farm->BuildEventObjectQuick(30001, 1, {});
  EXPECT_NE(r.farm->GetFarmObject(30001, 1), nullptr);
  EXPECT_FALSE(r.farm->isBuilding);
  EXPECT_TRUE(r.farm->GetFarmCameraZoom()->IsCanTouch);
}

}  // namespace
}  // namespace cardstead
