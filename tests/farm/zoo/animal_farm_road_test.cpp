/*
 * Checks when a tap on the zoo's road panel starts the horse farm build, and where the panel
 * stands without a road. The rig puts the road on an empty farm at a given quest and hangs the
 * panel under the farm's UI root; the tests then call the panel directly and read the build
 * requests that FarmManager has noted.
 */
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "farm/farm_manager.h"
#include "farm/farm_test_kit.h"
#include "farm/zoo/ag_animal_farm_road.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

struct PanelRig {
  testing_support::TempDir dir;
  // Members are built in this order: the engine needs the directory's path, and the stage and
  // FarmManager below need the engine.
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(720, 1280);
  FarmManager* farm = FarmManager::Instance();
  AgAnimalFarmPanel* panel = nullptr;
  explicit PanelRig(int quest) {
    farm->UnloadFarmMap();
    farm->SetLastBuildID(quest);
    farm->AddFarmObject(DataManager::Instance()->GetFarmStepById(30001), true);
    engine::GameObject* go = engine::GameObject::Create("AgAnimalFarmPanel", farm->transUIRoot.get());
    // The child must exist before the component is added, since the tests read panel->finger and
    // the rig never sets it.
    engine::GameObject::Create("Finger", go);
    panel = go->AddComponent<AgAnimalFarmPanel>();
  }
  // Runs before the members go, so popups close while the engine still exists.
  ~PanelRig() { UIPopupBase::Clear(); }
};

TEST(AnimalFarmPanel, ATapAtQuest25DoesNothingAndAt26BuildsTheHorseFarm) {
  {
    // Scoped so that this rig is gone before the next one sets up the same FarmManager.
    PanelRig r(25);
    ASSERT_TRUE(r.panel->ag_object);
    EXPECT_TRUE(r.panel->finger->activeSelf());
    r.panel->OnClick();
    EXPECT_TRUE(r.farm->eventBuilds.empty());
  }
  PanelRig r(26);
  r.panel->OnClick();
  ASSERT_EQ(r.farm->eventBuilds.size(), 1u);
  EXPECT_EQ(r.farm->eventBuilds[0], (FarmManager::Request{30002, 1})) << "an upgrade of the road";
  EXPECT_FALSE(r.panel->finger->activeSelf());
  // The build's show runs (its story answered), then the zoo's help opens.
  for (int i = 0; i < 3000 && !UIPopupBase::GetPopupTagName("ui_popup_zoo_help"); ++i) {
    r.engine.Step(1);
    // Looked up again after the step: the help may just have opened, and answering it would close
    // the popup the test waits for.
    if (UIPopupBase* shown = UIPopupBase::CurrentPopup(); shown && !UIPopupBase::GetPopupTagName("ui_popup_zoo_help"))
      shown->OnMessageParam(UIPopupMsg::Ok, 0, {});
  }
  EXPECT_EQ(UIPopupBase::PopupCount(), 1) << "the zoo's help follows the build";
  r.panel->OnClick();
  EXPECT_EQ(r.farm->eventBuilds.size(), 1u) << "not while a popup is open";
}

TEST(AnimalFarmPanel, WithoutTheRoadThePanelStandsOffScreen) {
  PanelRig r(26);
  r.farm->UnloadFarmMap();
  // The panel was placed while the road stood, so it has to be set up again once the map is empty.
  r.panel->init();
  EXPECT_FALSE(r.panel->OnChangePosition());
  EXPECT_FLOAT_EQ(r.panel->transform().position().x, 999);
}

}  // namespace
}  // namespace cardstead
