/*
 * Sends named events for deals played and cleared: one per supported game each time, plus count
 * milestones within a day and a week of startTime. Init sets both window ends and must run before
 * deals are counted. PlayCardGame and ClearCardGame share CountDeal, each with its own counter.
 * Events leave through the sender held by Sender(); while none is set they are dropped, but the
 * counters still advance.
 */
#include <array>
#include <string>

#include "foundation/date_time.h"
#include "foundation/records_events.h"

namespace cardstead {
namespace {

const char* PerGameEvent(GAME_MODE mode, bool clear) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return clear ? "klondike_clear" : "klondike_play";
    case GAME_MODE::SPIDER: return clear ? "spider_clear" : "spider_play";
    case GAME_MODE::PYRAMID: return clear ? "pyramid_clear" : "pyramid_play";
    case GAME_MODE::FREECELL: return clear ? "freecell_clear" : "freecell_play";
    // Other modes send no event of their own, yet CountDeal still counts them towards the
    // milestones.
    default: return nullptr;
  }
}

// First-day milestones by the count before this deal; weekly ones by the count after it.
struct Milestone {
  int32_t count;
  const char* key;
};
using Milestones = std::array<Milestone, 3>;
constexpr Milestones kPlayFirstDay = {{{0, "play_count_24h_01"}, {4, "play_count_24h_05"}, {9, "play_count_24h_10"}}};
constexpr Milestones kPlayWeek = {{{20, "play_count_7d_20"}, {50, "play_count_7d_50"}, {70, "play_count_7d_70"}}};
constexpr Milestones kClearFirstDay = {
    {{0, "stage_clear_24h_01"}, {2, "stage_clear_24h_03"}, {4, "stage_clear_24h_05"}}};
constexpr Milestones kClearWeek = {{{10, "stage_clear_7d_10"}, {30, "stage_clear_7d_30"}, {50, "stage_clear_7d_50"}}};

// Matches the exact count, so a milestone fires only on the deal that reaches it, not on later
// ones.
const char* Find(const Milestones& list, int32_t count) {
  for (const Milestone& m : list)
    if (m.count == count) return m.key;
  return nullptr;
}

}  // namespace

// Returns a reference so that a caller can install a sender by assigning to the result.
IAppsFlyerLogSender*& UserAppsFlyerLog::Sender() {
  static IAppsFlyerLogSender* sender = nullptr;
  return sender;
}

// A startTime already set is kept, so first open is not sent again. With the tutorial already
// started and no startTime, the windows end near tick 0.
void UserAppsFlyerLog::Init(bool tutorialStarted) {
  if (startTime == 0 && !tutorialStarted) {
    startTime = Clock::LocalNowTicks();
    if (IAppsFlyerLogSender* sender = Sender()) sender->SendFirstOpen();
  }
  dayOne = startTime + kTicksPerDay;
  daySeven = startTime + 7 * kTicksPerDay;
}

void UserAppsFlyerLog::PlayCardGame(GAME_MODE mode) { CountDeal(mode, false, playCount); }

void UserAppsFlyerLog::ClearCardGame(GAME_MODE mode) { CountDeal(mode, true, clearCount); }

void UserAppsFlyerLog::CountDeal(GAME_MODE mode, bool clear, int32_t& counter) {
  if (const char* key = PerGameEvent(mode, clear)) SendEvent(key);
  const int64_t now = Clock::LocalNowTicks();
  if (now >= daySeven) return;
  // On the fifth deal old is 4, which matches "play_count_24h_05"; the weekly search sees 5 and
  // finds nothing until the counter reaches 20.
  const int32_t old = counter++;
  if (now <= dayOne)
    if (const char* key = Find(clear ? kClearFirstDay : kPlayFirstDay, old)) SendEvent(key);
  if (const char* key = Find(clear ? kClearWeek : kPlayWeek, counter)) SendEvent(key);
}

void UserAppsFlyerLog::SendTutorialEvent(AppsFlyerTutorialEvent tEvent) {
  if (auto name = EnumName(tEvent)) SendEvent(std::string(*name));
}

void UserAppsFlyerLog::SendEvent(const std::string& key) {
  if (IAppsFlyerLogSender* sender = Sender()) sender->SendEvent(key);
}

}  // namespace cardstead
