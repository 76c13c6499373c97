// dealgen line: the winning line of a deal as a replay file, or a clear error. (The lines are
// played through the real games by the four games' replay tests.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "winning_line.h"

namespace dealgen {
namespace {

// std::invalid_argument is kept for requests that are wrong in themselves. A search that merely
// runs out of budget throws std::runtime_error, which a later test checks.
TEST(WinningLineTest, RefusesRequestsThatNameNoDealToSolve) {
  struct Case {
    const char* what;
    // Rows fill the request by position: game, level, deal number, budget, recycle limit. Shorter
    // rows leave the trailing members at their defaults, so reordering the members would silently
    // change what a row tests.
    LineRequest request;
  } cases[] = {
      {"an unknown game", {"SOLITAIRE", "EASY", 1}},
      {"an unknown level", {"PYRAMID", "EXPERT", 1}},
      {"a level in lower case", {"FREECELL", "easy", 1}},
      {"deal 0", {"PYRAMID", "EASY", 0}},
      {"a deal past the numbered range", {"FREECELL", "EASY", 32001}},
      {"a negative deal", {"FREECELL", "HARD", -5}},
      {"the deal left out of the numbered range", {"FREECELL", "EASY", 11982}},
      {"a budget of 0", {"FREECELL", "EASY", 1, 0}},
      {"a negative recycle limit", {"PYRAMID", "MASTER", 1, 1000, -1}},
      {"a Spider deal past the numbered range", {"SPIDER", "HARD", 32001}},
      {"the Spider deal left out", {"SPIDER", "MASTER", 11982}},
      {"a Spider budget of 0", {"SPIDER", "EASY", 1, 0}},
      {"a Klondike number naming no stored file", {"KLONDIKE", "EASY", 5}},
      {"a Klondike file past the last", {"KLONDIKE", "HARD", 510001}},
      {"a Klondike line past 999", {"KLONDIKE", "EASY", 11000}},
      {"a Klondike budget of 0", {"KLONDIKE", "EASY", 10001, 0}},
  };
  for (const Case& c : cases) {
    LineRequest r = c.request;
    r.data = CARDSTEAD_TEST_RESOURCES;
    EXPECT_THROW(WinningLineText(r), std::invalid_argument) << c.what;
  }
}

// A stored Klondike deal that cannot be read, or is not the 52 cards once each, is an error.
TEST(WinningLineTest, RefusesStoredKlondikeDealsThatAreMissingOrBroken) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's directory.
  const fs::path data = fs::temp_directory_path() / ("cardstead-line-" + std::to_string(::getpid()));
  fs::create_directories(data / "KlondikeDeck");
  // Entry 0 reads but holds five cards, entry 1 has unreadable items.
  fs::copy_file(fs::path(CARDSTEAD_TEST_FIXTURES) / "damaged/klondike_deal_bad_cards.txt", data / "KlondikeDeck/one_1.txt");
  std::string deal;
  std::ifstream shipped(fs::path(CARDSTEAD_TEST_RESOURCES) / "KlondikeDeck/one_1.txt");
  // Deals in a file are separated by '@', and getline drops the separator, so it is written back
  // below.
  std::getline(shipped, deal, '@');
  // The comma ends the number, so a longer one such as D:10 cannot match.
  const size_t ace = deal.find("D:1,");
  ASSERT_NE(ace, std::string::npos);
  // The deal still has 52 items, so a check that only counted them would accept it.
  deal.replace(ace, 4, "D:2,");  // two twos of diamonds, no ace
  // The unnamed stream closes at the end of the statement, so the deal is on disk before it is
  // read.
  std::ofstream(data / "KlondikeDeck/one_2.txt") << deal << '@';
  struct Case {
    const char* what;
    // The number is the file times 10000 plus the entry: 10005 asks for entry 5 of one_1.txt,
    // which has only 0 to 4, and 30000 for entry 0 of a third file that is not created here.
    int number;
    const char* says;
  } cases[] = {{"too few cards", 10000, "52 cards once each"},
               {"unreadable items", 10001, "52 cards once each"},
               {"a line past the file's end", 10005, "the file has 5 deals"},
               {"a card twice", 20000, "52 cards once each"},
               {"a missing file", 30000, "no stored deal file"}};
  for (const Case& c : cases) {
    LineRequest r{"KLONDIKE", "EASY", c.number};
    r.data = data.string();
    // Caught by hand because the message matters too: a missing file must not be reported as a bad
    // deck.
    try {
      WinningLineText(r);
      ADD_FAILURE() << c.what << ": a line";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
    }
  }
  fs::remove_all(data);
}

TEST(WinningLineTest, NoWinWithinTheBudgetIsAnErrorNotALine) {
  // The fourth value is a budget of 1. runtime_error and invalid_argument are unrelated branches
  // of std::exception, so a refused request cannot pass for a failed search.
  EXPECT_THROW(WinningLineText({"FREECELL", "HARD", 1, 1}), std::runtime_error);
  EXPECT_THROW(WinningLineText({"PYRAMID", "HARD", 1, 1}), std::runtime_error);
  EXPECT_THROW(WinningLineText({"SPIDER", "MASTER", 1, 1}), std::runtime_error);
  LineRequest klondike{"KLONDIKE", "HARD", 10001, 1};
  klondike.data = CARDSTEAD_TEST_RESOURCES;
  EXPECT_THROW(WinningLineText(klondike), std::runtime_error);
}

TEST(WinningLineTest, LinesHaveACommentHeadThenOneMoveALine) {
  struct Case {
    LineRequest request;
    const char* verbs;  // first letters a move line may start with
  } cases[] = {
      {{"PYRAMID", "EASY", 25}, "KPDF"},
      {{"FREECELL", "EASY", 1}, "A23456789TJQK"},
      {{"KLONDIKE", "EASY", 10001}, "DA23456789TJQK"},
      {{"SPIDER", "HARD", 2}, "S01234567"},
  };
  for (Case& c : cases) {
    c.request.data = CARDSTEAD_TEST_RESOURCES;
    std::istringstream in(WinningLineText(c.request));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // rfind with position 0 tests only the start of the line, so this is a prefix check.
    EXPECT_EQ(line.rfind("# " + c.request.mode, 0), 0u) << line;
    int moves = 0;
    while (std::getline(in, line)) {
      if (line[0] == '#') continue;
      // On an empty line, line[0] is the null character, which is in no verb list, so blank lines
      // fail here.
      EXPECT_NE(std::string(c.verbs).find(line[0]), std::string::npos) << line;
      ++moves;
    }
    EXPECT_GT(moves, 10) << c.request.mode;
  }
}

}  // namespace
}  // namespace dealgen
