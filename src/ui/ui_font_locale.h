#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/font.h"
#include "foundation/game_enums.h"

namespace cardstead {

// A language whose text needs faces of its own (its preferred glyph forms come first).
struct LanguageFont {
  AppLanguage language = AppLanguage::KOR;
  std::string normal;  // font resource paths
  std::string bold;
};

// The font service: puts, into the two font slots every label uses, the fonts that cover the
// current language. One instance lives for the app; it is made from "Font/UIFontLocale".
// Our fonts rasterise glyphs on demand into pages that are added, never rebuilt in place, so there
// is no texture-rebuilt notice to answer and no glyph pre-rendering to run.
class UIFontLocale : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Font/UIFontLocale";

  // Font resource paths (template data) and the slots they go into.
  std::string dynamic_normal = "Fonts/Main";
  std::string dynamic_bold = "Fonts/Bold";
  // Japanese in Japanese glyph forms, for both slots when no language font names Japanese.
  std::string dynamic_meiryo;
  // Languages whose text needs other faces than the default pair.
  std::vector<LanguageFont> languageFonts;
  std::string ui_font_normal = "ui_font_normal";
  std::string ui_font_bold = "ui_font_bold";

  static UIFontLocale* Instance() { return instance_.get(); }
  static const std::shared_ptr<engine::Font>& NORMAL_FONT() { return normalFont_; }
  static const std::shared_ptr<engine::Font>& BOLD_FONT() { return boldFont_; }
  // The Japanese normal font, and whether the Japanese fonts are in use.
  static const std::shared_ptr<engine::Font>& MEIRYO_FONT() { return meiryoFont_; }
  static bool USE_MEIRYO_FONT() { return useMeiryo_; }

  // Chooses the fonts for a language; a language covered by the fonts in use changes nothing.
  void SetChangeFont(AppLanguage language);
  // The language switch's entry: the live service, made from its template on first use.
  static void ChangeFontFor(AppLanguage language);
  // A font family, loaded once per path and run (the start-up slots and every language swap
  // share the faces); none when it is missing.
  static std::shared_ptr<engine::Font> Load(const std::string& path);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Font resource paths of a language: its own, else the default pair.
  std::pair<std::string, std::string> PathsFor(AppLanguage language) const;
  static inline engine::Ref<UIFontLocale> instance_;
  static inline std::shared_ptr<engine::Font> normalFont_, boldFont_, meiryoFont_;
  static inline std::string normalPath_, boldPath_;
  static inline bool useMeiryo_ = false;
};

// Template data only: the fonts a screen was laid out with.
class UIFontChanger : public engine::Component {
 public:
  std::string normal_font;
  std::string bold_font;
};

}  // namespace cardstead
