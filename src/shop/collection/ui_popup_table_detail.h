#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "foundation/card_table_rows.h"
#include "shop/collection/ui_popup_card_detail.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// One table design in detail ("ui_popup_tabledetail"), the twin of the card detail: its picture
// with its touch particle playing over it, name, unlock line, progress and the collect bonus, and
// one action button. After a purchase, a download grant or a return from the shop
// `popupParam.param` is 1.
class UIPopupTableDetail : public UIPopupBase {
 public:
  using ButtonState = UIPopupCardDetail::ButtonState;
  static constexpr float kPreviewInterval = 0.5f;

  std::array<std::string, 2> _btnName{"bt_1", "box1"};
  std::array<engine::Color, 3> _btnColors{engine::Color{0.741f, 0.729f, 0.694f, 1}, engine::Color{0.894f, 0.733f, 0.239f, 1},
                                          engine::Color{0.38f, 0.686f, 0.619f, 1}};
  std::array<engine::Vector3, 2> _btnLabelPose{engine::Vector3{0, 0, 0}, engine::Vector3{24, 0, 0}};
  bool IsShowNoti = false;

  ExportTableProperty _tableProp;
  bool _isOwn = false, _isEquip = false, _isUnlock = false;
  int _preWinBonus = 0;
  std::function<void()> _onChange;
  ButtonState state = ButtonState::Locked;
  bool buttonTouch = true;
  bool previewOn = false;  // whether the touch particle is previewing over the picture

  void Init(const ExportTableProperty& tableProp, std::shared_ptr<const engine::Texture> texture, bool isOwn, bool isEquip,
            bool isUnlock, std::function<void()> onChange);
  void OnClickEquip();
  void OnClickClose();
  void SetBonusInfo(bool isOwn);
  bool IsBuyableIAP() const;
  float GetNextBonusXValue() const;
  void CheckUnlockItem();
  std::string GetUnlockText() const;
  void EditSetting() {}

  void StartPreview();
  void StopPreview();

 protected:
  void OnAwake() override;
  void OnClickBackgroundPopup() override;
  bool OnKeyBack() override;
  void OnDestoryPopup() override { StopPreview(); }

 private:
  void ShowState(ButtonState s);
  void SetButtonColor(int index);
  void Buy();
  void Grant();
  void PurchaseEffects();
  void AfterGrant();
  void Reread();
  void OpenShop();
  void Close();
  engine::Routine BonusCountUp();
  void SetLabel(const char* path, const std::string& text);
  void ShowPart(const char* path, bool on);
  std::shared_ptr<const engine::Texture> texture_;
};

}  // namespace cardstead
