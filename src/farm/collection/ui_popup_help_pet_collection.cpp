// The pet collection tour's overlay and its three steps.
#include "farm/collection/ui_popup_help_pet_collection.h"

#include <algorithm>
#include <optional>

#include "engine/core/registry.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_scroll_view.h"
#include "farm/collection/collection_kit.h"
#include "farm/collection/ui_collection_pets.h"
#include "farm/collection/ui_popup_collection.h"
#include "farm/collection/ui_popup_collection_pet_detail.h"
#include "ingame/tour_waits.h"
#include "ui/child_find.h"

namespace cardstead {

namespace pet_tour {

// A lift that puts its object back when the step is left half way (its routine stopped).
class Lift {
 public:
  // The object is moved on construction and put back by the destructor, so a routine destroyed at
  // any co_await returns it without code of its own.
  Lift(engine::GameObject* target, engine::Transform* parent) : focus_(target, parent) { focus_.Apply(); }
  ~Lift() { Release(); }
  Lift(const Lift&) = delete;
  Lift& operator=(const Lift&) = delete;
  // May be called early and again by the destructor; the flag keeps Revert and Dispose to one run.
  void Release() {
    if (released_) return;
    released_ = true;
    focus_.Revert();
    focus_.Dispose();
  }

 private:
  FocusByChangeParent focus_;
  bool released_ = false;
};

// Marks a step as running for as long as it lives.
class Step {
 public:
  // Holds its own Ref and tests it at both ends, because the overlay can be gone by the time the
  // routine's frame is destroyed.
  explicit Step(engine::Ref<UIPopupHelpPetCollection> popup) : popup_(std::move(popup)) {
    if (popup_) popup_->stepRunning = true;
  }
  ~Step() {
    if (popup_) popup_->stepRunning = false;
  }
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;

