/*
 * Walks the player through three taps: the speech panel's Ok, the pause button and the Help tab.
 * On the way it borrows the pause group and the Help tab by moving them under itself, and raises
 * its own panels above the settings popup. `pauseLifted_`, `helpTabLifted_` and `panelsLifted_`
 * record what is still borrowed, so that the normal path, GiveUp and OnDisable each return just
 * that. Once the settings popup closes, OpenContentTwo brings the speech panel back, and the next
 * Ok ends the guide.
 */
#include "ingame/ui_popup_help_guide.h"

#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "foundation/event_broadcast.h"
#include "ui/child_find.h"
#include "ingame/hud_text.h"
#include "ingame/ui_game_control.h"

namespace cardstead {

namespace {

// Every move to a new parent is told to the toolkit so the widgets find their new panel.
void Reparent(engine::Transform& t, engine::Transform* to) {
  t.SetParent(to, true);
  // Inactive widgets are included, since they too would otherwise keep their old panel when shown
  // later.
  for (engine::UIWidget* w : t.gameObject()->GetComponentsInChildren<engine::UIWidget>(true)) w->ParentHasChanged();
}

// A null parent asks the listeners to take the pause group back to its own place.
void BroadcastPauseParent(engine::Transform* to) {
  EventBroadcast::Execute<IGameUIEventHandler>([to](IGameUIEventHandler& h) { h.ChangePauseParent(to); });
}

}  // namespace

void UIPopupHelpGuide::OnAwake() {
  engine::Transform& t = transform();
  _back = Node(t, "Back");
  _contents = Child<engine::UILabel>(t, "Back/Content");
  _okBtn = Node(t, "Back/Ok");
  _fingerObj = Node(t, "Finger");
  _fingerSprTr = t.Find("Finger/Sprite");
  if (engine::GameObject* f = _fingerObj.get()) f->SetActive(false);
  SetText("helpguid1");
  engine::Ref<UIPopupHelpGuide> self(this);
  if (engine::GameObject* ok = _okBtn.get())
    UIButtonEvent::Get(ok)->onClick = [self] {
      UIPopupHelpGuide* me = self.get();
      if (!me || !me->IsCanTouch()) return;
      me->PlaySoundBtnClick();
      me->OnClickOk();
    };
}

void UIPopupHelpGuide::SetText(const char* key) {
  if (engine::UILabel* l = _contents.get()) l->SetText(HudText(key));
}

// The finger is first put on the target in world space, then moved by `offset` in its parent's
// local units: a target at local (300, 400) with offset (-100, 150) puts it at (200, 550). `turn`
// and `tipShift` affect the sprite inside the finger alone.
void UIPopupHelpGuide::PointAt(engine::Transform& target, engine::Vector3 offset, float turn, engine::Vector3 tipShift) {
  engine::GameObject* finger = _fingerObj.get();
  if (!finger) return;
  finger->transform().SetPosition(target.position());
  finger->transform().SetLocalPosition(finger->transform().localPosition() + offset);
  if (_fingerSprTr) {
    _fingerSprTr->SetLocalEulerAngles({0, 0, turn});
    _fingerSprTr->SetLocalPosition(tipShift);
  }
  finger->SetActive(true);
}

void UIPopupHelpGuide::OnClickOk() {
  // Zero means the first page is still showing. After that Ok belongs to the last page and closes
  // the guide.
  if (_tutorialIndex != 0) {
    OnMessageParam(UIPopupMsg::Cancel, popupParam.param, {});
    return;
  }
  CGGameManager* manager = CGGameManager::Existing();
  UIGameControl* hud = manager ? manager->_uiGameControl.As<UIGameControl>().get() : nullptr;
  engine::GameObject* icon = hud ? hud->_pauseIcon.get() : nullptr;
  if (!icon) {
    engine::Log::Warning("help guide: no pause button to point at; the guide closes");
    GiveUp();
    return;
  }
  if (engine::GameObject* back = _back.get()) back->SetActive(false);
  // The turned finger's tip is brought from the corner back over the pause button.
  PointAt(icon->transform(), {-100, 150, 0}, 180, {100, -90, 0});
  BroadcastPauseParent(&transform());
  pauseLifted_ = true;
  pauseIcon_ = icon;
  engine::Ref<UIPopupHelpGuide> self(this);
  // Adds to the button's clicks instead of replacing them, so the button still does its own work.
  // The returned delegate is kept because it is needed to remove this one again.
  pauseClick_ = UIButtonEvent::Get(icon)->AddClickEvent([self] {
    if (UIPopupHelpGuide* me = self.get()) me->OnClickPauseIcon();
  });
  _tutorialIndex = 1;
}

void UIPopupHelpGuide::OnClickPauseIcon() {
  if (engine::GameObject* f = _fingerObj.get()) f->SetActive(false);
  // The pause group goes home before the settings popup is looked for, so it is back in place
  // whichever way this ends.
  BroadcastPauseParent(nullptr);
  pauseLifted_ = false;
  if (engine::GameObject* icon = pauseIcon_.get()) UIButtonEvent::Get(icon)->RemoveClickEvent(pauseClick_);
  pauseClick_ = {};
  // Relies on the button's own click having already put the settings popup on top by the time this
  // one runs.
  UIPopupBase* top = UIPopupBase::CurrentPopup();
  ui_popup_setting = dynamic_cast<IHelpGuideSetting*>(top) ? top : nullptr;
  UIPopupBase* setting = ui_popup_setting.get();
  if (!setting) {
    engine::Log::Warning("help guide: the settings popup is not on top; the guide closes");
    GiveUp();
    return;
  }
  // Must be turned back on wherever the guide lets go of a living settings popup, as the
  // missing-tab branch and OnClickHelpTab do.
  setting->isKeyBackUsed = false;
  LiftPanels(kLiftDepth);
  waitProc_ = StartRoutine(WaitSettingOpen());
}

IHelpGuideSetting* UIPopupHelpGuide::Setting() const {
  return dynamic_cast<IHelpGuideSetting*>(ui_popup_setting.get());
}

// Adds to the current depth, so a lift must be undone by the same amount: 10 becomes 3010 and then
// 10 again. `sortingOrder` is set to follow the new depth.
void UIPopupHelpGuide::LiftPanels(int by) {
  for (engine::UIPanel* panel : gameObject()->GetComponentsInChildren<engine::UIPanel>(true)) {
    panel->depth += by;
    panel->sortingOrder = panel->depth;
  }
  panelsLifted_ = by > 0;
}

// Polls once a frame until the settings popup has finished opening, and gives up if it disappears
// meanwhile. The Help tab is taken only then.
engine::Routine UIPopupHelpGuide::WaitSettingOpen() {
  while (true) {
    IHelpGuideSetting* setting = Setting();
    if (!setting) {
      GiveUp();
      co_return;
    }
    if (setting->IsOpenComplete()) break;
    co_await engine::NextFrame();
  }
  engine::GameObject* tab = Setting()->HelpTab();
  if (!tab) {
    engine::Log::Warning("help guide: the settings popup has no Help tab; the guide closes");
    ui_popup_setting->isKeyBackUsed = true;
    GiveUp();
    co_return;
  }
  helpTab_ = tab;
  // The old parent has to be noted before the move, as it is the only record of where the tab
  // belongs.
  preHelpTabParent = tab->transform().parent();
  Reparent(tab->transform(), &transform());
  helpTabLifted_ = true;
  PointAt(tab->transform(), {0, -20, 0}, 0, {0, 0, 0});
  engine::Ref<UIPopupHelpGuide> self(this);
  helpTabClick_ = UIButtonEvent::Get(tab)->AddClickEvent([self] {
    if (UIPopupHelpGuide* me = self.get()) me->OnClickHelpTab();
  });
}

// Safe to call repeatedly, because the flags make a second call do nothing to the tab or the
// panels.
void UIPopupHelpGuide::PutHelpTabBack() {
  engine::GameObject* tab = helpTab_.get();
  if (helpTabLifted_ && tab) {
    UIButtonEvent::Get(tab)->RemoveClickEvent(helpTabClick_);
    if (preHelpTabParent) Reparent(tab->transform(), preHelpTabParent);
  }
  helpTabClick_ = {};
  helpTabLifted_ = false;
  // Lowered after the tab has left. The tab arrived after the lift, so lowering first would also
  // shift any panel it carries.
  if (panelsLifted_) LiftPanels(-kLiftDepth);
}

void UIPopupHelpGuide::OnClickHelpTab() {
  if (UIPopupBase* setting = ui_popup_setting.get()) setting->isKeyBackUsed = true;
  if (engine::GameObject* f = _fingerObj.get()) f->SetActive(false);
  PutHelpTabBack();
  // The speech panel is still hidden, so the new text is first seen when OpenContentTwo shows it.
  SetText("helpguid2");
}

void UIPopupHelpGuide::OpenContentTwo() {
  // Closed before the Help tab was tapped: the tab goes home with its popup.
  if (helpTabLifted_ || panelsLifted_) {
    PutHelpTabBack();
    SetText("helpguid2");
  }
  // The settings popup may close before it finished opening; the wait must then end, or it would
  // find the popup gone and close the guide.
  if (waitProc_.running()) StopRoutine(waitProc_);
  if (engine::GameObject* f = _fingerObj.get()) f->SetActive(false);
  if (engine::GameObject* back = _back.get()) back->SetActive(true);
}

void UIPopupHelpGuide::GiveUp() {
  if (pauseLifted_) {
    BroadcastPauseParent(nullptr);
    pauseLifted_ = false;
  }
  // The pause click may still be attached if the guide fails before the button was tapped; an
  // empty delegate means there is nothing to remove.
  if (engine::GameObject* icon = pauseIcon_.get(); icon && pauseClick_)
    UIButtonEvent::Get(icon)->RemoveClickEvent(pauseClick_);
  pauseClick_ = {};
  PutHelpTabBack();
  if (engine::GameObject* f = _fingerObj.get()) f->SetActive(false);
  OnMessageParam(UIPopupMsg::Cancel, popupParam.param, {});
}

// Returns what is borrowed but sends no message, since the popup is already being taken away.
void UIPopupHelpGuide::OnDisable() {
  if (pauseLifted_) {
    BroadcastPauseParent(nullptr);
    pauseLifted_ = false;
  }
  PutHelpTabBack();
}

void UIPopupHelpGuide::OnClickClose() { OnMessageParam(UIPopupMsg::Cancel, popupParam.param, {}); }

CARDSTEAD_REGISTER(engine::Register<UIPopupHelpGuide>("UIPopupHelpGuide").Inherits<UIPopupBase>());

}  // namespace cardstead
