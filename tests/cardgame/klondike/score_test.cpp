/*
 * Lays out small Klondike tables, makes a move or two and checks what the game makes of them:
 * score, combo, stars, wins, failed targets and gold cards. Tests share one pattern: Lay returns
 * the running game, the test overrides its score table, target or event flags, taps a card, lets
 * the scene settle and reads the play record. Overrides have to come after Lay and before the tap.
 * AlmostWon builds the tables for the win tests, and GoldCardWeekend replaces the random gold card
 * roll with a fixed answer.
 */
#include <gtest/gtest.h>

#include "klondike_scene.h"
#include "cardgame/weekend_gold_card_handler.h"
#include "foundation/date_time.h"
#include "support/cg_recorders.h"

namespace cardstead::testing_klondike {
namespace {

// Distinct values, so that every sum names the parts it came from.
constexpr CGKlondikeScoreTable kScores{1, 10, 100, -1000, 10000};

// Each gain can be read digit by digit: 1 for turning a card or emptying a column, 10 for a card
// sent home, 100 for one played off the waste. Waste home is 100 + 10 = 110, and column home with
// a card turned is 10 + 1 = 11. A stray -1000 or 10000 would stand out at once.
TEST(KlondikeScore, EachMoveKind) {
  struct Case {
    const char* name;
    std::array<std::vector<std::string>, 7> columns;
    std::array<std::vector<std::string>, 4> foundations;
    std::vector<std::string> drawn;
    const char* tap;
    // Change against the starting score, not the final score.
    int gained;
  };
  const Case cases[] = {
      {"column home, turning a card", {{{"-D9", "H1"}, {}, {}, {}, {}, {}, {}}}, {}, {}, "H1", 11},
      {"column home from a face-up card", {{{"D9", "C1"}, {}, {}, {}, {}, {}, {}}}, {}, {}, "C1", 10},
      {"column home, emptying the column", {{{"S1"}, {}, {}, {}, {}, {}, {}}}, {}, {}, "S1", 11},
      {"waste home", {{{"D13"}, {}, {}, {}, {}, {}, {}}}, {}, {"H1"}, "H1", 110},
      {"column to column, turning a card", {{{"-D9", "H5"}, {"S6"}, {}, {}, {}, {}, {}}}, {}, {}, "H5", 1},
      {"column to column from a face-up card", {{{"D9", "S8", "H5"}, {"S6"}, {}, {}, {}, {}, {}}}, {}, {}, "H5", 0},
      {"column to column, emptying it", {{{"H5"}, {"S6"}, {}, {}, {}, {}, {}}}, {}, {}, "H5", 1},
      {"waste to column", {{{"S6"}, {}, {}, {}, {}, {}, {}}}, {}, {"H5"}, "H5", 100},
      {"foundation to column", {{{"S6"}, {}, {}, {}, {}, {}, {}}}, {{{"H1", "H2", "H3", "H4", "H5"}, {}, {}, {}}}, {}, "H5", -10},
  };
  for (const Case& c : cases) {
    KlondikeScene s;
    TableSpec t;
    t.columns = c.columns;
    t.foundations = c.foundations;
    t.waste = c.drawn;
    t.currentWasteIndex = int(c.drawn.size());
    CGGameKlondike* g = s.Lay(t);
    g->scoreTable = kScores;
    // Starting at 50 gives the losing move room, 50 - 10 = 40, and makes the score stored for undo
    // distinguishable from an unset zero.
    g->playRecordData().score = 50;
    g->OnClickObject(s.Card(c.tap));
    s.Settle();
    EXPECT_EQ(g->playRecordData().score, 50 + c.gained) << c.name;
    // The undo entry keeps the score from before the move, so it must be recorded before the gain
    // is added.
    EXPECT_EQ(g->undoList().back()._preScore, 50) << c.name;
  }
}

// Emptying a column normally earns 1, as the move table shows. A king that merely changes columns
// is the exception: it leaves column 0 empty, yet the score stays at 11 and the combo drops from 2
// to 0.
TEST(KlondikeScore, AKingFromTheBottomToAnEmptyColumnScoresNothingAndEndsTheCombo) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"D13"}, {}, {}, {}, {}, {}, {"-C5", "S1"}}};
  CGGameKlondike* g = s.Lay(t);
  g->scoreTable = kScores;
  g->OnClickObject(s.Card("S1"));  // +11, a combo of 2
  s.Settle();
  EXPECT_EQ(g->playRecordData().combo, 2);
  // Dragging names the target column, so the check on column 3 does not depend on where a tap
  // would send the king.
  s.DragDrop(s.Card("D13"), g->tableauPanel(3)->position());
  ASSERT_EQ(s.Column(3), "D13");
  EXPECT_EQ(g->playRecordData().score, 11);
  EXPECT_EQ(g->playRecordData().combo, 0);
}

