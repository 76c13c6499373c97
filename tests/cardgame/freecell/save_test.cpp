/*
 * Checks what a FreeCell game writes as play data and what comes back when the manager resumes
 * from it. Resume loads the stored deal and points f.game at the current game, and Table takes a
 * snapshot of columns, cells and foundations to compare before and after. The usual path is to
 * arrange a table, tap, save, resume and compare; the damage cases alter the stored text between
 * save and resume. The play data reader and the undo list writer are also called directly, with
 * small inputs and no scene.
 */
#include <gtest/gtest.h>

#include "freecell_scene.h"

namespace cardstead::testing_freecell {
namespace {

// Resumes the stored deal through the manager, as the lobby does, and waits for it to settle.
void Resume(FreeCellScene& f) {
  // ASSERT_* returns without a value from the function it stands in, so this helper has to stay
  // void.
  ASSERT_TRUE(f.s.manager->PlayLoadGame());
  // The game held before the load need not be the current one any more, so f.game is taken again
  // from the manager and later calls go through it.
  f.game = dynamic_cast<CGGameFreeCell*>(f.s.manager->currentGame.get());
  ASSERT_NE(f.game, nullptr);
  // Both states are accepted because the save decides which one the game comes back in; the caller
  // checks which it was.
  f.RunUntil([&] {
    const CONTROL_STATE s = f.game->currentState();
    return (s == CONTROL_STATE::READY || s == CONTROL_STATE::PLAY) && f.game->isCanTouch();
  });
}

// Gives sixteen lists in a fixed order: 0 to 7 the columns, 8 to 11 the cells, 12 to 15 the
// foundations. Comparing two tables therefore covers the place and order of the cards, not just
// which cards are there.
std::vector<std::vector<std::string>> Table(const FreeCellScene& f) {
  std::vector<std::vector<std::string>> t;
  for (int i = 0; i < 8; ++i) t.push_back(f.Column(i));
  for (int i = 0; i < 4; ++i) t.push_back(f.Pile(f.cell(i)));
  for (int i = 0; i < 4; ++i) t.push_back(f.Pile(f.base(i)));
  return t;
}

// Compares the keys in iteration order, so the same content written in another order fails. 3001
// comes before 2001, which an object sorted by key could not give.
TEST(FreeCellSave, KeysInOrderWithTheHiddenCellAsAnEmptyList) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  const Json data = Json::parse(*f.game->GetCustomPlayData());
  std::vector<std::string> keys;
  for (auto it = data.begin(); it != data.end(); ++it) keys.push_back(it.key());
  std::vector<std::string> expected = {"3001", "3002", "3003", "3004", "2001", "2002", "2003", "2004"};
  for (int i = 1; i <= 8; ++i) expected.push_back(std::to_string(1000 + i));
  expected.insert(expected.end(), {"9999", "9100", "9200"});
  EXPECT_EQ(keys, expected);
  // The values are strings that hold JSON text, so an empty list is compared as text and a pile is
  // parsed a second time to count its cards. 52 cards over eight columns make four of 7 and four
  // of 6, and column 1001 is one of the long ones.
  EXPECT_EQ(data["2004"], "[]");
  EXPECT_EQ(data["9999"], "[]");
  EXPECT_EQ(Json::parse(data["1001"].get<std::string>()).size(), 7u);
}

TEST(FreeCellSave, AResumedDealHasItsTableUndoStackAndState) {
  FreeCellScene f(GAME_LEVEL::MASTER, 3);
  // Right after the deal (saved at READY, no play time) the resume waits in READY.
  Resume(f);
  EXPECT_EQ(f.game->currentState(), CONTROL_STATE::READY);
  // Q♥ leaves a face-down card; the save after the move resumes in PLAY.
  f.Arrange({{"KS"}, {"*9D", "QH"}, {"2H", "9C"}, {"3C", "TD"}, {"4C", "2S"}, {"5C", "3H"}, {"6C", "4H"},
             {"7C", "5S"}},
            {"8C", "JD"});
  // Cards that Arrange did not name have no parent. They go onto a foundation so that the save
  // lists the whole deck, since the reader refuses a list with a card missing.
  for (auto& ref : f.game->cardListAll)
    if (!ref->parent()) f.game->TransCardAddNow(f.base(0), ref.get());
  f.Tap(f.card("QH"));
  f.Settle();
  // Puts play time on the record; the first half of the test shows that a save without any comes
  // back in READY.
  f.s.Run(1.5f);
  ASSERT_EQ(f.game->currentState(), CONTROL_STATE::PLAY);
  f.game->SaveUserGamePlayData();
  const auto before = Table(f);
  const auto undo = f.game->undoInfoStack.size();
  Resume(f);
  EXPECT_EQ(f.game->currentState(), CONTROL_STATE::PLAY);
  EXPECT_EQ(Table(f), before);
  EXPECT_EQ(f.game->undoInfoStack.size(), undo);
  ASSERT_EQ(f.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  f.Settle();
  // The star shows that the undo turns 9D face down again, so the turn has to survive the save and
  // the load.
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"*9D", "QH"}));
}

