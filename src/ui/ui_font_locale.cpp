/*
 * Picks a normal and a bold font path for a language and puts the loaded pair into the two named
 * slots. Control enters at ChangeFontFor, which makes the one instance on demand and hands the
 * language to SetChangeFont. The chosen fonts and paths are static, so they outlast an instance
 * until the next Awake clears them.
 */
#include "ui/ui_font_locale.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/json_util.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/ui/ui_label.h"

namespace cardstead {

// A missing or out-of-range language throws, while the paths are optional: without a bold path the
// normal one serves for both faces.
void from_json(const nlohmann::json& j, LanguageFont& f) {
  const auto language = engine::IntegerOf<int>(j.at("language"));
  if (!language) throw std::domain_error("language is not an integer in range");
  f.language = static_cast<AppLanguage>(*language);
  f.normal = j.value("normal", std::string());
  f.bold = j.value("bold", f.normal);
}

// The live instance wins; a later one destroys its own object and returns before touching the
// shared state.
void UIFontLocale::Awake() {
  if (UIFontLocale* live = instance_.get(); live && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  // A new instance has applied no language yet: what an earlier one chose says nothing about the
  // slots it finds now.
  normalPath_.clear();
  boldPath_.clear();
  normalFont_.reset();
  boldFont_.reset();
  useMeiryo_ = false;
  // Japanese that falls back to the default path has no font of its own, so the Japanese one stays
  // null.
  const std::string japanese = PathsFor(AppLanguage::JPN).first;
  meiryoFont_ = japanese == dynamic_normal ? nullptr : Load(japanese);
}

void UIFontLocale::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the live instance.
  if (instance_.get() == this) instance_.Reset();
}

// Through the engine's resource cache, so a family the game already opened (its default slots
// at start-up) is not opened and parsed again.
std::shared_ptr<engine::Font> UIFontLocale::Load(const std::string& path) {
  auto* resources = engine::Resources::current();
  auto font = resources ? resources->Load<engine::Font>(path) : nullptr;
  if (!font) {
    engine::Log::Warning("font " + path + " is missing; the slots keep their fonts");
    return nullptr;
  }
  // Rasterising fills the family's caches only; the cache hands out const families.
  return std::const_pointer_cast<engine::Font>(font);
}

std::pair<std::string, std::string> UIFontLocale::PathsFor(AppLanguage language) const {
  for (const LanguageFont& f : languageFonts)
    if (f.language == language) return {f.normal, f.bold};
  if (language == AppLanguage::JPN && !dynamic_meiryo.empty()) return {dynamic_meiryo, dynamic_meiryo};
  return {dynamic_normal, dynamic_bold};
}

void UIFontLocale::SetChangeFont(AppLanguage language) {
  auto [normalPath, boldPath] = PathsFor(language);
  if (normalPath == normalPath_ && boldPath == boldPath_) return;
  // Both fonts load before any state changes, and a failed load keeps the old paths, so a later
  // call tries again.
  auto normal = Load(normalPath), bold = Load(boldPath);
  if (!normal || !bold) return;  // a missing font leaves both slots as they are
  normalPath_ = std::move(normalPath);
  boldPath_ = std::move(boldPath);
  normalFont_ = std::move(normal);
  boldFont_ = std::move(bold);
  // Reads the member, since the local path was moved from above. A Japanese path equal to the
  // default does not count as Japanese.
  useMeiryo_ = normalPath_ != dynamic_normal && normalPath_ == PathsFor(AppLanguage::JPN).first;
  // Both slots are filled before the single notification, so whoever it reaches finds a matching
  // pair.
  engine::UIFont::Named(ui_font_normal)->SetFont(normalFont_);
  engine::UIFont::Named(ui_font_bold)->SetFont(boldFont_);
  engine::UIFont::NotifyFontsChanged();
}

void UIFontLocale::ChangeFontFor(AppLanguage language) {
  if (!instance_) {
    engine::GameObject* made = engine::Instantiate(kTemplatePath);
    if (!made) return;
    engine::DontDestroyOnLoad(made);
  }
  // If Awake has not set the instance by now, the call does nothing.
  if (UIFontLocale* live = instance_.get()) live->SetChangeFont(language);
}

CARDSTEAD_REGISTER(engine::Register<UIFontLocale>("UIFontLocale")
                       .Field("dynamic_normal", &UIFontLocale::dynamic_normal)
                       .Field("dynamic_bold", &UIFontLocale::dynamic_bold)
                       .Field("dynamic_meiryo", &UIFontLocale::dynamic_meiryo)
                       .Field("languageFonts", &UIFontLocale::languageFonts)
                       .Field("ui_font_normal", &UIFontLocale::ui_font_normal)
                       .Field("ui_font_bold", &UIFontLocale::ui_font_bold));

CARDSTEAD_REGISTER(engine::Register<UIFontChanger>("UIFontChanger")
                       .Field("normal_font", &UIFontChanger::normal_font)
                       .Field("bold_font", &UIFontChanger::bold_font));

}  // namespace cardstead
