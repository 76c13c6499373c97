/*
 * Checks the Pyramid table before any card is played: which cards are dealt where, where panels
 * stand for each screen and level, how the tutorial finds piles, and how rule text is shown. The
 * deal test computes the expected layout from the game's own card list and compares it with the
 * scene, so it holds for any shuffle. Layout tests set screen, banner, side and level first and
 * then ask the game to apply them. The remaining tests cover the text with letters replaced by
 * numbers and a template with a missing row.
 */
#include <gtest/gtest.h>

#include "cardgame/cg_game_manager.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "pyramid_scene.h"

namespace cardstead::testing_pyramid {
namespace {

TEST(PyramidDeal, RowsAndStockFollowTheCardListAndARetryDealsTheSameCards) {
  PyramidScene s;
  ASSERT_NE(s.game, nullptr);
  ASSERT_TRUE(s.game->initError.empty()) << s.game->initError;
  s.Start(GAME_LEVEL::HARD, 7);
  ASSERT_EQ(s.game->currentState(), CONTROL_STATE::READY);
  std::vector<cardrules::Card> list;
  // The list is read after the deal, so the expected layout is built from the cards this game
  // really used.
  for (auto& ref : s.game->cardListAll) list.push_back({ref->cardShape(), ref->cardNumber()});
  const cardrules::pyramid::Layout layout = cardrules::pyramid::LayOut(list);
  // Rows count from 1 and places within a row from 0; row r has r cards, 28 in all, which leaves
  // 24 of the 52 for the stock.
  for (int r = 1; r <= 7; ++r)
    for (int k = 0; k < r; ++k) {
      CGCardBase* card = s.Row(r)->GetCardChild(k);
      ASSERT_NE(card, nullptr) << r << "/" << k;
      const cardrules::Card want = layout.slots[static_cast<size_t>(cardrules::pyramid::SlotIndex(r, k))];
      EXPECT_TRUE(card->EqualsCard(want.shape, want.number)) << r << "/" << k;
      EXPECT_TRUE(card->isCardFront());
      EXPECT_EQ(card->parent(), s.Row(r));
    }
  CGPanelBase* stock = s.game->waitCardPanel.get();
  ASSERT_EQ(stock->childCount(), 24);
  for (int i = 0; i < 24; ++i) {
    auto* card = dynamic_cast<CGCardBase*>(stock->GetChild(i));
    EXPECT_TRUE(card->EqualsCard(layout.stock[static_cast<size_t>(i)].shape, layout.stock[static_cast<size_t>(i)].number));
    EXPECT_FALSE(card->isCardFront());
  }
  EXPECT_EQ(s.Row(1)->GetCardChild(0), s.game->cardListAll[51].get()) << "the last card of the list is the apex";

  // The order is copied before the retry, since the game's own list may be dealt anew. The loop
  // then requires the same cards in the same places.
  const std::vector<CGCardData> before = s.game->CardOrder();
  s.game->OnClickNewGamePopup(PAUSE_KIND::RETRY);
  s.Settle();
  const std::vector<CGCardData> after = s.game->CardOrder();
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].shape, after[i].shape);
    EXPECT_EQ(before[i].number, after[i].number);
  }
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::READY);
}

TEST(PyramidDeal, ANewPlayersFirstDealsOfEachDrawModeComeFromTheEasyDecks) {
  for (GAME_LEVEL level : {GAME_LEVEL::EASY, GAME_LEVEL::HARD}) {
    PyramidScene s;
    auto& tutorial = s.app().Usertutorial();
    s.Start(level);  // sets the counters to 3; a new player starts from 0
    // A reference, so that setting counter changes the tutorial data the game reads, and the
    // game's own increment shows up here. Each draw mode has a separate counter.
    int& counter = level == GAME_LEVEL::EASY ? tutorial._pDeckOne : tutorial._pDeckThree;
    counter = 0;
    // A forced deal number would decide the deal by itself, so it has to be cleared before the
    // counter can take effect.
    CGDealSource::forcedDealNumber.reset();
    s.game->OnClickNewGamePopup(PAUSE_KIND::NEWGAME);
    s.Settle();
    EXPECT_EQ(counter, 1) << static_cast<int>(level);
    EXPECT_EQ(s.game->playRecordData().gameShuffleNumber, 0) << "an easy deal is numbered 0";
    // At 3 the easy deals are used up: the next deal gets a number above 0, and the counter stays
    // where it is.
    counter = 3;
    s.game->OnClickNewGamePopup(PAUSE_KIND::NEWGAME);
    s.Settle();
    EXPECT_EQ(counter, 3);
    EXPECT_GT(s.game->playRecordData().gameShuffleNumber, 0);
  }
}

