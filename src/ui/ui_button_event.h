#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/ui_event_system.h"

namespace cardstead {

// Binds click, press and drag handlers to a touchable object. Screens set `onClick` (one
// handler, replaced on assignment) or add further handlers; templates name a method of a
// component on `clickTarget` to call on click.
class UIButtonEvent : public engine::Component, public engine::UIEventHandler {
 public:
  // A stored click handler; its id tells it apart for removal.
  struct ClickDelegate {
    int id = 0;
    std::function<void()> callback;
    explicit operator bool() const { return id != 0; }
  };

  std::function<void()> onClick;
  std::vector<ClickDelegate> onClickEvent;
  std::function<void(bool)> onPress;
  std::function<void(engine::Vector2)> onDrag;

  // Template binding: the method named here runs on the components of `clickTarget`.
  engine::Ref<engine::GameObject> clickTarget;
  std::string clickMethod;

  // The object's button event, added when it has none; null for a null object.
  static UIButtonEvent* Get(engine::GameObject* go);

  ClickDelegate AddClickEvent(std::function<void()> callback);
  bool RemoveClickEvent(const ClickDelegate& handler);

  void OnClick() override;
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vector2 delta) override;

  void PlaySoundClick();
  void OnClickBtnSound() {}

 private:
  int nextId_ = 1;
};

}  // namespace cardstead
