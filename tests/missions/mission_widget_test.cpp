// The lobby's daily-mission widget on the real lobby tree: its placing, pictures, claims,
// give-ups and the ad bubble once the day is cleared.
#include <gtest/gtest.h>

#include <set>

#include "../lobby/lobby_fixture.h"
#include "farm/farm_manager.h"
#include "missions/widget/ui_daily_mission.h"
#include "missions_fixture.h"
#include "ui/ui_popup_base.h"

using namespace cardstead;
using missions_test::Mission;

namespace {

// The missions have to be in the user data before Build, so the base is constructed with false and
// the constructor calls Build itself once host, tutorial and day are set. widget is null if the
// tree has no such node.
struct WidgetLobby : lobby_test::LobbyScene {
  missions_test::FakeMissionsHost host;
  UIDailyMission* widget = nullptr;

  explicit WidgetLobby(std::vector<DailyMissionData> missions) : lobby_test::LobbyScene(false) {
    SetMissionsHost(&host);
    app().Usertutorial()._start = true;
    app().Usertutorial().startFlow = START_FLOW_STEP::FINISH;
    UserDailyMissionData& daily = app().UserDailyMission();
    daily.currentDailyMission = std::move(missions);
    daily.initTime = host.now + kTicksPerHour;  // no rollover today
    Build();
    ui->isCanTouch = true;
    engine::GameObject* node = Find("DailyMission");
    widget = node ? node->GetComponent<UIDailyMission>() : nullptr;
    // OnClickBot does nothing while the widget enters, so the tests get the widget only after that
    // is over.
    Run(1.5f);  // the entrance
  }
  UserDailyMissionData& daily() { return app().UserDailyMission(); }
};

// Ten open missions of distinct kinds, the first `claimed` of them claimed.
std::vector<DailyMissionData> Day(std::initializer_list<bool> claimed) {
  std::vector<DailyMissionData> list;
  for (int i = 0; i < UserDailyMissionData::kMissionCount; ++i) {
    DailyMissionData m = Mission(static_cast<DAILYMISSION_TYPE>(i + 1), 0, 3);
    m.type = ITEM_TYPE::COIN;
    m.rewardCount = 100;
    list.push_back(m);
  }
  size_t i = 0;
  for (bool c : claimed) {
    if (c) {
      list[i].currentCount = list[i].descCount;
      list[i].getReward = true;
    }
    ++i;
  }
  return list;
}

TEST(MissionWidget, ShownSlotsStackUpwardFromZeroAndClaimedOnesHide) {
  // Heights go up in steps of 128 and count only shown slots: with the middle one claimed, slot 2
  // takes the second place at 128 instead of 256.
  struct Case {
    std::initializer_list<bool> claimed;
    std::array<float, 3> heights;  // -1 hidden
  } cases[] = {{{false, false, false}, {0, 128, 256}},
               {{true, false, false}, {-1, 0, 128}},
               {{false, true, false}, {0, -1, 128}},
               {{true, true, false}, {-1, -1, 0}}};
  for (const Case& c : cases) {
    WidgetLobby lobby(Day(c.claimed));
    ASSERT_NE(lobby.widget, nullptr) << "the lobby tree holds the widget";
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const UIDailyMission::Slot& s = lobby.widget->slot(i);
      if (c.heights[static_cast<size_t>(i)] < 0) {
        EXPECT_FALSE(s.root->activeSelf());
        continue;
      }
      ASSERT_TRUE(s.root->activeSelf());
      EXPECT_FLOAT_EQ(s.root->transform().localPosition().y, c.heights[static_cast<size_t>(i)]);
      EXPECT_FLOAT_EQ(s.bg->transform().localPosition().x, 0) << "entered";
    }
    EXPECT_TRUE(lobby.Find("DailyMission/Panel")->activeSelf());
    EXPECT_FALSE(lobby.Find("DailyMission/ADs")->activeSelf());
  }
}

