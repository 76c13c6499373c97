/*
 * Checks the popup that hands over a bundle of cards, tables, items and currencies. Init grants
 * and saves the whole bundle, then lays out one icon per shown kind and writes the text lines; the
 * button later flies the currencies to their counters and closes the popup. Because the grant
 * comes first, a popup closed in the middle of a flight loses nothing. The bundle's reward kind
 * picks the title and message, and pushReward affects only part of the analytics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/analytics.h"

#include "ui/ui_popup_push.h"
#include "app/popup/ui_popup_reward_item.h"
#include "app_popup_fixture.h"
#include "online/firebase_analytics_manager.h"

namespace cardstead {
namespace {

using app_popup_test::AppPopupScene;

// pushReward has to be set before Init, which grants the reward and reports it, so it is set here
// while callers run Init themselves.
UIPopupRewardItem* Open(AppPopupScene& s, bool pushReward = true) {
  auto* popup = PushAppPopup<UIPopupRewardItem>("ui_popup_reward_item");
  if (!popup) return nullptr;
  s.Listen(popup);
  popup->pushReward = pushReward;
  return popup;
}

// Builds one expected text line, with the amount already formatted, such as the coins text
// followed by " x 100".
std::string Line(const char* key, const char* amount) { return AppPopupScene::Text(key) + " x " + amount; }

TEST(RewardItem, BundlesLayOutTheirSlotsAndLines) {
  struct Case {
    const char* name;
    CRecieveItem item;
    int size;
    std::vector<std::string> slots;  // shown, left to right
    std::vector<float> xs;
    std::string info;
  };
  // Lets a case fill in just the fields it needs and leaves the others at their defaults.
  auto bundle = [](auto fill) {
    CRecieveItem item;
    fill(item);
    return item;
  };
  // Icons shrink as kinds are added: 110 for one, 100 for two, 90 for three and 60 for six.
  // Positions are centred on 0, so three icons 150 apart stand at -150, 0 and 150. Event coins
  // count toward the size even when they are not shown, which is why 10 coins beside them get 100
  // and not 110. An amount below zero does not count, so magic next to -5 coins keeps 110.
  const Case cases[] = {
      {"100 coins", bundle([](CRecieveItem& b) { b._coin = 100; }), 110, {"ui_coin"}, {0}, Line("coins", "100")},
      {"stars and coins", bundle([](CRecieveItem& b) { b._coin = 10, b._star = 1500; }), 100, {"ui_star", "ui_coin"},
       {-80, 80}, Line("stars", "1,500") + "\n" + Line("coins", "10")},
      {"card, table and hints", bundle([](CRecieveItem& b) { b._cardId = 1001, b._tableId = 2, b._hint = 3; }), 90,
       {"ui_card", "ui_table", "ui_hint"}, {-150, 0, 150}, ""},
      {"two cards", bundle([](CRecieveItem& b) { b.AddCardID(1001), b.AddCardID(1002); }), 100, {"ui_card", "ui_card_2"},
       {-80, 80}, ""},
      {"season-less event coins still size the row", bundle([](CRecieveItem& b) { b._eventCoin = 50, b._coin = 10; }),
       100, {"ui_coin"}, {0}, Line("coins", "10")},
      {"amounts below zero", bundle([](CRecieveItem& b) { b._coin = -5, b._magic = 2; }), 110, {"ui_magic"}, {0},
       Line("magic", "2")},
      {"six kinds", bundle([](CRecieveItem& b) { b._hint = b._undo = b._magic = b._star = b._coin = b._superLuckyTicket = 1; }),
       60, {"ui_star", "ui_coin", "ui_superlucky", "ui_magic", "ui_undo", "ui_hint"}, {-200, -120, -40, 40, 120, 200}, ""},
      {"moons beside coins", bundle([](CRecieveItem& b) { b._coin = 5, b.SetMoon(20); }), 100, {"ui_coin", "ui_moon"},
       {-80, 80}, Line("coins", "5") + "\n" + Line("moons", "20")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppPopupScene s;
    UIPopupRewardItem* popup = Open(s);
    ASSERT_NE(popup, nullptr);
    popup->Init(c.item);
    EXPECT_EQ(popup->_dimension, c.size);
    // Stops on a wrong count, since the loop below indexes the popup's list by the expected slots.
    ASSERT_EQ(popup->trList.size(), c.slots.size());
    for (size_t i = 0; i < c.slots.size(); ++i) {
      ASSERT_TRUE(popup->trList[i]);
      EXPECT_EQ(popup->trList[i]->name(), c.slots[i]);
      EXPECT_TRUE(popup->trList[i]->activeSelf());
      EXPECT_FLOAT_EQ(popup->trList[i]->transform().localPosition().x, c.xs[i]);
      // A slot without a widget of its own has no width to compare, so only its name, state and
      // place are checked.
      if (auto* w = popup->trList[i]->GetComponent<engine::UIWidget>()) {
        EXPECT_EQ(w->width(), c.size);
      }
    }
    // An empty expected text means the case leaves the lines unchecked, not that the popup shows
    // none.
    if (!c.info.empty()) {
      EXPECT_EQ(popup->ui_info->text(), c.info);
    }
    EXPECT_FALSE(popup->ui_msg->gameObject()->activeSelf());
  }
}

TEST(RewardItem, EverythingIsGrantedAndSavedAsItOpens) {
  AppPopupScene s;
  AppManager& app = s.app();
  // A full copy, so it keeps the old amounts, whereas "now" below is a reference to the live data.
  const UserItemData before = app.UserItem();
  const int moneyBefore = app.UserSeasonEvent().eventMoney;
  const int sidBefore = app.UserInfo().sid;
  CRecieveItem item;
  item.AddCardID(1001);
  // The second card does not overwrite the first: both must end up in the owned list.
  item.AddCardID(1002);
  item.AddTableID(2);
  item._hint = 3, item._star = 20, item._coin = -40, item._eventCoin = 9, item._moon = 7;
  UIPopupRewardItem* popup = Open(s);
  ASSERT_NE(popup, nullptr);
  popup->Init(item);
  const UserItemData& now = app.UserItem();
  EXPECT_EQ(now.hint - before.hint, 3);
  EXPECT_EQ(now.star - before.star, 20);
  EXPECT_EQ(now.coins, before.coins) << "a negative amount takes nothing";
  EXPECT_EQ(now.moon - before.moon, 7);
  EXPECT_EQ(app.UserSeasonEvent().eventMoney, moneyBefore) << "no season event runs";
  auto owns = [](const std::vector<int32_t>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); };
  EXPECT_TRUE(owns(now.frontOwnDeck, 1001));
  EXPECT_TRUE(owns(now.frontOwnDeck, 1002)) << "the replaced design is granted too";
  EXPECT_TRUE(owns(now.tableOwn, 2));
  EXPECT_GT(app.UserInfo().sid, sidBefore);
  std::string info = popup->ui_info->text();
  // Six lines need five line breaks. The coins at -40 and the event coins without a running event
  // add no line.
  EXPECT_EQ(std::count(info.begin(), info.end(), '\n'), 5) << info;  // two cards, a table, stars, moons, hints
}

TEST(RewardItem, KindsChooseTheTitleAndStarsTheirAnalytics) {
  struct Case {
    REWARD_KIND kind;
    bool pushReward;
    const char* title;
    bool message, glow;
    float rowY;
    int currency, earn;
  };
  // Only COMPENSATION shows the message; it also hides the glow and moves the icon row from 70
  // down to 45. With pushReward off the currency_log event is dropped, but earn_virtual_currency
  // is still sent once.
  const Case cases[] = {
      {REWARD_KIND::REWARD, true, "reward", false, true, 70, 1, 1},
      {REWARD_KIND::PRESENT, true, "forgift", false, true, 70, 1, 1},
      {REWARD_KIND::ERROR, true, "compensation", false, true, 70, 1, 1},
      {REWARD_KIND::COMPENSATION, true, "compensation_title", true, false, 45, 1, 1},
      {REWARD_KIND::REWARD, false, "reward", false, true, 70, 0, 1},  // a coupon
  };
  for (const Case& c : cases) {
    // Two rows share the title "reward", so the suffix tells them apart in a failure.
    SCOPED_TRACE(c.title + std::string(c.pushReward ? "" : " coupon"));
    AppPopupScene s;
    auto reports = std::make_shared<platform::FakeAnalytics>();
    // Installed before the popup opens, so the reports sent during Init land in this recorder.
    FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
    CRecieveItem item;
    item.rewardKind = c.kind;
    item._star = 5;
    UIPopupRewardItem* popup = Open(s, c.pushReward);
    ASSERT_NE(popup, nullptr);
    popup->Init(item);
    EXPECT_EQ(popup->ui_title->text(), AppPopupScene::Text(c.title));
    EXPECT_EQ(popup->ui_msg->gameObject()->activeSelf(), c.message);
    // The text matters only where the message is visible, so it is not compared for the other
    // kinds.
    if (c.message) {
      EXPECT_EQ(popup->ui_msg->text(), AppPopupScene::Text("compensation_msg"));
    }
    EXPECT_EQ(popup->fx_reward->activeSelf(), c.glow);
    EXPECT_FLOAT_EQ(popup->ui_item->transform().localPosition().y, c.rowY);
    EXPECT_EQ(std::ranges::count(reports->Names(), "currency_log"), c.currency);
    EXPECT_EQ(std::ranges::count(reports->Names(), "earn_virtual_currency"), c.earn);
  }
}

TEST(RewardItem, TheButtonFliesTheCurrenciesOnceAndCloses) {
  AppPopupScene s;
  CRecieveItem item;
  // Mixes a card, which does not fly, with two amounts that do.
  item._cardId = 1001, item._hint = 3, item._coin = 50;
  UIPopupRewardItem* popup = Open(s);
  ASSERT_NE(popup, nullptr);
  popup->Init(item);
  // Lets the opening finish before the first press.
  s.Run(0.5f);
  EXPECT_TRUE(popup->OnKeyBack()) << "the back key starts the flight";
  EXPECT_FALSE(popup->OnKeyBack()) << "only once";
  // A third attempt, this time through the button, must not start another flight or add a second
  // answer.
  popup->OnClickReward();
  s.Run(3);
  ASSERT_EQ(s.answers.size(), 1u);
  EXPECT_EQ(s.answers[0], UIPopupMsg::Ok);
  const UIManager& ui = *UIManager::Instance();
  // Each counter that received a flight ends at the wallet's amount; a counter that received none
  // keeps -1.
  EXPECT_EQ(ui._preHint, s.app().UserItem().hint);
  EXPECT_EQ(ui._preCoin, s.app().UserItem().coins);
  EXPECT_EQ(ui._preStar, -1) << "cards and absent kinds do not fly";
}

TEST(RewardItem, ClosingMidFlightLosesNothing) {
  AppPopupScene s;
  CRecieveItem item;
  item._star = 30;
  UIPopupRewardItem* popup = Open(s);
  ASSERT_NE(popup, nullptr);
  popup->Init(item);
  // Read after Init, so the 30 stars are already included and the total must not move again.
  const int stars = s.app().UserItem().star;
  s.Run(0.5f);
  popup->OnClickReward();
  // Two frames are enough to be in the middle of the flight when Clear removes the popup.
  s.engine.Step(2);
  UIPopupBase::Clear();
  s.Run(2);
  EXPECT_EQ(s.app().UserItem().star, stars);
}

}  // namespace
}  // namespace cardstead
