#pragma once
#include "engine/core/routine.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/feature_table_rows.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class CFlyingObject;
class UIPopupChallengeShop;

// Shows what a point purchase bought with a reward effect; Ok flies bought hints, undos and magics
// to their counters and closes with param 1 after a building, 2 after a pet, else 0.
class UIPopupChallengeItemBuy : public UIPopupBase {
 public:
  ExportChallengeShopItemProperty data;
  engine::Ref<UIPopupChallengeShop> shopPopup;
  engine::Ref<engine::UILabel> nameLabel, titleLabel;
  engine::Ref<engine::UITexture> picture, touchTexture;
  engine::Ref<engine::UISprite> itemIcon;
  engine::Ref<engine::GameObject> okButton, displayInstance;
  engine::Ref<engine::ParticleSystem> fxReward, fxGlow;
  bool isItemBuy = false;
  bool _isDirectionComplete = false;
  int landed = 0;

  void Init(const ExportChallengeShopItemProperty& row, UIPopupChallengeShop* popup);
  void OnClickClose();

  void OnAwake() override;
  void OnStart() override;
  void OnOpenComplete() override;
  bool OnKeyBack() override;

 private:
  void ShowTemplate(const std::string& path, float y);
  void SetGlowY(float y);
  void Fly(ITEM_TYPE kind, const char* sprite, bool last);
  engine::Routine CloseProc();
};

}  // namespace cardstead
