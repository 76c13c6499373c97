#pragma once
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class CGGameControl;

// The treasure box the in-game bar shows: its hints, undos or magics open for a rewarded ad or a
// few stars (free in the first box's tour); Ok takes them to the bar's counters.
class UIPopupTreasurebox : public UIPopupBase {
 public:
  ITEM_TYPE _type = ITEM_TYPE::HINT;
  int count = 1;
  CONTROL_STATE _preStatus = CONTROL_STATE::NONE;
  bool _canRecieve = false;
  bool _isBtnClick = false;
  bool _isStarFree = false;

  void OnClickAds();
  void OnClickStar();
  void OnClickOk();
  void OnClickCloseBtn();
  bool OnKeyBack() override;
  void EnableFree();
  engine::GameObject* Star() const { return star_.get(); }
  bool IsOpened() const { return opened_; }

  // The price in stars of an opening ("TreasureStarPrice").
  static int StarPrice();

 protected:
  void OnAwake() override;

 private:
  void OpenBox();
  void RefreshMyStar();
  void RestoreAndClose();
  std::string ItemName() const;
  engine::Routine OpenRoutine();

  engine::Ref<engine::GameObject> item_, glow_, box_, boxRoot_, ads_, star_, myStar_, ok_, close_, nextDayFree_,
      openBox_;
  engine::Ref<engine::UILabel> count_, title_, content_, price_, starLabel_, myStarLabel_;
  engine::Ref<engine::UISprite> starSprite_;
  bool opened_ = false;
};

}  // namespace cardstead
