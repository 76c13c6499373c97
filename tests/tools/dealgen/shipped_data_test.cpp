// Checks every shipped deal file and table: they parse, name deals that exist, fill every
// win-rate bucket the challenge picks read, and a sample of them is won by the solvers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cardgame/rules/deal.h"
#include "cardgame/rules/deck_text.h"
#include "games.h"
#include "klondike_solver.h"

namespace dealgen {
namespace {

namespace fs = std::filesystem;
using cardrules::Card;

// Read joins this root to the relative path it is given, so the tests see only files below it.
// CARDSTEAD_TEST_RESOURCES is a macro the build has to supply.
const fs::path kData = CARDSTEAD_TEST_RESOURCES;

// A file that cannot be opened gives an empty string, not an error, so callers must check what
// they parse from it. Binary mode keeps the line endings exactly as shipped.
std::string Read(const fs::path& rel) {
  std::ifstream in(kData / rel, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Each card becomes one key, shape * 13 + number: shape 0 takes 1 to 13, shape 1 takes 14 to 26.
// Without the range filter, number 14 of shape 0 would pass for number 1 of shape 1. Both sizes
// matter: 53 cards with one repeat still give 52 keys, and 52 cards with one repeat give 51.
bool IsFullDeck(const std::vector<Card>& cards) {
  std::set<int> seen;
  for (const Card& c : cards)
    if (c.number >= 1 && c.number <= 13) seen.insert(int(c.shape) * 13 + c.number);
  return cards.size() == 52 && seen.size() == 52;
}

// Only numbers are counted and suits are ignored: 13 numbers, six of each, make the 78 cards.
bool IsSpiderDeck(const std::vector<Card>& cards) {
  std::map<int, int> count;
  for (const Card& c : cards) ++count[c.number];
  if (cards.size() != 78 || count.size() != 13) return false;
  for (auto [n, k] : count)
    if (n < 1 || n > 13 || k != 6) return false;
  return true;
}

// Resolves a deal number to a file and an entry in it. An entry past the end, or one that does not
// parse, gives an empty vector, so callers test the result with IsFullDeck before using it.
std::vector<Card> StoredDeal(const std::string& draw, int number) {
  std::string text = Read("KlondikeDeck/" + draw + "_" + std::to_string(cardrules::StoredDealFile(number)) + ".txt");
  auto entries = cardrules::SplitKlondikeDeckEntries(text);
  // The cast also turns a negative line into a huge index, which the bounds check below then
  // rejects.
  size_t line = size_t(cardrules::StoredDealLine(number));
  if (line >= entries.size()) return {};
  return cardrules::ParseKlondikeDeckEntry(entries[line]).value_or(std::vector<Card>{});
}

struct ShippedTable {
  std::string name;
  nlohmann::json rows;
};

ShippedTable Load(const std::string& name) {
  std::string text = Read("JsonData/" + name + ".json");
  // With exceptions switched off, malformed or empty text yields a discarded value instead of a
  // throw. Its is_array() is false, which is how the tests notice a missing or broken table.
  return {name, nlohmann::json::parse(text, nullptr, false)};
}

TEST(ShippedDealsTest, StoredKlondikeFilesHoldFullSolvableLayouts) {
  for (const char* draw : {"one", "three"})
    for (int f = 1; f <= 50; ++f) {
      std::string name = std::string("KlondikeDeck/") + draw + "_" + std::to_string(f) + ".txt";
      std::string text = Read(name);
      auto entries = cardrules::SplitKlondikeDeckEntries(text);
      // Files 1 to 3 must hold exactly 1000 entries; later ones may be shorter, but not empty.
      if (f <= 3) {
        EXPECT_EQ(entries.size(), 1000u) << name;
      }
      EXPECT_GE(entries.size(), 1u) << name;
      EXPECT_LE(entries.size(), 1000u) << name;
      for (size_t l = 0; l < entries.size(); ++l) {
        auto deal = cardrules::ParseKlondikeDeckEntry(entries[l]);
        // The test of `deal` guards the dereference, and the assertion ends the whole test at the
        // first bad entry.
        ASSERT_TRUE(deal && IsFullDeck(*deal)) << name << " entry " << l;
      }
    }
}

TEST(ShippedDealsTest, SampleOfStoredDealsIsWonByTheSolver) {
  KlondikeSolver solver(18);
  for (const char* draw : {"one", "three"})
    for (int number : {10000, 20517, 30999, 470123}) {
      std::vector<Card> deal = StoredDeal(draw, number);
      ASSERT_TRUE(IsFullDeck(deal)) << draw << number;
      KlondikeOptions o;
      // `draw` is a C string, so it is wrapped in std::string to compare characters and not
      // pointers.
      o.draw_three = std::string(draw) == "three";
      o.limit.nodes = 100000;
      KlondikeOutcome out = solver.Solve(deal, o);
      // An Undecided result fails here too: each sample must be won within the state budget. The
      // line is replayed only after a win.
      ASSERT_EQ(out.result, SolveResult::Winnable) << draw << " " << number;
      EXPECT_TRUE(VerifyKlondikeLine(deal, o, out.line)) << draw << " " << number;
    }
}

TEST(ShippedDealsTest, EasyDealListsHoldThreeFullDeals) {
  for (const char* mode : {"KLONDIKE", "SPIDER", "PYRAMID", "FREECELL"})
    for (const char* draw : {"ONE", "THREE"}) {
      std::string name = std::string("GameDeck/") + mode + "_" + draw + ".txt";
      auto lines = cardrules::GetParseCardDeckList(Read(name));
      EXPECT_GE(lines.size(), 3u) << name;
      // Every line in the file is checked, not just the three that must be there.
      for (const auto& line : lines)
        EXPECT_TRUE(std::string(mode) == "SPIDER" ? IsSpiderDeck(line) : IsFullDeck(line)) << name;
    }
}

TEST(ShippedDealsTest, TutorialLinesAreWon) {
  struct Case {
    const char* file;
    Variant variant;
  } cases[] = {{"KLONDIKE_ONE", Variant::KlondikeOne}, {"PYRAMID_ONE", Variant::PyramidEasy},
               {"FREECELL_THREE", Variant::FreecellHard}};
  for (auto c : cases) {
    auto lines = cardrules::GetParseCardDeckList(Read(std::string("GameDeck/") + c.file + ".txt"));
    // Must stay an assertion that stops the test, because lines[0] is read next.
    ASSERT_FALSE(lines.empty()) << c.file;
    EXPECT_EQ(Decide(c.variant, lines[0], 200000), SolveResult::Winnable) << c.file;
  }
}

// The names carry meaning: the tests below look for "Klondike", "Master" and the "ExportGameOdds"
// prefix in them to choose which rules a row must meet.
const std::vector<std::string> kOddsTables = {
    "ExportGameOddsKlondikeEasy",   "ExportGameOddsKlondikeHard",  "ExportGameOddsKlondikeMaster",
    "ExportGameOddsSpider5SetEasy", "ExportGameOddsSpider5SetHard", "ExportGameOddsSpider6SetEasy",
    "ExportGameOddsSpider6SetHard", "ExportGameOddsPyramidEasy",    "ExportGameOddsPyramidHard",
    "ExportGameOddsPyramidMaster",  "ExportGameOddsFreecellEasy",   "ExportGameOddsFreecellHard"};

// Builds one name per game and level, such as "ExportChallengeSpiderMaster".
std::vector<std::string> ChallengeTables() {
  std::vector<std::string> names;
  for (const char* game : {"Klondike", "Spider", "Pyramid", "Freecell"})
    for (const char* level : {"Easy", "Hard", "Master"}) names.push_back(std::string("ExportChallenge") + game + level);
  return names;
}

bool IsKlondike(const std::string& name) { return name.find("Klondike") != std::string::npos; }

TEST(ShippedTablesTest, EveryTableIsAListOfRowsNamingRealDeals) {
  std::vector<std::string> all = kOddsTables;
  for (const auto& n : ChallengeTables()) all.push_back(n);
  for (const std::string& name : all) {
    ShippedTable t = Load(name);
    ASSERT_TRUE(t.rows.is_array()) << name;
    ASSERT_FALSE(t.rows.empty()) << name;
    bool master = name.find("Master") != std::string::npos;
    bool free_play = name.find("ExportGameOdds") == 0;
    for (const auto& row : t.rows) {
      // The object check comes first because indexing any other JSON value by key throws. The
      // integer checks matter because converting 40.5 to int would silently drop the fraction.
      ASSERT_TRUE(row.is_object() && row["no"].is_number_integer() && row["wr"].is_number_integer() && row["dv"].is_number_integer()) << name;
      int no = row["no"], wr = row["wr"], dv = row["dv"];
      EXPECT_GE(wr, 0) << name;
      EXPECT_LE(wr, 100) << name;
      EXPECT_GE(dv, master ? 1 : 2) << name;
      if (IsKlondike(name)) {
        // Free-play numbers pass the numbered-deal filter before naming a stored deal.
        EXPECT_TRUE(cardrules::IsStoredDealNumber(no)) << name << " " << no;
        // Klondike challenge rows skip this second check; a stored number is enough for them.
        if (free_play) {
          EXPECT_TRUE(cardrules::IsNumberedDeal(no)) << name << " " << no;
        }
      } else {
        EXPECT_TRUE(cardrules::IsNumberedDeal(no)) << name << " " << no;
      }
    }
  }
}

TEST(ShippedTablesTest, ChallengeTablesFillEveryBucketAndEasyRunsHigher) {
  for (const std::string& name : ChallengeTables()) {
    ShippedTable t = Load(name);
    ASSERT_TRUE(t.rows.is_array()) << name;
    std::set<int> buckets;
    for (const auto& row : t.rows) buckets.insert(cardrules::WinRateBucket(row["wr"].get<int>()));
    // No two-suit Spider deal is won by the simulated player in more than 90 % of its games, so
    // that table's top bucket stays empty (a pick there falls back to another bucket).
    if (name == "ExportChallengeSpiderMaster") {
      EXPECT_EQ(buckets.size(), 9u) << name;
      // Together with the size check, this pins down which bucket is the missing one.
      EXPECT_EQ(buckets.count(9), 0u) << name;
      continue;
    }
    EXPECT_EQ(buckets.size(), 10u) << name;
  }
  // An empty table averages 0, which avoids dividing by zero.
  auto mean = [](const std::string& name) {
    ShippedTable t = Load(name);
    double sum = 0;
    for (const auto& row : t.rows) sum += row["wr"].get<int>();
    return t.rows.empty() ? 0.0 : sum / double(t.rows.size());
  };
  for (const char* game : {"Klondike", "Spider", "Pyramid", "Freecell"}) {
    std::string g = game;
    // The comparison is strict, so equal means fail as well.
    EXPECT_GT(mean("ExportChallenge" + g + "Easy"), mean("ExportChallenge" + g + "Hard")) << g;
  }
  EXPECT_GT(mean("ExportGameOddsKlondikeEasy"), mean("ExportGameOddsKlondikeHard"));
}

// The draw-three free-play tables carry a difficulty: their rates spread over several buckets
// below the window's ceiling (no near-certain wins), and the player wins most of their deals.
TEST(ShippedTablesTest, DrawThreeFreePlayTablesSpreadBelowTheirCeiling) {
  struct Case {
    const char* table;
    int ceiling;
    size_t rows;
  } cases[] = {{"ExportGameOddsKlondikeHard", 60, 600}, {"ExportGameOddsKlondikeMaster", 75, 400}};
  for (auto c : cases) {
    ShippedTable t = Load(c.table);
    ASSERT_EQ(t.rows.size(), c.rows) << c.table;
    std::set<int> buckets;
    size_t won = 0;
    for (const auto& row : t.rows) {
      int wr = row["wr"];
      EXPECT_LE(wr, c.ceiling) << c.table << " " << row["no"];
      buckets.insert(cardrules::WinRateBucket(wr));
      won += wr > 0;
    }
    EXPECT_GE(buckets.size(), 5u) << c.table;
    // Integer division: 600 rows need at least 151 deals with a rate above 0, and 400 rows need at
    // least 101.
    EXPECT_GT(won, c.rows / 4) << c.table;
  }
}

TEST(ShippedTablesTest, SampleOfNumberedRowsIsWonByTheSolvers) {
  struct Case {
    const char* table;
    Variant variant;
  } cases[] = {{"ExportChallengeFreecellHard", Variant::FreecellHard},
               {"ExportGameOddsPyramidHard", Variant::PyramidHard},
               {"ExportChallengePyramidMaster", Variant::PyramidMaster},
               {"ExportChallengeKlondikeMaster", Variant::KlondikeMaster},
               // Free play deals these tables at more than one level: each row must win at all.
               {"ExportGameOddsFreecellEasy", Variant::FreecellHard},
               {"ExportGameOddsFreecellHard", Variant::FreecellMaster},
               {"ExportGameOddsSpider6SetHard", Variant::Spider6Set},
               {"ExportGameOddsSpider6SetHard", Variant::Spider2Suit},
               {"ExportGameOddsPyramidEasy", Variant::PyramidHard},
               {"ExportGameOddsPyramidHard", Variant::PyramidEasy}};
  for (auto c : cases) {
    ShippedTable t = Load(c.table);
    ASSERT_FALSE(t.rows.empty()) << c.table;
    // Only the first row of each table is tried, which keeps the solver work small.
    const auto& row = t.rows[0];
    int no = row["no"], dv = row["dv"];
    std::vector<Card> list = IsKlondike(c.table) ? StoredDeal("three", no) : NumberedList(c.variant, no);
    // The generator accepts a solver line or a game the simulated player won; so does the check.
    bool won = WinRate(c.variant, list, 7, 40, dv, no) > 0 || Decide(c.variant, list, 200000, dv, no) == SolveResult::Winnable;
    // The solver runs only when the simulated player won none of its games, since || stops at the
    // first success. An undecided search does not count as a win.
    EXPECT_TRUE(won) << c.table << " " << no;
  }
}

// The easiest two-suit challenge row is won again by the simulated player with other seeds.
TEST(ShippedTablesTest, TopTwoSuitChallengeRateRepeats) {
  ShippedTable t = Load("ExportChallengeSpiderMaster");
  // An empty table would make max_element return end(), which must not be dereferenced.
  ASSERT_FALSE(t.rows.empty());
  auto top = std::max_element(t.rows.begin(), t.rows.end(), [](const auto& a, const auto& b) { return a["wr"] < b["wr"]; });
  int no = (*top)["no"], wr = (*top)["wr"];
  int again = WinRate(Variant::Spider2Suit, NumberedList(Variant::Spider2Suit, no), 11, 40);
  // The tolerance is 25 points either way: a row with rate 60 accepts 35 to 85.
  EXPECT_NEAR(again, wr, 25) << no;
}

}  // namespace
}  // namespace dealgen