TEST(MissionWidget, PicturesNeverRepeatAndAFullCastStillAnswers) {
  WidgetLobby lobby(Day({}));
  std::set<std::string> pictures;
  for (int i = 0; i < 3; ++i) {
    // Building the lobby gave each shown slot its picture; the set then drops repeats, so three
    // entries mean three different ones.
    const auto& icon = lobby.daily().currentDailyMission[static_cast<size_t>(i)].charIcon;
    ASSERT_TRUE(icon.has_value());
    pictures.insert(*icon);
  }
  EXPECT_EQ(pictures.size(), 3u);
  // The whole cast is in use here, so no unused picture is left to pick: GetName must still return
  // a listed name, and a repeat is allowed.
  std::vector<DailyMissionData> all(8);
  for (size_t i = 0; i < all.size(); ++i) all[i].charIcon = CDailyChar::Names()[i];
  const std::string ninth = CDailyChar::GetName(all);
  EXPECT_NE(std::find(CDailyChar::Names().begin(), CDailyChar::Names().end(), ninth), CDailyChar::Names().end());
}

TEST(MissionWidget, ACoinClaimPaysItsItemInEightStepsAndNoPoints) {
  auto day = Day({});
  day[1].currentCount = day[1].descCount;
  day[1].rewardCount = 1000;
  WidgetLobby lobby(day);
  // A farm with nothing left to build: the claim's build check ends at once.
  if (FarmManager* farm = FarmManager::Instance()) farm->nextBuildObject = {};
  // Baselines are read after the lobby is up, so the checks see only what the claim itself
  // changes.
  const int coins = lobby.app().UserItem().coins;
  const int points = lobby.daily()._dailyPoint;
  const int achievements = lobby.app().achievementUpdates;
  EXPECT_TRUE(lobby.widget->slot(1).rewardBtnSpr->hasCollider) << "only a finished mission's button answers";
  EXPECT_FALSE(lobby.widget->slot(0).rewardBtnSpr->hasCollider);
  lobby.widget->OnClickMission1();  // open: nothing
  EXPECT_FALSE(lobby.daily().currentDailyMission[0].getReward);
  lobby.widget->OnClickMission2();
  // Mark and payment both happen inside the press, before any frame runs, so the coin flight only
  // shows money already paid.
  EXPECT_TRUE(lobby.daily().currentDailyMission[1].getReward);
  EXPECT_EQ(lobby.app().UserItem().coins, coins + 1000);
  EXPECT_EQ(lobby.daily()._dailyPoint, points) << "the widget adds no points";
  EXPECT_EQ(lobby.app().achievementUpdates - achievements, 1);
  EXPECT_TRUE(lobby.ui->isGetReward);
  lobby.widget->OnClickMission2();  // a second press while the slide runs, or after: nothing
  EXPECT_EQ(lobby.app().UserItem().coins, coins + 1000);
  lobby.Run(2);
  std::vector<int> steps;
  // 1000 / 8 = 125, so the counter passes coins + 125, coins + 250 and so on, and its last step
  // equals the balance paid at the press.
  for (int k = 1; k <= 8; ++k) steps.push_back(coins + 125 * k);
  EXPECT_EQ(lobby.widget->coinSteps, steps);
  EXPECT_FALSE(lobby.widget->slot(1).root->activeSelf()) << "the claimed slot leaves";
  EXPECT_FLOAT_EQ(lobby.widget->slot(0).root->transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(lobby.widget->slot(2).root->transform().localPosition().y, 128) << "slid down from 256";
  EXPECT_FALSE(lobby.widget->isCallFarmBuild);
  EXPECT_FALSE(lobby.widget->_isClickReward);
}

TEST(MissionWidget, GivingUpPaysNothingAndTheClearedDayBringsTheAdBubble) {
  auto day = Day({true, true, true, true, true, true, true, true, true, false});
  // 1 of 3: started but unfinished, so the give-up has a count to fill and no reward to claim.
  day[9].currentCount = 1;
  // The widget shows only the first three: move the open one there.
  std::swap(day[0], day[9]);
  WidgetLobby lobby(day);
  const int coins = lobby.app().UserItem().coins;
  const int achievements = lobby.app().achievementUpdates;
  // Giving up goes through a question box. The first round cancels and the second confirms, and
  // the box is fetched anew because the first one has closed.
  lobby.widget->OnClickGiveup1();
  UIPopupBase* box = UIPopupBase::CurrentPopup();
  ASSERT_NE(box, nullptr) << "asks first";
  lobby.Run(1);
  box->OnPopupCancel();
  lobby.Run(1);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0) << "cancelled and closed";
  EXPECT_TRUE(lobby.ui->isCanTouch);
  EXPECT_FALSE(lobby.daily().currentDailyMission[0].getReward) << "cancel keeps it";
  lobby.widget->OnClickGiveup1();
  box = UIPopupBase::CurrentPopup();
  ASSERT_NE(box, nullptr);
  lobby.Run(1);
  box->OnPopupOk();
  lobby.Run(1);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0) << "answered and closed";
  const DailyMissionData& given = lobby.daily().currentDailyMission[0];
  // Giving up fills the count from 1 to 3 and sets getReward, the same end state as a claim but
  // with no coins. That is why the all-clear check below counts this mission as done.
  EXPECT_TRUE(given.getReward);
  EXPECT_EQ(given.currentCount, given.descCount);
  EXPECT_EQ(lobby.app().UserItem().coins, coins);
  EXPECT_EQ(lobby.app().achievementUpdates, achievements) << "no reports";
  EXPECT_TRUE(lobby.daily().DailyMissionAllclearCheck());
  lobby.Run(2);
  EXPECT_TRUE(lobby.Find("DailyMission/ADs")->activeSelf()) << "the day is cleared";
  EXPECT_FALSE(lobby.Find("DailyMission/Panel")->activeSelf());
  EXPECT_FLOAT_EQ(lobby.Find("DailyMission/ADs/Bg")->transform().localPosition().x, 0);
}

