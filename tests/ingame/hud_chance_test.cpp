// The chance offer on its shipped template: its look per game, the star price, the ad and the
// declines.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "cardgame/cg_popup.h"
#include "cardgame/control/control_scene.h"
#include "foundation/data_manager.h"
#include "foundation/game_settings.h"
#include "ingame/ui_popup_chance.h"
#include "online/firebase_analytics_manager.h"
#include "platform/ads.h"
#include "platform/analytics.h"

using namespace cardstead;
using testing_control::ControlScene;

namespace {

std::string ChanceText(const std::string& key) { return DataManager::Instance()->GetGameText(key).value_or(key); }

// Answers a rewarded ad at once: the reward is reported first and the closing after it, both
// before ShowRewarded returns. No waiting for an ad is needed in the test, but the listener must
// be set before an ad is shown.
struct RewardingAds : platform::FakeAds {
  void ShowRewarded(const std::string& id) override {
    FakeAds::ShowRewarded(id);
    listener->OnRewardReceived(id);
    listener->OnAdHidden(platform::AdFormat::Rewarded, id);
  }
};

// Opens the offer for one game and records how it is answered. Language, analytics, game mode and
// stars are set before the popup is pushed, as its look depends on them. The message handler
// points back to this object, so a scene must not be copied or moved.
struct ChanceScene {
  ControlScene s;
  std::shared_ptr<platform::FakeAnalytics> reports = std::make_shared<platform::FakeAnalytics>();
  UIPopupChance* popup = nullptr;
  int answers = 0;
  UIPopupMsg msg = UIPopupMsg::Custom;
  ChanceScene(GAME_MODE mode, int stars) {
    DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
    CGGameManager::gameMode = mode;
    s.app().UserItem().star = stars;
    popup = dynamic_cast<UIPopupChance*>(PushCardPopup("ui_popup_chancemode"));
    // A template that fails to load leaves popup null, which is why tests check it before use.
    if (!popup) return;
    popup->onPopupMessage = [this](UIPopupBase* p) {
      ++answers;
      // The message is copied before Pop, while the popup is still there to be read.
      msg = p->popupParam.msg;
      UIPopupBase::Pop(p);
    };
    s.Run(1.0f);
  }
  // Popups are cleared while the scene and the counters they report to still exist, as members are
  // destroyed only after this body.
  ~ChanceScene() { UIPopupBase::Clear(); }
  bool Reported(const std::string& name) const {
    return std::any_of(reports->events.begin(), reports->events.end(), [&](const auto& e) { return e.name == name; });
  }
};

TEST(HudChance, EachGameShowsItsTitleTextAndPictureWithThePrice) {
  const struct {
    GAME_MODE mode;
    const char* title;
    const char* text;
    int picture;
  } cases[] = {{GAME_MODE::KLONDIKE, "chance_title_0", "klondikechance", 0},
               {GAME_MODE::SPIDER, "chance_title_1", "spiderchance", 1},
               {GAME_MODE::FREECELL, "chance_title_2", "freecellchance", 2},
               {GAME_MODE::PYRAMID, "chance_title_3", "pyramidchance", 3}};
  for (const auto& c : cases) {
    ChanceScene h(c.mode, 1234);
    ASSERT_NE(h.popup, nullptr);
    EXPECT_EQ(h.popup->_title->text(), ChanceText(c.title));
    EXPECT_EQ(h.popup->_contents->text(), ChanceText(c.text));
    // Just the picture of the current game may be on; the other three must be off.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(h.popup->_pictures[size_t(i)]->activeSelf(), i == c.picture) << c.title << i;
    EXPECT_EQ(h.popup->_priceLabel->text(), "5");
    EXPECT_EQ(h.popup->_myStarLabel->text(), "1,234");
    EXPECT_EQ(h.popup->_okBtnLabel->text(), ChanceText("getchance"));
  }
}

TEST(HudChance, StarsBuyTheChanceOnlyWhenThereAreEnough) {
  {
    // The price is 5, so 4 stars are one short: nothing is taken, a notice opens on top and the
    // offer gets no answer.
    ChanceScene h(GAME_MODE::PYRAMID, 4);
    ASSERT_NE(h.popup, nullptr);
    h.popup->OnClickStar();
    EXPECT_EQ(h.s.app().UserItem().star, 4);
    EXPECT_EQ(UIPopupBase::PopupCount(), 2) << "the lack-of-stars notice";
    EXPECT_EQ(UIPopupBase::CurrentPopup()->PopupText().value_or(""), ChanceText("lackofstars"));
    EXPECT_EQ(h.answers, 0) << "the offer stays open";
  }
  // Exactly the price is enough, and it leaves 0 stars.
  ChanceScene h(GAME_MODE::PYRAMID, 5);
  h.popup->OnClickStar();
  h.s.Run(1.0f);
  EXPECT_EQ(h.s.app().UserItem().star, 0);
  EXPECT_EQ(h.answers, 1);
  EXPECT_EQ(h.msg, UIPopupMsg::Ok);
  const auto spend = std::find_if(h.reports->events.begin(), h.reports->events.end(),
                                  [](const auto& e) { return e.name == "spend_virtual_currency"; });
  ASSERT_NE(spend, h.reports->events.end());
  bool named = false;
  for (const auto& [key, value] : spend->params)
    if (key == "virtual_currency_name") named = value == "PyramideChance";
  EXPECT_TRUE(named);
}

TEST(HudChance, TheAdGrantsTheChanceAndWithoutOneTheNoAdsNoticeOpens) {
  {
    // With no stars in either half of this test, an Ok answer can only come from the ad.
    ChanceScene h(GAME_MODE::SPIDER, 0);
    ASSERT_NE(h.popup, nullptr);
    h.popup->OnClickOk();
    h.s.Run(1.0f);
    EXPECT_EQ(h.answers, 0);
    EXPECT_EQ(UIPopupBase::PopupCount(), 2) << "the no-ads notice";
  }
  ChanceScene h(GAME_MODE::SPIDER, 0);
  GameSettings settings = GameSettings::Current();
  // The unit id has to be the one passed to OnAdLoaded below, or the loaded ad would not belong to
  // the offer.
  settings.AdsRewardedUnitId = "unit-reward";
  GameSettings::SetCurrent(settings);
  auto ads = std::make_shared<RewardingAds>();
  AdsManager::Instance()->SetAds(ads);
  // The listener is used only after SetAds, and the ad is reported as loaded before the click that
  // asks for it.
  ads->listener->OnSdkInitialized();
  ads->listener->OnAdLoaded(platform::AdFormat::Rewarded, "unit-reward");
  h.popup->OnClickOk();
  h.s.Run(1.0f);
  EXPECT_EQ(h.answers, 1);
  EXPECT_EQ(h.msg, UIPopupMsg::Ok);
  EXPECT_TRUE(h.Reported("CHANCE_S_ADS"));
}

TEST(HudChance, CloseAndTheBackKeyDecline) {
  for (bool backKey : {false, true}) {
    ChanceScene h(GAME_MODE::KLONDIKE, 50);
    ASSERT_NE(h.popup, nullptr);
    // The true answer tells the caller that the offer has handled the key itself.
    if (backKey) EXPECT_TRUE(h.popup->OnKeyBack());
    else h.popup->OnClickNo();
    h.s.Run(1.0f);
    EXPECT_EQ(h.answers, 1);
    EXPECT_EQ(h.msg, UIPopupMsg::Cancel);
    // 50 stars would cover the price, so an unchanged balance shows that declining buys nothing.
    EXPECT_EQ(h.s.app().UserItem().star, 50);
  }
}

}  // namespace
