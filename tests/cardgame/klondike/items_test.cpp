/*
 * Checks Klondike's hint, undo and chance items on tables written as text. Lay builds a game from
 * a TableSpec, in which a card is a suit letter and a number and a leading minus means face down.
 * A test then clicks a card or uses an item, calls Settle so that the cards land, and compares
 * piles, score and counters. An undo works on the records in undoList, so those tests make a move
 * or plant a record first. Items are refused while touch is off, which is why a Settle stands
 * between one action and the next.
 */
#include <gtest/gtest.h>

#include "cardgame/table/cg_hint_card.h"
#include "cardgame/popup/ui_popup_ingame_help.h"
#include "klondike_scene.h"
#include "support/cg_recorders.h"
#include "ui/ui_popup_base.h"

namespace cardstead::testing_klondike {
namespace {

// Has to exist before the action whose broadcasts it shall collect. scoreChanges keeps the signed
// change, so taking back 10 points is stored as -10.
struct Messages : testing_support::BroadcastRecorder {
  std::vector<std::string> popups;
  std::vector<int> scoreChanges;
  void PopupMessage(const std::string& msg, engine::Transform*) override { popups.push_back(msg); }
  void OnChangeScore(int, int value, engine::Vector3) override { scoreChanges.push_back(value); }
};

// --- hint ---

TEST(KlondikeHint, ThePassesInOrder) {
  struct Case {
    const char* name;
    TableSpec table;
    const char* card;    // the card hinted, "" for none
    const char* target;  // a card, or "t3" / "f2" for a pile
  };
  // Counts all the listed waste cards as drawn, so the last one listed is the card that can be
  // played.
  auto spec = [](std::array<std::vector<std::string>, 7> cols, std::array<std::vector<std::string>, 4> fnd,
                 std::vector<std::string> drawn = {}) {
    TableSpec t;
    t.columns = cols;
    t.foundations = fnd;
    t.waste = drawn;
    t.currentWasteIndex = int(drawn.size());
    return t;
  };
  // Where two moves are open, the row shows which pass comes first: with C2 on a column and H2 in
  // the waste both ready to go home, C2 is hinted. A run is hinted by its base, H8, and not by its
  // last card. A King that already lies at the bottom of a column gets no hint, since another
  // empty column would gain nothing.
  const Case cases[] = {
      {"an Ace to the first empty foundation",
       spec({{{"-D9", "S12"}, {}, {}, {"-D8", "H1"}, {}, {}, {}}}, {{{"S1"}, {"C1"}, {}, {}}}), "H1", "f2"},
      {"a column top home before the waste card",
       spec({{{"-D9", "S12"}, {}, {"-D8", "C2"}, {}, {}, {}, {}}}, {{{"C1"}, {"H1"}, {}, {}}}, {"H2"}), "C2", "C1"},
      {"the waste card home", spec({{{"-D9", "S12"}, {}, {}, {}, {}, {}, {}}}, {{{"H1"}, {}, {}, {}}}, {"H2"}), "H2", "H1"},
      {"a run by its base", spec({{{"-D9", "S10"}, {"-C5", "H8", "S7", "D6"}, {}, {}, {}, {"-D7", "C9"}, {}}}, {}),
       "H8", "C9"},
      {"a King on a card to the first empty column", spec({{{"-D9", "S13"}, {"-C5", "H4"}, {}, {}, {}, {}, {}}}, {}),
       "S13", "t2"},
      {"no hint for a King at the bottom", spec({{{"S13"}, {"-C5", "H4"}, {}, {}, {}, {}, {}}}, {}), "", ""},
      {"the waste card to a column", spec({{{"-D9", "S10"}, {}, {}, {}, {}, {}, {}}}, {}, {"H9"}), "H9", "S10"},
      {"a waste King to the first empty column", spec({{{"-D9", "S10"}, {}, {}, {}, {}, {}, {}}}, {}, {"H13"}), "H13", "t1"},
  };
  for (const Case& c : cases) {
    KlondikeScene s;
    CGGameKlondike* g = s.Lay(c.table);
    const auto move = g->FindHintMove();
    if (std::string(c.card).empty()) {
      EXPECT_EQ(move.card, nullptr) << c.name;
      // With no move to show, the item is refused and the use is not counted.
      EXPECT_EQ(g->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_USED) << c.name;
      EXPECT_EQ(g->playRecordData().itemHint, 0) << c.name;
      continue;
    }
    ASSERT_NE(move.card, nullptr) << c.name;
    EXPECT_EQ(move.card, s.Card(c.card)) << c.name;
    const std::string t = c.target;
    // A pile is told by a small first letter, which no card name has: "t2" is column 2, "f2" is
    // foundation 2 and "C9" is a card.
    CGGameObject* want = t[0] == 't' ? static_cast<CGGameObject*>(g->tableauPanel(t[1] - '0'))
                         : t[0] == 'f' && t.size() == 2 ? static_cast<CGGameObject*>(g->foundationPanel(t[1] - '0'))
                                                        : s.Card(t);
    EXPECT_EQ(move.target, want) << c.name;
  }
}

TEST(KlondikeHint, TheRunSlidesBelowItsTargetAndAnyMoveEndsIt) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D9", "S10"}, {"-C5", "H8", "S7", "D6"}, {}, {}, {}, {"-D7", "C9"}, {}}};
  CGGameKlondike* g = s.Lay(t, GAME_LEVEL::HARD, true);
  ASSERT_EQ(g->currentState(), CONTROL_STATE::READY);
  Messages rec;
  EXPECT_EQ(g->UseItemHint(), USE_ITEM_RESULT::SUCCESS) << "allowed in READY";
  s.engine.Step(1);
  ASSERT_TRUE(g->IsHintPlay());
  // One ghost each for H8, S7 and D6, the cards that would move together.
  ASSERT_EQ(g->hint().hintList().size(), 3u);
  const engine::Vector3 nine = s.Card("C9")->position();
  // The target C9 is a card and not an empty pile, so the slide ends a fixed drop below it.
  EXPECT_NEAR(g->hint().endPosition().y, nine.y - CGHintShow::kCardTargetDrop, 1e-5);
  EXPECT_EQ(g->playRecordData().itemHint, 1);
  // Asked again: busy.
  EXPECT_EQ(g->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  EXPECT_EQ(rec.popups.size(), 1u);
  EXPECT_EQ(g->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_USED) << "nothing to undo in READY";
  // Pressing a card leaves the ghost; a move ends it.
  g->OnClickObject(s.Card("H8"));
  s.Settle();
  EXPECT_FALSE(g->IsHintPlay());
  EXPECT_EQ(s.Column(5), "-D7 C9 H8 S7 D6");
  EXPECT_EQ(g->UseItemHint(), USE_ITEM_RESULT::SUCCESS);
  s.engine.Step(1);
  // A stock tap ends it too.
  g->OnClickObject(g->wastePanel());
  // Checked without a Settle: the tap itself ends the hint, before the drawn cards have landed.
  EXPECT_FALSE(g->IsHintPlay());
}

TEST(KlondikeHint, ARefusalWhilePressedOrWithTheMagicBusy) {
  KlondikeScene s;
  TableSpec t;
  // H9 fits on S10, so the table has a move and the refusals below come from the flags.
  t.columns = {{{"-D9", "S10"}, {"H9"}, {}, {}, {}, {}, {}}};
  CGGameKlondike* g = s.Lay(t);
  Messages rec;
  g->touch.pressed = true;
  EXPECT_EQ(g->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  // A held press is refused silently, while the busy magic further down shows a message.
  EXPECT_TRUE(rec.popups.empty());
  g->touch.pressed = false;
  g->_isMagicItemUsing = true;
  EXPECT_EQ(g->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  EXPECT_EQ(rec.popups.size(), 1u);
  g->_isMagicItemUsing = false;
  g->SetCanTouch(false);
  EXPECT_EQ(g->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_USED);
  // None of the three refused requests may count as a use.
  EXPECT_EQ(g->playRecordData().itemHint, 0);
}

// --- undo ---

TEST(KlondikeUndo, ACardMoveComesBackWithItsScoreAndTheTurnedCardTurnsDown) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D9", "S8"}, {"H9"}, {}, {}, {}, {}, {}}};
  CGGameKlondike* g = s.Lay(t);
  // Sets the first value to 10 and the others to 0, so the move pays exactly 10, 120 to 130,
  // whatever else it brings about, such as turning up D9.
  g->scoreTable = {10, 0, 0, 0, 0};
  g->playRecordData().score = 120;
  g->playRecordData().star = 3;
  const int moves = g->playRecordData().moveCount;
  g->OnClickObject(s.Card("S8"));
  s.Settle();
  ASSERT_EQ(s.Column(1), "H9 S8");
  EXPECT_EQ(g->playRecordData().score, 130);
  // The move was made with 3 stars. Raising the count now tells a count that is kept from one
  // restored with the score.
  g->playRecordData().star = 4;
  Messages rec;
  EXPECT_EQ(g->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  // Touch goes off as soon as the undo starts, so the table must settle before anything else is
  // clicked.
  EXPECT_FALSE(g->isCanTouch());
  s.Settle();
  EXPECT_EQ(s.Column(0), "-D9 S8");
  EXPECT_EQ(s.Column(1), "H9");
  EXPECT_EQ(g->playRecordData().score, 120);
  EXPECT_EQ(rec.scoreChanges, std::vector<int>{-10});
  EXPECT_EQ(g->playRecordData().star, 4) << "stars stay";
  // The move had added one to the count and the undo takes it off again, while the undo is counted
  // in itemUndo.
  EXPECT_EQ(g->playRecordData().moveCount, moves);
  EXPECT_EQ(g->playRecordData().itemUndo, 1);
  EXPECT_TRUE(g->undoList().empty());
  EXPECT_EQ(g->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_USED);
  // S8 lies on the face-down D9 again and so needs the offset for a face-down parent, not the one
  // for a face-up card.
  EXPECT_EQ(s.Card("S8")->localPosition(), CGCardKlondike::_isParentBack_localPos);
}

TEST(KlondikeUndo, ARunComesBackWhole) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"D9", "S8", "H7", "C6", "D5"}, {"-H3", "H9"}, {}, {}, {}, {}, {}}};
  CGGameKlondike* g = s.Lay(t);
  g->OnClickObject(s.Card("S8"));
  s.Settle();
  ASSERT_EQ(s.Column(1), "-H3 H9 S8 H7 C6 D5");
  ASSERT_EQ(g->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  EXPECT_EQ(s.Column(0), "D9 S8 H7 C6 D5");
  EXPECT_EQ(s.Column(1), "-H3 H9");
  // The column's list and the parent chain are separate. This counts the chain below the panel, so
  // all five cards must hang on one another again.
  EXPECT_EQ(g->tableauPanel(0)->GetChildTreeCount(), 5);
}

TEST(KlondikeUndo, StockDrawRecycleAndAPlayedWasteCard) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D9", "S10"}, {}, {}, {}, {}, {}, {}}};
  // Six cards are drawn, up to H9, which fits on S10 in column 0. The three face-down hearts are
  // still to be drawn.
  t.waste = {"C1", "C2", "C3", "C4", "C5", "H9", "-H1", "-H2", "-H3"};
  t.currentWasteIndex = 6;
  t.fillStock = false;
  // The rest of the deck home, so that the waste list is short.
  for (int n = 1; n <= 13; ++n) t.foundations[3].push_back("S" + std::to_string(n));
  for (int n = 1; n <= 13; ++n) t.foundations[1].push_back("D" + std::to_string(n));
  // D9 and, further down, S10 are taken out again because they lie in column 0, and a card may be
  // on the table once.
  t.foundations[1].erase(std::find(t.foundations[1].begin(), t.foundations[1].end(), "D9"));
  for (int n = 6; n <= 13; ++n) t.foundations[0].push_back("C" + std::to_string(n));
  for (int n = 4; n <= 13; ++n)
    if (n != 9) t.foundations[2].push_back("H" + std::to_string(n));
  t.foundations[3].erase(std::find(t.foundations[3].begin(), t.foundations[3].end(), "S10"));
  // The foundations hold 12 spades, 12 diamonds, 8 clubs and 9 hearts, 41 cards. With 9 in the
  // waste list and 2 in the column that makes the full 52.
  CGGameKlondike* g = s.Lay(t);
  ASSERT_EQ(g->wasteCards().size(), 9u);
  // Writes one character for each card of the waste list: the fan slot if it is face up, a minus
  // if not. The newest drawn card has slot 0, the one before it 1, and older ones share slot 2, so
  // six drawn and three waiting give "222210---".
  auto slots = [&] {
    std::string out;
    for (auto& c : g->wasteCards()) out += c->isCardFront() ? char('0' + c->wasteIndex()) : '-';
    return out;
  };
  ASSERT_EQ(slots(), "222210---");
  // Play the top waste card, then undo: it comes back on top of the fan.
  g->OnClickObject(s.Card("H9"));
  s.Settle();
  ASSERT_EQ(s.Column(0), "-D9 S10 H9");
  ASSERT_EQ(g->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  EXPECT_EQ(slots(), "222210---");
  EXPECT_EQ(g->currentWasteIndex(), 6);
  EXPECT_EQ(s.Column(0), "-D9 S10");
  // A three-card draw and its undo.
  ASSERT_TRUE(g->undoList().empty());
  g->OnClickObject(g->wastePanel());
  EXPECT_FALSE(g->isCanTouch()) << "x";
  s.engine.Step(1);
  EXPECT_FALSE(g->isCanTouch()) << "y";
  s.Settle();
  EXPECT_EQ(g->undoList().size(), 1u);
  // The three new cards take slots 2, 1 and 0, and the two that lay on 1 and 0 are pushed back to
  // 2.
  ASSERT_EQ(slots(), "222222210");
  ASSERT_EQ(g->UseItemUndo(), USE_ITEM_RESULT::SUCCESS) << g->isCanTouch() << " " << g->undoList().size() << " " << int(g->currentState());
  s.Settle();
  EXPECT_EQ(slots(), "222210---");
  EXPECT_EQ(g->currentWasteIndex(), 6);
  // Draw the rest, recycle, and undo the recycle: every card face up again, the newest on slot 0.
  g->OnClickObject(g->wastePanel());
  s.Settle();
  g->OnClickObject(g->wastePanel());
  s.Settle();
  // The first tap drew the last three cards, 6 to 9. The second found nothing left to draw and
  // turned the waste over, which sets the index to 0 and counts one recycle.
  ASSERT_EQ(g->currentWasteIndex(), 0);
  ASSERT_EQ(g->refreshWasteCount(), 1);
  ASSERT_EQ(g->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  EXPECT_EQ(slots(), "222222210");
  EXPECT_EQ(g->currentWasteIndex(), 9);
  // The undo has to take back the recycle count along with the cards.
  EXPECT_EQ(g->refreshWasteCount(), 0);
  EXPECT_EQ(g->playRecordData().flipCount, 0);
}

TEST(KlondikeUndo, AMismatchedRecordIsDroppedAndKeepsTheScore) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D9", "S8"}, {"H9"}, {}, {}, {}, {}, {}}};
  // A record that says S8 went to column 2: it lies in column 0.
  KLONDIKE_UNDO_INFO bad(POS::TABLEAU, 1, POS::TABLEAU, 2, 2, 3, false, 0, 0, CGRecordData{}, 0, false, 0);
  bad._myCardId = 2;
  // Plants the record directly, since a move made by clicking would write one that fits the table.
  t.undo = {bad};
  CGGameKlondike* g = s.Lay(t);
  // A score unlike that of the blank CGRecordData in the record, so restoring it by mistake would
  // show.
  g->playRecordData().score = 77;
  const int moves = g->playRecordData().moveCount;
  EXPECT_EQ(g->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_USED);
  EXPECT_EQ(g->playRecordData().score, 77);
  EXPECT_EQ(g->playRecordData().moveCount, moves);
  // The record is used up although nothing moved, so it does not stay on top of the list and stop
  // the next undo as well.
  EXPECT_TRUE(g->undoList().empty());
  EXPECT_TRUE(g->isCanTouch());
  EXPECT_EQ(s.Column(0), "-D9 S8");
}

TEST(KlondikeUndo, UndoAcrossAResume) {
  // Declared outside the block so that the copy of the play data outlives the first scene. That
  // scene is gone before the second one is built, as it would be after a restart.
  CGGamePlayData saved;
  {
    KlondikeScene s;
    TableSpec t;
    t.columns = {{{"-D9", "S8"}, {"H9"}, {}, {}, {}, {}, {}}};
    CGGameKlondike* g = s.Lay(t);
    g->OnClickObject(s.Card("S8"));
    s.Settle();
    g->SaveUserGamePlayData();
    saved = *g->playSave().gamePlayData;
  }
  KlondikeScene s;
  s.Load();
  // The data goes in first and the LOAD state follows; the undo list is read after both.
  ASSERT_TRUE(s.game->LoadUserGamePlayData(saved));
  s.game->SetState(CONTROL_STATE::LOAD);
  ASSERT_EQ(s.game->undoList().size(), 1u);
  ASSERT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  EXPECT_EQ(s.Column(0), "-D9 S8");
  EXPECT_EQ(s.Column(1), "H9");
}

// --- chance ---

TEST(KlondikeChance, TakesTheNeededCardHomeAndUndoPutsItBack) {
  KlondikeScene s;
  TableSpec t;
  // The Ace of spades lies face down in the middle of column 4, with a face-up run on it, so no
  // normal move could reach it.
  t.columns = {{{"-C9"}, {}, {}, {}, {"-D8", "-S1", "H13", "C12", "D11"}, {}, {}}};
  t.foundations = {{{"C1", "C2", "C3"}, {"H1"}, {}, {"D1", "D2"}}};
  CGGameKlondike* g = s.Lay(t);
  ASSERT_EQ(g->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  EXPECT_TRUE(g->IsMagic());
  // Touch is off while it flies: every item refuses.
  EXPECT_EQ(g->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_USED);
  EXPECT_EQ(g->UseItemMagic(), USE_ITEM_RESULT::CAN_NOT_USED);
  EXPECT_EQ(g->OnClickChance(), USE_ITEM_RESULT::CAN_NOT_USED);
  s.Settle(5);
  EXPECT_FALSE(g->IsMagic());
  // An empty foundation wants an Ace: the face-down Ace of column 4 goes to foundation 2.
  ASSERT_EQ(g->foundationCards(2).size(), 1u);
  EXPECT_EQ(g->foundationCards(2)[0].get(), s.Card("S1"));
  EXPECT_TRUE(s.Card("S1")->isCardFront());
  // The run closes up onto D8. That card stays face down because it is not the end of the column.
  EXPECT_EQ(s.Column(4), "-D8 H13 C12 D11");
  // A use lowers the count by one, and the undo below brings it back to 0.
  EXPECT_EQ(g->chanceCount(), -1);
  EXPECT_EQ(g->playRecordData().itemMagic, 1);
  ASSERT_EQ(g->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  EXPECT_EQ(s.Column(4), "-D8 -S1 H13 C12 D11");
  EXPECT_TRUE(g->foundationCards(2).empty());
  EXPECT_EQ(g->chanceCount(), 0);
  // Checks the parent chain as well: S1 goes in again between D8 and the run, so H13 must hang on
  // it and no longer on D8.
  EXPECT_EQ(s.Card("H13")->parent(), s.Card("S1"));
}

TEST(KlondikeChance, AStockCardGoesToTheFoundationOfItsSuit) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-C9", "H5"}, {}, {}, {}, {}, {}, {}}};
  // The foundations end at C4, H4, D6 and S5. Clubs and hearts are lowest, so a 5 is looked for,
  // and it has to go to the foundation of its own suit.
  t.foundations = {{{"C1", "C2", "C3", "C4"}, {"H1", "H2", "H3", "H4"}, {"D1", "D2", "D3", "D4", "D5", "D6"},
                    {"S1", "S2", "S3", "S4", "S5"}}};
  t.waste = {"D7", "D8"};
  t.currentWasteIndex = 2;
  CGGameKlondike* g = s.Lay(t);
  // Needed: a 5 (the lowest tops are 4s); the first 5 bottom up in the columns is H5.
  ASSERT_EQ(g->OnClickChance(), USE_ITEM_RESULT::SUCCESS);
  s.Settle(5);
  EXPECT_EQ(g->foundationCards(1).back().get(), s.Card("H5"));
  EXPECT_EQ(s.Column(0), "C9") << "the card beneath turns up";
  EXPECT_EQ(g->playRecordData().itemMagic, 0) << "the chance button spends nothing";
  // Next a 5 of clubs, which waits in the stock.
  ASSERT_EQ(g->OnClickChance(), USE_ITEM_RESULT::SUCCESS);
  s.Settle(5);
  EXPECT_EQ(g->foundationCards(0).back().get(), s.Card("C5"));
  EXPECT_EQ(g->GetWasteCardIndex(s.Card("C5")), -1);
  // C5 was not among the two drawn cards, so taking it out of the list leaves the drawn count as
  // it was.
  EXPECT_EQ(g->currentWasteIndex(), 2);
}

TEST(KlondikeChance, TheMagicIsSpentAtOnceAndTheTimedFreeMagicSpendsNothing) {
  for (bool free : {false, true}) {
    KlondikeScene s;
    TableSpec t;
    // The foundations are empty, so the card needed is an Ace, which has to come from the stock.
    t.columns = {{{"-C9", "H5"}, {}, {}, {}, {}, {}, {}}};
    CGGameKlondike* g = s.Lay(t);
    // The first magic opens its one-page help; the chance runs once the help is confirmed.
    s.app().Usertutorial()._kIngame = {true, true, false};
    s.app().UserItem().magic = 3;
    if (free) s.app().UserInfo().userWinBox.magicEndDateTime = {INT64_MAX / 2, DateTimeKind::Utc};
    testing_support::HudCountProbe hud;
    const int achievements = s.app().achievementUpdates;
    ASSERT_EQ(g->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
    // Checked while the help is still open, because the use itself takes the price and not the
    // landing of the card. Paid, the wallet goes from 3 to 2 and the use is counted; in the free
    // period it stays at 3 and nothing is counted.
    EXPECT_EQ(g->playRecordData().itemMagic, free ? 0 : 1);
    EXPECT_EQ(s.app().UserItem().magic, free ? 3 : 2);
    EXPECT_EQ(hud.itemRefreshes, free ? 0 : 1) << "the HUD's count follows the wallet";
    EXPECT_EQ(s.app().achievementUpdates - achievements, free ? 0 : 1);
    // The free use sends no achievement update, so there is no last one to look at.
    if (!free) {
      EXPECT_EQ(s.app().lastAchievement.type, ACHIEVE_TYPE::USED_ITEM_MAGIC);
    }
    auto* help = dynamic_cast<UIPopupIngameHelp*>(UIPopupBase::CurrentPopup());
    ASSERT_NE(help, nullptr);
    // The game waits in POPUP while the help is open and goes on to the chance after OnClickOk.
    EXPECT_EQ(g->currentState(), CONTROL_STATE::POPUP);
    s.Run(0.6f);
    help->OnClickOk();
    s.Run(0.6f);
    s.Settle(5);
    EXPECT_EQ(g->currentState(), CONTROL_STATE::PLAY);
    // Confirming the help sets its flag, which was false at the start and made the help open.
    EXPECT_TRUE(s.app().Usertutorial()._kIngame[2]);
    // The Ace goes to the first empty foundation, in the paid and in the free round alike.
    EXPECT_EQ(g->foundationCards(0).size(), 1u);
  }
}

}  // namespace
}  // namespace cardstead::testing_klondike
