#include <gtest/gtest.h>

#include "cardgame/driver/cg_script_commands.h"
#include "klondike_scene.h"

namespace cardstead::testing_klondike {
namespace {

// The driver's Klondike words move cards home, onto cards and into empty columns, and tap the
// stock; a move the table refuses, or a word it does not know, fails with the reason.
TEST(KlondikeLine, MovesTapsAndRefusals) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D5", "S13"}, {"H1"}, {"C4"}, {"H3"}, {}, {}, {}}};
  t.foundations = {{{"S1"}, {}, {}, {}}};
  t.waste = {"D1", "C9"};
  CGGameKlondike* g = s.Lay(t);
  ASSERT_NE(g, nullptr);
  s.Settle();

  struct Case {
    std::vector<std::string> words;
    std::string error;  // empty for a move the table makes
  };
  const Case cases[] = {
      {{"AH", "B"}, ""},                     // an Ace to an empty foundation
      {{"KS", "T4"}, ""},                    // a King to an empty column
      {{"3H", "4C"}, ""},                    // a card onto a card
      {{"2S", "B"}, "refused 2S B"},         // still in the stock
      {{"4C", "B"}, "no foundation takes 4C"},
      {{"5D", "KS"}, "refused 5D KS"},       // a turned card beneath the moved King
      {{"4C", "X1"}, "no place X1"},
      {{"4C", "T9"}, "no place T9"},         // seven columns
      {{"4C"}, "takes CARD DEST, or S or D"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> error = LineCommand(c.words);
    if (c.error.empty()) {
      EXPECT_EQ(error, std::nullopt) << c.words[0];
    } else {
      ASSERT_TRUE(error) << c.words[0];
      EXPECT_NE(error->find(c.error), std::string::npos) << *error;
    }
    s.Settle();
  }
  EXPECT_EQ(g->foundationCards(1).size(), 1u);
  EXPECT_EQ(s.Column(4), "S13");
  EXPECT_EQ(s.Column(2), "C4 H3");
  // A stock tap turns the next stock card, in the driver's word and in the deal tool's.
  for (const char* tap : {"S", "D"}) {
    const size_t actions = g->undoList().size();
    EXPECT_EQ(LineCommand({tap}), std::nullopt) << tap;
    s.Settle();
    EXPECT_EQ(g->undoList().size(), actions + 1) << tap;
  }
}

}  // namespace
}  // namespace cardstead::testing_klondike
