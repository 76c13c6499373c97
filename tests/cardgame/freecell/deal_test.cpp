#include <gtest/gtest.h>

#include "freecell_scene.h"

namespace cardstead::testing_freecell {
namespace {

TEST(FreeCellDeal, DealOneLaysTheNumberedLayout) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  ASSERT_NE(f.game, nullptr);
  ASSERT_EQ(f.game->currentState(), CONTROL_STATE::READY);
  std::vector<std::string> bottom;
  for (int i = 0; i < 8; ++i) bottom.push_back(f.Column(i).empty() ? "--" : f.Column(i).front());
  EXPECT_EQ(bottom, (std::vector<std::string>{"JD", "2D", "9H", "JC", "5D", "7H", "7C", "5H"}));
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"JD", "KD", "2S", "4C", "3S", "6D", "6S"}));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Column(i).size(), i < 4 ? 7u : 6u) << i;
}

}  // namespace
}  // namespace cardstead::testing_freecell
