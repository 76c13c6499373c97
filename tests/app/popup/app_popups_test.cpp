/*
 * Opens the update, review, other-game and offer popups, presses their buttons and checks what the
 * player sees and what follows. Each test builds a scene, pushes a popup and clicks; the scene's
 * answers list then holds what the popup closed with, and control->opened holds the addresses it
 * opened. An empty answers list therefore means that the popup has not answered yet. The review
 * tests also compare the save counter before and after the click to learn whether the choice was
 * saved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/analytics.h"

#include "app/popup/ui_popup_app_cross.h"
#include "app/popup/ui_popup_app_update.h"
#include "app/popup/ui_popup_review.h"
#include "farm/farm_manager.h"
#include "online/firebase_analytics_manager.h"
#include "popup_fixture.h"
#include "ui/ui_popup_common.h"

using cardstead::UIPopupAppCross;
using cardstead::UIPopupAppUpdate;
using cardstead::UIPopupBase;
using cardstead::UIPopupReview;
using popup_test::AppPopupScene;

namespace {

TEST(AppUpdatePopup, MessageAndButtonsFollowTheForceFlagAndTheKey) {
  struct Case {
    bool force;
    std::string key;
    std::string textOf;  // the key whose text is shown
  };
  const Case cases[] = {
      {false, "", "app_newupdate"},
      {true, "", "app_newupdate"},
      {true, "review_msg", "review_msg"},
      {false, "no_such_key", "app_newupdate"},  // a key without text falls back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + (c.force ? " forced" : ""));
    AppPopupScene s;
    auto* popup = s.Push<UIPopupAppUpdate>("ui_popup_appupdate");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->btn_ok && popup->btn_cancel && popup->label_message);
    // Read before SetUpdateForce, which may move the button. A forced update hides cancel and
    // centres OK at x = 0, keeping y and z; otherwise OK stays where the prefab put it.
    const engine::Vector3 placed = popup->btn_ok->transform().localPosition();
    popup->SetUpdateForce(c.force, c.key);
    EXPECT_EQ(popup->label_message->text(),
              *cardstead::FoundationTables::GameText().GetGameText(c.textOf));
    EXPECT_TRUE(popup->btn_ok->activeSelf());
    EXPECT_EQ(popup->btn_cancel->activeSelf(), !c.force);
    const engine::Vector3 now = popup->btn_ok->transform().localPosition();
    EXPECT_EQ(now, c.force ? (engine::Vector3{0, placed.y, placed.z}) : placed);
  }
}

TEST(AppUpdatePopup, OkOpensTheStoreAndStaysOpenCancelAnswers) {
  AppPopupScene s;
  auto* popup = s.Push<UIPopupAppUpdate>("ui_popup_appupdate");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->label_message->text().empty()) << "pushed without SetUpdateForce it still explains itself";
  popup->SetUpdateForce(true, "");
  s.Click(popup->btn_ok.get(), 30);
  // The second click shows that the popup is still usable after opening the store: the address is
  // opened twice, with no answer in between.
  s.Click(popup->btn_ok.get(), 30);
  EXPECT_EQ(s.control->opened, (std::vector<std::string>{AppPopupScene::kStore, AppPopupScene::kStore}));
  EXPECT_TRUE(s.answers.empty());
  EXPECT_EQ(UIPopupBase::CurrentPopup(), popup);

  // Lifting the force on the same popup has to bring the hidden cancel button back, or the next
  // click would have nothing to press.
  popup->SetUpdateForce(false, "");
  s.Click(popup->btn_cancel.get(), 30);
  EXPECT_EQ(s.answers, std::vector<std::string>{"Cancel"});
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
}

TEST(ReviewPopup, LaterMovesTheNextReviewPastTheCurrentQuest) {
  struct Case {
    int64_t next;
    int32_t quest;
    int64_t expected;
    bool saved;
  };
  // The new value lies past the quest, but not always directly after it: 7 at quest 11 becomes 13,
  // and 0 at quest 1 becomes 3. A value equal to the quest, 10 at 10, already counts as far enough
  // and stays.
  const Case cases[] = {
      {0, 2, 3, true},     {3, 10, 11, true},   {7, 11, 13, true},  {0, 1, 3, true},
      {11, 10, 11, false},  // already past the quest: nothing changes, nothing is saved
      {10, 10, 10, false},
  };
  for (const Case& c : cases) {
    // The back key must do exactly what the later button does, so each case runs both ways against
    // the same expectations.
    for (bool backKey : {false, true}) {
      SCOPED_TRACE(std::to_string(c.next) + " at quest " + std::to_string(c.quest) + (backKey ? " (back key)" : ""));
      AppPopupScene s;
      cardstead::FarmManager::Instance()->lastBuildID = c.quest;
      s.app().UserPlay().nextReviewOpenQuest = c.next;
      auto* popup = s.Push<UIPopupReview>("ui_popup_review");
      ASSERT_NE(popup, nullptr);
      ASSERT_TRUE(popup->_ok && popup->_later);
      // Taken after the push, so that only a save made by the choice itself can change it.
      const int64_t sid = s.app().UserInfo().sid;
      if (backKey) {
        EXPECT_TRUE(popup->OnKeyBack());
        // OnKeyBack is called directly, so the frames the popup needs to close are stepped here.
        s.engine().Step(30);
      } else {
        s.Click(popup->_later.get(), 30);
      }
      EXPECT_EQ(s.app().UserPlay().nextReviewOpenQuest, c.expected);
      // The counter moves with each save, so a changed value stands for "saved". The last two
      // cases must leave it alone.
      EXPECT_EQ(s.app().UserInfo().sid != sid, c.saved);
      EXPECT_FALSE(s.app().UserPlay().isReviewComplete);
      EXPECT_TRUE(s.control->opened.empty());
      EXPECT_EQ(s.answers, std::vector<std::string>{"Cancel"});
    }
  }
}

TEST(ReviewPopup, OkMarksTheReviewDoneSavesAndOpensTheStore) {
  AppPopupScene s;
  auto* popup = s.Push<UIPopupReview>("ui_popup_review");
  ASSERT_NE(popup, nullptr);
  const int64_t sid = s.app().UserInfo().sid;
  s.Click(popup->_ok.get(), 30);
  EXPECT_TRUE(s.app().UserPlay().isReviewComplete);
  EXPECT_GT(s.app().UserInfo().sid, sid);
  EXPECT_EQ(s.control->opened, std::vector<std::string>{AppPopupScene::kStore});
  // Unlike the update popup, this one closes with an answer after opening the store.
  EXPECT_EQ(s.answers, std::vector<std::string>{"Ok"});
}

TEST(AppCrossPopup, ReportsItselfOpensTheOtherGameAndCancelsOnlyWithTheBackKeyAllowed) {
  AppPopupScene s;
  auto reports = std::make_shared<platform::FakeAnalytics>();
  // Must come before the push, because the popup reports "cross_popup" as it opens.
  cardstead::FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
  // The names this popup reported through "EVENT_LOG", in order.
  auto reported = [&] {
    std::vector<std::string> names;
    for (const auto& e : reports->events)
      if (e.name == "EVENT_LOG")
        for (const auto& [key, value] : e.params)
          if (key == "Event") names.push_back(value.get<std::string>());
    return names;
  };
  auto* popup = s.Push<UIPopupAppCross>("ui_popup_appcross");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->btn_ok && popup->btn_cancel);
  EXPECT_EQ(reported(), std::vector<std::string>{"cross_popup"});

  // The flag governs the cancel button as well as the back key: while it is off, a click on cancel
  // gives no answer and the popup stays up.
  popup->SetIsKeyBackUsed(false);
  s.Click(popup->btn_cancel.get(), 30);
  EXPECT_TRUE(s.answers.empty());
  popup->SetIsKeyBackUsed(true);
  s.Click(popup->btn_cancel.get(), 30);
  EXPECT_EQ(s.answers, std::vector<std::string>{"Cancel"});

  // A second popup reports its own opening, hence two "cross_popup" entries before the
  // "cross_store" that OK adds.
  popup = s.Push<UIPopupAppCross>("ui_popup_appcross");
  ASSERT_NE(popup, nullptr);
  s.Click(popup->btn_ok.get(), 30);
  EXPECT_EQ(reported(), (std::vector<std::string>{"cross_popup", "cross_popup", "cross_store"}));
  EXPECT_EQ(s.control->opened, std::vector<std::string>{AppPopupScene::kCross});
  EXPECT_EQ(s.answers, (std::vector<std::string>{"Cancel", "Ok"}));
}

// Its cancel answers; its price button obtains the offer (the shop's offer tests follow that).
TEST(OfferPopup, ItsCancelAnswers) {
  AppPopupScene s;
  auto* popup = s.Push<UIPopupBase>("ui_popup_recommand");
  ASSERT_NE(popup, nullptr);
  // The popup is pushed as the base type, which leaves no typed button field to use, so the button
  // is looked up by its name in the prefab.
  auto* target = popup->transform().Find("btn_cancel");
  ASSERT_NE(target, nullptr);
  s.Click(target->gameObject(), 30);
  EXPECT_EQ(s.answers, std::vector<std::string>{"Cancel"});
}

}  // namespace
