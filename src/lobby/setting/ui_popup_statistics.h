/*
 * Joins a StatisticsView to a popup frame, whose start routine runs the first-visit guide and
 * whose description click ends it.
 */
#pragma once
#include "engine/core/routine.h"
#include "lobby/setting/statistics_view.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class AppManager;

// The statistics on their own, opened by the lobby's record button.
class UIPopupStatistics : public UIPopupBase {
 public:
  static constexpr engine::Vector3 tempTrPos{0, 88, 0};

  StatisticsView view;
  engine::Ref<engine::GameObject> trans_anchor, _tutorial, _line;
  // _anchorCollider is the same widget as ui_anchor, kept under its own name for switching touches
  // off and on.
  engine::Ref<engine::UIWidget> ui_anchor, ui_bgAnchor, _anchorCollider;
  AppManager* appManager = nullptr;

  void OnClickDesc();
  void OnClickClose();
  bool OnKeyBack() override;
  void OnClickBackgroundPopup() override;

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  engine::Routine StartProc();
};

}  // namespace cardstead