TEST(FreeCellSave, ASaveDuringARouteResumesTheTableBeforeTheMove) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"2D", "KS", "QH", "JC", "TH", "9C"}, {"3S", "5D"}, {}, {}, {}, {"6S"}, {"7S"}, {"9D"}});
  // The first leftover card fills cell 0 and the rest go to foundation 0, which leaves three cells
  // and three columns empty for the route.
  for (auto& ref : f.game->cardListAll)
    if (!ref->parent()) f.game->TransCardAddNow(f.cell(0)->childCount() ? f.base(0) : f.cell(0), ref.get());
  const auto before = Table(f);
  f.game->showCardRoute = true;
  // KS heads the run KS QH JC TH 9C and a King may go onto an empty column, so five cards are on
  // the move and are still under way after 0.35 s.
  f.Tap(f.card("KS"));
  f.s.Run(0.35f);
  ASSERT_TRUE(f.game->moveRunning());
  f.game->SaveUserGamePlayData();
  Resume(f);
  EXPECT_EQ(Table(f), before);
  // The save holds neither the half-moved cards nor a record of the move, so there is nothing to
  // take back.
  EXPECT_TRUE(f.game->undoInfoStack.empty());
  EXPECT_EQ(f.game->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_USED);
}

TEST(FreeCellSave, EachRestoreFailureDealsANewGame) {
  struct Case {
    const char* name;
    // Gets the stored text by reference, so a case can drop it altogether or write it back
    // changed. Id 77 lies outside a 52-card deck, and id 1 put into 3001 is then listed twice, as
    // a column already holds it.
    std::function<void(std::optional<std::string>&)> damage;
  } cases[] = {
      {"no play data", [](std::optional<std::string>& d) { d.reset(); }},
      {"not JSON", [](std::optional<std::string>& d) { d = "{\"1001\": [1,"; }},
      {"no undo key", [](std::optional<std::string>& d) { Json j = Json::parse(*d); j.erase("9999"); d = j.dump(); }},
      {"no weekend key", [](std::optional<std::string>& d) { Json j = Json::parse(*d); j.erase("9100"); d = j.dump(); }},
      {"no pile key", [](std::optional<std::string>& d) { Json j = Json::parse(*d); j.erase("1003"); d = j.dump(); }},
      {"an unknown card id", [](std::optional<std::string>& d) { Json j = Json::parse(*d); j["3001"] = "[77]"; d = j.dump(); }},
      {"a card twice", [](std::optional<std::string>& d) { Json j = Json::parse(*d); j["3001"] = "[1]"; d = j.dump(); }},
      {"a bad undo list", [](std::optional<std::string>& d) { Json j = Json::parse(*d); j["9999"] = "{\"a\":1}"; d = j.dump(); }},
  };
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Saves anew in each round, because the round before left damaged data in the store.
    f.game->SaveUserGamePlayData();
    std::optional<CGGamePlayData> saved = CGGamePlaySave::LoadGamePlayData();
    ASSERT_TRUE(saved);
    c.damage(saved->playData);
    ASSERT_TRUE(CGGamePlaySave::StoreGamePlayData(*saved));
    testing_support::LogCapture log;
    // Has to be set before Resume, inside which the replacement game is dealt; dealNumber() is
    // checked against it below.
    CGDealSource::forcedDealNumber = 2;
    Resume(f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "FreeCell resume"), 1);
    EXPECT_EQ(f.game->currentState(), CONTROL_STATE::READY);
    EXPECT_EQ(f.game->dealNumber(), 2);
    int cards = 0;
    for (int i = 0; i < 8; ++i) cards += static_cast<int>(f.Column(i).size());
    EXPECT_EQ(cards, 52);
  }
}

