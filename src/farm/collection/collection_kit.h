#pragma once
#include <array>
#include <string>
#include <string_view>

#include "app/sound/sound_manager.h"
#include "engine/core/game_object.h"
#include "foundation/data_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"

// Small helpers shared by the collection book's screens.
namespace cardstead::collection_kit {

// The coin sprite of a season (0..5); the plain event coin for anything else.
inline std::string SeasonCoinSprite(int season) {
  static const std::array<const char*, 6> names = {"icon_valentine", "icon_spring",    "icon_festival",
                                                   "icon_vacance",   "icon_halloween", "icon_christmas"};
  return season >= 0 && season < 6 ? names[static_cast<size_t>(season)] : "icon_eventcoin";
}

// A tap on `go` runs the owner's method while the owner lives.
template <class T>
void Bind(engine::GameObject* go, T* owner, void (T::*method)()) {
  if (!go || !owner) return;
  engine::Ref<T> self(owner);
  UIButtonEvent::Get(go)->AddClickEvent([self, method] {
    if (self) (self.get()->*method)();
  });
}

}  // namespace cardstead::collection_kit
