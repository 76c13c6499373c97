/*
 * Forwards position, scale, rotation and active state to the object's transform and game object,
 * using a pointer cached by Init. Subclasses put their one-time setup in OnInit, which Init calls.
 */
#include "ui/ui_base.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace cardstead {

void UIBase::Init() {
  // The cached pointer doubles as the "already initialised" flag. It is set before OnInit, so an
  // Init call made from inside OnInit returns at once.
  if (transform_) return;
  transform_ = &transform();
  OnInit();
}

// Falls back to a fresh lookup, so the accessors also work before Init has run.
engine::Transform& UIBase::T() const { return transform_ ? *transform_ : transform(); }

void UIBase::SetActive(bool active) { gameObject()->SetActive(active); }
bool UIBase::IsActive() const { return gameObject()->activeSelf(); }
engine::Vector3 UIBase::position() const { return T().position(); }
void UIBase::SetPosition(engine::Vector3 p) { T().SetPosition(p); }
engine::Vector3 UIBase::localPosition() const { return T().localPosition(); }
void UIBase::SetLocalPosition(engine::Vector3 p) { T().SetLocalPosition(p); }
engine::Vector3 UIBase::localScale() const { return T().localScale(); }
void UIBase::SetLocalScale(engine::Vector3 s) { T().SetLocalScale(s); }
engine::Vector3 UIBase::localEulerAngles() const { return T().localEulerAngles(); }
void UIBase::SetLocalEulerAngles(engine::Vector3 e) { T().SetLocalEulerAngles(e); }

CARDSTEAD_REGISTER(engine::Register<UIBase>("UIBase"));
CARDSTEAD_REGISTER(engine::Register<UIState>("UIState").Field("logScroller", &UIState::logScroller));

}  // namespace cardstead
