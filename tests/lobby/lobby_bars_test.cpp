/*
 * Exercises how the lobby's bars move between their home parents and the top info panel, how
 * reward icons fly, and how the layout follows the screen size. Each test builds its own
 * LobbyScene, calls methods of the UIManager it exposes as s.ui, lets engine time pass with Run or
 * Step, then reads parents, alphas and world corners. Time only passes in those calls, so an
 * expectation right after a call describes its immediate effect. Tests that change the screen size
 * set it back to 640 x 1136 as their last step.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "foundation/date_time.h"
#include "lobby/lobby_fixture.h"

using namespace cardstead;
using lobby_test::LobbyScene;

namespace {

// Null stands for two cases: nothing at the path, or an object there without a UIWidget.
engine::UIWidget* WidgetAt(LobbyScene& s, const std::string& path) {
  engine::GameObject* go = s.Find(path);
  return go ? go->GetComponent<engine::UIWidget>() : nullptr;
}

engine::Transform* ParentOf(const engine::Ref<engine::GameObject>& go) { return go->transform().parent(); }

}  // namespace

TEST(LobbyBars, ALiftDuringTheCurrencyFadeKeepsTheBarShown) {
  LobbyScene s;
  auto* bar = s.ui->_moneyWidget->GetComponent<engine::UIWidget>();
  engine::Transform* panel = &s.ui->TopInfoPanel->transform();
  s.ui->TopBtnParentChange(panel, false);
  EXPECT_EQ(ParentOf(s.ui->_moneyWidget), panel);
  // The 3 is a delay in seconds before the fade starts. At 3.2 s the bar is partly transparent,
  // and by 3.5 s the fade has ended and the bar is home.
  s.ui->SwitchMoneyObj(false, true, 3, false);
  s.Run(3.2f);
  EXPECT_LT(bar->alpha(), 1) << "fading after its delay";
  // Lifting again in the middle of the fade has to cancel it as well as restore alpha. Were the
  // fade still running, it would lower alpha again and carry the bar home during the next second.
  s.ui->TopBtnParentChange(panel, false);
  EXPECT_FLOAT_EQ(bar->alpha(), 1);
  s.Run(1);
  EXPECT_FLOAT_EQ(bar->alpha(), 1) << "the lift stopped the fade";
  EXPECT_EQ(ParentOf(s.ui->_moneyWidget), panel);

  // The same switch-off, this time left to finish, shows that the earlier lift cancelled one fade
  // and did not block later ones.
  s.ui->SwitchMoneyObj(false, true, 3, false);
  s.Run(3.5f);
  EXPECT_EQ(ParentOf(s.ui->_moneyWidget), &s.ui->_topObj->transform()) << "home under the top bar";
  EXPECT_FLOAT_EQ(bar->alpha(), 1) << "and visible there, under any popup";
}

TEST(LobbyBars, TheChallengePointCounterShowsOnThePanelAndHidesBackHome) {
  LobbyScene s;
  engine::GameObject* counter = s.ui->_challengePointObj.get();
  auto* w = counter->GetComponent<engine::UIWidget>();
  s.ui->SwitchChallengePointObj(true, false, 2, false);
  EXPECT_TRUE(counter->activeSelf());
  EXPECT_EQ(counter->transform().parent(), &s.ui->TopInfoPanel->transform());
  EXPECT_FLOAT_EQ(w->alpha(), 1);
  s.ui->SwitchChallengePointObj(false, true, 2, false);
  // The delay is 2 s, so 2.1 s falls inside the fade and the further 0.5 s goes past its end. Only
  // then is the counter deactivated and back under _topObj.
  s.Run(2.1f);
  EXPECT_TRUE(counter->activeSelf()) << "still fading";
  s.Run(0.5f);
  EXPECT_FALSE(counter->activeSelf());
  EXPECT_EQ(counter->transform().parent(), &s.ui->_topObj->transform());
}

TEST(LobbyBars, TheMenuGroupLiftsWithOnlyFarmManageBrightAndCallsBackOnceHome) {
  LobbyScene s;
  engine::Transform* panel = &s.ui->TopInfoPanel->transform();
  s.ui->SwitchManagePanel(true, false, nullptr, 2, panel);
  EXPECT_EQ(ParentOf(s.ui->_menuIcon), panel);
  // Lifting the group dims its other buttons to 0.3 and leaves farm manage at full alpha, so the
  // return has to restore each widget's own alpha as well as the parent.
  EXPECT_FLOAT_EQ(s.ui->_shopWidget->alpha(), 0.3f);
  EXPECT_FLOAT_EQ(s.ui->_configWidget->alpha(), 0.3f);
  EXPECT_FLOAT_EQ(s.ui->_farmManageWidget->alpha(), 1);
  int done = 0;
  // The callback is tied to the end of the fade, not to the call or the end of the delay: it has
  // not run at 2.1 s and has run exactly once by 2.6 s.
  s.ui->SwitchManagePanel(false, true, [&done] { ++done; }, 2, nullptr);
  s.Run(2.1f);
  EXPECT_EQ(done, 0);
  s.Run(0.5f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ParentOf(s.ui->_menuIcon), &s.ui->_botObj->transform());
  EXPECT_FLOAT_EQ(s.ui->_shopWidget->alpha(), 1);
  EXPECT_FLOAT_EQ(s.ui->_menuIcon->GetComponent<engine::UIWidget>()->alpha(), 1);

  s.ui->LuckybonusParentChange(panel, true);
  EXPECT_FALSE(s.ui->_isCanTouchLuckyBonus) << "the lent button takes no taps";
  // A null parent means home, here _transformLobbyIcon, and it also makes the button touchable
  // again.
  s.ui->LuckybonusParentChange(nullptr, true);
  EXPECT_TRUE(s.ui->_isCanTouchLuckyBonus);
  EXPECT_EQ(ParentOf(s.ui->_luckyBonusObj), &s.ui->_transformLobbyIcon->transform());
}

TEST(LobbyBars, ThePopupRootStretchesToTallScreensOnly) {
  LobbyScene s;
  struct Case {
    int w, h, height;
    float y;
  };
  // The expected height is the screen's height scaled to a width of 720, with 1280 as the minimum.
  // For 1080 x 2340 that is 2340 * 720 / 1080 = 1560, and for 1170 x 2532 it is 1558.15, cut to
  // 1558. The target's y becomes half the gain: (1560 - 1280) / 2 = 140 and (1558 - 1280) / 2 =
  // 139.
  for (const Case& c : {Case{1080, 2340, 1560, 140}, Case{1080, 1920, 1280, 5}, Case{2340, 1080, 1280, 5},
                        Case{1170, 2532, 1558, 139}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::UIRoot::SetScreenSize(c.w, c.h);
    engine::Transform& target = s.ui->TopInfoPanel->transform();
    // The starting y of 5 tells the outcomes apart: it survives when the root is not stretched,
    // and is replaced, not added to, when it is (140, not 145).
    target.SetLocalPosition({3, 5, 0});
    s.ui->SetRoot(&target);
    EXPECT_EQ(s.ui->_rootManualHeight, c.height);
    EXPECT_FLOAT_EQ(target.localPosition().y, c.y);
    EXPECT_FLOAT_EQ(target.localPosition().x, 3) << "x is kept";
    s.ui->RollbackRoot(&target);
    EXPECT_EQ(s.ui->_rootManualHeight, 1280);
    // After a stretch the rollback leaves y at 0; it does not bring back the 5 from before
    // SetRoot.
    if (c.height != 1280) {
      EXPECT_FLOAT_EQ(target.localPosition().y, 0);
    }
  }
  // The size is set through a static call and not on the scene, so it is put back by hand for
  // whatever runs next.
  engine::UIRoot::SetScreenSize(640, 1136);
}

TEST(LobbyFlights, CropsWithOneIconCompleteBeforeTheFirstArrivalCallback) {
  LobbyScene s;
  struct Case {
    int amount, div;
    std::vector<std::string> order;
  };
  // With one icon the first arrival is also the last, and the completion callback comes first.
  // With three icons (3 / 1) the first arrival is reported long before the last one completes. A
  // divisor of 0 gives a single icon whatever the amount, so 40 behaves like 1.
  for (const Case& c : {Case{1, 1, {"complete", "first"}}, Case{3, 1, {"first", "complete"}},
                        Case{40, 0, {"complete", "first"}}}) {
    SCOPED_TRACE(c.amount);
    std::vector<std::string> order;
    s.ui->FlyingCrops(c.amount, {0, 0, 0}, {100, 100, 0}, DELIVERY_REWARD_KIND::DELIVERY_CARROT, nullptr,
                      [&order] { order.push_back("first"); }, [&order] { order.push_back("complete"); }, c.div);
    // The callbacks hold a reference to this iteration's vector, so all icons must have landed
    // before the iteration ends.
    s.Run(4);
    EXPECT_EQ(order, c.order);
    EXPECT_TRUE(s.ui->flyingCropsList.empty());
  }
}

TEST(LobbyFlights, CandyFliesToTheEventCounterOrToAnyTargetWithoutCounting) {
  LobbyScene s;
  // The number of icons comes from the gap between the stored event money and the shown value, so
  // a gap of 3 is set up first.
  s.app().UserSeasonEvent().eventMoney = s.ui->_preEventCoin + 3;
  int done = 0;
  EXPECT_EQ(s.ui->FlyingCandy({0, 0, 0}, [&done] { ++done; }, nullptr), 3) << "one icon per coin";
  s.Run(4);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(s.ui->_preEventCoin, s.app().UserSeasonEvent().eventMoney);

  const int shown = s.ui->_preEventCoin;
  // An amount of 25 is capped at ten icons.
  EXPECT_EQ(s.ui->FlyingObject({0, 0, 0}, {50, 50, 0}, 25, [&done] { ++done; }, nullptr, "", 90, 90, 46, 46), 10);
  EXPECT_EQ(s.ui->flyingList.size(), 10u);
  s.Run(4);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(s.ui->flyingList.empty());
  EXPECT_EQ(s.ui->_preEventCoin, shown) << "a target flight changes no counter";

  bool ended = false;
  // The manager and the flag are parameters, not captures. A coroutine keeps its parameters in its
  // own frame, while captures live in the temporary lambda, which is gone once this statement ends
  // and before the routine resumes. The flag is still a reference, so the local has to outlive the
  // routine.
  s.ui->StartRoutine([](UIManager* ui, bool& flag) -> engine::Routine {
    co_await ui->FlyEventCoin(4);
    flag = true;
  }(s.ui, ended));
  s.Run(0.2f);
  EXPECT_FALSE(ended);
  s.Run(4);
  EXPECT_TRUE(ended) << "the routine ends when the coins have landed";
}

TEST(LobbyLayout, TheIntroBringsTheBarsAndCardsInAfterTheCardsStagger) {
  LobbyScene s;
  // Side buttons stay hidden during the start flow, so it has to be finished for LuckyCard to
  // appear at all.
  s.app().Usertutorial().startFlow = START_FLOW_STEP::FINISH;
  // Taken before the intro starts, because the menu strip must end up at the height it had at
  // rest.
  const engine::Vector3 strip = s.ui->_menuIcon->transform().localPosition();
  const int cards = s.ui->_gameIconGrid->transform().childCount();
  s.ui->StartRoutine(s.ui->IntroAnimationProc(0));
  s.engine.Step();
  EXPECT_FALSE(s.Find("Bottom/Bg/LobbyIcon/LuckyCard")->activeSelf()) << "the side buttons wait";
  // The wait grows by 0.1 s for each card. With five cards, say, this check falls at 0.8 s, when
  // the side buttons are still hidden, and the next one at 1.2 s, when everything is in place.
  s.Run(0.1f * static_cast<float>(cards) + 0.3f);
  EXPECT_FALSE(s.Find("Bottom/Bg/LobbyIcon/LuckyCard")->activeSelf()) << "until the last card is in";
  s.Run(0.4f);
  EXPECT_TRUE(s.Find("Top")->activeSelf());
  ASSERT_NE(WidgetAt(s, "Top"), nullptr);
  EXPECT_FLOAT_EQ(WidgetAt(s, "Top")->alpha(), 1);
  EXPECT_FLOAT_EQ(s.ui->_menuIcon->transform().localPosition().y, strip.y);
  EXPECT_TRUE(s.Find("Bottom/Bg/LobbyIcon/LuckyCard")->activeSelf());
  ASSERT_NE(WidgetAt(s, "Bottom/Bg/LobbyIcon/GameIconGrid/GameStartPyramid"), nullptr);
  EXPECT_FLOAT_EQ(WidgetAt(s, "Bottom/Bg/LobbyIcon/GameIconGrid/GameStartPyramid")->alpha(), 1);
}

TEST(LobbyLayout, TopMenuSlotsFollowTheirOffers) {
  LobbyScene s;
  UserItemData& item = s.app().UserItem();
  const int64_t now = Clock::LocalNowTicks();
  item.limitPackageList.push_back(UserLimitPackageData(126, 120, now));           // running
  item.limitPackageList.push_back(UserLimitPackageData(101, 1, now - 2 * kTicksPerHour));  // run out
  item.limitPackageList.push_back(UserLimitPackageData(107, 72, now));            // bought below
  item.AddPurchaseItem(107, false);
  item.AddPurchaseItem(179, false);
  s.app().UserInfo().userWinBox.winboxOn = true;
  s.ui->CheckTopMenu(true);
  std::vector<int> on;
  for (size_t i = 0; i < s.ui->_topPanelControls.size(); ++i)
    if (s.ui->_topPanelControls[i].on) on.push_back(static_cast<int>(i));
  EXPECT_EQ(on, (std::vector<int>{2, 7, 10})) << "challenge pack, new-year pack, win box";
  // Active slots are packed from the top in steps of 106, whatever their index: slot 2 is first at
  // 148, slot 7 would be at 42, and slot 10 is third at 148 - 2 * 106 = -64.
  EXPECT_FLOAT_EQ(s.ui->_topPanelControls[2].panel->topAnchor.absolute, 148);
  EXPECT_FLOAT_EQ(s.ui->_topPanelControls[10].panel->topAnchor.absolute, -64);
}

TEST(LobbyLayout, OnScreensNarrowerThanTheDesignTheLobbyShrinksToTheWidthAndKeepsItsEdgeMargins) {
  LobbyScene s;
  struct Case {
    int w, h;
    float fit;
  };
  // 1080 x 2400 is 511.2 units wide against the design's 640; 9:16 itself (639 units) is left as it is.
  for (const Case& c : {Case{1080, 1920, 1}, Case{1080, 2400, 511.2f / 640}, Case{720, 1600, 511.2f / 640},
                        Case{1440, 2560, 1}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::UIRoot::SetScreenSize(c.w, c.h);
    s.ui->RefreshAnchor();
    s.engine.Step(2);
    const engine::UIRoot& root = *engine::UIRoot::Find(s.lobby);
    // Converts screen pixels to UI units, so the margins below can be compared in design units
    // whatever the resolution.
    const float unitsPerPixel = root.pixelSizeAdjustment();
    EXPECT_NEAR(s.lobby->transform().localScale().x, c.fit, 1e-4f);
    // The menu strip keeps 8 design units from each edge, shrunk with the rest.
    const auto strip = s.ui->_menuIcon->GetComponent<engine::UIWidget>()->worldCorners();
    // Corner 0 gives the left edge and corner 2 the right one. At 1080 x 2400 the fit is 511.2 /
    // 640 = 0.79875, so the expected margin is about 6.39 units.
    EXPECT_NEAR(root.WorldToScreen(strip[0]).x * unitsPerPixel, 8 * c.fit, 0.6f);
    EXPECT_NEAR((c.w - root.WorldToScreen(strip[2]).x) * unitsPerPixel, 8 * c.fit, 0.6f);
    // Every button of the top bar's two columns stays on the screen.
    for (const char* path : {"Top/NoAds", "Top/Randombox", "Top/LobbyCoinBuff", "Top/SeasonPackage",
                             "Top/StarterPackage", "Top/AppCrossPanel"}) {
      SCOPED_TRACE(path);
      const auto corners = WidgetAt(s, path)->worldCorners();
      EXPECT_GE(root.WorldToScreen(corners[0]).x, 0);
      EXPECT_LE(root.WorldToScreen(corners[2]).x, static_cast<float>(c.w));
    }
    // The top bar still starts its margin below the top of the screen.
    const auto top = WidgetAt(s, "Top")->worldCorners();
    EXPECT_NEAR(root.WorldToScreen(top[1]).y * unitsPerPixel, s.app().screenMarginTop(), 1);
  }
  engine::UIRoot::SetScreenSize(640, 1136);
}

TEST(LobbyLayout, TheTopBarKeepsTheBannerMarginWhenTheLobbyShowsAgain) {
  LobbyScene s;
  engine::UIRoot::SetScreenSize(1080, 1920);
  s.ui->RefreshAnchor();
  s.engine.Step(2);
  const engine::UIRoot& root = *engine::UIRoot::Find(s.lobby);
  auto topEdge = [&] { return root.WorldToScreen(WidgetAt(s, "Top")->worldCorners()[1]).y * root.pixelSizeAdjustment(); };
  // With a margin of zero, a bar that lost its margin would still pass every check below.
  ASSERT_GT(s.app().screenMarginTop(), 0);
  EXPECT_NEAR(topEdge(), s.app().screenMarginTop(), 1);
  // Back from a deal: the bar re-anchors itself as it is enabled, and the lobby lays it out again.
  for (int i = 0; i < 2; ++i) {
    s.lobby->SetActive(false);
    s.lobby->SetActive(true);
    // No frame runs between showing the lobby and this check, so enabling it must put the bar in
    // the right place by itself.
    EXPECT_NEAR(topEdge(), s.app().screenMarginTop(), 1) << "shown again " << i;
    s.ui->RefreshAnchor();
    s.engine.Step(2);
    EXPECT_NEAR(topEdge(), s.app().screenMarginTop(), 1) << "laid out again " << i;
  }
  // Hidden in the frame of its layout (a deal opened at once): the bar still keeps the margin.
  s.ui->RefreshAnchor();
  // Hiding before the next step means that the frames after RefreshAnchor pass while the lobby is
  // inactive.
  s.lobby->SetActive(false);
  s.engine.Step(2);
  s.lobby->SetActive(true);
  EXPECT_NEAR(topEdge(), s.app().screenMarginTop(), 1) << "shown after a layout it missed";
  engine::UIRoot::SetScreenSize(640, 1136);
}

TEST(LobbyLayout, AResizedWindowIsFittedAgainWhetherTheLobbyShowsOrIsHidden) {
  LobbyScene s;
  engine::UIRoot::SetScreenSize(1080, 1920);
  s.engine.Step(2);
  EXPECT_FLOAT_EQ(s.lobby->transform().localScale().x, 1);
  // RefreshAnchor is not called in this test: the change of size alone has to bring about the new
  // fit.
  engine::UIRoot::SetScreenSize(1080, 2400);
  s.engine.Step(2);
  EXPECT_NEAR(s.lobby->transform().localScale().x, 511.2f / 640, 1e-4f);
  // Resized during a game: the lobby is fitted when it shows again.
  s.lobby->SetActive(false);
  engine::UIRoot::SetScreenSize(1080, 1920);
  s.engine.Step(2);
  s.lobby->SetActive(true);
  s.engine.Step(2);
  EXPECT_FLOAT_EQ(s.lobby->transform().localScale().x, 1);
  engine::UIRoot::SetScreenSize(640, 1136);
}
