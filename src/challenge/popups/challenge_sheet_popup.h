#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/ui_scroll_view.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// What the ranking and statistics sheets share: the background laid under the screen's top
// margin, a scroll list reset one frame after the layout, closing as Cancel by the close button
// or a background tap, and the games service's leaderboard button.
class ChallengeSheetPopup : public UIPopupBase {
 public:
  engine::Ref<engine::GameObject> anchor, bgAnchor, closeBtn, leaderboardBtn, scrollObj;
  engine::Ref<engine::UIScrollView> scrollView;
  int leaderboardOpens = 0;

  void Close();
  void OnClickLeaderBoard();
  bool OnKeyBack() override;

 protected:
  // Finds the shared parts and binds the buttons.
  void BindSheet();
  void OnStart() override;
  // Runs as the sheet closes by any way (the count stops).
  virtual void OnSheetClosing() {}
};

}  // namespace cardstead
