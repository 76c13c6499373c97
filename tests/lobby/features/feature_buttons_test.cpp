/*
 * Taps the lobby's feature buttons and answers the popups they open, checking what each answer
 * grants, starts or leaves alone. FeatureScene finds a popup by its name: Open counts the copies
 * on the stack and Answer closes one with a message and a param. Some buttons obey isCanTouch and
 * the random box waits for its idle clip, so a test sets those flags before it taps.
 */
#include <gtest/gtest.h>

#include "farm/feature_popups.h"
#include "missions/manage/ui_popup_mission_manage.h"
#include "lobby/features/features_fixture.h"

using namespace cardstead;
using features_test::FeatureScene;

TEST(RandomBox, TheFirstTapShowsTheStoryAndAGiftlessCloseOpensNoRewardOrRespawn) {
  FeatureScene s;
  s.ui->_randomBox.idle = true;
  s.ui->OnClickRandomBox();
  ASSERT_EQ(s.Open("ui_popup_scenario"), 1) << "the random box's story first";
  EXPECT_EQ(s.Open("ui_popup_randombox"), 0);
  s.Answer("ui_popup_scenario", UIPopupMsg::Ok);
  EXPECT_TRUE(s.app().UserInfo().userRandomBox._isShowScenario);
  // No second tap is made here: closing the story opens the box by itself.
  ASSERT_EQ(s.Open("ui_popup_randombox"), 1) << "the story's end taps again";

  // The param carries the gift, and 0 means none, so neither the reward popup nor the respawn
  // timer may start.
  s.Answer("ui_popup_randombox", UIPopupMsg::Cancel, 0);
  EXPECT_EQ(s.Open("ui_popup_random_reward_item"), 0);
  EXPECT_FALSE(s.ui->_randomboxRespawnProc.running());

  // The box takes a tap only while idle, so the flag is set again for the second one.
  s.ui->_randomBox.idle = true;
  s.ui->OnClickRandomBox();
  EXPECT_EQ(s.Open("ui_popup_scenario"), 0) << "the story shows once";
  s.Answer("ui_popup_randombox", UIPopupMsg::Ok, 1);
  EXPECT_EQ(s.Open("ui_popup_random_reward_item"), 1);
  EXPECT_TRUE(s.ui->_randomboxRespawnProc.running());
  // The next box comes 60 minutes after the gift was taken.
  EXPECT_EQ(s.app().UserInfo().userRandomBox._nextOpenTick, AppManager::Now() + 60 * kTicksPerMinute);
}

TEST(RandomBox, ATapBeforeTheIdleClipDoesNothing) {
  FeatureScene s;
  // With the story marked as seen, the missing idle clip is the only thing that can stop the tap.
  s.app().UserInfo().userRandomBox._isShowScenario = true;
  s.ui->_randomBox.idle = false;
  s.ui->OnClickRandomBox();
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
}

TEST(HolidayEvent, OnlyACompletedLetterSetGrantsTheLooksAndTheNotice) {
  // The message is Ok every time, so only the param decides: 1 grants the looks, while 0 and 2
  // grant nothing.
  for (int param : {0, 2, 1}) {
    SCOPED_TRACE(param);
    FeatureScene s;
    s.ui->OnClickHolidayEvent();
    const std::string name = "UIString/ui_popup_stringevent_family";
    ASSERT_EQ(s.Open(name), 1);
    s.Answer(name, UIPopupMsg::Ok, param);
    UserItemData& item = s.app().UserItem();
    const bool granted = param == 1;
    EXPECT_EQ(item.IsCardDeckOwn(1193), granted);
    EXPECT_EQ(item.IsTableOwnID(169), granted);
    EXPECT_EQ(s.app().UserInfo().holidayEvent.isGetReward, granted);
    EXPECT_EQ(s.Open("ui_popup_unlocknoti"), granted ? 1 : 0);
    if (granted) {
      // The first value tells a card (true) from a table (false), and the order of the entries is
      // compared too.
      EXPECT_EQ(s.ui->lastUnlockNotice,
                (std::vector<UnlockItemInfo>{{true, 1193}, {true, 2238}, {false, 169}}));
    }
  }
}

