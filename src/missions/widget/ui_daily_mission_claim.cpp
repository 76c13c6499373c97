// The widget's claims, give-ups, the slide that closes the gap and the ad button.
#include <algorithm>

#include "app/popup/counter_flight.h"
#include "app/popup/lobby_bars_handler.h"
#include "engine/core/time.h"
#include "engine/ui/ui_sprite.h"
#include "missions/mission_claims.h"
#include "missions/widget/ui_daily_mission.h"
#include "missions/widget/widget_basics.h"
#include "online/ads_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_message_box.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_popup_noads.h"

namespace cardstead {

using daily_widget::SetScaleY;
using daily_widget::SetY;

// The slide and the checks after a claim run on the app hub, so that hiding the lobby does not
// cut them short; they reach the widget through a reference that reads null once it is gone.
struct DailyMissionWidgetRun {
  // Moves the remaining slots into the gap, then runs the farm and pet checks in turn. The
  // reference is a by-value parameter, so the routine's frame owns it through every wait.
  static engine::Routine Slide(engine::Ref<UIDailyMission> widget, bool checkBuild) {
    UIDailyMission* w = widget.get();
    if (!w) co_return;
    AppManager* app = daily_widget::App();
    if (app && app->UserDailyMission().currentDailyMission.size() < UserDailyMissionData::kMissionCount)
      app->UserDailyMission().InitDailyMission();
    std::array<float, UIDailyMission::kSlotCount> from{};
    for (int i = 0; i < UIDailyMission::kSlotCount; ++i)
      from[static_cast<size_t>(i)] = w->slots_[static_cast<size_t>(i)].root ? w->slots_[static_cast<size_t>(i)].root->transform().localPosition().y : 0;
    // Start heights have to be read before this call, which puts the slots at their new places at
    // once. The loop below notes those places as targets and returns the slots to where they were.
    w->CheckDailyPosition(false);
    std::array<float, UIDailyMission::kSlotCount> to{};
    for (int i = 0; i < UIDailyMission::kSlotCount; ++i) {
      UIDailyMission::Slot& s = w->slots_[static_cast<size_t>(i)];
      to[static_cast<size_t>(i)] = s.root ? s.root->transform().localPosition().y : 0;
      SetY(s.root.get(), from[static_cast<size_t>(i)]);
    }
    float progress = 0;
    while (progress < 1) {
      co_await engine::NextFrame();
      // The widget may have gone during the wait, so the pointer is fetched again after each one.
      if (!(w = widget.get())) co_return;
      // Progress grows by four per second, so the slide takes a quarter of a second: frames of
      // 0.05 s add 0.2 each and need five. The clamp keeps a long frame from overshooting.
      progress = std::clamp(progress + engine::Time::deltaTime() * 4, 0.f, 1.f);
      for (int i = 0; i < UIDailyMission::kSlotCount; ++i) {
        UIDailyMission::Slot& s = w->slots_[static_cast<size_t>(i)];
        if (!s.shown) continue;
        const float a = from[static_cast<size_t>(i)], b = to[static_cast<size_t>(i)];
        // A slot going from 128 to 0 stands at 64 when progress is 0.5.
        SetY(s.root.get(), a + (b - a) * progress);
      }
    }
    // The movement is over, so the ad button answers again. Claims and give-ups still wait for
    // _isClickReward, which is lowered at the very end.
    w->moveProcOn_ = false;
    if (checkBuild) {
      // Raised for the length of the build check, so that OnDisable does not park the slots if the
      // lobby is hidden meanwhile.
      w->isCallFarmBuild = true;
      engine::RoutineSignal built;
      if (IDailyMissionLobby* lobby = daily_widget::Lobby()) {
        lobby->RunFarmBuildCheck(built.setter());
      } else {
        // Without a lobby nobody else would set the signal, and the wait below would never end.
        built.Set();
      }
      co_await built;
      if ((w = widget.get())) w->isCallFarmBuild = false;
    }
    // The app is looked up again, as the pointer from the start of the routine is older than the
    // waits.
    if ((app = daily_widget::App())) co_await app->CheckPetsUnlock(false, true);
    if ((w = widget.get())) w->_isClickReward = false;
  }
};

// Raises both flags before the routine starts, so a second click is refused from this moment on.
// An open bubble is cut short and folded to zero height before its slot moves.
void UIDailyMission::StartSlide(int index, bool checkBuild) {
  _isClickReward = true;
  moveProcOn_ = true;
  Slot& s = slots_[static_cast<size_t>(index)];
  if (s.alphaProc.running()) {
    s.alphaProc.Stop();
    if (s.bubbleAni) s.bubbleAni->Stop();
    if (s.giveUpAni) s.giveUpAni->Stop();
    SetScaleY(s.bubble.get(), 0);
    SetScaleY(s.giveUp.get(), 0);
  }
  refreshYPosProc_.Stop();
  AppManager* app = daily_widget::App();
  engine::Routine slide = DailyMissionWidgetRun::Slide(engine::Ref<UIDailyMission>(this), checkBuild);
  // The handle stays with the widget even when the app runs the routine, so the next slide can
  // stop this one. Without an app the widget runs it itself.
  refreshYPosProc_ = app ? app->StartRoutine(std::move(slide)) : StartRoutine(std::move(slide));
}

// Sends the reward's pictures to the counter. `before` is the amount owned ahead of the claim, and
// the counter is shown rising from it. What the flights need is copied into their closures,
// because they land after this call has returned.
void UIDailyMission::FlyReward(int index, const DailyMissionData& mission, int before) {
  Slot& s = slots_[static_cast<size_t>(index)];
  engine::Transform* parent = &transform();
  const engine::Vector3 start = s.rewardIcon ? s.rewardIcon->transform().position() : transform().position();
  const int reward = mission.rewardCount;
  coinSteps.clear();
  engine::Ref<UIDailyMission> self(this);
  if (mission.type == ITEM_TYPE::COIN) {
    // Eight coins, one every 0.05 s; each landing counts the counter an eighth of the way.
    auto landed = std::make_shared<int>(0);
    // All eight closures share the one landing count, so the counter goes by how many have
    // arrived, whichever coin comes first.
    for (int k = 0; k < kCoinFlights; ++k) {
      const float delay = k * kCoinGap;
      auto fly = [self, parent, start, before, reward, landed] {
        FlyToCounter(parent, ITEM_TYPE::COIN, "icon_coin", start, Dimension(60, 60), [self, before, reward, landed] {
          ++*landed;
          // Multiplies before the whole-number division: from 100 coins with a reward of 20, the
          // first landing shows 102, the third 107, and the eighth the full 120.
          const int shown = *landed >= kCoinFlights ? before + reward : before + reward * *landed / kCoinFlights;
          if (UIDailyMission* w = self.get()) w->coinSteps.push_back(shown);
          ShowCounter(ITEM_TYPE::COIN, shown);
        });
      };
      if (delay <= 0) {
        fly();
      } else {
        // The wait and the action are passed as parameters, not captured: parameters are kept in
        // the routine's frame, while captures would vanish with this temporary lambda before the
        // wait ends.
        engine::Routine later = [](float wait, std::function<void()> go) -> engine::Routine {
          co_await engine::Seconds(wait);
          go();
        }(delay, fly);
        StartRoutine(std::move(later));
      }
    }
    return;
  }
  if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) bars->SwitchItemObj(true, false, 0, false, nullptr);
  const ITEM_TYPE type = mission.type;
  const char* sprite = type == ITEM_TYPE::MAGIC ? "item_magic" : type == ITEM_TYPE::UNDO ? "item_undo" : "item_hint";
  // Captures plain values and no widget, and looks the bars up again on landing, so the counter is
  // updated even if the widget has gone.
  FlyToCounter(parent, type, sprite, start, Dimension(60, 60), [type, before, reward] {
    if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) bars->SwitchItemObj(false, true, 2, false, nullptr);
    ShowCounter(type, before + reward);
  });
}

