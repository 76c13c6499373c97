/*
 * Plays the win box popup through growth, opening, restoring a lost streak and closing. Wins and
 * losses are first put on the UserWinBoxData record, the popup then grows the box to the matching
 * kind, and OpenBox either asks about a restore or draws the prizes. Prizes reach the player's
 * items as the box opens, and the flights shown on closing are display only. A small table of
 * known rows lets the tests work out the amounts.
 */
#include <gtest/gtest.h>

#include "app/hub/hub_fixture.h"
#include "app/popup/lobby_bars_handler.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/reward_box_rules.h"
#include "rewards/ui_popup_win_box.h"
#include "engine/core/world.h"
#include "rewards/win_box_reward_flight.h"

using namespace cardstead;

namespace {

// The hub with a win box table of known prizes per kind, on a frozen clock.
class WinBoxPopup : public hub_test::HubFixture {
 public:
  static constexpr int64_t kUtc = 639000000000000000;
  WinBoxPopup() {
    Clock::FreezeUtcForTests(kUtc);
    engine::Random::InitState(5);
    auto& rows = DataManager::Instance()->exportWinBoxList;
    // Columns are id, kind, weight, item and count. Kinds 3 and 5 have no rows, so a test that
    // opens a box has to end on kind 1, 2 or 4.
    rows = {{1, 1, 100, int(ITEM_TYPE::COIN), 100}, {2, 2, 100, int(ITEM_TYPE::STAR), 3},
            {3, 4, 50, int(ITEM_TYPE::COIN), 800}, {4, 4, 50, int(ITEM_TYPE::HINTTIME), 20}};
  }
  ~WinBoxPopup() { Clock::FreezeUtcForTests(std::nullopt); }
  UserWinBoxData& box() { return app().UserInfo().userWinBox; }
  UIPopupWinBox* Open() {
    auto* popup = dynamic_cast<UIPopupWinBox*>(UIPopupBase::Push("ui_popup_winbox"));
    if (popup) popup->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
    return popup;
  }
  void Wins(int n) {
    for (int i = 0; i < n; ++i) box().WinAdd();
  }
};

// The lobby's bars as the box meets them: only the offer-button refreshes are counted.
struct WinBoxLobbyBars : ILobbyBarsHandler {
  int offerRefreshes = 0;
  // The broadcast is given this object's address, so the destructor must take it back. Declared
  // after the fixture in a test, the object is destroyed first and unregisters while the fixture
  // still exists.
  WinBoxLobbyBars() { EventBroadcast::RegisterEvent<ILobbyBarsHandler>(this); }
  ~WinBoxLobbyBars() override { EventBroadcast::UnregisterEvent<ILobbyBarsHandler>(this); }
  engine::GameObject* CounterIcon(ITEM_TYPE) const override { return nullptr; }
  void LandCounter(ITEM_TYPE, int32_t) override {}
  void TopBtnParentChange(engine::Transform*, bool) override {}
  void ItemObjParentChange(engine::Transform*) override {}
  void SwitchItemObj(bool, bool, float, bool, engine::Transform*) override {}
  void SetLobbyTouch(bool) override {}
  void ReturnMenuButtons() override {}
  engine::GameObject* SummaryMenuButton(int) const override { return nullptr; }
  void OpenItemShop() override {}
  void OpenCardShop() override {}
  void ShowChallenge() override {}
  void OpenChallengeShopPetTab() override {}
  void SwitchUI(bool, bool, float) override {}
  void RefreshLimitPackage() override { ++offerRefreshes; }
};

}  // namespace

TEST(WinBoxPopupGrowth, AStreakOfSevenGrowsThroughThreeClipsToKindFourAndOpensFourPrizes) {
  WinBoxPopup f;
  f.Wins(7);
  // Taken before the popup opens, as the base for the coin sum after the grant.
  const int coins = f.app().UserItem().coins;
  UIPopupWinBox* popup = f.Open();
  ASSERT_NE(popup, nullptr);
  // Seven wins mean kind 4, reached from kind 1 by three clips (1 to 2, 2 to 3, 3 to 4). At 0.6
  // seconds they are still running; after 3.1 seconds in total they are over.
  f.Run(0.6f);
  EXPECT_FALSE(popup->IsGrown());
  f.Run(2.5f);
  ASSERT_TRUE(popup->IsGrown());
  EXPECT_EQ(popup->BoxSize(), 4);
  EXPECT_FLOAT_EQ(popup->MarkerY(), -40);
  popup->OpenBox();
  f.Run(1.5f);
  ASSERT_TRUE(popup->IsOpened());
  ASSERT_EQ(popup->Prizes().size(), 4u);
  int hintTimes = 0, coinPrizes = 0;
  for (const ExportWinBox& p : popup->Prizes()) {
    hintTimes += p.reward_id == int(ITEM_TYPE::HINTTIME);
    coinPrizes += p.reward_id == int(ITEM_TYPE::COIN);
  }
  // The two kind 4 rows weigh the same, so four draws would miss the timed row once in 16 runs
  // (0.5 to the fourth power); the fixed seed settles it. With the timed row limited to one, the
  // other three prizes are coins, 3 * 800 = 2400.
  EXPECT_EQ(hintTimes, 1);
  EXPECT_EQ(f.app().UserItem().coins, coins + 800 * coinPrizes) << "granted at the opening";
  EXPECT_EQ(WinBoxRules::GetItemRemainTime(f.box(), ITEM_TYPE::HINTTIME), 20 * kTicksPerMinute);
  EXPECT_FALSE(f.box().winboxOn);
  EXPECT_TRUE(f.box().itemHintOn) << "the timed-item help came after the clip";
  EXPECT_NE(UIPopupBase::GetPopupTagName("ui_popup_winboxItemhelp"), nullptr);

  // Restart checks what was saved and not just what is in memory. box() fetches the record anew at
  // each call, so no reference from before the restart is used.
  f.Restart();
  EXPECT_FALSE(f.box().winboxOn) << "saved with its grants";
  EXPECT_EQ(WinBoxRules::GetItemRemainTime(f.box(), ITEM_TYPE::HINTTIME), 20 * kTicksPerMinute);
}

