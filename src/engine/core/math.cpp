/*
 * Converts vectors and colours to and from JSON. Writing gives an array, while reading also
 * accepts an object with named members, and for colours a hex string. A part that is absent or not
 * a number becomes 0 in a vector and 1 in a colour.
 */
#include "engine/core/math.h"

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
using nlohmann::json;
namespace {
float At(const json& j, size_t i, const char* key, float fallback) {
  if (j.is_array()) return i < j.size() && j[i].is_number() ? j[i].get<float>() : fallback;
  if (j.is_object()) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
  }
  return fallback;
}
}  // namespace

void to_json(json& j, const Vector2& v) { j = json::array({v.x, v.y}); }
void from_json(const json& j, Vector2& v) { v = {At(j, 0, "x", 0), At(j, 1, "y", 0)}; }
void to_json(json& j, const Vector3& v) { j = json::array({v.x, v.y, v.z}); }
void from_json(const json& j, Vector3& v) { v = {At(j, 0, "x", 0), At(j, 1, "y", 0), At(j, 2, "z", 0)}; }
void to_json(json& j, const Color& c) { j = json::array({c.r, c.g, c.b, c.a}); }

void from_json(const json& j, Color& c) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    auto channel = [&](size_t i, float fallback) {
      // "#ff8000" has lost its '#', so the pairs give 1, 128/255 (about 0.5) and 0; alpha would
      // need eight digits and stays 1.
      if (s.size() < i + 2) return fallback;
      try {
        return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
      } catch (...) {
        return fallback;
      }
    };
    c = {channel(0, 1), channel(2, 1), channel(4, 1), channel(6, 1)};
    return;
  }
  c = {At(j, 0, "r", 1), At(j, 1, "g", 1), At(j, 2, "b", 1), At(j, 3, "a", 1)};
}

}  // namespace engine
