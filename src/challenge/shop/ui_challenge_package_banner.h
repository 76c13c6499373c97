#pragma once
#include <functional>

#include "challenge/screen/challenge_weekly_item.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"

namespace cardstead {

// The limited challenge package's row in the week's group view: the offer's title, stars and
// points and a countdown to its deadline; a tap opens the offer. When the countdown ends (or the
// offer was taken) it asks the view to re-apply the group, which hides it.
class UIChallengePackageBanner : public CChallengeWeeklyItem {
 public:
  static constexpr int PACKAGE_ITEM_ID = 301;
  engine::Ref<engine::UILabel> subjectLabel, starLabel, pointLabel, timeLabel;
  bool isCompleteCheck = false;
  std::function<void()> onBannerComplete;
  int popupOpens = 0;

  void OnInit() override;
  void SetPackageInfo();
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Countdown();
  void StartCountdown();
  engine::RoutineHandle countdown_;
  bool bound_ = false;
  bool languageHooked_ = false;
};

}  // namespace cardstead
