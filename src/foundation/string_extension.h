#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cardstead {

class StringExtension {
 public:
  // Trimmed text cut to its first `length` characters; empty for an absent or empty text.
  static std::string SubstringFirst(const std::optional<std::string>& s, int length);
  static std::string SubstringLast(const std::optional<std::string>& s, int length);
  // The number written in `s`: 0 for an absent text, none for a text that is not a number.
  static std::optional<int> ToInt(const std::optional<std::string>& s);
  static std::optional<long long> ToLong(const std::optional<std::string>& s);
  static std::optional<float> ToFloat(const std::optional<std::string>& s);
  static std::optional<double> ToDouble(const std::optional<std::string>& s);
  static std::string Trim(std::string_view s);
  // A-Z made a-z; every other byte kept.
  static std::string ToLowerAscii(std::string_view s);
};

}  // namespace cardstead
