#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "freecell_scene.h"
#include "winning_line.h"

namespace cardstead::testing_freecell {
namespace {

struct Replay {
  int deal;
  const char* file;
  int moves;  // the drops and the automatic moves home they set off
  int score;
};

// Drops each move of a line ("card where") through the game's own drops until the deal completes;
// the automatic moves home and the completion do the rest.
void PlayLines(FreeCellScene& f, std::istream& in) {
  std::string line;
  int played = 0;
  while (std::getline(in, line) && f.game->currentState() != CONTROL_STATE::COMPLETE &&
         f.game->currentState() != CONTROL_STATE::FINISH) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string card, dest;
    words >> card >> dest;
    CGGameObject* target = f.card(dest);
    if (dest == "B") target = f.base(0);
    else if (dest[0] == 'F') target = f.cell(dest[1] - '0');
    else if (dest[0] == 'T' && std::isdigit(static_cast<unsigned char>(dest[1]))) target = f.column(dest[1] - '0');
    ASSERT_TRUE(f.game->DropCard(f.card(card), target)) << "move " << played + 1 << ": " << line;
    ++played;
    f.RunUntil([&] { return !f.game->moveRunning() && f.game->flyingCount() == 0; });
  }
  f.RunUntil([&] { return f.game->currentState() == CONTROL_STATE::FINISH; }, 60);
}

// Plays a stored winning line through the game's own drops.
TEST(FreeCellReplay, StoredDealsPlayToTheirEnd) {
  for (const Replay& r : {Replay{1, "freecell_deal1.txt", 79, 1450}, Replay{2, "freecell_deal2.txt", 95, 1430}}) {
    SCOPED_TRACE(r.file);
    FreeCellScene f(GAME_LEVEL::HARD, r.deal);
    std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/" + r.file);
    ASSERT_TRUE(in) << r.file;
    PlayLines(f, in);
    EXPECT_EQ(f.game->currentState(), CONTROL_STATE::FINISH);
    EXPECT_TRUE(f.game->playRecordData().isGameClear);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Pile(f.base(i)).size(), 13u) << i;
    // Every card home scores its foundation points once; the column points come on top.
    EXPECT_GE(f.score(), 52 * f.game->scoreTable.completeCard);
    EXPECT_EQ(f.score(), r.score);
    EXPECT_EQ(f.moves(), r.moves);
  }
}

// The deal tool's winning lines (`dealgen line FREECELL LEVEL N`) win the deal the script
// driver's `deal FREECELL LEVEL N` makes, face-down cards of MASTER included.
TEST(FreeCellReplay, DealToolLinesWin) {
  struct Case {
    GAME_LEVEL level;
    const char* name;
    int deal;
  };
  for (const Case& c : {Case{GAME_LEVEL::EASY, "EASY", 617}, Case{GAME_LEVEL::HARD, "HARD", 3}, Case{GAME_LEVEL::MASTER, "MASTER", 5}}) {
    SCOPED_TRACE(c.name);
    std::istringstream in(dealgen::WinningLineText({"FREECELL", c.name, c.deal}));
    FreeCellScene f(c.level, c.deal);
    PlayLines(f, in);
    EXPECT_EQ(f.game->currentState(), CONTROL_STATE::FINISH);
    EXPECT_TRUE(f.game->playRecordData().isGameClear);
  }
}

}  // namespace
}  // namespace cardstead::testing_freecell
