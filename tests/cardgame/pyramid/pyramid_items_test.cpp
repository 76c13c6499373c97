/*
 * Plays scripted Pyramid deals through PyramidScene and checks the undo, switch and hint items.
 * The tests lay a known deal, tap or drop cards, let the scene run with Settle so that flights can
 * end, then use an item and look at the board. For undo, Table supplies a snapshot from before the
 * action and the board must match it afterwards. Items also change the undo stack, the focus list,
 * the play record and the wallet, so those are checked beside the card places.
 */
#include <gtest/gtest.h>

#include "pyramid_scene.h"
#include "support/cg_recorders.h"

namespace cardstead::testing_pyramid {
namespace {

// Row 7 from left to right: a King, then 12 + 1 and 7 + 6, then two more 6s. A lone removal and
// pairs are thus open at once, without a draw.
const std::vector<std::string> kBottom{"S13", "H12", "D1", "C7", "S6", "H6", "C6"};

// Where every card lies: pile or row, place, fan slot.
std::vector<std::tuple<int, int, int, int>> Table(PyramidScene& s) {
  std::vector<std::tuple<int, int, int, int>> out;
  for (auto& ref : s.game->cardListAll) {
    CGCardBase* c = ref.get();
    // A card without a parent is recorded as pile 0, place -1. Rows are asked through
    // GetCardChildIndex, other piles through GetChildIndex.
    CGGameObject* pile = c->parent();
    auto* row = dynamic_cast<CGPanelPyramid*>(pile);
    out.emplace_back(pile ? pile->objectId() : 0, row ? row->GetCardChildIndex(c) : pile ? pile->GetChildIndex(c) : -1,
                     c->cardPosition(), c->isCardFront() ? 1 : 0);
  }
  return out;
}

void Undo(PyramidScene& s) {
  // A failed ASSERT_EQ returns from this helper only: Settle is skipped, but the calling test goes
  // on.
  ASSERT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle(1.5f);
}

TEST(PyramidUndo, APairComesBackToItsPlacesWithTheWasteFanAndTheScore) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.game->pyramidTable.clearNumberScore = 10;
  s.Deal(OrderFor(BottomRow(kBottom), {"D12", "C1", "H2", "S11", "S8", "H9", "H5", "C3", "H10"}));
  for (int i = 0; i < 3; ++i) {
    s.TapStock();
    s.Settle(1);
  }
  s.DropOn(s.Card("H10"), s.game->freeCardPanel.get());
  s.Tap("S13");
  s.Settle(1);
  // Taken after the drop and the King, so the first undo must stop here and leave both of those
  // standing. C3 is now the waste top and H10 lies in the free cell: 3 + 10 = 13.
  const auto before = Table(s);
  const int score = s.Score();
  s.Tap("C3");
  s.Tap("H10");
  EXPECT_EQ(s.Score(), score + 10);
  Undo(s);
  EXPECT_EQ(Table(s), before);
  EXPECT_EQ(s.Score(), score);
  EXPECT_EQ(s.game->playRecordData().combo, 0);
  EXPECT_EQ(s.game->playRecordData().itemUndo, 1);
  // The King, then the drop, then a whole draw, each one undo.
  Undo(s);
  EXPECT_EQ(s.Row(7)->GetCardChild(0), s.Card("S13"));
  Undo(s);
  EXPECT_EQ(s.Top(s.game->nextCardPanel.get()), "H10");
  EXPECT_EQ(s.Card("H10")->cardPosition(), 2);
  Undo(s);
  EXPECT_EQ(s.game->nextCardPanel->childCount(), 6);
  EXPECT_EQ(s.Top(s.game->waitCardPanel.get()), "H5");
  EXPECT_FALSE(s.Card("H5")->isCardFront());
  // Taking back the third draw also takes back its slide: S11, S8 and H9 had all gone to slot 0
  // and must fan out to 0, 1 and 2 again.
  for (const char* f : {"S11", "S8", "H9"}) EXPECT_EQ(s.Card(f)->cardPosition(), std::string(f) == "S11" ? 0 : std::string(f) == "S8" ? 1 : 2) << f;
}

TEST(PyramidUndo, RecyclesComeBackOntoTheWasteOrTheOpenPiles) {
  for (GAME_LEVEL level : {GAME_LEVEL::HARD, GAME_LEVEL::EASY}) {
    PyramidScene s;
    s.Start(level);
    // At HARD seven cards come out as 3, 3 and 1, so the undo has to bring back the fan that a
    // short last draw left.
    s.ClearStock(7);
    while (s.game->waitCardPanel->childCount() > 0) {
      s.TapStock();
      s.Settle(1);
    }
    const auto before = Table(s);
    s.TapStock();
    s.Settle(1);
    ASSERT_EQ(s.game->cardFlipCount(), 1);
    ASSERT_EQ(s.game->waitCardPanel->childCount(), 7);
    Undo(s);
    EXPECT_EQ(s.game->cardFlipCount(), 0);
    EXPECT_EQ(s.game->playRecordData().flipCount, 0);
    EXPECT_EQ(s.game->waitCardPanel->childCount(), 0);
    if (level == GAME_LEVEL::HARD) {
      CGPanelBase* waste = s.game->nextCardPanel.get();
      ASSERT_EQ(waste->childCount(), 7);
      // The seven waste cards have indexes 0 to 6, and the fanned top three are 4, 5 and 6.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(dynamic_cast<CGCardBase*>(waste->GetChild(4 + i))->cardPosition(), i);
    } else {
      for (auto& pile : s.game->openPanelList) EXPECT_GT(pile->childCount(), 0);
    }
    EXPECT_EQ(Table(s), before) << static_cast<int>(level);
  }
}

TEST(PyramidUndo, AnUndoDuringTheFlightsLandsThemFirst) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.Deal(OrderFor(BottomRow(kBottom), {}));
  const auto before = Table(s);
  s.Tap("H12");
  s.Tap("D1");
  // A tenth of a second leaves both removed cards still in flight, which the count of 2 confirms.
  s.Settle(0.1f);
  EXPECT_EQ(s.game->clearMoveCount, 2);
  Undo(s);
  EXPECT_EQ(s.game->clearMoveCount, 0);
  EXPECT_EQ(s.Row(7)->GetCardChild(1), s.Card("H12"));
  // A card caught in mid-flight must not keep a tilt once it is back in its row.
  EXPECT_FLOAT_EQ(s.Card("H12")->localRotation().z, 0);
  const auto after = Table(s);
  // This index works because cardListAll runs in cardId order starting at 1. 1007 is the
  // identifier of row 7.
  EXPECT_EQ(std::get<0>(after[static_cast<size_t>(s.Card("D1")->cardId() - 1)]), 1007);
  EXPECT_TRUE(s.game->isCanTouch());
  EXPECT_EQ(after, before);
}

