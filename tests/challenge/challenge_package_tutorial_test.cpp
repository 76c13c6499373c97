// The limited challenge package (banner and offer) and the challenge tutorial's two scripts.
#include <gtest/gtest.h>

#include "app/hub/shop_offer_handler.h"
#include "challenge/popups/ui_popup_help_challenge.h"
#include "challenge/shop/ui_challenge_package_banner.h"
#include "challenge/shop/ui_popup_challenge_package.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "challenge_screen_kit.h"
#include "foundation/user_system_data.h"

using namespace cardstead;
using challenge_test::ScreenScene;

namespace {

// The shop's offer service as a test answers it: counts the asks and grants nothing itself.
struct OfferDesk : IShopOfferHandler {
  // Counts purchase requests. A request has no result until the test calls Answer, so the time
  // between the two can be checked.
  int asks = 0;
  OfferDesk() { EventBroadcast::RegisterEvent<IShopOfferHandler>(this); }
  // Unregisters on the way out, so no broadcast reaches a desk that has been destroyed.
  ~OfferDesk() override { EventBroadcast::UnregisterEvent<IShopOfferHandler>(this); }
  void BuyShopOffer(int) override { ++asks; }
  // Sends the result to every registered listener, with the shop id that tells which offer it
  // belongs to.
  static void Answer(bool result, int shopId) {
    EventBroadcast::Execute<IShopOfferListener>([&](IShopOfferListener& l) { l.OnShopOfferResult(result, 0, shopId); });
  }
};

// Puts the round past its first group, as the package is never offered before that. The deadline
// is zeroed, so the next visibility check has to find or set it.
struct PackageScene : ScreenScene {
  PackageScene() {
    round().groupList[0].state = CHALLENGE_GROUP_STATE::COMPLETE;
    app().ChallengePackageLimitedTimeUTC = 0;
  }
  UIChallengePackageBanner& Banner() { return *group().packageBanner; }
};

}  // namespace

TEST(ChallengePackage, TheDeadlineIsFixedOnceAndTheBannerCountsToIt) {
  PackageScene s;
  ASSERT_TRUE(s.app().IsChallengePackageVisible(false));
  const int64_t deadline = s.app().ChallengePackageLimitedTimeUTC;
  // Two hours from the check. The exact match needs a clock that stands still between the check
  // and this line.
  EXPECT_EQ(deadline, AppManager::NowUTC() + 2 * kTicksPerHour);
  s.app().ChallengePackageLimitedTimeUTC = 0;  // a restart reads the kept key
  ASSERT_TRUE(s.app().IsChallengePackageVisible(false));
  EXPECT_EQ(s.app().ChallengePackageLimitedTimeUTC, deadline);

  s.Open();
  ASSERT_TRUE(s.Banner().gameObject()->activeSelf());
  // Freezing the clock sets the time left, and Run steps the frames in which the banner takes it
  // up. 90 minutes read as 01:30:00.
  Clock::FreezeUtcForTests(deadline - 90 * kTicksPerMinute);
  s.Run(1.1f);
  EXPECT_EQ(s.Banner().timeLabel->text(), "01:30:00");
  // One second past the deadline the text stops at zeros and does not go negative.
  Clock::FreezeUtcForTests(deadline + kTicksPerSecond);
  s.Run(1.1f);
  EXPECT_EQ(s.Banner().timeLabel->text(), "00:00:00");
  EXPECT_TRUE(s.Banner().isCompleteCheck);
  EXPECT_FALSE(s.Banner().gameObject()->activeSelf()) << "the group hid it";
  // The handler is called directly although the banner is hidden; once expired it must open
  // nothing.
  s.Banner().OnClick();
  EXPECT_EQ(s.Banner().popupOpens, 0);
}

