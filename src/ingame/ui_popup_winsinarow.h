#pragma once
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Offers to keep a win streak that leaving the deal would lose: for stars, or once a day for a
// rewarded ad. Its answer's param: 0 kept, 1 given up, 2 closed without a choice.
class UIPopupWinsinarow : public UIPopupBase {
 public:
  enum class EXITTYPE : int32_t { NEWGAME = 0, EXIT = 1 };
  static constexpr int kKept = 0, kGiveUp = 1, kClosed = 2;
  // Without the ad row the star rows move down and the bottom edge comes up.
  static constexpr float kNoAdShift = 70, kNoAdRaise = 80;

  void Init(EXITTYPE type);
  void OnClickOk();
  void OnClickStar();
  void OnClickAd();
  void OnClickClose();
  bool OnKeyBack() override;
  // The star price shown (and spent) for the current mode.
  int price() const;

  engine::Ref<engine::UILabel> _winsinarowCount, _bonusLabel, _content, _starLabel, _starPriceLabel, _myStarLabel,
      _adLabel, _giveUpBtnLabel;
  engine::Ref<engine::GameObject> _close, _star, _adBtnObj, _ok;
  engine::Ref<engine::UISprite> _myStarIcon, _myStarBg;
  engine::Ref<engine::UIWidget> _myStarWidget;

 protected:
  void OnAwake() override;
  // An opener that only set popupParam.param to the exit kind gets its texts filled here.
  void OnStart() override;

 private:
  void Answer(int param);
  bool inited_ = false;
  void RefreshMyStar();
  engine::Routine LayoutMyStar();
};

}  // namespace cardstead
