#pragma once
#include <optional>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "foundation/records_shop.h"
#include "foundation/shop_table_rows.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The limited package family: the opener names the offer; a character, the price and a live
// countdown to the offer's end. Obtained, it flies stars to the lobby and closes with Ok and
// parameter 2.
class UIPopupLimitedPackage : public UIPopupBase {
 public:
  std::optional<ExportShopItem> item;
  std::optional<UserLimitPackageData> package;
  engine::Ref<engine::GameObject> buyBtnObject;
  engine::Ref<engine::UILabel> priceLabel, timeLabel;
  engine::Ref<engine::Animation> timeAni, charAnimation;
  engine::RoutineHandle timeLabelProc;

  void SetPackageInfo(int id);
  void OnClickBuyButton();
  void OnClickCloseBtn();
  void OnPurchaseResult(bool success, int code, const std::string& message, int shopId);
  bool IsTimeRunning() const { return timeRunning_; }
  bool IsFlying() const { return flying_; }

 protected:
  explicit UIPopupLimitedPackage(const char* starPath) : starPath_(starPath) {}
  void OnAwake() override;
  void OnStart() override;
  void OnDestoryPopup() override;
  engine::Routine PlayIdleAnimation();
  engine::Routine TimeLabelProc();

 private:
  const char* starPath_;
  bool timeRunning_ = false;
  bool flying_ = false;
};

class UIPopupDeliveryPackage : public UIPopupLimitedPackage {
 public:
  UIPopupDeliveryPackage() : UIPopupLimitedPackage("Back/star") {}
};

class UIPopupSmartChallengePackage : public UIPopupLimitedPackage {
 public:
  UIPopupSmartChallengePackage() : UIPopupLimitedPackage("Back/RewardItem/Star/Root/fx_glow_circle") {}
};

}  // namespace cardstead
