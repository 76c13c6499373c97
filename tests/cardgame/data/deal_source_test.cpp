/*
 * Checks where the cards of a deal come from: numbered shuffles, odds tables, easy deck lines,
 * stored Klondike files and challenge windows. Most calls reorder a card list in place or return a
 * deal, and write the number used into the CGPlayRecord, so the tests look at both results.
 * Expected orders come from the cardrules functions or the loaded decks and not from copied lists.
 * The resource cache, the last window index, the odds tables and the remote challenge data outlive
 * a single call, so the tests reset or replace them around their checks.
 */
#include "cardgame/data/cg_deal_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "cardgame/rules/deal.h"
#include "cardgame/rules/deck_text.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "online/firebase_database_manager.h"
#include "support/test_engine.h"

using namespace cardstead;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// Cards as the game loads them: suit by suit, ace to king, ids in load order.
std::vector<CGCardData> LoadedCards(const std::vector<CGCARD_SHAPE>& suits) {
  // Ids count up from 1 in push order: with four suits the second suit's ace gets 14 and the last
  // king 52. A suit may be repeated, and the ids stay unique.
  std::vector<CGCardData> cards;
  for (CGCARD_SHAPE s : suits)
    for (int n = 1; n <= 13; ++n) cards.push_back({int(cards.size()) + 1, s, n});
  return cards;
}
std::vector<CGCardData> StandardCards() {
  // The suit order matters, as the id check in the numbered deal test expects shape * 13 + number.
  return LoadedCards({CGCARD_SHAPE::CLOVER, CGCARD_SHAPE::DIAMOND, CGCARD_SHAPE::HEART, CGCARD_SHAPE::SPADE});
}
// Drops the ids, so that orders can be compared with the rules' cards, which have none.
std::vector<cardrules::Card> Values(const std::vector<CGCardData>& cards) {
  std::vector<cardrules::Card> out;
  for (const auto& c : cards) out.push_back({c.shape, c.number});
  return out;
}

class DealSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before and after a test, because one of them points the resources at a temporary
    // directory and cached decks would hide the change.
    ResourceHelper::ClearCache();
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    // Static, so it would otherwise carry the window of an earlier test into this one. -1 matches
    // no window.
    CGDealSource::preIndex = -1;
  }
  void TearDown() override { ResourceHelper::ClearCache(); }
  TestEngine engine;
  // Shared by all calls within a test, so a value stays until a call overwrites it; some tests
  // plant a number to see whether it is replaced.
  CGPlayRecord record;
};

TEST_F(DealSourceTest, NumberedDealFiltersBadNumbersAndMatchesTheRules) {
  for (int bad : {11982, 0, 32001, -3}) {
    // The replacement for a bad number is random, so it is drawn 50 times to give a wrong range a
    // chance to show.
    for (int i = 0; i < 50; ++i) {
      auto cards = StandardCards();
      int n = CGDealSource::ShuffleCardList(cards, record, bad);
      ASSERT_GE(n, 1);
      // Replacements end at 31999, while 32000 is still accepted when it is asked for, as checked
      // after the loop.
      ASSERT_LE(n, 31999);
      ASSERT_NE(n, 11982);
      EXPECT_EQ(record.data().gameShuffleNumber, n);
    }
  }
  auto cards = StandardCards();
  EXPECT_EQ(CGDealSource::ShuffleCardList(cards, record, 32000), 32000);
  // Whatever order the cards come in, deal 1 is the rules' deal 1, and the ids travel with cards.
  auto reversed = StandardCards();
  std::reverse(reversed.begin(), reversed.end());
  CGDealSource::ShuffleCardList(reversed, record, 1);
  EXPECT_EQ(Values(reversed), cardrules::NumberedDeal(1));
  // With the reversed input a card must still carry its own id: diamond 3 has 1 * 13 + 3 = 16,
  // wherever it lands.
  for (const auto& c : reversed) EXPECT_EQ(c.id, int(c.shape) * 13 + c.number);
  // These cards are still in the order of deal 32000, so the result again can't depend on the
  // order they arrive in.
  EXPECT_EQ(CGDealSource::CardShuffle(cards, record, 1), 1);
  EXPECT_EQ(Values(cards), cardrules::NumberedDeal(1));
}

