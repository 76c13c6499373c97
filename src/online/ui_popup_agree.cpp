/*
 * Runs the agreement popup: it finds the two panels, fills in their texts and turns button taps
 * into ticks. Both ticks share one handler, which saves the agreement and starts the closing
 * routine as soon as both are set. That routine then opens the information popup and repeats this
 * popup's Ok answer until the popup stack has shrunk. Widgets missing from the template are
 * skipped, so each use tests its reference first.
 */
#include "online/ui_popup_agree.h"

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "foundation/resource_helper.h"
#include "online/ui_popup_agree_kor.h"
#include "ui/ui_button_event.h"

namespace cardstead {
namespace {

// Gives null when the root, the path or the component is missing, so callers need no checks of
// their own in between.
template <class C>
C* ComponentAt(engine::GameObject* root, std::string_view path) {
  engine::Transform* found = root ? root->transform().Find(path) : nullptr;
  return found ? found->gameObject()->GetComponent<C>() : nullptr;
}

// The click holds a reference instead of a bare pointer, so a tap that comes after the popup is
// gone does nothing. A missing button is left unbound.
void BindClick(engine::GameObject* panel, std::string_view path, engine::Ref<UIPopupAgree> self,
               void (UIPopupAgree::*handler)()) {
  engine::Transform* button = panel ? panel->transform().Find(path) : nullptr;
  if (!button) return;
  UIButtonEvent::Get(button->gameObject())->onClick = [self, handler] {
    if (UIPopupAgree* me = self.get()) (me->*handler)();
  };
}

// A missing text is logged and becomes an empty label, and the popup still opens.
std::string AgreementText(const char* path) {
  std::optional<std::string> text = ResourceHelper::LoadAssetText(path);
  if (!text) engine::Log::Error(std::string("agreement: the text ") + path + " is missing");
  return text.value_or("");
}

}  // namespace

void UIPopupAgree::OnAwake() {
  _transform = gameObject();
  engine::Ref<UIPopupAgree> self(this);
  // Both panels use the same child names, so each is found first and its widgets are looked up
  // beneath it.
  engine::Transform* privacy = transform().Find("ui_privacy");
  engine::Transform* terms = transform().Find("ui_terms");
  engine::GameObject* privacyPanel = privacy ? privacy->gameObject() : nullptr;
  engine::GameObject* termsPanel = terms ? terms->gameObject() : nullptr;
  ui_privacy_scroll = ComponentAt<engine::UIScrollView>(privacyPanel, "ScrollView");
  ui_privacy_text = ComponentAt<engine::UILabel>(privacyPanel, "ScrollView/ui_text");
  ui_privacy_check = ComponentAt<engine::UISprite>(privacyPanel, "btn_ok/Check");
  ui_terms_scroll = ComponentAt<engine::UIScrollView>(termsPanel, "ScrollView");
  ui_terms_text = ComponentAt<engine::UILabel>(termsPanel, "ScrollView/ui_text");
  ui_terms_check = ComponentAt<engine::UISprite>(termsPanel, "btn_ok/Check");
  BindClick(privacyPanel, "btn_ok", self, &UIPopupAgree::OnClickAgreePrivacy);
  BindClick(privacyPanel, "btn_detail", self, &UIPopupAgree::OnClickDetailPrivacy);
  BindClick(termsPanel, "btn_ok", self, &UIPopupAgree::OnClickAgreeTerms);
  BindClick(termsPanel, "btn_detail", self, &UIPopupAgree::OnClickDetailTerms);
  // Matches the two flags, which start false.
  if (engine::UISprite* check = ui_privacy_check.get()) check->color = kUnticked;
  if (engine::UISprite* check = ui_terms_check.get()) check->color = kUnticked;
  if (engine::UILabel* label = ui_privacy_text.get()) label->SetText(AgreementText(kPrivacyText));
  if (engine::UILabel* label = ui_terms_text.get()) label->SetText(AgreementText(kTermsText));
}

void UIPopupAgree::OnStart() {
  if (engine::UIScrollView* scroll = ui_privacy_scroll.get()) scroll->ResetPosition();
  if (engine::UIScrollView* scroll = ui_terms_scroll.get()) scroll->ResetPosition();
}

// `agreed` refers to one of the two flags, and a tap toggles it. Tapping privacy, privacy, terms
// leaves only terms set and returns early; one more privacy tap sets both and starts the closing.
void UIPopupAgree::OnClickAgree(bool& agreed, engine::UISprite* check) {
  if (!IsCanTouch() || closing_) return;
  PlaySoundBtnClick();
  agreed = !agreed;
  if (check) check->color = agreed ? kTicked : kUnticked;
  if (!is_agree_privacy || !is_agree_terms) return;
  // Set before the save and the routine, so a tap during the closing delay can neither untick a
  // box nor save again.
  closing_ = true;
  if (AppManager* hub = AppManager::Instance()) {
    hub->Usertutorial()._agree = true;
    hub->UserInfoSave();
  }
  StartRoutine(CloseProc());
}

void UIPopupAgree::OnClickDetailPrivacy() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  AppManager::OpenURL(AppManager::UrlPrivacyKR());
}

void UIPopupAgree::OnClickDetailTerms() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  AppManager::OpenURL(AppManager::UrlTermsKR());
}

engine::Routine UIPopupAgree::CloseProc() {
  // Leaves both ticks on screen for a second before the next popup covers them.
  co_await engine::Seconds(kCloseDelaySeconds);
  if (UIPopupBase* info = PushAppPopup<UIPopupAgree_kor>(UIPopupAgree_kor::kTemplate))
    info->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
  // The opener closes this popup on its answer; while it animates the answers are ignored.
  while (UIPopupBase::PopupCount() >= 2) {
    // With the information popup on top the count is 2, so Ok is answered once per frame; when
    // either popup closes, the count drops to 1 and the loop ends.
    OnPopupOk();
    co_await engine::NextFrame();
  }
}

CARDSTEAD_REGISTER(engine::Register<UIPopupAgree>("UIPopupAgree").Inherits<UIPopupBase>());

}  // namespace cardstead
