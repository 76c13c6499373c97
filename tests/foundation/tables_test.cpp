/*
 * Loads the text and music tables from JSON resources and checks their lookups, including ids and
 * languages that do not exist. Resource reads a file into an optional text, which a table's Load
 * takes directly. LogCapture replaces the engine's log sink for as long as it lives, so a test can
 * count what a table reported. The music tests compare group numbers instead of whole rows, so
 * they do not depend on the number of songs in a group.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "foundation/bgm_list_table.h"
#include "foundation/game_text_table.h"

using namespace cardstead;

namespace {

// A file that cannot be opened gives no value, while an empty file gives an empty string. Binary
// mode keeps the bytes as they are on platforms that translate line ends.
std::optional<std::string> Resource(const std::string& path) {
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/" + path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Captures what the tables report through the engine log.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds a pointer to this object, so the destructor must put the old sink back before
    // lines goes away.
    old_ = engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { lines.push_back(m); });
  }
  ~LogCapture() { engine::Log::SetSink(old_); }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink old_;
};

}  // namespace

TEST(GameTextTable, ShippedTextsHaveEveryLanguage) {
  auto text = Resource("JsonData/ExportGameText.json");
  ASSERT_TRUE(text);
  auto rows = ParseTableRows<ExportGameText>("ExportGameText", text);
  ASSERT_TRUE(rows);
  ASSERT_FALSE(rows->empty());
  for (const auto& row : *rows) {
    EXPECT_EQ(row.text.size(), static_cast<size_t>(kLanguageCount)) << row.id;
    for (const auto& t : row.text) EXPECT_FALSE(t.empty()) << row.id;
  }
}

TEST(GameTextTable, LooksUpByIdAndLanguage) {
  GameTextTable table;
  table.Load(Resource("JsonData/ExportGameText.json"));
  table.SetLanguageCode(static_cast<int>(AppLanguage::ENG));
  EXPECT_EQ(table.GetGameText("klondike"), std::optional<std::string>("Klondike"));
  // The language argument counts for this call only: the lookup after it answers in English again.
  EXPECT_EQ(table.GetGameText("klondike", static_cast<int>(AppLanguage::KOR)),
            std::optional<std::string>("클론다이크"));
  EXPECT_EQ(table.GetGameName(3), std::optional<std::string>("FreeCell"));
  table.SetLanguageCode(static_cast<int>(AppLanguage::GER));
  EXPECT_EQ(table.GetGameName(2), std::optional<std::string>("Pyramide"));
  EXPECT_EQ(table.GetSeasonEventName(5), "Weihnachten");
  EXPECT_EQ(table.GetSeasonEventName(std::optional<std::string>("4")), "Halloween");

  EXPECT_FALSE(table.GetGameText("no_such_text"));
  EXPECT_FALSE(table.GetGameText("klondike", 12));
  EXPECT_FALSE(table.GetGameText("klondike", -1));
  EXPECT_FALSE(table.GetGameName(-1));
  EXPECT_FALSE(table.GetGameName(4));
  // An unknown season gives an empty string, whereas an unknown game text or game name gives no
  // value.
  EXPECT_EQ(table.GetSeasonEventName(6), "");
  EXPECT_EQ(table.GetSeasonEventName(-1), "");
  // Only a single digit from 0 to 5 is a season. "12" is refused as a whole and not read by its
  // first digit.
  for (auto [text, kind] : std::vector<std::pair<std::optional<std::string>, int>>{
           {"0", 0}, {"5", 5}, {"6", -1}, {"", -1}, {std::nullopt, -1}, {"12", -1}, {"a", -1}})
    EXPECT_EQ(GameTextTable::GetSeasonEventType(text), kind) << text.value_or("(none)");
}

TEST(GameTextTable, EventUnlockTexts) {
  GameTextTable table;
  table.Load(Resource("JsonData/ExportGameText.json"));
  // The stubs repeat the id they are asked for, so the expected text shows which lookup was used
  // and with which id.
  auto card = [](int id) -> std::optional<std::string> { return "Card " + std::to_string(id); };
  auto tableName = [](int id) -> std::optional<std::string> { return "Table " + std::to_string(id); };
  EXPECT_EQ(table.GetStringEventName("9", 1500, card, tableName), "Event reward: Card 1500");
  EXPECT_EQ(table.GetStringEventName("11", 12, card, tableName), "Event reward: Table 12");
  // Event 3 ignores the id 0 passed in and asks for card 2090. Events 7 and 1 have fixed texts
  // that use neither lookup, and the unknown event 12 gives an empty string.
  EXPECT_EQ(table.GetStringEventName("3", 0, card, tableName), "Event reward: Card 2090");
  EXPECT_EQ(table.GetStringEventName("7", 0, card, tableName), "Event reward: 2022 New Year event");
  EXPECT_EQ(table.GetStringEventName("1", 0, card, tableName), "Family Month event reward");
  EXPECT_EQ(table.GetStringEventName("12", 5, card, tableName), "");
}

TEST(TableRows, TextThatIsNotRowsIsReportedOnceAndReadsEmpty) {
  // Three ways to be wrong: broken JSON, an object in place of the array, and an array with one
  // element that is no object. In the last case the good row is dropped too. Each must also clear
  // the row loaded just before.
  for (const char* bad : {"{oops", R"({"id":"x"})", R"([{"id":"x"}, 3])"}) {
    LogCapture log;
    GameTextTable table;
    table.Load(std::string(R"([{"id":"keep","text":["a"]}])"));
    table.Load(std::string(bad));
    EXPECT_EQ(table.size(), 0u) << bad;
    EXPECT_EQ(log.lines.size(), 1u) << bad;
  }
  LogCapture quiet;
  GameTextTable table;
  table.Load(std::string(R"([{"id":"keep","text":["a"],"extra":1}])"));
  // Null and empty text count as nothing to load: the earlier row stays and nothing is logged,
  // unlike the malformed texts above. The unknown field in that row is ignored too.
  table.Load(std::nullopt);
  table.Load(std::string());
  EXPECT_EQ(table.GetGameText("keep", 0), std::optional<std::string>("a"));
  EXPECT_TRUE(quiet.lines.empty());
}

class BgmListTableTest : public ::testing::Test {
 protected:
  void SetUp() override { table.Load(Resource("JsonData/ExportBgmList.json")); }
  // Collapses runs of equal group numbers: rows with groups 0, 0, 1, 1, 2 give 0, 1, 2. A group
  // that came back later would appear twice, so the comparison also checks that groups stay
  // together and in order.
  static std::vector<int> Groups(const std::vector<ExportBgmList>& rows) {
    std::vector<int> g;
    for (const auto& r : rows)
      if (g.empty() || g.back() != r.gid) g.push_back(r.gid);
    return g;
  }
  BgmListTable table;
};

TEST_F(BgmListTableTest, DefaultListAddsTheSeasonGroupOnlyInsideItsWindow) {
  ASSERT_FALSE(table.GetBgmList().empty());
  const int64_t start = CivilToTicks(2026, 10, 1), delay = CivilToTicks(2026, 11, 2);
  const SeasonWindow halloween{SEASON_EVENT_TYPE::HALLOWEEN, start, delay};
  EXPECT_EQ(Groups(table.GetDefaultBgmList(std::nullopt, start)), (std::vector<int>{0, 1}));
  // The window includes its start and excludes its end: one tick before start has no season group,
  // start and delay - 1 have it, delay does not.
  EXPECT_EQ(Groups(table.GetDefaultBgmList(halloween, start - 1)), (std::vector<int>{0, 1}));
  EXPECT_EQ(Groups(table.GetDefaultBgmList(halloween, start)), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Groups(table.GetDefaultBgmList(halloween, delay - 1)), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Groups(table.GetDefaultBgmList(halloween, delay)), (std::vector<int>{0, 1}));
  const SeasonWindow moon{SEASON_EVENT_TYPE::MOON, start, delay};
  // The moon season has no music group of its own, so the list stays the default even inside the
  // window.
  EXPECT_EQ(Groups(table.GetDefaultBgmList(moon, start)), (std::vector<int>{0, 1}));
  for (auto [type, group] : std::vector<std::pair<SEASON_EVENT_TYPE, int>>{{SEASON_EVENT_TYPE::VALENTINES, 4},
                                                                           {SEASON_EVENT_TYPE::SPRING, 5},
                                                                           {SEASON_EVENT_TYPE::FESTIVAL, 6},
                                                                           {SEASON_EVENT_TYPE::VACANCE, 7},
                                                                           {SEASON_EVENT_TYPE::CHRISTMAS, 3}}) {
    EXPECT_EQ(Groups(table.GetDefaultBgmList(SeasonWindow{type, start, delay}, start)),
              (std::vector<int>{0, 1, group}));
  }
}

TEST_F(BgmListTableTest, LookupsByRowId) {
  const auto& last = table.GetBgmList().back();
  EXPECT_TRUE(table.isLast(last.id));
  EXPECT_FALSE(table.isLast(table.GetBgmList().front().id));
  EXPECT_EQ(table.BgmName(1), "Morning Over the Meadow");
  EXPECT_EQ(table.GetBgmId(3), static_cast<int>(BGM::KLONDIKE));
  // Unknown rows give an empty name, the id 0 and a null pointer, so a caller must check the
  // pointer before using it.
  EXPECT_EQ(table.BgmName(9999), "");
  EXPECT_EQ(table.GetBgmId(9999), 0);
  EXPECT_EQ(table.GetBgmData(9999), nullptr);
}