TEST_F(DealSourceTest, OddsDealTakesTheRowNumberAndTheMasterDivision) {
  DataManager* data = DataManager::Instance();
  ASSERT_NE(data, nullptr);
  struct Case {
    GAME_LEVEL level;
    int division, limit;
  } cases[] = {{GAME_LEVEL::MASTER, 1, 1}, {GAME_LEVEL::MASTER, 0, 1}, {GAME_LEVEL::MASTER, 3, 3},
               {GAME_LEVEL::EASY, 3, 2}};
  for (const auto& c : cases) {
    std::vector<ExportGameOdds> one = {{4242, 50, c.division}};
    // The same single row goes into all three tables, so the number is 4242 whichever table the
    // level selects.
    data->klondikeNoOdds.InitGameOddsList(GAME_MODE::KLONDIKE, one, one, one);
    auto cards = StandardCards();
    // BRONZE (the default grade) always draws, so the row is always there.
    EXPECT_EQ(CGDealSource::ShuffleCardList(cards, record, GAME_MODE::KLONDIKE, c.level), 4242);
    EXPECT_EQ(record.data().flipCountMax, c.limit) << c.division;
  }
  // No row: a random number and the default limit.
  data->klondikeNoOdds.InitGameOddsList(GAME_MODE::KLONDIKE, std::nullopt, std::nullopt, std::nullopt);
  auto cards = StandardCards();
  int n = CGDealSource::ShuffleCardList(cards, record, GAME_MODE::KLONDIKE, GAME_LEVEL::MASTER);
  // With no row the number is random, so the check is limited to its being a valid numbered deal.
  EXPECT_TRUE(cardrules::IsNumberedDeal(n));
  EXPECT_EQ(record.data().flipCountMax, 2);
}

TEST_F(DealSourceTest, EasyDealLinesParseAndOrderTheCards) {
  // The item rules are the rules' parser's; here the lines become card records.
  auto lines = CGDealSource::GetParseCardDeckList(" C:1, D:13 ,x, Q:7\n\n  \r\nH:12\n");
  ASSERT_EQ(lines.size(), 2u);
  const auto& first = lines[0].cardList;
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[1]._shape, CGCARD_SHAPE::DIAMOND);
  EXPECT_EQ(first[1]._cardNum, 13);
  EXPECT_EQ(first[2]._shape, CGCARD_SHAPE::CLOVER);  // unknown suit letter
  EXPECT_EQ(lines[1].cardList[0]._shape, CGCARD_SHAPE::HEART);

  EXPECT_EQ(CGDealSource::EasyDeckPath(GAME_MODE::FREECELL, CARD_DRAW::THREE), "GameDeck/FREECELL_THREE");
  EXPECT_FALSE(CGDealSource::EasyDeckPath(GAME_MODE::NONE, CARD_DRAW::ONE));

  CGDealSource klondike(GAME_MODE::KLONDIKE);
  const auto& shipped = klondike.LoadParseEasyCardDeckList(CARD_DRAW::ONE);
  ASSERT_FALSE(shipped.empty());
  // Plants 77 so the change to 0 is visible: an easy deck has no shuffle number. The same value
  // planted again below must survive the refused call.
  record.SetGameShuffleNumber(77);
  auto cards = StandardCards();
  ASSERT_TRUE(klondike.EasyCardDeckSetting(cards, record, CARD_DRAW::ONE, 0));
  EXPECT_EQ(record.data().gameShuffleNumber, 0);
  // Compares as many cards as the line names, from the front of the list.
  for (size_t k = 0; k < shipped[0].cardList.size(); ++k) {
    EXPECT_EQ(cards[k].shape, shipped[0].cardList[k]._shape);
    EXPECT_EQ(cards[k].number, shipped[0].cardList[k]._cardNum);
  }
  auto untouched = StandardCards();
  record.SetGameShuffleNumber(77);
  // An index equal to the number of lines is one past the last, so the call must refuse and leave
  // both cards and record alone.
  EXPECT_FALSE(klondike.EasyCardDeckSetting(untouched, record, CARD_DRAW::ONE, int(shipped.size())));
  EXPECT_EQ(Values(untouched), Values(StandardCards()));
  EXPECT_EQ(record.data().gameShuffleNumber, 77);

  // The first three deals of a draw mode are easy ones, by the player's counter.
  int given = 0;
  for (int i = 0; i < 4; ++i) {
    auto dealt = StandardCards();
    // Each success raises the caller's counter, so calls 0 to 2 succeed and call 3 is refused with
    // the counter still at 3.
    EXPECT_EQ(klondike.EasyCardDeckSettingByCount(dealt, record, CARD_DRAW::ONE, given), i < 3) << i;
  }
  EXPECT_EQ(given, 3);

  // Spider matches by number only: every card keeps a spade suit.
  CGDealSource spider(GAME_MODE::SPIDER);
  // Six suits of spades make 78 cards, so a line can be matched by number alone.
  auto spades = LoadedCards(std::vector<CGCARD_SHAPE>(6, CGCARD_SHAPE::SPADE));
  ASSERT_TRUE(spider.EasyCardDeckSetting(spades, record, CARD_DRAW::THREE, 0));
  const auto& line = spider.LoadParseEasyCardDeckList(CARD_DRAW::THREE)[0].cardList;
  for (size_t k = 0; k < line.size(); ++k) EXPECT_EQ(spades[k].number, line[k]._cardNum);
}