namespace {

// A type with no counter here reads as 0.
int WalletOf(const UserItemData& item, ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::COIN: return item.coins;
    case ITEM_TYPE::HINT: return item.hint;
    case ITEM_TYPE::UNDO: return item.undo;
    case ITEM_TYPE::MAGIC: return item.magic;
    default: return 0;
  }
}

// Without a lobby, only the widget's own two flags can block a click.
bool WidgetBusy(const UIDailyMission& w) {
  IDailyMissionLobby* lobby = daily_widget::Lobby();
  return (lobby && !lobby->IsLobbyTouchable()) || w._isMoveProcOn() || w._isClickReward;
}

}  // namespace

// Pays out one slot's mission. The conditions are tested again here, so a click that comes in
// spite of the disabled button changes nothing.
void UIDailyMission::OnClickMission(int index) {
  AppManager* app = daily_widget::App();
  DailyMissionData* m = Mission(index);
  if (!app || !m || WidgetBusy(*this) || m->getReward || !m->CanGetReward()) return;
  // The mission and the wallet are read before the claim changes them: the flight needs the old
  // amount to count up from, and the later steps need the type and count as they were.
  const DailyMissionData before = *m;
  const int wallet = WalletOf(app->UserItem(), m->type);
  const mission_claims::ClaimResult claim = mission_claims::ClaimDailyMission(*app, *m);
  // Nothing was paid, so no flight, report or slide follows.
  if (claim.claimed == 0) return;
  IDailyMissionLobby* lobby = daily_widget::Lobby();
  if (claim.petMissionChanged && lobby) lobby->RefreshLobbyBadges();
  FlyReward(index, before, wallet);
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) {
    if (before.type == ITEM_TYPE::COIN) analytics->SendCurrency("daily_mission", true, before.rewardCount, 0, 0, 0);
    analytics->SendLog("daily_misson_reward");
  }
  if (lobby) lobby->MarkRewardTaken();
  AfterDayCleared();
  // FillSlot does not touch the panel for a claimed mission, so the panel is brought up to date
  // here.
  CheckCompleteMission();
  // Only coins ask for the farm's build check; other rewards slide without it.
  StartSlide(index, before.type == ITEM_TYPE::COIN);
  FillSlot(index, true);
}

