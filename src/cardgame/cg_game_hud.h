#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/cg_record_data.h"
#include "foundation/game_enums.h"

namespace engine {
class UIWidget;
}

namespace cardstead {

class CGGameGuide;

// The in-game HUD as the card screen drives it: the HUD component on the card screen's
// "UIGameControl" child derives from this, and the card screen finds it there. These calls go to
// the HUD directly, shown or hidden; what every handler hears goes through IGameUIEventHandler.
class CGGameHud : public engine::Component {
 public:
  // Set once the HUD has bound its children.
  bool componentInit = false;
  bool IsCanTouch = true;
  // Faded in after the card screen has slid in.
  engine::Ref<engine::UIWidget> _anchorWidget;

  virtual void RefreshAnchor() = 0;
  virtual void SetBgAlpha(float value) = 0;
  virtual void ShowSkipButton() = 0;
  virtual void ChangeSkipBtnParent(CGGameGuide* tutorial) = 0;
  virtual void OnClickReturnLobby() = 0;
  virtual void OnClickSupportHelpButton() = 0;
  virtual void SetSupportBtnActive(bool active) = 0;
  virtual void SwtichMasterMode(bool active) = 0;
  virtual void OneDrawBtnTr() = 0;
  virtual void StartAtLevel(GAME_LEVEL level) = 0;
  virtual void OnWinningStreak() = 0;
  virtual void OffWinningStreakObj() = 0;
  virtual void StartResult(const CGRecordData& record, bool show_result) = 0;
  virtual void StartFailResult() = 0;
};

}  // namespace cardstead