TEST_F(DealSourceTest, StoredKlondikeDealsByNumberAndTheirFallbacks) {
  CGDealSource source(GAME_MODE::KLONDIKE);
  auto deal = source.GetKlondikeDeckDataList(record, CARD_DRAW::ONE, 10005);
  ASSERT_TRUE(deal);
  // 10005 splits into file 1 and entry 5: file * 10000 + entry.
  EXPECT_EQ(deal->_cardIndex, 1);
  EXPECT_EQ(deal->_deckIndex, 5);
  EXPECT_EQ(deal->_dataList.size(), 52u);
  EXPECT_EQ(record.data().gameShuffleNumber, 10005);
  auto text = ResourceHelper::GetKlondikeDeck("one_1");
  ASSERT_TRUE(text);
  // Reads the same entry straight from the file through the rules' parser, so the stored lookup is
  // compared with an independent path.
  auto expected = cardrules::ParseKlondikeDeckEntry(cardrules::SplitKlondikeDeckEntries(*text)[5]);
  ASSERT_TRUE(expected);
  for (size_t i = 0; i < 52; ++i) EXPECT_EQ(deal->_dataList[i]._cardNum, (*expected)[i].number);

  // 15123 is file 1, line 5123: no such line, so a random stored deal is drawn instead.
  for (int bad : {15123, 510000, 0, -4}) {
    auto other = source.GetKlondikeDeckDataList(record, CARD_DRAW::THREE, bad);
    ASSERT_TRUE(other) << bad;
    const int n = record.data().gameShuffleNumber;
    EXPECT_TRUE(cardrules::IsStoredDealNumber(n)) << n;
    // The record must name the deal that was drawn and not the one asked for, or the number shown
    // would not lead back to these cards.
    EXPECT_EQ(n, cardrules::StoredDealNumber(other->_cardIndex, other->_deckIndex));
  }
}

