#pragma once
#include <array>

#include "engine/core/math.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The card bonus help ("ui_popup_cardhelp"): what owned looks add, with shortcuts to the two farm
// features whose rewards grow with them, deliveries and farming.
class UIPopupCardHelp : public UIPopupBase {
 public:
  // Open colour, closed colour.
  std::array<engine::Color, 2> _hotBtnColor{engine::Color{228 / 255.0f, 187 / 255.0f, 61 / 255.0f, 1},
                                            engine::Color{171 / 255.0f, 171 / 255.0f, 171 / 255.0f, 1}};
  bool deliveryOpen = false, farmingOpen = false;

  void InitHotButton();
  void OnClickDelivery();
  void OnClickFarming();

 protected:
  void OnAwake() override;
  bool OnKeyBack() override;

 private:
  void CloseBelow();
  bool bound_ = false;
};

}  // namespace cardstead
