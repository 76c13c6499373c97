/*
 * Drives the lucky bonus popup by calling its click handlers directly and letting Run play the
 * animations in between. Each step is checked twice, on the popup's visible buttons and labels and
 * on the UserLuckyBonus record behind it. Ordinary picks raise the record's count, while a ticket
 * leads to four cards of which the player chooses one. Both routes end with a Custom message that
 * the fixture stores before popping the popup.
 */
#include <gtest/gtest.h>

#include "app/hub/hub_fixture.h"
#include "engine/core/random.h"
#include "online/firebase_database_manager.h"
#include "rewards/ui_popup_lucky_bonus.h"
#include "ui/child_find.h"

using namespace cardstead;

namespace {

// The hub with two free picks a day and activation only by tickets and the third-pick rule.
class LuckyPopup : public hub_test::HubFixture {
 public:
  LuckyPopup() {
    // The frozen clock is global state, so the destructor releases it for later tests. The fixed
    // seed makes the drawn games and prizes repeat from run to run.
    Clock::FreezeUtcForTests(639000000000000000);
    engine::Random::InitState(9);
    FirebaseDatabaseManager::Instance()->_superLuckyActiveRate = {{1, 0}};
    lucky()._isFirstTimeThirdSuperLucky = true;
  }
  ~LuckyPopup() { Clock::FreezeUtcForTests(std::nullopt); }
  UserLuckyBonus& lucky() { return app().UserLuckyBonus(); }
  UIPopupLuckyBonus* Open() {
    auto* popup = dynamic_cast<UIPopupLuckyBonus*>(UIPopupBase::Push("ui_popup_luckybonus"));
    if (popup) popup->onPopupMessage = [this](UIPopupBase* p) {
      closedWith = p->popupParam.msg;
      UIPopupBase::Pop(p);
    };
    return popup;
  }
  // A missing label gives an empty string instead of a null dereference, so a wrong path shows up
  // as a failed text comparison.
  static std::string LabelOf(UIPopupLuckyBonus& popup, const char* path) {
    auto* label = Child<engine::UILabel>(popup.transform(), path);
    return label ? label->text() : "";
  }
  std::optional<UIPopupMsg> closedWith;
};

}  // namespace

TEST(LuckyBonusPopup, TwoFreePicksThenThePickButtonIsPaid) {
  LuckyPopup f;
  UIPopupLuckyBonus* popup = f.Open();
  ASSERT_NE(popup, nullptr);
  f.Run(1);
  ASSERT_TRUE(popup->IsShown("BtnObjs/ReceiveBtn"));
  // OnClickOkBtn depends on the state: here it draws, and once a game has been accepted the same
  // button reads "Play now" and closes the popup. With two free picks and one used, the other
  // button shows "1 free".
  popup->OnClickOkBtn();  // the first free pick
  EXPECT_EQ(f.lucky()._receiveCount, 1);
  EXPECT_TRUE(f.lucky()._isReceive) << "accepted as soon as it is drawn";
  f.Run(1.5f);
  EXPECT_FALSE(popup->IsCardPlaying());
  EXPECT_NE(popup->_selectGameMode, GAME_MODE::NONE) << "the card shows the drawn game";
  EXPECT_EQ(popup->_selectGameMode, f.lucky()._gameMode);
  ASSERT_TRUE(popup->IsShown("BtnObjs/AdsBtn/free"));
  EXPECT_EQ(LuckyPopup::LabelOf(*popup, "BtnObjs/AdsBtn/free"), "1 free");
  EXPECT_FALSE(popup->IsShown("BtnObjs/AdsBtn/ad")) << "marked free";
  EXPECT_EQ(LuckyPopup::LabelOf(*popup, "BtnObjs/ReceiveBtn/Label"), "Play now");

  popup->OnClickAdsBtn();  // the second free pick, no ad
  EXPECT_EQ(f.lucky()._receiveCount, 2);
  f.Run(1.5f);
  EXPECT_FALSE(popup->IsShown("BtnObjs/AdsBtn/free"));
  EXPECT_TRUE(popup->IsShown("BtnObjs/AdsBtn/ad")) << "the next pick needs an ad";

  // Kept to prove that pressing play hands over the game already drawn and doesn't draw another.
  const GAME_MODE game = f.lucky()._gameMode;
  popup->OnClickOkBtn();  // play
  f.Run(0.5f);
  EXPECT_EQ(f.closedWith, UIPopupMsg::Custom);
  EXPECT_TRUE(f.lucky()._isSaveResetTime);
  EXPECT_EQ(f.lucky()._gameMode, game);
}