TEST(KlondikeScore, UpDownUpScoresEachTimeButExtendsNoComboTheSecondTime) {
  KlondikeScene s;
  TableSpec t;
  // S8 under H2 is face up, so H2 leaves without a turning bonus and each score is purely the home
  // value. C3 is the one column top that can take H2 back.
  t.columns = {{{"D9", "S8", "H2"}, {"C3"}, {}, {}, {}, {}, {}}};
  t.foundations = {{{"H1"}, {}, {}, {}}};
  CGGameKlondike* g = s.Lay(t);
  g->scoreTable = kScores;
  g->OnClickObject(s.Card("H2"));
  s.Settle();
  EXPECT_EQ(g->playRecordData().score, 10);
  EXPECT_EQ(g->playRecordData().combo, 1);
  // The card itself remembers that it has scored, and this is what separates its second trip home
  // from the first.
  EXPECT_EQ(s.Card("H2")->scoreGainCount(), 1);
  g->OnClickObject(s.Card("H2"));  // back onto the black 3
  s.Settle();
  ASSERT_EQ(s.Column(1), "C3 H2");
  // Coming down takes back the same 10 that going up gave, so moving a card to and fro cannot pile
  // up points: 10, 0, 10.
  EXPECT_EQ(g->playRecordData().score, 0);
  g->OnClickObject(s.Card("H2"));
  s.Settle();
  EXPECT_EQ(g->playRecordData().score, 10);
  EXPECT_EQ(g->playRecordData().combo, 0) << "a card that went up before ends the combo";
}

TEST(KlondikeScore, TheFifthScoringMoveInARowMakesTheLowestColumnTopAComboCard) {
  KlondikeScene s;
  TableSpec t;
  // A face-up card lies under each spade, so a move counts once towards the combo, with nothing
  // added for turning a card. After all five moves the tops are D10, H10, D11, H11, D12, D9 and
  // C12, of which D9 is the lowest.
  t.columns = {{{"D10", "S2"}, {"H10", "S3"}, {"D11", "S4"}, {"H11", "S5"}, {"D12", "S6"}, {"D9"}, {"C12"}}};
  t.foundations = {{{"S1"}, {}, {}, {}}};
  CGGameKlondike* g = s.Lay(t);
  // Only the value for a card sent home is set, so the five moves are plain scoring moves.
  g->scoreTable = {0, 10, 0, 0, 0};
  for (const char* card : {"S2", "S3", "S4", "S5"}) {
    g->OnClickObject(s.Card(card));
    s.Settle();
  }
  EXPECT_EQ(g->playRecordData().combo, 4);
  EXPECT_FALSE(s.Card("D9")->isCardCombo());
  g->OnClickObject(s.Card("S6"));
  s.Settle();
  // Reaching five pays out the combo card and starts the count again from 0.
  EXPECT_EQ(g->playRecordData().combo, 0);
  EXPECT_TRUE(s.Card("D9")->isCardCombo());
  EXPECT_FALSE(s.Card("C12")->isCardCombo());
}