TEST(PyramidSwitch, PickUnpickAndSwitchSpendOnlyAtTheSwap) {
  for (bool timedFree : {false, true}) {
    PyramidScene s;
    s.Start(GAME_LEVEL::HARD);
    s.Deal(OrderFor(BottomRow(kBottom), {}));
    // No move comes before the item here, so the test enters PLAY by hand.
    s.game->SetState(CONTROL_STATE::PLAY);
    s.app().UserItem().magic = 3;
    // The LL suffix matters: the product, 6,000,000,000 ticks, does not fit in 32 bits.
    s.app().UserInfo().userWinBox.magicEndDateTime =
        timedFree ? DateTime{Clock::UtcNowTicks() + 600LL * 10000000, DateTimeKind::Utc} : DateTime{};
    HudRecorder hud;
    testing_support::HudCountProbe counts;
    ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
    // This card is covered, yet the switch may pick it, unlike a normal removal.
    CGCardBase* covered = s.Row(3)->GetCardChild(1);
    s.Tap(covered);
    s.Tap(covered);  // unpicked: nothing spent
    s.Settle(0.3f);
    EXPECT_EQ(s.app().UserItem().magic, 3);
    EXPECT_TRUE(s.game->IsMagic());
    s.Tap(covered);
    s.Tap("S13");
    s.Settle(0.5f);
    EXPECT_EQ(s.Row(3)->GetCardChild(1), s.Card("S13"));
    EXPECT_EQ(s.Row(7)->GetCardChild(0), covered);
    EXPECT_FALSE(s.game->IsMagic());
    EXPECT_EQ(s.app().UserItem().magic, timedFree ? 3 : 2);
    EXPECT_EQ(s.game->playRecordData().itemMagic, timedFree ? 0 : 1);
    EXPECT_EQ(counts.itemRefreshes, timedFree ? 0 : 1) << "the HUD's count follows the wallet";
    // One record for each swapped card; the single Undo below takes both back.
    EXPECT_EQ(s.game->undoInfoStack.size(), 2u);
    EXPECT_EQ(hud.switchMessages.back(), "off:");
    Undo(s);
    EXPECT_EQ(s.Row(7)->GetCardChild(0), s.Card("S13"));
    EXPECT_EQ(s.Row(3)->GetCardChild(1), covered);
  }
}

