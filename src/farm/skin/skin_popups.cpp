/*
 * Runs the two skin popups: a looping demonstration that cannot be closed at first, and a notice
 * naming an object. The demonstration starts locked in OnAwake, begins its loop in OnStart and is
 * released by UnlockClose; from then on the close button, back key and background all end in
 * OnClickClose. The notice finds its label and button in OnAwake and gets its text from Init.
 */
#include "farm/skin/skin_popups.h"

#include "engine/core/animation.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupSkinHelp::OnAwake() {
  engine::Transform& t = transform();
  btnClose = Node(t, "ui_bg/btn_close");
  progress = Child<engine::UISprite>(t, "ui_contents/ui_progress");
  SetIsCanTouch(false);
  acceptsTouch = false;
  if (btnClose) {
    btnClose->SetActive(false);
    engine::Ref<UIPopupSkinHelp> self(this);
    UIButtonEvent::Get(btnClose.get())->AddClickEvent([self] {
      if (self) self->OnClickClose();
    });
  }
}

void UIPopupSkinHelp::OnStart() {
  if (engine::Transform* finger = transform().Find("ui_contents/ui_finger"))
    if (auto* ani = finger->gameObject()->GetComponent<engine::Animation>()) ani->Play("ui_finger");
  if (engine::UISprite* p = progress.get()) {
    engine::Ref<engine::UISprite> fill(p);
    p->fillAmount = 0;
    loop = engine::Tweens::Sequence();
    // One round is a reset, a 1 second fill and a 1 second hold. The 3 second lock therefore
    // covers a whole round and the second fill.
    loop.AppendCallback([fill] {
          if (fill) fill->fillAmount = 0;
        })
        .Append(engine::Tweens::To([fill] { return fill ? fill->fillAmount : 1.0f; },
                                   [fill](float v) {
                                     if (fill) fill->fillAmount = v;
                                   },
                                   1.0f, kFillSeconds)
                    .SetEase(engine::Ease::Linear))
        .AppendInterval(kHoldSeconds)
        .SetLoops(-1)
        .SetTarget(p->gameObject());
  }
  StartRoutine(UnlockClose());
}

engine::Routine UIPopupSkinHelp::UnlockClose() {
  co_await engine::Seconds(kLockSeconds);
  if (btnClose) btnClose->SetActive(true);
  acceptsTouch = true;
  SetIsCanTouch(true);
}

// The key counts as handled in both cases, so it is not passed on while the popup is locked.
bool UIPopupSkinHelp::OnKeyBack() {
  if (!acceptsTouch) return true;  // swallowed while the demonstration holds
  OnClickClose();
  return true;
}

void UIPopupSkinHelp::OnClickBackgroundPopup() { OnClickClose(); }

void UIPopupSkinHelp::OnClickClose() {
  // Clearing the flag below makes this test also drop a second tap while the popup is closing.
  if (!acceptsTouch) return;
  PlaySoundBtnClick();
  acceptsTouch = false;
  loop.Kill();
  OnPopupCancel();
}

void UIPopupSkinHelp::OnDestoryPopup() { loop.Kill(); }

std::optional<std::string> UIPopupSeasonSkinAlert::ObjectNameText(int32_t oid) {
  const DataManager* data = DataManager::Instance();
  const ExportFarmStep* first = data ? data->GetFarmStep(oid, 1) : nullptr;
  if (!first) return std::nullopt;
  // A step without a name text still gives a result, with the name left blank. A first step with
  // id 12 named Barn reads "[No.12 Barn]", while an oid of 10000 or more gives "[Barn]".
  const std::string name = data->GetFarmText("obj_" + std::to_string(first->id)).value_or("");
  if (oid > 9999) return "[" + name + "]";
  return "[No." + std::to_string(first->id) + " " + name + "]";
}

void UIPopupSeasonSkinAlert::OnAwake() {
  engine::Transform& t = transform();
  objectName = Child<engine::UILabel>(t, "Back/objectName");
  if (engine::GameObject* ok = Node(t, "Back/Ok")) {
    engine::Ref<UIPopupSeasonSkinAlert> self(this);
    UIButtonEvent::Get(ok)->AddClickEvent([self] {
      if (!self) return;
      self->PlaySoundBtnClick();
      self->OnPopupCancel();
    });
  }
}

void UIPopupSeasonSkinAlert::Init(int32_t oid) {
  // Looked up again so that the text can be set even if OnAwake has not found the label yet.
  // Without a step-1 row the label keeps the text it has.
  if (!objectName) objectName = Child<engine::UILabel>(transform(), "Back/objectName");
  if (auto text = ObjectNameText(oid); text && objectName) objectName->SetText(*text);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupSkinHelp>("UIPopupSkinHelp").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupSeasonSkinAlert>("UIPopupSeasonSkinAlert").Inherits<UIPopupBase>());

}  // namespace cardstead
