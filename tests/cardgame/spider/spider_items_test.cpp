/*
 * Lays small tables in a SpiderScene, asks for the hint or the wand by direct calls and taps, and
 * checks the columns, the play record, the wallet and the HUD messages. Hint choices are rows of a
 * table run through one parameterised body; the wand tests are written out singly. A wand move
 * follows a fixed order: UseItemMagic, Settle, a tap that picks a card, a tap on the target, and
 * Settle again before the columns are read.
 */
#include "spider_scene.h"
#include "support/cg_recorders.h"

#include "cardgame/card/cg_card_focus.h"
#include "cardgame/table/cg_hint_card.h"

namespace cardstead::testing_spider {
namespace {

using Cols = std::vector<std::vector<std::string>>;
using Names = std::vector<std::string>;

// --- hint ---

struct HintCase {
  const char* name;
  GAME_LEVEL level;
  // Columns a row leaves out lie empty and could take a run, so NoMoveBetweenEqualRanks fills all
  // eight to leave equal ranks as the sole temptation.
  Cols columns;
  int fromColumn, fromIndex;  // the hinted card; fromColumn -1: no hint
  int toColumn;               // its target column (its top card, or its pile when empty)
};
class SpiderHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(SpiderHint, ShowsTheFirstMoveOfItsTwoPasses) {
  const HintCase& c = GetParam();
  SpiderScene s;
  s.Lay({c.level, c.columns});
  const USE_ITEM_RESULT r = s.game->UseItemHint();
  if (c.fromColumn < 0) {
    EXPECT_EQ(r, USE_ITEM_RESULT::CAN_NOT_USED);
    EXPECT_EQ(s.game->playRecordData().itemHint, 0);
    return;
  }
  ASSERT_EQ(r, USE_ITEM_RESULT::SUCCESS);
  s.engine.Step();
  CGCardSpider* src = s.Card(c.fromColumn, c.fromIndex);
  // Above() leads towards the top of the column. In the first row the hinted 6 has 5, 4, 3, 2 and
  // A on it, so six ghosts are expected.
  int run = 0;
  for (CGCardSpider* x = src; x; x = x->Above()) ++run;
  EXPECT_EQ(s.game->hintList().size(), size_t(run)) << "a ghost for the card and each card on it";
  const bool toPile = s.game->tableauCardList()[size_t(c.toColumn)].empty();
  engine::Vector3 end = toPile ? s.game->TableauPanel(c.toColumn)->position() : s.Card(c.toColumn, -1)->position();
  // Over a card the ghost stops kCardTargetDrop lower than the card itself; over an empty pile it
  // stops at the pile's own position.
  if (!toPile) end.y -= CGHintShow::kCardTargetDrop;
  EXPECT_NEAR(s.game->hintEnd().x, end.x, 1e-3);
  EXPECT_NEAR(s.game->hintEnd().y, end.y, 1e-3);
  EXPECT_EQ(s.game->playRecordData().itemHint, 1);
}

// Each row sets a tempting move beside the expected one. In the first, 9S could go onto 10S, but 6
// to A onto the K to 7 run makes 13 cards and wins. In the second, the 5 passes by the lone 6 in
// column 1 for the 8-7-6 in column 2. With two suits, the 5H prefers a lone 6H to a four-card
// spade run.
const HintCase kHints[] = {
    {"ARunCompletingMoveComesFirst", GAME_LEVEL::HARD,
     {{"QS", "JS", "10S"}, {"#2S", "9S"}, {"#2S", "KS", "QS", "JS", "10S", "9S", "8S", "7S"}, {"8S"}, {"#3S"}, RunCol(6, 1)},
     5, 0, 2},
    {"TheLongerRunUnderTheTargetWins", GAME_LEVEL::HARD, {{"#KS", "5S"}, {"#KS", "6S"}, {"8S", "7S", "6S"}, {"#KS"}}, 0, 1, 2},
    {"EqualRunsGoLeft", GAME_LEVEL::HARD, {{"#KS", "5S"}, {"#KS", "6S"}, {"#KS", "6S"}}, 0, 1, 1},
    {"TwoSuitsPreferTheSameSuit", GAME_LEVEL::MASTER, {{"#KS", "5H"}, {"9S", "8S", "7S", "6S"}, {"#KS", "6H"}}, 0, 1, 2},
    {"NoMoveBetweenEqualRanks", GAME_LEVEL::MASTER, {{"#KS", "9H", "8S"}, {"#KS", "9S"}, {"#KS"}, {"#KS"}, {"#KS"}, {"#KS"}, {"#KS"}, {"#KS"}},
     -1, 0, 0},
    {"EqualRanksFallBackToAnEmptyColumn", GAME_LEVEL::MASTER, {{"#KS", "9H", "8S"}, {"#KS", "9S"}, {}}, 0, 2, 2},
    {"ARunOnItsPileIsNotMovedToAnEmptyColumn", GAME_LEVEL::HARD, {{"9S", "8S"}, {}, {"3S"}}, -1, 0, 0},
};
// GoogleTest builds the test's name from this string, so row names must be unique and hold letters
// and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SpiderHint, ::testing::ValuesIn(kHints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpiderHintShow, AStockDealRemovesTheGhostAndASecondAskIsRefused) {
  SpiderScene s;
  HudLog hud;
  // Eight kings are asked for but six one-suit sets hold six, so Saved turns two other free cards
  // into kings. No column is left empty, so nothing stands in the way of the stock deal below.
  s.Lay({GAME_LEVEL::HARD, Cols{{"#KS", "5S"}, {"#KS", "6S"}, {"KS"}, {"KS"}, {"KS"}, {"KS"}, {"KS"}, {"KS"}}});
  ASSERT_EQ(s.game->UseItemHint(), USE_ITEM_RESULT::SUCCESS);
  s.engine.Step();
  // While the ghost is out, the hint, undo and wand are refused alike, and each refusal adds one
  // popup.
  EXPECT_EQ(s.game->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  EXPECT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  EXPECT_EQ(hud.Count("Popup:"), 3) << "inuseitem each time";
  s.Tap(s.game->WastePanel(0));
  // Checked before Settle: the tap itself has to end the hint, not the end of the deal's
  // animation.
  EXPECT_FALSE(s.game->IsHintPlay());
  EXPECT_TRUE(s.game->hintList().empty());
  s.Settle();
  // The refused second ask is not counted.
  EXPECT_EQ(s.game->playRecordData().itemHint, 1);
}

// The wand is on and has its card but no target yet, a state in which a hint is refused with a
// popup.
TEST(SpiderHintShow, AskedWhileTheWandWaitsForItsTargetIsRefusedWithTheMessage) {
  SpiderScene s;
  HudLog hud;
  s.Lay({GAME_LEVEL::HARD, Cols{{"#KS", "5S"}, {"#KS", "6S"}}});
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();  // the HUD fades the item background in first
  s.Tap(s.Card(0, -1));
  EXPECT_EQ(s.game->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  EXPECT_EQ(hud.Count("Popup:"), 1);
}

// --- wand ---

TEST(SpiderWand, ThePickedCardAloneMovesTheCardsOnItDropAndTheItemIsSpentOnce) {
  SpiderScene s;
  HudLog hud;
  // Starting at 3 makes a single spend show as 2, apart from no spend and a double one.
  s.app().UserItem().magic = 3;
  s.Lay({GAME_LEVEL::MASTER, Cols{{"KS"}, {"KS"}, {"#4H", "9S", "8S", "7S"}, {"KS"}, {"KS"}, {"#2S", "3H"}}});
  testing_support::HudCountProbe counts;
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();  // the HUD fades the item background in first
  EXPECT_TRUE(s.game->IsMagic());
  // Picks the 9 from under the 8 and 7. An ordinary move would take all three as one run; the wand
  // holds just this card.
  s.Tap(s.Card(2, 1));
  ASSERT_NE(s.game->cardFocus(), nullptr);
  EXPECT_EQ(s.game->cardFocus()->focusType(), FOCUS_TYPE::MAGIC_WAND);
  EXPECT_EQ(s.game->magicWandCard(0), s.Card(2, 1));
  // A 9 of spades on a 3 of hearts fits neither rank nor suit, so the wand's target need not
  // follow the building rule.
  s.Tap(s.Card(5, -1));
  s.Settle();
  // The 4 stays face down because the 8 and 7 dropped onto it and still cover it.
  EXPECT_EQ(s.Column(2), (Names{"#4H", "8S", "7S"}));
  EXPECT_EQ(s.Column(5), (Names{"#2S", "3H", "9S"}));
  EXPECT_FALSE(s.game->IsMagic());
  EXPECT_EQ(s.game->cardFocus(), nullptr);
  EXPECT_EQ(s.app().UserItem().magic, 2);
  EXPECT_EQ(s.game->playRecordData().itemMagic, 1);
  EXPECT_EQ(counts.itemRefreshes, 1) << "the HUD's count follows the wallet";
  EXPECT_EQ(s.app().lastAchievement.type, ACHIEVE_TYPE::USED_ITEM_MAGIC);
  EXPECT_EQ(s.app().lastPetMission.type, PET_MISSION::MASTER_USE_MAGIC);
  EXPECT_EQ(s.game->cardMoveInfo().size(), 1u);
  // The prefix with its colon leaves out the "MsgOff" entries, which are counted on their own
  // below.
  EXPECT_EQ(hud.Count("Msg:"), 2) << "wand_1_info, then wand_2_info";
  EXPECT_EQ(hud.Count("MsgOff"), 1);
}

TEST(SpiderWand, TargetsInThePickedCardsOwnColumnAndEmptyColumns) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::HARD, Cols{{"#4S", "9S"}, {"KS", "5S", "4S"}, {}, {"QS"}}});
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();  // the HUD fades the item background in first
  s.Tap(s.Card(1, -1));
  s.Tap(s.Card(1, 0));  // its own column, nothing on it: ignored
  s.Settle();
  EXPECT_TRUE(s.game->IsMagic());
  s.Tap(s.Card(1, -1));  // unpick
  // Tapping the picked card again releases it but leaves the wand on, so the next tap can pick
  // another card without a new UseItemMagic.
  EXPECT_EQ(s.game->magicWandCard(0), nullptr);
  s.Tap(s.Card(1, 1));  // the 5 with the 4 on it, onto its own column
  s.Tap(s.Card(1, 0));
  s.Settle();
  // The 5 leaves from under the 4, the 4 drops onto the king, and the 5 lands on top.
  EXPECT_EQ(s.Column(1), (Names{"KS", "4S", "5S"}));

