#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The in-game menu: wins in a row and the deal's daily missions (in a challenge deal the
// challenge's information) over New game, Retry and Quit. It only answers which was pressed.
class UIPopupMenu : public UIPopupBase {
 public:
  class UITabControlBase;
  class UITabControlMenu;
  enum class TabMenu { None = 0, Menu = 1 };
  // The answers' parameters (with Custom); any other close means resume.
  static constexpr int kNewGame = 1, kRetry = 2, kQuit = 3, kChallengeNewGame = 4;

  TabMenu currentTabMenu = TabMenu::None;
  // Set by the opener right after the push.
  bool isTutorial = false;
  engine::Transform* trans_anchor = nullptr;
  engine::Ref<engine::UIWidget> ui_anchor;
  std::vector<engine::Ref<engine::UILabel>> tabTextList;
  std::vector<engine::Ref<engine::GameObject>> tabButtonList;
  std::vector<engine::Ref<UITabControlBase>> tabControlList;

  void OnClickNewGamePopup() { Answer(kNewGame); }
  void OnClickRetryPopup() { Answer(kRetry); }
  void OnClickQuitPopup() { Answer(kQuit); }
  void OnClickChallengeNewGamePopup() { Answer(kChallengeNewGame); }
  void OnClickBtnClose();
  void OnClickBG() { OnMessageParam(UIPopupMsg::Cancel, 0, {}); }
  void OnClickTabMenu() { SelectTab(TabMenu::Menu); }
  void SelectTab(TabMenu tab);
  // The top offset of the content against the popup root: the banner and the notch.
  static float AnchorTopOffset(bool hasNoBanner, bool notch) { return (hasNoBanner ? 0.0f : -100.0f) - (notch ? 70.0f : 0.0f); }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnOpenComplete() override;

 private:
  void Answer(int param) { OnMessageParam(UIPopupMsg::Custom, param, {}); }
};

}  // namespace cardstead
