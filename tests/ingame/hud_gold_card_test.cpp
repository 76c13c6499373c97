// The weekend gold card's flight through the real HUD, the event-coin flights and the coin-buff
// marks and timer.
#include <gtest/gtest.h>

#include <string>

#include "app/objectpool/object_pool_manager.h"
#include "events/event_manager.h"
#include "foundation/data_manager.h"
#include "hud_tree.h"
#include "ingame/c_flying_gold_card.h"
#include "ingame/cg_flying_element.h"

using namespace cardstead;
using testing_hud::HudScene;
using testing_hud::Make;

namespace {

// A scene in play with the text in English. The mode is a parameter because the card's delay
// depends on the game.
struct GoldScene : HudScene {
  explicit GoldScene(GAME_MODE mode = GAME_MODE::KLONDIKE) {
    DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    s.game->SetGameMode(mode);
    s.game->SetState(CONTROL_STATE::PLAY);
  }
  // Null when the HUD holds no card, which is the case again once it has landed or been stopped.
  // Tests that look at the card after that must keep their own pointer.
  CFlyingGoldCard* card() const { return hud->goldCard.get(); }
  bool Shown() const { return card() && card()->_sprite->enabled(); }
};

TEST(HudGoldCard, RanksShowAsTheCardsDo) {
  // Only the first entry spells out the pair; the element type of the list is deduced from it.
  for (const auto& [value, text] : {std::pair{1, "A"}, {10, "10"}, {11, "J"}, {12, "Q"}, {13, "K"}})
    EXPECT_EQ(CFlyingGoldCard::GetNumber(value), text);
}

TEST(HudGoldCard, ShowsAfterItsGamesDelayAndLaterFromAMagicItem) {
  // The last column is the time in seconds at which the card appears. The magic row uses the same
  // game as the first, so the longer wait there comes from the item alone.
  const struct {
    GAME_MODE mode;
    bool magic;
    float shows;
  } cases[] = {{GAME_MODE::KLONDIKE, false, 0.25f}, {GAME_MODE::SPIDER, false, 2.56f}, {GAME_MODE::KLONDIKE, true, 2.95f}};
  for (const auto& c : cases) {
    GoldScene h(c.mode);
    h.hud->FlyingGoldCard(12, {100, -200, 0}, c.magic);
    ASSERT_NE(h.card(), nullptr);
    EXPECT_EQ(h.card()->_label->text(), "Q");
    EXPECT_EQ(h.hud->_goldCardSlotGrade->text(), "1") << "the slot was prepared at the start";
    // The two runs bracket the moment by 0.05 s on each side: for 0.25 the card is still hidden at
    // 0.20 and visible at 0.30.
    h.s.Run(c.shows - 0.05f);
    EXPECT_FALSE(h.Shown()) << c.shows;
    h.s.Run(0.1f);
    EXPECT_TRUE(h.Shown()) << c.shows;
  }
}

TEST(HudGoldCard, DropsIntoItsSlotRidesOutWithThePanelAndGoesBackToThePool) {
  GoldScene h;
  h.s.game->IsFlyingGoldCardPlay = true;
  h.hud->FlyingGoldCard(10, {100, -200, 0}, false);
  // Kept here because the HUD lets go of the card when it lands, while the test follows it until
  // it is back in the pool.
  CFlyingGoldCard* card = h.card();
  ASSERT_NE(card, nullptr);
  h.s.Run(0.25f + 0.65f + 0.7f);  // delay, sparkle, to the middle
  EXPECT_FLOAT_EQ(card->transform().position().x, 0.0f);
  EXPECT_TRUE(h.hud->goldCardSlotRunning()) << "the middle asks the panel to open";
  // Brings the clock to 3.3 s, by which the drop is over.
  h.s.Run(1.0f + 0.7f);  // the pause, then the drop
  EXPECT_FALSE(card->_isMove);
  // The landed card becomes a child of the panel, so the panel's slide carries it along with no
  // flight of its own.
  EXPECT_EQ(card->transform().parent(), h.hud->_goldCardBgTr);
  EXPECT_FLOAT_EQ(card->_sprite->transform().localScale().x, 0.53f);
  EXPECT_EQ(h.hud->goldCard.get(), nullptr) << "the HUD forgets a landed card";
  h.s.Run(2.0f);
  EXPECT_FALSE(h.s.game->IsFlyingGoldCardPlay);
  EXPECT_FLOAT_EQ(h.hud->_goldCardBgTr->localPosition().x, 0.0f);
  h.s.Run(1.2f);
  EXPECT_FALSE(card->gameObject()->activeInHierarchy()) << "a second after the panel left, back in the pool";
}

TEST(HudGoldCard, WithoutAHudItLandsAtTheOriginAndAStopLeavesItWhereItIs) {
  {
    GoldScene h;
    auto* pools = ObjectPoolManager::Instance();
    // Placed under the scene root, because a card under the HUD would be switched off along with
    // it on the next line.
    CFlyingGoldCard* card = pools->GetObject<CFlyingGoldCard>(&h.s.root->transform());
    h.hud->gameObject()->SetActive(false);  // no screen registered for the broadcasts
    int landed = 0;
    card->Flying(5, {200, 300, 0}, 0, [&](CFlyingGoldCard*) { ++landed; }, false, false);
    // Sparkle, way to the middle, pause and drop add up to 3.15 s, with no delay in front since 0
    // was passed.
    h.s.Run(0.65f + 0.8f + 1.0f + 0.7f);
    EXPECT_EQ(landed, 1);
    // Near, not equal: the flight's last step lands within rounding of the origin.
    EXPECT_NEAR(card->transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(card->transform().position().y, 0.0f, 1e-3f);
  }
  GoldScene h;
  h.hud->FlyingGoldCard(3, {100, -200, 0}, false);
  CFlyingGoldCard* card = h.card();
  h.s.Run(0.25f + 0.65f + 0.7f + 1.0f + 0.3f);  // inside the drop
  ASSERT_TRUE(card->_isMove);
  // Taken before the stop, to show that stopping neither finishes the drop nor sends the card back
  // to its start.
  const engine::Vector3 at = card->transform().position();
  h.hud->StopGoldCardSlot();
  EXPECT_EQ(h.hud->goldCard.get(), nullptr);
  EXPECT_FALSE(card->flying());
  EXPECT_FALSE(card->gameObject()->activeInHierarchy()) << "back in the pool at once";
  EXPECT_FLOAT_EQ(card->transform().position().x, at.x);
  EXPECT_NE(card->transform().parent(), h.hud->_goldCardBgTr) << "it never landed";
}

TEST(HudEventCoin, EachArrivalWritesTheDealsCountAndAStopTakesTheRestBackOnce) {
  GoldScene h;
  h.s.game->playRecordData().eventCoin = 3;
  h.hud->FlyingEventCoin({0, -200, 0}, false, 0);
  // Starts half a second after the first, so at 1.9 s one coin has landed and the other is still
  // on its way.
  h.hud->FlyingEventCoin({50, -200, 0}, true, 0.5f);
  EXPECT_EQ(h.hud->eventCoinsFlying(), 2);
  h.s.Run(1.9f);
  // One coin has arrived, yet the label says 3: an arrival copies the deal's total and does not
  // add one.
  EXPECT_EQ(h.hud->_eventCoinLabel->text(), "3");
  EXPECT_EQ(h.hud->eventCoinsFlying(), 1);
  // Changed while the second coin is in the air, so that a late write would show as 4.
  h.s.game->playRecordData().eventCoin = 4;
  // Switching the bottom bar's view ends the coin flights that are still running.
  h.hud->SwitchBotUI(false);
  EXPECT_EQ(h.hud->eventCoinsFlying(), 0);
  h.s.Run(2.0f);
  EXPECT_EQ(h.hud->_eventCoinLabel->text(), "3") << "a stopped coin writes nothing";
  auto* pools = ObjectPoolManager::Instance();
  // Two takes in a row must give two objects. Had the coin been returned twice, the pool could
  // hand out the same one both times.
  CGFlyingElement* a = pools->GetObject<CGFlyingElement>(&h.hud->transform());
  CGFlyingElement* b = pools->GetObject<CGFlyingElement>(&h.hud->transform());
  EXPECT_NE(a, b) << "the stopped coin went back once, not twice";
}

TEST(HudCoinBuff, AWindowMarksTheLevelButtonsShowsTheNoticeAndRunsTheTimer) {
  GoldScene h;
  // The timer label must exist before InitCoinBuffTimer, which ties the timer to it.
  Make<engine::UILabel>(h.hud->gameObject(), "Anchor/TopButtons/CoinBuffObj/CoinBuff_IngameTimer/ui_timerText");
  h.hud->InitCoinBuffTimer();
  h.hud->gameObject()->SetActive(false);
  h.hud->gameObject()->SetActive(true);  // shown again: the timer follows the window's events
  EventManager* events = EventManager::Instance();
  // The second round opens a new window after the first has closed, to show that marks, notice and
  // timer all come back and none is doubled.
  for (int round = 0; round < 2; ++round) {
    events->OpenCoinBuffWindow(60);
    const char* paths[] = {"Taptostart/Other/Only_Klondike/One", "Taptostart/Other/Only_Klondike/Three",
                           "Taptostart/Other/Only_Klondike/Master"};
    const char* bonus[] = {"x1.3", "x1.7", "x2.0"};
    for (int i = 0; i < 3; ++i) {
      engine::Transform* btn = h.hud->transform().Find(paths[i]);
      // One frame is enough for all three buttons, so it is run only before the first.
      if (i == 0) h.Frames(1);  // a replaced mark goes at the end of the frame
      int marks = 0;
      // Children are counted by name because Find stops at the first match and would not reveal a
      // second mark.
      for (int c = 0; c < btn->childCount(); ++c) marks += btn->GetChild(c)->gameObject()->name() == "CoinBuffMark" ? 1 : 0;
      EXPECT_EQ(marks, 1) << paths[i] << " round " << round;
      engine::Transform* mark = btn->Find("CoinBuffMark");
      ASSERT_NE(mark, nullptr);
      EXPECT_FLOAT_EQ(mark->localPosition().x, -280.0f);
      EXPECT_EQ(mark->Find("Tag/Label")->gameObject()->GetComponent<engine::UILabel>()->text(), bonus[i]);
    }
    ASSERT_TRUE(h.hud->coinBuffNotice);
    EXPECT_EQ(h.hud->coinBuffNotice->transform().parent(), h.hud->transform().Find("Taptostart/Other"));
    EXPECT_FLOAT_EQ(h.hud->coinBuffNotice->transform().localPosition().y, 170.0f);
    EXPECT_TRUE(h.hud->ingameTimerUI->activeSelf());
    EXPECT_TRUE(h.hud->coinBuffTimerRunning());
    // After 1.5 of the 60 seconds 58.5 are left, which the timer shows as 00:59.
    h.s.Run(1.5f);
    EXPECT_EQ(h.hud->ingameTimerText->text(), "00:59");
    events->CloseCoinBuffWindow();
    // Removal takes effect at the end of a frame, so the notice and marks are looked for only
    // after one has passed.
    h.Frames(1);
    EXPECT_FALSE(h.hud->coinBuffNotice) << "the window's end takes its notice";
    EXPECT_EQ(h.hud->transform().Find(std::string(paths[0]) + "/CoinBuffMark"), nullptr);
    EXPECT_FALSE(h.hud->ingameTimerUI->activeSelf());
  }
}

}  // namespace