TEST(AnimalFarm, EachAnimalNeedsItsBuildingAndNoneCountsAsTheCow) {
  struct Case {
    AnimalType animal;
    int building, step;
  };
  // NONE gives the cow's building, 30031. A value outside the enum, like 9, falls through to
  // building 0 and step 5.
  for (const Case& c : {Case{AnimalType::HORSE, 30001, 2}, Case{AnimalType::CHICKEN, 30011, 1},
                        Case{AnimalType::SHEEP, 30021, 1}, Case{AnimalType::COW, 30031, 1},
                        Case{AnimalType::NONE, 30031, 1}, Case{static_cast<AnimalType>(9), 0, 5}}) {
    EXPECT_EQ(UIManager::AnimalFarmBuilding(c.animal), std::make_pair(c.building, c.step));
  }
  FeatureScene s;
  s.ui->isCanTouch = true;
  s.ui->OnClickAnimalFarm(AnimalType::NONE, ZOO_STATE::FEEDING);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0) << "the cow farm is not built";
  // Putting the cow's building into the farm data is the only change between the refused tap and
  // the one that opens the popup.
  s.app().UserFarm().objInfoData[30031] = UserObjectInfo{30031, 1, 0, 0, 0};
  s.ui->OnClickAnimalFarm(AnimalType::NONE, ZOO_STATE::FEEDING);
  auto* zoo = dynamic_cast<UIPopupZoo*>(s.Popup("ui_popup_zoo"));
  ASSERT_NE(zoo, nullptr);
  EXPECT_EQ(zoo->OpeningState, ZOO_STATE::FEEDING);
  ASSERT_NE(s.farm->GetFarmCameraZoom(), nullptr);
  // The camera's bounds check is off while the popup is open and must come back on closing, or the
  // farm view would stay unbounded.
  EXPECT_FALSE(s.farm->GetFarmCameraZoom()->isBoundsCheck);
  s.Answer("ui_popup_zoo", UIPopupMsg::Ok, 1003);
  EXPECT_TRUE(s.farm->GetFarmCameraZoom()->isBoundsCheck);
  EXPECT_EQ(s.farm->animalAnis, (std::vector<FarmManager::Request>{{0, 3}})) << "feeding of animal 3";
}

TEST(MissionManage, AnAchievedLookAbove999IsACardElseATable) {
  // The two ids stand on either side of the limit: 1000 is announced as a card, 999 as a table.
  for (int id : {1000, 999}) {
    SCOPED_TRACE(id);
    FeatureScene s;
    s.ui->isCanTouch = true;
    s.ui->OnClickMissionManage();
    auto* popup = dynamic_cast<UIPopupMissionManage*>(s.Popup("ui_popup_missionmanage"));
    ASSERT_NE(popup, nullptr);
    // The results are written into the popup before it is answered, because the lobby reads them
    // when it closes.
    popup->AchieveCard = id;
    popup->AchievePet = 1;
    popup->AchieveObj = 5012;
    s.Answer("ui_popup_missionmanage", UIPopupMsg::Ok);
    EXPECT_EQ(s.ui->lastUnlockNotice, std::vector<UnlockItemInfo>{UnlockItemInfo(id == 1000, id)});
    EXPECT_EQ(s.Open("ui_popup_unlocknoti"), 1);
    EXPECT_EQ(s.Open("ui_popup_missionmanage"), 0);
    EXPECT_EQ(s.app().lastPetsUnlock.checkMissingPets, false);
    EXPECT_EQ(s.app().lastPetsUnlock.isSequence, true);
    EXPECT_EQ(s.farm->eventBuilds, (std::vector<FarmManager::Request>{{5012, 0}}));
  }
}

TEST(Pass, ANewSeasonOpensItsPresentationOnceThenThePlainPass) {
  FeatureScene s;
  // The flag asks for the presentation once: the first tap sets it back to 0, so the second opens
  // the pass without it.
  engine::Prefs::SetInt("NewPassStart", 1);
  s.ui->OnclickPassBtn();
  EXPECT_EQ(s.ui->newPassStarts, 1);
  EXPECT_EQ(engine::Prefs::GetInt("NewPassStart"), 0);
  s.Answer("ui_popup_lottepass", UIPopupMsg::Cancel);
  s.ui->OnclickPassBtn();
  EXPECT_EQ(s.ui->newPassStarts, 1);
  EXPECT_EQ(s.Open("ui_popup_lottepass"), 1);
}

