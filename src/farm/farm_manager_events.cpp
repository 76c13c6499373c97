#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/main_scene_event_handler.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_popup_base.h"
#include "farm/farm_scene_switches.h"

namespace cardstead {

using farm_switches::SetBackKey;
using farm_switches::Run;
using farm_switches::SetTouch;

namespace {
constexpr float kEventZoom = 1.7f, kChallengeZoom = 0.8f, kAchieveZoom = 1.0f;
constexpr int32_t kChallengeFirst = 11000, kChallengeLast = 11999, kChallengeZoomId = 11011, kAchieveZoomId = 40001;
constexpr int32_t kNewYearFirst = 20001;

const ExportFarmStep* EventRow(int32_t oid, int32_t step) {
  const DataManager* data = DataManager::Instance();
  const ExportFarmStep* row = data ? data->GetFarmStep(oid, step) : nullptr;
  return row && FarmManager::IsEventObject(row->cate) ? row : nullptr;
}

// Marks a show's turn over however its routine ends.
struct TurnDone {
  engine::Ref<FarmManager> farm;
  int* served;
  int ticket;
  ~TurnDone() {
    if (farm) *served = std::max(*served, ticket + 1);
  }
};
}  // namespace

engine::Routine FarmManager::WaitShowTurn(int ticket) {
  while (isBuilding || showTicketServed_ != ticket) co_await engine::NextFrame();
}

void FarmManager::ExecuteBuildEventObject(int step_id, std::function<void()> onComplete, bool isUpgrade) {
  eventBuilds.push_back({step_id, isUpgrade ? 1 : 0});
  const DataManager* data = DataManager::Instance();
  const ExportFarmStep* row = data ? data->GetFarmStepById(step_id) : nullptr;
  // Nothing to build: the caller goes on at once rather than waiting for a show that never comes.
  if (!row) return Run(onComplete);
  StartRoutine(BuildEventObjectRoutine(row->oid, row->step, std::move(onComplete), isUpgrade));
}

void FarmManager::ExecuteNewYearObject(int step_id, std::function<void()> onComplete, bool isUpgrade) {
  newYearBuilds.push_back({step_id, isUpgrade ? 1 : 0});
  UserFarmData* farm = CurrentUserFarm();
  if (farm) {
    farm->AddNewYearObject(step_id);
    if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  }
  const DataManager* data = DataManager::Instance();
  const ExportFarmStep* row = data ? data->GetFarmStepById(step_id) : nullptr;
  if (!row || !farm) return Run(onComplete);
  // The look already stands or is on its way: owning it again builds nothing (its popup would
  // grant the stars twice).
  if (GetFarmObject(row->oid, row->step) || std::ranges::find(pendingNewYear_, step_id) != pendingNewYear_.end())
    return Run(onComplete);
  if (farm->GetObjectData(row->oid, false)) {
    AgObject* standing = GetFarmObject(row->oid);
    if (!standing) return Run(onComplete);
    standing->farmStepData = *row;
    pendingNewYear_.push_back(step_id);
    StartRoutine(BuildNewYearObjRoutine(engine::Ref<AgObject>(standing), std::move(onComplete)));
    return;
  }
  StartRoutine(BuildEventObjectRoutine(row->oid, row->step, std::move(onComplete), isUpgrade));
}

engine::Routine FarmManager::BuildEventObjectRoutine(int32_t oid, int32_t step, std::function<void()> onComplete,
                                                     bool isUpgrade) {
  engine::Ref<FarmManager> self(this);
  const int ticket = showTicketNext_++;
  TurnDone turn{self, &showTicketServed_, ticket};
  // A building bought meanwhile waits for the running show instead of being lost.
  co_await WaitShowTurn(ticket);
  if (!self) co_return;

  // 1-2. The row, and the object made for it, hidden.
  const ExportFarmStep* found = EventRow(oid, step);
  if (!found || GetFarmObject(oid, step)) co_return Run(onComplete);
  const ExportFarmStep row = *found;
  if (row.cate == FARM_CATE::EVENT_SKIN)
    if (UserFarmData* farm = CurrentUserFarm()) farm->SetSkinObject(oid, 0);
  AgObject* made = AddFarmObject(&row, false);
  if (!made) co_return Run(onComplete);
  engine::Ref<AgObject> built(made);
  made->SetVisible(false);

  // 3. The scene is locked for the show.
  isBuilding = true;
  if (IFarmLobby* lobby = FarmLobby()) lobby->SetSideUIVisible(false);
  SetTouch(false);
  UICameraZoom* zoom = cameraZoom.get();
  if (zoom) zoom->IsCanTouch = false;
  SetNpcActive(false);
  SetBackKey(false);
  if (zoom) zoom->isBoundsCheck = false;

  // 4-6. The camera goes there; the ground piece uncovers.
  const float toZoom = row.id == kChallengeZoomId ? kChallengeZoom : row.id == kAchieveZoomId ? kAchieveZoom : kEventZoom;
  if (zoom) {
    zoom->SetCameraZoomSize(toZoom, false, {}, 0.5f);
    zoom->SetCameraPosition(made->transform().position(), false, {}, 0.7f);
  }
  co_await engine::Seconds(1.0f);
  if (!self || !built) co_return;
  if (SetUnlockBackgroundTween(row.bg_id, 0.7f)) {
    co_await engine::Seconds(0.7f);
    if (!self || !built) co_return;
  }

  // 7. An upgrade replaces the step before it.
  if (AgObject* previous = isUpgrade ? GetFarmObject(oid, step - 1) : nullptr) {
    previous->ResetProductTime();
    engine::Tweens::DOScale(previous->transform(), 0.01f, 0.2f);
    engine::Ref<AgObject> old(previous);
    co_await engine::Seconds(0.2f);
    if (!self || !built) co_return;
    if (old) RemoveFarmObject(old.get());
  }

  // 8-10. It rises with its sound; spent, saved and reported in the same frame.
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->MuteBgmnShortbgm(4.3f);
    const bool challenge = row.id >= kChallengeFirst && row.id <= kChallengeLast;
    sound->PlayOneShot(challenge ? EFFECT::CHALLENGE_BUILD : EFFECT::QUEST_CLEAR, AUDIO_MIXER_CHILD::Effect);
  }
  auto risen = std::make_shared<bool>(false);
  made->SetVisible(true);
  made->BuildUpgrade([self, built, risen] {
    *risen = true;
    if (self && built) self->MoveObjectUnlockBackground(built.get());
  });
  AppManager* app = AppManager::Instance();
  if (row.cost > 0) {
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendCurrency("quest_complete", false, -row.cost, 0, 0, 0);
    if (app) app->AddCoin(-row.cost, true, true);
  }
  if (app) app->UserInfoSave();
  if (AppEventLog* attribution = AppEventLog::Instance()) attribution->SendEvent(APP_EVENT::FARM_EVENT, row.id);
  while (self && built && !*risen) co_await engine::NextFrame();
  if (!self || !built) co_return;