TEST(MissionWidget, PressesWaitForTheLobbyAndTheEntrance) {
  auto day = Day({});
  day[0].currentCount = day[0].descCount;
  WidgetLobby lobby(day);
  // Slot 0 is finished, so the touch flag is the one thing holding its claim back.
  lobby.ui->isCanTouch = false;
  lobby.widget->OnClickMission1();
  lobby.widget->OnClickBot();
  EXPECT_FALSE(lobby.daily().currentDailyMission[0].getReward);
  EXPECT_FALSE(lobby.widget->missionOn);
  lobby.ui->isCanTouch = true;
  // Starts the entrance again, with touch now on, so the refused press can only come from the
  // entrance.
  lobby.widget->DailyMissionOn();
  lobby.widget->OnClickBot();
  EXPECT_FALSE(lobby.widget->missionOn) << "during the entrance";
  lobby.Run(1.5f);
  lobby.widget->OnClickBot();
  EXPECT_TRUE(lobby.widget->missionOn);
  lobby.Run(0.5f);
  EXPECT_TRUE(lobby.widget->slot(0).bubble->activeSelf());
  EXPECT_FALSE(lobby.widget->slot(0).giveUp->activeSelf()) << "a finished mission is not given up";
  EXPECT_TRUE(lobby.widget->slot(1).giveUp->activeSelf());
  // Half a second has passed since the press; four more go beyond the 3 s after which the bubbles
  // close and missionOn falls back.
  lobby.Run(4);
  EXPECT_FALSE(lobby.widget->slot(0).bubble->activeSelf()) << "closed after 3 s";
  EXPECT_FALSE(lobby.widget->missionOn);
}

}  // namespace