TEST(UnguardedButtons, AFastSecondTapOpensNoSecondCopy) {
  FeatureScene s;
  struct Case {
    void (UIManager::*tap)();
    const char* popup;
  };
  // Both taps come with no frame between them, so the first must have its popup on the stack
  // before it returns. The popup is closed after each case, since all cases share one scene.
  for (const Case& c : {Case{&UIManager::OnClickWinBoxBtn, "ui_popup_winbox"},
                        Case{&UIManager::OnClickQuinnAlbumBtn, "ui_popup_quinnAlbum"},
                        Case{&UIManager::OnClickWeekendEvent, "ui_popup_weekendevent"},
                        Case{&UIManager::OnclickPassBtn, "ui_popup_lottepass"},
                        Case{&UIManager::OnClickHolidayEvent, "UIString/ui_popup_stringevent_family"}}) {
    SCOPED_TRACE(c.popup);
    (s.ui->*c.tap)();
    (s.ui->*c.tap)();
    EXPECT_EQ(s.Open(c.popup), 1);
    s.Answer(c.popup, UIPopupMsg::Cancel);
    EXPECT_EQ(s.Open(c.popup), 0);
  }
}

TEST(TouchGuards, GuardedButtonsIgnoreTapsWhileTheLobbyRefusesTouches) {
  FeatureScene s;
  s.ui->isCanTouch = false;
  // All the methods have the same type, which lets `auto` take the braced list of member pointers.
  for (auto tap : {&UIManager::OnClickCoin, &UIManager::OnClickStarBank, &UIManager::OnClickItemShop,
                   &UIManager::OnClickCardShop, &UIManager::OnClickMissionManage, &UIManager::OnClickPetCollection,
                   &UIManager::OnClickFarmManage, &UIManager::OnClickAnniversaryEvent, &UIManager::OnClickAchieve,
                   &UIManager::OnClickRecord, &UIManager::OnClickMission, &UIManager::OnClickNewYear})
    (s.ui->*tap)();
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  s.ui->isCanTouch = true;
  // Touches are allowed again, so the open popup is now the only thing that holds the coin button
  // back.
  UIPopupBase::Push(UIPopupPrefab::Ok);
  s.ui->OnClickCoin();
  EXPECT_EQ(s.Open("ui_popup_starcoin"), 0) << "the coin button also waits for no popup";
}

TEST(Delivery, OfTwoRidersOutTheOneBackFirstGetsTheCountdownAndTiesKeepTheEarlierOrder) {
  FeatureScene s;
  auto& list = s.app().UserFarmDelivery().rewardList;
  const int64_t now = AppManager::Now();
  auto order = [](int64_t finish) {
    FarmDeliveryRewardData d;
    d.curState = DeliveryRewardState::IN_DELIVERY;
    d.finishTime = finish;
    return d;
  };
  // The orders are due in 50, 2 and 2 seconds. The tie between 1 and 2 goes to the lower index, so
  // 1 gets the countdown.
  list = {order(now + 50 * kTicksPerSecond), order(now + 2 * kTicksPerSecond), order(now + 2 * kTicksPerSecond)};
  s.app().UserFarmDelivery().quinnDeliveryIndex = -1;
  s.ui->CheckDeliveryRiders();
  EXPECT_EQ(s.ui->_riderCountdownOrder, 1);
  EXPECT_FALSE(s.ui->deliveryQuinnCheckProc.running());
  // Three seconds on, orders 1 and 2 are both past due while order 0 has 47 seconds left. `list`
  // is a reference, so the changed states show in it directly.
  FeatureScene::SetClock(FeatureScene::Noon() + 3 * kTicksPerSecond);
  s.Run(0.2f);
  EXPECT_EQ(list[1].curState, DeliveryRewardState::GET_REWARD);
  // Others still out: the riders are checked again, and the one also due returns next.
  EXPECT_EQ(list[2].curState, DeliveryRewardState::GET_REWARD);
  EXPECT_EQ(list[0].curState, DeliveryRewardState::IN_DELIVERY);
  // With the other two back, the countdown passes to the one order still out.
  EXPECT_EQ(s.ui->_riderCountdownOrder, 0);
}
