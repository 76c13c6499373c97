/*
 * Checks that the animal enclosure shows the models its saved record names, and that arrivals,
 * departures, adoption and growth change the right place. The rig writes animal rows and one horse
 * farm record, builds the enclosure's object tree while switched off, then switches it on and lets
 * it fill. Tests either call the enclosure directly or go through FarmManager's animations, which
 * lock touch while they play and need frames to finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app_manager.h"
#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "farm/farm_manager.h"
#include "farm/zoo/ag_animal_farm.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

constexpr int kBaby = 101, kBay = 102, kGrey = 103;

// A horse farm's enclosure as its template lays it out: four adult places and the baby's, each
// with its clip list and a "root" for the models; the horses of the fixture table.
struct ZooRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  FarmManager* farm = FarmManager::Instance();
  AppManager* app = AppManager::Instance();
  engine::GameObject* holder = engine::GameObject::Create("holder");
  AgAnimalFarm* enclosure = nullptr;

  // `outdoor` holds one animal id per place and `baby` the baby's id; -1 means nobody there. The
  // vector may be longer than the four places, which one test relies on.
  explicit ZooRig(std::vector<int> outdoor, int baby) {
    DataManager* data = DataManager::Instance();
    // Bay and grey have the same weight and the same model name, so only their ids tell them
    // apart. The chicken row belongs to another kind.
    data->exportZooAnimalList = {{kBaby, AnimalType::HORSE, 0, 0, "fixture_horse"},
                                 {kBay, AnimalType::HORSE, 1, 0, "fixture_horse"},
                                 {kGrey, AnimalType::HORSE, 1, 0, "fixture_horse"},
                                 {201, AnimalType::CHICKEN, 1, 0, "fixture_horse"}};
    ZooData zoo;
    zoo.aType = AnimalType::HORSE;
    zoo.outSlot = std::move(outdoor);
    zoo.babyType = baby;
    // The record is complete before the enclosure is switched on, as its places are filled from
    // it.
    app->UserInfo().farmZoo.zooDataList = {zoo};
    // Off while the tree is built, so the enclosure comes to life with the five places already
    // under it.
    holder->SetActive(false);
    engine::GameObject* go = engine::GameObject::Create("obj_30001_2", holder);
    engine::GameObject* root = engine::GameObject::Create("Root", go);
    for (std::string name : {"pet_01", "pet_02", "pet_03", "pet_04", "pet_baby"}) {
      engine::GameObject* slot = engine::GameObject::Create(name, root);
      slot->AddComponent<engine::Animation>();
      engine::GameObject* r = engine::GameObject::Create("root", slot);
      // Stands for the model a template leaves in a place; the first test expects it to be gone.
      engine::GameObject::Create("placeholder", r);
    }
    enclosure = go->AddComponent<AgAnimalFarm>();
    holder->SetActive(true);
    engine.Step(30);
  }
};

TEST(AnimalFarm, FourAdultsAndABabyShowFiveModelsAndOneIdStandsInTwoPlaces) {
  ZooRig r({kBay, kGrey, kBay, kGrey}, kBaby);
  ASSERT_NE(r.enclosure, nullptr);
  EXPECT_EQ(r.farm->GetCurAnimalFarm(AnimalType::HORSE), r.enclosure);
  EXPECT_EQ(r.enclosure->ShownModels(), 5);
  // Places are found by animal id, so a repeated id gives several: bay stands in places 0 and 2,
  // grey in 1 and 3.
  EXPECT_EQ(r.enclosure->SlotsOf(kBay).size(), 2u);
  EXPECT_EQ(r.enclosure->SlotsOf(kGrey).size(), 2u);
  EXPECT_EQ(r.enclosure->realSlotID.at(AgAnimalFarm::babyIndex), kBaby);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(r.enclosure->adultSlot[static_cast<size_t>(i)]->transform().Find("placeholder"), nullptr)
        << "the template's placeholders go";
  // The pool: one model per place, reused when the enclosure is switched on again.
  r.holder->SetActive(false);
  // Counted again after switching off and on, where a model made anew beside the old one would
  // give more than five.
  r.holder->SetActive(true);
  r.engine.Step(2);
  EXPECT_EQ(r.enclosure->ShownModels(), 5);
}

TEST(AnimalFarm, FullPlacesRefuseArrivalsAndOnlyOneOfTwoLeaves) {
  ZooRig r({kBay, kGrey, kBay, kGrey}, -1);
  EXPECT_EQ(r.enclosure->ShownModels(), 4);
  r.enclosure->ChangeAnimal(kGrey);
  EXPECT_EQ(r.enclosure->ShownModels(), 4) << "no free place";
  // An id that stands nowhere must leave the four models alone, by the animated way as by the
  // immediate one.
  r.enclosure->PlayOutAnimalAnimation(999);
  r.enclosure->SlotOutByChange(999);
  r.engine.Step(30);
  EXPECT_EQ(r.enclosure->ShownModels(), 4);
  r.enclosure->PlayOutAnimalAnimation(kBay);
  // The place still counts as bay's until the shrinking ends, somewhere between 10 and 30 frames.
  // Only one of the two bays goes.
  r.engine.Step(10);
  EXPECT_EQ(r.enclosure->SlotsOf(kBay).size(), 2u) << "still shrinking";
  r.engine.Step(20);
  EXPECT_EQ(r.enclosure->SlotsOf(kBay).size(), 1u);
  r.enclosure->SlotOutByChange(kGrey);
  EXPECT_EQ(r.enclosure->SlotsOf(kGrey).size(), 1u) << "at once";
  // Four models less one bay and one grey leaves two, so the grey that arrives next finds a free
  // place.
  EXPECT_EQ(r.enclosure->ShownModels(), 2);
  r.enclosure->ChangeAnimal(kGrey);
  EXPECT_EQ(r.enclosure->SlotsOf(kGrey).size(), 2u);
}

TEST(AnimalFarm, ASavedPlaceNamingNoAnimalOrPastTheFourthStaysEmpty) {
  // Must come before the rig, because the warning is written while the rig's constructor fills the
  // enclosure.
  testing_support::LogCapture log;
  ZooRig r({999, kBay, -1, 999, kGrey, kGrey}, 998);
  EXPECT_EQ(r.enclosure->ShownModels(), 1) << "999 has no row, the fifth place is past the four";
  EXPECT_EQ(r.enclosure->SlotsOf(kBay).size(), 1u);
  // Three saved values have no row, 999 twice and the baby 998, yet a single warning is expected.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no row; its place stays empty"), 1) << "said once";
}

TEST(AnimalFarm, AnAdoptionPutsTheBabyInItsPlaceAndTheFeedingMovesTheAdultOut) {
  ZooRig r({kBay, -1, -1, -1}, -1);
  EXPECT_EQ(r.enclosure->ShownModels(), 1);
  // The record changes first; the animation then shows the baby it finds there.
  r.app->UserInfo().farmZoo.zooDataList[0].babyType = kBaby;
  r.farm->PlayAdoptAnimation(AnimalType::HORSE);
  EXPECT_EQ(r.farm->animalAnis.back(), (FarmManager::Request{1, -1}));
  r.engine.Step(10);
  // Ten frames in, the animation is still running: its place is marked busy and touch stays locked
  // until the end.
  EXPECT_TRUE(r.enclosure->isPlaySlotAnimation[AgAnimalFarm::babyIndex]) << "the baby place is busy";
  EXPECT_FALSE(r.app->IsTouchUsed());
  r.engine.Step(120);
  EXPECT_EQ(r.enclosure->realSlotID.at(AgAnimalFarm::babyIndex), kBaby);
  EXPECT_TRUE(r.app->IsTouchUsed());
  UIPopupBase::Clear();

  // The baby grew into the grey horse (the growth put it in the herd): it goes outdoors in the
  // first free place.
  r.app->UserInfo().farmZoo.zooDataList[0].babyType = -1;
  // Only the herd is written here. The outdoor place is left to the feeding animation, which is
  // what the check on outSlot below proves.
  r.app->UserInfo().farmZoo.zooDataList[0].adultAnimalDic.Set(kGrey, 1);
  r.farm->PlayFeedingAnimation(AnimalType::HORSE, kGrey);
  r.engine.Step(90);
  // Closing one popup may let the next one open, so this goes on, a frame at a time, until none is
  // left.
  while (UIPopupBase::PopupCount() > 0) {
    UIPopupBase::Clear();
    r.engine.Step(1);
  }
  r.engine.Step(150);
  EXPECT_EQ(r.enclosure->SlotsOf(kGrey).size(), 1u);
  // Place 0 holds the bay, so the first free one is 1.
  EXPECT_EQ(r.app->UserInfo().farmZoo.zooDataList[0].outSlot[1], kGrey);
  EXPECT_TRUE(r.app->IsTouchUsed());
}

}  // namespace
}  // namespace cardstead
