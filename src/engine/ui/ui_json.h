#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/log.h"

namespace engine::ui_json {

// An enum field written as its name ("Sliced") or its number; anything else keeps the value.
template <class E>
void ReadEnum(const nlohmann::json& j, E& out, std::initializer_list<std::string_view> names) {
  if (j.is_number_integer()) {
    const int v = j.get<int>();
    if (v >= 0 && v < static_cast<int>(names.size())) out = static_cast<E>(v);
    return;
  }
  if (j.is_string()) {
    int i = 0;
    for (std::string_view n : names) {
      if (n == j.get<std::string>()) {
        out = static_cast<E>(i);
        return;
      }
      ++i;
    }
  }
  Log::Warning("unknown value " + j.dump() + " keeps the default");
}

}  // namespace engine::ui_json
