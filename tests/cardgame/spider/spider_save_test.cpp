/*
 * Saves Spider tables, loads them back and compares piles, faces, suits and undo records, then
 * damages the saved text to see what the game falls back to. Most tables come from SpiderScene,
 * whose Saved builds the same kind of data the game loads. Loading takes two steps:
 * LoadUserGamePlayData hands the data over, and the LOAD state then rebuilds the table or deals a
 * new one. The last test leaves the game out and checks the encoder and decoder alone.
 */
#include "spider_scene.h"

#include "cardgame/data/cg_game_play_data.h"
#include "cardgame/rules/card.h"

namespace cardstead::testing_spider {
namespace {

using Cols = std::vector<std::vector<std::string>>;
using Names = std::vector<std::string>;

// Flattens the table to numbers that compare with ==. The sign carries the face, so card 7 face
// down becomes -7, which relies on ids starting at 1. Empty piles are kept as empty lists, so a
// pile's place in the result tells which pile it is: stock, then foundations, then columns.
std::vector<std::vector<int>> Piles(const CGGameSpider& g) {
  std::vector<std::vector<int>> piles;
  auto add = [&piles](const auto& lists) {
    for (const auto& l : lists) {
      std::vector<int> ids;
      for (const auto& ref : l) ids.push_back(ref->cardId() * (ref->isCardFront() ? 1 : -1));
      piles.push_back(ids);
    }
  };
  add(g.wasteCardList());
  add(g.foundationCardList());
  add(g.tableauCardList());
  return piles;
}

TEST(SpiderSave, PilesFacesSuitsAndTheUndoListComeBackAndUndoWorksAcrossTheResume) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::MASTER, Cols{{"KH"}, {"#2S", "QH"}, {"KS"}, {"KS"}, {"KS"}, {"KS"}, {"KS"}, {"KS"}}});
  s.Tap(s.Card(1, -1));
  s.Settle();
  s.Tap(s.game->WastePanel(0));
  s.Settle();
  const auto piles = Piles(*s.game);
  const auto shapes = s.game->Shapes();
  const size_t records = s.game->cardMoveInfo().size();
  // One record for the queen's move onto the king, and one for each of the eight cards dealt from
  // the stock.
  ASSERT_EQ(records, 9u);
  s.game->SaveUserGamePlayData();
  ASSERT_TRUE(s.manager->PlayLoadGame());
  s.engine.Step(2);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  EXPECT_EQ(Piles(*s.game), piles);
  EXPECT_EQ(s.game->Shapes(), shapes);
  EXPECT_EQ(s.game->spiderGameMode(), SPIDER_DRAW_MODE::Two);
  ASSERT_EQ(s.game->cardMoveInfo().size(), records);
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  // A single undo takes back the whole deal of eight, while the earlier queen move stays. It works
  // on records that came from the save, not from this session's moves.
  EXPECT_EQ(s.game->wasteCardList()[0].size(), 8u);
  EXPECT_EQ(s.Column(0), (Names{"KH", "QH"}));
}

TEST(SpiderSave, AResumedEasyDealKeepsItsEmptyStockPileAndADealNotYetPlayedResumesInReady) {
  SpiderScene s;
  s.Deal(GAME_LEVEL::EASY);
  const auto text = s.game->GetCustomPlayData();
  ASSERT_TRUE(text);
  // The first stock pile is empty in this deal, and it is written as an empty list inside a string
  // rather than left out.
  EXPECT_NE(text->find("\"-300\":\"[]\""), std::string::npos);
  const auto piles = Piles(*s.game);
  ASSERT_TRUE(s.manager->PlayLoadGame()) << "the manager saved the deal at READY";
  s.engine.Step(2);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::READY);
  EXPECT_TRUE(s.game->wasteCardList()[0].empty());
  EXPECT_EQ(Piles(*s.game), piles);
}

