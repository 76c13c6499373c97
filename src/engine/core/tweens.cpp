/*
 * Turns a request such as "move this transform there in so many seconds" into a getter, a setter
 * and an end value, and hands them to the current TweenManager. The public functions pick the
 * property and go through Make, most of the transform ones by way of TransformTween or AxisTween.
 * Make binds the tween to an owner object where there is one, which is the object that Kill takes
 * as its target. With no manager a request gives back an empty handle instead of failing.
 */
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/tween_core.h"

namespace engine::Tweens {
namespace {

// Null when no manager is current, after a warning; callers must test the result and return an
// empty handle.
TweenManager* Manager() {
  TweenManager* manager = TweenManager::current();
  if (!manager) Log::Warning("no tween manager: the tween is not played");
  return manager;
}

// The getter and setter are moved into a shared ValueTween, which is bound to its owner before the
// manager receives it. A null owner is allowed and means that the tween belongs to no object.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
           const Object* owner) {
  TweenManager* manager = Manager();
  if (!manager) return {};
  auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
  core->Bind(owner);
  return manager->Add(std::move(core));
}

using TransformGet = Vector3 (Transform::*)() const;
using TransformSet = void (Transform::*)(Vector3);

// A tween of one transform property, bound to the transform's object.
Tween TransformTween(Transform& transform, TransformGet get, TransformSet set, Vector3 endValue, float duration) {
  // The lambdas hold this plain pointer and do not keep the transform alive. The tween is bound to
  // the transform's object so that it can be tied to that object's life.
  Transform* t = &transform;
  return Make<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); }, endValue, duration,
                       transform.gameObject());
}

// The same for one axis of the property, leaving the others as they are at each step.
Tween AxisTween(Transform& transform, TransformGet get, TransformSet set, float Vector3::*axis, float endValue,
                float duration) {
  Transform* t = &transform;
  return Make<float>([t, get, axis] { return (t->*get)().*axis; },
                     [t, get, set, axis](float value) {
                       // Read again at each step, so an x tween and a y tween can run on one
                       // transform together: writing x = 5 keeps the y that the other tween has
                       // just set.
                       Vector3 v = (t->*get)();
                       v.*axis = value;
                       (t->*set)(v);
                     },
                     endValue, duration, transform.gameObject());
}

// A cast across from the interface to Object, which works when the concrete class derives from
// both. Otherwise the pointer form gives null and the tween is left without an owner.
template <class T>
const Object* AsObject(T& target) {
  return dynamic_cast<const Object*>(&target);
}

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
  // Plain functions name no object, so this tween and the three overloads below are bound to null.
  return Make<float>(std::move(getter), std::move(setter), endValue, duration, nullptr);
}
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration) {
  return Make<Vector2>(std::move(getter), std::move(setter), endValue, duration, nullptr);
}
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration) {
  return Make<Vector3>(std::move(getter), std::move(setter), endValue, duration, nullptr);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
  return Make<Color>(std::move(getter), std::move(setter), endValue, duration, nullptr);
}

Tween DOMove(Transform& transform, Vector3 endValue, float duration) {
  return TransformTween(transform, &Transform::position, &Transform::SetPosition, endValue, duration);
}
Tween DOMoveX(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, &Transform::position, &Transform::SetPosition, &Vector3::x, endValue, duration);
}
Tween DOMoveY(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, &Transform::position, &Transform::SetPosition, &Vector3::y, endValue, duration);
}
Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration) {
  return TransformTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, endValue, duration);
}
Tween DOLocalMoveX(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::x, endValue, duration);
}
Tween DOLocalMoveY(Transform& transform, float endValue, float duration) {
  return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::y, endValue, duration);
}
Tween DOScale(Transform& transform, Vector3 endValue, float duration) {
  return TransformTween(transform, &Transform::localScale, &Transform::SetLocalScale, endValue, duration);
}
Tween DOScale(Transform& transform, float endValue, float duration) {
  // One number scales the three axes alike: 2 becomes (2, 2, 2).
  return DOScale(transform, Vector3(endValue, endValue, endValue), duration);
}
Tween DORotate(Transform& transform, Vector3 endValue, float duration) {
  // The angles go through the same Vector3 tween as a position, as three separate numbers.
  return TransformTween(transform, &Transform::eulerAngles, &Transform::SetEulerAngles, endValue, duration);
}
Tween DOLocalRotate(Transform& transform, Vector3 endValue, float duration) {
  return TransformTween(transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, endValue, duration);
}

Tween DOFade(TweenColorTarget& target, float endAlpha, float duration) {
  TweenColorTarget* c = &target;
  return Make<float>(
      [c] { return c->TweenColor().a; },
      [c](float a) {
        // The colour is read again at each step so that only alpha changes; red, green and blue
        // set meanwhile by other code stay as they are.
        Color color = c->TweenColor();
        color.a = a;
        c->SetTweenColor(color);
      },
      endAlpha, duration, AsObject(target));
}
Tween DOColor(TweenColorTarget& target, Color endValue, float duration) {
  TweenColorTarget* c = &target;
  return Make<Color>(
      [c] { return c->TweenColor(); }, [c](Color v) { c->SetTweenColor(v); }, endValue, duration, AsObject(target));
}
Tween DOSize(TweenSizeTarget& target, Vector2 endValue, float duration) {
  TweenSizeTarget* s = &target;
  return Make<Vector2>(
      [s] { return s->TweenSize(); }, [s](Vector2 v) { s->SetTweenSize(v); }, endValue, duration, AsObject(target));
}

// Inside this namespace the function's name hides the class of the same name, so the type needs
// its engine:: prefix.
engine::Sequence Sequence() {
  TweenManager* manager = Manager();
  return manager ? manager->AddSequence() : engine::Sequence();
}

void Kill(const Object* target, bool complete) {
  // Asks for the manager directly and not through Manager(), since with none there is nothing to
  // kill and no cause for a warning.
  if (TweenManager* manager = TweenManager::current()) manager->Kill(target, complete);
}
void KillAll(bool complete) {
  if (TweenManager* manager = TweenManager::current()) manager->KillAll(complete);
}

}  // namespace engine::Tweens