// Does nothing until the day is cleared; then it saves and lets AdsBtnOnCheck swap the panel for
// the ad bubble.
void UIDailyMission::AfterDayCleared() {
  AppManager* app = daily_widget::App();
  if (!app || !app->UserDailyMission().DailyMissionAllclearCheck()) return;
  SaveUser();
  AdsBtnOnCheck();
}

void UIDailyMission::OnClickGiveup(int index) {
  if (WidgetBusy(*this)) return;
  engine::Ref<UIDailyMission> self(this);
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  if (!box) return;
  box->SetPopupTitle(daily_widget::Text("dailymission_giveup1"));
  box->SetPopupText(daily_widget::Text("dailymission_giveup2"));
  box->SetIsKeyBackUsed(false);
  box->onPopupMessage = [self, index](UIPopupBase* closed) {
    // The answer is read before the popup is closed, so nothing is taken from it afterwards.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (UIDailyMission* w = self.get(); w && ok) w->GiveUp(index);
  };
}

void UIDailyMission::GiveUp(int index) {
  DailyMissionData* m = Mission(index);
  AppManager* app = daily_widget::App();
  // Checked anew, because the mission may have changed while the question was open.
  if (!m || !app || m->getReward) return;
  // Given up: complete and claimed at once, with nothing paid and nothing reported.
  m->currentCount = m->descCount;
  // Together with the full count above, this meets both conditions by which CheckDailyPosition
  // hides a slot, so the slide can close the gap.
  app->UserDailyMission().GetReward(m->id);
  SaveUser();
  AfterDayCleared();
  StartSlide(index, false);
  FillSlot(index, true);
}

// Goes from the cheapest obstacle to the ad itself: touch and slide, then the network, then
// whether an ad is ready. Unlike claims it does not test _isClickReward, so it answers while a
// claim's later checks are running.
void UIDailyMission::OnClickAds() {
  IDailyMissionLobby* lobby = daily_widget::Lobby();
  if ((lobby && !lobby->IsLobbyTouchable()) || moveProcOn_) return;
  if (!AppManager::CheckNetowrkConnect()) {
    UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok);
    if (!box) return;
    box->SetPopupTitle(daily_widget::Text("notice"));
    box->SetPopupText(daily_widget::Text("checknetworkconnect"));
    box->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
    return;
  }
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->GetAdReady()) {
    if (AppManager* app = daily_widget::App()) app->OpenNoAds(NOADS_CALL_FROM::DAILYMISSION);
    return;
  }
  engine::Ref<UIDailyMission> self(this);
  ads->ShowAds([self](bool rewarded) {
    // An ad that ends without a reward changes nothing, and the countdown goes on.
    if (UIDailyMission* w = self.get(); w && rewarded) w->OnAdsRewarded();
  });
}

void UIDailyMission::OnAdsRewarded() {
  if (IDailyMissionLobby* lobby = daily_widget::Lobby()) lobby->StopDailyMissionAdsCountdown();
  SaveUser();
  DailyMissionOn();
  // The panel's picture is drawn without regard to the slots, so it may match one of theirs.
  if (panelChar_) panelChar_->SetSprite(CDailyChar::GetRandomName());
  daily_widget::Show(panelBang_.get(), true);
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendLog(FirebaseAnalyticsManager::EVENT_DAILYMISSION_REFRESH, "value", 1);
  if (AppEventLog* events = AppEventLog::Instance()) events->SendEvent(APP_EVENT::ADS_DAILY);
}

}  // namespace cardstead
