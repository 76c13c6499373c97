/*
 * Plays the farm's build chain, turning coins into the next building with one show per step.
 * CheckFarmBuildRoutine looks at nextBuildObject, tells an untold story, and awaits
 * BuildObjectRoutine while the coins cover the cost. That show locks input, raises the hidden
 * built form, records the spending through BuildSpendAndRecord, sets up the next site and hands
 * the scene back. isBuilding keeps a second show out until the last popup has closed. The farm may
 * be destroyed during a wait, so routines that use its members afterwards hold a Ref to it and
 * test it on waking.
 */
#include <array>
#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/main_scene_event_handler.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/scene/ui_popup_farmbuild.h"
#include "farm/scene/ui_popup_farmclear.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_popup_push.h"
#include "farm/farm_scene_switches.h"

namespace cardstead {

using farm_switches::SetBackKey;
using farm_switches::SetTouch;

namespace {
constexpr float kShowZoom = 1.7f;
constexpr int kQuestSixComplete = 6, kQuestEightComplete = 8;

}  // namespace

// `onClosed` runs just before the popup is popped, so the popup is still current inside it. When
// the push fails, `onClosed` is dropped without being run.
bool FarmManager::OpenBuildPopup(const ExportFarmStep& row, bool complete, std::function<void()> onClosed) {
  UIPopupFarmBuild* popup = PushAppPopup<UIPopupFarmBuild>("ui_popup_farmbuild");
  if (!popup) return false;
  popup->onPopupMessage = [onClosed = std::move(onClosed)](UIPopupBase* p) {
    if (onClosed) onClosed();
    UIPopupBase::Pop(p);
  };
  popup->SetBuildData(&row, complete);
  return true;
}

// Returns at once when no popup is open, so a show whose popup could not be pushed goes on instead
// of hanging.
engine::Routine FarmManager::WaitNoPopup() {
  while (UIPopupBase::CurrentPopup()) co_await engine::NextFrame();
}

// Only starts the 0.7 second move; a caller that needs the camera in place waits for itself. The
// target is worked out for the bounds at zoom 1, not for the present zoom.
engine::Routine FarmManager::ZoomBackToOne() {
  UICameraZoom* zoom = cameraZoom.get();
  if (!zoom) co_return;
  const engine::Vector3 at = zoom->GetBoundsPosition(zoom->CameraPosition(), zoom->GetBoundsZoomSize(1));
  zoom->SetCameraMoveZoom(1, at, {}, 0.7f, engine::Ease::Linear);
}

engine::Routine FarmManager::HandBackScene() {
  engine::Ref<FarmManager> self(this);
  co_await ZoomBackToOne();
  // Matches the length of the zoom move, so the bounds check and touch come back only once the
  // camera has arrived.
  co_await engine::Seconds(0.7f);
  if (!self) co_return;
  if (UICameraZoom* zoom = cameraZoom.get()) zoom->isBoundsCheck = zoom->IsCanTouch = true;
  SetTouch(true);
  SetNpcActive(true);
  SetBackKey(true);
}

// For use inside a show that has input locked: it opens touch and the back key for the story, then
// locks both again. Nothing after the wait uses a member, so no Ref to the farm is needed.
engine::Routine FarmManager::ShowStory(int scenario_id) {
  SetTouch(true);
  SetBackKey(true);
  co_await ShowScenarioPopup(scenario_id, false, false);
  SetTouch(false);
  SetBackKey(false);
}

void FarmManager::CheckFarmBuild() { StartRoutine(CheckFarmBuildRoutine()); }

engine::Routine FarmManager::CheckFarmBuildRoutine() {
  ++farmBuildChecks;
  engine::Ref<FarmManager> self(this);
  // Each pass builds one step, and the show leaves the following step in nextBuildObject. With 250
  // coins and costs of 100, 120 and 90, two steps are built; the 30 coins left cover a third of
  // the last cost, and the loop ends.
  while (self) {
    AgObject* next = nextBuildObject.get();
    if (!next || !next->farmStepData) co_return;
    // Copied, because the object it comes from can be replaced or destroyed during the waits
    // below.
    const ExportFarmStep row = *next->farmStepData;
    UserFarmData* farm = CurrentUserFarm();
    // Stories are told in rising order. With 3 recorded, a step with story 4 plays it and records
    // 4, so the next check passes it by. Ids below 1 mean no story.
    if (farm && row.scenario_id >= 1 && row.scenario_id > farm->scenarioID) {
      if (UICameraZoom* zoom = cameraZoom.get())
        zoom->SetCameraMoveZoom(kShowZoom, next->transform().position(), {}, 0.7f, engine::Ease::OutQuad);
      co_await engine::Seconds(0.5f);
      if (!self) co_return;
      farm->scenarioID = row.scenario_id;
      co_await ShowScenarioPopup(row.scenario_id, false, false);
      if (!self) co_return;
      co_await ZoomBackToOne();
      co_await engine::Seconds(0.5f);
      if (!self) co_return;
    }
    // Too few coins: the bar moves to its new value, the notice of purchasable items gets its
    // chance, and the check ends.
    if (GetBuildProgress() < 1) {
      co_await engine::Seconds(0.5f);
      if (!self) co_return;
      OnChangeCoin(false);
      if (IFarmLobby* lobby = FarmLobby(); lobby && lobby->OpenUnlockItemNotice() && UIPopupBase::CurrentPopup())
        co_await WaitNoPopup();
      co_return;
    }
    // One show at a time: a check meeting a running show leaves the coins to it.
    if (isBuilding) co_return;
    co_await BuildObjectRoutine(row.oid, row.step);
    if (!self) co_return;
    if (IFarmLobby* lobby = FarmLobby(); lobby && lobby->OpenUnlockItemNotice() && UIPopupBase::CurrentPopup())
      co_await WaitNoPopup();
  }
}

// Runs without a wait, so nothing can come between the spending and the save. UserInfoSave follows
// both AddCoin and SetLastBuildID; saving earlier could keep the spent coins without the new quest
// number. During the product roll and the two icon checks, lastBuildID still holds the previous
// quest.
void FarmManager::BuildSpendAndRecord(const ExportFarmStep& row) {
  AppManager* app = AppManager::Instance();
  FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance();
  const int32_t cost = row.GetCostCoin();
  if (analytics) analytics->SendCurrency("quest_complete", false, -cost, 0, 0, 0);
  if (app) app->AddCoin(-cost, true, true);
  SetObjectProductRandom();
  FarmingIconCheck();
  DeliveryIconCheck(true);
  SetLastBuildID(row.id);
  if (app) app->UserInfoSave();
  const int32_t quest = lastBuildID;
  if (analytics) {
    analytics->SendQuestLog(quest);
    analytics->SendLog("QUEST", FirebaseAnalyticsManager::Params{{"level", quest}, {std::to_string(row.id), 1}});
  }
  AppEventLog* attribution = AppEventLog::Instance();
  if (attribution) attribution->SendEvent(APP_EVENT::FARM_QUEST, quest);
  // Quests 6 and 8 are reported here to both services; neither is in the table of
  // TNKCheckMMPEvent, so they are not sent twice.
  if (quest == kQuestEightComplete) {
    if (analytics) analytics->SendLog("QUEST_8_COMPLETE");
    if (attribution) attribution->SendEvent(APP_EVENT::FARM_QUEST_8_COMPLETE);
  } else if (quest == kQuestSixComplete) {
    if (analytics) analytics->SendLog("QUEST_6_COMPLETE");
    if (attribution) attribution->SendEvent(APP_EVENT::FARM_QUEST_6_COMPLETE);
  }
  TNKCheckMMPEvent(quest);
}

// The arguments are ignored: what gets built is whatever nextBuildObject holds when the routine
// starts.
engine::Routine FarmManager::BuildObjectRoutine(int32_t /*oid*/, int32_t /*step*/) {
  if (isBuilding) co_return;
  AgObject* built = nextBuildObject.get();
  if (!built || !built->farmStepData) co_return;
  engine::Ref<FarmManager> self(this);
  engine::Ref<AgObject> builtRef(built);
  const ExportFarmStep row = *built->farmStepData;
  AppManager* app = AppManager::Instance();

  // 1. Everything else stops while the show runs.
  if (IFarmLobby* lobby = FarmLobby()) lobby->SetSideUIVisible(false);
  isBuilding = true;
  SetTouch(false);
  if (UICameraZoom* zoom = cameraZoom.get()) zoom->IsCanTouch = false;
  SetNpcActive(false);
  SetBackKey(false);
  built->SetSortingGroupOrder();
  if (UICameraZoom* zoom = cameraZoom.get()) {
    // The bounds check stays off so that the camera can centre on the building; HandBackScene
    // turns it on again.
    zoom->isBoundsCheck = false;
    zoom->SetCameraZoomSize(kShowZoom, false, {}, 0.7f, engine::Ease::InOutQuad);
    zoom->SetCameraPosition(built->transform().position(), false, {}, 0.7f, engine::Ease::OutCirc);
  }
  co_await engine::Seconds(0.5f);
  if (!self || !builtRef) co_return;

  // 2-4. The bar fills, the site shrinks away and the built form rises.
  engine::Ref<AgProgress> bar = nextProgress;
  if (bar) bar->SetProgress(1, false);
  co_await engine::Seconds(1.3f);
  if (!self || !builtRef) co_return;
  // The site belongs to the bar, so without a bar there is none to shrink, and the show goes on
  // with the building alone.
  engine::Ref<AgObject> site = bar ? bar->constructObject : engine::Ref<AgObject>();
  if (bar) bar->SetVisibleUI(false);
  if (site) engine::Tweens::DOScale(site->transform(), 0.01f, 0.2f);
  co_await engine::Seconds(0.2f);
  if (!self || !builtRef) co_return;
  if (bar) bar->SetActive(false);
  // The shrink left the site at 0.01 of its size. The scale is put back once the bar has been
  // switched off.
  if (site) site->transform().SetLocalScale({1, 1, 1});
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->MuteBgmnShortbgm(4.3f);
    sound->PlayOneShot(EFFECT::QUEST_CLEAR, AUDIO_MIXER_CHILD::Effect);
  }
  built->SetVisible(true);
  // The callback may run after the farm or the building is gone, so it captures Refs and tests
  // both.
  built->BuildUpgrade([self, builtRef] {
    if (self && builtRef) self->MoveObjectUnlockBackground(builtRef.get());
  });

