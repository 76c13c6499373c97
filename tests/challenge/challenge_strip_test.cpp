// The weekly mission strip's display and payout on the frame-stepping driver.
#include <gtest/gtest.h>

#include "challenge/screen/challenge_weekly_mission.h"
#include "challenge_result_kit.h"

using namespace cardstead;
using challenge_test::ScreenScene;

namespace {

// A challenge screen with short ways to its mission strip. missions() refers to the round's own
// list, so a test edits the very data the strip draws; after the screen is open, SetData is called
// to show such an edit.
struct StripScene : ScreenScene {
  CChallengeWeeklyMission& strip() { return *screen->weeklyMission; }
  std::vector<CChallengeMissionValue>& missions() { return *round().missionList; }
  std::string Subject() { return strip().subjectLabel->text(); }
  int Clears() { return clears; }
  int clears = 0;
  // Steps frame by frame, counting the all-complete reports.
  void Step(float seconds) {
    // The half rounds to the nearest frame at 60 per second: 0.72 s is 43.2 and gives 43 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      // Compared frame by frame because lastPetMission keeps just the latest report; a look after
      // the whole run would miss the earlier ones.
      const int before = app().petMissionUpdates;
      engine.Step();
      if (app().petMissionUpdates != before && app().lastPetMission.type == PET_MISSION::CHALLENGE_WEEKLY_MISSION_CLEAR)
        ++clears;
    }
  }
};

TEST(ChallengeMissionStrip, ShowsTheFirstUnpaidMissionAndTheHeading) {
  StripScene s;
  ASSERT_TRUE(s.screen->weeklyMission);
  ASSERT_EQ(s.missions().size(), 3u);
  s.Open();
  EXPECT_EQ(s.Subject(), "Weekly missions(0/3)");
  const ExportChallengeMission* row = DataManager::Instance()->GetChallengeMissionData(s.missions()[0].id);
  ASSERT_NE(row, nullptr);
  // Title, target and reward come from the mission table as long as the row exists there. The
  // saved values are the fallback tried below.
  EXPECT_EQ(s.strip().infoLabel->text(), row->GetTitle() + " (0/" + std::to_string(row->val) + ")");
  EXPECT_EQ(s.strip().rewardCount->text(), std::to_string(row->reward));
  EXPECT_FALSE(s.strip().completeLabel->gameObject()->activeSelf());
  s.Step(1.5f);
  EXPECT_EQ(s.strip().payouts, 0);

  // A row gone from the table: no title, the saved target and reward.
  s.missions()[0].id = 99999;
  s.missions()[0].valMax = 7;
  s.missions()[0].rewardCount = 25;
  s.strip().SetData(&s.round());
  EXPECT_EQ(s.strip().infoLabel->text(), " (0/7)");
  EXPECT_EQ(s.strip().rewardCount->text(), "25");

  // No missions at all.
  s.round().missionList->clear();
  // With an empty list nothing is left to pay, so the strip shows itself as complete instead of
  // drawing a first mission.
  s.strip().SetData(&s.round());
  EXPECT_EQ(s.Subject(), "Weekly missions(0/0)");
  EXPECT_TRUE(s.strip().completeLabel->gameObject()->activeSelf());
  EXPECT_FALSE(s.strip().infoLabel->gameObject()->activeSelf());
}

TEST(ChallengeMissionStrip, PaysCompletedMissionsOneAfterAnotherAndReportsEachWhileAllAreComplete) {
  // One complete mission out of three, then all three: the all-complete report may go out only in
  // the second case.
  for (int complete : {1, 3}) {
    SCOPED_TRACE(complete);
    StripScene s;
    int owed = 0;
    for (int i = 0; i < complete; ++i) {
      s.missions()[size_t(i)].complete = true;
      owed += s.missions()[size_t(i)].rewardCount;
    }
    const int wallet = s.record().challengePoint;
    s.Open();  // 0.1 s
    // Taken after Open, so saves made while opening are not counted as payments.
    const auto saves = s.app().UserInfo().sid;
    // Brings the time since opening began to 0.3 s, and the next step to 0.4 s, one on each side
    // of the 0.35 s wait.
    s.Step(0.2f);
    EXPECT_EQ(s.record().challengePoint, wallet) << "nothing before 0.35 s";
    s.Step(0.1f);
    EXPECT_EQ(s.record().challengePoint, wallet + s.missions()[0].rewardCount);
    EXPECT_EQ(s.Subject(), "Weekly missions(0/3)") << "redrawn 0.7 s later";
    // Reaches about 1.12 s; the redraw is due at 0.35 + 0.7 = 1.05 s.
    s.Step(0.72f);
    EXPECT_EQ(s.Subject(), "Weekly missions(1/3)");
    if (complete == 1) challenge_test::KeepShot("strip_paid.png");
    // Three payments at the first one's pace of 1.05 s end at 3.15 s, and this step runs to about
    // 3.6 s.
    s.Step(2.5f);
    EXPECT_EQ(s.record().challengePoint, wallet + owed);
    EXPECT_EQ(s.strip().payouts, complete);
    EXPECT_EQ(s.app().UserInfo().sid - saves, complete) << "a save per payment";
    // The report goes out with each of the three payments, not once at the end.
    EXPECT_EQ(s.Clears(), complete == 3 ? 3 : 0);
    EXPECT_EQ(s.Subject(), "Weekly missions(" + std::to_string(complete) + "/3)");
    EXPECT_EQ(s.strip().completeLabel->gameObject()->activeSelf(), complete == 3);
  }
}

TEST(ChallengeMissionStrip, ALanguageChangeDuringTheWaitPaysOnce) {
  StripScene s;
  s.missions()[0].complete = true;
  const int wallet = s.record().challengePoint;
  s.Open();
  // 0.2 s in, still before the payout at 0.35 s. Both calls below redraw the strip, and neither
  // may start a second payout beside the waiting one.
  s.Step(0.1f);
  s.screen->OnChangeLanguage();
  s.strip().SetData(&s.round());
  // Long enough for a second payout to show, were one waiting.
  s.Step(2.0f);
  EXPECT_EQ(s.record().challengePoint, wallet + s.missions()[0].rewardCount);
  EXPECT_EQ(s.strip().payouts, 1);
  EXPECT_TRUE(s.missions()[0].reward);
}

}  // namespace