  // The finished move ended the first wand, so a second one has to be asked for.
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();  // the HUD fades the item background in first
  s.Tap(s.Card(0, -1));  // the only card on a face-down card
  // An empty column has no card to tap, so its panel stands for it.
  s.Tap(s.game->TableauPanel(2));
  s.Settle();
  EXPECT_EQ(s.Column(2), (Names{"9S"}));
  EXPECT_EQ(s.Column(0), (Names{"4S"})) << "the card under it turned up";
}

TEST(SpiderWand, CancelSpendsNothingAndATimedFreeWandCountsNothing) {
  SpiderScene s;
  HudLog hud;
  s.app().UserItem().magic = 3;
  s.Lay({GAME_LEVEL::HARD, Cols{{"#4S", "9S"}, {"QS"}}});
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();  // the HUD fades the item background in first
  s.Tap(s.Card(0, -1));
  // Back is pressed with a card already picked, so the cancel must clear the focus as well as the
  // wand mode.
  EXPECT_TRUE(s.game->OnKeyBack());
  EXPECT_FALSE(s.game->IsMagic());
  EXPECT_EQ(s.game->cardFocus(), nullptr);
  EXPECT_EQ(hud.Count("MsgOff"), 1);
  EXPECT_EQ(s.app().UserItem().magic, 3);
  EXPECT_EQ(s.game->playRecordData().itemMagic, 0);
  s.Settle();  // and fades it out after the cancel

  // An end time later than now makes the wand free: the move below is carried out, yet neither the
  // wallet nor the record changes.
  s.app().UserInfo().userWinBox.magicEndDateTime = DateTime{AppManager::NowUTC() + 36000000000LL, DateTimeKind::Utc};
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();  // the HUD fades the item background in first
  s.Tap(s.Card(0, -1));
  s.Tap(s.Card(1, -1));
  s.Settle();
  EXPECT_EQ(s.Column(1), (Names{"QS", "9S"}));
  EXPECT_EQ(s.app().UserItem().magic, 3);
  EXPECT_EQ(s.game->playRecordData().itemMagic, 0);
}

TEST(SpiderWand, AWandMoveThatCompletesARunSendsItHome) {
  SpiderScene s;
  // The first column holds twelve cards, K down to 2, and lacks just the ace, which lies under a 9
  // in the other.
  s.Lay({GAME_LEVEL::HARD, Cols{RunCol(13, 2), {"#5S", "AS", "9S"}}});
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();  // the HUD fades the item background in first
  s.Tap(s.Card(1, 1));
  s.Tap(s.Card(0, -1));
  s.Settle();
  EXPECT_EQ(s.game->foundationCardList()[0].size(), 13u);
  // The 5 stays face down, since the 9 dropped onto it when the ace left.
  EXPECT_EQ(s.Column(1), (Names{"#5S", "9S"}));
}

}  // namespace
}  // namespace cardstead::testing_spider