  // 5. Spent, recorded and saved in the same frame as the rise.
  BuildSpendAndRecord(row);
  co_await engine::Seconds(1.5f);
  if (!self || !builtRef) co_return;

  // 6-8. Fireworks, the stars, the pets the quest brings.
  co_await EffectFireworks(engine::Ref<engine::GameObject>(builtRef->gameObject()));
  // From here only the farm is tested: the built object is not used again, and `row` is a copy.
  if (!self) co_return;
  // Input is opened just for the reward popup and locked again once it has closed, because the
  // show is still running.
  if (row.breward >= 1) {
    SetTouch(true);
    SetBackKey(true);
    OpenBuildPopup(row, true);
    co_await WaitNoPopup();
    if (!self) co_return;
    SetTouch(false);
    SetBackKey(false);
    co_await engine::Seconds(1.0f);
    if (!self) co_return;
  }
  if (app && app->UserInfo().petCollection.UpdateData(PET_UNLOCK_TYPE::QUEST, row.id, true)) {
    SetTouch(true);
    co_await app->CheckPetsUnlock(PET_UNLOCK_TYPE::QUEST, row.id, true);
    if (!self) co_return;
    SetTouch(false);
  }

  // 9. The next construction rises with its story.
  if (CreateNextFarmObject(false)) {
    AgObject* next = nextBuildObject.get();
    const ExportFarmStep nextRow = next && next->farmStepData ? *next->farmStepData : ExportFarmStep{};
    if (nextRow.scenario_id > 0) {
      // Recorded before it is told, so the check loop finds this story already counted and does
      // not play it a second time.
      if (UserFarmData* farm = CurrentUserFarm()) farm->scenarioID = nextRow.scenario_id;
      co_await ShowStory(nextRow.scenario_id);
      if (!self) co_return;
    }
    if (UICameraZoom* zoom = cameraZoom.get(); zoom && nextBuildObject)
      zoom->SetCameraPosition(nextBuildObject->transform().position(), false, {}, 0.7f, engine::Ease::OutQuad);
    co_await engine::Seconds(1.0f);
    if (!self) co_return;
    // The wait is taken only when a tween was started; otherwise the show moves straight on to the
    // bar.
    if (SetUnlockBackgroundTween(nextRow.bg_id, 0.7f)) {
      co_await engine::Seconds(0.7f);
      if (!self) co_return;
    }
    if (AgProgress* nextBar = nextProgress.get()) {
      nextBar->SetActive(true);
      // The bar takes its coin value only when its build animation reports back, not while that is
      // playing.
      nextBar->PlayBuildAnimation([self] {
        if (self) self->OnChangeCoin(false);
      });
    }
    co_await engine::Seconds(2.5f);
    if (!self) co_return;
  }

