#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "challenge/screen/challenge_weekly_item.h"
#include "engine/core/routine.h"
#include "foundation/records_challenge.h"
#include "ui/ui_base.h"

namespace cardstead {

class UIChallenge;
class UIChallengePackageBanner;

// The week's current group as a stack of rows: a card per open game, the package banner while
// its offer runs, and the lock naming the next group. Coming back with won games it pays them
// out: points fly, won cards slide away, the rest close up and a finished group rolls the next
// one out of the lock.
class CChallengeWeeklyGroup : public UIBase {
 public:
  static constexpr float kRowGap = 10;

  engine::Ref<CChallengeWeeklyGame> weekGamePrefabs;
  engine::Ref<CChallengeWeeklyLock> weeklyLock;
  engine::Ref<UIChallengePackageBanner> packageBanner;
  std::vector<engine::Ref<CChallengeWeeklyGame>> weeklyGameList;
  std::vector<engine::Ref<CChallengeWeeklyGame>> activeGameList;
  CChallengeData* challengeData = nullptr;
  CChallengeGroup* currentGroup = nullptr;
  CChallengeGroup* nextGroup = nullptr;
  // The screen that flies the points and starts the games; set by the screen.
  engine::Ref<UIChallenge> screen;
  // The card rows' own template: further cards are built from it.
  std::string cardTemplate = "Challenge/challenge_weekly_game";

  bool IsCanTouch() const { return isCanTouch; }
  bool IsRunning() const { return running_; }

  void OnInit() override;
  // Chooses the groups and fills the rows; with is_apply also places them and pays out won
  // games. While a pay-out runs the call waits for its end (the latest call wins).
  void SetData(CChallengeData* data, bool is_apply);
  CChallengeWeeklyGame* GetWeeklyGameActiveItem(int index) const;
  void ShowPopupGameStart(CChallengeGameData* game);
  void OnClickBtnGame(CChallengeWeeklyGame* card);
  void OnPackageBannerComplete();

  // Slot i's local position; h is the card template's height.
  static engine::Vector3 SlotPosition(int slot, int h);
  bool IsShowPackageBanner() const;

 private:
  void Apply(CChallengeData* data, bool is_apply);
  void ChooseGroups(CChallengeData* data);
  void SetActiveGameItem();
  void RepositionActiveGameItem();
  CChallengeWeeklyGame* GetWeeklyGameItem(size_t index);
  int RowHeight() const;
  bool BannerShown() const;
  bool LockShown() const;
  engine::Routine RewardCompleteRun();

  bool isCanTouch = true;
  bool running_ = false;
  struct Pending {
    CChallengeData* data;
    bool is_apply;
  };
  std::optional<Pending> pending_;
};

}  // namespace cardstead
