#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

namespace engine {

class Font;

// One character with the style the inline markup gave it.
struct StyledChar {
  char32_t cp = 0;
  Color color = Color::white();
  bool ignoreTint = false;  // inside [c]...[/c]: the label's colour does not tint it
  bool bold = false, italic = false, underline = false, strike = false;
  int8_t script = 0;  // -1 subscript, 1 superscript
  size_t sourceOffset = 0;  // byte offset of the character in the marked-up text
};

// Code points to UTF-8 (decoding is the font's DecodeUtf8).
std::string EncodeUtf8(std::u32string_view text);

// Splits text into styled characters. With markup: [rrggbb] and [rrggbbaa] push a colour, [-]
// pops one, [b] [i] [u] [s] [sub] [sup] [c] and their [/x] closers switch styles; any other
// bracket is plain text. Without markup every character is plain.
std::vector<StyledChar> ParseMarkup(std::string_view text, bool supportEncoding);
// The text without its markup.
std::string StripMarkup(std::string_view text);

// Lines may break before or after these characters without a space (CJK, Thai).
bool IsBreakAnywhere(char32_t cp);

// A character placed by the layout: pen position on its baseline, local UI units, y up, with
// the origin at the top left of the text block.
struct PlacedChar {
  size_t index = 0;  // into the styled characters
  float x = 0, baseline = 0;
  float advance = 0;
  int pixelSize = 0;  // the size its glyph is asked for at
  float scale = 1;    // UI units per glyph pixel
  int line = 0;
};

struct TextSettings {
  float fontSize = 16;  // UI units
  float pixelSizeAdjustment = 1;  // UI units per screen pixel
  float spacingX = 0, spacingY = 0;
  float maxWidth = std::numeric_limits<float>::infinity();  // wrap width; infinite: no wrapping
  float maxHeight = std::numeric_limits<float>::infinity();
  int maxLines = 0;  // 0: any number
  bool multiLine = true;
  bool clampLines = false;  // drop the lines beyond the height or the line limit
};

struct TextLayout {
  std::vector<PlacedChar> chars;
  std::vector<float> lineWidths;
  Vector2 printedSize;
  float fontSize = 0;     // UI units actually used
  float ascent = 0, descent = 0, lineHeight = 0;  // UI units at that size
  bool fits = true;       // every character shown, within the width, height and line limit
  size_t shownCount = 0;  // styled characters up to the last one shown
};

// Lays out and wraps at word boundaries (anywhere between CJK and Thai characters).
TextLayout LayoutText(Font& font, const std::vector<StyledChar>& chars, const TextSettings& settings);
// Whether LayoutText would answer `fits`, without placing anything: a shrinking label tries
// sizes down from its own until one fits.
bool TextFits(Font& font, const std::vector<StyledChar>& chars, const TextSettings& settings);

}  // namespace engine
