#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// No saved record or reply nests anywhere near this deep, and a template at its own cap of 256
// object levels takes 512 (an object and its children list a level); deeper input is refused, as
// copying and writing a parsed value recurse once a level.
inline constexpr int kMaxJsonDepth = 1024;

// `text` parsed as J, or a discarded value when it is not JSON or nests deeper than
// kMaxJsonDepth (then `tooDeep` is set). The deep part is never built.
template <class J = nlohmann::json>
J ParseJson(std::string_view text, bool* tooDeep = nullptr) {
  bool deep = false;
  typename J::parser_callback_t limit = [&deep](int depth, typename J::parse_event_t, J&) {
    if (depth <= kMaxJsonDepth) return true;
    deep = true;
    return false;
  };
  J parsed = J::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/false);
  if (tooDeep) *tooDeep = deep;
  return deep ? J(J::value_t::discarded) : parsed;
}

// What a refused text was, for messages.
inline std::string JsonRefusal(bool tooDeep) {
  return tooDeep ? "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels" : "not valid JSON";
}

// `j` as JSON text, or none when a string in it is not UTF-8 (strict dumping would throw).
// Dropping and replacing the bad bytes give texts of different lengths exactly when there are some.
inline std::optional<std::string> DumpUtf8(const nlohmann::json& j, int indent = -1) {
  using handler = nlohmann::json::error_handler_t;
  std::string text = j.dump(indent, ' ', false, handler::replace);
  if (text.size() != j.dump(indent, ' ', false, handler::ignore).size()) return std::nullopt;
  return text;
}

// `j` as an integer of type I: an integer in I's range, or a decimal in it (cut toward zero, as a
// plain conversion does); none for anything else. nlohmann converts a decimal out of range
// without a check, which is undefined.
template <class I>
std::optional<I> IntegerOf(const nlohmann::json& j) {
  static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
  using L = std::numeric_limits<I>;
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(L::max())) return std::nullopt;
    return static_cast<I>(u);
  }
  if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    if (v < 0 ? (!L::is_signed || v < static_cast<int64_t>(L::min()))
              : static_cast<uint64_t>(v) > static_cast<uint64_t>(L::max()))
      return std::nullopt;
    return static_cast<I>(v);
  }
  if (j.is_number_float()) {
    const double d = std::trunc(j.get<double>());
    // The bounds as doubles: min is a power of two, max + 1 is one too.
    if (!(d >= static_cast<double>(L::min()) && d < static_cast<double>(L::max()) + 1.0)) return std::nullopt;
    return static_cast<I>(d);
  }
  return std::nullopt;
}

}  // namespace engine
