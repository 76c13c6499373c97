#include <gtest/gtest.h>

#include "cardgame/table/cg_hint_card.h"
#include "freecell_scene.h"

namespace cardstead::testing_freecell {
namespace {

// The tutorial's skip moves a finishing deal straight to FINISH, which stops the completion while
// its banner still plays; the banner's end must not reach into the stopped routine.
TEST(FreeCellCompleteSkip, TheBannerEndingAfterASkipTouchesNothingOfTheStoppedCompletion) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"KS", "QH", "JC"}}, {"5H"}, {{"AH"}, {"AC"}});
  f.game->onClickSkipTutorial = true;
  f.game->SetState(CONTROL_STATE::COMPLETE);
  CAutoComplete* banner = f.game->gameObject()->GetComponentInChildren<CAutoComplete>(true);
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->_onComplete) << "the banner should still be playing when the skip lands";
  f.RunUntil([&] { return f.game->currentState() == CONTROL_STATE::FINISH; }, 2);
  ASSERT_EQ(f.game->currentState(), CONTROL_STATE::FINISH);
  EXPECT_TRUE(banner->_onComplete) << "the skip should land before the banner has played";
  f.s.Run(5.0f);  // the banner plays out and calls back
  EXPECT_EQ(f.game->currentState(), CONTROL_STATE::FINISH);
  EXPECT_TRUE(f.game->playRecordData().isGameClear);
}

}  // namespace
}  // namespace cardstead::testing_freecell
