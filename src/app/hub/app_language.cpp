/*
 * Applies a language choice across the app and maps the system locale to a supported language.
 * SetLanguage is the central path: it updates the hub's own fields, then the culture and number
 * format, the text table, the fonts and the shown texts. Listeners come last, so they already find
 * the new language in place. GetSystemLanguage only gives an answer and changes nothing.
 */
#include <array>
#include <cstdlib>
#include <string>

#include "app/app_manager.h"
#include "foundation/foundation_tables.h"
#include "ui/ui_font_locale.h"
#include "ui/ui_locale_text.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {
// SetLanguage indexes this by the numeric language value, so the entries must stay in enum order.
constexpr std::array<const char*, 12> kPrefixes = {"kor", "eng", "jpn", "chi", "tai", "spa",
                                                    "ger", "tha", "vnm", "idn", "prt", "fra"};
const char* CultureOf(AppLanguage language) {
  switch (language) {
    case AppLanguage::KOR: return "ko";
    case AppLanguage::JPN: return "ja";
    case AppLanguage::CHI: return "zh-CN";
    case AppLanguage::TAI: return "zh-TW";
    case AppLanguage::SPA: return "es";
    case AppLanguage::GER: return "de";
    case AppLanguage::VNM: return "vi";
    case AppLanguage::IDN: return "id";
    case AppLanguage::PRT: return "pt-BR";
    case AppLanguage::FRA: return "fr";
    // English has no case of its own and lands here, as does any value not listed.
    default: return "en";
  }
}
}  // namespace

void AppManager::SetCurrentCulture(AppLanguage language) {
  // Thai keeps the culture the device has; only its calendar is prepared.
  if (language == AppLanguage::THA) return InitThaiCalendarCrashFix();
  currentCulture = CultureOf(language);
  SetNumberCulture(currentCulture);
}

void AppManager::SetLanguage(AppLanguage value) {
  // The hub starts as Korean while the text table starts as English, so a Korean player's first
  // call must still reach the table.
  if (value == appLanguage && FoundationTables::GameText().LanguageCode() == static_cast<int>(value)) return;
  appLanguage = value;
  LanguageCode = static_cast<int>(value);
  const auto index = static_cast<size_t>(value);
  // A value past the last entry leaves no prefix. A negative one does too, as it turns into a huge
  // size_t.
  LanguagePrefix = index < kPrefixes.size() ? std::optional<std::string>(kPrefixes[index]) : std::nullopt;
  SetCurrentCulture(value);
  FoundationTables::GameText().SetLanguageCode(LanguageCode);
  UIFontLocale::ChangeFontFor(value);
  UILocaleText::OnAppFontChangeEvent();
  // The loop runs over a copy, so a listener may add or remove listeners without breaking the
  // iteration.
  const auto listeners = onChangeLanguage;
  for (const auto& fn : listeners)
    if (fn) fn();
}

AppLanguage AppManager::GetSystemLanguage() {
  const char* env = std::getenv("LC_ALL");
  if (!env || !*env) env = std::getenv("LANG");
  const std::string lang = env ? env : "";
  // Two letters decide, except for Chinese, where the rest is searched: zh_TW.UTF-8 gives TAI and
  // zh_CN.UTF-8 gives CHI. An empty locale matches nothing and ends as English.
  const std::string two = lang.substr(0, 2);
  if (two == "ko") return AppLanguage::KOR;
  if (two == "ja") return AppLanguage::JPN;
  if (two == "zh")
    return lang.find("TW") != std::string::npos || lang.find("HK") != std::string::npos || lang.find("Hant") != std::string::npos
               ? AppLanguage::TAI
               : AppLanguage::CHI;
  if (two == "es") return AppLanguage::SPA;
  if (two == "de") return AppLanguage::GER;
  if (two == "th") return AppLanguage::THA;
  if (two == "vi") return AppLanguage::VNM;
  if (two == "id") return AppLanguage::IDN;
  if (two == "pt") return AppLanguage::PRT;
  if (two == "fr") return AppLanguage::FRA;
  return AppLanguage::ENG;
}

}  // namespace cardstead
