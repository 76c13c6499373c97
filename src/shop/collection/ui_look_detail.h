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

// What the card and table detail popups share: one look's picture, name, unlock line, progress
// and collect bonus, and the one action button that rotates, buys, fetches or leads to the shop.
// The two differ only in which property row they show and in their picture and preview.
class UILookDetailBase : public UIPopupBase {
 public:
  // What the action button shows.
  enum class ButtonState { InRotation, Owned, Buyable, Package, Download, Locked };
  enum class LookSide { Front, Back, Table };

  std::array<std::string, 2> _btnName{"bt_1", "box1"};
  std::array<engine::Color, 3> _btnColors{engine::Color{0.741f, 0.729f, 0.694f, 1}, engine::Color{0.894f, 0.733f, 0.239f, 1},
                                          engine::Color{0.38f, 0.686f, 0.619f, 1}};
  std::array<engine::Vector3, 2> _btnLabelPose{engine::Vector3{0, 0, 0}, engine::Vector3{24, 0, 0}};
  bool IsShowNoti = true;

  bool _isOwn = false, _isEquip = false, _isUnlock = false;
  int _preWinBonus = 0;
  std::function<void()> _onChange;
  ButtonState state = ButtonState::Locked;
  bool buttonTouch = true;  // whether the action button takes touches

  void OnClickEquip();
  void OnClickClose();
  void SetBonusInfo(bool isOwn);
  bool IsBuyableIAP() const;
  float GetNextBonusXValue() const;
  void CheckUnlockItem();
  std::string GetUnlockText() const;

 protected:
  // The fields of a card or table property row the popup reads.
  struct Look {
    int id = 0;
    int price = 0;
    CARD_PRICE_KIND pricekind = CARD_PRICE_KIND::FREE;
    std::string priceinfo;
    CARD_UNLOCK_KIND unlockkind = CARD_UNLOCK_KIND::NONE;
    int unlockvalue = 0;
    std::string unlocketc;
    LookSide side = LookSide::Front;
  };
  template <class Row>
  static Look LookOf(const Row& row, LookSide side) {
    return Look{row.id, row.price, row.pricekind, row.priceinfo, row.unlockkind, row.unlockvalue, row.unlocketc, side};
  }

  // Init's steps: marker, button state, bonus, unlock line, touch, texts and the picture at
  // `picturePath`. A FREE look takes touches when `freeTakesTouch`, else keeps its state's.
  void ShowLook(const Look& look, std::shared_ptr<const engine::Texture> texture, bool isOwn, bool isEquip, bool isUnlock,
                std::function<void()> onChange, const char* picturePath, bool freeTakesTouch);
  const Look& look() const { return look_; }

  void OnAwake() override;
  void OnClickBackgroundPopup() override;
  bool OnKeyBack() override;

  // The look is bought from the wallet (the balance covers the price).
  virtual void Buy() = 0;
  // Back from the shop: the popup shows the look's state anew.
  virtual void ShowAgain() = 0;
  // The look entered or left the rotation.
  virtual void OnRotationChanged() {}
  // A popup covers this one, or it closes; and the cover went.
  virtual void PausePreview() {}
  virtual void ResumePreview() {}

  void ShowState(ButtonState s);
  void SetButtonColor(int index);
  // The bought sound and the reward particle; the haptic apart, as the two time it differently.
  void PurchaseEffects();
  static void Haptic();
  void AfterGrant();
  void Reread();
  void OpenShop();
  void SetLabel(const char* path, const std::string& text);
  void ShowPart(const char* path, bool on);
  std::shared_ptr<const engine::Texture> texture_;

 private:
  void AskDownload();
  void AskForStars(bool moons);
  void Close();
  engine::Routine BonusCountUp();
  Look look_;
};

}  // namespace cardstead