TEST(LuckyBonusPopup, ATicketStartsASuperLuckySpendingOneAndCountingNoPick) {
  LuckyPopup f;
  // The tickets must be added before Open, because holding one is what turns the super state on.
  // Starting it spends one, 2 - 1 = 1, and leaves _receiveCount at 0.
  f.app().AddItem(ITEM_TYPE::SUPERLUCKYTICKET, 2);
  ASSERT_TRUE(f.lucky()._isSuperLucky);
  UIPopupLuckyBonus* popup = f.Open();
  ASSERT_NE(popup, nullptr);
  f.Run(1.5f);
  EXPECT_TRUE(popup->_isLuckyDirectionShow) << "the super reveal played";
  ASSERT_TRUE(popup->IsShown("BtnObjs/ReceiveBtn"));
  popup->OnClickOkBtn();
  EXPECT_EQ(f.app().UserItem().superLuckyTicket, 1);
  EXPECT_EQ(f.lucky()._receiveCount, 0);
  ASSERT_EQ(f.lucky()._superLuckyPrize.size(), 4u);
  popup->OnClickSuperLuckyTexture(2);
  EXPECT_EQ(popup->_selectGameMode, GAME_MODE::NONE) << "taps before the cards spread do nothing";
  f.Run(1.5f);
  ASSERT_TRUE(popup->isSuperLuckyTextureMoveComplete);
  popup->OnClickSuperLuckyTexture(3);
  EXPECT_EQ(popup->_selectGameMode, GAME_MODE::PYRAMID);
  EXPECT_EQ(f.lucky()._gameMode, GAME_MODE::PYRAMID);
  // The first OnClickSelect fixes the choice, so the tap on card 1 changes nothing. After the
  // reveal has run, the second OnClickSelect closes the popup.
  popup->OnClickSelect();
  popup->OnClickSuperLuckyTexture(1);
  EXPECT_EQ(popup->_selectGameMode, GAME_MODE::PYRAMID) << "the choice is confirmed";
  f.Run(2);
  EXPECT_TRUE(popup->_isSupserLuckySelectComplete);
  EXPECT_TRUE(popup->IsShown("ContentSuper"));
  popup->OnClickSelect();
  f.Run(0.5f);
  EXPECT_EQ(f.closedWith, UIPopupMsg::Custom);
}

TEST(LuckyBonusPopup, WithoutACoinPrizeTheCoinIconHides) {
  LuckyPopup f;
  f.app().AddItem(ITEM_TYPE::SUPERLUCKYTICKET, 1);
  // Four star rows and no coin row, so the four prizes can add up to stars alone: 4 + 5 + 6 + 7 =
  // 22, the number in the label below. The order in which they are drawn doesn't matter to the
  // sum.
  FirebaseDatabaseManager::Instance()->_superLuckyPrizeRate = {
      {ITEM_TYPE::STAR, 4, 10}, {ITEM_TYPE::STAR, 5, 10}, {ITEM_TYPE::STAR, 6, 10}, {ITEM_TYPE::STAR, 7, 10}};
  UIPopupLuckyBonus* popup = f.Open();
  ASSERT_NE(popup, nullptr);
  f.Run(1.5f);
  popup->OnClickOkBtn();
  f.Run(1.5f);
  popup->OnClickSuperLuckyTexture(1);
  popup->OnClickSelect();
  f.Run(2);
  EXPECT_FALSE(popup->IsShown("ContentSuper/icon2"));
  EXPECT_EQ(LuckyPopup::LabelOf(*popup, "ContentSuper/mid"), "[C7A430]+22[-]");
}
