/*
 * Declares the tab's view, its scroll targets and the state that the pointer routine shares with
 * the click that ends it.
 */
#pragma once
#include <array>

#include "engine/core/routine.h"
#include "lobby/setting/statistics_view.h"
#include "lobby/setting/ui_popup_setting.h"

namespace cardstead {

// The statistics as a tab of the settings popup, with its one-time pointer at the grade help.
class UIPopupSetting::UITabControlStatistics : public UIPopupSetting::UITabControlBase {
 public:
  // Indexed like the OnClick methods below: 0 Klondike, 1 Spider, 2 Pyramid, 3 FreeCell.
  static constexpr std::array<float, 4> _scrollPoses = kStatisticsScrollPoses;
  static constexpr engine::Vector3 tempTrPos{0, 58.5f, 0};

  StatisticsView view;
  // The grade row's local position before the tutorial moves it.
  engine::Vector3 _levelOriginPos;
  engine::Ref<engine::GameObject> _tutorial, _line, _findgerParent;
  // True until the tier popup closes, not merely while TutorialProc runs.
  bool playTutorial = false;

  void OnInit() override;
  void SetTabFocus(bool is_focus) override;
  void OnClickKlondike() { JumpTo(0); }
  void OnClickSpider() { JumpTo(1); }
  void OnClickPyramid() { JumpTo(2); }
  void OnClickFreecell() { JumpTo(3); }
  void OnClickDesc();

 protected:
  void Start() override;

 private:
  void JumpTo(int game);
  void ResetScroll();
  engine::Routine TutorialProc();
  engine::Routine ResetNextFrame();
  bool ScrollEnabled() const;
};

}  // namespace cardstead