struct BrokenCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in kBroken capture nothing. The text is
  // passed by value, so each case damages its own copy.
  std::string (*damage)(std::string playData);
};
class SpiderBrokenSave : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SpiderBrokenSave, FallsBackToANewDealOfTheSameLevelWithOneLogLine) {
  SpiderScene s;
  CGGamePlayData data = SpiderScene::Saved({GAME_LEVEL::HARD, Cols{{"KS"}, {"QS"}}});
  data.playData = GetParam().damage(*data.playData);
  ASSERT_TRUE(s.manager->PlayGame(GAME_TYPE::GENERAL, GAME_MODE::SPIDER, CONTROL_STATE::NONE, false, false));
  s.game = static_cast<CGGameSpider*>(s.manager->currentGame.get());
  // Capture starts just before the load, so messages from setting up the game are not counted.
  testing_support::LogCapture log;
  // Loading still succeeds with damaged text; the fallback shows only once the LOAD state runs.
  ASSERT_TRUE(s.game->LoadUserGamePlayData(data));
  s.game->SetState(CONTROL_STATE::LOAD);
  s.RunUntilDealt();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Spider deal"), 1);
  EXPECT_EQ(s.game->gameLevel(), GAME_LEVEL::HARD);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::READY);
  // Foundations are left out on purpose. The saved table has 2 cards in columns, 40 in the stock
  // and 36 on foundations, so all 78 outside the foundations can only come from a new deal.
  int placed = 0;
  for (const auto& l : s.game->wasteCardList()) placed += static_cast<int>(l.size());
  for (const auto& l : s.game->tableauCardList()) placed += static_cast<int>(l.size());
  EXPECT_EQ(placed, 78);
}
// Keys -200 and -201 are columns 0 and 1, where the king has id 1 and the queen id 2. ACardTwice
// makes column 1 read [1,2] while column 0 still holds 1; ACardMissing empties column 0. The
// replaced lengths match the encoder's exact text, and a search that finds nothing makes replace
// throw.
const BrokenCase kBroken[] = {
    {"NotJson", [](std::string) { return std::string("{\"-300\": [1, 2"); }},
    {"APileListUnreadable", [](std::string t) { return t.replace(t.find("\"-200\":\"["), 9, "\"-200\":\"x["); }},
    {"ACardTwice", [](std::string t) { return t.replace(t.find("\"-201\":\"["), 9, "\"-201\":\"[1,"); }},
    {"ACardMissing", [](std::string t) { return t.replace(t.find("\"-200\":\"[1]\""), 12, "\"-200\":\"[]\""); }},
};
INSTANTIATE_TEST_SUITE_P(Cases, SpiderBrokenSave, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpiderSave, AnUnreadableUndoListKeepsTheTableWithAnEmptyList) {
  SpiderScene s;
  CGGamePlayData data = SpiderScene::Saved({GAME_LEVEL::HARD, Cols{{"KS"}, {"QS"}}});
  std::string& t = *data.playData;
  const size_t at = t.find("\"9000\":\"");
  // The added brace spoils only the list inside the string, so the outer JSON still parses and the
  // piles can be read.
  t.replace(at, 8, "\"9000\":\"{");
  ASSERT_TRUE(s.manager->PlayGame(GAME_TYPE::GENERAL, GAME_MODE::SPIDER, CONTROL_STATE::NONE, false, false));
  s.game = static_cast<CGGameSpider*>(s.manager->currentGame.get());
  ASSERT_TRUE(s.game->LoadUserGamePlayData(data));
  s.game->SetState(CONTROL_STATE::LOAD);
  // Read without a single engine step: a resumed table is in place as soon as LOAD is set, with no
  // deal animation.
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  EXPECT_EQ(s.Column(0), (Names{"KS"}));
  EXPECT_TRUE(s.game->cardMoveInfo().empty());
}

