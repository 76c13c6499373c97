/*
 * Follows the two reward popups, welcome back and returned items, from button press to payout. A
 * fake ads layer plays the rewarded ad and reports back through the listener, with or without the
 * reward, so both the watched and the abandoned ad can be driven. The welcome popup turns the
 * choice into a harvest rate for the farm, while the return popup adds the items, tells the HUD
 * and tracks one event. Network state and game settings are global here, so the test that changes
 * the network puts them back after each case.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/ui_popup_push.h"
#include "ui/ui_popup_noads.h"
#include "app/popup/ui_popup_returnitem.h"
#include "app/popup/ui_popup_welcom_back.h"
#include "app_popup_fixture.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "farm/farm_manager.h"
#include "foundation/event_broadcast.h"
#include "online/ads_manager.h"
#include "online/app_event_log.h"
#include "online/network_manager.h"
#include "foundation/game_settings.h"
#include "platform/ads.h"
#include "platform/attribution.h"
#include "ui/ui_popup_common.h"

namespace cardstead {
namespace {

using app_popup_test::AppPopupScene;

// A rewarded ad on the recording layer: shown, it reports its reward when `earned`, then closes.
struct AnsweringAds : platform::FakeAds {
  // Must be set before the ad is shown, since ShowRewarded reads it at that moment.
  bool earned = true;
  void ShowRewarded(const std::string& id) override {
    FakeAds::ShowRewarded(id);
    // The reward is reported before the ad is hidden, so the listener already knows at closing
    // whether it was earned. An abandoned ad sends the second call alone.
    if (earned) listener->OnRewardReceived(id);
    listener->OnAdHidden(platform::AdFormat::Rewarded, id);
  }
};

// The ads service with one rewarded unit, loaded when `ready`.
void UseRewardedAd(bool ready, bool earned) {
  GameSettings settings = GameSettings::Current();
  // The id has to match the one passed to OnAdLoaded below, and it is current before the manager
  // receives the ads layer.
  settings.AdsRewardedUnitId = "unit-reward";
  GameSettings::SetCurrent(settings);
  auto ads = std::make_shared<AnsweringAds>();
  ads->earned = earned;
  AdsManager::Instance()->SetAds(ads);
  // The test never sets the listener itself; it relies on the manager being attached by SetAds, so
  // this line cannot move above that call.
  ads->listener->OnSdkInitialized();
  if (ready) ads->listener->OnAdLoaded(platform::AdFormat::Rewarded, "unit-reward");
}

TEST(WelcomeBack, EveryChoiceEndsThePopup) {
  struct Case {
    const char* name;
    bool adReady, earned, harvest;
    int stars;
    int choice;  // 0 close, 1 ad, 2 star
    UIPopupMsg answer;
    int rate;
  };
  // The rate follows the choice: 1 for closing, 2 for the ad, 3 for stars. The answer follows the
  // farm alone: Ok when it harvested, Cancel when there was nothing.
  const Case cases[] = {
      {"close, farm harvests", false, true, true, 0, 0, UIPopupMsg::Ok, 1},
      {"close, nothing to harvest", false, true, false, 0, 0, UIPopupMsg::Cancel, 1},
      {"ad watched", true, true, true, 0, 1, UIPopupMsg::Ok, 2},
      {"stars", false, true, true, 5, 2, UIPopupMsg::Ok, 3},
      {"stars, nothing to harvest", false, true, false, 5, 2, UIPopupMsg::Cancel, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppPopupScene s;
    UseRewardedAd(c.adReady, c.earned);
    FarmManager::Instance()->harvestAnswer = c.harvest;
    s.app().UserItem().star = c.stars;
    auto* popup = PushAppPopup<UIPopupWelcomBack>("ui_popup_welcomeback");
    ASSERT_NE(popup, nullptr);
    s.Listen(popup);
    EXPECT_EQ(popup->trans_ads->activeSelf(), c.adReady);
    // The star button moves aside to 120 when the ad button is shown and sits at 0 when it has the
    // row to itself.
    EXPECT_FLOAT_EQ(popup->trans_star->transform().localPosition().x, c.adReady ? 120 : 0);
    popup->SetRewardObjectList({});
    // The second count is zero, so its entry must be hidden rather than show a 0.
    popup->SetItemCount(4, 0, 2, 1, 1);
    EXPECT_FALSE(popup->ui_items[1]->activeSelf()) << "no clovers";
    s.Run(0.5f);
    if (c.choice == 0) popup->OnClickClose();
    if (c.choice == 1) popup->OnClickAds();
    if (c.choice == 2) popup->OnClickStar();
    // A rewarded ad answers frames later, when the popup may have closed; the harvest rate
    // checked below shows its doubling.
    if (c.answer == UIPopupMsg::Ok && c.choice != 1) {
      // The label shows the multiplied count: 4 items read 4 after closing and 12 after paying
      // stars.
      EXPECT_EQ(popup->ui_numbers[0]->text(), std::to_string(4 * c.rate));
    }
    s.Run(1);
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_EQ(s.answers[0], c.answer);
    // Checked for the Cancel cases too: the farm is asked at the chosen rate even when it turns
    // out to have nothing to harvest.
    EXPECT_EQ(FarmManager::Instance()->lastHarvestRate, c.rate);
  }
}

TEST(WelcomeBack, TooFewStarsOnlyAsks) {
  AppPopupScene s;
  s.app().UserItem().star = 2;
  auto* popup = PushAppPopup<UIPopupWelcomBack>("ui_popup_welcomeback");
  ASSERT_NE(popup, nullptr);
  s.Listen(popup);
  s.Run(0.5f);
  // With 2 stars the press must change nothing on the popup itself: no answer is sent, the reward
  // stays open, and a box with the shortage text lies on top.
  popup->OnClickStar();
  s.Run(0.5f);
  EXPECT_TRUE(s.answers.empty());
  auto* box = dynamic_cast<UIPopupCommon*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->PopupText(), AppPopupScene::Text("lackofstars"));
  EXPECT_FALSE(popup->is_reward_complete);
}

// Adds up the hint counts it is told about, so a grant announced twice would show as 6 instead of
// 3.
struct HudProbe : IGameUIEventHandler {
  int hints = 0, switched = 0;
  void OnChangeHint(int count, Vector3) override { hints += count; }
  void SwitchTreasureBox() override { ++switched; }
};

TEST(ReturnItem, ReceiveNeedsANetworkAnAdAndAWatchedAd) {
  struct Case {
    const char* name;
    bool network, adReady, watched;
    const char* shownOnTop;  // the popup opened over it; null: none
    int granted;
    int param;  // answer param when it closed; -1: still open
  };
  // Each row removes one condition, and the last has them all. An ad left early opens no box: the
  // popup just stays, so the player can try again.
  const Case cases[] = {
      {"no network", false, true, true, "ui_popup_common", 0, -1},
      {"no ad", true, false, true, "ui_popup_noads", 0, -1},
      {"ad left early", true, true, false, nullptr, 0, -1},
      {"ad watched", true, true, true, nullptr, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppPopupScene s;
    // The reachability the hub asks: an offline run, or a network that is always there.
    const cardstead::GameSettings shipped = cardstead::GameSettings::Current();
    cardstead::GameSettings reach = shipped;
    reach.NetworkAlwaysReachable = c.network;
    cardstead::GameSettings::SetCurrent(reach);
    cardstead::NetworkManager::SetOffline(!c.network);
    // Called after the network flag is current, because it copies the current settings and changes
    // only the ad unit in them; the flag set above is therefore kept.
    UseRewardedAd(c.adReady, c.watched);
    auto attribution = std::make_shared<platform::FakeAttribution>();
    AppEventLog::Instance()->SetAttribution(attribution);
    HudProbe hud;
    EventBroadcast::RegisterEvent<IGameUIEventHandler>(&hud);
    cardstead::CGGameManager::Instance();  // the card screen hands the returned items to its HUD
    const int hints = s.app().UserItem().hint;
    auto* popup = PushAppPopup<UIPopupReturnitem>("ui_popup_returnitem");
    ASSERT_NE(popup, nullptr);
    std::vector<int> params;
    // This handler takes the place of the fixture's Listen because the param matters here. It must
    // pop the popup itself, and it reads the param before doing so.
    popup->onPopupMessage = [&params](UIPopupBase* closed) {
      params.push_back(closed->popupParam.param);
      UIPopupBase::Pop(closed);
    };
    popup->Init(ITEM_TYPE::HINT, 3);
    EXPECT_EQ(popup->countLabel->text(), "3");
    EXPECT_EQ(popup->nameLabel->text(), AppPopupScene::Text("hint"));
    s.Run(0.5f);
    popup->OnClickReceive();
    s.Run(0.5f);
    EXPECT_EQ(s.app().UserItem().hint - hints, c.granted);
    EXPECT_EQ(hud.hints, c.granted);
    // One tracked event per grant, whatever the number of items; a refused or abandoned attempt
    // tracks none.
    EXPECT_EQ(attribution->tracked.size(), c.granted > 0 ? 1u : 0u);
    if (c.param < 0) {
      EXPECT_TRUE(params.empty()) << "stays open";
    } else {
      ASSERT_EQ(params.size(), 1u);
      EXPECT_EQ(params[0], c.param);
    }
    if (c.shownOnTop) {
      ASSERT_NE(UIPopupBase::CurrentPopup(), nullptr);
      EXPECT_EQ(UIPopupBase::CurrentPopup()->popupTagName, c.shownOnTop);
    }
    // The probe lives on this iteration's stack and was registered by address, so it has to be
    // removed before the iteration ends or later broadcasts would reach a dead object.
    EventBroadcast::UnregisterEvent<IGameUIEventHandler>(&hud);
    cardstead::NetworkManager::SetOffline(false);
    // Restores the settings saved before both changes, so the network flag and the ad unit are
    // undone together.
    cardstead::GameSettings::SetCurrent(shipped);
  }
}

TEST(ReturnItem, RetryAndCloseAnswerTheirParams) {
  for (int retry = 0; retry < 2; ++retry) {
    AppPopupScene s;
    auto* popup = PushAppPopup<UIPopupReturnitem>("ui_popup_returnitem");
    ASSERT_NE(popup, nullptr);
    std::vector<std::pair<UIPopupMsg, int>> answers;
    popup->onPopupMessage = [&answers](UIPopupBase* closed) {
      answers.emplace_back(closed->popupParam.msg, closed->popupParam.param);
      UIPopupBase::Pop(closed);
    };
    popup->Init(ITEM_TYPE::MAGIC, 1);
    EXPECT_EQ(popup->itemIcon->GetComponent<engine::UISprite>()->spriteName(), "item_magic_b");
    s.Run(0.5f);
    if (retry) popup->OnClickRetry();
    else popup->OnClickClose();
    s.Run(0.5f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, UIPopupMsg::Cancel);
    // Both buttons answer Cancel, so the param is what tells them apart: 2 for retry, 0 for close,
    // next to the 1 that a watched ad gives.
    EXPECT_EQ(answers[0].second, retry ? 2 : 0);
  }
}

}  // namespace
}  // namespace cardstead
