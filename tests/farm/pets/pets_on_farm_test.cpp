/*
 * Tests how owned pets are sent to places on the farm, walk there and go home, and how newly won
 * pets arrive. PetFarm replaces the player's pets with rows of its own and adds a sea and a sky
 * lane. CheckPetsObjectAni then pairs waiting pets with free places, and the tests read the pairs
 * from currentPetsObjectList. The arrival tests start ExecutePetHomeRoutine through Arrive and
 * step frames until their flag turns true, while WatchActions notes which home's pet is acting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "farm/depot/depot_rig.h"
#include "farm/pets/ag_pet_object.h"
#include "ui/sprite_render_alpha.h"

namespace cardstead {
namespace {

using depot_test::FarmRig;

// Ids from here up mark the rows made by the tests. The destructor removes rows by this bound, so
// a shipped pet must not reach it.
constexpr int kFirstPet = 7001;

// A farm at a quest with pets of the test's own: rows with a model, owned in order, and one sea
// and one sky lane under the farm's pet root.
struct PetFarm : FarmRig {
  // The order matters: running pets are stopped while their places still know them, then the lists
  // are emptied, and the reload picks up the empty ownership. The lanes come last, under a root
  // made for the test.
  explicit PetFarm(int quest, const std::function<void(AppManager&)>& setup = {}) : FarmRig(quest, setup) {
    // Only the test's pets: whatever the player record owned on load goes home.
    for (const auto& place : farm->petsPlayObjectList)
      if (place && place->petObejct) place->petObejct->StopPetAnimation();
    farm->currentPetsObjectList.clear();
    app().UserFarm().petList.clear();
    farm->LoadHasPetsList();
    MakeLanes();
  }
  // Each PetFarm counts from kFirstPet again, so rows left behind would share ids with the next
  // rig's rows. This body runs before the base is torn down.
  ~PetFarm() {
    std::erase_if(DataManager::Instance()->exportFarmPetsList, [](const ExportFarmPets& p) { return p.id >= kFirstPet; });
  }
  // Owns `n` pets of a kind, with models; answers their ids.
  std::vector<int32_t> Own(int n, PET_TYPE type = PET_TYPE::FARM, std::string res = "FarmPets/pet_1") {
    // A pet needs both a table row and an entry in the player's list, and the farm sees neither
    // until LoadHasPetsList runs. Calls can be repeated, since next_ goes on counting: Own(1) then
    // Own(2) gives 7001, then 7002 and 7003.
    std::vector<int32_t> ids;
    for (int i = 0; i < n; ++i) {
      ExportFarmPets row;
      row.id = next_++;
      row.type = type;
      row.res = res;
      DataManager::Instance()->exportFarmPetsList.push_back(row);
      app().UserFarm().petList.push_back(row.id);
      ids.push_back(row.id);
    }
    farm->LoadHasPetsList();
    return ids;
  }
  void MakeLanes() {
    engine::GameObject* root = engine::GameObject::Create("AgPetRoot", farm->gameObject());
    farm->transPetRoot = root;
    farm->transPetSeaRoot = engine::GameObject::Create("petroute_sea", root);
    farm->transPetSkyRoot = engine::GameObject::Create("petroute_sky", root);
    Lane(farm->transPetSeaRoot.get(), "PetRouteSea1");
    Lane(farm->transPetSkyRoot.get(), "PetRouteSky1");
    // Must follow the Lane calls, because it collects the routes that already hang under the two
    // roots.
    farm->LoadPetRoutes();
  }
  static void Lane(engine::GameObject* under, const std::string& clip) {
    // The smallest lane that works here: a route component with its clip name, and a pet holder
    // with a root inside for the model.
    const std::string text = R"({"name": "lane", "components": [{"type": "SortingGroup"},
        {"type": "AgPetRoute", "_petAniClip": ")" + clip + R"("}],
        "children": [{"name": "pet", "children": [{"name": "root"}]}]})";
    auto tpl = engine::Template::Parse(text, "lane");
    ASSERT_TRUE(tpl);
    engine::Instantiate(*tpl, under);
  }
  // Places without a pet object are skipped, so the result can be shorter than the farm's list.
  // The pointers are borrowed and stay good only while the farm keeps those pets.
  std::vector<AgPetObject*> Assigned() const {
    std::vector<AgPetObject*> out;
    for (const auto& p : farm->currentPetsObjectList)
      if (p && p->petObejct) out.push_back(p->petObejct.get());
    return out;
  }
  AgPetObject* PetOn(AgObjectBase* place) const { return place ? place->petObejct.get() : nullptr; }
  // Starts the arrival as a caller would, waiting for it; `done` turns true at its end.
  void Arrive(std::vector<int32_t> ids, bool* done) {
    // The lambda captures nothing on purpose. It is a temporary, and a coroutine would lose its
    // captures once it is gone, while parameters are kept in the coroutine's own frame. The flag
    // is only pointed to, so it must outlive the routine.
    farm->StartRoutine([](FarmManager* f, std::vector<int32_t> pets, bool* flag) -> engine::Routine {
      co_await f->ExecutePetHomeRoutine(std::move(pets));
      *flag = true;
    }(farm, std::move(ids), done));
  }
  // Runs the arrival through, noting which home's pet acts, frame by frame, as it changes.
  std::vector<std::pair<AgObjectBase*, int32_t>> WatchActions(const std::vector<AgObjectBase*>& homes, const bool& done,
                                                              bool* overlap = nullptr) {
    // The loop ends when done turns true or after 3600 frames, so a stuck arrival fails the
    // caller's check on done and does not hang. It sees the change because done is a reference to
    // the caller's flag.
    std::vector<std::pair<AgObjectBase*, int32_t>> seen;
    for (int i = 0; i < 60 * 60 && !done; ++i) {
      int acting = 0;
      for (AgObjectBase* home : homes)
        if (AgPetObject* pet = PetOn(home); pet && pet->isAction) {
          ++acting;
          // A pair is added only when it differs from the last one, so a pet acting for a hundred
          // frames gives one entry, and a return to an earlier home gives a new one.
          if (seen.empty() || seen.back() != std::pair{home, pet->CurrentPetId()}) seen.emplace_back(home, pet->CurrentPetId());
        }
      if (overlap && acting > 1) *overlap = true;
      Frame();
    }
    return seen;
  }

 private:
  int next_ = kFirstPet;
};

TEST(FarmPets, TheWaitGrowsWithThePetsOwnedAndIsAWholeNumberOfSeconds) {
  struct Case {
    int owned, floor;
  };
  // The counts sit around the steps of the floor: 3 owned gives 5, 4 and 6 give 8, 7 gives 12, and
  // from 11 on the cases expect 15.
  for (const Case c : {Case{3, 5}, Case{4, 8}, Case{6, 8}, Case{7, 12}, Case{11, 15}, Case{25, 15}}) {
    PetFarm r(70);
    EXPECT_EQ(r.farm->PetDelayFloor(c.owned), c.floor) << c.owned;
    r.Own(c.owned);
    r.farm->CheckPetsObjectAni();
    const auto assigned = r.Assigned();
    // One place in the list belongs to the building under construction and takes no pet, hence the
    // minus one. With 25 pets the number of places can become the limit.
    ASSERT_EQ(static_cast<int>(assigned.size()), std::min<int>(c.owned, r.farm->petsPlayObjectList.size() - 1)) << c.owned;
    std::set<int32_t> pets;
    for (const AgPetObject* pet : assigned) {
      EXPECT_GE(pet->petDelay, c.floor);
      EXPECT_LE(pet->petDelay, c.floor + 5);
      // The cast drops any fraction, so 8 passes and 8.4 would not.
      EXPECT_EQ(pet->petDelay, static_cast<float>(static_cast<int>(pet->petDelay)));
      pets.insert(pet->CurrentPetId());
    }
    EXPECT_EQ(pets.size(), assigned.size()) << "one place per pet";
  }
}

TEST(FarmPets, NoPetIsSentTwiceAndAFullHouseChecksNothing) {
  PetFarm r(70);
  r.Own(3);
  r.farm->CheckPetsObjectAni();
  ASSERT_EQ(r.Assigned().size(), 3u);
  // This is a copy, so the second check is compared with the list as it was.
  const auto before = r.farm->currentPetsObjectList;
  r.farm->CheckPetsObjectAni();
  EXPECT_EQ(r.farm->currentPetsObjectList, before);
}

TEST(FarmPets, TheConstructionAndBusyOrClosedPlacesGetNoPet) {
  PetFarm r(70);
  AgObject* site = r.farm->nextBuildObject.get();
  ASSERT_NE(site, nullptr);
  ASSERT_NE(site->petObejct, nullptr) << "the next building has a route of its own";
  // Every place but the construction takes no walks: nothing is left to send a pet to.
  for (const auto& place : r.farm->petsPlayObjectList)
    if (place.get() != site) place->SetActiveAnimation(false);
  // The pets are given only now, after the other places were switched off, so the check has two
  // pets to send and just the construction left.
  r.Own(2);
  r.farm->CheckPetsObjectAni();
  EXPECT_TRUE(r.farm->currentPetsObjectList.empty());
  EXPECT_FALSE(site->petObejct->isPlaying);
}

TEST(FarmPets, AHiddenFarmSendsNobodyAndShowingItAgainDoes) {
  PetFarm r(70);
  r.farm->SetVisible(false);
  r.Own(2);
  r.farm->CheckPetsObjectAni();
  EXPECT_TRUE(r.farm->currentPetsObjectList.empty());
  // No check is called after this, so showing the farm has to send the pets by itself.
  r.farm->SetVisible(true);
  EXPECT_EQ(r.Assigned().size(), 2u);
}

TEST(FarmPets, LanePetsTakeTheirLanesAndASeaPetWithoutOneNeverWalks) {
  PetFarm r(70);
  const auto sky = r.Own(1, PET_TYPE::SKY);
  const auto sea = r.Own(1, PET_TYPE::SEA);
  // Emptied after the lanes were loaded. The sea pet stays owned but must not be moved to a place
  // on land or to the sky lane, and the later Own must not bring the lane back.
  r.farm->petsPlaySeaObjectList.clear();  // no sea on this map
  const auto walkers = r.Own(1);
  r.farm->CheckPetsObjectAni();
  std::set<int32_t> sent;
  for (const AgPetObject* pet : r.Assigned()) sent.insert(pet->CurrentPetId());
  EXPECT_EQ(sent, (std::set<int32_t>{sky[0], walkers[0]}));
  EXPECT_EQ(r.PetOn(r.farm->petsPlaySkyObjectList[0].get())->CurrentPetId(), sky[0]);
  EXPECT_EQ(r.farm->petsPlaySkyObjectList[0]->objectId, FarmManager::PET_SKY_OBJECT_ID);
}

TEST(FarmPets, AWalkPlacesTheModelRunsTheRouteOnceAndFreesThePlace) {
  PetFarm r(70);
  const auto ids = r.Own(1);
  r.farm->CheckPetsObjectAni();
  ASSERT_EQ(r.Assigned().size(), 1u);
  AgPetObject* pet = r.Assigned()[0];
  // The reference is taken while the pet is assigned, as the farm's list changes once the walk
  // ends.
  engine::Ref<AgObjectBase> place = r.farm->currentPetsObjectList[0];
  const float delay = pet->petDelay;
  // Stops half a second short of the wait. The next run of one second ends half a second past it,
  // so the model must load in between.
  r.Run(delay - 0.5f);
  EXPECT_FALSE(pet->isLoad) << "still waiting";
  EXPECT_FALSE(pet->_petObjTrans->activeSelf());
  r.Run(1.0f);
  ASSERT_TRUE(pet->isLoad);
  EXPECT_TRUE(pet->_petObjTrans->activeSelf());
  EXPECT_EQ(pet->_petRootTrans->transform().childCount(), 1);
  const engine::Vector3 start = pet->_petObjTrans->transform().localPosition();
  r.Run(1.0f);
  EXPECT_NE(pet->_petObjTrans->transform().localPosition().x, start.x) << "the holder moves along the route";
  // The run ends with the clip; the controller sends a pet again after a fresh wait.
  ASSERT_TRUE(r.RunUntil([&] { return !pet->isLoad; }, pet->RouteClip()->length + 1));
  EXPECT_FALSE(pet->_petObjTrans->activeSelf());
  // Only one pet is owned, so the freed place and the freed pet must both be available again for
  // this new assignment.
  ASSERT_EQ(r.Assigned().size(), 1u);
  EXPECT_EQ(r.Assigned()[0]->CurrentPetId(), ids[0]);
  EXPECT_GE(r.Assigned()[0]->petDelay, 5);
}

TEST(FarmPets, AWalkOnAPlaceSwitchedOffGoesOnWhereItStood) {
  PetFarm r(70);
  r.Own(1);
  r.farm->CheckPetsObjectAni();
  AgPetObject* pet = r.Assigned()[0];
  // Cuts the random wait to nothing, so the walk is under way after one second.
  pet->petDelay = 0;
  r.Run(1.0f);
  ASSERT_TRUE(pet->isLoad);
  engine::GameObject* place = pet->gameObject();
  const float at = pet->animationTime;
  place->SetActive(false);
  r.Run(3.0f);
  EXPECT_FLOAT_EQ(pet->animationTime, at);
  place->SetActive(true);
  r.Run(0.5f);
  EXPECT_GT(pet->animationTime, at);
  // The upper bound also rules out catching up: adding the three seconds spent switched off would
  // land well past it.
  EXPECT_LT(pet->animationTime, at + 1.0f) << "from where it stood, not from the start";
  EXPECT_TRUE(pet->isLoad);
}

TEST(FarmPets, APetWhoseModelIsMissingFreesItsPlace) {
  PetFarm r(70);
  r.Own(1, PET_TYPE::FARM, "FarmPets/no_such_pet");
  r.farm->CheckPetsObjectAni();
  AgPetObject* pet = r.Assigned()[0];
  // Keeps the first pet object alive for the check after the run, even if the farm lets go of it.
  engine::Ref<AgPetObject> first(pet);
  pet->petDelay = 0;
  r.Run(0.2f);
  EXPECT_FALSE(first->isLoad);
  ASSERT_EQ(r.Assigned().size(), 1u) << "sent again after a fresh wait";
  // The wait was set to 0 above, so a value of 5 or more shows that a new assignment was made.
  EXPECT_GE(r.Assigned()[0]->petDelay, 5);
}

TEST(FarmPets, ABuildingLeavingTheMapTakesItsPetAlong) {
  PetFarm r(70);
  r.Own(1);
  r.farm->CheckPetsObjectAni();
  engine::Ref<AgObjectBase> place = r.farm->currentPetsObjectList[0];
  // The list holds the base type, which lanes share, but removal takes a building, so the cast
  // must succeed first.
  auto* object = dynamic_cast<AgObject*>(place.get());
  ASSERT_NE(object, nullptr);
  r.farm->RemoveFarmObject(object);
  // The local reference keeps the place readable after it has left the farm's lists.
  EXPECT_EQ(std::ranges::count(r.farm->petsPlayObjectList, place), 0);
  EXPECT_FALSE(place->petObejct->isPlaying);
  ASSERT_EQ(r.Assigned().size(), 1u) << "the pet walks elsewhere";
  EXPECT_NE(r.farm->currentPetsObjectList[0], place);
}

// The arrival: the camera goes to each home, one action at a time, and the homes take walks again.
TEST(FarmPetArrival, AFarmPetThenASkyPetVisitTheirHomesInTurn) {
  PetFarm r(70);
  const auto farmPet = r.Own(1);
  const auto skyPet = r.Own(1, PET_TYPE::SKY);
  AgObject* yard = r.farm->GetFarmObject(FarmManager::FARMING_OBJECT_ID);
  AgObjectBase* sky = r.farm->petsPlaySkyObjectList[0].get();
  ASSERT_TRUE(yard && yard->petObejct && sky);
  bool done = false;
  r.Arrive({farmPet[0], skyPet[0]}, &done);
  // A short run lets the routine take the scene lock, stop touches and close the homes before any
  // of it is checked.
  r.Run(0.1f);
  EXPECT_TRUE(r.farm->isBuilding);
  EXPECT_FALSE(r.farm->GetFarmCameraZoom()->IsCanTouch);
  EXPECT_FALSE(r.PetOn(yard)->isAcive) << "the homes take no walks meanwhile";
  bool overlap = false;
  const auto seen = r.WatchActions({yard, sky}, done, &overlap);
  ASSERT_TRUE(done);
  using Seen = std::vector<std::pair<AgObjectBase*, int32_t>>;
  // Exactly two entries are expected, so a second action at either home would fail here as well as
  // a wrong order.
  EXPECT_EQ(seen, (Seen{{yard, farmPet[0]}, {sky, skyPet[0]}}));
  EXPECT_FALSE(overlap) << "the sky pet starts after the farm pet's action";
  EXPECT_FALSE(r.farm->isBuilding);
  EXPECT_TRUE(r.farm->GetFarmCameraZoom()->IsCanTouch);
  EXPECT_GE(r.lobby.sideShown, 1);
  // The cast gives both list entries one type, since yard is an AgObject pointer and sky a base
  // pointer.
  for (AgObjectBase* home : {static_cast<AgObjectBase*>(yard), sky}) {
    AgPetObject* pet = r.PetOn(home);
    EXPECT_TRUE(pet->isAcive);
    ASSERT_TRUE(pet->renderAlphaGroup);
    // The same pet object serves later walks, so any fade or squash applied during the arrival
    // must be undone by its end.
    EXPECT_EQ(pet->renderAlphaGroup->alpha, 1.0f) << "a pet walking there later is fully seen";
    EXPECT_EQ(pet->_petObjTrans->transform().localScale().y, 1.0f);
  }
}

TEST(FarmPetArrival, WhileTheYardIsBeingBuiltTheFarmPetArrivesAtTheDogHouse) {
  PetFarm r(26);  // quest 27 raises the yard's fourth form; the dog house stands since 14
  AgObject* next = r.farm->nextBuildObject.get();
  AgObject* dogHouse = r.farm->GetFarmObject(FarmManager::PET_DOG_OBJECT_ID);
  // The coming form shares its object id with the standing yard, so there are two yard objects,
  // and neither may receive the pet.
  ASSERT_TRUE(next && next->objectOid == FarmManager::FARMING_OBJECT_ID);
  ASSERT_TRUE(dogHouse && dogHouse->petObejct);
  AgObject* yard = r.farm->GetFarmObject(FarmManager::FARMING_OBJECT_ID);
  const auto pet = r.Own(1);
  bool done = false;
  r.Arrive(pet, &done);
  // All three candidates are watched, so an action at either yard object would show up as an extra
  // entry.
  const auto seen = r.WatchActions({yard, dogHouse, next}, done);
  ASSERT_TRUE(done);
  using Seen = std::vector<std::pair<AgObjectBase*, int32_t>>;
  EXPECT_EQ(seen, (Seen{{dogHouse, pet[0]}}));
}

TEST(FarmPetArrival, InsideAnotherShowTheArrivalLeavesTheSceneLocked) {
  PetFarm r(70);
  const auto pet = r.Own(1);
  r.farm->isBuilding = true;  // a quest build's pets arrive during its show
  bool done = false;
  r.Arrive(pet, &done);
  ASSERT_TRUE(r.RunUntil([&] { return done; }, 30)) << "it does not wait for the show it is part of";
  // The lock was set before the arrival began, so releasing it belongs to the outer show and not
  // to this routine.
  EXPECT_TRUE(r.farm->isBuilding);
}

TEST(FarmPetArrival, APetWithAHouseOfItsOwnGetsTheHouseBuiltAndMovesIn) {
  PetFarm r(70);
  const ExportFarmPets* puppy = DataManager::Instance()->GetFarmPetsById(16);
  ASSERT_TRUE(puppy && puppy->step_id == 60001) << "the kennel's puppy";
  // Pet 16 is owned directly and not through Own, because rows made by Own name no house step and
  // would never lead to a build.
  r.app().UserFarm().petList.push_back(16);
  ASSERT_EQ(r.farm->GetFarmObject(60001, 1), nullptr);
  bool done = false;
  r.Arrive({16}, &done);
  ASSERT_TRUE(r.RunUntil([&] { return done; }, 60));
  AgObject* house = r.farm->GetFarmObject(60001, 1);
  ASSERT_NE(house, nullptr) << "the kennel stands";
  // The building on the map and the player's record are separate, and a house missing from the
  // record would not be saved.
  EXPECT_NE(r.app().UserFarm().GetObjectData(60001, false), nullptr) << "and is saved";
  ASSERT_NE(house->petObejct, nullptr);
  EXPECT_EQ(house->petObejct->CurrentPetId(), 16);
  EXPECT_FALSE(r.farm->isBuilding);
  // Asked again once it stands, the puppy starts there at once.
  house->petObejct->StopPetAnimation();
  // The flag is still true from the first arrival and has to be cleared before it can tell about
  // the second.
  done = false;
  r.Arrive({16}, &done);
  // A tenth of a second is enough only if the routine skips the build, for which the first arrival
  // was given up to 60 seconds.
  r.Run(0.1f);
  EXPECT_TRUE(done);
  EXPECT_EQ(house->petObejct->CurrentPetId(), 16);
}

}  // namespace
}  // namespace cardstead
