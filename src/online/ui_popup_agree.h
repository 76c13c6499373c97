#pragma once
#include "engine/core/routine.h"
#include "engine/ui/ui_scroll_view.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The Korean terms agreement: the privacy policy and the terms of service, each to be agreed
// to. Both agreed: the agreement is saved, and a moment later the information popup opens and
// this one answers Ok so that its opener closes it.
class UIPopupAgree : public UIPopupBase {
 public:
  static constexpr const char* kTemplate = "ui_popup_agree";
  static constexpr const char* kPrivacyText = "TextData/HollowpinePrivacy_kr";
  static constexpr const char* kTermsText = "TextData/HollowpineTerms_kr";
  static constexpr engine::Color kTicked{1, 0.972f, 0, 1};
  static constexpr engine::Color kUnticked{1, 1, 1, 1};
  static constexpr float kCloseDelaySeconds = 1.0f;

  engine::Ref<engine::GameObject> _transform;
  engine::Ref<engine::UIScrollView> ui_privacy_scroll;
  engine::Ref<engine::UILabel> ui_privacy_text;
  engine::Ref<engine::UISprite> ui_privacy_check;
  bool is_agree_privacy = false;
  engine::Ref<engine::UIScrollView> ui_terms_scroll;
  engine::Ref<engine::UILabel> ui_terms_text;
  engine::Ref<engine::UISprite> ui_terms_check;
  bool is_agree_terms = false;

  void OnClickAgreePrivacy() { OnClickAgree(is_agree_privacy, ui_privacy_check.get()); }
  void OnClickAgreeTerms() { OnClickAgree(is_agree_terms, ui_terms_check.get()); }
  void OnClickDetailPrivacy();
  void OnClickDetailTerms();
  bool OnKeyBack() override { return true; }

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  void OnClickAgree(bool& agreed, engine::UISprite* check);
  engine::Routine CloseProc();
  // Set once both are agreed: later taps change nothing, so the agreement is saved once.
  bool closing_ = false;
};

}  // namespace cardstead
