/*
 * Dresses a bare popup so that it can be read and closed. StandInTitleKey turns a template name
 * into a text key; DressStandIn first makes sure the background has an answer, then adds the
 * shared look, fills its labels and hooks up its button.
 */
#include "ui/ui_popup_stand_in.h"

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "foundation/foundation_tables.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

namespace {
constexpr const char* kLook = "UIPopup/standin_look";
constexpr const char* kBodyKey = "standin_body";
constexpr const char* kAnyFeatureKey = "standin_feature";

// Tries the key, then the fallback key, and last returns the key itself, so a missing text shows
// as its key.
std::string Text(const std::string& key, const char* otherwise) {
  const GameTextTable& texts = FoundationTables::GameText();
  if (auto text = texts.GetGameText(key)) return *text;
  if (auto text = texts.GetGameText(otherwise)) return *text;
  return key;
}
}  // namespace

std::string StandInTitleKey(const std::string& templateName) {
  // "UIPopup/ui_popup_farmmanage" is cut to "ui_popup_farmmanage", loses nine characters and gives
  // "standin_farmmanage"; a name without a slash or prefix is used whole.
  const size_t slash = templateName.rfind('/');
  std::string tag = slash == std::string::npos ? templateName : templateName.substr(slash + 1);
  if (tag.rfind("ui_popup_", 0) == 0) tag.erase(0, 9);
  return "standin_" + tag;
}

void DressStandIn(UIPopupBase& popup, const std::string& titleKey) {
  engine::Ref<UIPopupBase> self(&popup);
  auto close = [self] {
    // The handler can outlive the popup, hence the reference check; while the popup does not
    // accept touches the tap is dropped.
    if (UIPopupBase* p = self.get(); p && p->IsCanTouch()) {
      p->PlaySoundBtnClick();
      p->OnPopupCancel();
    }
  };
  // The popup's own answers to the background and the back key stay as it set them.
  if (!popup.OnClickBackground()) popup.SetOnClickBackground(close);
  engine::GameObject* look = engine::Instantiate(kLook, popup.gameObject());
  if (!look) {
    // Without its look the popup still closes on a tap anywhere.
    engine::Log::Warning(std::string("the stand-in look ") + kLook + " is missing");
    return;
  }
  engine::Transform& t = look->transform();
  if (engine::Transform* title = t.Find("ui_bg/lbl_title")) popup.popupTitle = title->gameObject()->GetComponent<engine::UILabel>();
  if (engine::Transform* body = t.Find("ui_bg/lbl_text")) popup.popupText = body->gameObject()->GetComponent<engine::UILabel>();
  popup.SetPopupTitle(Text(titleKey, kAnyFeatureKey));
  popup.SetPopupText(Text(kBodyKey, kBodyKey));
  if (engine::Transform* button = t.Find("ui_bg/btn_close")) UIButtonEvent::Get(button->gameObject())->onClick = close;
}

}  // namespace cardstead
