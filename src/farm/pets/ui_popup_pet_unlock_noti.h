#pragma once
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/farm_table_rows.h"
#include "ui/cui_list_view.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class UIPetUnlockItem;

// The pet unlock notice ("ui_popup_petunlocknoti"): the new pets in a centring row, the centred
// pet's name and unlock condition, and a close button once the show has played.
class UIPopupPetUnlockNoti : public UIPopupBase {
 public:
  static constexpr float kSpringStrength = 20.0f;

  std::vector<ExportFarmPets> datas;
  engine::Ref<engine::UILabel> lblName, lblDesc;
  engine::Ref<engine::GameObject> btnClose;
  engine::Ref<engine::UIScrollView> scrollView;
  engine::Ref<engine::UICenterOnChild> centerOnChild;
  std::unique_ptr<CUIListView> listView;
  engine::Ref<UIPetUnlockItem> centeredItem;
  bool showFinished = false;

  void Init(std::vector<ExportFarmPets> data);
  void OnClickClose();
  // The list's items in slot order.
  std::vector<UIPetUnlockItem*> Items() const;

  void OnAwake() override;
  void OnStart() override;
  void OnDestoryPopup() override;
  bool OnKeyBack() override;

 private:
  void ShowPet(const ExportFarmPets& pet);
  engine::Routine ShowSequence();
};

}  // namespace cardstead
