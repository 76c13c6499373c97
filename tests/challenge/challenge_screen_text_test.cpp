// What the challenge screen and its popups print, from plain values.
#include <gtest/gtest.h>

#include "challenge/screen/challenge_screen_text.h"
#include "foundation/challenge_calendar.h"
#include "foundation/date_time.h"

using namespace cardstead;
namespace text = cardstead::challenge_text;

namespace {

// Fixed letters in place of the translated units, so the expected texts do not depend on the
// language tables.
const text::Units kUnits{"d", "h", "m", "s"};

TEST(ChallengeScreenText, CountdownsInTheirForms) {
  struct Case {
    int64_t left;
    std::string week, closed, shadow, timeOver;
  };
  // Each row puts one time left through four forms. With 2 days, 5 hours and 10 minutes the closed
  // form folds days into hours, 2 * 24 + 5 = 53, while the time-over form drops the days and
  // prints 05h 10m. Below one day the week form changes from days, hours and minutes to hours,
  // minutes and seconds. Time already past prints as zero in every form.
  const int64_t d = kTicksPerDay, h = kTicksPerHour, m = kTicksPerMinute, s = kTicksPerSecond;
  for (const Case& c : {
           Case{2 * d + 5 * h + 10 * m, "02d 05h 10m", "53:10:00", "00:00:00", "05h 10m"},
           Case{3 * h + 4 * m + 5 * s, "03h 04m 05s", "03:04:05", "00:00:00", "03h 04m"},
           Case{120 * h, "05d 00h 00m", "120:00:00", "000:00:00", "00h 00m"},
           Case{26 * h, "01d 02h 00m", "26:00:00", "00:00:00", "02h 00m"},
           Case{-5 * s, "00h 00m 00s", "00:00:00", "00:00:00", "00h 00m"},
       }) {
    SCOPED_TRACE(c.week);
    EXPECT_EQ(text::WeekCountdown(c.left, kUnits), c.week);
    EXPECT_EQ(text::ClosedCountdown(c.left), c.closed);
    EXPECT_EQ(text::ClosedCountdownShadow(c.left), c.shadow);
    EXPECT_EQ(text::TimeOverCountdown(c.left, "h", "m"), c.timeOver);
  }
}

TEST(ChallengeScreenText, RankLabelAndFlyingIcons) {
  // Rank 0 prints a dash, as there is no rank to show. Rank 100 still prints its number, and 101
  // is the first to print a percentage: 101 of 10000 is 1.01 per cent, rounded up to 2.
  EXPECT_EQ(text::RankLabel(0, 0), "-");
  EXPECT_EQ(text::RankLabel(100, challenge_calendar::ChallengeRankPercent(100, 10000)), "Rank 100");
  EXPECT_EQ(text::RankLabel(101, challenge_calendar::ChallengeRankPercent(101, 10000)), "Top 2%");
  EXPECT_EQ(text::RankLabel(150, challenge_calendar::ChallengeRankPercent(150, 1000)), "Top 16%");
  // A fifth of the gain, at most ten, at least one; a lower wallet flies one.
  for (auto [shown, wallet, icons] : {std::tuple{0, 3, 1}, {0, 12, 2}, {0, 60, 10}, {5, 500, 10}, {40, 10, 1}})
    EXPECT_EQ(text::FlyIconCount(shown, wallet), icons) << shown << " to " << wallet;
}

TEST(ChallengeScreenText, LooksAndDifficultyKeys) {
  // The index counts from 0 and the sprite names from 01. An index outside the range, such as -1
  // or 7, takes the look numbered 04.
  EXPECT_EQ(text::BackgroundSprite(0), "challenge_bg_01");
  EXPECT_EQ(text::BackgroundSprite(2), "challenge_bg_03");
  EXPECT_EQ(text::BackgroundSprite(-1), "challenge_bg_04");
  EXPECT_EQ(text::TitlePlateSprite(7), "challenge_bg_title_04");
  EXPECT_EQ(text::GameIconSprite(GAME_MODE::PYRAMID), "challenge_icon_pyramid");
  EXPECT_EQ(text::GameIconSprite(static_cast<GAME_MODE>(9)), "challenge_icon_random");
  EXPECT_EQ(text::DifficultyKey(GAME_MODE::KLONDIKE, GAME_LEVEL::HARD), "three_draw");
  // Some keys are borrowed: a master Pyramid game uses the Klondike text, a Spider game without a
  // level uses the master one, and an unknown mode falls back to FreeCell.
  EXPECT_EQ(text::DifficultyKey(GAME_MODE::PYRAMID, GAME_LEVEL::MASTER), "klondike_master");
  EXPECT_EQ(text::DifficultyKey(GAME_MODE::SPIDER, GAME_LEVEL::NONE), "spider_master");
  EXPECT_EQ(text::DifficultyKey(static_cast<GAME_MODE>(9), GAME_LEVEL::EASY), "freecell_easy");
  EXPECT_EQ(text::DifficultyColor(GAME_LEVEL::NONE), 0);
  EXPECT_EQ(text::DifficultyColor(GAME_LEVEL::HARD), 1);
  EXPECT_EQ(text::DifficultyColor(GAME_LEVEL::MASTER), 2);
}

}  // namespace
