/*
 * Deals real FreeCell tables and checks what lies where: the numbered layout, MASTER's face-down
 * pattern, the usable cells, the panel positions and the lookups. FreeCellScene deals in its
 * constructor, so a test begins at READY and reads the columns back as card codes, bottom card
 * first, '*' marking a face-down card. The last test builds a bare template by hand instead, since
 * it needs a table that cannot be dealt.
 */
#include <gtest/gtest.h>

#include "cardgame/rules/freecell_rules.h"
#include "freecell_scene.h"

namespace cardstead::testing_freecell {
namespace {

// An empty column gives "--", so the row keeps its eight entries and no front card is read from an
// empty list.
std::vector<std::string> BottomRow(const FreeCellScene& f) {
  std::vector<std::string> bottom;
  for (int i = 0; i < 8; ++i) bottom.push_back(f.Column(i).empty() ? "--" : f.Column(i).front());
  return bottom;
}

TEST(FreeCellDeal, DealOneLaysTheNumberedLayout) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  ASSERT_NE(f.game, nullptr);
  ASSERT_EQ(f.game->currentState(), CONTROL_STATE::READY);
  EXPECT_EQ(BottomRow(f), (std::vector<std::string>{"JD", "2D", "9H", "JC", "5D", "7H", "7C", "5H"}));
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"JD", "KD", "2S", "4C", "3S", "6D", "6S"}));
  // The 52 cards do not divide evenly over eight columns: 4 * 7 + 4 * 6 = 52.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Column(i).size(), i < 4 ? 7u : 6u) << i;
}

// Every card of the pattern lies face down where its card-list index lands; all others face up.
void ExpectPattern(const FreeCellScene& f, const std::vector<int>& pattern) {
  for (int i = 0; i < 52; ++i) {
    // The list is dealt from its end: index 51 is the bottom of column 0, index 43 lies on it (8 /
    // 8 = row 1), and index 0 comes last, in column 3, row 6.
    const int col = (51 - i) % 8, row = (51 - i) / 8;
    const std::vector<std::string> cards = f.Column(col);
    ASSERT_LT(size_t(row), cards.size());
    const bool down = std::find(pattern.begin(), pattern.end(), i) != pattern.end();
    EXPECT_EQ(cards[size_t(row)][0] == '*', down) << "index " << i;
  }
  for (int c = 0; c < 8; ++c) EXPECT_NE(f.Column(c).back()[0], '*') << "tail of column " << c;
}

TEST(FreeCellDeal, MasterDealsItsPatternFaceDownAndRetryRepeatsIt) {
  FreeCellScene f(GAME_LEVEL::MASTER, 3);
  ASSERT_EQ(f.game->currentState(), CONTROL_STATE::READY);
  ExpectPattern(f, cardrules::freecell::MasterHidePattern(3));
  for (const std::string& b : BottomRow(f)) EXPECT_EQ(b[0], '*');

  std::vector<std::vector<std::string>> before;
  for (int i = 0; i < 8; ++i) before.push_back(f.Column(i));
  // With the forced number gone, the retry has to get deal 3 and its pattern from the game itself.
  CGDealSource::forcedDealNumber.reset();
  f.Tap(f.game->treePanelList[0]->GetTailCard());
  f.Settle();
  f.game->OnClickNewGamePopup(PAUSE_KIND::RETRY);
  f.RunUntil([&] { return f.game->currentState() == CONTROL_STATE::READY; });
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Column(i), before[size_t(i)]) << i;
}

TEST(FreeCellDeal, AnEasyDealAtMasterTakesPatternZero) {
  // No number is forced and the scene sets _fDeckThree to 0; the deal takes that as its number and
  // leaves the counter at 1.
  FreeCellScene f(GAME_LEVEL::MASTER, std::nullopt, /*easyDeals=*/true);
  ASSERT_EQ(f.game->currentState(), CONTROL_STATE::READY);
  EXPECT_EQ(f.game->dealNumber(), 0);
  EXPECT_EQ(f.s.app().Usertutorial()._fDeckThree, 1);
  ExpectPattern(f, cardrules::freecell::MasterHidePattern(0));
}