TEST(SpiderSave, WithoutItsSuitKeyTheSuitsComeFromTheCardList) {
  SpiderScene s;
  Table t{GAME_LEVEL::MASTER, Cols{{"KH"}, {"QS"}}};
  t.saveShapes = false;
  s.Lay(t);
  // The heart king is the first card of the list. Saved would have stored spade first, so this
  // order can only come from the cards.
  EXPECT_EQ(s.game->Shapes()[0], CGCARD_SHAPE::HEART) << "the first set's suit";
  EXPECT_EQ(s.game->Shapes()[1], CGCARD_SHAPE::SPADE) << "the other suit present";
  Table one{GAME_LEVEL::HARD, Cols{{"KS"}, {"QS"}}};
  one.saveShapes = false;
  s.Lay(one);
  EXPECT_EQ(s.game->Shapes()[0], CGCARD_SHAPE::SPADE);
  // All the cards here are spades, so the list cannot give a second suit. The pick may vary, and
  // only its colour is checked.
  EXPECT_TRUE(cardrules::IsRed(s.game->Shapes()[1])) << "drawn of the other colour";
}

TEST(SpiderSave, ADealSavedBeforeItsFirstMoveResumesInReadyAnyLaterOneInPlay) {
  SpiderScene s;
  // The last value is the play time: 0 stands for a deal without a move, 12 for one under way.
  s.Lay({GAME_LEVEL::HARD, Cols{{"KS"}}, 0, 5, 0});
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::READY);
  s.Lay({GAME_LEVEL::HARD, Cols{{"KS"}}, 0, 5, 12});
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
}

}  // namespace
}  // namespace cardstead::testing_spider

namespace cardstead::testing_spider {
namespace {

TEST(SpiderSaveData, TheTextIsTheRecordMappingsOwnAndReadsBackTheSame) {
  SpiderSavedState state;
  // Spreads ids 1 to 78 by remainder, so column 7 gets 7, 15 and so on up to 71, nine cards, which
  // the -207 check below expects.
  for (int id = 1; id <= 78; ++id) state.tableau[size_t(id % 8)].push_back(id);
  CGRecordData record;
  record.score = 120;
  record.star = 2;
  state.undo = {SPIDER_UNDO_INFO(SPIDER_CARD_POSITION::WASTE, SPIDER_CARD_LINE::TWO, SPIDER_CARD_POSITION::TABLEAU,
                                 SPIDER_CARD_LINE::EIGHT, 7, -301, false, false, record),
                SPIDER_UNDO_INFO(SPIDER_CARD_POSITION::TABLEAU, SPIDER_CARD_LINE::ONE, SPIDER_CARD_POSITION::FOUNDATION,
                                 SPIDER_CARD_LINE::SIX, 13, -200, true, true, record)};
  state.shapes = std::array<CGCARD_SHAPE, 2>{CGCARD_SHAPE::DIAMOND, CGCARD_SHAPE::CLOVER};
  const std::string text = EncodeSpiderPlayData(state);
  const Json map = Json::parse(text);
  EXPECT_EQ(map["9000"].get<std::string>(), JsonHelper::SerializeObject(state.undo));
  // Suits are stored as their enum numbers: diamond is 1 and clover 0.
  EXPECT_EQ(map["9998"].get<std::string>(), "[1,0]");
  EXPECT_EQ(map["-207"].get<std::string>(), "[7,15,23,31,39,47,55,63,71]");
  std::vector<std::string> keys;
  for (const auto& [k, v] : map.items()) keys.push_back(k);
  // Sorted keys would put -207 ahead of -300, so this also shows that the text keeps the order in
  // which keys were written, stock first and suits last.
  EXPECT_EQ(keys.front(), "-300");
  EXPECT_EQ(keys.back(), "9998");
  auto back = DecodeSpiderPlayData(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->tableau, state.tableau);
  EXPECT_EQ(back->shapes, state.shapes);
  ASSERT_EQ(back->undo.size(), 2u);
  EXPECT_EQ(back->undo[1]._nowPosition, SPIDER_CARD_POSITION::FOUNDATION);
  EXPECT_TRUE(back->undo[1]._preParentBack);
  // The score comes from the record passed to the constructor, so it has to survive inside the
  // undo entry itself.
  EXPECT_EQ(back->undo[0]._preScore, 120);
}

}  // namespace
}  // namespace cardstead::testing_spider