  // 11-12. Its pet moves in; fireworks.
  if (const DataManager* data = DataManager::Instance())
    if (const ExportFarmPets* pet = data->GetFarmPetsByStepId(row.id)) PetObjectAniHome(pet->id, built.get());
  co_await EffectFireworks(engine::Ref<engine::GameObject>(built->gameObject()));
  if (!self) co_return;

  // 13-14. The stars and the story.
  // 13-16. The stars and the story, then back to the whole farm; everything is handed back.
  co_await EventShowEnd(row, !(row.breward < 1 && (row.id < kNewYearFirst || IsAchieveObject(row.id))));
  if (!self) co_return;
  Run(onComplete);
}

engine::Routine FarmManager::BuildNewYearObjRoutine(engine::Ref<AgObject> object, std::function<void()> onComplete) {
  engine::Ref<FarmManager> self(this);
  const int ticket = showTicketNext_++;
  TurnDone turn{self, &showTicketServed_, ticket};
  const int32_t pendingId = object && object->farmStepData ? object->farmStepData->id : 0;
  struct Unpend {
    engine::Ref<FarmManager> farm;
    int32_t id;
    ~Unpend() {
      if (farm) std::erase(farm->pendingNewYear_, id);
    }
  } unpend{self, pendingId};
  // The upgrade waits its turn like the other shows.
  co_await WaitShowTurn(ticket);
  co_await engine::NextFrame();
  if (!self) co_return;
  if (!object || !object->farmStepData) co_return Run(onComplete);
  const ExportFarmStep row = *object->farmStepData;

  // 2. Locked; the new look made beside the old one, hidden.
  isBuilding = true;
  if (IFarmLobby* lobby = FarmLobby()) lobby->SetSideUIVisible(false);
  SetTouch(false);
  UICameraZoom* zoom = cameraZoom.get();
  if (zoom) zoom->IsCanTouch = false;
  SetNpcActive(false);
  SetBackKey(false);
  AgObject* made = AddFarmObject(&row, true);
  engine::Ref<AgObject> look(made);
  if (made) made->SetVisible(false);

  // 3. The camera goes to it.
  auto arrived = std::make_shared<bool>(!zoom || !made);
  if (zoom && made) {
    zoom->isBoundsCheck = false;
    zoom->SetCameraZoomSize(kEventZoom, false, {}, 0.5f);
    zoom->SetCameraPosition(made->transform().position(), false, [arrived] { *arrived = true; }, 0.7f);
  }
  for (float waited = 0; self && !*arrived && waited < 2.0f; waited += engine::Time::deltaTime())
    co_await engine::NextFrame();
  if (!self) co_return;

  // 4. The old look shrinks away and the new one rises; without the new look's art the old one
  // stays rather than leaving an empty place.
  if (object && look) {
    engine::Tweens::DOScale(object->transform(), 0.01f, 0.2f);
    co_await engine::Seconds(0.2f);
    if (!self) co_return;
    if (object) RemoveFarmObject(object.get());
  }
  if (AgObject* shown = look.get()) {
    auto risen = std::make_shared<bool>(false);
    shown->SetVisible(true);
    shown->BuildUpgrade([risen] { *risen = true; });
    while (self && look && !*risen) co_await engine::NextFrame();
    if (!self) co_return;
  }

  // 5. Its sound, the save, fireworks.
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->MuteBgmnShortbgm(4.3f);
    sound->PlayOneShot(EFFECT::QUEST_CLEAR, AUDIO_MIXER_CHILD::Effect);
  }
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  if (look) co_await EffectFireworks(engine::Ref<engine::GameObject>(look->gameObject()));
  if (!self) co_return;

  // 6. The popup (a New-Year row always shows it), the story, back and unlocked.
  co_await EventShowEnd(row, !(row.breward < 1 && row.id < kNewYearFirst));
  if (!self) co_return;
  Run(onComplete);
}