TEST_F(DealSourceTest, StoredLookupIsBoundedWhenFilesAreMissing) {
  TempDir dir;
  auto write = [&](const std::string& name, const std::string& body) {
    std::filesystem::create_directories(dir.path() / "KlondikeDeck");
    std::ofstream(dir.path() / "KlondikeDeck" / (name + ".txt")) << body;
  };
  // A valid entry made from deal 9, so the temporary file is parsed like a shipped one.
  const std::string entry = cardrules::FormatKlondikeDeckEntry(cardrules::NumberedDeal(9));
  {
    // Only file 37 exists, with one entry: redraws rarely hit it, the first-entry pass does.
    write("one_37", entry + "@");
    engine::Resources only(std::vector<std::filesystem::path>{dir.path()});
    // Has to come after the new Resources object, since decks cached from the shipped files would
    // still be served otherwise.
    ResourceHelper::ClearCache();
    CGDealSource source(GAME_MODE::KLONDIKE);
    auto deal = source.GetKlondikeDeckDataList(record, CARD_DRAW::ONE, 0);
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->_cardIndex, 37);
    EXPECT_EQ(deal->_deckIndex, 0);
    // 37 * 10000 + 0: the fallback records the first entry of the one file it found.
    EXPECT_EQ(record.data().gameShuffleNumber, 370000);
  }
  {
    engine::Resources none(std::vector<std::filesystem::path>{dir.path() / "nothing"});
    ResourceHelper::ClearCache();
    LogCapture log;
    CGDealSource source(GAME_MODE::KLONDIKE);
    record.SetGameShuffleNumber(55);
    // The number is well formed but no file exists at all, so the search has to end with no deal,
    // one logged error and the record still at 55.
    EXPECT_FALSE(source.GetKlondikeDeckDataList(record, CARD_DRAW::THREE, 10001));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no stored Klondike deal"), 1);
    EXPECT_EQ(record.data().gameShuffleNumber, 55);
    auto cards = StandardCards();
    // The way out when no stored deal can be had: the cards are shuffled all the same and the
    // number becomes 0.
    CGDealSource::ShuffleAsDealZero(cards, record);
    EXPECT_EQ(record.data().gameShuffleNumber, 0);
    EXPECT_NE(Values(cards), Values(StandardCards()));
  }
  // Drops what was cached under the temporary directories.
  ResourceHelper::ClearCache();
}

TEST_F(DealSourceTest, ChallengeFormsPickTheirWindowsLevelsAndPoints) {
  const ChallengeGameNoOdds* odds = DataManager::Instance()->GetChallengeOdds(GAME_MODE::KLONDIKE);
  ASSERT_NE(odds, nullptr);
  // The table is optional and is dereferenced without a check, so it has to hold a value for the
  // levels used below.
  auto in_table = [&](const std::optional<ChallengeGameNoOdds::Buckets>& table, int no) {
    for (const auto& bucket : *table)
      for (const auto& row : bucket)
        if (row.gameNo == no) return true;
    return false;
  };
  struct Case {
    CHALLENGE_GAME_LEVEL level;
    GAME_LEVEL draw;
    bool three;
  } forms[] = {{CHALLENGE_GAME_LEVEL::EASY, GAME_LEVEL::EASY, false},
               {CHALLENGE_GAME_LEVEL::NORMAL, GAME_LEVEL::HARD, true},
               {CHALLENGE_GAME_LEVEL::HARD, GAME_LEVEL::MASTER, true}};
  for (const auto& c : forms) {
    auto info = CGDealSource::GetChallengeGameShuffleNoByOdds(GAME_MODE::KLONDIKE, c.level);
    EXPECT_EQ(info.level, c.level);
    EXPECT_EQ(info.drawMode, c.draw);
    EXPECT_EQ(info.is3draw, c.three);
    EXPECT_EQ(info.point, 0);
    const auto& table = c.draw == GAME_LEVEL::EASY ? odds->easyTable : c.draw == GAME_LEVEL::HARD ? odds->hardTable
                                                                                                  : odds->masterTable;
    EXPECT_TRUE(in_table(table, info.gameNo)) << info.gameNo;
  }
  // Stage deals: play level EASY (HARD for the hard stage) with the level left at its default.
  for (auto level : {CHALLENGE_GAME_LEVEL::EASY, CHALLENGE_GAME_LEVEL::NORMAL, CHALLENGE_GAME_LEVEL::HARD}) {
    // The third argument asks for a stage deal. The hard stage then plays as HARD, not MASTER, and
    // the three-card flag stays off.
    auto info = CGDealSource::GetChallengeGameShuffleNoByOdds(GAME_MODE::KLONDIKE, level, true);
    EXPECT_EQ(info.drawMode, level == CHALLENGE_GAME_LEVEL::HARD ? GAME_LEVEL::HARD : GAME_LEVEL::EASY);
    EXPECT_EQ(info.level, CHALLENGE_GAME_LEVEL::EASY);
    EXPECT_EQ(info.point, 0);
    EXPECT_FALSE(info.is3draw);
    EXPECT_NE(info.gameNo, 0);
  }
}