TEST(PyramidLayout, EachLevelScreenBannerAndSideHasItsPlaces) {
  struct Case {
    GAME_LEVEL level;
    int w, h;
    bool noBanner;
    TABLE_LAYOUT_POSITION side;
    float pyramidY, waitY, stockX, freeX, slot0X;
    bool wasteShown;
  };
  // The values follow a pattern. The wait panel is 150 below the pyramid, or 250 with no banner:
  // -100 - 150 = -250 and -100 - 250 = -350. The left side flips the signs of stock and free pile.
  // The open slots do not flip; their spread depends on whether the waste is shown.
  const Case cases[] = {
      {GAME_LEVEL::EASY, 640, 1136, false, TABLE_LAYOUT_POSITION::Right, -100, -250, 230, -230, -105, false},
      {GAME_LEVEL::HARD, 640, 1136, false, TABLE_LAYOUT_POSITION::Right, -100, -250, 180, -180, -40, true},
      {GAME_LEVEL::HARD, 640, 1280, false, TABLE_LAYOUT_POSITION::Right, -200, -350, 180, -180, -40, true},
      {GAME_LEVEL::MASTER, 640, 1136, true, TABLE_LAYOUT_POSITION::Left, -100, -350, -180, 180, -40, true},
      {GAME_LEVEL::EASY, 600, 1200, true, TABLE_LAYOUT_POSITION::Left, -200, -450, -230, 230, -105, false},
  };
  for (const Case& c : cases) {
    PyramidScene s;
    engine::Screen::SetSize(c.w, c.h);
    s.app().UserItem().hasNoBanner = c.noBanner;
    s.game->SetTableLayout(c.side);
    s.game->SetGameLevel(c.level);
    // Applies everything set above in one go, so it must come last.
    s.game->OnChangeTableLayout();
    const std::string at = std::to_string(static_cast<int>(c.level)) + " " + std::to_string(c.h);
    EXPECT_FLOAT_EQ(s.game->transPyramidPanel->transform().localPosition().y, c.pyramidY) << at;
    EXPECT_FLOAT_EQ(s.game->transWaitPanel->transform().localPosition().y, c.waitY) << at;
    EXPECT_FLOAT_EQ(s.game->waitCardPanel->localPosition().x, c.stockX) << at;
    EXPECT_FLOAT_EQ(s.game->freeCardPanel->localPosition().x, c.freeX) << at;
    EXPECT_FLOAT_EQ(s.game->transOpenPosition[0]->transform().localPosition().x, c.slot0X) << at;
    EXPECT_FLOAT_EQ(s.game->transOpenPosition[2]->transform().localPosition().x, -c.slot0X) << at;
    EXPECT_EQ(s.game->nextPanelSprite->enabled(), c.wasteShown) << at;
    // The middle open slot and the waste take turns: exactly one of them is visible at each level.
    EXPECT_EQ(s.game->openPanelSpriteList[1]->enabled(), !c.wasteShown) << at;
    EXPECT_EQ(s.game->nextPanelSprite->width(), 180) << at;
  }
}

