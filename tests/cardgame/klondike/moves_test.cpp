#include <gtest/gtest.h>

#include "klondike_scene.h"

namespace cardstead::testing_klondike {
namespace {

TEST(KlondikeRules, CardOnCardAndCardOnPileAsOneTable) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-C2", "H9"}, {"S10"}, {"C3"}, {"H3"}, {"D12", "S11"}, {}, {"C13", "H12"}}};
  t.foundations = {{{"H1", "H2"}, {"S1"}, {}, {}}};
  t.waste = {"C8"};
  t.currentWasteIndex = 1;
  CGGameKlondike* g = s.Lay(t);
  ASSERT_EQ(g->currentState(), CONTROL_STATE::PLAY);
  struct Case {
    const char* src;
    const char* dest;  // a card, or "t5" / "f2" / "w" for a pile
    bool ok;
  };
  const Case cases[] = {
      {"H9", "S10", true},    // column to column: alternate colours, one lower
      {"C8", "H9", true},     // waste to column
      {"C8", "S10", false},   // same colour
      {"H3", "H2", true},     // column to foundation: same suit, one higher
      {"C3", "H2", false},    // wrong suit
      {"H2", "C3", true},     // a foundation card may come back onto a column
      {"H2", "S10", false},   // wrong number
      {"S11", "H12", true},   // a card with nothing on it onto a column top
      {"D12", "C13", false},  // the target has a card on it
      {"S1", "H2", false},    // never foundation to foundation by the card rule
      {"H9", "C2", false},    // face down (and covered)
      {"S11", "C8", false},   // nothing goes onto a waste card
      {"C13", "t5", true},    // a King onto an empty column, cards on it or not
      {"H12", "t5", false},   // only a King
      {"S1", "f2", true},     // an Ace onto an empty foundation, wherever it comes from
      {"H3", "f2", false},    // only an Ace
      {"H9", "f0", false},    // the pile holds cards
      {"C8", "w", false},     // the waste pile takes nothing
  };
  for (const Case& c : cases) {
    CGCardKlondike* src = s.Card(c.src);
    ASSERT_NE(src, nullptr) << c.src;
    const std::string d = c.dest;
    bool got;
    if (d == "w") got = CGGameKlondike::CheckValidPanel(src, g->wastePanel());
    else if (d[0] == 't' && d.size() == 2) got = CGGameKlondike::CheckValidPanel(src, g->tableauPanel(d[1] - '0'));
    else if (d[0] == 'f' && d.size() == 2) got = CGGameKlondike::CheckValidPanel(src, g->foundationPanel(d[1] - '0'));
    else got = CGGameKlondike::CheckValidCardPattern(src, s.Card(d));
    EXPECT_EQ(got, c.ok) << c.src << " onto " << c.dest;
  }
}

TEST(KlondikeTap, TargetsInOrderAndTheRefusals) {
  struct Case {
    const char* name;
    TableSpec table;
    const char* tap;
    std::vector<std::string> columns;  // columns after the tap, "" for an empty one
    std::vector<int> foundationSizes;
  };
  auto spec = [](std::array<std::vector<std::string>, 7> cols, std::array<std::vector<std::string>, 4> fnd) {
    TableSpec t;
    t.columns = cols;
    t.foundations = fnd;
    return t;
  };
  const Case cases[] = {
      {"a bottom King only shakes", spec({{{"S13"}, {}, {}, {}, {}, {}, {}}}, {}), "S13",
       {"S13", "", "", "", "", "", ""}, {0, 0, 0, 0}},
      {"a King on a card goes to the first empty column", spec({{{"-D5", "S13"}, {"C4"}, {}, {}, {}, {}, {}}}, {}), "S13",
       {"D5", "C4", "S13", "", "", "", ""}, {0, 0, 0, 0}},
      {"a card with cards on it never goes home", spec({{{"H2", "C1"}, {"S3"}, {}, {}, {}, {}, {}}}, {{{"H1"}, {}, {}, {}}}),
       "H2", {"", "S3 H2 C1", "", "", "", "", ""}, {1, 0, 0, 0}},
      {"an Ace goes to the lower empty foundation",
       spec({{{"H1"}, {}, {}, {}, {}, {}, {}}}, {{{"S1"}, {}, {"C1"}, {}}}), "H1", {"", "", "", "", "", "", ""}, {1, 1, 1, 0}},
      {"a foundation Ace never goes to another foundation",
       spec({{{"C2"}, {}, {}, {}, {}, {}, {}}}, {{{"D1"}, {}, {}, {}}}), "D1", {"C2 D1", "", "", "", "", "", ""}, {0, 0, 0, 0}},
      {"a foundation card goes back onto the first column that takes it",
       spec({{{"D4"}, {"H4"}, {"S4"}, {}, {}, {}, {}}}, {{{"H1", "H2", "H3"}, {}, {}, {}}}), "H3",
       {"D4", "H4", "S4 H3", "", "", "", ""}, {2, 0, 0, 0}},
      {"home before a column", spec({{{"D2"}, {"S3"}, {}, {}, {}, {}, {}}}, {{{"D1"}, {}, {}, {}}}), "D2",
       {"", "S3", "", "", "", "", ""}, {2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    KlondikeScene s;
    CGGameKlondike* g = s.Lay(c.table);
    g->OnClickObject(s.Card(c.tap));
    s.Settle();
    for (int i = 0; i < 7; ++i) {
      std::string col = s.Column(i);
      // Faces are checked elsewhere; here only where the cards went.
      std::erase(col, '-');
      EXPECT_EQ(col, c.columns[size_t(i)]) << c.name << ", column " << i;
    }
    for (int f = 0; f < 4; ++f)
      EXPECT_EQ(int(g->foundationCards(f).size()), c.foundationSizes[size_t(f)]) << c.name << ", foundation " << f;
  }
}

TEST(KlondikeTap, AMoveThatUncoversACardTurnsItAndRecordsThePile) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D5", "S9"}, {"H10"}, {"C7"}, {"H8"}, {}, {}, {}}};
  t.foundations = {};
  CGGameKlondike* g = s.Lay(t);
  const int moves = g->playRecordData().moveCount;
  g->OnClickObject(s.Card("S9"));
  s.Settle();
  EXPECT_EQ(s.Column(0), "D5");
  EXPECT_EQ(s.Column(1), "H10 S9");
  ASSERT_FALSE(g->undoList().empty());
  EXPECT_EQ(g->undoList().back()._preParentId, s.Card("D5")->cardId());
  EXPECT_TRUE(g->undoList().back()._preParentBack);
  EXPECT_EQ(g->playRecordData().moveCount, moves + 1);
  // The last card of a column: a tap records the column pile as the parent.
  g->OnClickObject(s.Card("C7"));
  s.Settle();
  EXPECT_EQ(s.Column(2), "");
  EXPECT_EQ(s.Column(3), "H8 C7");
  EXPECT_EQ(g->undoList().back()._preParentId, CGGameKlondike::TABLEAU_ID - 2);
  EXPECT_FALSE(g->undoList().back()._preParentBack);
}

TEST(KlondikeDrop, PilesBeforeCardsThenTheNearest) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D9", "H1"}, {}, {"S2"}, {}, {}, {"-C9", "D13"}, {}}};
  CGGameKlondike* g = s.Lay(t);
  // Between foundation 2's pile and the black 2 of column 2: the pile wins.
  const engine::Vector3 f2 = g->foundationPanel(2)->position(), c2 = s.Card("S2")->position();
  s.DragDrop(s.Card("H1"), (f2 + c2) * 0.5f);
  EXPECT_EQ(g->foundationCards(2).size(), 1u);
  EXPECT_EQ(s.Column(2), "S2");
  EXPECT_EQ(g->undoList().back()._preParentId, s.Card("D9")->cardId());
  // A King over two empty columns goes to the nearer one.
  const engine::Vector3 t3 = g->tableauPanel(3)->position(), t4 = g->tableauPanel(4)->position();
  s.DragDrop(s.Card("D13"), t3 * 0.35f + t4 * 0.65f);
  EXPECT_EQ(s.Column(4), "D13");
  EXPECT_EQ(s.Column(3), "");
  // Dropped on nothing that takes it: the card goes back.
  s.DragDrop(s.Card("S2"), g->tableauPanel(6)->position() + engine::Vector3{0, -2000, 0});
  EXPECT_EQ(s.Column(2), "S2");
  EXPECT_EQ(s.Card("S2")->localPosition(), CGCardKlondike::_zeroVector);
}

TEST(KlondikePress, AReleaseWithoutADragRestoresTheDepth) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D9", "H4"}, {}, {}, {}, {}, {}, {}}};
  CGGameKlondike* g = s.Lay(t);
  CGCardKlondike* card = s.Card("H4");
  const int depth = card->orderDepth();
  g->touch.curPos = {card->position().x, card->position().y};
  g->OnPressObject(card, true);
  EXPECT_EQ(card->orderDepth(), CGGameControl::CARD_OVER_DEPTH);
  g->touch.drag = false;
  g->OnPressObject(card, false);
  EXPECT_EQ(card->orderDepth(), depth);
}

}  // namespace
}  // namespace cardstead::testing_klondike
