/*
 * Runs the farm's build check against real tables and checks what one build changes: coins, saved
 * quest, next construction, popups and reports. ChainRig sets the quest and the coins, loads the
 * map, then drives the engine frame by frame while answering popups, because a show waits on them.
 * Check starts the routine and pumps Frame until it ends; tests that must look at a moment inside
 * a show start the routine themselves and call Frame directly. The managers are shared singletons,
 * so each rig puts its state in place before the farm map is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_root.h"
#include "farm/farm_test_kit.h"
#include "farm/farm_manager.h"
#include "farm/scene/ui_popup_farmbuild.h"
#include "foundation/data_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

using namespace cardstead;

namespace {

// The farm at a quest over the shipped tables and art, with the lobby, analytics and attribution
// recorded. Every popup the chain opens is noted ("farmbuild done", "farmbuild next", or its
// name) and answered Ok once it takes an answer.
struct ChainRig {
  // Members are built in this order and destroyed in reverse: the engine needs the directory's
  // path, and the popup root needs a running engine.
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* uiRoot = farm_test::PopupUIRoot();
  farm_test::LobbyStub lobby;
  std::shared_ptr<platform::FakeAnalytics> reports = std::make_shared<platform::FakeAnalytics>();
  std::shared_ptr<platform::FakeAttribution> tracked = std::make_shared<platform::FakeAttribution>();
  FarmManager* farm = nullptr;
  std::vector<std::string> popups;

  // The farm at `quest`; the coins are the costs of `steps` quests past it, less `short_by`.
  ChainRig(int quest, int steps, int short_by = 0, const std::function<void(DataManager&)>& tables = {}) {
    // Order matters here: table edits come before Cost reads the tables and before the map is laid
    // out from them, and the saved quest is set before LoadFarmMap. The listeners are in place
    // before either, so nothing sent during loading is missed.
    UIPopupBase::Clear();
    EventBroadcast::RegisterEvent<IFarmLobby>(&lobby);
    FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
    AppEventLog::Instance()->SetAttribution(tracked);
    if (tables) tables(*DataManager::Instance());
    app().UserFarm().lastBuildID = quest;
    int coins = -short_by;
    // For quest 15 and 2 steps this adds the costs of 16 and 17. With 0 steps the loop adds
    // nothing and the coins are just -short_by.
    for (int id = quest + 1; id <= quest + steps; ++id) coins += Cost(id);
    app().UserItem().coins = coins;
    farm = FarmManager::Instance();
    farm->LoadFarmMap();
  }
  // The stub is a member of the rig, so it must leave the broadcast list before it is destroyed;
  // the destructor body runs ahead of the members' own destruction.
  ~ChainRig() { EventBroadcast::UnregisterEvent<IFarmLobby>(&lobby); }
  AppManager& app() { return *AppManager::Instance(); }
  static int Cost(int id) { return DataManager::Instance()->GetFarmStepById(id)->cost; }

  // One frame: note a popup that has newly come to the top, answer it if it can take a touch, then
  // step the engine. Only the last top popup is remembered, so one popup is noted once however
  // many frames it stays there.
  void Frame() {
    if (UIPopupBase* top = UIPopupBase::CurrentPopup(); top && top != lastTop_.get()) {
      lastTop_ = top;
      auto* build = dynamic_cast<UIPopupFarmBuild*>(top);
      popups.push_back(build ? std::string("farmbuild ") + (build->_isComplete ? "done" : "next")
                             : top->gameObject()->name());
    }
    // The top popup is looked up afresh, and Ok is held back while it tweens or refuses touches.
    // It goes in before the step, so the same frame can act on it.
    if (UIPopupBase* top = UIPopupBase::CurrentPopup(); top && !top->IsPopupTweening() && top->IsCanTouch())
      top->OnPopupOk();
    engine.Step(1);
  }
  // Runs the build check to its end; false when it is still running after `seconds`.
  bool Check(float seconds = 90) {
    // The lambda captures nothing and takes what it needs as parameters: a coroutine keeps its
    // parameters in its own frame, while captures would go with the temporary lambda. The flag
    // refers to the local above, which the loop below polls.
    bool ended = false;
    farm->StartRoutine([](FarmManager* f, bool& flag) -> engine::Routine {
      co_await f->CheckFarmBuildRoutine();
      flag = true;
    }(farm, ended));
    // Seconds become frames at 60 a second: the default 90 gives at most 5400 frames, and 0.1
    // gives 6. A routine that ends at once runs no frame at all.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !ended; ++i) Frame();
    return ended;
  }
  int Count(const std::string& popup) const { return static_cast<int>(std::ranges::count(popups, popup)); }

 private:
  engine::Ref<UIPopupBase> lastTop_;
};

TEST(FarmBuildChain, CoinsThatCoverTheCostBuildAndOneLessOnlyFillsTheBar) {
  // A fresh rig for each case keeps the first build from leaking into the second.
  for (const int short_by : {0, 1}) {
    SCOPED_TRACE(short_by ? "one coin short" : "exact cost");
    ChainRig r(15, 1, short_by);
    ASSERT_TRUE(r.Check());
    if (short_by) {
      EXPECT_EQ(r.farm->lastBuildID, 15);
      EXPECT_EQ(r.app().UserItem().coins, ChainRig::Cost(16) - 1);
      ASSERT_TRUE(r.farm->nextProgress);
      // The bar's target is coins over cost, so a cost of 100 with 99 coins would give 0.99.
      EXPECT_NEAR(r.farm->nextProgress->FinalProgress, (ChainRig::Cost(16) - 1.0f) / ChainRig::Cost(16), 1e-5f);
      EXPECT_TRUE(r.popups.empty());
      continue;
    }
    EXPECT_EQ(r.farm->lastBuildID, 16);
    EXPECT_EQ(r.app().UserFarm().lastBuildID, 16) << "the saved record moves with it";
    EXPECT_EQ(r.app().UserItem().coins, 0);
    const ExportFarmStep* built = DataManager::Instance()->GetFarmStepById(16);
    EXPECT_EQ(r.app().UserFarm().GetObjectData(built->oid, false)->step, built->step) << "the record holds the built form";
    ASSERT_TRUE(r.farm->nextBuildObject);
    EXPECT_EQ(r.farm->nextBuildObject->objectId, 17);
    EXPECT_FALSE(r.farm->isBuilding);
    // Exactly one hide and one show: the side buttons come back once the chain is over.
    EXPECT_EQ(r.lobby.sideHidden, 1);
    EXPECT_EQ(r.lobby.sideShown, 1);
    EXPECT_TRUE(r.app().IsTouchUsed());
    // Step 16 gives no stars: no completed popup; quest 17's story, then its preview.
    EXPECT_EQ(r.popups, (std::vector<std::string>{"ui_popup_scenario", "farmbuild next"}));
    EXPECT_EQ(r.app().UserFarm().scenarioID, 3);
  }
}

TEST(FarmBuildChain, CoinsForTwoStepsBuildBothAndTheSecondsStoryShowsOnce) {
  ChainRig r(15, 2);
  // A single check makes both builds, since the coins left after quest 16 still cover quest 17.
  // Two shows need a longer limit than the default.
  ASSERT_TRUE(r.Check(120));
  EXPECT_EQ(r.farm->lastBuildID, 17);
  EXPECT_EQ(r.app().UserItem().coins, 0);
  EXPECT_EQ(r.Count("ui_popup_scenario"), 1) << "story 3 after the first build, not again in the second check";
  EXPECT_EQ(r.Count("farmbuild next"), 2);
  EXPECT_EQ(r.Count("farmbuild done"), 0) << "neither step gives stars";
}

TEST(FarmBuildChain, AStepWithStarsOpensItsCompletedPopupBeforeTheNextPreview) {
  ChainRig r(14, 1);
  // The rig does not set the stars, so the gain is measured from whatever the record starts with.
  const int stars = r.app().UserItem().star;
  ASSERT_TRUE(r.Check());
  EXPECT_EQ(r.popups, (std::vector<std::string>{"farmbuild done", "farmbuild next"}));
  EXPECT_EQ(r.app().UserItem().star, stars + 1);
}

TEST(FarmBuildChain, TheLastStepEndsWithTheFinishedFarm) {
  // Quest 238 closes the chain, so the clear popup takes the place of a preview, and with no next
  // object the progress reads 0.
  ChainRig r(237, 1);
  ASSERT_TRUE(r.Check());
  EXPECT_EQ(r.farm->lastBuildID, 238);
  EXPECT_TRUE(r.farm->FarmEndCheck());
  EXPECT_FALSE(r.farm->nextBuildObject);
  EXPECT_EQ(r.popups, (std::vector<std::string>{"ui_popup_farmclear"}));
  EXPECT_FLOAT_EQ(r.farm->GetBuildProgress(), 0.0f);
  // Nothing is left to build: another check ends at once.
  r.popups.clear();
  ASSERT_TRUE(r.Check(0.1f));
  EXPECT_TRUE(r.popups.empty());
}

TEST(FarmBuildChain, TheSpendTheQuestTheSaveAndTheReportsComeInOneFrame) {
  ChainRig r(9, 1);
  // Check would run on to the end of the show. Stepping by hand stops in the very frame the quest
  // changes, so everything expected below must have happened by then; 600 frames is the limit.
  r.farm->StartRoutine(r.farm->CheckFarmBuildRoutine());
  int frames = 0;
  while (r.farm->lastBuildID == 9 && frames < 600) r.Frame(), ++frames;
  ASSERT_EQ(r.farm->lastBuildID, 10);
  EXPECT_EQ(r.app().UserItem().coins, 0) << "spent in the frame the quest moved";
  EXPECT_TRUE(r.farm->GetFarmObjectById(10)->gameObject()->activeSelf()) << "the built form shows";
  std::vector<std::string> names;
  // Only the spend and the quest events are kept, in the order sent; rfind with position 0 is a
  // starts-with test.
  for (const auto& e : r.reports->events)
    if (e.name == "currency_log" || e.name.rfind("QUEST", 0) == 0) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"currency_log", "QUEST_10", "QUEST"}));
  const std::vector<std::string> sent = r.tracked->Names();
  const auto quest = std::ranges::find(sent, "st_farm_quest");
  ASSERT_NE(quest, sent.end());
  // The search starts at the quest event, so finding the milestone also proves it came later.
  EXPECT_NE(std::find(quest, sent.end(), "st_farm_quest_10_complete"), sent.end()) << "the milestone after the quest";
}

TEST(FarmBuildChain, MilestonesGoOutForTheirQuestsOnly) {
  // No build runs here. The rig is only needed to route attribution to the recorder; 11 and 201
  // sit next to milestones and must send nothing.
  ChainRig r(0, 0);
  for (int quest : {10, 11, 200, 201}) FarmManager::TNKCheckMMPEvent(quest);
  EXPECT_EQ(r.tracked->Names(), (std::vector<std::string>{"st_farm_quest_10_complete", "st_farm_quest_200_complete"}));
}

TEST(FarmBuildChain, ASecondCheckDuringAShowStartsNoSecondShow) {
  ChainRig r(15, 2);
  r.farm->StartRoutine(r.farm->CheckFarmBuildRoutine());
  for (int i = 0; i < 60 && !r.farm->isBuilding; ++i) r.Frame();
  ASSERT_TRUE(r.farm->isBuilding);
  // The coins cover a build, yet this check must end within 30 frames and leave the quest at 15
  // while the first show is still running.
  ASSERT_TRUE(r.Check(0.5f)) << "the second check leaves the coins to the show";
  EXPECT_EQ(r.farm->lastBuildID, 15);
  // Both conditions are needed: between the two shows isBuilding may drop while the quest is still
  // 16, and quest 17 may be recorded before its show is over.
  for (int i = 0; i < 120 * 60 && (r.farm->isBuilding || r.farm->lastBuildID < 17); ++i) r.Frame();
  EXPECT_EQ(r.farm->lastBuildID, 17) << "the running check goes on to the second step";
}

TEST(FarmBuildChain, MissingArtOrAHoleInTheChainStillBuildsRecordsAndSaves) {
  // Gives a row of the shared table for editing in place. The id must exist, as the search result
  // is dereferenced unchecked.
  auto row = [](DataManager& data, int id) -> ExportFarmStep& {
    return *std::ranges::find(data.exportFarmStepList, id, &ExportFarmStep::id);
  };
  {
    SCOPED_TRACE("the next step's site and built form have no art");
    // The capture starts before the rig, so warnings given while the map loads are counted too.
    testing_support::LogCapture log;
    ChainRig r(15, 1, 0, [&](DataManager& data) {
      row(data, 17).res_plant = "no_such_site";
      row(data, 17).res = "no_such_form";
    });
    ASSERT_TRUE(r.Check());
    EXPECT_EQ(r.farm->lastBuildID, 16);
    EXPECT_EQ(r.app().UserItem().coins, 0);
    ASSERT_TRUE(r.farm->nextBuildObject) << "the step stands unseen, so the chain goes on";
    EXPECT_EQ(r.farm->nextBuildObject->objectId, 17);
    ASSERT_TRUE(r.farm->nextProgress);
    EXPECT_FALSE(r.farm->nextProgress->gameObject()->activeSelf()) << "no bar without a site";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no construction site no_such_site"), 1);
  }
  {
    SCOPED_TRACE("a hole after quest 16");
    testing_support::LogCapture log;
    // Renumbering the row leaves no step 17, while step 16 and its cost stay as they were. The
    // build goes through and the chain then ends as if finished.
    ChainRig r(15, 1, 0, [&](DataManager& data) { row(data, 17).id = 9017; });
    ASSERT_TRUE(r.Check());
    EXPECT_EQ(r.farm->lastBuildID, 16);
    EXPECT_FALSE(r.farm->nextBuildObject) << "the chain ends at the hole";
    EXPECT_EQ(r.popups, (std::vector<std::string>{"ui_popup_farmclear"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no chain step 17"), 1);
  }
}

}  // namespace
