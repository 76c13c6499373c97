/*
 * Shows the week's missions one at a time and pays out completed ones without a tap. SetData
 * counts the paid missions, shows the first unpaid one and, if that one is complete, starts the
 * payout routine. The routine waits, checks the mission again, books and saves the reward, then
 * calls SetData to move on to the next mission. The paying_ flag links the two and keeps a second
 * payout from starting during the waits.
 */
#include "challenge/screen/challenge_weekly_mission.h"

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "foundation/feature_table_rows.h"
#include "foundation/foundation_tables.h"
#include "ui/child_find.h"

namespace cardstead {

void CChallengeWeeklyMission::OnInit() {
  engine::Transform& t = transform();
  subjectLabel = Child<engine::UILabel>(t, "Subject");
  infoLabel = Child<engine::UILabel>(t, "Info");
  rewardObj = Node(t, "IconPoint");
  rewardCount = Child<engine::UILabel>(t, "IconPoint/Count");
  completeLabel = Child<engine::UILabel>(t, "Complete");
}

void CChallengeWeeklyMission::SetData(CChallengeData* data) {
  challengeData = data;
  missionValue = -1;
  exportData = nullptr;
  if (!data) return;
  // Stands in for a round without a mission list. Nothing is unpaid then, so the strip shows (0/0)
  // and the complete label.
  static const std::vector<CChallengeMissionValue> none;
  const std::vector<CChallengeMissionValue>& list = data->missionList ? *data->missionList : none;
  int paid = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    // With the first of three missions paid, paid ends at 1 and missionValue at 1, and the subject
    // ends in (1/3). Later unpaid missions do not move the index.
    if (list[i].reward) ++paid;
    else if (missionValue < 0) missionValue = static_cast<int>(i);
  }
  const auto& text = FoundationTables::GameText();
  if (subjectLabel)
    subjectLabel->SetText(FillArgs("{0}({1}/{2})", {text.TextOrKey("weekly_mission"), std::to_string(paid), std::to_string(list.size())}));
  const bool allPaid = paid == static_cast<int>(list.size());
  if (infoLabel) infoLabel->gameObject()->SetActive(!allPaid);
  if (rewardObj) rewardObj->SetActive(!allPaid);
  if (completeLabel) completeLabel->gameObject()->SetActive(allPaid);
  if (missionValue < 0) return;
  const CChallengeMissionValue& shown = list[size_t(missionValue)];
  const DataManager* tables = DataManager::Instance();
  exportData = tables ? tables->GetChallengeMissionData(shown.id) : nullptr;
  // A row gone from the table: no title, the saved target and reward.
  const std::string title = exportData ? exportData->GetTitle() : std::string();
  const int target = exportData ? exportData->val : shown.valMax;
  const int reward = exportData ? exportData->reward : shown.rewardCount;
  if (!exportData) engine::Log::Warning("weekly mission " + std::to_string(shown.id) + " has no table row");
  if (infoLabel) infoLabel->SetText(FillArgs("{0} ({1}/{2})", {title, std::to_string(shown.val), std::to_string(target)}));
  if (rewardCount) rewardCount->SetText(std::to_string(reward));
  // One payout at a time: a display during its waits only redraws.
  if (shown.complete && !paying_) {
    // Raised before the routine starts, so a SetData call during its waits finds it set.
    paying_ = true;
    StartRoutine(RewardCompleteAniProc(missionValue, shown.id));
  }
}

// Takes an index and an id instead of a reference, because the round or its list may be replaced
// during the wait.
engine::Routine CChallengeWeeklyMission::RewardCompleteAniProc(int index, int id) {
  co_await engine::Seconds(kPayWait);
  // The mission is taken again: it is paid only when it is still there and unpaid.
  CChallengeData* data = challengeData;
  AppManager* app = AppManager::Instance();
  if (!data || !data->missionList || size_t(index) >= data->missionList->size() || !app) {
    paying_ = false;
    co_return;
  }
  CChallengeMissionValue& mission = (*data->missionList)[size_t(index)];
  // The id catches another mission now standing at the same index, and the reward flag one that
  // has been paid meanwhile.
  if (mission.id != id || mission.reward || !mission.complete) {
    paying_ = false;
    co_return;
  }
  // Marked paid before the points are added, and both are in place before the save below. The
  // flight comes last and has no part in the booking.
  mission.reward = true;
  ++payouts;
  app->AddChallengePoint(mission.rewardCount, CHALLENGE_POINT_EARN::WEEK_MISSION, false);
  if (data->IsChallengeMissionComplete())
    app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::CHALLENGE_WEEKLY_MISSION_CLEAR, 1);
  app->UserInfoSave();
  if (UIChallenge* screen = gameObject()->GetComponentInParent<UIChallenge>()) {
    const engine::Vector3 from = rewardObj ? rewardObj->transform().position() : transform().position();
    screen->FlyingPointTween(from, nullptr, {});
  }
  co_await engine::Seconds(kNextWait);
  // Must be lowered before SetData, which starts the next payout only when it is clear. Several
  // completed missions are thus paid in turn, about 1.05 seconds apart (0.35 + 0.7).
  paying_ = false;
  SetData(challengeData);
}

CARDSTEAD_REGISTER(engine::Register<CChallengeWeeklyMission>("CChallengeWeeklyMission"));

}  // namespace cardstead