// The end both event shows share: the popup with its stars when the row shows one, the story, then
// the whole farm and the scene handed back.
engine::Routine FarmManager::EventShowEnd(ExportFarmStep row, bool showPopup) {
  engine::Ref<FarmManager> self(this);
  if (showPopup) {
    SetTouch(true);
    SetBackKey(true);
    OpenBuildPopup(row, true);
    co_await WaitNoPopup();
    if (!self) co_return;
    SetTouch(false);
    SetBackKey(false);
    co_await engine::Seconds(0.5f);
    if (!self) co_return;
  }
  if (row.scenario_id > 0) {
    co_await ShowStory(row.scenario_id);
    if (!self) co_return;
  }
  co_await HandBackScene();
  if (!self) co_return;
  isBuilding = false;
  if (IFarmLobby* lobby = FarmLobby()) {
    lobby->SetLobbyCanTouch(true);
    lobby->SetSideUIVisible(true);
  }
}

void FarmManager::BuildEventObjectQuick(int32_t oid, int32_t step, std::function<void()> onComplete) {
  quickBuilds.push_back({oid, step});
  const ExportFarmStep* row = EventRow(oid, step);
  if (!isBuilding && row && !GetFarmObject(oid, step)) {
    if (row->cate == FARM_CATE::EVENT_SKIN)
      if (UserFarmData* farm = CurrentUserFarm()) farm->SetSkinObject(oid, 0);
    if (AgObject* made = AddFarmObject(row, false)) {
      made->SetVisible(false);
      SetUnlockBackgroundTween(row->bg_id, 0.01f);
      made->SetVisible(true);
      engine::Ref<FarmManager> self(this);
      engine::Ref<AgObject> built(made);
      made->BuildUpgrade([self, built] {
        if (self && built) self->MoveObjectUnlockBackground(built.get());
      });
    }
  }
  // The arrival's road presentation waits for the camera to come back.
  if (UICameraZoom* camera = cameraZoom.get()) camera->isBoundsCheck = camera->IsCanTouch = true;
  Run(onComplete);
}

}  // namespace cardstead
