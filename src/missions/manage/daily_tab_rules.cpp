/*
 * Turns the daily missions, points and reward boxes into what the page draws: list order, icons,
 * countdown, bar and box looks. BarFor and BoxLookFor share one threshold rule, that box i is
 * reached at kPointsPerBox * (i + 1) points. BarFor finds the first unclaimed box itself through
 * FirstUnclaimedBox, while BoxLookFor expects the caller to pass that index in. The functions hold
 * no state, and only SortMissions changes its argument.
 */
#include "missions/manage/daily_tab_rules.h"

#include <algorithm>
#include <cstdio>

#include "foundation/date_time.h"

namespace cardstead::daily_tab {

namespace {

// A mission without a positive goal rates 0, so it sorts among the unstarted ones instead of
// dividing by zero.
float DailyRatio(const DailyMissionData& m) {
  return m.descCount > 0 ? static_cast<float>(m.currentCount) / static_cast<float>(m.descCount) : 0.0f;
}

}  // namespace

void SortMissions(std::vector<DailyMissionData>& missions) {
  std::stable_sort(missions.begin(), missions.end(), [](const DailyMissionData& a, const DailyMissionData& b) {
    if (a.getReward != b.getReward) return !a.getReward;
    // By share, not by count: 3 of 4 (0.75) goes before 5 of 10 (0.5).
    return DailyRatio(a) > DailyRatio(b);
  });
}

int FirstUnclaimedBox(const std::vector<DailyMissionPointRewardData>& boxes, int whenAllClaimed) {
  for (size_t i = 0; i < boxes.size(); ++i)
    if (!boxes[i].isGetReward) return static_cast<int>(i);
  // An empty list ends here too, so it reads the same as all boxes claimed.
  return whenAllClaimed;
}

std::string BoxIconSprite(const DailyMissionPointRewardData& box) {
  if (box.type.size() == 2) return "missionmanage_daily_item_21";
  if (box.type.size() == 4) return "missionmanage_daily_item_20";
  // Must stay ahead of the switch, since front() on an empty container is undefined.
  if (box.type.empty()) return "";
  switch (box.type.front()) {
    case ITEM_TYPE::COIN: return "missionmanage_daily_item_01";
    case ITEM_TYPE::STAR: return "missionmanage_daily_item_02";
    case ITEM_TYPE::SUPERLUCKYTICKET: return "missionmanage_daily_item_03";
    case ITEM_TYPE::FEED_HORSE: return "missionmanage_daily_item_04";
    case ITEM_TYPE::FEED_CHICKEN: return "missionmanage_daily_item_05";
    case ITEM_TYPE::UNDO: return "missionmanage_daily_item_06";
    case ITEM_TYPE::HINT: return "missionmanage_daily_item_07";
    case ITEM_TYPE::MAGIC: return "missionmanage_daily_item_08";
    case ITEM_TYPE::CHALLENGE_POINT: return "missionmanage_daily_item_09";
    case ITEM_TYPE::DELIVERY_TOMATO: return "missionmanage_daily_item_10";
    case ITEM_TYPE::DELIVERY_POTATO: return "missionmanage_daily_item_11";
    case ITEM_TYPE::DELIVERY_LETTUCE: return "missionmanage_daily_item_12";
    case ITEM_TYPE::DELIVERY_CARROT: return "missionmanage_daily_item_13";
    case ITEM_TYPE::EVENTCOIN: return "missionmanage_daily_item_18";
    default: return "";
  }
}

std::string GetSpriteName(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::SUPERLUCKYTICKET: return "superluckycard";
    case ITEM_TYPE::FEED_HORSE: return "animalfarm_icon_hay_big";
    case ITEM_TYPE::FEED_CHICKEN: return "animalfarm_icon_birdsfeed_big";
    default: return "";
  }
}

DELIVERY_REWARD_KIND ConvertCrops(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::FEED_HORSE: return DELIVERY_REWARD_KIND::FEED_HORSE;
    case ITEM_TYPE::FEED_CHICKEN: return DELIVERY_REWARD_KIND::FEED_CHICKEN;
    case ITEM_TYPE::DELIVERY_POTATO: return DELIVERY_REWARD_KIND::DELIVERY_POTATO;
    case ITEM_TYPE::DELIVERY_CARROT: return DELIVERY_REWARD_KIND::DELIVERY_CARROT;
    case ITEM_TYPE::DELIVERY_LETTUCE: return DELIVERY_REWARD_KIND::DELIVERY_LETTUCE;
    // Tomato is also the answer for any kind not listed, so the result cannot tell a crop from
    // something else.
    default: return DELIVERY_REWARD_KIND::DELIVERY_TOMATO;
  }
}

std::string Countdown(int64_t now, int64_t initTime) {
  const int64_t left = initTime - now;
  if (left < 0) return "00:00";
  // Whole minutes, rounded down. Hours do not wrap at a day: 1500 minutes left reads "25:00".
  const int64_t minutes = left / kTicksPerMinute;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes / 60),
                static_cast<long long>(minutes % 60));
  return text;
}

Bar BarFor(int points, const std::vector<DailyMissionPointRewardData>& boxes) {
  Bar bar;
  const int a = std::clamp(points, 0, kMaxPoints);
  bar.value = static_cast<float>(a) / kMaxPoints;
  bar.markers = std::min(a / UserDailyMissionData::kPointsPerBox, UserDailyMissionData::kBoxCount);
  const int cur = FirstUnclaimedBox(boxes, UserDailyMissionData::kBoxCount);
  // AllDone needs both full points and no box left to claim; with all boxes claimed but fewer
  // points the button stays Inactive.
  if (points > 99 && cur >= UserDailyMissionData::kBoxCount)
    bar.button = RewardButton::AllDone;
  else if (cur < UserDailyMissionData::kBoxCount && a >= UserDailyMissionData::kPointsPerBox * (cur + 1))
    bar.button = RewardButton::Active;
  return bar;
}

BoxLook BoxLookFor(const DailyMissionPointRewardData& box, int index, int cur, int points) {
  BoxLook look;
  const bool reached = points >= UserDailyMissionData::kPointsPerBox * (index + 1);
  // Tested first, so a claimed box looks the same whatever `cur` is, including the 0 passed when
  // all are claimed.
  if (box.isGetReward) {
    look.check = true;
    look.activeFrame = true;
  } else if (index > cur) {
    look.activeFrame = look.iconPlaying = reached;
    look.scale = reached ? 1.3f : 1.0f;
  } else {
    // The next box to claim is framed and enlarged even before it is reached; reaching it only
    // starts the icon.
    look.activeFrame = true;
    look.iconPlaying = reached;
    look.scale = 1.3f;
  }
  return look;
}

}  // namespace cardstead::daily_tab
