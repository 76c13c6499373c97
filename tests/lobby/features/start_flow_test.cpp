/*
 * Takes the controller through the guided parts of the lobby: the start flow, the unlock notice,
 * the farm guide, the pet collection tour and the lucky finger. A test sets the player's progress
 * first, since the Check and Set calls read it to decide whether a guide is due. The guides then
 * run as routines over several frames, so Run has to follow before popups and flags are read. Open
 * popups and the controller's play flags hold other guides back, and several tests set or clear
 * them by hand.
 */
#include <gtest/gtest.h>

#include "foundation/farm_gates.h"
#include "foundation/secure_int_prefs.h"
#include "ui/ui_button_event.h"
#include "lobby/features/features_fixture.h"

using namespace cardstead;
using features_test::FeatureScene;

namespace {
const std::string kRandomBox = "Top/Randombox/Randombox_btn";
}  // namespace

TEST(StartFlow, EachStepRunsTheUnlockStepsUpToItAndTheLastFinishesTheFlow) {
  struct Case {
    START_FLOW_STEP step;
    bool lucky, luckyHelp, randomBox;
    START_FLOW_STEP after;
  };
  // Only the last row changes the stored step: FIVE_GAME_END moves on to FINISH, while the first
  // two stay where they are.
  const Case cases[] = {
      {START_FLOW_STEP::FIRST_TUTORIAL_END, false, false, false, START_FLOW_STEP::FIRST_TUTORIAL_END},
      {START_FLOW_STEP::FOUR_GAME_TUTORIAL_END, true, true, false, START_FLOW_STEP::FOUR_GAME_TUTORIAL_END},
      {START_FLOW_STEP::FIVE_GAME_END, true, true, true, START_FLOW_STEP::FINISH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    FeatureScene s;
    s.AllGamesPlayed();
    s.app().Usertutorial().startFlow = c.step;
    s.app().UserInfo().userRandomBox._nextOpenTick = -1;  // a fresh box is due
    s.ui->SetStartFlow();
    s.Run(1);
    // (The help lifts the lucky button above itself: it is reached through the controller.)
    EXPECT_EQ(s.ui->_luckyBonus.ani->gameObject()->activeInHierarchy(), c.lucky);
    EXPECT_EQ(s.Open("ui_popup_helpluckybonus"), c.luckyHelp ? 1 : 0);
    EXPECT_EQ(s.ui->_luckyFinger->activeInHierarchy(), c.luckyHelp);
    // Active also gives false for a path that is not found; the last case, which expects true,
    // shows that the path resolves.
    EXPECT_EQ(s.Active(kRandomBox), c.randomBox);
    EXPECT_EQ(s.app().Usertutorial().startFlow, c.after);
    // Repeating a step changes nothing, and the lucky help does not stack.
    s.ui->SetStartFlow();
    s.Run(0.5f);
    // The bound is "at most one" because the first case opens no help at all.
    EXPECT_LE(s.Open("ui_popup_helpluckybonus"), 1);
  }
}

TEST(StartFlow, TheLuckyHelpWaitsForATapOnTheSignAndThenCloses) {
  FeatureScene s;
  s.AllGamesPlayed();
  s.app().Usertutorial().startFlow = START_FLOW_STEP::FOUR_GAME_TUTORIAL_END;
  s.ui->SetStartFlow();
  s.Run(1);
  ASSERT_EQ(s.Open("ui_popup_helpluckybonus"), 1);
  engine::GameObject* button = s.ui->_luckyBonus.obj.get();
  ASSERT_NE(button, nullptr);
  // The button's normal parent, kept so that the lift above the help and the return can both be
  // told from it.
  engine::Transform* home = &s.Find("Bottom/Bg/LobbyIcon")->transform();
  EXPECT_NE(button->transform().parent(), home) << "the button is lifted above the help";
  // The tap goes through the controller's own reference, since a path below LobbyIcon no longer
  // leads to the lifted button.
  s.ui->_luckyBonus.ani->transform().Find("root/sign")->gameObject()->GetComponent<UIButtonEvent>()->OnClick();
  s.Run(1);
  EXPECT_EQ(s.Open("ui_popup_helpluckybonus"), 0);
  EXPECT_EQ(button->transform().parent(), home) << "and put back";
}

TEST(UnlockNotice, GivenEntriesComeFirstAndNothingToAnnounceOpensNothing) {
  FeatureScene s;
  // One table to announce: bought with stars, no condition, not yet shown.
  DataManager* tables = DataManager::Instance();
  // The tables belong to the shared DataManager and would reach later tests, so copies are put
  // back at the end. The checks in between are EXPECTs, which carry on after a failure and let the
  // restore run.
  const auto keepCards = tables->exportCardProperty;
  const auto keepTables = tables->exportTableProperty;
  ExportTableProperty buyable;
  buyable.id = 12;
  buyable.pricekind = CARD_PRICE_KIND::STAR;
  buyable.use = true;
  tables->exportCardProperty.clear();
  tables->exportTableProperty = {buyable};
  // Forgets any earlier announcement of table 12; otherwise it would not count as new.
  SecureIntPrefs::DeleteKey("unlocktable12");
  EXPECT_TRUE(s.ui->CheckUnlockItem(std::vector<UnlockItemInfo>{{true, 1193}, {true, 2238}}));
  EXPECT_EQ(s.ui->lastUnlockNotice,
            (std::vector<UnlockItemInfo>{{true, 1193}, {true, 2238}, {false, 12}}));
  EXPECT_EQ(s.Open("ui_popup_unlocknoti"), 1);
  s.Answer("ui_popup_unlocknoti", UIPopupMsg::Cancel);
  EXPECT_EQ(s.Open("ui_popup_unlocknoti"), 0);

  // Once confirmed, table 12 is no longer new, so neither the call without entries nor the one
  // with an empty list has something to announce.
  DataManager::ConfirmUnlockItemTable(12);
  // Emptied by hand so that the last check on it shows the two refused calls added nothing.
  s.ui->lastUnlockNotice.clear();
  EXPECT_FALSE(s.ui->CheckUnlockItem());
  EXPECT_FALSE(s.ui->CheckUnlockItem(std::vector<UnlockItemInfo>{}));
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  EXPECT_TRUE(s.ui->lastUnlockNotice.empty());
  tables->exportCardProperty = keepCards;
  tables->exportTableProperty = keepTables;
}

TEST(FarmGuides, AGuideThatFindsAPopupOpenGivesUpAndTheNextArrivalBuildsAndOpensTheFarm) {
  FeatureScene s;
  UserFarmData& farm = s.app().UserFarm();
  farm.lastBuildID = FarmGateFirstQuest(FarmGate::HORSE_FARM);
  farm.objInfoList.push_back(UserObjectInfo{30001, 1, 0, 0, 0});
  s.ui->isCanTouch = true;
  // The check still returns true with this popup open; the guide gives up only once its routine
  // runs, and then releases the touch lock.
  UIPopupBase::Push(UIPopupPrefab::Ok);
  ASSERT_TRUE(s.ui->CheckAnimalFarmTutorial());
  s.Run(0.2f);
  EXPECT_FALSE(s.ui->IsPlayManageTutorial);
  EXPECT_TRUE(s.ui->isCanTouch) << "the guide's locks are lifted";
  EXPECT_EQ(s.Open("ui_popup_helpanimalfarm"), 0);
  UIPopupBase::Clear();
  s.Run(0.2f);

  // Quest 26 with the horse farm at step 1: step 30002 is built as an upgrade, then the farm opens.
  ASSERT_TRUE(s.ui->CheckAnimalFarmTutorial());
  // The lock is taken inside the call itself, before a single frame has run.
  EXPECT_FALSE(s.ui->isCanTouch);
  s.Run(0.2f);
  ASSERT_EQ(s.Open("ui_popup_helpanimalfarm"), 1);
  EXPECT_TRUE(s.ui->IsPlayManageTutorial);
  s.ui->_farmManageBtn->transform().Find("back")->gameObject()->GetComponent<UIButtonEvent>()->OnClick();
  // The build's show runs with the popups over it answered (the hub's stand-in, the build's
  // stars); the farm opens after it.
  for (int i = 0; i < 60 * 30 && !s.Popup("ui_popup_zoo"); ++i) {
    // Popups that are still tweening or not yet taking touches are left for a later frame. The
    // loop stops at the zoo popup or after 1800 frames of 1/60 s, which is 30 seconds, so a stuck
    // guide fails the test instead of hanging it.
    if (UIPopupBase* top = UIPopupBase::CurrentPopup(); top && !top->IsPopupTweening() && top->IsCanTouch())
      top->OnPopupOk();
    s.Run(1.0f / 60);
  }
  EXPECT_EQ(s.farm->eventBuilds, (std::vector<FarmManager::Request>{{30002, 1}}));
  EXPECT_TRUE(farm.IsBuildComplete(30001, 2)) << "the build recorded the horse farm";
  EXPECT_FALSE(s.ui->IsPlayManageTutorial);
  auto* zoo = s.Popup("ui_popup_zoo");
  ASSERT_NE(zoo, nullptr);

  // Quest 47 with the horse farm at step 2: the chicken farm is next.
  EXPECT_EQ(UserFarmZoo{}.IsPlayForceGuide(farm, true), -1) << "quest 26 is too early for the chicken farm";
  farm.lastBuildID = FarmGateFirstQuest(FarmGate::CHICKEN_FARM);
  EXPECT_EQ(UserFarmZoo{}.IsPlayForceGuide(farm, true), 30011);
  EXPECT_EQ(UserFarmZoo{}.IsPlayForceGuide(farm, false), -1) << "never during the start flow";
}

TEST(PetCollectionTutorial, ATutorialNoLongerDueWhenItsWaitEndsEndsAtOnce) {
  FeatureScene s;
  s.app().UserFarm().petList = {4};
  UIPopupBase::Push(UIPopupPrefab::Ok);
  ASSERT_TRUE(s.ui->CheckPetCollectionTutorial());
  // The flag is up while the tutorial is still waiting for the popup to go, not only once its tour
  // shows.
  EXPECT_TRUE(s.ui->_isPetCollectionTutorialPlay);
  s.Run(0.5f);
  s.app().Usertutorial()._petCollection = true;  // finished elsewhere meanwhile
  UIPopupBase::Clear();
  s.Run(0.2f);
  EXPECT_FALSE(s.ui->_isPetCollectionTutorialPlay);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  EXPECT_FALSE(s.ui->CheckPetCollectionTutorial()) << "no longer due";
}

TEST(PetCollectionTutorial, RunsTheTourTheStoryAndTheCollectionThenMarksItselfDone) {
  FeatureScene s;
  s.app().UserFarm().petList = {4};
  s.ui->isCanTouch = true;
  // Starts at 1 so that the 0 at the end proves the tutorial wrote it; the default of -1 there
  // would reveal a missing key.
  SecureIntPrefs::SetInt("isfirstaddpet", 1);
  ASSERT_TRUE(s.ui->CheckPetCollectionTutorial());
  s.Run(1.2f);
  ASSERT_EQ(s.Open("ui_popup_helppetcollection"), 1);
  s.ui->OnClickPetCollection();
  EXPECT_EQ(s.Open("ui_popup_collection"), 0) << "the icon's own tap waits for the tour";
  // Unlike the direct handler call above, a tap sent through the icon's UIButtonEvent moves the
  // tour on.
  s.ui->_collectionSpr->gameObject()->GetComponent<UIButtonEvent>()->OnClick();
  s.Run(1);
  ASSERT_EQ(s.Open("ui_popup_scenario"), 1) << "the pet collection's story first";
  s.Answer("ui_popup_scenario", UIPopupMsg::Ok);
  s.Run(1);
  ASSERT_EQ(s.Open("ui_popup_collection"), 1);
  // The help is answered while the collection is still open, which must not end the tutorial;
  // closing the collection does.
  s.Answer("ui_popup_helppetcollection", UIPopupMsg::Ok);
  EXPECT_TRUE(s.ui->_isPetCollectionTutorialPlay) << "until the collection closes";
  s.Answer("ui_popup_collection", UIPopupMsg::Cancel);
  EXPECT_FALSE(s.ui->_isPetCollectionTutorialPlay);
  EXPECT_TRUE(s.app().Usertutorial()._petCollection);
  EXPECT_EQ(SecureIntPrefs::GetInt("isfirstaddpet", -1), 0);
}

TEST(LuckyTutorial, TheFingerWaitsForARunningPetTutorialAndShowsWhenItEnds) {
  FeatureScene s;
  engine::GameObject* finger = s.ui->_luckyFinger.get();
  ASSERT_NE(finger, nullptr);
  // Raised by hand in place of a real tour. The request to show the finger is made once and has to
  // outlast the wait, as it is not repeated after the flag drops.
  s.ui->_isPetCollectionTutorialPlay = true;
  s.ui->SwitchLuckyTutorial(true);
  s.Run(0.2f);
  EXPECT_FALSE(finger->activeSelf());
  s.ui->_isPetCollectionTutorialPlay = false;
  s.Run(0.1f);
  EXPECT_TRUE(finger->activeSelf());
  s.ui->SwitchLuckyTutorial(false);
  // Switching off needs no frame to take effect.
  EXPECT_FALSE(finger->activeSelf());
}
