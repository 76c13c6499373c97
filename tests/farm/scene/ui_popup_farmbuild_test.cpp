/*
 * Checks the popup for a farm step, both as a preview of the next build and as the completed
 * notice that grants stars, and the farm-clear popup. Each test sets up a Rig with fake analytics
 * and a fake lobby, pushes a popup and acts on it by button, back key or a tap outside. Time then
 * passes through Run, and the results are read from the widgets, the user data, the reported event
 * names, the recorded star flights and the collected close answers. The completed mode does its
 * granting and saving during SetBuildData, so tests about rewards read their starting values
 * before that call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "farm/farm_test_kit.h"
#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_root.h"
#include "farm/farm_lobby.h"
#include "farm/scene/ui_popup_farmbuild.h"
#include "farm/scene/ui_popup_farmclear.h"
#include "foundation/data_manager.h"
#include "foundation/event_broadcast.h"
#include "foundation/foundation_tables.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

// The lobby's side of the star flight: each request is recorded.
struct FakeLobby : IFarmLobby {
  // The arguments of one request, kept so that tests can check where the stars start, under which
  // parent they fly and at what rate.
  struct Flight {
    engine::Vector3 start;
    engine::Transform* parent;
    int rate;
  };
  std::vector<Flight> stars;
  bool IsLobbyShown() const override { return true; }
  void ShowLobby(bool) override {}
  engine::RoutineHandle StartLobbyIntro() override { return {}; }
  void SetSideUIVisible(bool) override {}
  void SetGameButtonsVisible(bool) override {}
  void CheckGameCardAnimation() override {}
  void CheckNoti() override {}
  bool OpenUnlockItemNotice() override { return false; }
  int FlyingCoin(engine::Vector3, std::function<void()>, engine::Transform*) override { return 0; }
  int FlyingCandy(engine::Vector3, std::function<void()>, engine::Transform*) override { return 0; }
  // The completion callback is dropped, so the popup has to close without hearing that the stars
  // have landed.
  int FlyingStar(engine::Vector3 start, std::function<void()>, engine::Transform* parent, int rate) override {
    stars.push_back({start, parent, rate});
    return 1;
  }
  void FlyingObjectCompleteAll() override {}
};

// A phone-sized UI root over the hub on its own folder, the tables and English texts, recorded
// analytics and a lobby that records star flights.
struct Rig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  std::shared_ptr<platform::FakeAnalytics> reports = std::make_shared<platform::FakeAnalytics>();
  FakeLobby lobby;
  std::vector<UIPopupMsg> answers;

  Rig() {
    farm_test::EnglishPopupStage(640, 1136);
    FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
    // The popup reaches the lobby through the broadcast, so the fake has to be registered before
    // any popup is opened.
    EventBroadcast::RegisterEvent<IFarmLobby>(&lobby);
  }
  // This body runs before the members are destroyed. The lobby is taken off the broadcast while it
  // still exists, and popups left open are cleared while the engine and the answers list their
  // handlers refer to are alive.
  ~Rig() {
    EventBroadcast::UnregisterEvent<IFarmLobby>(&lobby);
    UIPopupBase::Clear();
  }
  AppManager& app() { return *AppManager::Instance(); }
  // Counts exact matches among the event names reported so far in this Rig.
  int Count(const std::string& name) const { return static_cast<int>(std::ranges::count(reports->Names(), name)); }

  template <class T>
  T* Push(const char* name) {
    auto* popup = PushAppPopup<T>(name);
    // Stands in for the caller of a popup: it notes the answer first, then pops the popup. One
    // entry in answers therefore means one close.
    popup->onPopupMessage = [this](UIPopupBase* closed) {
      answers.push_back(closed->popupParam.msg);
      UIPopupBase::Pop(closed);
    };
    return popup;
  }
  // Pushed and set up at once, as the build flows do, then opened.
  UIPopupFarmBuild* Open(const ExportFarmStep* step, bool complete) {
    auto* popup = Push<UIPopupFarmBuild>("ui_popup_farmbuild");
    popup->SetBuildData(step, complete);
    Run(0.6f);
    return popup;
  }
  // The division is cut to a whole number and two steps are added, so the time run is never
  // shorter than asked: 9.9 steps become 9 + 2 = 11. Checks that something has not happened yet
  // must leave room for the extra steps.
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 2); }
  void TapOutside(UIPopupBase* popup) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(popup->popupTouchBlcok);
    UIButtonEvent::Get(popup->popupTouchBlcok->gameObject())->OnClick();
  }
};

// Builds a step by hand so that tests can choose id, cost and star reward freely. The two art
// names are fixed to ones that exist, and tests overwrite them to try missing art.
ExportFarmStep Step(int id, int cost, int breward, FARM_CATE cate = FARM_CATE::NORMAL) {
  ExportFarmStep s;
  s.id = id;
  s.oid = id;
  s.step = 1;
  s.cost = cost;
  s.breward = breward;
  s.cate = cate;
  s.res_ui = "ui_obj_003_1";
  s.res_plant = "obj_00_construction";
  return s;
}

// A null widget counts as hidden, so a check for "not shown" passes for a missing one too. Tests
// that need the widget to exist assert that separately.
bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

TEST(FarmBuildPopup, EachModeWearsItsLook) {
  struct Case {
    bool complete;
    const char *title, *corner, *diamond, *circle, *bottom, *button;
    int colour;
  };
  for (const Case c : {Case{true, "Construction complete!", "quest_on", "diamond_on", "circle_on", "questpopup_on", "Get reward", 0},
                       Case{false, "Quest", "quest_off", "diamond_off", "circle_off", "questpopup_off", "OK", 1}}) {
    SCOPED_TRACE(c.title);
    // A fresh Rig for each case keeps the stars and events of one mode out of the next.
    Rig r;
    const ExportFarmStep step = Step(3, 800, 2);
    UIPopupFarmBuild* p = r.Open(&step, c.complete);
    ASSERT_TRUE(p->ui_title && p->btnLabel && p->ribbonCorners[3] && p->ribbonDecos[3] && p->bottomCorners[1]);
    EXPECT_EQ(p->ui_title->text(), c.title);
    EXPECT_EQ(p->ui_title->color, p->_titleColor[c.colour]);
    for (const auto& corner : p->ribbonCorners) EXPECT_EQ(corner->spriteName(), c.corner);
    EXPECT_EQ(p->ribbonDecos[0]->spriteName(), c.diamond);
    EXPECT_EQ(p->ribbonDecos[3]->spriteName(), c.diamond);
    EXPECT_EQ(p->ribbonDecos[1]->spriteName(), c.circle);
    EXPECT_EQ(p->ribbonDecos[2]->spriteName(), c.circle);
    for (const auto& corner : p->bottomCorners) EXPECT_EQ(corner->spriteName(), c.bottom);
    EXPECT_EQ(p->btnLabel->text(), c.button);
    EXPECT_EQ(Shown(p->fx_reward.get()), c.complete);
    EXPECT_EQ(Shown(p->buildIcon.get()), !c.complete);
    EXPECT_EQ(Shown(p->progressObj.get()), !c.complete);
    EXPECT_EQ(Shown(p->ui_price.get()), !c.complete);
    EXPECT_EQ(Shown(p->ui_name.get()), c.complete);
    EXPECT_TRUE(Shown(p->ui_rewardBg.get()));
    // The reward of 2 is shown in both modes; only the completed one offers it on the button.
    EXPECT_EQ(p->ui_rewardCount->text(), "2");
    EXPECT_EQ(p->ui_index->text(), "- 3 -");
    EXPECT_FALSE(p->ui_subject->text().empty()) << "the step's title from the farm texts";
    EXPECT_EQ(static_cast<bool>(p->build_object), c.complete) << "the step's art only once built";
  }
}

TEST(FarmBuildPopup, NextBuildShowsTheCoinsHeldOverTheCost) {
  struct Case {
    int coins, cost;
    const char* percent;  // empty: hidden behind the tick
    const char* price;
    float fill;
  };
  // The coins shown are capped at the cost, so 1,500 held against 1,000 reads 1,000/1,000. The
  // percentage truncates, so 999 of 1,000 gives 99% and the tick stays hidden. With a cost of 0
  // the fill is 1 by rule, not by division, and the 250 coins held are capped to 0.
  const Case cases[] = {
      {999, 1000, "99%", "[D86070]999[-][A5ADB1]/1,000[-]", 0.999f},
      {1500, 1000, "", "[D86070]1,000[-][A5ADB1]/1,000[-]", 1.0f},
      {0, 500, "0%", "[D86070]0[-][A5ADB1]/500[-]", 0.0f},
      {250, 0, "", "[D86070]0[-][A5ADB1]/0[-]", 1.0f},  // a free step is paid for already
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    Rig r;
    r.app().UserItem().coins = c.coins;
    const ExportFarmStep step = Step(12, c.cost, 1);
    UIPopupFarmBuild* p = r.Open(&step, false);
    ASSERT_TRUE(p->progressLabel && p->progressBar && p->progressCheck && p->ui_price);
    const bool full = *c.percent == '\0';
    EXPECT_EQ(Shown(p->progressCheck.get()), full);
    EXPECT_EQ(Shown(p->progressLabel.get()), !full);
    // Behind the tick only the label's visibility matters, so its text is left unchecked.
    if (!full) {
      EXPECT_EQ(p->progressLabel->text(), c.percent);
    }
    EXPECT_EQ(p->ui_price->text(), c.price);
    EXPECT_FLOAT_EQ(p->progressBar->fillAmount, c.fill);
  }
}

TEST(FarmBuildPopup, TheConstructionSpriteFallsBackToTheSite) {
  Rig r;
  ExportFarmStep step = Step(7, 900, 1);
  for (const auto& [plant, shown] : {std::pair{"obj_00_construction_crane", "obj_00_construction_crane"},
                                     std::pair{"obj_no_such_site", "obj_00_construction"}}) {
    // The same step is reused with another site name: the first name has a sprite of its own, the
    // second has none and must give the plain construction site.
    step.res_plant = plant;
    UIPopupFarmBuild* p = r.Open(&step, false);
    ASSERT_TRUE(p->buildIcon);
    EXPECT_EQ(p->buildIcon->spriteName(), shown);
    // Has to hold before the next line reads the sprite's size.
    ASSERT_TRUE(p->buildIcon->isValid());
    // The widget keeps the sprite's size and the reduction is done by the 0.8 scale alone, so the
    // two are checked separately.
    EXPECT_NEAR(p->buildIcon->width(), p->buildIcon->sprite()->size().x, 1.0f) << "its own size";
    EXPECT_FLOAT_EQ(p->buildIcon->transform().localScale().x, 0.8f);
    // Closes this popup and lets it finish before the next case opens another in the same Rig.
    p->OnClickBtnOK();
    r.Run(0.6f);
  }
}

TEST(FarmBuildPopup, EventStepsShowNoQuestNumber) {
  struct Case {
    FARM_CATE cate;
    bool shown;
  };
  for (const Case c : {Case{FARM_CATE::NORMAL, true}, Case{FARM_CATE::SKIN, true}, Case{FARM_CATE::EVENT, false},
                       Case{FARM_CATE::EVENT_SKIN, false}}) {
    Rig r;
    // The four-digit id also shows the thousands separator. The text is written for all four
    // categories, and only its visibility depends on the category.
    const ExportFarmStep step = Step(1234, 100, 0, c.cate);
    UIPopupFarmBuild* p = r.Open(&step, true);
    EXPECT_EQ(Shown(p->ui_index.get()), c.shown) << static_cast<int>(c.cate);
    EXPECT_EQ(p->ui_index->text(), "- 1,234 -");
  }
}

TEST(FarmBuildPopup, TheCompletedPopupGrantsAndSavesAtOnceAndOkFliesTheStarsThenCloses) {
  Rig r;
  const int before = r.app().UserItem().star;
  const int sid = r.app().UserInfo().sid;
  const ExportFarmStep step = Step(3, 800, 12);
  // Push is used instead of Open so that the checks below run before a single engine step has
  // passed.
  auto* p = r.Push<UIPopupFarmBuild>("ui_popup_farmbuild");
  p->SetBuildData(&step, true);
  EXPECT_EQ(r.app().UserItem().star, before + 12) << "granted at set-up, before any OK";
  EXPECT_GT(r.app().UserInfo().sid, sid) << "and saved";
  EXPECT_EQ(r.Count("earn_virtual_currency"), 1);
  EXPECT_EQ(r.Count("currency_log"), 1);
  EXPECT_EQ(r.Count("Onboarding"), 0) << "only quest 1 counts for onboarding";
  r.Run(0.6f);

  p->OnClickBtnOK();
  ASSERT_EQ(r.lobby.stars.size(), 1u);
  EXPECT_EQ(r.lobby.stars[0].rate, UIPopupFarmBuild::kStarsPerIcon);
  EXPECT_EQ(r.lobby.stars[0].parent, nullptr) << "the icons fly under the lobby and outlive the popup";
  const engine::Vector3 star = p->rewardStar->transform().position();
  EXPECT_FLOAT_EQ(r.lobby.stars[0].start.x, star.x);
  EXPECT_FLOAT_EQ(r.lobby.stars[0].start.y, star.y);
  // Even with the two extra steps this has to end inside the 0.3 s wait.
  r.Run(0.15f);
  EXPECT_TRUE(r.answers.empty()) << "the close waits 0.3 s for the flight";
  // Both ways of confirming are tried again while the close is pending. There must still be one
  // flight, one answer and one grant of 12 stars at the end.
  p->OnClickBtnOK();
  EXPECT_TRUE(p->OnKeyBack()) << "the back key is handled";
  r.Run(0.4f);
  EXPECT_EQ(r.lobby.stars.size(), 1u) << "a second OK during the delay does nothing";
  EXPECT_EQ(r.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok});
  EXPECT_EQ(r.app().UserItem().star, before + 12);
}

TEST(FarmBuildPopup, AStepWithoutStarsStillLogsAndSavesAndClosesAtOnce) {
  Rig r;
  const int before = r.app().UserItem().star;
  const int sid = r.app().UserInfo().sid;
  // A reward of 0 removes the reward box, the star flight and the wait for it, but not the
  // currency log or the save.
  const ExportFarmStep step = Step(4, 800, 0);
  UIPopupFarmBuild* p = r.Open(&step, true);
  EXPECT_FALSE(Shown(p->ui_rewardBg.get()));
  EXPECT_EQ(p->btnLabel->text(), "OK");
  EXPECT_EQ(p->ui_rewardCount->text(), "0");
  EXPECT_EQ(r.app().UserItem().star, before);
  EXPECT_GT(r.app().UserInfo().sid, sid);
  EXPECT_EQ(r.Count("currency_log"), 1);
  p->OnClickBtnOK();
  r.engine.Step(2);
  EXPECT_TRUE(r.lobby.stars.empty());
  r.Run(0.5f);
  EXPECT_EQ(r.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok});
}

TEST(FarmBuildPopup, TheStepsThatOpenAnAnimalFarmRebuildTheDeliveryRewards) {
  // Ids 25 and 46 come directly before ids that do rebuild, so a range check in place of the exact
  // ids would show up here.
  for (const auto& [id, rebuilt] : {std::pair{26, true}, std::pair{47, true}, std::pair{68, true},
                                    std::pair{69, true}, std::pair{25, false}, std::pair{46, false}}) {
    Rig r;
    const ExportFarmStep step = Step(id, 800, 1);
    UserFarmDelivery& delivery = r.app().UserFarmDelivery();
    // Emptied first, so that anything found in the list afterwards was put there by setting up the
    // popup.
    delivery.rewardSeq.clear();
    r.Open(&step, true);
    EXPECT_EQ(!delivery.rewardSeq.empty(), rebuilt) << id;
    EXPECT_EQ(delivery.setNewReward, rebuilt) << id;
  }
  Rig r;
  const ExportFarmStep step = Step(26, 800, 1);
  r.app().UserFarmDelivery().rewardSeq.clear();
  // Id 26 does rebuild when completed, so the list staying empty here is due to the preview mode
  // alone.
  r.Open(&step, false);
  EXPECT_TRUE(r.app().UserFarmDelivery().rewardSeq.empty()) << "a preview builds nothing";
}

TEST(FarmBuildPopup, QuestOneCountsForOnboardingOnceAndQuestTwoForAttribution) {
  // One Rig serves the whole test, because the second completion of quest 1 must meet the state
  // left by the first.
  Rig r;
  const ExportFarmStep one = Step(1, 500, 1), two = Step(2, 700, 1);
  r.Open(&one, true)->OnClickBtnOK();
  r.Run(0.6f);
  r.Open(&one, true)->OnClickBtnOK();
  r.Run(0.6f);
  EXPECT_EQ(r.Count("Onboarding"), 1);
  EXPECT_EQ(r.Count("tutorial_05_quest2clear"), 0);
  // OK is not pressed here: setting up the completed popup is enough to report the event.
  r.Open(&two, true);
  EXPECT_EQ(r.Count("tutorial_05_quest2clear"), 1);
  EXPECT_EQ(r.Count("Onboarding"), 1);
}

TEST(FarmBuildPopup, OnlyTheNextBuildClosesOnATapOutsideButTheBackKeyClosesBoth) {
  struct Case {
    bool complete, backKey, closes;
  };
  for (const Case c : {Case{true, false, false}, Case{false, false, true}, Case{true, true, true}, Case{false, true, true}}) {
    SCOPED_TRACE(std::string(c.complete ? "completed" : "next") + (c.backKey ? ", back key" : ", outside"));
    Rig r;
    // With 3 stars to give, the completed popup delays its close by the 0.3 s flight wait, which
    // the 0.8 s run below has to outlast.
    const ExportFarmStep step = Step(9, 800, 3);
    UIPopupFarmBuild* p = r.Open(&step, c.complete);
    if (c.backKey) {
      EXPECT_TRUE(p->OnKeyBack());
    } else {
      r.TapOutside(p);
    }
    r.Run(0.8f);
    EXPECT_EQ(r.answers.size(), c.closes ? 1u : 0u);
    if (c.closes) {
      EXPECT_EQ(r.answers[0], UIPopupMsg::Ok);
    }
  }
}

TEST(FarmBuildPopup, ArtIsMadeFromTheStepAndAMissingTemplateOrStepLeavesTheLookOnly) {
  Rig r;
  ExportFarmStep step = Step(3, 800, 1);
  UIPopupFarmBuild* p = r.Open(&step, true);
  ASSERT_TRUE(p->build_object) << "FarmUI/ui_obj_003_1";
  EXPECT_EQ(p->build_object->transform().parent(), &p->ui_icon->transform());
  EXPECT_FLOAT_EQ(p->build_object->transform().localPosition().y, -34);
  for (engine::UIWidget* w : p->build_object->GetComponentsInChildren<engine::UIWidget>(true))
    EXPECT_EQ(w->depth, 20) << "its template's 10, raised by 10";

  // Follows the first art object, so that replacing it can be told apart from only dropping the
  // popup's reference to it.
  const engine::Ref<engine::GameObject> first = p->build_object;
  step.res_ui = "ui_no_such_art";
  testing_support::LogCapture log;
  // The same missing name is set twice on purpose: two set-ups may log only one warning.
  p->SetBuildData(&step, true);
  p->SetBuildData(&step, true);
  r.engine.Step(1);
  EXPECT_FALSE(p->build_object);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "FarmUI/ui_no_such_art"), 1) << "reported once";
  EXPECT_FALSE(first) << "the earlier art is gone";

  // Read only now, because the set-ups above had a step with a reward and could change the
  // balance. What is tested is that a null step adds nothing to it.
  const int stars = r.app().UserItem().star;
  // Without a step the mode still picks the title, while the subject is blanked. OK then closes
  // the popup with no star flight.
  p->SetBuildData(nullptr, true);
  EXPECT_EQ(p->ui_title->text(), "Construction complete!");
  EXPECT_EQ(p->ui_subject->text(), "");
  EXPECT_EQ(r.app().UserItem().star, stars) << "no step, no grant";
  p->OnClickBtnOK();
  r.Run(0.5f);
  EXPECT_TRUE(r.lobby.stars.empty());
  EXPECT_EQ(r.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok});
}

TEST(FarmClearPopup, OkAndTheBackKeyAnswerOk) {
  for (const bool backKey : {false, true}) {
    Rig r;
    auto* p = r.Push<UIPopupFarmClear>("ui_popup_farmclear");
    r.Run(0.6f);
    ASSERT_TRUE(p->btn_ok);
    // The tap comes first, so that the single answer expected at the end can only be from the
    // button or the back key.
    r.TapOutside(p);
    r.Run(0.3f);
    EXPECT_TRUE(r.answers.empty()) << "a tap outside does not close it";
    if (backKey) {
      EXPECT_TRUE(p->OnKeyBack());
    } else {
      UIButtonEvent::Get(p->btn_ok.get())->OnClick();
    }
    r.Run(0.6f);
    EXPECT_EQ(r.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok});
  }
}

}  // namespace
}  // namespace cardstead
