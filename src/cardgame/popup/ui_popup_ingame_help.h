#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The paged rules help of a game ("ui_popup_ingamehelp"): one to five page pictures with their
// texts, turned by the arrows or the button; the button answers Ok on the last page.
class UIPopupIngameHelp : public UIPopupBase {
 public:
  static constexpr float WIDTH_BASE = -480;
  static constexpr int kMaxPages = 5;
  static constexpr engine::Color kDotCurrent{0.462f, 0.6f, 0.525f, 1};
  static constexpr engine::Color kDotOther{0.792f, 0.78f, 0.749f, 1};

  // `args` holds the page numbers shown, in order (1 to 5 of them).
  void Init(GAME_MODE mode, const std::string& Title, bool OnText, std::vector<int> args);
  // Init on a pushed popup when it is this help (a template of another kind is left as it is).
  static void InitPushed(UIPopupBase* popup, GAME_MODE mode, const std::string& Title, bool OnText, std::vector<int> args);
  void OnClickRight();
  void OnClickLeft();
  void OnClickOk();
  void OnClickClose();
  bool OnKeyBack() override;

  // The dot row's first x for n pages, 20 apart and centred.
  static float FirstDotX(int n);
  // "help_kinfo" and the page number for Klondike, and so on; empty for another mode.
  static std::string PageTextKey(GAME_MODE mode, int page);

  engine::Ref<engine::UILabel> _title, _contents, _btnLabel;
  engine::Ref<engine::GameObject> _scrollView, _left, _right, _okBtn, indexSpr;
  std::array<engine::Ref<engine::UISprite>, kMaxPages> _sprs, _dots;
  std::array<std::vector<engine::Ref<engine::GameObject>>, 4> _helpInfoLabel;
  std::vector<int> _args;
  int _maxIndex = 0;
  int _currentIndex = 0;
  GAME_MODE _gameMode = GAME_MODE::KLONDIKE;
  bool _canClickOk = false;
  engine::Vector3 pos{};

 protected:
  void OnAwake() override;

 private:
  void Turn(int index);
  void ShowPageText();
};

}  // namespace cardstead
