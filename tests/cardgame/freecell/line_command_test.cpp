/*
 * Feeds text moves to LineCommand, the script driver's entry point, against a live FreeCell deal.
 * LineCommand returns nothing when it accepts a move and an error text when it does not. The
 * refusals run first and must leave the deal untouched, because the stored line then has to fit
 * that same table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cardgame/driver/cg_script_commands.h"
#include "freecell_scene.h"

namespace cardstead::testing_freecell {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The driver's `line` plays a stored FreeCell line word for word to the win; bad words and
// refused moves fail with the reason and move nothing.
TEST(FreeCellLine, AStoredLineWinsAndBadMovesSayWhy) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  ASSERT_NE(f.game, nullptr);
  const std::vector<std::string> column0 = f.Column(0);
  struct Refusal {
    std::vector<std::string> words;
    const char* error;
  };
  // The cases fail at successive stages: word count, card name, destination (columns end at T7),
  // and last the game's own rules.
  for (const Refusal& r : {Refusal{{"6S"}, "takes CARD DEST"}, Refusal{{"1S", "B"}, "no card 1S"},
                           Refusal{{"6S", "F7"}, "no place F7"}, Refusal{{"6S", "T8"}, "no place T8"},
                           Refusal{{"KH", "2C"}, "refused KH 2C"}}) {
    const std::optional<std::string> error = LineCommand(r.words);
    ASSERT_TRUE(error) << r.words[0];
    EXPECT_NE(error->find(r.error), std::string::npos) << *error;
  }
  f.Settle();
  EXPECT_EQ(f.Column(0), column0);

  std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/freecell_deal1.txt");
  ASSERT_TRUE(in);
  int played = 0;
  for (std::string line; std::getline(in, line) && f.game->currentState() != CONTROL_STATE::FINISH;) {
    if (line.empty() || line[0] == '#') continue;
    // Once the completion starts it brings the remaining cards home itself, so further lines would
    // have nothing to move.
    if (f.game->currentState() == CONTROL_STATE::COMPLETE) break;
    ASSERT_EQ(LineCommand(Words(line)), std::nullopt) << "move " << played + 1 << ": " << line;
    ++played;
    // The next move needs the cards at rest. RunUntil gives up silently after 20 seconds, so a
    // stuck move shows up as a refusal of the next line.
    f.RunUntil([&] { return !f.game->moveRunning() && f.game->flyingCount() == 0 && f.game->isCanTouch(); });
  }
  f.RunUntil([&] { return f.game->currentState() == CONTROL_STATE::FINISH; }, 60);
  EXPECT_EQ(f.game->currentState(), CONTROL_STATE::FINISH);
  EXPECT_TRUE(f.game->playRecordData().isGameClear);
}

}  // namespace
}  // namespace cardstead::testing_freecell
