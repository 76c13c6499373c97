#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/farm_table_rows.h"
#include "foundation/records_farm.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_collection_petdetail": one pet's name, unlock rule, progress and description, sold
// in stars, moons or the running season's coins. A purchase closes it with Custom.
class UIPopupCollectionPetDetail : public UIPopupBase {
 public:
  enum class BTN_STATE : int32_t { CAN_NOT = 0, OWN = 1, BUY_STAR = 2, BUY_EVENT = 3, BUY_MOON = 4 };
  static constexpr float kBackAlpha = 0.9f;

  void OnAwake() override;
  void OnStart() override;
  // `season` is what the pet is priced against; `pass` previews it (the season pass's offer).
  void SetData(const ExportFarmPets& pet, int season, bool pass);
  void OnClickClose();
  void OnClickBuy();

  engine::UILabel* LabelName() const { return name.get(); }
  engine::UILabel* LabelUnlockDescription() const { return unlockDesc.get(); }

  std::optional<ExportFarmPets> farmPetsData;
  UserPetCollectionDetail petDetail;
  int currentSeasonEvent = -1;
  bool usePass = false;
  BTN_STATE BtnState = BTN_STATE::CAN_NOT;
  int ItemPrice = 0;
  engine::Ref<engine::GameObject> petArt;
  engine::Ref<engine::UILabel> name, unlockDesc, unlockProgress, description, buyCount;
  engine::Ref<engine::GameObject> petPosition, closeBtn, ownPart, lockPart, buyPart;
  engine::Ref<engine::UISprite> buyIcon;

 private:
  void UpdateData();
  void ShowPrice(const char* icon);
  void ProcRewardItem();
};

}  // namespace cardstead