TEST(KlondikeScore, APlayedComboCardsStarReachesTheHudAndTheRecord) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"D10", "S2"}, {}, {}, {}, {}, {}, {}}};
  t.foundations = {{{"S1"}, {}, {}, {}}};
  CGGameKlondike* g = s.Lay(t);
  // Marks the card directly instead of playing the five scoring moves that would earn it.
  ASSERT_TRUE(g->AddComboCard(s.Card("S2")));
  // Created before the tap, as it can count only what is announced while it exists.
  testing_support::HudCountProbe hud;
  g->OnClickObject(s.Card("S2"));
  s.Settle();
  EXPECT_FALSE(s.Card("S2")->isCardCombo());
  EXPECT_EQ(g->playRecordData().star, 1);
  EXPECT_EQ(hud.stars, 1);
  EXPECT_TRUE(g->comboCardList.empty());
}

// Every card home but those named, none face down.
TableSpec AlmostWon(std::vector<std::string> columnCards, std::vector<std::string> waste) {
  TableSpec t;
  // All 52 cards are placed by hand here: the named ones in columns or waste, the others home, so
  // nothing remains for a stock.
  t.fillStock = false;
  for (int s = 0; s < 4; ++s)
    for (int n = 1; n <= 13; ++n) {
      const std::string name = std::string(1, "CDHS"[s]) + std::to_string(n);
      // A name matches with or without the "-", so a face-down "-C12" is kept off its foundation
      // too. Without that the card would be laid twice.
      auto named = [&](const std::vector<std::string>& v) {
        for (auto& x : v)
          if (x == name || x == "-" + name) return true;
        return false;
      };
      // Numbers are added in rising order, with no regard to gaps: naming just "-C11" leaves C1 to
      // C10, C12 and C13 on the clubs pile.
      if (!named(columnCards) && !named(waste)) t.foundations[size_t(s)].push_back(name);
    }
  // One card to a column, so columnCards may hold at most seven names.
  for (size_t i = 0; i < columnCards.size(); ++i) t.columns[i].push_back(columnCards[i]);
  t.waste = waste;
  return t;
}

// The win test asks whether the rest could be played out. At draw three, two cards in the stock
// are too many but a single one is fine; at draw one, two are fine. A face-down column card rules
// out the win even with the stock empty.
TEST(KlondikeWin, TheTableTestAtDrawThreeAndDrawOne) {
  struct Case {
    GAME_LEVEL level;
    std::vector<std::string> columns, waste;
    bool won;
  };
  const Case cases[] = {
      {GAME_LEVEL::HARD, {"C11"}, {"-C12", "-C13"}, false},
      {GAME_LEVEL::HARD, {"C11", "C12"}, {"-C13"}, true},
      {GAME_LEVEL::EASY, {"C11"}, {"-C12", "-C13"}, true},
      {GAME_LEVEL::EASY, {"-C11"}, {}, false},
  };
  for (const Case& c : cases) {
    KlondikeScene s;
    CGGameKlondike* g = s.Lay(AlmostWon(c.columns, c.waste), c.level);
    EXPECT_EQ(g->IsGameWinCheck(), c.won) << int(c.level) << " waste " << c.waste.size();
  }
}

TEST(KlondikeWin, DrawOneWithStockLeftCompletesWithTheStockTurnedUp) {
  KlondikeScene s;
  CGGameKlondike* g = s.Lay(AlmostWon({"C10", "C11"}, {"-C12", "-C13"}), GAME_LEVEL::EASY);
  // Put C10 back on the table: tapping it home is the winning move.
  g->OnClickObject(s.Card("C10"));
  // After the winning tap the game plays the remaining clubs home by itself, which takes many
  // frames. The loop waits for FINISH, up to 600 steps.
  for (int i = 0; i < 600 && g->currentState() != CONTROL_STATE::FINISH; ++i) s.engine.Step(1);
  EXPECT_EQ(g->currentState(), CONTROL_STATE::FINISH);
  EXPECT_TRUE(g->playRecordData().isGameClear);
  int home = 0;
  // 52 cards home means that C12 and C13 left the stock as well; C13 must also have been turned
  // face up on the way.
  for (int f = 0; f < 4; ++f) home += int(g->foundationCards(f).size());
  EXPECT_EQ(home, 52);
  EXPECT_TRUE(s.Card("C13")->isCardFront());
  EXPECT_TRUE(g->wasteCards().empty());
}

