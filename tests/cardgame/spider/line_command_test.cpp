#include <gtest/gtest.h>

#include <fstream>

#include "cardgame/driver/cg_script_commands.h"
#include "cardgame/data/cg_deal_source.h"
#include "online/firebase_database_manager.h"
#include "spider_scene.h"

namespace cardstead::testing_spider {
namespace {

// The driver's `line` plays a stored Spider line (drags and stock deals) to the win; malformed or
// refused moves fail with the reason.
TEST(SpiderLine, AStoredLineWinsAndBadMovesSayWhy) {
  std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/spider_easy_1.txt");
  ASSERT_TRUE(in);
  std::string level;
  int number = 0, score = 0, moves = 0;
  in >> level >> number >> score >> moves;
  SpiderScene s;
  // A long line reaches the treasure box's time; its arrival would hold the moves.
  FirebaseDatabaseManager::Instance()->_TreasureBoxLimitCount = 0;
  CGDealSource::forcedDealNumber = number;
  s.Deal(GAME_LEVEL::EASY);
  CGDealSource::forcedDealNumber.reset();

  struct Refusal {
    std::vector<std::string> words;
    const char* error;
  };
  for (const Refusal& r : {Refusal{{"1:2"}, "takes FROM:INDEX:TO or S"}, Refusal{{"1:0:1"}, "takes FROM:INDEX:TO"},
                           Refusal{{"99:0:1"}, "takes FROM:INDEX:TO"}, Refusal{{"1:40:2"}, "column 1 holds"},
                           Refusal{{"1:0:2"}, "refused 1:0:2"}, Refusal{{"1", "2"}, "takes FROM:INDEX:TO"}}) {
    const std::optional<std::string> error = LineCommand(r.words);
    ASSERT_TRUE(error) << r.words[0];
    EXPECT_NE(error->find(r.error), std::string::npos) << *error;
    s.Settle();
  }
  EXPECT_EQ(s.game->playRecordData().moveCount, 0);

  int played = 0;
  for (std::string move; in >> move;) {
    if (s.game->currentState() != CONTROL_STATE::READY && s.game->currentState() != CONTROL_STATE::PLAY) break;
    ASSERT_EQ(LineCommand({move}), std::nullopt) << "move " << played + 1 << ": " << move;
    ++played;
    s.Settle();
  }
  for (int i = 0; i < 6000 && s.game->currentState() != CONTROL_STATE::FINISH; ++i) s.engine.Step();
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::FINISH);
  EXPECT_EQ(s.game->playRecordData().score, score);
}

}  // namespace
}  // namespace cardstead::testing_spider