TEST(PyramidSwitch, TwoWasteCardsInSlotZeroAreNotSwitched) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.Deal(OrderFor(BottomRow(kBottom), {"D12", "C1", "H2", "S11", "S8", "H9"}));
  s.TapStock();
  s.Settle(1);
  s.TapStock();
  s.Settle(1);
  // The first draw puts D12, C1 and H2 in slots 0, 1 and 2. The second slides C1 and H2 to 0, so
  // D12 and H2 share a slot at different depths.
  ASSERT_EQ(s.Card("D12")->cardPosition(), 0);
  ASSERT_EQ(s.Card("H2")->cardPosition(), 0);
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  EXPECT_TRUE(s.game->ProcCardSwitchSelect(s.Card("D12")));
  EXPECT_FALSE(s.game->ProcCardSwitchSelect(s.Card("H2")));
  EXPECT_TRUE(s.game->IsMagic()) << "the first pick stays";
  s.game->UseItemCancel();
  EXPECT_FALSE(s.game->IsMagic());
  EXPECT_TRUE(s.game->focusCardList.empty());
}

TEST(PyramidHint, AKingOrAPairIsShownAndEveryItemRefusesWhileItShows) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.Deal(OrderFor(BottomRow(kBottom), {}));
  s.game->SetState(CONTROL_STATE::PLAY);
  HudRecorder hud;
  ASSERT_EQ(s.game->UseItemHint(), USE_ITEM_RESULT::SUCCESS);
  ASSERT_FALSE(s.game->focusCardList.empty());
  std::vector<CGCardBase*> shown;
  for (auto& f : s.game->focusCardList) shown.push_back(f->target());
  // Several removals are open in this deal, so the test accepts either a lone King or two cards
  // adding up to 13.
  if (shown.size() == 1) {
    EXPECT_EQ(shown[0]->cardNumber(), 13);
  } else {
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->cardNumber() + shown[1]->cardNumber(), 13);
  }
  EXPECT_EQ(s.game->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  EXPECT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  ASSERT_EQ(hud.messages.size(), 3u);
  for (const std::string& m : hud.messages) EXPECT_EQ(m, hud.messages[0]);
  // Refused uses are not counted.
  EXPECT_EQ(s.game->playRecordData().itemHint, 1);
  // The switch waiting refuses the same way.
  s.Tap(s.game->freeCardPanel.get());
  // The tap on the empty free cell ended the hint, which had to go before the switch could start.
  EXPECT_FALSE(s.game->isHint);
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  EXPECT_EQ(s.game->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  EXPECT_EQ(hud.messages.back(), hud.messages[0]);
}

TEST(PyramidHint, NoKingAndNoPairShowsNothing) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  // Bottom row: no King and no two cards adding up to 13; the stock and waste hold nothing.
  s.Deal(OrderFor(BottomRow({"S1", "H1", "D1", "C1", "S2", "H2", "D2"}), {}));
  s.ClearStock(0);
  s.game->SetState(CONTROL_STATE::PLAY);
  // The highest sum in this row is 2 + 2 = 4. A hint that finds nothing has its own result,
  // distinct from the refusal returned while another item is showing.
  EXPECT_EQ(s.game->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_USED);
  EXPECT_TRUE(s.game->focusCardList.empty());
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_EXECUTE) << "nothing to undo";
}

}  // namespace
}  // namespace cardstead::testing_pyramid
