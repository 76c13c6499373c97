// The standalone special mission popup.
#include "farm/petmission/ui_popup_pets_mission.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

namespace pets_mission_popup {
// Gathers the children before destroying them, since DestroyImmediate shortens the child list and
// an index loop over it would skip every other item. Destroying at once also means the Reposition
// calls later in the same Refresh lay out just the new items.
void Clear(engine::UIGrid* grid) {
  if (!grid) return;
  std::vector<engine::GameObject*> doomed;
  for (int i = 0; i < grid->transform().childCount(); ++i) doomed.push_back(grid->transform().GetChild(i)->gameObject());
  for (engine::GameObject* go : doomed) engine::DestroyImmediate(go);
}
}  // namespace pets_mission_popup

void UIPopupPetsMission::OnAwake() {
  engine::Transform& t = transform();
  prefab_pets = ResourceHelper::LoadAssetPrefab(pet_mission::kStripTemplate);
  prefab_mission = ResourceHelper::LoadAssetPrefab(pet_mission::kGoalTemplate);
  ui_bg = Child<engine::UISprite>(t, "ui_bg");
  // Must be read before Refresh grows the frame. Refresh computes each height from this value, so
  // repeated calls do not add up.
  if (ui_bg) baseHeight = ui_bg->height();
  ui_title = Child<engine::UILabel>(t, "ui_bg/ui_title");
  ui_subject = Child<engine::UILabel>(t, "ui_bg/ui_subject");
  grid_pets = Child<engine::UIGrid>(t, "ui_anchor/grid_pets");
  grid_mission = Child<engine::UIGrid>(t, "ui_anchor/grid_mission");
  btn_ok = Node(t, "ui_btn/btn_ok");
  btn_reward = Node(t, "ui_btn/btn_reward");
  // The handlers hold a Ref and test it, so a click that arrives after the popup is gone does
  // nothing.
  engine::Ref<UIPopupPetsMission> self(this);
  if (btn_ok)
    UIButtonEvent::Get(btn_ok.get())->AddClickEvent([self] {
      if (self) self->OnClickOk();
    });
  if (btn_reward)
    UIButtonEvent::Get(btn_reward.get())->AddClickEvent([self] {
      if (self) self->OnClickReward();
    });
  // A tap on the background counts as OK and so closes with the cancel result, even while the
  // reward button is showing.
  SetOnClickBackground([self] {
    if (self) self->OnClickOk();
  });
  // Runs just the first time the mission is seen. The flag is set and saved before the badges are
  // refreshed, so they are worked out from the new state.
  if (AppManager* app = AppManager::Instance(); app && !app->UserInfo().petMission.is_view) {
    app->UserInfo().petMission.is_view = true;
    app->UserInfoSave();
    pet_mission::RefreshLobbyBadges();
  }
  Refresh();
}

bool UIPopupPetsMission::IsComplete() const {
  AppManager* app = AppManager::Instance();
  return app && app->UserInfo().petMission.complete;
}

