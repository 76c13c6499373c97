#pragma once
#include <string>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/records_rewards.h"

namespace cardstead {

class UIPopupStarBank;

// One row cell of the star bank popup: its look follows the row's display flags, and a press on
// it obtains the row when it is claimable.
class UIStarBankRewardItem : public engine::Component {
 public:
  static constexpr const char* kCompleteSprite = "bank_gradestar_bg_complete";

  std::string checkClipName = "starbank_02_check";
  std::string idleLockClipName = "starbank_02_idle_lock";
  std::string idleInActiveClipName = "starbank_02_idle_inactive";
  std::string idleActiveClipName = "starbank_02_idle_active";
  std::string unlockClipName = "starbank_02_unlock_activateitem";
  std::string activateLockClipName = "starbank_02_activate_lock";
  engine::Color activePriceColor{1, 1, 1, 1};

  StarBankReward* data = nullptr;
  UIPopupStarBank* bankPopup = nullptr;

  void SetData(UIPopupStarBank& popup, int id);
  void OnClickInfoBtn();
  engine::Transform* IconTransform() const;

  engine::Routine PlayActiveAnimation(bool autoLock);
  engine::Routine PlayUnlockActiveAnimation(bool soundPlay);
  engine::Routine PlayCheckAnimation();
  engine::Routine PlayIdleActiveAnimation();
  engine::Routine PlayIdleLockAnimation();
  engine::Routine WaitAnimation();

  // The look, for tests and the driver's dump: "locked", "reached", "claimable" or "obtained".
  std::string State() const;

 private:
  void FindChildren();
  void ShowOpen(bool lock);
  void ShowCheck();
  void ShowLock(bool on);
  void PlayClip(const std::string& name);
  void MarkTierBack();

  bool found_ = false;
  engine::Ref<engine::Animation> animation_;
  engine::Ref<engine::GameObject> infoBack_, openBack_, check_, lock_, lockFx_, icon_, fxActive_, tierBack_,
      tierFx_;
  engine::Ref<engine::UILabel> price_;
};

}  // namespace cardstead
