// dealgen line: the winning line of a numbered deal as a replay file, or a clear error. (The
// lines are played through the real games by the FreeCell and Pyramid replay tests.)
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "winning_line.h"

namespace dealgen {
namespace {

TEST(WinningLineTest, RefusesRequestsThatNameNoDealToSolve) {
  struct Case {
    const char* what;
    LineRequest request;
  } cases[] = {
      {"a game with no line format", {"KLONDIKE", "EASY", 1}},
      {"an unknown game", {"SOLITAIRE", "EASY", 1}},
      {"an unknown level", {"PYRAMID", "EXPERT", 1}},
      {"a level in lower case", {"FREECELL", "easy", 1}},
      {"deal 0", {"PYRAMID", "EASY", 0}},
      {"a deal past the numbered range", {"FREECELL", "EASY", 32001}},
      {"a negative deal", {"FREECELL", "HARD", -5}},
      {"the deal left out of the numbered range", {"FREECELL", "EASY", 11982}},
      {"a budget of 0", {"FREECELL", "EASY", 1, 0}},
      {"a negative recycle limit", {"PYRAMID", "MASTER", 1, 1000, -1}},
  };
  for (const Case& c : cases) EXPECT_THROW(WinningLineText(c.request), std::invalid_argument) << c.what;
}

TEST(WinningLineTest, NoWinWithinTheBudgetIsAnErrorNotALine) {
  EXPECT_THROW(WinningLineText({"FREECELL", "HARD", 1, 1}), std::runtime_error);
  EXPECT_THROW(WinningLineText({"PYRAMID", "HARD", 1, 1}), std::runtime_error);
}

TEST(WinningLineTest, LinesHaveACommentHeadThenOneMoveALine) {
  struct Case {
    LineRequest request;
    const char* verbs;  // first letters a move line may start with
  } cases[] = {
      {{"PYRAMID", "EASY", 25}, "KPDF"},
      {{"FREECELL", "EASY", 1}, "A23456789TJQK"},
  };
  for (const Case& c : cases) {
    std::istringstream in(WinningLineText(c.request));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line.rfind("# " + c.request.mode, 0), 0u) << line;
    int moves = 0;
    while (std::getline(in, line)) {
      if (line[0] == '#') continue;
      EXPECT_NE(std::string(c.verbs).find(line[0]), std::string::npos) << line;
      ++moves;
    }
    EXPECT_GT(moves, 10) << c.request.mode;
  }
}

}  // namespace
}  // namespace dealgen