TEST(ChallengePackage, NotInTheFirstGroupNorOnceBought) {
  {
    // Each scene has its own block, so it is torn down before the next one is built.
    ScreenScene fresh;
    fresh.Open();
    EXPECT_FALSE(fresh.group().packageBanner->gameObject()->activeSelf());
  }
  {
    PackageScene unsold;
    auto& rows = DataManager::Instance()->exportShopPackageList;
    // The list belongs to the shared DataManager, so the rows are kept and put back below. The
    // check in between is an EXPECT, which goes on after a failure, so the restore is still
    // reached.
    const auto kept = rows;
    std::erase_if(rows, [](const ExportShopPackage& p) { return p.sid == UIChallengePackageBanner::PACKAGE_ITEM_ID; });
    unsold.Open();
    EXPECT_FALSE(unsold.Banner().gameObject()->activeSelf()) << "no contents, no banner";
    rows = kept;
  }
  PackageScene s;
  // The purchase is recorded before opening, when the banner's visibility is decided.
  s.app().UserItem().AddPurchaseItem(UIChallengePackageBanner::PACKAGE_ITEM_ID, true);
  s.Open();
  EXPECT_FALSE(s.Banner().gameObject()->activeSelf());
}

TEST(ChallengePackage, TheOfferCountsDownStaysOpenAndClosesWithOkOnceTaken) {
  PackageScene s;
  OfferDesk desk;
  s.Open();
  ASSERT_TRUE(s.Banner().gameObject()->activeSelf());
  // Under an hour the label shows minutes and seconds, so 59 seconds give "00m 59s".
  Clock::FreezeUtcForTests(s.app().ChallengePackageLimitedTimeUTC - 59 * kTicksPerSecond);
  s.Banner().OnClick();
  auto* offer = dynamic_cast<UIPopupChallengePackage*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(offer, nullptr);
  s.Run(0.1f);
  EXPECT_EQ(offer->timeLabel->text(), "00m 59s");
  // rfind with position 0 can match at the very start alone, which makes this a test for a prefix.
  EXPECT_EQ(offer->pointLabel->text().rfind("      ", 0), 0u) << "six spaces lead the amounts";
  Clock::FreezeUtcForTests(s.app().ChallengePackageLimitedTimeUTC + kTicksPerSecond);
  s.Run(1.5f);
  EXPECT_EQ(offer->timeLabel->text(), "00m 00s");
  // Unlike the banner, the open offer survives its deadline, and its price button still sends the
  // request.
  EXPECT_EQ(UIPopupBase::CurrentPopup(), offer) << "stays open";
  offer->OnClickBtnPrice();
  EXPECT_EQ(desk.asks, 1);
  OfferDesk::Answer(false, UIChallengePackageBanner::PACKAGE_ITEM_ID);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), offer) << "a failed purchase keeps it";
  // Read after the failed answer, so a rise can come from the successful one only.
  const int stars = s.screen->refreshStarCount;
  OfferDesk::Answer(true, UIChallengePackageBanner::PACKAGE_ITEM_ID);
  s.Run(0.8f);
  EXPECT_NE(UIPopupBase::CurrentPopup(), offer);
  EXPECT_GT(s.screen->refreshStarCount, stars) << "the counters count up on Ok";
}

TEST(ChallengePackage, NinetyMinutesLeftReadsInHoursAndMinutes) {
  PackageScene s;
  s.Open();
  Clock::FreezeUtcForTests(s.app().ChallengePackageLimitedTimeUTC - 90 * kTicksPerMinute);
  s.Banner().OnClick();
  auto* offer = dynamic_cast<UIPopupChallengePackage*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(offer, nullptr);
  s.Run(0.1f);
  // From an hour up the label changes to hours and minutes and drops the seconds.
  EXPECT_EQ(offer->timeLabel->text(), "01h 30m");
}

namespace {

// The flags and points are written before Open, since opening the screen decides whether a script
// starts. start picks the start script; otherwise it counts as seen and the clear script is next.
// help stays null when no script opens.
struct TutorialScene : ScreenScene {
  UIPopupHelpChallenge* help = nullptr;
  explicit TutorialScene(bool start, int points) {
    record().isTutorialStart = !start;
    record().isTutorialClear = false;
    record().challengePoint = points;
    Open();
    help = dynamic_cast<UIPopupHelpChallenge*>(UIPopupBase::GetPopupTagName("ui_popup_helpchallenge"));
  }
  // Confirms one step and runs 0.7 s, so the next step is in place on return. It needs a help
  // popup, which the tests assert first.
  void Ok() {
    help->OnClickBtnOk();
    Run(0.7f);
  }
};

}  // namespace

