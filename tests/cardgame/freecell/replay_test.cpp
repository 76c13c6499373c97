#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "freecell_scene.h"

namespace cardstead::testing_freecell {
namespace {

struct Replay {
  int deal;
  const char* file;
  int moves;  // the drops and the automatic moves home they set off
  int score;
};

// Plays a stored winning line through the game's own drops; the automatic moves home and the
// completion do the rest.
TEST(FreeCellReplay, StoredDealsPlayToTheirEnd) {
  for (const Replay& r : {Replay{1, "freecell_deal1.txt", 79, 1450}, Replay{2, "freecell_deal2.txt", 95, 1430}}) {
    SCOPED_TRACE(r.file);
    FreeCellScene f(GAME_LEVEL::HARD, r.deal);
    std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/" + r.file);
    ASSERT_TRUE(in) << r.file;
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
    EXPECT_EQ(f.game->currentState(), CONTROL_STATE::FINISH);
    EXPECT_TRUE(f.game->playRecordData().isGameClear);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Pile(f.base(i)).size(), 13u) << i;
    // Every card home scores its foundation points once; the column points come on top.
    EXPECT_GE(f.score(), 52 * f.game->scoreTable.completeCard);
    EXPECT_EQ(f.score(), r.score);
    EXPECT_EQ(f.moves(), r.moves);
  }
}

}  // namespace
}  // namespace cardstead::testing_freecell