// MAX in place of a suit asks for the ace of every suit. Spades and diamonds are already home when
// the table is laid and count towards the target, so C1 leaves one missing and H1 completes it.
TEST(KlondikeWin, ACardClearTargetWithMaxNeedsAllFourSuits) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D9", "C1"}, {"-S9", "H1"}, {}, {}, {}, {}, {}}};
  t.foundations = {{{"S1"}, {"D1"}, {}, {}}};
  CGGameKlondike* g = s.Lay(t);
  CGGameWinInfo target;
  target.winType = GAME_WIN::CARD_CLEAR;
  target.cardList = {{0, CGCARD_SHAPE::MAX, 1}};
  g->playRecord().SetGameWinInfo(target);
  g->OnClickObject(s.Card("C1"));
  s.Settle();
  EXPECT_EQ(g->currentState(), CONTROL_STATE::PLAY);
  g->OnClickObject(s.Card("H1"));
  for (int i = 0; i < 600 && g->currentState() != CONTROL_STATE::FINISH; ++i) s.engine.Step(1);
  EXPECT_EQ(g->currentState(), CONTROL_STATE::FINISH);
  EXPECT_TRUE(g->playRecordData().missionComplete);
  EXPECT_TRUE(g->playRecordData().isGameClear);
  // FINISH comes before the fade is over, so the scene runs on before the alpha is read. S13 was
  // never played, which shows that cards off the foundations fade too.
  s.Run(0.5f);
  ASSERT_NE(s.Card("S13"), nullptr);
  EXPECT_FLOAT_EQ(s.Card("S13")->cardAlpha(), 0.0f) << "a target win fades the cards out";
}

// A score equal to the target passes: 100 of 100 is no failure, 50 of 100 is. The other target
// types have 0 of 100 and still do not fail, so the comparison must depend on the type.
TEST(KlondikeWin, OnlyAMissedScoreTargetFails) {
  struct Case {
    GAME_WIN type;
    int target, score;
    bool fails;
  };
  const Case cases[] = {{GAME_WIN::SCORE, 100, 50, true},      {GAME_WIN::SCORE, 100, 100, false},
                        {GAME_WIN::CARD_CLEAR, 100, 0, false}, {GAME_WIN::CARD_SET, 100, 0, false},
                        {GAME_WIN::NONE, 100, 0, false}};
  for (const Case& c : cases) {
    KlondikeScene s;
    CGGameKlondike* g = s.Lay(AlmostWon({"C13"}, {}));
    CGGameWinInfo target;
    target.winType = c.type;
    target.winVal = c.target;
    g->playRecord().SetGameWinInfo(target);
    g->playRecordData().score = c.score;
    EXPECT_EQ(g->IsMissionFail(), c.fails) << int(c.type) << " " << c.score;
  }
  // A table win while a score target is missed ends in FAIL.
  KlondikeScene s;
  CGGameKlondike* g = s.Lay(AlmostWon({"C13"}, {}));
  g->scoreTable = {};
  CGGameWinInfo target;
  target.winType = GAME_WIN::SCORE;
  // The score has to be below 1000 when the last king lands; otherwise this would end as an
  // ordinary win.
  target.winVal = 1000;
  g->playRecord().SetGameWinInfo(target);
  g->OnClickObject(s.Card("C13"));
  s.Run(0.5f);
  EXPECT_EQ(g->currentState(), CONTROL_STATE::FAIL);
  EXPECT_FALSE(g->playRecordData().isGameClear);
}

