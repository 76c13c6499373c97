// End to end: a won challenge deal, through the script driver with the loopback game server: the
// score update at the board, the result's counts, the won card on the screen and the weekly
// mission strip's payout, in the dumps and the saved record. The test game stands in for Klondike.
#include <gtest/gtest.h>

#include "challenge/challenge_road_kit.h"
#include "e2e/dump_tree.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Dump;
using testing_support::Named;

const std::string kWonFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/ChallengeWon";

// The week's three missions with the win count one short.
std::vector<cardstead::CChallengeMissionValue> WonRoadMissions() {
  using T = cardstead::CHALLENGE_MISSION_TYPE;
  return {{1, T::GAME_WIN_COUNT, 7, 8, false, false, 10},
          {2, T::GET_POINT_COUNT, 0, 50, false, false, 15},
          {3, T::CHALLENGE1_CLEAR, 0, 4, false, false, 10}};
}

TEST(ChallengeWonE2E, AWonDealCountsAtTheBoardWinsItsCardAndPaysTheWeeksMission) {
  auto road = challenge_road::Prepare(
      [](cardstead::UserInfoData& player) {
        player.item.star = 30;
        player.userChallenge.challengePoint = 40;
        challenge_road::LayOutRound(player.userChallenge.firstData, false);
        player.userChallenge.firstData.missionList = WonRoadMissions();
      },
      24);
  challenge_road::Play(*road, CARDSTEAD_TEST_GAME_EXE, kWonFixture + "/won.txt", {"--resources", kWonFixture, "--seed", "7"});
  ASSERT_EQ(road->run.exitCode, 0) << road->run.output;

  // The board heard one update: the stage game's 6 points.
  int updates = 0;
  for (const auto& seen : road->peer->Received()) {
    if (seen.cmd != "BoardScoreUpdate") continue;
    ++updates;
    const auto sent = nlohmann::json::parse(seen.dataText);
    EXPECT_EQ(sent.value("Point1", -1), 6) << seen.dataText;
    EXPECT_EQ(sent.value("Point2", -1), 0) << seen.dataText;
    EXPECT_EQ(sent.value("Round", -1), challenge_road::kRound) << seen.dataText;
  }
  EXPECT_EQ(updates, 1);

  EXPECT_NE(Named(Dump(road->Out("won_counting.json")), "ui_popup_challenge_result"), nullptr);
  const nlohmann::json counted = Dump(road->Out("won_counted.json"));
  ASSERT_NE(Named(counted, "ui_popup_challenge_result"), nullptr);
  EXPECT_NE(counted.dump().find("\"6\""), std::string::npos) << "the points counted up to the game's 6";
  const nlohmann::json strip = Dump(road->Out("won_strip.json"));
  EXPECT_EQ(Named(strip, "ui_popup_challenge_result"), nullptr);
  const nlohmann::json* mission = Named(strip, "WeeklyMission");
  ASSERT_NE(mission, nullptr);
  EXPECT_NE(mission->dump().find("1/3"), std::string::npos) << "one of three missions paid: " << mission->dump();
  for (const char* shot : {"won_screen.png", "won_deal.png", "won_counting.png", "won_counted.png", "won_card.png",
                           "won_strip.png"})
    EXPECT_TRUE(fs::exists(road->Out(shot))) << shot;

  const auto saved = testing_support::ReadPlayer(road->data);
  ASSERT_TRUE(saved);
  const cardstead::UserChallenge& c = saved->userChallenge;
  const cardstead::CChallengeGameData& klondike = c.firstData.groupList.at(0).gameList.at(0);
  EXPECT_EQ(klondike.gameMode, cardstead::GAME_MODE::KLONDIKE);
  EXPECT_EQ(klondike.state, cardstead::CHALLENGE_GAME_STATE::COMPLETE);
  EXPECT_TRUE(klondike.isGetReward);
  ASSERT_TRUE(c.firstData.missionList);
  const cardstead::CChallengeMissionValue& wins = c.firstData.missionList->at(0);
  EXPECT_EQ(wins.val, 8);
  EXPECT_TRUE(wins.complete);
  EXPECT_TRUE(wins.reward) << "the strip paid it";
  EXPECT_FALSE(c.firstData.missionList->at(1).reward);
  EXPECT_EQ(c.challengePoint, 40 + 6 + 10) << "the game's points and the mission's reward";
  EXPECT_EQ(c.firstData.totalGetStagePoint, 24 + 6) << "the board's answer";
  EXPECT_FALSE(c.pendingScore) << "nothing left to resend";
}

}  // namespace
