/*
 * Reads the popup enums from template JSON, each through ReadEnum and a name table.
 */
#include "ui/ui_popup_types.h"

#include "app/sound/sound_enums.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace cardstead {
namespace {

// A name's position in the table is its enum number, so the tables must keep the enum's order.
// With the six tween names, 5 and "TweenAlpha" give the same value, while 6, -1, 2.0 or a misspelt
// name throws instead of yielding a value outside the enum.
template <class E, size_t N>
E ReadEnum(const nlohmann::json& j, const std::array<std::string_view, N>& names) {
  if (j.is_number_integer()) {
    const auto n = j.get<int64_t>();
    if (n >= 0 && n < static_cast<int64_t>(N)) return static_cast<E>(n);
  } else if (j.is_string()) {
    const auto s = j.get<std::string>();
    for (size_t i = 0; i < N; ++i)
      if (names[i] == s) return static_cast<E>(i);
  }
  throw std::invalid_argument("unknown value " + j.dump());
}

constexpr std::array<std::string_view, 6> kTweenNames{"None", "Tween", "SlideInLeft", "SlideInRight", "SlideInBottom", "TweenAlpha"};
constexpr std::array<std::string_view, 3> kMsgNames{"Ok", "Cancel", "Custom"};
constexpr std::array<std::string_view, 3> kPrefabNames{"Ok", "OkCancel", "None"};

}  // namespace

void from_json(const nlohmann::json& j, UIPopupTween& v) { v = ReadEnum<UIPopupTween>(j, kTweenNames); }
void from_json(const nlohmann::json& j, UIPopupMsg& v) { v = ReadEnum<UIPopupMsg>(j, kMsgNames); }
void from_json(const nlohmann::json& j, UIPopupPrefab& v) { v = ReadEnum<UIPopupPrefab>(j, kPrefabNames); }
void from_json(const nlohmann::json& j, EFFECT& v) { v = ReadEnum<EFFECT>(j, kEffectNames); }

}  // namespace cardstead
