#pragma once
#include <cstdint>
#include <string>

namespace cardstead {

// "{0:N0}": a whole number with the digit grouping of a culture ("1,234" in English, "1.234" in
// German); the culture is a name such as "en", "de" or "pt-BR".
std::string FormatN0(int64_t value, const std::string& culture);
// The same in the culture of the current language.
std::string FormatN0(int64_t value);
// The culture of the current language; the hub sets it with the language.
void SetNumberCulture(std::string culture);

}  // namespace cardstead
