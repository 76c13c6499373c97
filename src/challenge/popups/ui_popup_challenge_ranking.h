#pragma once
#include <vector>

#include "challenge/popups/challenge_sheet_popup.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"

namespace cardstead {

// The player's standing this week and last from the kept board data, counted into place, with a
// highlight on the reward row the current rank would earn.
class UIPopupChallengeRanking : public ChallengeSheetPopup {
 public:
  engine::Ref<engine::UILabel> weekPoint, weekRank, weekPercent, lastPoint, lastRank;
  engine::Ref<engine::GameObject> weekPointPop, weekRankPop, selectObj, items;
  std::vector<engine::Ref<engine::GameObject>> rewardRows;
  bool pointPopPlayed = false, rankPopPlayed = false, scrollable = false;

  // Reward row index (0 = row "1") of a rank this week: four rank tiers, then by the rounded-up
  // percent.
  static int TierIndex(int rank, int percent);
  // Last week's rank as shown: the rank up to 100, else the rounded-up percent (0 without users).
  static int LastWeekTarget(int lastRank, int lastTotal);

 protected:
  void OnAwake() override;
  void OnOpenComplete() override {}

 private:
  engine::Routine NumberProc();
  void SetScrollable(bool on);
  void PlayPop(engine::GameObject* go, bool& played);
};

}  // namespace cardstead