// An index out of range gives the nearest end of the pile instead of null: "b" 7 gives the third
// open panel, and "t" 9 gives row 7. Rows count from 1, so -3 gives row 1. At HARD, "b" leads to
// the waste panel, as that is the one shown there.
TEST(PyramidLayout, TutorialLookUpsClampToTheirPiles) {
  PyramidScene s;
  s.game->SetGameLevel(GAME_LEVEL::EASY);
  EXPECT_EQ(s.game->FindGameObject("b", 7), s.game->openPanelList[2].get());
  EXPECT_EQ(s.game->FindGameObject("b", -1), s.game->openPanelList[0].get());
  EXPECT_EQ(s.game->FindGameObject("t", 9), s.Row(7));
  EXPECT_EQ(s.game->FindGameObject("t", -3), s.Row(1));
  EXPECT_EQ(s.game->FindGameObject("w", 0), s.game->waitCardPanel.get());
  EXPECT_EQ(s.game->FindGameObject("f", 0), s.game->freeCardPanel.get());
  s.game->SetGameLevel(GAME_LEVEL::HARD);
  EXPECT_EQ(s.game->FindGameObject("b", 1), s.game->nextCardPanel.get());
}

// A becomes 1, J 11, Q 12 and K 13, unless a Latin letter or a digit touches it. Accented letters
// count as letters, so KÄse keeps its K although Ä is more than one byte in UTF-8. Korean and Thai
// are written without spaces around the card letter, so their characters must not block the
// change.
TEST(PyramidRuleText, CardLettersBecomeNumbersOnlyWhereTheyStandAlone) {
  struct Case {
    const char* language;
    const char* text;
    const char* support;
  };
  const Case cases[] = {
      {"English", "Remove a K alone, or pairs like Q+A and J+2. Kings And Aces",
       "Remove a 13 alone, or pairs like 12+1 and 11+2. Kings And Aces"},
      {"German", "Entferne einen K allein oder Q+A. Äpfel KÄse", "Entferne einen 13 allein oder 12+1. Äpfel KÄse"},
      {"French", "Retirez un K seul, ou Q+A. À Élise JÉ", "Retirez un 13 seul, ou 12+1. À Élise JÉ"},
      {"Korean", "K는 혼자, Q와A는 함께", "13는 혼자, 12와1는 함께"},
      {"Thai", "ไพ่Kเอาออกได้ Q+A", "ไพ่13เอาออกได้ 12+1"},
      {"digits", "K2 2K A1 (J)", "K2 2K A1 (11)"},
  };
  for (const Case& c : cases) EXPECT_EQ(PyramidSupportText(c.text), c.support) << c.language;
}

TEST(PyramidRuleText, SupportModeSwitchesTheShownTextWithoutARestart) {
  PyramidScene s;
  s.Start(GAME_LEVEL::EASY);
  engine::UILabel* label = s.game->pyramidDescript.get();
  ASSERT_NE(label, nullptr);
  // Setting the two texts does not touch the label; the button does that, choosing between them by
  // the current mode.
  s.game->originDescript = "Take a K";
  s.game->supportDescript = PyramidSupportText(s.game->originDescript);
  // The mode is static and outlives the scene, so it is set before the test to get a known start
  // and again at the end for the tests that follow.
  CGGameManager::isSupportMode = false;
  s.manager->OnClickAlphabetSupportButton();
  EXPECT_EQ(label->text(), "Take a 13");
  s.manager->OnClickAlphabetSupportButton();
  EXPECT_EQ(label->text(), "Take a K");
  CGGameManager::isSupportMode = false;
}

TEST(PyramidTemplate, AStartWithoutSevenRowsFailsWithALogLine) {
  PyramidScene s;
  testing_support::LogCapture log;
  // The row list is emptied and the seventh row, child index 6, destroyed, so setting up the
  // panels again finds only six. It then has to return false and leave the reason in initError,
  // the field the deal test expects to be empty.
  s.game->pyramidPanelList.clear();
  engine::Destroy(s.game->transPyramidPanel->transform().GetChild(6)->gameObject());
  s.engine.Step(1);
  EXPECT_FALSE(s.game->InitCardPanelList());
  EXPECT_NE(s.game->initError.find("seven rows"), std::string::npos);
}

}  // namespace
}  // namespace cardstead::testing_pyramid