TEST(FreeCellTable, UsableFreeCellsByLevelAndTheHiddenOneIsNeverOffered) {
  struct Case {
    GAME_LEVEL level;
    int usable;
  } cases[] = {{GAME_LEVEL::EASY, 4}, {GAME_LEVEL::HARD, 3}, {GAME_LEVEL::MASTER, 3}};
  for (const Case& c : cases) {
    FreeCellScene f(c.level, 5);
    SCOPED_TRACE(static_cast<int>(c.level));
    EXPECT_EQ(f.game->freePanelCount(), c.usable);
    EXPECT_EQ(f.game->GetFreePanelEmptyCount(), c.usable);
    EXPECT_EQ(f.cell(3)->gameObject()->activeSelf(), c.usable == 4);
    // Fill the usable cells: nothing offers the last one above EASY.
    f.Arrange({{"KS", "QH"}, {"5C"}, {"6C"}, {"7C"}, {"8C"}}, {"2C", "3C", "4C"});
    EXPECT_EQ(f.game->GetFreePanelEmptyCount(), c.usable - 3);
    // Columns 5 to 7 are empty, yet with these flags the answer must be a free cell or nothing.
    CGGameObject* target = f.game->GetAutoMoveTarget(f.card("QH"), false, true, false, false, false);
    EXPECT_EQ(target, c.usable == 4 ? f.cell(3) : nullptr);
    // Index 7 clamps to the last usable cell, not the last existing one: cell 3 at EASY, cell 2 at
    // HARD and MASTER.
    EXPECT_EQ(f.game->FindGameObject("f", 7), f.cell(c.usable - 1));
  }
}

TEST(FreeCellTable, LayoutPositionsBySideAndLevel) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  auto x = [](CGGameObject* o) { return o->localPosition().x; };
  f.game->SetTableLayout(TABLE_LAYOUT_POSITION::Right);
  f.game->OnChangeTableLayout();
  EXPECT_FLOAT_EQ(f.game->transBasePanel->transform().localPosition().x, 365);
  EXPECT_FLOAT_EQ(f.game->transFreePanel->transform().localPosition().x, -365);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(x(f.base(i)), -300 + 100 * i);
    EXPECT_FLOAT_EQ(x(f.cell(i)), 100 * i);
  }
  f.game->SetTableLayout(TABLE_LAYOUT_POSITION::Left);
  f.game->SetTableLayoutPosition(TABLE_LAYOUT_POSITION::Left, true);
  EXPECT_FLOAT_EQ(f.game->transBasePanel->transform().localPosition().x, -365);
  // On the left the foundations stand 75 apart instead of 100, and the cells run the other way,
  // from 0 to -300.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(x(f.base(i)), 75 * i);
    EXPECT_FLOAT_EQ(x(f.cell(i)), -100 * i);
  }
  EXPECT_TRUE(f.cell(3)->gameObject()->activeSelf());
  // Lookups: indexes clamp; "w" is nothing; ids name piles, then cards.
  EXPECT_EQ(f.game->FindGameObject("b", -3), f.base(0));
  EXPECT_EQ(f.game->FindGameObject("t", 99), f.column(7));
  EXPECT_EQ(f.game->FindGameObject("w", 0), nullptr);
  // A pile's id is its block plus the index counted from 1: columns from 1001, cells from 2001,
  // foundations from 3001, so 2003 is cell 2.
  EXPECT_EQ(f.game->FindGameObject(2003), f.cell(2));
  EXPECT_EQ(f.game->FindGameObject(3004), f.base(3));
  EXPECT_EQ(f.game->FindGameObject(1008), f.column(7));
  EXPECT_EQ(f.game->FindGameObject(4000), nullptr);
  EXPECT_EQ(f.game->FindGameObject(52)->objectId(), 52);
}

}  // namespace
}  // namespace cardstead::testing_freecell

namespace cardstead::testing_freecell {
namespace {

// Root holds nothing but BasePanel. The component must report that once, and a later PREVIEW must
// neither create cards nor reach READY.
TEST(FreeCellTable, ATemplateWithoutItsPilesRefusesToDealWithALogLine) {
  testing_support::TestEngine engine;
  testing_support::LogCapture log;
  engine::GameObject* go = engine::GameObject::Create("GameFreeCell");
  engine::GameObject* root = engine::GameObject::Create("Root", go);
  engine::GameObject::Create("BasePanel", root);
  auto* game = go->AddComponent<CGGameFreeCell>();
  EXPECT_FALSE(game->tableReady());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "FreeCell template"), 1);
  game->SetState(CONTROL_STATE::PREVIEW);
  engine.Step(10);
  EXPECT_TRUE(game->cardListAll.empty());
  EXPECT_NE(game->currentState(), CONTROL_STATE::READY);
}

}  // namespace
}  // namespace cardstead::testing_freecell
