/*
 * Tests the play statistics kept by PlayRecords: streak bonuses, game and win counts, best values,
 * coins and time texts. PlayRecords works directly on the UserPlayData it is given, so a test can
 * set fields there first or read totals from it later. Streak bests are also reported to a
 * leaderboard, which a fake games service records. That test swaps in shared settings and a device
 * platform, and puts both back before its final checks.
 */
#include <gtest/gtest.h>

#include "app/hub/play_records.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_settings.h"
#include "online/social_manager.h"
#include "platform/device_platform.h"
#include "app/device/native_manager.h"
#include "support/test_engine.h"

using cardstead::GAME_MODE;
using cardstead::PlayRecords;
using cardstead::UserPlayData;

TEST(HubPlay, StreakBonusSteps) {
  struct Case {
    int streak;
    float currentPercent;
    int nextStreak;
    float nextPercent;
    float amount;
  };
  // The bonus rises in steps and amount is the progress within the current one. The rows fit
  // (streak - start) / (next - start + 1): streak 3 in the step from 1 to 6 gives 2/6, 20 in the
  // step from 16 to 21 gives 4/6, and 10500 in the step from 10001 to 11001 gives 499/1001. The
  // added 1 keeps the progress below 1 until the next step is reached.
  for (const Case& c : {Case{0, 0, 1, 10, 0}, Case{3, 10, 6, 15, 2.0f / 6}, Case{20, 25, 21, 30, 4.0f / 6},
                        Case{10500, 200, 11001, 205, 499.0f / 1001}}) {
    SCOPED_TRACE(c.streak);
    UserPlayData play;
    play.s_winningStreak = c.streak;
    const auto d = PlayRecords(play).GetWinningStreakPercent(GAME_MODE::SPIDER);
    EXPECT_EQ(d.currentPercent, c.currentPercent);
    EXPECT_EQ(d.nextStreak, c.nextStreak);
    EXPECT_EQ(d.nextPercent, c.nextPercent);
    EXPECT_FLOAT_EQ(d.amount, c.amount);
  }
}

TEST(HubPlay, CountersRatesAndStreakBests) {
  testing_support::TestEngine engine;
  auto games = std::make_shared<platform::FakeGamesService>();
  // Scores are expected at the service, so the fake starts as signed in.
  games->signedIn = true;
  cardstead::SocialManager::Instance()->SetGamesService(games);
  const cardstead::GameSettings saved = cardstead::GameSettings::Current();
  cardstead::GameSettings settings = saved;
  // One id per game mode, so the recorded score shows which board a report went to.
  settings.LeaderboardIds = {"LB_K", "LB_S", "LB_P", "LB_F"};
  cardstead::GameSettings::SetCurrent(settings);
  platform::DevicePlatform devices = platform::DevicePlatform::Desktop({});
  devices.control = std::make_shared<platform::FakeDeviceControl>();
  cardstead::NativeManager::UsePlatform(devices);
  UserPlayData play;
  PlayRecords stats(play);
  for (GAME_MODE m : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL})
    stats.AddTotalGameCount(m);
  for (GAME_MODE m : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::FREECELL}) stats.AddTotalWinGame(m);
  stats.AddTotalGameCount(GAME_MODE::MAX);  // ignored
  // NONE means all modes together: 3 wins in 4 games are 75 percent. The MAX call above must not
  // add a fifth game, which would make it 60.
  EXPECT_EQ(stats.GetRate(GAME_MODE::NONE), 75.0f);
  // An invalid mode gives -100, which cannot be mistaken for a real rate of 0.
  EXPECT_EQ(stats.GetRate(GAME_MODE::MAX), -100.0f);

  // The number is added to the running streak: 2, then 2 + 1 = 3, each a new best and each
  // reported. After the reset the streak is 1 and the best stays 3. The custom setter for Spider
  // raises that mode's best to 4 without a report.
  stats.SetWinningStreak(GAME_MODE::KLONDIKE, 2);
  stats.SetWinningStreak(GAME_MODE::KLONDIKE, 1);
  stats.InitWinningStreak(GAME_MODE::KLONDIKE);
  stats.SetWinningStreak(GAME_MODE::KLONDIKE, 1);  // below the best: no report
  stats.CustomSetWinningStreak(GAME_MODE::SPIDER, 4);
  cardstead::NativeManager::UsePlatform(std::nullopt);
  cardstead::GameSettings::SetCurrent(saved);
  EXPECT_EQ(games->scores, (std::vector<platform::FakeGamesService::Score>{{2, "LB_K"}, {3, "LB_K"}}));
  // For NONE the bests of the modes are summed: 3 for Klondike plus 4 for Spider.
  EXPECT_EQ(stats.GetBestWinningStreak(GAME_MODE::NONE), 7);

  EXPECT_TRUE(stats.SetBestIngameCoin(GAME_MODE::PYRAMID, 10));
  // Equalling the best is not a new best, and NONE is refused since it names no single mode.
  EXPECT_FALSE(stats.SetBestIngameCoin(GAME_MODE::PYRAMID, 10));
  EXPECT_FALSE(stats.SetBestIngameCoin(GAME_MODE::NONE, 99));
  stats.AddTotalCoinPerGame(GAME_MODE::SPIDER, 30);
  stats.AddTotalCoinPerGame(GAME_MODE::FREECELL, 12);
  // Each mode's coins also go into the common total: 30 + 12.
  EXPECT_EQ(play.totalCoin, 42);
}

TEST(HubPlay, TimeTexts) {
  testing_support::TestEngine engine;
  auto& texts = cardstead::FoundationTables::GameText();
  // The unit letters come from the game text table, so it must be loaded and set to English before
  // the exact strings can be compared.
  texts.Load(engine::Resources::current()->LoadText("JsonData/ExportGameText")->text);
  texts.SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
  UserPlayData play;
  PlayRecords stats(play);
  EXPECT_EQ(stats.GetBestGameTime(GAME_MODE::KLONDIKE), "-");
  stats.AddTotalTimePerGame(GAME_MODE::KLONDIKE, 0, true);
  EXPECT_EQ(stats.GetBestGameTime(GAME_MODE::KLONDIKE), "-") << "a 0 s clear sets no best";
  stats.AddTotalTimePerGame(GAME_MODE::KLONDIKE, 3 * 86400 + 2 * 3600 + 5 * 60 + 9, false);
  // The largest units are shown and the 9 seconds are dropped.
  EXPECT_EQ(stats.GetTotalGameTime(GAME_MODE::KLONDIKE), "3d 2h 5m");
  stats.AddTotalTimePerGame(GAME_MODE::SPIDER, 59, true);
  // The average needs a counted win: 59 seconds over one win is 59s.
  stats.AddTotalWinGame(GAME_MODE::SPIDER);
  EXPECT_EQ(stats.GetBestGameTime(GAME_MODE::SPIDER), "59s");
  EXPECT_EQ(stats.GetAvgGameTime(GAME_MODE::SPIDER), "59s");
  EXPECT_EQ(stats.GetTotalGameTime(GAME_MODE::MAX), "0s");
  // The overall total keeps every second of both modes, including those the text leaves out.
  EXPECT_EQ(play.totalGameTime, 3 * 86400 + 2 * 3600 + 5 * 60 + 9 + 59);
}
