/*
 * Checks the version summary, its paged tour and the tier popup, mostly by what they leave behind
 * in the app's data. The summary depends on the stored version, the season type and the season
 * window, and its shop buttons both answer and open a shop. The tour blocks touches while it is
 * open, then pays stars and stores the version that keeps the summary from showing again. The tier
 * test swaps in fake device services, which must be in place before the scene is built and outlive
 * it.
 */
#include <gtest/gtest.h>

#include "app/device/native_manager.h"
#include "ui/ui_popup_push.h"
#include "app/popup/ui_popup_app_summary.h"
#include "app/popup/ui_popup_tier.h"
#include "app_popup_fixture.h"
#include "online/firebase_database_manager.h"
#include "platform/notifications.h"

namespace cardstead {
namespace {

using app_popup_test::AppPopupScene;

// Puts the clock inside or outside the season window of a festival.
void SetSeason(AppPopupScene& s, bool festival, bool inWindow) {
  FirebaseDatabaseManager& remote = *FirebaseDatabaseManager::Instance();
  const int64_t now = AppManager::Now();
  // A day in ticks of 100 nanoseconds: 86400 seconds times 10,000,000.
  const int64_t day = 864000000000;
  // Outside means a window that opens tomorrow and closes the day after; inside leaves a day on
  // either side of now, so time passing during the test cannot cross an edge.
  remote.SeasonStart = inWindow ? now - day : now + day;
  remote.SeasonEnd = inWindow ? now + day : now + 2 * day;
  s.app().userSeasonEventSystemData.type = festival ? SEASON_EVENT_TYPE::FESTIVAL : SEASON_EVENT_TYPE::HALLOWEEN;
}

TEST(AppSummary, ShownOncePerVersionDuringTheFestival) {
  struct Case {
    int shownVersion;
    bool festival, inWindow, shows;
  };
  const Case cases[] = {
      {48, true, true, true}, {49, true, true, false}, {0, true, true, true},
      {48, true, false, false}, {48, false, true, false},
  };
  for (const Case& c : cases) {
    // Packs the case into one number for the failure message: version 48 with both flags set reads
    // 4811.
    SCOPED_TRACE(c.shownVersion * 100 + c.festival * 10 + c.inWindow);
    AppPopupScene s;
    s.app().UserSystem().appSummary = c.shownVersion;
    SetSeason(s, c.festival, c.inWindow);
    EXPECT_EQ(UIPopupAppSummary::IsAppSummaryShow(), c.shows);
  }
}

TEST(AppSummary, ShopButtonsCloseWithTheirParamAndOpenTheirShop) {
  struct Case {
    int param;
    int itemShops, cardShops;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{2, 1, 0}, Case{3, 0, 1}}) {
    SCOPED_TRACE(c.param);
    AppPopupScene s;
    UIManager& ui = *UIManager::Instance();
    // The counters belong to the UIManager instance, so the test compares differences and does not
    // rely on them starting at zero.
    const int items = ui.itemShopOpens, cards = ui.cardShopOpens;
    auto* popup = PushAppPopup<UIPopupAppSummary>("ui_popup_appsummary");
    ASSERT_NE(popup, nullptr);
    s.Listen(popup);
    s.Run(0.5f);
    popup->OnClickShop(c.param);
    s.Run(1);
    ASSERT_EQ(s.answers.size(), 1u);
    // The three buttons share the answer Custom; which shop opens follows from the param, 1 and 2
    // for the item shop and 3 for the card shop.
    EXPECT_EQ(s.answers[0], UIPopupMsg::Custom);
    EXPECT_EQ(ui.itemShopOpens - items, c.itemShops);
    EXPECT_EQ(ui.cardShopOpens - cards, c.cardShops);
  }
}

TEST(AppSummaryTour, PagesTurnAndClosingPaysOnceAndMarksTheVersion) {
  AppPopupScene s;
  s.app().UserSystem().appSummary = 12;
  auto* tour = PushAppPopup<UIPopupAppSummaryMission>("ui_popup_appsummarymission");
  ASSERT_NE(tour, nullptr);
  s.Listen(tour);
  EXPECT_FALSE(tour->isKeyBackUsed);
  EXPECT_FALSE(UIManager::Instance()->isCanTouch);
  s.Run(0.5f);
  ASSERT_TRUE(tour->finger && tour->btn_next && tour->btn_direct);
  struct Page {
    bool finger, next, direct;
  };
  // The finger and the next button go together on the first two pages; the last page swaps them
  // for the direct button, the one that ends the tour.
  const Page pages[] = {{true, true, false}, {true, true, false}, {false, false, true}};
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(tour->curPage, page);
    EXPECT_EQ(tour->finger->activeSelf(), pages[page].finger);
    EXPECT_EQ(tour->btn_next->activeSelf(), pages[page].next);
    EXPECT_EQ(tour->btn_direct->activeSelf(), pages[page].direct);
    EXPECT_FLOAT_EQ(tour->dots[static_cast<size_t>(page)]->color.b, 140 / 255.0f);
    // The strip moves left by one page width per page, so page 2 rests at minus two widths.
    EXPECT_FLOAT_EQ(tour->scroll->transform().localPosition().x, -tour->pageWidth * static_cast<float>(page));
    // Next is pressed from pages 0 and 1 only, as the last page hides that button.
    if (page < 2) {
      tour->OnClickNext();
      s.Run(0.5f);
    }
  }
  const int stars = s.app().UserItem().star;
  tour->OnClickDirect();
  // A second press before the popup has had time to close. Paying on each press would give 200
  // stars and could send two answers.
  tour->OnClickDirect();
  s.Run(3);
  EXPECT_EQ(s.app().UserItem().star - stars, 100);
  EXPECT_EQ(s.app().UserSystem().appSummary, 49);
  EXPECT_TRUE(UIManager::Instance()->isCanTouch);
  ASSERT_EQ(s.answers.size(), 1u);
  EXPECT_EQ(s.answers[0], UIPopupMsg::Cancel);
}

