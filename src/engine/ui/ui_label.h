#pragma once
#include <memory>
#include <string>

#include "engine/ui/ui_text.h"
#include "engine/ui/ui_widget.h"

namespace engine {

class Font;

// A font slot that labels share ("ui_font_normal"): swapping its font re-renders every label
// that uses it, which is how a language switch changes the fonts of the whole UI.
class UIFont {
 public:
  explicit UIFont(std::shared_ptr<Font> font = nullptr) : font_(std::move(font)) {}
  // The app-wide slot of that name, made empty on first use.
  static std::shared_ptr<UIFont> Named(const std::string& name);
  Font* font() const { return font_.get(); }
  void SetFont(std::shared_ptr<Font> font);
  // Bumped by every swap of any slot, and by NotifyFontsChanged.
  static uint64_t version();
  // Tells every label to lay out again (a font's glyph pages were rebuilt).
  static void NotifyFontsChanged();

 private:
  std::shared_ptr<Font> font_;
};

// A widget that prints text with inline markup.
class UILabel : public UIWidget {
 public:
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
  enum class Alignment { Left, Center, Right };
  enum class VerticalAlignment { Top, Middle, Bottom };
  enum class Effect { None, Shadow, Outline, Outline8 };

  Alignment alignment = Alignment::Center;
  VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
  Overflow overflow = Overflow::ShrinkContent;
  int maxLineCount = 0;  // 0: no limit
  bool multiLine = true;
  bool supportEncoding = true;
  float spacingX = 0, spacingY = 0;
  Effect effectStyle = Effect::None;
  Color effectColor = Color::black();
  Vector2 effectDistance{1, 1};

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  // A font of its own, or a shared slot; the slot wins when both are set.
  void SetFont(std::shared_ptr<Font> font);
  void SetUIFont(std::shared_ptr<UIFont> slot);
  Font* font() const;

  // The size the text takes, UI units (after wrapping, clamping and shrinking).
  Vector2 printedSize();
  // The layout as it will be drawn; positions relative to the top left of the text block.
  const TextLayout& layout();
  // The characters the layout placed, with their markup styles.
  const std::vector<StyledChar>& styledChars();
  // Where the top left of the text block sits in local space.
  Vector2 textOrigin();
  // Asks for a new layout; setters call it, so only direct field changes need it.
  void MarkAsChanged() { dirty_ = true; }

  // Wraps `text` into this label's area as the label would (size, spacing, line limit); true
  // when all of it shows. Otherwise `shown` is the part that fits and `rest` the byte offset
  // of the first character left out (paged text shows the rest on the next page).
  bool Wrap(const std::string& text, std::string& shown, size_t& rest);

  void SetDimensions(int w, int h) override;
  void OnFill(UIGeometry& geometry) override;
  bool drawsSomething() const override { return true; }

 private:
  void ProcessText();
  TextSettings Settings(float adjustment) const;
  void AddGlyphs(UIGeometry& g, Vector2 offset, const Color* effect);

  std::string text_;
  int fontSize_ = 16;
  std::shared_ptr<Font> font_;
  std::shared_ptr<UIFont> slot_;
  std::vector<StyledChar> chars_;
  TextLayout layout_;
  bool dirty_ = true;
  // What the cached layout was made with.
  struct Made {
    const Font* font = nullptr;
    uint64_t fontVersion = 0;
    float adjustment = 0;
    int width = -1, height = -1;
  } made_;
};

}  // namespace engine