TEST(ChallengeTutorial, TheStartScriptLiftsTheTopInformationAndPutsItBack) {
  TutorialScene s(true, 0);
  ASSERT_NE(s.help, nullptr);
  s.Run(1.6f);
  engine::Transform* home = &s.screen->top->transform();
  // The "?" stands in for a missing text, so the comparison fails and an empty optional is not
  // read.
  EXPECT_EQ(s.help->ui_text->text(), FoundationTables::GameText().GetGameText("help_challenge_start1").value_or("?"));
  EXPECT_TRUE(s.help->OnKeyBack()) << "the back key is taken";
  s.help->OnClickBackgroundPopup();
  EXPECT_EQ(UIPopupBase::CurrentPopup(), s.help) << "neither closes it";
  // The first Ok hangs the information panel under the overlay, the second returns it to its
  // parent, and the last two lead to the end of the script.
  s.Ok();
  EXPECT_EQ(s.screen->infoBGTr->transform().parent(), &s.help->transform());
  EXPECT_TRUE(s.help->OnKeyBack());
  s.Ok();
  EXPECT_EQ(s.screen->infoBGTr->transform().parent(), home);
  s.Ok();
  s.Ok();
  s.Run(0.6f);
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_helpchallenge"), nullptr);
  // Only the start script's flag is set, so the clear script is still to come.
  EXPECT_TRUE(s.record().isTutorialStart);
  EXPECT_FALSE(s.record().isTutorialClear);
}

TEST(ChallengeTutorial, TheClearScriptWaitsForAPointThenLeadsIntoTheShop) {
  {
    TutorialScene none(false, 0);
    EXPECT_EQ(none.help, nullptr) << "no point, no clear script";
  }
  TutorialScene s(false, 1);
  ASSERT_NE(s.help, nullptr);
  s.Run(1.6f);
  s.Ok();
  // At this step the icon's parent is already the overlay, so home holds the lifted place and not
  // the original one.
  engine::Transform* home = s.screen->shopObjTr->transform().parent();
  EXPECT_EQ(home, &s.help->transform()) << "the shop icon is lifted";
  // The shop icon's own handler still opens the shop, and the overlay hears the tap.
  UIButtonEvent::Get(s.screen->btnShop.get())->OnClick();
  // The icon goes back soon after the tap, while the overlay needs longer to return on top of the
  // shop.
  s.Run(0.1f);
  EXPECT_NE(s.screen->shopObjTr->transform().parent(), &s.help->transform());
  s.Run(1.5f);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), s.help) << "on top of the shop";
  EXPECT_NE(UIPopupBase::GetPopupTagName("ui_popup_challenge_shop"), nullptr);
  s.Ok();
  s.Run(0.6f);
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_helpchallenge"), nullptr);
  EXPECT_TRUE(s.record().isTutorialClear);
  // The overlay adds its own tap handler while it waits. One left behind would make this count 2.
  EXPECT_EQ(UIButtonEvent::Get(s.screen->btnShop.get())->onClickEvent.size(), 1u) << "its own handler alone";
}

TEST(ChallengeTutorial, AShopThatDoesNotOpenCannotStrandTheScreen) {
  TutorialScene s(false, 1);
  ASSERT_NE(s.help, nullptr);
  s.Run(1.6f);
  s.Ok();
  // Calls the overlay's handler alone. The icon's own handler never runs, so no shop appears.
  s.help->OnClickTargetObject();  // a tap that opened nothing
  // After this wait the script gives up by itself, removes the overlay and returns the icon to its
  // menu.
  s.Run(2.6f);
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_helpchallenge"), nullptr);
  EXPECT_EQ(s.screen->shopObjTr->transform().parent(), &s.screen->bot->transform().Find("MenuIcon")->gameObject()->transform());
}