// Rebuilds the whole popup from the user's record. The old items and cached rows are dropped
// first, so when a manager is missing the method leaves empty grids and no current mission, not
// stale ones.
void UIPopupPetsMission::Refresh() {
  AppManager* app = AppManager::Instance();
  DataManager* data = DataManager::Instance();
  pets_mission_popup::Clear(grid_pets.get());
  pets_mission_popup::Clear(grid_mission.get());
  goalItems.clear();
  currentMission.reset();
  goals.clear();
  if (!app || !data) return;
  const UserPetMissionData& record = app->UserInfo().petMission;
  chainRows = data->GetPetMissionMainList(record.gid);
  // The record stores a chain id and a position, and the row whose num equals that position is the
  // current mission. If none matches, currentMission stays empty, no goals are loaded and
  // OnCloseComplete will not take a reward.
  for (const ExportPetMissionMain& row : chainRows)
    if (row.num == record.num) {
      currentMission = row;
      break;
    }
  if (currentMission) {
    if (ui_title) ui_title->SetText(pet_mission::Title(*currentMission));
    if (ui_subject) ui_subject->SetText(pet_mission::SubTitle(*currentMission));
    goals = data->GetPetMissionDataList(currentMission->id);
  }
  if (prefab_pets && grid_pets)
    for (const ExportPetMissionMain& row : chainRows) {
      engine::GameObject* item = engine::Instantiate(*prefab_pets, grid_pets->gameObject());
      // With record.num at 3, missions 1 and 2 come out Done, 3 Current and 4 Ahead. The chain is
      // never passed as cleared here.
      if (item) pet_mission::FillStripItem(*item, row, pet_mission::StateOf(row.num, record.num, false));
    }
  int itemHeight = 0;
  if (prefab_mission && grid_mission)
    for (size_t i = 0; i < goals.size(); ++i) {
      engine::GameObject* go = engine::Instantiate(*prefab_mission, grid_mission->gameObject());
      if (!go) continue;
      go->SetActive(true);
      auto* item = go->GetComponent<UIPetsMissionItem>();
      if (!item) item = go->AddComponent<UIPetsMissionItem>();
      // Progress is matched to goals by index, so both lists must keep the same order. A record
      // with no data, or with fewer values than goals, shows 0 for the rest.
      const int value = record.data && i < record.data->size() ? (*record.data)[i] : 0;
      item->SetMissionData(static_cast<int>(i), goals[i], value, false);
      engine::Ref<UIPopupPetsMission> self(this);
      // The goal's action and mode are copied to the popup before the message goes out, so its
      // receiver can already read them there.
      item->onPlay = [self](UIPetsMissionItem& goal) {
        if (!self || !goal.goalData) return;
        self->action = goal.goalData->action;
        self->gameMode = goal.goalData->mode;
        self->OnMessageParam(UIPopupMsg::Custom, 0, {});
      };
      goalItems.push_back(item);
      if (auto* w = go->GetComponent<engine::UIWidget>()) itemHeight = w->height();
    }
  if (grid_pets) grid_pets->Reposition();
  if (grid_mission) grid_mission->Reposition();
  if (ui_bg && !goals.empty()) {
    // The template frame has room for one goal, so only the extra ones add height. Three goals of
    // height 90 give 2 x 90 = 180: a base height of 400 becomes 580, and buttons at y -200 move to
    // -380. The height comes from the last item made, which assumes that all goal items are
    // equally tall.
    const int grown = itemHeight * static_cast<int>(goals.size() - 1);
    ui_bg->SetHeight(baseHeight + grown);
    ui_bg->ResetAndUpdateAnchors();
    // The buttons keep their place at the bottom of the frame.
    if (btn_ok && btn_ok->transform().parent()) {
      engine::Transform& btns = *btn_ok->transform().parent();
      // The starting y is stored once. Taking it again on a later Refresh would start from the
      // moved position and push the buttons further down each time.
      if (!btnBaseY) btnBaseY = btns.localPosition().y;
      engine::Vector3 at = btns.localPosition();
      at.y = *btnBaseY - static_cast<float>(grown);
      btns.SetLocalPosition(at);
    }
  }
  // Exactly one of the two buttons is shown: OK while the mission runs, the reward button once it
  // is complete.
  const bool complete = record.complete;
  if (btn_ok) btn_ok->SetActive(!complete);
  if (btn_reward) btn_reward->SetActive(complete);
}

void UIPopupPetsMission::OnClickOk() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

// Closes with the Ok result, which is what OnCloseComplete looks for before it takes the reward.
// OnClickOk closes with cancel instead.
void UIPopupPetsMission::OnClickReward() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupOk();
}

bool UIPopupPetsMission::OnKeyBack() {
  // Left to the scene while the reward waits, so it is not closed away by accident.
  if (IsComplete() || !IsKeyBackUsed()) return false;
  OnClickOk();
  return true;
}

// The reward is taken only if the popup closed with Ok, the record is still complete and a mission
// row was found. Completion is read again from the live record, since the popup shows the state
// from when it was filled. Any other close re-evaluates the missions through PetMissionUpdateAll.
void UIPopupPetsMission::OnCloseComplete() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  if (popupParam.msg != UIPopupMsg::Ok || !app->UserInfo().petMission.complete || !currentMission) {
    app->PetMissionUpdateAll();
    return;
  }
  pet_mission::TakeReward(*currentMission, {});
}

CARDSTEAD_REGISTER(engine::Register<UIPopupPetsMission>("UIPopupPetsMission").Inherits<UIPopupBase>());

}  // namespace cardstead
