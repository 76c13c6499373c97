#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "foundation/card_table_rows.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// One card front or back in detail ("ui_popup_carddetail"): its picture, name, unlock line,
// progress and the collect bonus, with one action button that rotates, buys or fetches the look.
// After a purchase, a download grant or a return from the shop `popupParam.param` is 1.
class UIPopupCardDetail : public UIPopupBase {
 public:
  // What the action button shows.
  enum class ButtonState { InRotation, Owned, Buyable, Package, Download, Locked };

  std::array<std::string, 2> _btnName{"bt_1", "box1"};
  std::array<engine::Color, 3> _btnColors{engine::Color{0.741f, 0.729f, 0.694f, 1}, engine::Color{0.894f, 0.733f, 0.239f, 1},
                                          engine::Color{0.38f, 0.686f, 0.619f, 1}};
  std::array<engine::Vector3, 2> _btnLabelPose{engine::Vector3{0, 0, 0}, engine::Vector3{24, 0, 0}};
  bool IsShowNoti = true;

  ExportCardProperty _cardProp;
  bool _isCardFront = true, _isOwn = false, _isEquip = false, _isUnlock = false;
  int _preWinBonus = 0;
  std::function<void()> _onChange;
  ButtonState state = ButtonState::Locked;
  bool buttonTouch = true;  // whether the action button takes touches

  void Init(const ExportCardProperty& cardProp, std::shared_ptr<const engine::Texture> texture, bool isOwn, bool isEquip,
            bool isUnlock, std::function<void()> onChange);
  void OnClickEquip();
  void OnClickClose();
  void SetBonusInfo(bool isOwn);
  bool IsBuyableIAP() const;
  float GetNextBonusXValue() const;
  void OpenShop();
  void CheckUnlockItem();
  std::string GetUnlockText() const;

 protected:
  void OnAwake() override;
  void OnClickBackgroundPopup() override;
  bool OnKeyBack() override;

 private:
  void ShowState(ButtonState s);
  void SetButtonColor(int index);
  void Buy();
  void PurchaseEffects();
  void AfterGrant();
  void Reread();
  engine::Routine BonusCountUp();
  void SetLabel(const char* path, const std::string& text);
  void ShowPart(const char* path, bool on);
  std::shared_ptr<const engine::Texture> texture_;
};

}  // namespace cardstead
