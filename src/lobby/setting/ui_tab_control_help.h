#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/setting/ui_help_doc.h"
#include "lobby/setting/ui_popup_setting.h"

namespace cardstead {

// Rules documents, tutorial replays and the question buttons.
class UIPopupSetting::UITabControlHelp : public UIPopupSetting::UITabControlBase {
 public:
  static constexpr float kDocGap = 50.0f;
  static constexpr float kDimmedAlpha = 0.7f;

  engine::Ref<engine::UIPanel> ui_scrollpanel;
  engine::Ref<engine::UIScrollView> ui_scrollview;
  std::vector<engine::Ref<UIHelpDoc>> arrHelpDoc;
  engine::Ref<engine::GameObject> btnTutorialKlondike, btnTutorialSpider, btnTutorialPyramid, btnTutorialFreecel;

  void OnInit() override;
  void Reposition() override {}
  void SetTabFocus(bool is_focus) override;
  void SetScrollPositon(GAME_MODE game_mode);
  void OnClickBtnKlondike() { OnClickGame(GAME_MODE::KLONDIKE); }
  void OnClickBtnSpider() { OnClickGame(GAME_MODE::SPIDER); }
  void OnClickBtnPyramid() { OnClickGame(GAME_MODE::PYRAMID); }
  void OnClickBtnFreecell() { OnClickGame(GAME_MODE::FREECELL); }
  void OnClickTutorialKlondike() { OnClickTutorial(GAME_MODE::KLONDIKE); }
  void OnClickTutorialSpider() { OnClickTutorial(GAME_MODE::SPIDER); }
  void OnClickTutorialPyramid() { OnClickTutorial(GAME_MODE::PYRAMID); }
  void OnClickTutorialFreecell() { OnClickTutorial(GAME_MODE::FREECELL); }
  // Closes the popup with Ok without choosing a game.
  void PopupClose();
  // The tutorial buttons take no touches (dimmed) when the popup was opened during a deal.
  bool TutorialsDimmed() const { return dimmed_; }

 protected:
  void Start() override;

 private:
  void OnClickGame(GAME_MODE mode);
  void OnClickTutorial(GAME_MODE mode);
  bool dimmed_ = false;
};

}  // namespace cardstead
