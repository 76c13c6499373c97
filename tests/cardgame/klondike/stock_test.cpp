/*
 * Taps the Klondike stock and checks what a draw, a play from the waste and a recycle do to the
 * fan. Drawn and undrawn cards share one list, split by the current waste index, and Slots turns
 * that list into a short string to compare. Tap draws through the same click a player makes and
 * waits for the cards to settle, so positions can be read straight after it. The last two tests
 * run the stock out, with and without a recycle left.
 */
#include <gtest/gtest.h>

#include "klondike_scene.h"
#include "support/cg_recorders.h"

namespace cardstead::testing_klondike {
namespace {

// Fan slots of the first `n` waste entries, "-" for a stock card.
std::string Slots(CGGameKlondike* g, size_t n) {
  std::string out;
  // Stops at the shorter of n and the list, so a result may have fewer than n characters.
  for (size_t i = 0; i < n && i < g->wasteCards().size(); ++i) {
    const CGCardKlondike* c = g->wasteCards()[i].get();
    out += c->isCardFront() ? char('0' + c->wasteIndex()) : '-';
  }
  return out;
}

void Tap(KlondikeScene& s) {
  s.game->OnClickObject(s.game->wastePanel());
  s.Settle();
}

// Each draw pushes older cards one slot along until slot 2, where they pile up: at draw one the
// fourth tap gives 2210, not 3210. Draw three reaches 222210 in two taps.
TEST(KlondikeStock, DrawOneAndDrawThreeSlotSequences) {
  struct Case {
    GAME_LEVEL level;
    std::vector<std::string> afterTaps;  // slots of the first six entries after each tap
    std::vector<int> drawn;
  };
  const Case cases[] = {
      {GAME_LEVEL::EASY, {"0-----", "10----", "210---", "2210--"}, {1, 2, 3, 4}},
      {GAME_LEVEL::HARD, {"210---", "222210"}, {3, 6}},
  };
  for (const Case& c : cases) {
    KlondikeScene s;
    CGGameKlondike* g = s.Deal(c.level);
    for (size_t t = 0; t < c.afterTaps.size(); ++t) {
      Tap(s);
      EXPECT_EQ(Slots(g, 6), c.afterTaps[t]) << "tap " << t + 1;
      EXPECT_EQ(g->currentWasteIndex(), c.drawn[t]);
      for (size_t i = 0; i < size_t(g->currentWasteIndex()); ++i) {
        const CGCardKlondike* card = g->wasteCards()[i].get();
        const engine::Vector3 at = card->position(), anchor = g->GetWasteChildWorldPos(card->wasteIndex());
        EXPECT_NEAR(at.x, anchor.x, 1e-3) << "entry " << i;
        // Depth follows the list position plus one, so a later card lies over an earlier one, even
        // where several share slot 2.
        EXPECT_EQ(card->orderDepth(), int(i) + 1) << "entry " << i;
      }
    }
    EXPECT_EQ(g->currentState(), CONTROL_STATE::PLAY) << "the first tap starts play";
    // The undo entry for a draw says how many cards were turned and carries -1 for the card, as no
    // single card was moved. A draw of three still counts as one move.
    EXPECT_EQ(g->undoList().back()._wasteOpenCount, c.level == GAME_LEVEL::EASY ? 1 : 3);
    EXPECT_EQ(g->undoList().back()._myCardId, -1);
    EXPECT_EQ(g->playRecordData().moveCount, int(c.afterTaps.size()));
  }
}

TEST(KlondikeStock, PlayingSlotZeroReLaysTheFan) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"D13"}, {}, {}, {}, {}, {}, {}}};
  t.waste = {"C5", "H6", "S1", "-D2"};
  t.currentWasteIndex = 3;
  CGGameKlondike* g = s.Lay(t);
  ASSERT_EQ(Slots(g, 4), "210-");
  g->OnClickObject(s.Card("S1"));
  s.Settle();
  EXPECT_EQ(g->foundationCards(0).size(), 1u);
  // The index falls from 3 to 2 as S1 leaves the list. H6 moves from slot 1 to 0 and C5 from 2 to
  // 1. D2 stays face down: playing a waste card draws no replacement.
  EXPECT_EQ(g->currentWasteIndex(), 2);
  EXPECT_EQ(Slots(g, 3), "10-");
  // The slot numbers could be right while the cards stay where they were, so positions are checked
  // too.
  EXPECT_NEAR(s.Card("H6")->position().x, g->GetWasteChildWorldPos(0).x, 1e-3);
  EXPECT_NEAR(s.Card("C5")->position().x, g->GetWasteChildWorldPos(1).x, 1e-3);
}

