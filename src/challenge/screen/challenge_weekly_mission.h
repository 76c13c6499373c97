#pragma once
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "foundation/records_challenge.h"
#include "ui/ui_base.h"

namespace cardstead {

struct ExportChallengeMission;

// The week's mission strip on the challenge screen: the paid count, the first unpaid mission with
// its progress and reward, and the automatic payout of a completed one.
class CChallengeWeeklyMission : public UIBase {
 public:
  static constexpr float kPayWait = 0.35f;
  static constexpr float kNextWait = 0.7f;

  engine::Ref<engine::UILabel> subjectLabel, infoLabel, rewardCount, completeLabel;
  engine::Ref<engine::GameObject> rewardObj;
  CChallengeData* challengeData = nullptr;
  // Index of the shown mission in the round's list, -1 for none.
  int missionValue = -1;
  const ExportChallengeMission* exportData = nullptr;
  int payouts = 0;

  void SetData(CChallengeData* data);
  bool PayoutRunning() const { return paying_; }

 protected:
  void OnInit() override;

 private:
  engine::Routine RewardCompleteAniProc(int index, int id);
  bool paying_ = false;
};

}  // namespace cardstead
