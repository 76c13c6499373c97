#pragma once
#include <cstdint>

#include "engine/core/game_object.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The store review request. OK marks the review done and opens the store page; Later (and the
// back key) moves the next request past the current farm quest.
class UIPopupReview : public UIPopupBase {
 public:
  engine::Ref<engine::GameObject> _transform;  // the popup's own object
  engine::Ref<engine::GameObject> _ok;
  engine::Ref<engine::GameObject> _later;

  // The next review quest after Later at farm quest `quest`: 3 up to quest 2, else the next odd
  // number above it.
  static int64_t NextReviewQuestAfter(int64_t quest);

  void OnAwake() override;
  bool OnKeyBack() override;
  void OnClickOk();
  void OnClickLater();

 private:
  // The buttons: the handler, then the click sound.
  void OnTapOk();
  void OnTapLater();
};

}  // namespace cardstead
