/*
 * Gives mission tests a host whose answers are plain fields, an engine with its data tables, and a
 * builder for daily mission records. A test changes the fields of the host, runs mission code,
 * then reads the two counters the host keeps. The host registers itself when built, and SetUp
 * registers it again once the scene is loaded.
 */
#pragma once
#include <vector>

#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/missions_host.h"
#include "support/test_engine.h"

namespace missions_test {

using namespace cardstead;

// The hub's answers as a test sets them, with the reports it received; registered while it lives.
struct FakeMissionsHost : IMissionsHost {
  int64_t now = CivilToTicks(2026, 12, 29, 10, 0);
  bool online = true, gradeAboveBronze = false, nextBuild = true, season = false, challengeClear = false;
  int quest = 9, bonus = 0, passReports = 0, deckChecksCleared = 0;

  FakeMissionsHost() { SetMissionsHost(this); }
  // Clears the registration only while it still points here, so another host registered in the
  // meantime stays in place.
  ~FakeMissionsHost() override {
    if (MissionsHost() == this) SetMissionsHost(nullptr);
  }
  int64_t Now() override { return now; }
  bool IsNetworkConnected() override { return online; }
  bool AnyGradeAboveBronze() override { return gradeAboveBronze; }
  int LastBuildID() override { return quest; }
  bool HasNextBuild() override { return nextBuild; }
  int CoinCollectBonus() override { return bonus; }
  bool IsEventDateValidate() override { return season; }
  bool IsChallengeTutorialClear() override { return challengeClear; }
  void PassMissionUpdate(PASS_MISSION kind, int) override {
    if (kind == PASS_MISSION::DAILY_MISSION_COMPLETE) ++passReports;
  }
  void InitCheckDailyMissionDiffrentDeck() override { ++deckChecksCleared; }
};

// The shipped tables on a headless engine with a seeded source.
class MissionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine_->scenes().LoadNow(0);
    data = DataManager::Instance();
    ASSERT_NE(data, nullptr);
    // The fixed seed makes random draws repeat from run to run.
    MissionRandom().Seed(7);
    SetMissionsHost(&host);  // over the hub's, should the scene have made one
  }
  testing_support::TestEngine engine_;
  DataManager* data = nullptr;
  // Declared after the engine, so it is destroyed and unregistered first.
  FakeMissionsHost host;
};

// Every mission is worth 10 points, so three completed ones add up to 30.
inline DailyMissionData Mission(DAILYMISSION_TYPE kind, int current, int target, bool claimed = false) {
  DailyMissionData m;
  m.id = kind;
  m.currentCount = current;
  m.descCount = target;
  m.getReward = claimed;
  m.pointValue = 10;
  return m;
}

}  // namespace missions_test
