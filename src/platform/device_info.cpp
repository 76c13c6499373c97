/*
 * Answers questions about the device from the locale variables and uname; a value that cannot be
 * found comes back as an empty string.
 */
#include "platform/device_info.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

namespace platform {

std::string CountryFromLocale(const std::string& locale) {
  const size_t underscore = locale.find('_');
  if (underscore == std::string::npos) return "";
  std::string region;
  for (size_t i = underscore + 1; i < locale.size(); ++i) {
    const char c = locale[i];
    if (c == '.' || c == '@') break;
    region += c;
  }
  // "pt_br.UTF-8" leaves "br" and gives "BR"; "zh_Hans_CN" leaves "Hans_CN" and "es_419" leaves
  // "419", so both give an empty string.
  if (region.size() != 2) return "";
  for (char& c : region) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return "";
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return region;
}

std::string DesktopDeviceInfo::Country() const {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable with text decides even if it names no country: LC_ALL=C with
    // LANG=ko_KR.UTF-8 gives an empty string.
    if (value && *value) return CountryFromLocale(value);
  }
  return "";
}

std::string DesktopDeviceInfo::OsVersion() const {
  utsname u{};
  if (uname(&u) != 0) return "";
  return std::string(u.sysname) + " " + u.release;
}

std::string DesktopDeviceInfo::Model() const {
  utsname u{};
  if (uname(&u) != 0) return "";
  return u.machine;
}

}  // namespace platform
