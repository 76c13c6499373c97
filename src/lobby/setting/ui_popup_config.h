#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// A compact options popup: Klondike draw, Spider suits, music and effects. Nothing opens it; its
// template is "ui_popup_config".
class UIPopupConfig : public UIPopupBase {
 public:
  engine::Ref<engine::GameObject> _drawOptionBtn, _spiderOptionBtn, _bgmBtn, _effectBtn, _Exit;
  engine::Ref<engine::UILabel> _drawLabel, _spiderLabel, _bgmLabel, _effectLabel;

  void OnClickDraw();
  void OnClickSpider();
  void OnClickBgm();
  void OnClickEffect();
  void OnClickClose();
  bool OnKeyBack() override;
  void RefreshLabels();
  void RefreshSpiderLabels();
  void RefreshBgm();

 protected:
  void OnAwake() override;
};

}  // namespace cardstead