 private:
  engine::Ref<UIPopupHelpPetCollection> popup_;
};

void Hide(const engine::Ref<engine::GameObject>& go) {
  if (go) go->SetActive(false);
}

}  // namespace pet_tour

// Finds the parts by path and starts with guide, finger and frame hidden; each step shows just
// what it needs. A missing part leaves an empty Ref, which the Show methods test for.
void UIPopupHelpPetCollection::OnAwake() {
  engine::Transform& t = transform();
  _guide = Node(t, "_guide");
  _labelContent = Child<engine::UILabel>(t, "_guide/_labelContent");
  _btnConfirm = Node(t, "_guide/_btnConfirm");
  _finger = Node(t, "_finger");
  _fingerIcon = Node(t, "_finger/_fingerIcon");
  _dotBox = Child<engine::UISprite>(t, "_dotBox");
  pet_tour::Hide(_guide);
  pet_tour::Hide(_finger);
  if (_dotBox) _dotBox->gameObject()->SetActive(false);
}

bool UIPopupHelpPetCollection::OnKeyBack() {
  // Consumed and ignored while a step runs; the steps close the overlay themselves.
  if (stepRunning) return true;
  return UIPopupBase::OnKeyBack();
}

// The routines call this while their Step is still in scope, so the flag is cleared here first and
// no longer blocks the back key when the Ok goes out.
void UIPopupHelpPetCollection::CloseOk() {
  stepRunning = false;
  OnPopupOk();
}

// Copies the target's local position, which matches the finger's own space only once the target is
// a child of this overlay. The callers therefore create the Lift first.
engine::GameObject* UIPopupHelpPetCollection::ShowFinger(engine::Transform& target, float angle) {
  if (!_finger) return nullptr;
  _finger->SetActive(true);
  engine::Vector3 at = target.localPosition();
  at.z = 0;
  _finger->transform().SetLocalPosition(at);
  if (_fingerIcon) _fingerIcon->transform().SetLocalEulerAngles({0, 0, angle});
  return _finger.get();
}

// The scale is set to 0.7 before the tween, so the box grows to full size over 0.3 s on every
// showing, not just the first.
engine::GameObject* UIPopupHelpPetCollection::ShowGuide(const std::string& content) {
  if (!_guide) return nullptr;
  _guide->SetActive(true);
  _guide->transform().SetLocalScale({kGuideStartScale, kGuideStartScale, 1});
  engine::Tweens::DOScale(_guide->transform(), 1.0f, kGuideGrow);
  if (_labelContent) _labelContent->SetText(ui_kit::Text(content));
  return _guide.get();
}

// Like the finger, it reads a local position, so the widget has to be lifted onto the overlay
// beforehand.
void UIPopupHelpPetCollection::ShowDotBox(engine::UIWidget& around) {
  if (!_dotBox) return;
  _dotBox->gameObject()->SetActive(true);
  engine::Vector3 at = around.transform().localPosition();
  at.z = 0;
  _dotBox->transform().SetLocalPosition(at);
  // Padding comes first, then the minimum: a 200 by 24 label gives 270 by 64 and is raised to 330
  // by 70, while 300 by 40 gives 370 by 80 and stays.
  const float w = std::max(static_cast<float>(around.width()) + kFramePadW, kFrameMinW);
  const float h = std::max(static_cast<float>(around.height()) + kFramePadH, kFrameMinH);
  _dotBox->SetDimensions(static_cast<int>(w), static_cast<int>(h));
}

// First step: waits for a tap on the lifted icon. `self` is tested after the waits because the
// overlay may be destroyed while the routine is suspended.
engine::Routine UIPopupHelpPetCollection::EntryRoutine(engine::Ref<engine::GameObject> icon) {
  engine::Ref<UIPopupHelpPetCollection> self(this);
  if (!icon) {
    CloseOk();
    co_return;
  }
  pet_tour::Step step(self);
  {
    // The inner block ends the lift before the closing code, so the icon is back under its own
    // parent when the overlay goes away.
    pet_tour::Lift lift(icon.get(), &transform());
    ShowFinger(icon->transform(), 0);
    WaitClick tap(icon.get());
    while (tap.keepWaiting() && self) co_await engine::NextFrame();
    if (self) pet_tour::Hide(self->_finger);
  }
  // A tap during the overlay's opening tween would be refused: close once it can answer.
  while (self && self->IsPopupTweening()) co_await engine::NextFrame();
  if (self) self->CloseOk();
}

// Second step: the player opens the tour pet's detail, a second overlay explains it, and this one
// closes after the detail has closed.
engine::Routine UIPopupHelpPetCollection::PetCollectPopupRoutine(engine::Ref<UIPopupCollection> book) {
  engine::Ref<UIPopupHelpPetCollection> self(this);
  engine::Ref<UICollectPetItem> item = book ? book->GetItemById(kTourPet) : nullptr;
  if (!item) {
    // Nothing to point at: the overlay must not stay over the book with nothing to tap.
    CloseOk();
    co_return;
  }
  pet_tour::Step step(self);
  engine::Ref<UIPopupCollectionPetDetail> detail;
  {
    pet_tour::Lift lift(item->gameObject(), &transform());
    ShowFinger(item->transform(), 0);
    // Dragging is switched off so that a swipe on the lifted item cannot scroll the list beneath.
    if (auto* drag = item->gameObject()->GetComponent<engine::UIDragScrollView>()) drag->SetEnabled(false);
    if (auto* widget = item->gameObject()->GetComponent<engine::UIWidget>(); widget && widget->hasCollider) {
      // The item ignores touches for 0.3 s, so a tap left over from opening the book does not open
      // the detail at once. The item is tested again after the wait, as it may be gone.
      widget->hasCollider = false;
      co_await engine::Seconds(kFirstTapBlock);
      if (item) item->gameObject()->GetComponent<engine::UIWidget>()->hasCollider = true;
    }
    while (self && item && !item->DetailPopup) co_await engine::NextFrame();
    if (!self || !item) co_return;
    pet_tour::Hide(_finger);
    // Put back early, not at the end of the block, so the item is in its list and the dimming is
    // off before the detail is explained.
    lift.Release();
    SetBGAlpha(0);
    detail = item->DetailPopup;
  }
  if (!detail) {
    CloseOk();
    co_return;
  }
  // The detail must stay open while it is explained: the back key is turned off at once and touch
  // 0.3 s later. Both are given back after the explanation.
  detail->SetIsKeyBackUsed(false);
  co_await engine::Seconds(0.3f);
  if (detail) detail->SetIsCanTouch(false);
  co_await engine::Seconds(0.2f);
  if (!self || !detail) co_return;
  if (auto* guide = dynamic_cast<UIPopupHelpPetCollection*>(UIPopupBase::Push("ui_popup_helppetcollection"))) {
    guide->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
    // This routine belongs to the new overlay, which has its own Step and lifts; awaiting it holds
    // this step until the explanation ends.
    engine::Routine explain = guide->PetCollectDetailPopupRoutine(detail);
    co_await explain;
  }
  if (detail) {
    detail->SetIsCanTouch(true);
    detail->SetIsKeyBackUsed(true);
  }
  // A detail that has already closed leaves nothing to wait for.
  if (item && item->DetailPopup) {
    engine::Routine closed = item->WaitCheckDetail();
    co_await closed;
  }
  if (self) self->CloseOk();
}

// Third step: lifts the pet's name and unlock rule out of the detail and waits for the confirm
// button.
engine::Routine UIPopupHelpPetCollection::PetCollectDetailPopupRoutine(engine::Ref<UIPopupCollectionPetDetail> detail) {
  engine::Ref<UIPopupHelpPetCollection> self(this);
  if (!detail) {
    CloseOk();
    co_return;
  }
  pet_tour::Step step(self);
  {
    engine::UILabel* name = detail->LabelName();
    engine::UILabel* unlock = detail->LabelUnlockDescription();
    // Optional because either label may be absent. Both lifts end with the block, so the labels
    // are back in the detail before this overlay closes.
    std::optional<pet_tour::Lift> nameLift, unlockLift;
    if (name) nameLift.emplace(name->gameObject(), &transform());
    if (unlock) unlockLift.emplace(unlock->gameObject(), &transform());
    ShowGuide("tuto_petcollection");
    if (unlock) ShowDotBox(*unlock);
    WaitClick confirm(_btnConfirm.get());
    while (self && confirm.keepWaiting()) co_await engine::NextFrame();
    if (!self) co_return;
    PlaySoundBtnClick();
    if (_dotBox) _dotBox->gameObject()->SetActive(false);
    pet_tour::Hide(_guide);
  }
  while (self && self->IsPopupTweening()) co_await engine::NextFrame();
  if (self) self->CloseOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupHelpPetCollection>("UIPopupHelpPetCollection").Inherits<UIPopupBase>());

}  // namespace cardstead