TEST(WinBoxPopupRestore, ABrokenStreakOfThreeIsOfferedForTwentyFiveStarsAtTheFirstOpening) {
  WinBoxPopup f;
  WinBoxLobbyBars lobby;
  f.Wins(3);
  // The loss sets the streak to 0 but remembers the 3, which is what the offer can bring back.
  f.box().WinZero();
  f.app().UserItem().star = 40;
  UIPopupWinBox* popup = f.Open();
  ASSERT_NE(popup, nullptr);
  f.Run(0.5f);
  popup->OpenBox();
  ASSERT_NE(WinBoxPopup::MessageBox(), nullptr) << "the restore offer";
  EXPECT_EQ(lobby.offerRefreshes, 0);
  // Accepting costs 25 of the 40 stars, leaving 15, and the streak of 3 makes the box grow to kind
  // 2. This press of OpenBox was used up by the offer, so a second one is needed to draw the two
  // prizes.
  f.AnswerBox(true);
  EXPECT_EQ(lobby.offerRefreshes, 1) << "the restore's price judged the offer buttons again";
  EXPECT_EQ(f.app().UserItem().star, 15);
  EXPECT_EQ(f.box().winningStreak, 3);
  EXPECT_FALSE(f.box().restoratChance);
  f.Run(1.5f);
  EXPECT_TRUE(popup->IsGrown());
  EXPECT_EQ(popup->BoxSize(), 2);
  EXPECT_FALSE(popup->IsOpened()) << "the player presses Open again";
  popup->OpenBox();
  f.Run(1.5f);
  EXPECT_EQ(popup->Prizes().size(), 2u);
  EXPECT_EQ(lobby.offerRefreshes, 2) << "and so did the opening's grant";
}

TEST(WinBoxPopupRestore, TooFewStarsOrADeclineOpensAKindOneBoxAndTheChanceIsGone) {
  for (bool decline : {false, true}) {
    SCOPED_TRACE(decline ? "declined" : "10 stars");
    WinBoxPopup f;
    f.Wins(3);
    f.box().WinZero();
    // With 10 stars the price of 25 can't be met and no question appears, so only the declining
    // round has a box to answer. Both rounds open with streak 0, which gives kind 1 and a single
    // prize, and spend no stars.
    f.app().UserItem().star = decline ? 40 : 10;
    UIPopupWinBox* popup = f.Open();
    ASSERT_NE(popup, nullptr);
    f.Run(0.5f);
    popup->OpenBox();
    if (decline) f.AnswerBox(false);
    EXPECT_EQ(WinBoxPopup::MessageBox(), nullptr);
    f.Run(1.5f);
    EXPECT_FALSE(f.box().restoratChance);
    ASSERT_EQ(popup->Prizes().size(), 1u);
    EXPECT_EQ(popup->Prizes()[0].boxtype, 1);
    EXPECT_EQ(f.app().UserItem().star, decline ? 40 : 10);
  }
}

TEST(WinBoxPopupClose, ClosingBeforeOpeningKeepsTheBoxAndClosingAfterFliesThePrizes) {
  WinBoxPopup f;
  f.box().WinBoxOn();
  UIPopupWinBox* popup = f.Open();
  ASSERT_NE(popup, nullptr);
  f.Run(0.3f);
  EXPECT_TRUE(popup->OnKeyBack());
  f.Run(0.3f);
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_winbox"), nullptr);
  EXPECT_TRUE(f.box().winboxOn);

  // The first popup has been popped, so its pointer must not be used again; the same variable
  // takes the new one.
  popup = f.Open();
  ASSERT_NE(popup, nullptr);
  f.Run(0.3f);
  popup->OpenBox();
  f.Run(0.1f);
  popup->OnClickOk();  // during the box clip: the prizes were granted at its start
  // The flight is looked up in the scene and not through the popup, since it goes on after the
  // popup has closed and removes itself when finished.
  EXPECT_NE(engine::FindObjectOfType<WinBoxRewardFlight>(), nullptr) << "flights outlive the popup";
  f.Run(3);
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_winbox"), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<WinBoxRewardFlight>(), nullptr) << "done and gone";
}
