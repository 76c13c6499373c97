#pragma once
#include <functional>
#include <memory>

#include "engine/render/texture.h"
#include "foundation/card_table_rows.h"
#include "shop/collection/ui_look_detail.h"

namespace cardstead {

// One card front or back in detail ("ui_popup_carddetail"): its picture, name, unlock line,
// progress and the collect bonus, with one action button that rotates, buys or fetches the look.
// After a purchase, a download grant or a return from the shop `popupParam.param` is 1.
class UIPopupCardDetail : public UILookDetailBase {
 public:
  ExportCardProperty _cardProp;
  bool _isCardFront = true;

  void Init(const ExportCardProperty& cardProp, std::shared_ptr<const engine::Texture> texture, bool isOwn, bool isEquip,
            bool isUnlock, std::function<void()> onChange);

 protected:
  void Buy() override;
  void ShowAgain() override;
};

}  // namespace cardstead
