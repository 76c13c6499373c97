#pragma once
#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/shared_records.h"
#include "online/protocol/api_envelope.h"
#include "online/protocol/api_records.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class HueButtonColor;

// "ui_popup_coupon": a linked player types a code; the server's rewards become one gift bundle in
// the shared reward popup.
class UIPopupCoupon : public UIPopupBase {
 public:
  static constexpr int kMaxCodeLength = 32;
  engine::Ref<engine::UIInput> input;
  engine::Ref<engine::UISprite> btnSpr;
  engine::Ref<HueButtonColor> btnStk;
  engine::Ref<engine::UIWidget> btnCollider;
  const std::array<engine::Color, 2> btnColor{engine::Color(0.2078432f, 0.5254902f, 0.572549f, 1),
                                              engine::Color(0.5921569f, 0.5921569f, 0.5921569f, 1)};

  void OnChangeInput();
  void OnClickSubmit();
  void OnClickClose();
  void CouponRewardNofify(const ApiResult& result, const std::optional<ApiCouponRewardNotify>& notify);
  // The gift bundle of a reply.
  struct Gift {
    CRecieveItem bundle;
  };
  static Gift BuildReward(const std::vector<CouponRewardItem>& rewards);
  static const char* ErrorTextKey(int code);
  bool IsWaiting() const { return waiting_; }

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  void Paint(int colour);
  bool waiting_ = false;
};

}  // namespace cardstead
