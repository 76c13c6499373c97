/*
 * Puts the skin ring into the farm scene and carries a choice made on it over to the map. A choice
 * reaches OnChangeObjectSkin through the ring's callback, which starts a routine that shrinks the
 * old object away and adds a new one from the same step. SkinResFor decides which resource a step
 * is drawn with, checking the saved choice against the skin table and what the player owns.
 * ShowSkinHelpPopup leads the player to the ring instead, by way of the help popup and a camera
 * move.
 */
#include <memory>

#include "app/app_manager.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "farm/farm_manager.h"
#include "farm/hub/farm_hub_lobby.h"
#include "farm/pets/ag_pet_object.h"
#include "farm/skin/ag_skin_select.h"
#include "farm/skin/skin_popups.h"
#include "foundation/data_manager.h"

namespace cardstead {

namespace {
constexpr float kShrinkSeconds = 0.2f, kHelpCameraSeconds = 0.7f;
}

bool FarmManager::CreateSkinSelectUI() {
  if (skinSelectUI || !transUIRoot) return false;
  // The instance is kept in a local until its component is found, so skinSelectUI is set only to a
  // usable ring and a failed attempt leaves nothing under the UI root. False also comes back when
  // a ring already exists.
  engine::GameObject* made = engine::Instantiate("Farms/AgSkinSelect", transUIRoot.get());
  AgSkinSelect* ring = made ? made->GetComponent<AgSkinSelect>() : nullptr;
  if (!ring) {
    engine::Log::Warning("farm: no skin ring at Farms/AgSkinSelect; skins cannot be chosen on the map");
    if (made) engine::Destroy(made);
    return false;
  }
  skinSelectUI = ring;
  ring->farmManager = this;
  engine::Ref<FarmManager> self(this);
  ring->onChangeSkinSlect = [self](AgSkinSelect* r) {
    if (self) self->OnChangeObjectSkin(r);
  };
  return true;
}

// Besides returning the resource, this fills `skin` only when the result is that skin's own; each
// fallback to step.res leaves it empty. With skin_check false it also writes: the object's saved
// choice is set to 0. Steps outside the two skin categories return before the saved choice is read
// or changed.
std::string FarmManager::SkinResFor(const ExportFarmStep& step, bool skin_check, std::optional<ExportFarmSkin>& skin) {
  skin.reset();
  if (step.cate != FARM_CATE::SKIN && step.cate != FARM_CATE::EVENT_SKIN) return step.res;
  AppManager* app = AppManager::Instance();
  if (!app) return step.res;
  UserFarmData& farm = app->UserFarm();
  if (!skin_check) {
    farm.SetSkinObject(step.oid, 0);
    return step.res;
  }
  const UserObjectSkin* choice = farm.GetSkinObject(step.oid, true);
  if (!choice || choice->skinId == 0) return step.res;
  // A saved choice the player does not own, or without a row, shows the plain look.
  const DataManager* data = DataManager::Instance();
  const ExportFarmSkin* row = data ? data->GetFarmSkinData(choice->skinId) : nullptr;
  if (!row || row->oid != step.oid || !farm.HasSkinItem(row->id) || row->res.empty()) return step.res;
  skin = *row;
  return row->res;
}

void FarmManager::OnChangeObjectSkin(AgSkinSelect* ring) {
  if (!ring) return;
  // The routine gets its own reference to the object, so it does not depend on the ring still
  // pointing at it once HideUI has run. The ring is hidden even when nothing was selected.
  if (ring->CurrentObject() && ring->selectSkinData) StartRoutine(ChangeObjectSkinRoutine(ring->CurrentObject()));
  ring->HideUI(false);
}

engine::Routine FarmManager::ChangeObjectSkinRoutine(engine::Ref<AgObject> object) {
  co_await engine::NextFrame();
  if (!object || !object->farmStepData) co_return;
  // A copy, because the object that owns the step data is removed below while the step is still
  // needed to build its replacement.
  const ExportFarmStep step = *object->farmStepData;
  // Flags shared with callbacks that may outlive this routine.
  auto shrunk = std::make_shared<bool>(false);
  engine::Tweens::DOScale(object->transform(), 0.01f, kShrinkSeconds).OnComplete([shrunk] { *shrunk = true; });
  while (!*shrunk && object) co_await engine::NextFrame();
  if (object) RemoveFarmObject(object.get());
  AgObject* made = AddFarmObject(&step, true);
  if (!made) co_return;
  auto changed = std::make_shared<bool>(false);
  made->PlayChangeAnimation([changed] { *changed = true; });
  engine::Ref<AgObject> ref(made);
  while (!*changed && ref) co_await engine::NextFrame();
}

void FarmManager::ShowSkinHelpPopup(int skin_id, bool show_popup) {
  const DataManager* data = DataManager::Instance();
  const ExportFarmSkin* row = data ? data->GetFarmSkinData(skin_id) : nullptr;
  if (!row) {
    engine::Log::Warning("farm: skin " + std::to_string(skin_id) + " has no row; no skin help is shown");
    return;
  }
  const int oid = row->oid;
  UserFarmData* farm = CurrentUserFarm();
  if (!farm) return;
  if (!farm->IsBuildComplete(oid, 1)) {
    if (auto* alert = dynamic_cast<UIPopupSeasonSkinAlert*>(UIPopupBase::Push("ui_popup_seasonskin_alert"))) {
      alert->Init(oid);
      alert->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
    }
    return;
  }
  // Handed to the popup as a callback, so it can run much later and looks up the object and the
  // ring afresh then. As long as the manager lives, each way out of it ends in the lobby's check,
  // either at once or when the camera arrives.
  engine::Ref<FarmManager> self(this);
  auto ringOnObject = [self, oid] {
    if (!self) return;
    IFarmHubLobby* lobby = FarmHubLobby();
    AgObject* object = self->GetFarmObject(oid);
    AgSkinSelect* ring = self->skinSelectUI.get();
    if (!object || object == self->nextBuildObject.get() || !ring) {
      if (lobby) lobby->SeaonEventOffCheck();
      return;
    }
    ring->ShowUI(object);
    UICameraZoom* zoom = self->cameraZoom.get();
    if (!zoom) {
      if (lobby) lobby->SeaonEventOffCheck();
      return;
    }
    // Camera touch stays off during the 0.7 second move, and the arrival callback turns it back
    // on.
    zoom->IsCanTouch = false;
    zoom->SetCameraPosition(object->transform().position(), false,
                            [self] {
                              if (self && self->cameraZoom) self->cameraZoom->IsCanTouch = true;
                              if (IFarmHubLobby* l = FarmHubLobby()) l->SeaonEventOffCheck();
                            },
                            kHelpCameraSeconds);
  };
  if (!show_popup) {
    ringOnObject();
    return;
  }
  UIPopupBase* help = UIPopupBase::Push("ui_popup_skinhelp");
  // Without the popup there is no close message to wait for, so the ring is opened directly.
  if (!help) {
    ringOnObject();
    return;
  }
  help->onPopupMessage = [ringOnObject](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    ringOnObject();
  };
}

}  // namespace cardstead
