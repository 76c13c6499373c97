#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_skinhelp" (and the quest tab's "ui_popup_eventskinhelp"): a finger holds on a
// building while a radial fill runs, over and over; it can be closed after a few seconds.
class UIPopupSkinHelp : public UIPopupBase {
 public:
  static constexpr float kFillSeconds = 1.0f, kHoldSeconds = 1.0f, kLockSeconds = 3.0f;
  engine::Ref<engine::GameObject> btnClose;
  engine::Ref<engine::UISprite> progress;
  engine::Sequence loop;
  bool acceptsTouch = false;

  void OnAwake() override;
  void OnStart() override;
  bool OnKeyBack() override;
  void OnClickBackgroundPopup() override;
  void OnDestoryPopup() override;
  void OnClickClose();

 private:
  engine::Routine UnlockClose();
};

// "ui_popup_seasonskin_alert": the object a bought skin dresses is not built yet.
class UIPopupSeasonSkinAlert : public UIPopupBase {
 public:
  engine::Ref<engine::UILabel> objectName;
  void OnAwake() override;
  void Init(int32_t oid);
  bool OnKeyBack() override { return true; }
  // "[{0}]" for an event object, else "[No.{0} {1}]"; none without a step-1 row.
  static std::optional<std::string> ObjectNameText(int32_t oid);
};

}  // namespace cardstead
