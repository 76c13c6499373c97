#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "ingame/help_guide_setting.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The first-game guide ("ui_popup_helpguide"): a speech panel, then a finger that walks the player
// from the pause button to the settings' Help tab, then a last page. It never holds the deal: when
// the settings popup or a target it points at is missing it gives the pause group back and closes.
class UIPopupHelpGuide : public UIPopupBase {
 public:
  // Panels under the guide rise this far while the settings popup is open below it.
  static constexpr int kLiftDepth = 3000;

  void OnClickOk();
  // The settings popup closed: the speech panel shows again (with the second page's text).
  void OpenContentTwo();
  void OnClickClose();
  // The back key does nothing while the guide is open.
  bool OnKeyBack() override { return true; }

  engine::Ref<engine::GameObject> _back, _okBtn, _fingerObj;
  engine::Ref<engine::UILabel> _contents;
  engine::Transform* _fingerSprTr = nullptr;
  int _tutorialIndex = 0;
  engine::Ref<UIPopupBase> ui_popup_setting;
  engine::Transform* preHelpTabParent = nullptr;
  bool waitingForSetting() const { return waitProc_.running(); }
  bool helpTabLifted() const { return helpTabLifted_; }

 protected:
  void OnAwake() override;
  // Taken away early (popped, cleared): what it lifted goes home first, so it does not die with it.
  void OnDisable() override;

 private:
  // The settings popup while it is alive, as the guide asks it.
  IHelpGuideSetting* Setting() const;
  void OnClickPauseIcon();
  void OnClickHelpTab();
  engine::Routine WaitSettingOpen();
  void PointAt(engine::Transform& target, engine::Vector3 offset, float turn, engine::Vector3 tipShift);
  void LiftPanels(int by);
  void PutHelpTabBack();
  // The guide cannot go on: the pause group goes home and the guide closes.
  void GiveUp();
  void SetText(const char* key);

  engine::Ref<engine::GameObject> pauseIcon_, helpTab_;
  UIButtonEvent::ClickDelegate pauseClick_, helpTabClick_;
  engine::RoutineHandle waitProc_;
  bool pauseLifted_ = false;
  bool helpTabLifted_ = false;
  bool panelsLifted_ = false;
};

}  // namespace cardstead
