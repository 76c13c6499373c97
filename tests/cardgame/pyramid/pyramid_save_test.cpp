/*
 * Checks that a Pyramid deal survives being saved and resumed, and that damaged saves lead to a
 * fresh deal. PlayAFew builds a deal part-way through, and SaveAndResume or a hand-edited save
 * then brings it back. Restoring takes two steps: LoadUserGamePlayData accepts the data, and the
 * LOAD state lays the cards while Settle runs. The last test skips the scene and feeds
 * ReadPyramidSaveData directly with a save built by hand.
 */
#include <gtest/gtest.h>

#include "cardgame/pyramid/pyramid_save_data.h"
#include "foundation/json_helper.h"
#include "pyramid_scene.h"

namespace cardstead::testing_pyramid {
namespace {

const std::vector<std::string> kSaveBottom{"S13", "H12", "D1", "C7", "S6", "H6", "C6"};

// Every card's pile or row identifier, place and fan slot.
std::vector<std::tuple<int, int, int>> Places(PyramidScene& s) {
  std::vector<std::tuple<int, int, int>> out;
  for (auto& ref : s.game->cardListAll) {
    CGCardBase* c = ref.get();
    CGGameObject* pile = c->parent();
    auto* row = dynamic_cast<CGPanelPyramid*>(pile);
    // A card without a pile reads as 0 and -1, so a card lost in a restore shows up as a
    // difference.
    out.emplace_back(pile ? pile->objectId() : 0, row ? row->GetCardChildIndex(c) : pile ? pile->GetChildIndex(c) : -1,
                     c->cardPosition());
  }
  return out;
}

// A deal part-way through: draws, a drop into the free cell, a King and a pair removed, a reset's
// worth of scored cards.
void PlayAFew(PyramidScene& s) {
  s.Start(GAME_LEVEL::HARD);
  s.game->pyramidTable.clearNumberScore = 10;
  s.Deal(OrderFor(BottomRow(kSaveBottom), {"D12", "C1", "H2", "S11", "S8", "H9", "H5", "C3", "H10"}));
  for (int i = 0; i < 3; ++i) {
    s.TapStock();
    s.Settle(1);
  }
  s.DropOn(s.Card("H10"), s.game->freeCardPanel.get());
  s.Tap("S13");
  s.Tap("H12");
  s.Tap("D1");
  // Lets the removal flights land before a caller saves. By now H10 is in the free cell, C3 is the
  // waste top and the score is 20.
  s.Settle(1.5f);
}

// Saves the deal and resumes it through the manager, as the lobby does.
void SaveAndResume(PyramidScene& s) {
  // The ASSERTs below leave only this helper when they fail; the calling test goes on.
  s.game->SaveUserGamePlayData();
  ASSERT_TRUE(CGGamePlaySave::LoadGamePlayData());
  ASSERT_TRUE(s.manager->PlayLoadGame());
  s.Settle(0.5f);
}

TEST(PyramidSave, AResumedDealLiesAsItWasAndItsUndoTakesBackTheLastAction) {
  PyramidScene s;
  PlayAFew(s);
  // PlayAFew never recycles, so a count other than 0 is set by hand to show that it is saved.
  s.game->SetCardFlipCount(1);
  const auto places = Places(s);
  // A copy, not a reference: the resume refills the live stack, and comparing that with itself
  // would prove nothing.
  const auto undo = s.game->undoInfoStack;
  const int score = s.Score();
  SaveAndResume(s);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  EXPECT_EQ(Places(s), places);
  EXPECT_EQ(s.game->undoInfoStack, undo);
  EXPECT_EQ(s.game->cardFlipCount(), 1);
  EXPECT_EQ(s.game->waitPanelCount->text(), "1");
  EXPECT_EQ(s.Score(), score);
  // H10 went to the free cell, so C3 is in fan slot 2 and must also lie at that slot's x.
  EXPECT_FLOAT_EQ(s.Card("C3")->localPosition().x, s.game->transOpenPosition[2]->transform().localPosition().x);
  ASSERT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle(1.5f);
  EXPECT_EQ(s.Row(7)->GetCardChild(1), s.Card("H12"));
  EXPECT_EQ(s.Row(7)->GetCardChild(2), s.Card("D1"));
  // The last action was the pair H12 and D1, so the undo takes back its 10 points and leaves the
  // King's.
  EXPECT_EQ(s.Score(), score - 10);
}

TEST(PyramidSave, AResumedDealHasBothResetsAgainAndStillPaysNothingTwice) {
  PyramidScene s;
  PlayAFew(s);
  s.game->OnClickBtnCardReset();
  s.Settle(2);
  ASSERT_EQ(s.game->cardResetCount(), 1);
  const int score = s.Score();
  SaveAndResume(s);
  // The reset count is not resumed, but the record of which cards have paid is. The same three
  // cards therefore score nothing after either new reset.
  EXPECT_EQ(s.game->cardResetCount(), 0);
  for (int reset = 1; reset <= 2; ++reset) {
    s.game->OnClickBtnCardReset();
    s.Settle(2);
    EXPECT_EQ(s.game->cardResetCount(), reset);
    s.Tap("S13");
    s.Tap("H12");
    s.Tap("D1");
    EXPECT_EQ(s.Score(), score) << reset;
  }
}

TEST(PyramidSave, ASaveWithoutTheRowMarkOrTheRecycleCountReads) {
  PyramidScene s;
  PlayAFew(s);
  s.game->SaveUserGamePlayData();
  CGGamePlayData data = *CGGamePlaySave::LoadGamePlayData();
  Json dict = Json::parse(*data.playData);
  // Both keys are optional: without them the deal still loads, and the recycle count reads 0.
  dict.erase("9200");
  dict.erase("9000");
  data.playData = dict.dump();
  const auto places = Places(s);
  ASSERT_TRUE(s.game->LoadUserGamePlayData(data));
  s.game->SetState(CONTROL_STATE::LOAD);
  s.Settle(0.5f);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  EXPECT_EQ(Places(s), places);
  EXPECT_EQ(s.game->cardFlipCount(), 0);
}

TEST(PyramidSave, EachRestoreFailureDealsANewShuffledDealWithOneLogLine) {
  struct Case {
    const char* fault;
    std::function<void(Json&)> damage;
  };
  // Each case damages one thing in an otherwise good save. Pile and row values are JSON texts
  // inside the outer JSON, so the last case parses, changes and dumps them separately.
  const Case cases[] = {
      {"no undo key", [](Json& d) { d.erase("9999"); }},
      {"no play data", [](Json& d) { d = ""; }},
      {"no weekend key", [](Json& d) { d.erase("9100"); }},
      {"not json", [](Json& d) { d = "{not json"; }},
      {"unknown id", [](Json& d) { d["2004"] = "[99]"; }},
      {"short row", [](Json& d) { d["1007"] = "[1,2,3]"; }},
      {"card twice", [](Json& d) {
         Json stock = Json::parse(d["2001"].get<std::string>());
         Json cleared = Json::parse(d["2004"].get<std::string>());
         // The stock's first card now also lies on the cleared pile, so one id appears twice.
         cleared.push_back(stock[0]);
         d["2004"] = cleared.dump();
       }},
  };
  for (const Case& c : cases) {
    PyramidScene s;
    PlayAFew(s);
    s.game->SaveUserGamePlayData();
    CGGamePlayData data = *CGGamePlaySave::LoadGamePlayData();
    Json dict = Json::parse(*data.playData);
    c.damage(dict);
    // A case may replace the whole object with a string. That text is used raw, because dump would
    // quote "{not json" and turn it into valid JSON.
    data.playData = dict.is_string() ? dict.get<std::string>() : dict.dump();
    // Loading succeeds even for damaged data; the fault only comes to light in the LOAD state, so
    // the log capture starts just before it.
    ASSERT_TRUE(s.game->LoadUserGamePlayData(data));
    testing_support::LogCapture log;
    s.game->SetState(CONTROL_STATE::LOAD);
    s.Settle(3);
    EXPECT_EQ(s.game->currentState(), CONTROL_STATE::READY) << c.fault;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot be restored"), 1) << c.fault;
    EXPECT_EQ(s.game->waitCardPanel->childCount(), 24) << c.fault;
    EXPECT_EQ(s.game->clearCardPanel->childCount(), 0) << c.fault;
    EXPECT_TRUE(s.game->undoInfoStack.empty()) << c.fault;
  }
}

TEST(PyramidSaveData, RowsKeepEmptySlotsAndDropEntriesPastTheirLength) {
  Json dict = Json::object();
  std::vector<int> stock;
  int id = 1;
  for (int r = 1; r <= 7; ++r) {
    Json row = Json::array();
    // Row 3 gets a 0 in its middle slot and uses up no id there, so it reads 4, 0, 5.
    for (int k = 0; k < r; ++k) row.push_back(r == 3 && k == 1 ? 0 : id++);
    if (r == 2) row.push_back(0);  // past the row's end
    dict[std::to_string(1000 + r)] = row.dump();
  }
  // The rows hold 28 slots, one of them empty, so they use ids 1 to 27. The stock takes 28 to 52,
  // which is 25 cards.
  Json rest = Json::array();
  while (id <= 52) rest.push_back(id++);
  dict["2001"] = rest.dump();
  dict["9999"] = "[]";
  dict["9100"] = "{}";
  dict["9000"] = "x";
  std::string why;
  // Only 2001 has an entry in this save; the other piles may be absent.
  const std::vector<int> piles{2001, 2002, 2003, 2004, 3001, 3002, 3003};
  auto data = ReadPyramidSaveData(dict.dump(), piles, 52, &why);
  ASSERT_TRUE(data) << why;
  EXPECT_EQ(data->rows.at(1003), (std::vector<int>{4, 0, 5}));
  EXPECT_EQ(data->rows.at(1002).size(), 2u);
  EXPECT_EQ(data->flipCount, 0) << "an unreadable recycle count reads 0";
  EXPECT_EQ(data->piles.at(2001).size(), 25u);
  // The save has no 9200 key, so no row counts as paid.
  EXPECT_FALSE(data->rowClearPaid[0]);
}

}  // namespace
}  // namespace cardstead::testing_pyramid
