/*
 * Shows a short notice at a height that depends on the place that asked for it, then closes itself
 * with a Cancel answer. OnAwake binds the "Obj" panel and its widget; either Init then places that
 * panel and picks its text, so an Init made before OnAwake has run changes neither. OnStart starts
 * DelayClose, which holds, fades and answers, and a background tap reaches it through the shared
 * touchBg flag.
 */
#include "ui/ui_popup_noads.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/ui_label.h"
#include "foundation/foundation_tables.h"
#include "ui/ui_locale_text.h"

namespace cardstead {

float UIPopupNoads::HeightOf(NOADS_CALL_FROM where) {
  // The table is indexed by the enum's number: DAILYMISSION (5) gives 75, FARMING_ALERT (10) gives
  // -400. A number outside 0 to 10 gives 0, so a new place needs its entry at the matching
  // position.
  static constexpr float kHeights[] = {-106, -321, -313, -306, -310, 75, -237, -360, -237, -237, -400};
  const int i = static_cast<int>(where);
  return i >= 0 && i < static_cast<int>(std::size(kHeights)) ? kHeights[i] : 0.0f;
}

void UIPopupNoads::OnAwake() {
  if (engine::Transform* obj = transform().Find("Obj")) {
    _objTr = obj->gameObject();
    _widget = obj->gameObject()->GetComponent<engine::UIWidget>();
  }
  if (_widget) _widget->SetAlpha(1);
  engine::Ref<UIPopupNoads> self(this);
  SetOnClickBackground([self] {
    if (self) self->TouchBackground();
  });
}

void UIPopupNoads::SetHeight(float y) {
  if (!_objTr) return;
  engine::Transform& t = _objTr->transform();
  t.SetLocalPosition({t.localPosition().x, y, t.localPosition().z});
}

void UIPopupNoads::Init(NOADS_CALL_FROM from, NOADS_MSG_TYPE kind) {
  where = from;
  type = kind;
  SetHeight(HeightOf(from));
  // NOADS keeps the text its template came with; ANIMAL_FARM does too, through the default case
  // below.
  if (kind == NOADS_MSG_TYPE::NOADS || !_objTr) return;
  engine::Transform* content = _objTr->transform().Find("Content");
  UILocaleText* locale = content ? content->gameObject()->GetComponent<UILocaleText>() : nullptr;
  if (!locale) return;
  switch (kind) {
    case NOADS_MSG_TYPE::LACKCARD: locale->SetFindKey("delivery_lack_of_card"); break;
    case NOADS_MSG_TYPE::FARMING_PLAY_LOCK: locale->SetFindKey("farming_play_alert"); break;
    case NOADS_MSG_TYPE::ALL_SILVER: locale->SetFindKey("require_silver_grade"); break;
    case NOADS_MSG_TYPE::DELIVERY_NOT_OPEN: {
      locale->SetEnabled(false);
      std::string text = FoundationTables::GameText().GetGameText("open_lock_quest_number").value_or("{0}");
      const std::string quest = std::to_string(kDeliveryQuest);
      // The search resumes after the inserted number, so the loop ends; "{0}" becomes "16"
      // wherever it stands.
      for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + quest.size()))
        text.replace(at, 3, quest);
      if (auto* label = content->gameObject()->GetComponent<engine::UILabel>()) label->SetText(text);
      break;
    }
    default: break;
  }
}

void UIPopupNoads::Init(const std::string& msg, float yPos) {
  SetHeight(yPos);
  if (msg.empty() || !_objTr) return;
  engine::Transform* content = _objTr->transform().Find("Content");
  if (UILocaleText* locale = content ? content->gameObject()->GetComponent<UILocaleText>() : nullptr)
    locale->SetFindKey(msg);
}

void UIPopupNoads::OnStart() { StartRoutine(DelayClose()); }

engine::Routine UIPopupNoads::DelayClose() {
  // After the base start has opened the frame: the notice dims nothing behind it.
  co_await engine::NextFrame();
  SetBGAlpha(0.01f);
  for (float t = 0; t < 1 && !touchBg;) {
    co_await engine::NextFrame();
    if (!touchBg) t += engine::Time::deltaTime() * 0.75f;
  }
  // The tap that ended the hold is used up here; otherwise it would end the fade on its first
  // frame as well.
  touchBg = false;
  for (float t = 0;;) {
    co_await engine::NextFrame();
    if (touchBg) break;
    t += engine::Time::deltaTime() * 2.5f;
    if (_widget) _widget->SetAlpha(1 - std::clamp(t, 0.0f, 1.0f));
    if (t >= 1) break;
  }
  popupParam.msg = UIPopupMsg::Cancel;
  // An answer asked for while the popup animates is ignored, so wait for the open to end.
  co_await engine::Until([this] { return !isPopupTween; });
  OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupNoads>("UIPopupNoads").Inherits<UIPopupBase>());

}  // namespace cardstead