TEST(KlondikeStock, RecycleKeepsTheOrderAndScoresPastTheLimitBelowMaster) {
  KlondikeScene s;
  CGGameKlondike* g = s.Deal(GAME_LEVEL::HARD);
  g->scoreTable.refreshDrawAfter3times = -20;
  std::vector<int> order;
  for (auto& c : g->wasteCards()) order.push_back(c->cardId());
  g->playRecordData().score = 100;
  for (int recycle = 1; recycle <= 3; ++recycle) {
    // A deal leaves 24 cards in the stock, so eight draws of three empty it and the ninth tap
    // recycles.
    for (int tap = 0; tap < 8; ++tap) Tap(s);
    ASSERT_EQ(g->currentWasteIndex(), 24);
    Tap(s);
    EXPECT_EQ(g->currentWasteIndex(), 0);
    EXPECT_EQ(g->refreshWasteCount(), recycle);
    EXPECT_EQ(g->playRecordData().flipCount, recycle);
    EXPECT_EQ(g->undoList().back()._wasteOpenCount, 0);
    std::vector<int> now;
    for (auto& c : g->wasteCards()) {
      now.push_back(c->cardId());
      EXPECT_FALSE(c->isCardFront());
      EXPECT_EQ(c->orderDepth(), 0);
    }
    // Card ids stay in the same order, so a recycle turns cards face down and resets the index
    // without reversing or shuffling the list.
    EXPECT_EQ(now, order);
    // Two recycles cost nothing; the third takes 20 off, 100 to 80, and still goes through at this
    // level.
    EXPECT_EQ(g->playRecordData().score, recycle < 3 ? 100 : 80) << "recycle " << recycle;
  }
}

TEST(KlondikeStock, MasterLimitMarkThenTheWarning) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D13", "C4"}, {}, {}, {}, {}, {}, {}}};
  t.refresh = 2;
  CGGameKlondike* g = s.Lay(t, GAME_LEVEL::MASTER);
  ASSERT_EQ(g->RecycleLimit(), 2);
  const int size = int(g->wasteCards().size());
  // Rounds up to whole draws: 50 cards take 17 taps, the last turning two. The mark has to stay
  // hidden until that final draw, even though no recycle was left from the start.
  for (int drawn = 0; drawn < size; drawn += 3) {
    EXPECT_FALSE(g->IsMasterLimitShown()) << drawn;
    Tap(s);
  }
  EXPECT_EQ(g->currentWasteIndex(), size);
  EXPECT_TRUE(g->IsMasterLimitShown());
  struct Warnings : testing_support::BroadcastRecorder {
    std::vector<std::string> texts;
    void SetMasterWarringMsg(const std::string& str) override { texts.push_back(str); }
  } rec;
  // A refused tap must leave no trace: same index, and no undo entry that would later undo
  // nothing.
  const auto before = g->undoList().size();
  Tap(s);
  ASSERT_EQ(rec.texts.size(), 1u);
  EXPECT_FALSE(rec.texts[0].empty());
  EXPECT_NE(rec.texts[0], "klondike_master_alert") << "the text, not its key";
  EXPECT_EQ(g->currentWasteIndex(), size);
  EXPECT_EQ(g->undoList().size(), before);
}

}  // namespace
}  // namespace cardstead::testing_klondike
