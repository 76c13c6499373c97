#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Asks before a mode's first deal how much guidance the player wants; the answer is
// `selectMode`, read by the opener when the popup closes.
class UIPopupTutorialAsk : public UIPopupBase {
 public:
  enum class SELECT_MODE : int32_t { NOT_NEED = 0, SIMPLE = 1, DETAIL = 2 };
  GAME_MODE gameMode = GAME_MODE::NONE;
  SELECT_MODE selectMode = SELECT_MODE::NOT_NEED;

  void OnClickBtnDetail() { Select(SELECT_MODE::DETAIL); }
  void OnClickBtnSimple() { Select(SELECT_MODE::SIMPLE); }
  void OnClickBtnNo() { Select(SELECT_MODE::NOT_NEED); }
  bool OnKeyBack() override;

  engine::Ref<engine::GameObject> obj_detail, obj_simple, obj_no;
  engine::Ref<engine::UISprite> ui_card, ui_levelbg, ui_logo;
  engine::Ref<engine::UILabel> ui_title;

 protected:
  void OnStart() override;

 private:
  void Select(SELECT_MODE mode);
};

}  // namespace cardstead
