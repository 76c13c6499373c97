#pragma once
#include <string>

#include "engine/core/animation.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "foundation/game_enums.h"
#include "foundation/shared_records.h"
#include "rewards/random_box_rules.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The gift the farm hand brings on his cart: an ad watched takes a random amount of coins or
// stars. It closes with Cancel and param 1 when the gift was taken, else 0.
class UIPopupRandomBox : public UIPopupBase {
 public:
  static constexpr const char* MESSAGE_ID_FORM = "randombox_message{0}";

  bool _isReward = false;
  ITEM_TYPE _rewardType = ITEM_TYPE::NONE;
  int _rewardAmount = 0;

  void OnClickOk();
  void OnClickClose();
  bool OnKeyBack() override;
  const CRecieveItem& GetReward() const { return _reward; }
  // Takes the gift as a watched ad does; `r` is the 0 to 99 draw.
  void SetReward(int r);

 protected:
  void OnAwake() override;

 private:
  engine::Routine ShowThenIdle(engine::Ref<engine::Animation> ani, std::string show, std::string idle);
  engine::Routine ShowInfo();

  CRecieveItem _reward;
  engine::Ref<engine::GameObject> info_;
  bool adRunning_ = false;
};

// Grants the gift at `Init` and shows it; the take button flies it to the lobby's counters.
class UIPopupRandomBoxReward : public UIPopupBase {
 public:
  void Init(const CRecieveItem& item);
  void OnClickBtnRewardItem();
  bool OnKeyBack() override;
  bool CanTake() const { return canTake_; }

 protected:
  void OnAwake() override;
  void OnOpenComplete() override;

 private:
  void AppendInfo(const char* key, int amount);
  engine::Routine PlayArt();
  engine::Routine Take();

  CRecieveItem item_;
  engine::Ref<engine::UILabel> info_;
  engine::Ref<engine::GameObject> starAnchor_, coinAnchor_, art_;
  bool canTake_ = false;
  bool opened_ = false;
  bool initDone_ = false;
};

}  // namespace cardstead
