#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "foundation/shared_records.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// A bundle of rewards from outside the game (a mailbox gift, a compensation, a coupon): every
// item is granted and saved as the popup opens; its button flies the currencies into the lobby
// counters and closes it.
class UIPopupRewardItem : public UIPopupBase {
 public:
  // Slot size and spacing for a bundle of n rewards.
  struct SlotLayout {
    int size;
    float spacing;
  };
  static SlotLayout LayoutFor(int n, float defaultSpacing);

  void Init(CRecieveItem item);
  void OnClickReward();
  bool OnKeyBack() override;
  void OnOpenComplete() override;
  // Gives the lobby's bars back and closes with OK.
  void RandomRewardClosePopup();

  CRecieveItem _item;
  bool _isCanClick = true;
  bool pushReward = true;
  int _dimension = 0;
  float weight = 80;
  float evenBase = 40;
  float oddBase = 0;
  // The shown slots, left to right.
  std::vector<engine::Ref<engine::GameObject>> trList;
  std::string _Sb;

  engine::Ref<engine::UILabel> ui_title, ui_info, ui_msg;
  engine::Ref<engine::GameObject> ui_item, ui_card, ui_table, ui_coin, ui_star, ui_magic, ui_undo, ui_hint, ui_eventcoin,
      ui_superlucky, ui_moon, fx_reward, btn_reward;

 protected:
  void OnAwake() override;

 private:
  struct Flight {
    ITEM_TYPE type;
    engine::Ref<engine::GameObject> slot;
    std::string sprite;
  };
  void ShowSlot(engine::GameObject* slot);
  // A slot beside `like` for a further design of the same kind.
  engine::GameObject* ExtraSlot(engine::GameObject* like, int index);
  void AddLine(const std::string& line);
  void GiveBarsBack();
  engine::Routine FlyProc();
  std::vector<Flight> flights_;
  bool itemBarShown_ = false;
  int arrived_ = 0;
};

}  // namespace cardstead
