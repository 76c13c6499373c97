/*
 * Runs the delivery depot on a whole farm, from the quest that reveals it to the bikes leaving
 * with orders. Each test builds a FarmRig, with any delivery record set before the map loads, then
 * calls DeliveryIconCheck, which settles what is shown, and lets frames pass while shows and clips
 * run. The record's isFirstClick and isAniShow mark how far the player has come: the camera's
 * visit, then the entrance on the first tap, after which a tap opens the popup directly.
 */
#include <gtest/gtest.h>

#include "depot_rig.h"
#include "app/sound/sound_manager.h"
#include "engine/audio/audio_source.h"

namespace cardstead {
namespace {

using depot_test::FarmRig;

// The depot past quest 15 with its first show already seen and orders out as given.
void Orders(AppManager& app, const std::vector<int>& out, int quinn) {
  UserFarmDelivery& d = app.UserFarmDelivery();
  // With both flags set, neither the camera's visit nor the entrance runs, so the bikes stand
  // there from the first DeliveryIconCheck.
  d.isFirstClick = d.isAniShow = true;
  // Four fresh slots replace whatever was there, so the indices in `out` have to lie between 0 and
  // 3; the write below does not check them.
  d.rewardList.assign(4, {});
  for (int i : out) d.rewardList[static_cast<size_t>(i)].curState = DeliveryRewardState::IN_DELIVERY;
  d.quinnDeliveryIndex = quinn;
}

TEST(FarmDepot, ShowsFromQuestSixteenWithItsFirstShowOnce) {
  {
    // The inner block ends this farm before the next one is built, since both rigs register a
    // lobby and work on the same singletons.
    FarmRig r(15);
    r.farm->DeliveryIconCheck(true);
    ASSERT_NE(r.depot(), nullptr);
    EXPECT_FALSE(r.depot()->IsIconShown());
    EXPECT_FALSE(r.depot()->IsBuildingShown());
    r.Run(1);
    EXPECT_FALSE(r.delivery().isFirstClick);
  }
  FarmRig r(16);
  r.farm->DeliveryIconCheck(true);
  EXPECT_TRUE(r.depot()->IsIconShown());
  EXPECT_TRUE(r.depot()->IsBuildingShown());
  r.Frame();
  EXPECT_FALSE(r.lobby.canTouch) << "the camera's visit holds the lobby";
  EXPECT_FALSE(r.farm->IsCanControl());
  r.Run(1);
  EXPECT_TRUE(r.delivery().isFirstClick);
  EXPECT_TRUE(r.lobby.canTouch);
  EXPECT_TRUE(r.farm->IsCanControl());
  EXPECT_FLOAT_EQ(r.farm->GetFarmCameraZoom()->CurrentZoom(), 1.7f);
  // Shown again: no second visit, and the bikes wait for the first tap.
  r.farm->GetFarmCameraZoom()->SetCurrentZoom(1);
  // The zoom was just set back to 1, so a second visit would betray itself by moving it towards
  // 1.7 again.
  r.farm->DeliveryIconCheck(true);
  EXPECT_FALSE(r.depot()->IsShowRunning());
  r.Run(1);
  EXPECT_FLOAT_EQ(r.farm->GetFarmCameraZoom()->CurrentZoom(), 1.0f);
  ASSERT_NE(r.bikes(), nullptr);
  EXPECT_FALSE(r.bikes()->IsOn(BikeKind::QUINN));
  EXPECT_FALSE(r.bikes()->IsOn(BikeKind::RIDER));
}

TEST(FarmDepot, BikesOutOnOrdersAreHidden) {
  struct Case {
    const char* name;
    std::vector<int> out;
    int quinn;
    bool quinnOn, riderOn;
  };
  // Quinn's order takes only its own bike; the rider's bike goes when some other slot is out. In
  // the last row slot 1 is Quinn's and slot 2 a rider's, so both are hidden. With {2} and Quinn at
  // 2 no slot is left over, and the rider stays.
  const Case cases[] = {
      {"nothing out", {}, -1, true, true},
      {"the Quinn order out", {2}, 2, false, true},
      {"two riders out", {0, 3}, -1, true, false},
      {"both out", {1, 2}, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FarmRig r(30, [&](AppManager& app) { Orders(app, c.out, c.quinn); });
    r.farm->DeliveryIconCheck(true);
    ASSERT_NE(r.bikes(), nullptr);
    EXPECT_EQ(r.bikes()->IsOn(BikeKind::QUINN), c.quinnOn);
    EXPECT_EQ(r.bikes()->IsOn(BikeKind::RIDER), c.riderOn);
    if (c.quinnOn) {
      EXPECT_EQ(r.bikes()->CurrentAni(BikeKind::QUINN), BikeAniKind::IDLE);
    }
  }
}

TEST(FarmDepot, TouchPlaysOnlyFromIdleWithItsSoundAtMostEveryHalfSecond) {
  FarmRig r(30, [](AppManager& app) { Orders(app, {}, -1); });
  r.farm->DeliveryIconCheck(true);
  AgDeliveryBike* bikes = r.bikes();
  ASSERT_NE(bikes, nullptr);
  engine::AudioSource* source = SoundManager::Instance()->EffectSource();
  ASSERT_NE(source, nullptr);
  r.Run(1);
  // The effect source is shared by the whole game and may have played already, so the taps are
  // measured against this count and not against zero.
  const int before = source->oneShotCount();
  bikes->OnClick();
  EXPECT_EQ(bikes->CurrentAni(BikeKind::QUINN), BikeAniKind::TOUCH);
  EXPECT_EQ(bikes->CurrentAni(BikeKind::RIDER), BikeAniKind::TOUCH);
  EXPECT_EQ(source->oneShotCount(), before + 1) << "one sound for both bikes";
  const float first = bikes->soundPlayTime;
  bikes->OnClick();
  EXPECT_EQ(source->oneShotCount(), before + 1) << "a tap during the touch is dropped";
  // 0.4 seconds is long enough for the touch clip to end but under the half second between sounds,
  // so the next tap moves the bikes in silence.
  r.Run(0.4f);
  EXPECT_EQ(bikes->CurrentAni(BikeKind::QUINN), BikeAniKind::IDLE) << "back to idle after the clip";
  bikes->OnClick();
  EXPECT_EQ(bikes->CurrentAni(BikeKind::QUINN), BikeAniKind::TOUCH);
  EXPECT_EQ(bikes->soundPlayTime, first) << "too soon for another sound";
  // Together with the 0.4 seconds above this makes 0.9 since the first sound, which is past the
  // limit.
  r.Run(0.5f);
  bikes->OnClick();
  EXPECT_GT(bikes->soundPlayTime, first + 0.5f) << "the sound plays again later";

  // Leaving, then coming back: taps wait for the bike to be idle again.
  r.Run(0.6f);
  bikes->PlayAni(BikeKind::QUINN, BikeAniKind::ACTION, {});
  bikes->OnClick();
  EXPECT_EQ(bikes->CurrentAni(BikeKind::QUINN), BikeAniKind::ACTION);
  EXPECT_EQ(bikes->CurrentAni(BikeKind::RIDER), BikeAniKind::TOUCH);
  r.Run(3);
  bikes->OnClick();
  EXPECT_EQ(bikes->CurrentAni(BikeKind::QUINN), BikeAniKind::ACTION) << "ACTION stays after its clip";
  bikes->PlayAni(BikeKind::QUINN, BikeAniKind::OFF, {});
  bikes->OnClick();
  EXPECT_FALSE(bikes->IsOn(BikeKind::QUINN)) << "a tap never wakes a bike put away";
  int ins = 0;
  // IN switches the bike on at once, then calls back a single time when its clip ends and drops to
  // IDLE. Without that return to IDLE the bike would refuse every later tap.
  bikes->PlayAni(BikeKind::QUINN, BikeAniKind::IN, [&] { ++ins; });
  EXPECT_TRUE(bikes->IsOn(BikeKind::QUINN));
  r.Run(2);
  EXPECT_EQ(ins, 1);
  EXPECT_EQ(bikes->CurrentAni(BikeKind::QUINN), BikeAniKind::IDLE);
}

TEST(FarmDepot, AHiddenDepotReportsCompletionAtOnceAndTheZoomEffectPlaysOncePerRequest) {
  FarmRig r(30, [](AppManager& app) { Orders(app, {}, -1); });
  r.farm->DeliveryIconCheck(true);
  AgDeliveryBike* bikes = r.bikes();
  ASSERT_NE(bikes, nullptr);
  // The request is used up by the next ACTION: the first one raises zoomEffects to 1, and the
  // second, further down, leaves it there.
  r.farm->SetRiderActionEffect(true);
  int done = 0;
  r.farm->PlayBikeAni(BikeKind::QUINN, BikeAniKind::ACTION, [&] { ++done; });
  EXPECT_EQ(bikes->zoomEffects, 1);
  EXPECT_EQ(done, 0);
  r.Run(0.5f);
  // IsTouchUsed is true while input is accepted, so false here means that the player is locked out
  // until the effect ends.
  EXPECT_FALSE(AppManager::Instance()->IsTouchUsed()) << "the zoom effect holds the input";
  r.Run(4.5f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(AppManager::Instance()->IsTouchUsed());
  EXPECT_FLOAT_EQ(r.farm->GetFarmCameraZoom()->CurrentZoom(), 1.0f);
  r.farm->PlayBikeAni(BikeKind::QUINN, BikeAniKind::IN, {});
  r.farm->PlayBikeAni(BikeKind::QUINN, BikeAniKind::ACTION, {});
  EXPECT_EQ(bikes->zoomEffects, 1) << "no effect without a new request";

  // Hidden at quest 15 and below: the request is kept, nothing plays, the caller goes on.
  r.farm->SetLastBuildID(15);
  r.farm->DeliveryIconCheck(true);
  EXPECT_FALSE(r.depot()->IsBuildingShown());
  r.farm->PlayBikeAni(BikeKind::RIDER, BikeAniKind::ACTION, [&] { ++done; });
  // The count goes from 1 to 2 with no frame run in between, so the callback comes from inside
  // PlayBikeAni. A caller that waits for it would otherwise hang on a hidden depot.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(bikes->CurrentAni(BikeKind::RIDER), BikeAniKind::ACTION);
}

TEST(FarmDepot, TheFirstTapPlaysTheEntranceAndTheStoryThenOpensTheDelivery) {
  // Only isFirstClick is set, which is the state between the camera's visit and the first tap.
  FarmRig r(16, [](AppManager& app) { app.UserFarmDelivery().isFirstClick = true; });
  r.farm->DeliveryIconCheck(false);
  EXPECT_FALSE(r.depot()->IsBuildingShown()) << "hidden until the first tap after the first show";
  r.lobby.canTouch = false;
  r.farm->OnClickDelivery();
  r.Run(0.2f);
  EXPECT_FALSE(r.depot()->IsShowRunning()) << "nothing while the lobby refuses touches";
  r.lobby.canTouch = true;
  r.depot()->onClick();
  EXPECT_TRUE(r.depot()->IsBuildingShown());
  EXPECT_TRUE(r.depot()->IsIconShown());
  EXPECT_FALSE(r.lobby.canTouch);
  ASSERT_TRUE(r.RunUntil([&] { return r.delivery().isAniShow; }, 3));
  EXPECT_TRUE(r.bikes()->IsOn(BikeKind::QUINN));
  EXPECT_TRUE(r.bikes()->IsOn(BikeKind::RIDER));
  // The rig still answers popups with Ok, and that is what carries the story through to the
  // delivery popup.
  ASSERT_TRUE(r.RunUntil([&] { return r.lobby.deliveryPopups == 1; }, 30));
  // Frame notes a popup before it steps the engine, so one that opened during the last step
  // reaches the list only now.
  r.Frame();
  EXPECT_EQ(r.Count("ui_popup_scenario"), 1);
  EXPECT_EQ(r.popups.back(), "ui_popup_farmdelivery");
  EXPECT_FALSE(r.lobby.manageTutorial);
  EXPECT_TRUE(r.lobby.canTouch);
  EXPECT_TRUE(r.delivery().isAniShow);
}

TEST(FarmDepot, ATapAfterTheEntranceOpensTheDeliveryAndItsClosePlaysTheBikes) {
  FarmRig r(30, [](AppManager& app) { Orders(app, {}, -1); });
  r.farm->DeliveryIconCheck(true);
  // Otherwise Frame would press Ok on the delivery popup as soon as it takes input.
  r.answer = false;
  r.farm->OnClickDelivery();
  auto* popup = dynamic_cast<UIPopupFarmDelivery*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(r.RunUntil([&] { return !popup->IsPopupTweening() && popup->IsCanTouch(); }, 3));
  // The Quinn order left while the popup was open, and a rider.
  r.delivery().rewardList[1].curState = DeliveryRewardState::IN_DELIVERY;
  r.delivery().quinnDeliveryIndex = 1;
  r.delivery().rewardList[2].curState = DeliveryRewardState::IN_DELIVERY;
  // These two fields tell the close handler which bikes to send off, and they agree with the
  // record set above: slot 1 for Quinn, slot 2 for the rider.
  popup->playQuinnOutAni = true;
  popup->playRiderOutIdx = 2;
  ASSERT_TRUE(popup->onPopupMessage);
  // The handler is called directly, with no button pressed, and has to close the popup itself; a
  // second later no popup may be left.
  popup->onPopupMessage(popup);
  r.Run(1);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), nullptr);
  EXPECT_EQ(r.bikes()->CurrentAni(BikeKind::QUINN), BikeAniKind::ACTION);
  EXPECT_EQ(r.bikes()->CurrentAni(BikeKind::RIDER), BikeAniKind::ACTION);
  EXPECT_EQ(r.bikes()->zoomEffects, 0) << "the farm's own close plays no zoom";
  EXPECT_EQ(r.lobby.riderChecks, 1);
}

}  // namespace
}  // namespace cardstead