  // 10-12. Back to the whole farm, and what comes next.
  co_await HandBackScene();
  if (!self) co_return;
  if (AgObject* next = nextBuildObject.get(); next && next->farmStepData) {
    // Offers the next step as not yet complete. Closing the offer after quest 1 marks the start of
    // quest 2 in the funnel; after later quests the callback sends nothing.
    OpenBuildPopup(*next->farmStepData, false, [self] {
      FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance();
      if (self && self->lastBuildID == 1 && analytics)
        analytics->SendFunnel(FirebaseAnalyticsManager::FUNNEL_NAMES::quest2_start, 0);
    });
  } else {
    if (UIPopupFarmClear* clear = PushAppPopup<UIPopupFarmClear>("ui_popup_farmclear"))
      clear->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
    FarmingIconCheck();
    DeliveryIconCheck(true);
  }
  // isBuilding is held until the player has closed the last popup, so a check started meanwhile
  // returns without building. The side buttons come back after that.
  co_await WaitNoPopup();
  if (!self) co_return;
  isBuilding = false;
  if (IFarmLobby* lobby = FarmLobby()) lobby->SetSideUIVisible(true);
}

// Matches exact quest numbers only: 29 and 30 each send their own event, while 110 is not listed
// and sends nothing. A milestone that is skipped over is not made up later.
void FarmManager::TNKCheckMMPEvent(int32_t quest) {
  static constexpr std::array<std::pair<int, APP_EVENT>, 24> kMilestones{{
      {3, APP_EVENT::FARM_QUEST_3_COMPLETE},     {5, APP_EVENT::FARM_QUEST_5_COMPLETE},
      {10, APP_EVENT::FARM_QUEST_10_COMPLETE},   {15, APP_EVENT::FARM_QUEST_15_COMPLETE},
      {20, APP_EVENT::FARM_QUEST_20_COMPLETE},   {25, APP_EVENT::FARM_QUEST_25_COMPLETE},
      {29, APP_EVENT::FARM_QUEST_29_COMPLETE},   {30, APP_EVENT::FARM_QUEST_30_COMPLETE},
      {35, APP_EVENT::FARM_QUEST_35_COMPLETE},   {40, APP_EVENT::FARM_QUEST_40_COMPLETE},
      {41, APP_EVENT::FARM_QUEST_41_COMPLETE},   {45, APP_EVENT::FARM_QUEST_45_COMPLETE},
      {50, APP_EVENT::FARM_QUEST_50_COMPLETE},   {60, APP_EVENT::FARM_QUEST_60_COMPLETE},
      {70, APP_EVENT::FARM_QUEST_70_COMPLETE},   {80, APP_EVENT::FARM_QUEST_80_COMPLETE},
      {90, APP_EVENT::FARM_QUEST_90_COMPLETE},   {100, APP_EVENT::FARM_QUEST_100_COMPLETE},
      {120, APP_EVENT::FARM_QUEST_120_COMPLETE}, {130, APP_EVENT::FARM_QUEST_130_COMPLETE},
      {140, APP_EVENT::FARM_QUEST_140_COMPLETE}, {160, APP_EVENT::FARM_QUEST_160_COMPLETE},
      {180, APP_EVENT::FARM_QUEST_180_COMPLETE}, {200, APP_EVENT::FARM_QUEST_200_COMPLETE},
  }};
  for (const auto& [n, event] : kMilestones)
    if (n == quest) {
      if (AppEventLog* attribution = AppEventLog::Instance()) attribution->SendEvent(event);
      return;
    }
}

}  // namespace cardstead
