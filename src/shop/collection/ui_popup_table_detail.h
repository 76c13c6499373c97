#pragma once
#include <functional>
#include <memory>

#include "engine/render/texture.h"
#include "foundation/card_table_rows.h"
#include "shop/collection/ui_look_detail.h"

namespace cardstead {

// One table design in detail ("ui_popup_tabledetail"), the twin of the card detail: its picture
// with its touch particle playing over it, name, unlock line, progress and the collect bonus, and
// one action button. After a purchase, a download grant or a return from the shop
// `popupParam.param` is 1.
class UIPopupTableDetail : public UILookDetailBase {
 public:
  static constexpr float kPreviewInterval = 0.5f;

  ExportTableProperty _tableProp;
  bool previewOn = false;  // whether the touch particle is previewing over the picture

  UIPopupTableDetail() { IsShowNoti = false; }
  void Init(const ExportTableProperty& tableProp, std::shared_ptr<const engine::Texture> texture, bool isOwn, bool isEquip,
            bool isUnlock, std::function<void()> onChange);
  void EditSetting() {}

  void StartPreview();
  void StopPreview();

 protected:
  void OnDestoryPopup() override { StopPreview(); }
  void Buy() override;
  void ShowAgain() override;
  void OnRotationChanged() override;
  void PausePreview() override { StopPreview(); }
  void ResumePreview() override { StartPreview(); }
};

}  // namespace cardstead
