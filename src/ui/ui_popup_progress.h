#pragma once
#include <array>
#include <cstdint>

#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The blocking busy overlay shown while the app waits for an answer: a card suit that pops in
// and out (the next suit on each pass) over a "Loading..." text whose dots count up. Opened and
// closed only by the hub's ShowProgress.
class UIPopupProgress : public UIPopupBase {
 public:
  static constexpr std::array<const char*, 4> _sprName{"L_D", "L_C", "L_S", "L_H"};
  static constexpr std::array<const char*, 4> _loaindLabel{"Loading", "Loading.", "Loading..", "Loading..."};

  engine::Ref<engine::UISprite> _spr;
  engine::Ref<engine::UILabel> _label;
  int32_t spr_index = 0;
  engine::Sequence sequence;

  // Shows the next suit (after the last, the first again).
  void NextSprite();

 protected:
  void OnAwake() override;
  void OnDestoryPopup() override;

 private:
  engine::Routine LoadingLabelProc();
};

}  // namespace cardstead
