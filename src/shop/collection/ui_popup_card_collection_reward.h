#pragma once
#include <optional>

#include "engine/core/routine.h"
#include "foundation/table_rows.h"
#include "foundation/user_item_data.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// A completed collection celebrated ("ui_popup_card_collection_reward"): its members spread out,
// its name and its permanent bonus count up. One collection per opening.
class UIPopupCardCollectionReward : public UIPopupBase {
 public:
  std::optional<ExportCardCollection> data;
  bool isInit = false;
  bool animating = false;

  // The first collection still to announce that has a row; ids without one leave the list (said
  // in the log), as they could never be shown.
  static std::optional<ExportCardCollection> NextPending(UserItemData& items);
  // Where member i of n lands.
  static float SlotX(int i, int n);

  void SetData(const ExportCardCollection& collection);
  void OnClickClose();

 protected:
  bool OnKeyBack() override;

 private:
  void Init();
  engine::Routine Reveal();
};

}  // namespace cardstead
