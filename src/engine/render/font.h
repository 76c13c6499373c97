#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Resources;
class Texture;

// One rasterised glyph: where it sits in its page texture and how it is placed on the line.
struct GlyphInfo {
  const Texture* texture = nullptr;  // null for glyphs without ink (space)
  Rect source;                       // pixels in the page texture
  float advance = 0;                 // pen advance in pixels
  float bearingX = 0;                // left edge relative to the pen
  float bearingY = 0;                // top edge above the baseline
  bool found = false;                // false: no face of the family has it
};

// A font family with fallback faces so every UI language draws, rasterised on demand at whole
// pixel sizes into shared page textures.
class Font {
 public:
  virtual ~Font() = default;
  // A font resource path such as "Fonts/Main" (a JSON list of faces in fallback order).
  static std::shared_ptr<Font> LoadResource(Resources& resources, std::string_view path);

  virtual const GlyphInfo& Glyph(char32_t codepoint, int pixelSize) = 0;
  virtual float Kerning(char32_t left, char32_t right, int pixelSize) = 0;
  virtual float Ascent(int pixelSize) = 0;
  virtual float Descent(int pixelSize) = 0;  // positive, below the baseline
  virtual float LineHeight(int pixelSize) = 0;
  virtual bool HasGlyph(char32_t codepoint) = 0;

  // The same through the const font the resource cache hands out; rasterising fills caches
  // only, it changes nothing a caller sees.
  const GlyphInfo& Glyph(char32_t codepoint, int pixelSize) const { return Self().Glyph(codepoint, pixelSize); }
  float Kerning(char32_t left, char32_t right, int pixelSize) const { return Self().Kerning(left, right, pixelSize); }
  float Ascent(int pixelSize) const { return Self().Ascent(pixelSize); }
  float Descent(int pixelSize) const { return Self().Descent(pixelSize); }
  float LineHeight(int pixelSize) const { return Self().LineHeight(pixelSize); }
  bool HasGlyph(char32_t codepoint) const { return Self().HasGlyph(codepoint); }

 private:
  Font& Self() const { return const_cast<Font&>(*this); }
};

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
