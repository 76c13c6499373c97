#pragma once
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Offers the result's coins (and event coins) a second time, for stars or a rewarded ad. Its
// answer's param: 2 paid with stars, 1 ad requested, 0 closed.
class UIPopupResultCoinDouble : public UIPopupBase {
 public:
  static constexpr const char* kTemplate = "ui_popup_resultcoindouble";

  void Init(int coinCount, int eventCoinCount, bool isAllQuestClear);
  void OnClickOk();
  void OnClickStar();
  void OnClickClose();
  void RefreshMyStarLabel();
  bool OnKeyBack() override;
  static int Price();

  engine::Ref<engine::GameObject> _ok, _star, _close, _myStar, _coinTr, _eventCoinTr;
  engine::Ref<engine::UILabel> _okBtnLabel, _dayFreeLabel, _price, _starLabel, _doubleCoinLabel, _eventDoubleCoinLabel,
      _nextDayFreeLabel;
  engine::Ref<engine::UISprite> _eventCoinIconSpr;
  engine::RoutineHandle _timeCheckProc, _getAdReadyCheck;
  bool _isCanTouchOkLabel = false;
  bool shopOpened = false;  // the lack-of-stars box led to the shop

 protected:
  void OnAwake() override;

 private:
  void StopWatchers();
};

}  // namespace cardstead
