#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// `j` as JSON text, or none when a string in it is not UTF-8 (strict dumping would throw).
// Dropping and replacing the bad bytes give texts of different lengths exactly when there are some.
inline std::optional<std::string> DumpUtf8(const nlohmann::json& j, int indent = -1) {
  using handler = nlohmann::json::error_handler_t;
  std::string text = j.dump(indent, ' ', false, handler::replace);
  if (text.size() != j.dump(indent, ' ', false, handler::ignore).size()) return std::nullopt;
  return text;
}

}  // namespace engine
