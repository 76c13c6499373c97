#pragma once
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class UIPopupCollection;
class UIPopupCollectionPetDetail;

// "ui_popup_helppetcollection": the overlay of the pet collection tour. It darkens the screen,
// lifts what it talks about onto itself, points at it and waits for the player. Its routines run
// on the screen that opened it; each ends by closing the overlay with Ok.
class UIPopupHelpPetCollection : public UIPopupBase {
 public:
  static constexpr int kTourPet = 5;
  static constexpr float kFirstTapBlock = 0.3f, kGuideGrow = 0.3f, kGuideStartScale = 0.7f;
  static constexpr float kFramePadW = 70, kFramePadH = 40, kFrameMinW = 330, kFrameMinH = 70;

  void OnAwake() override;
  bool OnKeyBack() override;

  engine::Routine EntryRoutine(engine::Ref<engine::GameObject> icon);
  engine::Routine PetCollectPopupRoutine(engine::Ref<UIPopupCollection> popup);
  engine::Routine PetCollectDetailPopupRoutine(engine::Ref<UIPopupCollectionPetDetail> popup);

  engine::GameObject* ShowFinger(engine::Transform& target, float angle);
  engine::GameObject* ShowGuide(const std::string& content);
  // The dotted frame around a label lifted onto the overlay, never smaller than its minimum.
  void ShowDotBox(engine::UIWidget& around);

  engine::Ref<engine::GameObject> _guide, _btnConfirm, _finger, _fingerIcon;
  engine::Ref<engine::UILabel> _labelContent;
  engine::Ref<engine::UISprite> _dotBox;
  // A step runs: the back key must not close the overlay with something lifted onto it.
  bool stepRunning = false;

 private:
  void CloseOk();
};

}  // namespace cardstead
