#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pyramid_scene.h"
#include "winning_line.h"

namespace cardstead::testing_pyramid {
namespace {

struct Replay {
  const char* file;
  GAME_LEVEL level;
};

struct Played {
  int removed = 0, removals = 0, moves = 0, recycles = 0;
};

// Plays a move list through the game's own taps, drags and stock taps.
Played PlayLines(PyramidScene& s, std::istream& in, const std::string& name) {
  Played p;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string verb, a, b;
    words >> verb >> a >> b;
    SCOPED_TRACE(name + ": " + line);
    if (verb == "K" || verb == "P") {
      EXPECT_TRUE(s.game->IsUnlockCard(s.Card(a)));
      if (!s.game->IsUnlockCard(s.Card(a))) return p;
      s.Tap(a);
      if (verb == "P") s.Tap(b);
      EXPECT_EQ(s.Card(a)->parent(), s.game->clearCardPanel.get());
      p.removed += verb == "K" ? 1 : 2;
      p.moves += verb == "K" ? 1 : 2;
      ++p.removals;
      s.Settle(0.1f);
    } else if (verb == "D") {
      if (s.game->waitCardPanel->childCount() == 0) ++p.recycles;
      s.TapStock();
      s.Settle(1);
      ++p.moves;
    } else if (verb == "F") {
      s.DropOn(s.Card(a), s.game->freeCardPanel.get());
      EXPECT_EQ(s.Top(s.game->freeCardPanel.get()), a);
      ++p.moves;
    }
  }
  return p;
}

// A stored easy deal played to its end through the game's own taps, drags and stock taps.
TEST(PyramidReplay, StoredDealsPlayedToTheirEndWinWithEveryCardHome) {
  for (const Replay& r : {Replay{"pyramid_one_easy0.txt", GAME_LEVEL::EASY}, Replay{"pyramid_three_easy0.txt", GAME_LEVEL::HARD}}) {
    PyramidScene s;
    // A new player's first deal of the draw mode: the stored easy deal 0.
    auto& tutorial = s.app().Usertutorial();
    tutorial._pDeckOne = tutorial._pDeckThree = 0;
    CGDealSource::forcedDealNumber.reset();
    s.Begin(r.level);
    ASSERT_EQ(s.game->currentState(), CONTROL_STATE::READY) << r.file;
    ASSERT_EQ(s.game->playRecordData().gameShuffleNumber, 0) << "an easy deal";
    s.game->pyramidTable.comboCountMax = 1000;  // no combo card: the score is the table's sum

    std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/" + r.file);
    ASSERT_TRUE(in) << r.file;
    const Played p = PlayLines(s, in, r.file);
    EXPECT_EQ(s.game->currentState(), CONTROL_STATE::COMPLETE) << r.file;
    s.Settle(15);
    const CGPyramidTableData& t = s.game->pyramidTable;
    int rows = 0;
    for (int row = 1; row <= 7; ++row) rows += t.LineScore(row);
    const int penalties = std::max(0, p.recycles - s.game->cardFlipCountMax()) * t.refreshDrawScore;
    EXPECT_EQ(s.game->currentState(), CONTROL_STATE::FINISH) << r.file;
    EXPECT_TRUE(s.game->playRecordData().isGameClear) << r.file;
    EXPECT_EQ(s.game->clearCardPanel->childCount(), 52) << r.file;
    EXPECT_EQ(s.Score(), p.removals * t.clearNumberScore + rows + (52 - p.removed) * t.remainCardScore + penalties) << r.file;
    EXPECT_EQ(s.game->playRecordData().moveCount, p.moves) << r.file;
  }
}

// The deal tool's winning lines (`dealgen line PYRAMID LEVEL N`) of numbered deals win the deal
// the script driver's `deal PYRAMID LEVEL N` makes.
TEST(PyramidReplay, DealToolLinesOfNumberedDealsWin) {
  struct Case {
    GAME_LEVEL level;
    const char* name;
    int deal;
  };
  for (const Case& c : {Case{GAME_LEVEL::EASY, "EASY", 25}, Case{GAME_LEVEL::HARD, "HARD", 1}, Case{GAME_LEVEL::HARD, "HARD", 3}}) {
    SCOPED_TRACE(std::string(c.name) + " deal " + std::to_string(c.deal));
    std::istringstream in(dealgen::WinningLineText({"PYRAMID", c.name, c.deal}));
    PyramidScene s;
    s.Start(c.level, c.deal);
    ASSERT_EQ(s.game->currentState(), CONTROL_STATE::READY);
    ASSERT_EQ(s.game->playRecordData().gameShuffleNumber, c.deal);
    PlayLines(s, in, "dealgen line");
    EXPECT_EQ(s.game->currentState(), CONTROL_STATE::COMPLETE);
  }
}

}  // namespace
}  // namespace cardstead::testing_pyramid