TEST_F(DealSourceTest, DailyWindowsNeverRepeatAndCarryTheirPoints) {
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  ASSERT_NE(remote, nullptr);
  // Five windows of equal weight. The third list holds their points, and the 7 is the extra for a
  // three-card draw.
  remote->_challengeBaseData = CChallengeBaseData{{20, 40, 60, 80, 100}, {20, 20, 20, 20, 20}, {50, 40, 30, 20, 10}, 7};
  int previous = -1;
  std::set<int> windows;
  for (int i = 0; i < 300; ++i) {
    auto info = CGDealSource::GetChallengeGameShuffleNoByOdds(GAME_MODE::SPIDER, CHALLENGE_GAME_LEVEL::EASY, false);
    const int w = CGDealSource::preIndex;
    // An immediate repeat is what must not happen; a window may return later.
    ASSERT_NE(w, previous);
    previous = w;
    windows.insert(w);
    const int base_points[] = {50, 40, 30, 20, 10};
    const bool three = info.drawMode == GAME_LEVEL::HARD;
    EXPECT_EQ(info.is3draw, three);
    // Window 1 with three-card draw gives 40 + 7 = 47, but window 4 stays at 10 because it gets no
    // extra.
    EXPECT_EQ(info.point, base_points[w] + (three && w != 4 ? 7 : 0));
    EXPECT_EQ(info.level, w == 0 ? CHALLENGE_GAME_LEVEL::HARD : w == 1 ? CHALLENGE_GAME_LEVEL::NORMAL
                                                                       : CHALLENGE_GAME_LEVEL::EASY);
    EXPECT_NE(info.gameNo, 0);
  }
  // 300 draws have to reach all five windows, so avoiding repeats must not shut one out for good.
  EXPECT_EQ(windows.size(), 5u);

  // One window: it repeats, as there is no other.
  remote->_challengeBaseData = CChallengeBaseData{{100}, {100}, {9}, 1};
  for (int i = 0; i < 5; ++i) {
    CGDealSource::GetChallengeGameShuffleNoByOdds(GAME_MODE::SPIDER, CHALLENGE_GAME_LEVEL::EASY, false);
    EXPECT_EQ(CGDealSource::preIndex, 0);
  }
  // Weights that never reach the draw: the whole range from the easy table, play level NONE.
  remote->_challengeBaseData = CChallengeBaseData{{100}, {0}, {9}, 1};
  int fallbacks = 0;
  for (int i = 0; i < 50; ++i) {
    auto info = CGDealSource::GetChallengeGameShuffleNoByOdds(GAME_MODE::SPIDER, CHALLENGE_GAME_LEVEL::HARD, false);
    if (info.drawMode != GAME_LEVEL::NONE) continue;  // a draw of 0 is reached by a weight of 0
    ++fallbacks;
    // HARD was asked for, yet EASY comes back: the fallback takes no notice of the level passed
    // in.
    EXPECT_EQ(info.level, CHALLENGE_GAME_LEVEL::EASY);
    EXPECT_EQ(info.point, 0);
    EXPECT_NE(info.gameNo, 0);
  }
  // Draws of 0 are skipped above, so the test asks for more than 40 fallbacks out of 50 and not
  // for all of them.
  EXPECT_GT(fallbacks, 40);
  // Puts empty data back into the shared instance, so the single window with weight 0 doesn't stay
  // behind.
  remote->_challengeBaseData = CChallengeBaseData{};
}

}  // namespace
