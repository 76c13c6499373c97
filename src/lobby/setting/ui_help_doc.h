#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"
#include "ui/ui_locale_text.h"

namespace cardstead {

// One document of the help tab.
class UIHelpDoc : public engine::Component {
 public:
  // The bounds of every widget below the document, in its own space.
  engine::Rect bounds() const;
  void Init();
  virtual void OnInit() {}
  virtual void UIRefresh() {}

 protected:
  void Awake() override { Init(); }

 private:
  bool isInit_ = false;
};

// A game's rules: paged illustrations with arrows, dots and a caption per page.
class UIHelpDocGame : public UIHelpDoc {
 public:
  static constexpr float pageMagin = 640.0f;
  static constexpr float kSlideSeconds = 0.15f;

  GAME_MODE gameMode = GAME_MODE::KLONDIKE;
  engine::Ref<UILocaleText> ui_title, ui_desc, ui_info;
  engine::Ref<engine::GameObject> transPage, transPageNum;
  std::vector<engine::Ref<engine::UISprite>> arrPageNumSprite;
  std::string info_text_key;
  int currentIndex = 0;
  int maxIndex = 0;

  void OnInit() override;
  void UIRefresh() override;
  bool SetPageNum(int index, bool is_instant);
  void SetPageBar(int index);
  void OnClickBtnLeft();
  void OnClickBtnRight();

 private:
  engine::GameObject* Page(int index) const;
};

}  // namespace cardstead
