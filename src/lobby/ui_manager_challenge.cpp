// The challenge card's settlement window, its countdown bubble, the start gates and last round's
// reward.
#include <algorithm>
#include <cstdio>

#include "app/app_manager.h"
#include "engine/core/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "lobby/ui_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {

void Notice(const char* key, std::function<void()> onOk = {}) {
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok);
  if (!box) return;
  box->SetPopupTitle(FoundationTables::GameText().TextOrKey("notice"));
  box->SetPopupText(FoundationTables::GameText().TextOrKey(key));
  box->onPopupMessage = [onOk = std::move(onOk)](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (onOk) onOk();
  };
}

const CChallengeBaseData* Tuning() {
  const auto* db = engine::FindObjectOfType<FirebaseDatabaseManager>();
  return db ? &db->_challengeBaseData : nullptr;
}

}  // namespace

bool UIManager::IsCalcTime(const CChallengeBaseData& tuning, int64_t kstTicks) {
  const int64_t days = kstTicks / kTicksPerDay;
  const int dayOfWeek = static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday
  const int hour = static_cast<int>((kstTicks % kTicksPerDay) / kTicksPerHour);
  return dayOfWeek == tuning.calcday && hour >= tuning.calcStartTime && hour < tuning.calcEndTime;
}

bool UIManager::IsChallengeCalcTime() const {
  const CChallengeBaseData* tuning = Tuning();
  return tuning && AppManager::Instance() && IsCalcTime(*tuning, AppManager::NowUTCtoKorea());
}

std::string UIManager::CalcCountdownText(int64_t kstTicks) {
  const int64_t end = kstTicks / kTicksPerDay * kTicksPerDay + 5 * kTicksPerHour + 59 * kTicksPerMinute +
                      59 * kTicksPerSecond;
  const int64_t left = std::max<int64_t>(0, end - kstTicks);
  char hours[16], minutes[16];
  std::snprintf(hours, sizeof hours, "%02lld", static_cast<long long>(left / kTicksPerHour));
  std::snprintf(minutes, sizeof minutes, "%02lld", static_cast<long long>(left % kTicksPerHour / kTicksPerMinute));
  return std::string(hours) + FoundationTables::GameText().TextOrKey("hour") + " " + minutes + FoundationTables::GameText().TextOrKey("min");
}

void UIManager::CheckChallengeCalc(bool isVisible) {
  auto hideBubble = [this] {
    _challengeCalcProc.Stop();
    _challengeCalcProc = {};
    if (_challengeBubble) _challengeBubble->SetActive(false);
    if (_challengeCalculate) _challengeCalculate->SetActive(false);
  };
  if (!isVisible) hideBubble();
  if (!IsChallengeCalcTime()) {
    hideBubble();
    return;
  }
  _challengeCalcProc.Stop();
  if (gameObject()->activeInHierarchy()) _challengeCalcProc = StartRoutine(ChallengeCalcTimeProc());
}

engine::Routine UIManager::ChallengeCalcTimeProc() {
  if (_challengeCardSpr) _challengeCardSpr->SetSprite(_challengeCardName[1]);
  if (_challengeBubble) _challengeBubble->SetActive(false);
  if (_challengeCalculate) _challengeCalculate->SetActive(true);
  float sinceWrite = 0;
  while (IsChallengeCalcTime()) {
    if (sinceWrite <= 0) {
      if (_challengeTimeLabel) _challengeTimeLabel->SetText(CalcCountdownText(AppManager::NowUTCtoKorea()));
      sinceWrite = 1;
    }
    co_await engine::NextFrame();
    sinceWrite -= engine::Time::deltaTime();
  }
  if (_challengeCardSpr) _challengeCardSpr->SetSprite(_challengeCardName[IsGradeAllSilver() ? 0 : 1]);
  if (_challengeBubble) _challengeBubble->SetActive(false);
  if (_challengeCalculate) _challengeCalculate->SetActive(false);
  _challengeCalcProc = {};
}

void UIManager::BubbleOn() {
  if (isBubbleProc || !_challengeBubble) return;
  _challengeBubble->SetActive(true);
  if (_challengeCalculate) _challengeCalculate->SetActive(true);
  isBubbleProc = true;
  StartRoutine([](UIManager* self) -> engine::Routine {
    engine::Transform& t = self->_challengeBubble->transform();
    auto scaleX = [&t](float x) {
      engine::Vector3 s = t.localScale();
      s.x = x;
      t.SetLocalScale(s);
    };
    for (float e = 0; e < 0.25f; e += engine::Time::deltaTime()) {
      scaleX(e / 0.25f);
      co_await engine::NextFrame();
    }
    scaleX(1);
    co_await engine::Seconds(2);
    for (float e = 0; e < 0.25f; e += engine::Time::deltaTime()) {
      scaleX(1 - e / 0.25f);
      co_await engine::NextFrame();
    }
    scaleX(1);
    self->isBubbleProc = false;
    self->_challengeBubble->SetActive(false);
  }(this));
}

void UIManager::OnClickChallengeStart() {
  if (!isCanTouch) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const auto& reachable = AppManager::Seams().isNetworkReachable;
  if (!reachable || !reachable()) return Notice("checknetworkconnect");
  if (IsChallengeCalcTime()) return BubbleOn();
  if (app->UserSystem().syncPlatform == PLATFORM_KIND::NONE)
    return Notice("challenge_need_connect", [] { UIPopupBase::Push(std::string("ui_popup_setting")); });
  if (!IsGradeAllSilver()) return Notice("require_all_silver");
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog("ingame_c");
  OnClickChallenge();
}

int UIManager::GetChallengeReward(int myRank, int total) const {
  const CChallengeBaseData* tuning = Tuning();
  return GetChallengeReward(tuning ? *tuning : CChallengeBaseData{}, myRank, total);
}

int UIManager::GetChallengeReward(const CChallengeBaseData& tuning, int myRank, int total) {
  if (myRank <= 0 || total <= 0) return 0;
  const size_t ranks = std::min(tuning.rewardTypeRank.size(), tuning.rankTypeReward.size());
  for (size_t i = 0; i < ranks; ++i)
    if (tuning.rewardTypeRank[i] >= myRank) return tuning.rankTypeReward[i];
  const double percent = static_cast<double>(myRank) / total * 100;
  const size_t shares = std::min(tuning.rewardTypePercent.size(), tuning.percentTypeReward.size());
  for (size_t i = 0; i < shares; ++i)
    if (tuning.rewardTypePercent[i] >= percent) return tuning.percentTypeReward[i];
  return 0;
}

}  // namespace cardstead