// A weekend whose roll answers `number` at every foundation arrival (-1: no gold card).
struct GoldCardWeekend : IWeekendGoldCardHandler {
  // The frozen clock and the event registration are shared by the whole process, so the destructor
  // has to undo both or later tests would see them. The tests create this before the scene, so the
  // scene is built under the frozen clock and is destroyed first.
  explicit GoldCardWeekend(int n = 7) : number(n) {
    Clock::FreezeUtcForTests(CivilToTicks(2026, 12, 26, 12));  // a Saturday
    EventBroadcast::RegisterEvent<IWeekendGoldCardHandler>(this);
  }
  ~GoldCardWeekend() override {
    EventBroadcast::UnregisterEvent<IWeekendGoldCardHandler>(this);
    Clock::FreezeUtcForTests(std::nullopt);
  }
  int CheckAppearGoldCard(WeekendEvent&, GAME_MODE) override { return number; }
  int number;
};

TEST(KlondikeGoldCard, OneFliesAtATimeAndTheNextRollsOnceTheHudHasLandedIt) {
  GoldCardWeekend weekend;
  KlondikeScene s;
  // Puts the end of the event far beyond the frozen clock, so it still counts as running.
  s.app().UserInfo().weekendEvent.CurrentData().endTicks = INT64_MAX / 2;
  TableSpec t;
  t.columns = {{{"D10", "S2"}, {"H10", "S3"}, {"D11", "S4"}, {}, {}, {}, {}}};
  t.foundations = {{{"S1"}, {}, {}, {}}};
  CGGameKlondike* g = s.Lay(t);
  g->_isWeekendEventValidate = true;
  g->OnClickObject(s.Card("S2"));
  s.Settle();
  // The flag is raised when a gold card sets off and stays up here, as nothing in the test plays
  // the HUD's part. S3 therefore arrives without a roll, and the count stays at 1 until the flag
  // is lowered by hand.
  EXPECT_TRUE(g->IsFlyingGoldCardPlay);
  g->OnClickObject(s.Card("S3"));
  s.Settle();
  EXPECT_EQ(g->playRecordData().getGoldCardCount, 1) << "none while one flies";
  g->IsFlyingGoldCardPlay = false;  // the HUD's slot has closed
  g->OnClickObject(s.Card("S4"));
  s.Settle();
  EXPECT_EQ(g->playRecordData().getGoldCardCount, 2);
}

// The mark on the card says that its roll has been made, not that it won: with an answer of -1 it
// goes from false to true while the gold count stays 0.
TEST(KlondikeGoldCard, RolledOncePerCardEvenWhenTheRollGaveNothing) {
  GoldCardWeekend weekend(-1);
  KlondikeScene s;
  s.app().UserInfo().weekendEvent.CurrentData().endTicks = INT64_MAX / 2;
  TableSpec t;
  t.columns = {{{"-D9", "H1"}, {}, {}, {}, {}, {}, {}}};
  CGGameKlondike* g = s.Lay(t);
  g->_isWeekendEventValidate = true;
  CGCardKlondike* ace = s.Card("H1");
  EXPECT_FALSE(ace->IsGoldCardGin());
  g->OnClickObject(ace);
  s.Settle();
  // The roll takes place on arrival at a foundation, so the later checks mean nothing unless the
  // ace got there.
  ASSERT_EQ(g->foundationCards(0).size(), 1u);
  EXPECT_TRUE(ace->IsGoldCardGin()) << "marked as rolled";
  EXPECT_FALSE(g->CheckGoldCard(g->foundationPanel(0)->position(), ace, nullptr, false));
  EXPECT_EQ(g->playRecordData().getGoldCardCount, 0);
}

}  // namespace
}  // namespace cardstead::testing_klondike
