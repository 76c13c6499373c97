/*
 * Drives the lobby controller's limited shop offers and checks which package it creates, when a
 * popup opens, how its answer is counted and when the button closes. A test seeds the player's
 * limitPackageList, calls the controller, and then reads that list, the popup stack or a label.
 * The clock stands still unless a test moves it with SetClock; Run only plays frames, so an
 * offer's age and its animations advance separately. Loops build a new FeatureScene for each case,
 * because offers, purchases and the open flag stay on the scene between calls.
 */
#include <gtest/gtest.h>

#include "challenge/screen/ui_challenge.h"
#include "lobby/features/features_fixture.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "foundation/foundation_tables.h"
#include "shop/ui_popup_limited_package.h"

using namespace cardstead;
using features_test::FeatureScene;

namespace {

// The second argument is a length in hours (48 reads as "D-2" further down), so -1 puts the end
// one hour before Now: the offer is on record but already over.
UserLimitPackageData Expired(int id) { return UserLimitPackageData(id, -1, AppManager::Now()); }

}  // namespace

TEST(Offers, TheSpecialOfferIsCreatedOnceAfterTheDeliveryAndChallengeOffersRanOut) {
  struct Case {
    bool bought;
    int created;
  };
  // Owning package 101 decides which special offer comes: 107 without that purchase, 130 with it.
  for (const Case& c : {Case{false, 107}, Case{true, 130}}) {
    SCOPED_TRACE(c.created);
    FeatureScene s;
    UserItemData& item = s.app().UserItem();
    item.AddLimitPackage(Expired(125));
    s.ui->CheckRecommandPackage();
    EXPECT_EQ(item.limitPackageList.size(), 1u) << "the challenge offer has not run yet";
    // With 125 and 126 both on record and over, the next check may create the special offer, which
    // makes it the third entry and the last in the list.
    item.AddLimitPackage(Expired(126));
    if (c.bought) item.purchaseList.push_back(101);
    s.ui->CheckRecommandPackage();
    ASSERT_EQ(item.limitPackageList.size(), 3u);
    const UserLimitPackageData& made = item.limitPackageList.back();
    EXPECT_EQ(made.itemID, c.created);
    // 168 hours is seven days. The comparison can be exact because the frozen clock gives the same
    // Now when the offer is created and when it is checked.
    EXPECT_EQ(made.endTime, AppManager::Now() + 168 * kTicksPerHour);
    s.ui->CheckRecommandPackage();
    EXPECT_EQ(item.limitPackageList.size(), 3u) << "a second call creates nothing";
  }
}

TEST(Offers, ShowLimitPackageOpensOnlyTheLimitedOffersWithoutATagUnlessTapped) {
  FeatureScene s;
  auto reports = std::make_shared<platform::FakeAnalytics>();
  FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
  s.ui->ShowLimitPackage(108);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  // A cleared ClickPackage marks the opening as made by code and not by a tap, which is why the
  // recorded events may hold no EVENT_LOG.
  s.ui->ClickPackage = false;
  s.ui->ShowLimitPackage(101);
  EXPECT_EQ(s.Open("ui_popup_recommand"), 1);
  EXPECT_TRUE(s.ui->IsOpenPackage);
  for (const auto& e : reports->events) EXPECT_NE(e.name, "EVENT_LOG") << "no tag for an opening by code";
}

TEST(Offers, TheStartersOkAloneCountsAsObtainedOthersNeedParameter2) {
  struct Case {
    int id;
    int param;
    bool obtained;
  };
  for (const Case& c : {Case{101, 0, true}, Case{107, 0, false}, Case{107, 2, true}}) {
    // Folds both inputs into one number for the failure output: package 107 with parameter 2 reads
    // 1072.
    SCOPED_TRACE(c.id * 10 + c.param);
    FeatureScene s;
    s.app().UserItem().AddLimitPackage(UserLimitPackageData(c.id, 72, AppManager::Now()));
    // The counter lives on the UIChallenge instance and not on the player, so the test compares
    // the difference across the answer and assumes no starting value.
    const int stars = UIChallenge::Instance()->refreshStarCount;
    s.ui->ShowLimitPackage(c.id);
    const std::string name = c.id == 101 ? "ui_popup_recommand" : "ui_popup_recommand_special";
    s.Answer(name, UIPopupMsg::Ok, c.param);
    EXPECT_EQ(UIChallenge::Instance()->refreshStarCount - stars, c.obtained ? 1 : 0);
    EXPECT_FALSE(s.ui->IsOpenPackage) << "cleared whatever the answer";
  }
}

