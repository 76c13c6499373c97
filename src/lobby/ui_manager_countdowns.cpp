// The lobby's countdowns: the weekend's and holiday's time left, the season's day count and its
// closing, and the daily missions' ad countdown label.
#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "engine/core/time.h"
#include "engine/ui/ui_label.h"
#include "lobby/ui_manager.h"
#include "lobby/lobby_basics.h"

namespace cardstead {

using lobby_parts::App;

// Keeps the lobby's time-limited events and the daily ad label counting down, with one coroutine
// for each countdown. The routines read an end time in ticks and compare it afresh with
// AppManager::Now(), so uneven frames do not add up to an error in the time left. The event
// countdowns start only while the lobby object is active. When the season's countdown runs out it
// hands over to a closing routine, which switches the season's parts off in a set order.
void UIManager::StartWeekendEventTime() {
  // The handle is kept after the routine ends: one weekend countdown per controller.
  if (!gameObject()->activeInHierarchy() || weekendEventTimeStarted) return;
  weekendEventTimeStarted = true;
  weekendEventTimeProc = StartRoutine(WeekendEventTimeProc());
}

// Only keeps weekendEventTimeSpan up to date and switches nothing when it ends. A span of exactly
// 0 still counts as running; the loop stops once it is negative.
engine::Routine UIManager::WeekendEventTimeProc() {
  UserWeekendEvent& weekend = App().UserInfo().weekendEvent;
  weekendEventEndTime = weekend.CurrentData().endTicks;
  weekendEventTimeSpan = weekendEventEndTime - AppManager::Now();
  float gathered = 0;
  while (weekendEventTimeSpan >= 0) {
    co_await engine::NextFrame();
    gathered += engine::Time::deltaTime();
    if (gathered <= 1.f) continue;
    // Taking off 1 rather than setting 0 keeps the surplus: from 1.02 gathered, 0.02 carries over
    // into the next second.
    gathered -= 1.f;
    weekendEventTimeSpan = weekendEventEndTime - AppManager::Now();
  }
}

void UIManager::StartHolidayEventTime() {
  if (!gameObject()->activeInHierarchy() || holidayEventTimeProc.running()) return;
  holidayEventTimeProc = StartRoutine(HolidayEventTimeProc());
}

engine::Routine UIManager::HolidayEventTimeProc() {
  holidayEventEndTime = App().UserInfo().holidayEvent.endTick;
  holidayEventTimeSpan = holidayEventEndTime - AppManager::Now();
  while (holidayEventTimeSpan >= 0) {
    co_await engine::Seconds(1.f);
    holidayEventTimeSpan = holidayEventEndTime - AppManager::Now();
  }
  // Cleared before the switch, so a start made from within SwitchHolidayEvent is not refused as
  // already running.
  holidayEventTimeProc = {};
  SwitchHolidayEvent(true);
}

// A repeated call restarts this countdown instead of being ignored, so a changed end time in the
// saved data is picked up.
void UIManager::StartSeasonEventTime() {
  if (!gameObject()->activeInHierarchy()) return;
  seasonEventTimeProc.Stop();
  seasonEventTimeProc = StartRoutine(SeasonEventTimeProc());
}

engine::Routine UIManager::SeasonEventTimeProc() {
  seasonEventTimeFs = 0;
  seasonEventEndTime = App().UserSeasonEventSystemData().delayTime;
  seasonEventTimeSpan = seasonEventEndTime - AppManager::Now();
  while (seasonEventTimeSpan >= 0) {
    co_await engine::NextFrame();
    seasonEventTimeFs += engine::Time::deltaTime();
    if (seasonEventTimeFs <= 1.f) continue;
    seasonEventTimeFs -= 1.f;
    seasonEventTimeSpan = seasonEventEndTime - AppManager::Now();
    if (_seasonPackUI.Label) _seasonPackUI.Label->SetText(DDayText(seasonEventTimeSpan));
    SwitchSeasonReward();
  }
  // The season countdown may be restarted while the closing is still under way; this test keeps a
  // second closing from running beside it.
  if (!seasonEventDelayTimeProc.running()) seasonEventDelayTimeProc = StartRoutine(SeasonEventDelayTimeProc());
}

engine::Routine UIManager::SeasonEventDelayTimeProc() {
  seasonEventDelayTimeFs = 0;
  // The online database's copy of the season's end comes with the season event; the saved
  // instant is the same one.
  seasonEventDelayTime = App().UserSeasonEventSystemData().delayTime;
  seasonEventDelayTimeSpan = seasonEventDelayTime - AppManager::Now();
  // The same instant has just passed in SeasonEventTimeProc, so this loop normally ends at once.
  // It waits again only if the saved end has been moved later in between.
  while (seasonEventDelayTimeSpan >= 0) {
    co_await engine::NextFrame();
    seasonEventDelayTimeFs += engine::Time::deltaTime();
    if (seasonEventDelayTimeFs <= 1.f) continue;
    seasonEventDelayTimeFs -= 1.f;
    seasonEventDelayTimeSpan = seasonEventDelayTime - AppManager::Now();
  }
  seasonEventDelayTimeProc = {};
  seasonEventTimeProc = {};
  // The order matters: the event is switched first, the off check follows a frame later, and the
  // pack waits until IsOpenPackage is false, so it is not switched while a package is open.
  SwitchSeasonEvent(true);
  co_await engine::NextFrame();
  SeaonEventOffCheck();
  while (IsOpenPackage) co_await engine::NextFrame();
  SwitchSeasonPack(true);
}

// Shows hours and minutes from one hour up, and minutes and seconds below that. 3725 seconds give
// 01:02 and 125 seconds give 02:05. At zero or less the colon argument is ignored.
std::string UIManager::DailyMissionAdsText(int64_t remainingTicks, bool colon) {
  if (remainingTicks <= 0) return "00:00";
  const int64_t seconds = remainingTicks / kTicksPerSecond;
  const int64_t hours = seconds / 3600;
  const int64_t first = hours >= 1 ? hours : (seconds / 60) % 60;
  const int64_t second = hours >= 1 ? (seconds / 60) % 60 : seconds % 60;
  auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return two(first) + (colon ? ":" : " ") + two(second);
}

void UIManager::StartDailyMissionAdsCountdown(engine::UILabel* label) {
  // A call during a running countdown is ignored and the first label stays in use. To move the
  // countdown to another label, call StopDailyMissionAdsCountdown first.
  if (dailymissionAdsCountDownProc.running()) return;
  dailymissionAdsCountDownProc = StartRoutine(DailyMissionAdsCountdownProc(engine::Ref<engine::UILabel>(label)));
}

void UIManager::StopDailyMissionAdsCountdown() {
  dailymissionAdsCountDownProc.Stop();
  dailymissionAdsCountDownProc = {};
}

engine::Routine UIManager::DailyMissionAdsCountdownProc(engine::Ref<engine::UILabel> label) {
  auto remaining = [] { return App().UserDailyMission().initTime - AppManager::Now(); };
  int64_t left = remaining();
  if (label) label->SetText(DailyMissionAdsText(left, true));
  float gathered = 0;
  bool colon = true;
  while (left >= 0) {
    co_await engine::NextFrame();
    gathered += engine::Time::deltaTime();
    if (gathered < 1.f) continue;
    left = remaining();
    if (label) label->SetText(DailyMissionAdsText(left, colon));
    // Flipping after each write makes the colon blink, one second on and one second off.
    colon = !colon;
    gathered -= 1.f;
    // Stops as soon as "00:00" has been written; the loop condition alone would run one more
    // second when left is exactly 0.
    if (left <= 0) break;
  }
  dailymissionAdsCountDownProc = {};
}

}  // namespace cardstead