TEST(FreeCellSave, ThePlayDataReaderRefusesDamagedText) {
  std::vector<int> piles = {3001, 2001, 1001};
  // Writes no 9200 key, yet the first check succeeds, so the reader takes that key as optional.
  // Three piles and three cards stand for the full table because the reader gets the pile ids and
  // the card count as arguments.
  auto text = [](const std::string& base, const std::string& cell, const std::string& col) {
    return Json{{"3001", base}, {"2001", cell}, {"1001", col}, {"9999", "[]"}, {"9100", "{}"}}.dump();
  };
  EXPECT_TRUE(ReadFreeCellPlayData(text("[1]", "[]", "[2,3]"), piles, 3));
  EXPECT_FALSE(ReadFreeCellPlayData(text("[1]", "[]", "[2]"), piles, 3));        // a card missing
  EXPECT_FALSE(ReadFreeCellPlayData(text("[1]", "[\"x\"]", "[2,3]"), piles, 3));  // not a number
  EXPECT_FALSE(ReadFreeCellPlayData(text("[1]", "{}", "[2,3]"), piles, 3));      // not a list
  EXPECT_FALSE(ReadFreeCellPlayData("[]", piles, 3));
  // An undo record from an older save, without the face-up members, reads with none set.
  Json old = Json::parse(text("[1]", "[]", "[2,3]"));
  old["9999"] = R"([{"_actionCount":1,"_cardId":2,"_prevId":1001,"_prevPosition":1,"_nowId":3001,"_nowPosition":1,"_preScore":5}])";
  old["9200"] = "4";
  auto read = ReadFreeCellPlayData(old.dump(), piles, 3);
  ASSERT_TRUE(read);
  ASSERT_EQ(read.value().undo.size(), 1u);
  EXPECT_FALSE(read.value().undo[0]._prevTurned.has_value());
  EXPECT_EQ(read.value().undo[0]._preScore, 5);
  EXPECT_EQ(read.value().hideBatchIndex, 4);
}

}  // namespace
}  // namespace cardstead::testing_freecell

namespace cardstead::testing_freecell {
namespace {

// Both writers must give the same text for a record with the two face members unset and for one
// with them set, and a negative score must come out alike.
TEST(FreeCellSave, TheUndoListWriterMatchesTheRecordMapping) {
  std::vector<FREECELL_UNDO_INFO> list = {FREECELL_UNDO_INFO(1, 2, 1001, 3, 3004, 0, 40),
                                          FREECELL_UNDO_INFO(2, 52, 17, 0, 1008, 1, -5)};
  list[1]._prevTurned = true;
  list[1]._cardTurned = false;
  EXPECT_EQ(WriteUndoList(list), JsonHelper::SerializeObject(list));
  EXPECT_EQ(WriteUndoList({}), "[]");
}

}  // namespace
}  // namespace cardstead::testing_freecell
