#pragma once
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Offers back, for a watched rewarded ad, part of the hints, undos or magics used in a deal when
// the player retries it. Its answer's param: 1 items received, 2 retry, 0 closed.
class UIPopupReturnitem : public UIPopupBase {
 public:
  void Init(ITEM_TYPE type, int count);
  void RefreshMyStarLabel();
  void OnClickReceive();
  void OnClickRetry();
  void OnClickClose();

  ITEM_TYPE _type = ITEM_TYPE::HINT;
  int _count = 0;
  engine::Ref<engine::GameObject> okBtn, myStar, itemIcon;
  engine::Ref<engine::UILabel> content, countLabel, nameLabel, myStarLabel;

 protected:
  void OnAwake() override;

 private:
  void Grant();
};

}  // namespace cardstead
