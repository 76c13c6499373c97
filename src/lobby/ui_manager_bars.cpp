// The bars and buttons the reward popups lift above themselves, their fades home, and the popup
// root's fit to tall screens.
#include <algorithm>

#include "app/app_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "lobby/ui_manager.h"

namespace cardstead {
namespace {

// Yields null for a missing object as well as for one without a widget, and SetAlpha accepts that
// null, so callers can chain the two without checks of their own.
engine::UIWidget* WidgetOf(engine::GameObject* go) { return go ? go->GetComponent<engine::UIWidget>() : nullptr; }

void SetAlpha(engine::UIWidget* w, float a) {
  if (w) w->SetAlpha(a);
}

// Does nothing unless both objects exist. The piece takes the new parent's layer, and its widget
// is told of the change after the move.
void MoveUnder(engine::GameObject* piece, engine::GameObject* to) {
  if (!piece || !to) return;
  piece->transform().SetParent(&to->transform(), true);
  piece->SetLayer(to->layer());
  if (engine::UIWidget* w = WidgetOf(piece)) w->ParentHasChanged();
}

// Stops a running fade of a piece, which then shows in full again.
void StopFade(engine::RoutineHandle& proc, engine::UIWidget* widget) {
  // A fade cut short leaves a partial alpha, hence the reset to 1. An idle handle leaves the alpha
  // alone.
  if (proc.running()) {
    proc.Stop();
    SetAlpha(widget, 1);
  }
  proc = {};
}

}  // namespace

// After the delay, alpha falls from 1 as t grows by deltaTime times speed, so speed 2.5 takes
// about 0.4 seconds. The loop exits once t reaches 1 without writing alpha 0, so the final alpha
// is up to the ending or the awaiting caller. Stopping the routine early means the ending does not
// run.
engine::Routine UIManager::FadeOut(engine::UIWidget* widget, float delay, float speed, std::function<void()> ending) {
  engine::Ref<engine::UIWidget> w(widget);
  for (float waited = 0; waited < delay; waited += engine::Time::deltaTime()) co_await engine::NextFrame();
  for (float t = 0; t < 1; t += engine::Time::deltaTime() * speed) {
    SetAlpha(w.get(), 1 - std::clamp(t, 0.f, 1.f));
    co_await engine::NextFrame();
  }
  if (ending) ending();
}

void UIManager::SwitchMoneyObj(bool value, bool lerp, float delay, bool /*isTopUI*/) {
  engine::UIWidget* w = WidgetOf(_moneyWidget.get());
  StopFade(_moneyObjOffProc, w);
  if (value) return SetAlpha(w, 1);
  if (!lerp || !gameObject()->activeInHierarchy()) return SetAlpha(w, 0);
  _moneyObjOffProc = StartRoutine(FadeOut(w, delay, 2.5f, [this, w] {
    SetAlpha(w, 0);
    // The handle is emptied before the parent change, and alpha returns to 1 only after it, so the
    // widget is at 0 during the move.
    _moneyObjOffProc = {};
    TopBtnParentChange(nullptr, false);
    SetAlpha(w, 1);
  }));
}

void UIManager::SwitchChallengePointObj(bool value, bool lerp, float delay, bool /*isTopUI*/) {
  engine::GameObject* counter = _challengePointObj.get();
  if (!counter) return;
  engine::UIWidget* w = WidgetOf(counter);
  // Shared by the immediate and faded paths, so both leave the counter transparent, inactive and
  // under _topObj. Showing it must therefore undo all three.
  auto home = [this, counter, w] {
    SetAlpha(w, 0);
    counter->SetActive(false);
    MoveUnder(counter, _topObj.get());
  };
  if (value) {
    MoveUnder(counter, TopInfoPanel.get());
    StopFade(_challengePointOffProc, w);
    counter->SetActive(true);
    return SetAlpha(w, 1);
  }
  StopFade(_challengePointOffProc, w);
  if (!lerp || !gameObject()->activeInHierarchy()) return home();
  _challengePointOffProc = StartRoutine(FadeOut(w, delay, 3, [this, home] {
    home();
    _challengePointOffProc = {};
  }));
}

// Undoes the dimming done by SwitchManagePanel. The five buttons go back to full alpha even if the
// move is skipped for a missing object.
void UIManager::ManagePanelHome(float alpha) {
  MoveUnder(_menuIcon.get(), _botObj.get());
  SetAlpha(WidgetOf(_menuIcon.get()), alpha);
  for (engine::UIWidget* b : {_achieveWidget.get(), _collectionWidget.get(), _cardWidget.get(), _shopWidget.get(),
                              _configWidget.get()})
    SetAlpha(b, 1);
}

// Hiding without a fade goes straight home and does not call comp; it runs only when a fade
// completes. With value true and no parent, the group brightens where it already is.
void UIManager::SwitchManagePanel(bool value, bool lerp, std::function<void()> comp, float delay,
                                  engine::Transform* parent) {
  engine::UIWidget* group = WidgetOf(_menuIcon.get());
  StopFade(_manageObjOffProc, group);
  if (!_menuIcon) return;
  if (value) {
    _menuIcon->SetActive(true);
    // Only the farm-manage button stays bright: the reward is about the farm.
    for (engine::UIWidget* b : {_achieveWidget.get(), _collectionWidget.get(), _cardWidget.get(), _shopWidget.get(),
                                _configWidget.get()})
      SetAlpha(b, 0.3f);
    if (parent) MoveUnder(_menuIcon.get(), parent->gameObject());
    return SetAlpha(group, 1);
  }
  if (!lerp || !gameObject()->activeInHierarchy()) return ManagePanelHome(1);
  // The routine takes everything as parameters instead of captures, because the lambda object is a
  // temporary that is gone while the coroutine is still suspended.
  _manageObjOffProc = StartRoutine([](UIManager* self, engine::UIWidget* w, float wait,
                                      std::function<void()> done) -> engine::Routine {
    co_await self->FadeOut(w, wait, 3, {});
    SetAlpha(w, 0);
    self->ManagePanelHome(1);
    // By the time done runs, the group is back home at full alpha and the frame has ended.
    co_await engine::EndOfFrame();
    if (done) done();
    self->_manageObjOffProc = {};
  }(this, group, delay, std::move(comp)));
}

void UIManager::SwitchLuckyPanel(bool value, bool lerp, std::function<void()> comp, float delay,
                                 engine::Transform* parent) {
  engine::UIWidget* w = _luckyWidget.get();
  StopFade(_luckyObjOffProc, w);
  if (!w) return;
  engine::GameObject* panel = w->gameObject();
  // Unlike the challenge counter, this panel stays active and returns to full alpha once home, so
  // it remains visible in the lobby.
  auto home = [this, panel, w] {
    MoveUnder(panel, _transformLobbyIcon.get());
    SetAlpha(w, 1);
  };
  if (value) {
    if (parent) MoveUnder(panel, parent->gameObject());
    return SetAlpha(w, 1);
  }
  if (!lerp || !gameObject()->activeInHierarchy()) return home();
  _luckyObjOffProc = StartRoutine(FadeOut(w, delay, 3, [this, home, comp = std::move(comp)] {
    home();
    if (comp) comp();
    _luckyObjOffProc = {};
  }));
}

// A null parent means home, under _transformLobbyIcon. With touchControl set, touch is enabled
// only at home; otherwise the flag keeps its value.
void UIManager::LuckybonusParentChange(engine::Transform* parent, bool touchControl) {
  if (!_luckyBonusObj) return;
  engine::GameObject* to = parent ? parent->gameObject() : _transformLobbyIcon.get();
  if (to) _luckyBonusObj->transform().SetParent(&to->transform(), true);
  if (touchControl) _isCanTouchLuckyBonus = parent == nullptr;
  if (engine::UIWidget* w = WidgetOf(_luckyBonusObj.get())) w->ParentHasChanged();
}

void UIManager::SwitchEventCoinObj() {
  // The lookup by path runs only while the reference is empty; a found object is kept for later
  // calls.
  if (!_eventCoinObj)
    if (engine::Transform* t = transform().Find("Top/MoneyWidget/EventCoinObj")) _eventCoinObj = t->gameObject();
  if (!_eventCoinObj) return;
  AppManager* app = AppManager::Instance();
  if (!app || !app->IsEventDateValidate()) return _eventCoinObj->SetActive(false);
  _eventCoinObj->SetActive(true);
  if (auto* icon = _eventCoinIconTr ? _eventCoinIconTr->GetComponent<engine::UISprite>() : nullptr) {
    icon->SetSprite(AppManager::GetSeasonEventCoinSprname());
    icon->SetDimensions(30, 30);
  }
}

// Widens nothing: the manual width stays and the height follows the screen ratio. At width 720, a
// 1080 by 2160 screen has ratio 2, giving height 1440 and y = (1440 - 1280) / 2 = 80. Landscape
// and exact 16:9 screens leave everything as it was.
void UIManager::SetRoot(engine::Transform* target) {
  const engine::Vector2 screen = engine::UIRoot::screenSize();
  // Guards the division below.
  if (screen.x <= 0) return;
  const float aspect = screen.y / screen.x;
  if (aspect == 1.7777778f || aspect < 1) return;
  _rootManualHeight = static_cast<int>(aspect * static_cast<float>(_rootManualWidth));
  if (!target) return;
  engine::Vector3 at = target->localPosition();
  at.y = static_cast<float>((_rootManualHeight - 1280) / 2);
  target->SetLocalPosition(at);
}

void UIManager::RollbackRoot(engine::Transform* target) {
  // At the base size already, the target is left where it is. Otherwise its whole local position
  // is zeroed, not just the y that SetRoot changes.
  if (_rootManualWidth == 720 && _rootManualHeight == 1280) return;
  _rootManualWidth = 720;
  _rootManualHeight = 1280;
  if (target) target->SetLocalPosition({0, 0, 0});
}

}  // namespace cardstead