TEST(Offers, ButtonsShowTheLastLookOfEachKindAndDdayLabels) {
  // A later row of the same kind replaces an earlier one: front cards 1100 and then 1101 leave
  // 1101, tables 70 and 71 leave 71. The COIN row has no look and changes none of the three.
  std::vector<ExportShopPackage> rows = {{1, 9, ITEM_TYPE::FRONT_CARD, 1100}, {2, 9, ITEM_TYPE::TABLE, 70},
                                         {3, 9, ITEM_TYPE::BACK_CARD, 2100}, {4, 9, ITEM_TYPE::COIN, 500},
                                         {5, 9, ITEM_TYPE::FRONT_CARD, 1101}, {6, 9, ITEM_TYPE::TABLE, 71}};
  const UIManager::PackageLooks looks = UIManager::LooksOf(rows);
  EXPECT_EQ(looks.front, 1101);
  EXPECT_EQ(looks.back, 2100);
  EXPECT_EQ(looks.table, 71);
  const UIManager::PackageLooks none = UIManager::LooksOf({});
  EXPECT_EQ(none.front + none.back + none.table, 0);

  // Only whole days count: 2 days and 5 hours drop to "D-2", and 23 hours, less than one day,
  // become "D-Day".
  EXPECT_EQ(UIManager::DDayText(2 * kTicksPerDay + 5 * kTicksPerHour), "D-2");
  EXPECT_EQ(UIManager::DDayText(23 * kTicksPerHour), "D-Day");
}

TEST(Offers, ALimitedOfferClosesOnceItsTimeIsOverButNotWhileItsPopupIsOpen) {
  FeatureScene s;
  s.app().UserItem().AddLimitPackage(UserLimitPackageData(125, 48, AppManager::Now()));
  s.ui->SwitchDeliveryPack(false);
  s.Run(0.5f);
  engine::GameObject* button = s.ui->_deliveryPackUI.Ani->gameObject();
  EXPECT_TRUE(button->activeInHierarchy());
  EXPECT_EQ(s.Text("Top/DeliveryPackage/Package_btn/Root/dayLabel"), "D-2");
  // Raising the flag by hand stands for an open popup. The clock then jumps three days, past the
  // 48 hour end, and the button still has to stay.
  s.ui->IsOpenPackage = true;
  FeatureScene::SetClock(FeatureScene::Noon() + 3 * kTicksPerDay);
  s.Run(2);
  EXPECT_FALSE(s.ui->_deliveryPackUI.Ani->IsPlaying("petbook_out"));
  // Clearing the flag is enough: the running check starts the close clip within the next 0.1 s,
  // without another switch call.
  s.ui->IsOpenPackage = false;
  s.Run(0.1f);
  EXPECT_TRUE(s.ui->_deliveryPackUI.Ani->IsPlaying("petbook_out"));
}

TEST(Offers, AnEndedDeliveryOfferIsShownOnceAfterTheDepartureWithAZeroCountdown) {
  FeatureScene s;
  UserItemData& item = s.app().UserItem();
  item.AddLimitPackage(Expired(125));
  s.ui->OnCompleteDeliveryAni();
  EXPECT_EQ(s.Open("ui_popup_delivery_package"), 1);
  auto* popup = dynamic_cast<UIPopupDeliveryPackage*>(s.Popup("ui_popup_delivery_package"));
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->timeLabel, nullptr);
  const std::string zero = FoundationTables::GameText().TextOrKey("hour");
  // Compares only the start of the label, the digit 0 followed by the translated hour text; the 1
  // in the length is for that digit.
  EXPECT_EQ(popup->timeLabel->text().substr(0, 1 + zero.size()), "0" + zero);
  EXPECT_FALSE(popup->IsTimeRunning());
  // This mark on the package record goes with the single showing: the second call below finds it
  // set and opens nothing.
  EXPECT_TRUE(item.GetLimitpackageData(125)->isOpened);
  s.Answer("ui_popup_delivery_package", UIPopupMsg::Cancel, 0);
  s.ui->OnCompleteDeliveryAni();
  EXPECT_EQ(s.Open("ui_popup_delivery_package"), 0) << "once";
}

TEST(Offers, TheFarmHubTheDeliveryChangedIntoOpensTheDeliveryOfferOnceWhenItCloses) {
  // The tutorial pass must leave isOpened false, so that a hub closed during the tutorial does not
  // use up the offer's one showing.
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "during the farm-manage tutorial" : "after the delivery");
    FeatureScene s;
    UserItemData& item = s.app().UserItem();
    item.AddLimitPackage(UserLimitPackageData(125, 48, AppManager::Now()));
    s.ui->IsPlayManageTutorial = tutorial;
    // The hub has to be handed to the controller before it is answered, since the offer follows
    // from its closing. A failed ASSERT_NE leaves only this lambda, not the test.
    auto open = [&s] {
      UIPopupBase* hub = UIPopupBase::Push(std::string("ui_popup_farmmanage"));
      ASSERT_NE(hub, nullptr);
      EXPECT_TRUE(s.ui->SetDeliveryFarmManagePopup(*hub));
      s.Answer("ui_popup_farmmanage", UIPopupMsg::Cancel, 0);
      EXPECT_EQ(s.Open("ui_popup_farmmanage"), 0) << "the hub left the stack";
    };
    open();
    EXPECT_EQ(s.Open("ui_popup_delivery_package"), tutorial ? 0 : 1);
    EXPECT_EQ(item.GetLimitpackageData(125)->isOpened, !tutorial);
    if (tutorial) continue;
    s.Answer("ui_popup_delivery_package", UIPopupMsg::Cancel, 0);
    open();
    EXPECT_EQ(s.Open("ui_popup_delivery_package"), 0) << "once";
  }
}