TEST(Tier, TheEleventhTestPressSchedulesTheSampleNotification) {
  auto notifications = std::make_shared<platform::FakeNotifications>();
  platform::DevicePlatform devices;
  devices.notifications = notifications;
  devices.haptics = std::make_shared<platform::FakeHaptics>();
  devices.share = std::make_shared<platform::FakeShare>();
  devices.info = std::make_shared<platform::FakeDeviceInfo>();
  // Installed before the scene exists, so the popup's notification calls land in the fake list
  // read below.
  NativeManager::UsePlatform(devices);
  {
    AppPopupScene s;
    auto* tier = PushAppPopup<UIPopupTier>("ui_popup_tier");
    ASSERT_NE(tier, nullptr);
    s.Listen(tier);
    EXPECT_FALSE(tier->transform().Find("cards/6/effObj")->gameObject()->activeSelf());
    for (int press = 1; press <= 22; ++press) {
      // Emptied before each press, so an entry found afterwards was scheduled by this press and
      // not by an earlier one.
      notifications->pending.clear();
      tier->OnClickTest();
      const bool scheduled = notifications->pending.size() == 1 && notifications->pending[0].id == 9;
      // Going on to 22 shows that the count repeats: presses 12 to 21 schedule nothing and the
      // next hit comes eleven presses after the first.
      EXPECT_EQ(scheduled, press == 11 || press == 22) << "press " << press;
      if (press == 22) {
        // Stops here when nothing was scheduled, as pending[0] would then read from an empty list.
        ASSERT_TRUE(scheduled);
        EXPECT_EQ(notifications->pending[0].title, AppPopupScene::Text("app_name"));
        const std::string& text = notifications->pending[0].text;
        EXPECT_EQ(text.substr(text.size() - 2), "..");
      }
    }
    s.Run(0.5f);
    EXPECT_TRUE(tier->OnKeyBack());
    s.Run(0.5f);
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_EQ(s.answers[0], UIPopupMsg::Cancel);
  }
  // Comes after the inner block, so the scene and its popup are gone before the fake services are
  // taken away.
  NativeManager::UsePlatform(std::nullopt);
}

}  // namespace
}  // namespace cardstead
