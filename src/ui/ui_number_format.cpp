#include "ui/ui_number_format.h"


namespace cardstead {
namespace {
// The hub starts in Korean.
std::string& NumberCulture() {
  static std::string culture = "ko";
  return culture;
}

std::string GroupSeparator(const std::string& culture) {
  const std::string lang = culture.substr(0, 2);
  if (lang == "de" || lang == "es" || lang == "id" || lang == "pt" || lang == "vi") return ".";
  if (lang == "fr") return "\u202F";  // narrow no-break space
  return ",";
}
}  // namespace

std::string FormatN0(int64_t value, const std::string& culture) {
  // The magnitude as unsigned, so the most negative value has one too.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  const std::string separator = GroupSeparator(culture);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string FormatN0(int64_t value) { return FormatN0(value, NumberCulture()); }

void SetNumberCulture(std::string culture) { NumberCulture() = std::move(culture); }

}  // namespace cardstead
