// The arrival chain's middle: the animal farm's road, the new day, the free-play invitation, the
// review, new designs, pets and the timed events.
#include <utility>

#include "app/app_manager.h"
#include "app/main_scene.h"
#include "app/main_scene_lobby_steps.h"
#include "engine/core/time.h"
#include "events/ui_popup_attend_event.h"
#include "events/ui_popup_attendance.h"
#include "farm/farm_manager.h"
#include "lobby/ui_manager.h"

namespace cardstead {
using namespace lobby_steps;
namespace {

constexpr int32_t kHolidayEventId = 21;
constexpr int32_t kRoadBackgroundId = 30002;
constexpr float kRoadMoveSeconds = 1.0f, kRoadTimeout = 10.0f;

// The free-play invitation: once, when the second quest is next and its coins have barely begun.
bool PlayMessageDue(const UserTutorialInfo& tutorial, const FarmManager& farm) {
  return !tutorial._isShowPlayMsg && farm.NextBuildID() == 2 && farm.GetBuildProgress() < 0.1f;
}

}  // namespace

engine::Routine MainScene::LobbyDaySteps() {
  AppManager* app = _appManager.get();
  auto lobby = [] { return UIManager::Instance(); };
  if (!app) co_return;
  // 21. the animal farm's road
  if (farm_ && UserFarmZoo::IsPlayMakeRoad(app->UserFarm())) co_await LobbyRoadStep();
  // 22. a new attendance day
  if (app->UserAttendance().IsAttendReward()) co_await LobbyNewDayStep();
  // 23. the free-play invitation
  if (farm_ && PlayMessageDue(app->Usertutorial(), *farm_)) co_await ShowPlayMessage();
  // 24. garden bubble, achievements
  if (farm_) farm_->FarmingIconCheck();
  app->AchievementUpdateAll();
  // 25. a running build
  while (farm_ && farm_->isBuilding) co_await engine::NextFrame();
  // 26. store review, saved first so a dismissal loses nothing
  if (app->CheckOpenReview()) {
    app->UserInfoSave();
    PopOnAnswer(PushLobbyPopup("ui_popup_review"));
    while (PopupsOpen()) co_await engine::NextFrame();
  }
  // 27. designs that can be obtained now
  if (UIManager* ui = lobby(); ui && ui->CheckUnlockItem())
    while (PopupsOpen()) co_await engine::NextFrame();
  // 28. pets unlocked meanwhile, one after another
  co_await app->CheckPetsUnlock(false, true);
  // 29. holiday event: its first showing opens it by itself, and so does a cleared one not yet taken
  app->UserInfo().weekendEvent.Init();
  UserHolidayEvent& holiday = app->UserInfo().holidayEvent;
  holiday.Init();
  if (holiday.IsValidHolidayEvent() && holiday.eventId == kHolidayEventId) {
    UIManager* ui = lobby();
    if (ui) ui->StartHolidayEventTime();
    if (!holiday.isNoti) {
      holiday.isNoti = true;
      if (ui) ui->OnClickHolidayEvent();
    } else if (holiday.IsClear() && !holiday.isGetReward) {
      if (ui) ui->OnClickHolidayEvent();
    }
    while (PopupsOpen()) co_await engine::NextFrame();
  }
  // 30. weekend event: the countdown, and the prizes of completed combinations
  UserWeekendEvent& weekend = app->UserInfo().weekendEvent;
  if (weekend.CheckWeekendEventEnable())
    if (UIManager* ui = lobby()) ui->StartWeekendEventTime();
  if (!weekend.GetCurrentWeekendEventData().IsRewardCombination().empty()) {
    PopOnAnswer(PushLobbyPopup("ui_popup_weekendevent"));
    while (PopupsOpen()) co_await engine::NextFrame();
  }
  // 31. anniversary attend event
  if (UIPopupAttendEvent::IsAttendEventValidDate() && UIPopupAttendEvent::HasRewardAttend()) {
    if (auto* popup = PushTyped<UIPopupAttendEvent>(PushLobbyPopup("ui_popup_attendevent")))
      popup->onPopupMessage = [](UIPopupBase* closed) {
        UIPopupBase::Pop(closed);
        if (closed->popupParam.msg == UIPopupMsg::Ok)
          if (auto* event = dynamic_cast<UIPopupAttendEvent*>(closed)) event->RewardNoti();
      };
    while (PopupsOpen() || (farm_ && farm_->isBuilding)) co_await engine::NextFrame();
  }
}

engine::Routine MainScene::LobbyRoadStep() {
  // The camera is taken from the player for the road's presentation; touches stay off to step 32.
  roadTimer_ = 0.0f;
  if (UIManager* ui = UIManager::Instance()) ui->isCanTouch = false;
  engine::Ref<UICameraZoom> camera = farm_->GetFarmCameraZoom();
  if (camera) camera->isBoundsCheck = camera->IsCanTouch = false;
  engine::Ref<FarmManager> farm = farm_;
  auto buildRoad = [farm] {
    if (farm) farm->BuildEventObjectQuick(UserFarmZoo::ROAD_OBJECT_ID, 1, {});
  };
  if (engine::GameObject* road = farm_->GetUnlockBackground(kRoadBackgroundId))
    farm_->SetCameraFocusObject(road->transform().position(), kRoadMoveSeconds, buildRoad, engine::Ease::OutQuad);
  else
    buildRoad();
  // The presentation hands the camera back by turning its bounds check on; at most 10 s.
  while (farm_ && camera && !camera->isBoundsCheck && roadTimer_ < kRoadTimeout) {
    roadTimer_ += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(1.0f);
}

engine::Routine MainScene::LobbyNewDayStep() {
  AppManager* app = _appManager.get();
  UserInfoData& user = app->UserInfo();
  user.dailyMission.InitDailyMission();
  user.userRandomBox._nextOpenTick = -1;
  user.farming.ResetFarmingCoin(false);
  user.farmDelivery.CheckNextDay();
  user.starBank.openMaxStar = false;
  user.item.isADWinstreakKeep = true;
  app->UserInfoSave();
  if (auto* popup = PushTyped<UIPopupAttendance>(PushLobbyPopup("ui_popup_attendance"))) {
    popup->onPopupMessage = [](UIPopupBase* closed) {
      auto* attendance = dynamic_cast<UIPopupAttendance*>(closed);
      std::vector<UnlockItemInfo> looks;
      if (attendance && attendance->HasNotiItem())
        for (int32_t id : *attendance->notiItems) looks.push_back({id > 999, id});
      MainScene* scene = MainScene::Instance();
      if (scene && !looks.empty()) OpenUnlockNoti(*scene, std::move(looks));
      UIPopupBase::Pop(closed);
      if (scene) ShowCollectionNoti(*scene);
    };
  }
  while (PopupsOpen()) co_await engine::NextFrame();
  if (farm_ && farm_->GetBuildProgress() >= 1.0f && farm_->NextBuildID() == 1) {
    SendTutorialEvent(app, AppsFlyerTutorialEvent::tutorial_03_quinn100);
    SendFunnel(FirebaseAnalyticsManager::FUNNEL_NAMES::daily_check);
  }
  if (farm_) co_await farm_->CheckFarmBuildRoutine();
  co_await engine::NextFrame();
}

}  // namespace cardstead
