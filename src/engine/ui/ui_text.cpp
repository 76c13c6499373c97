/*
 * Turns marked-up UTF-8 into styled characters, breaks them into lines and gives each one a pen
 * position. ParseMarkup produces the StyledChar list; LayoutText and TextFits both take that list
 * and run the same BreakLines over it, so the quick fit test and the full layout agree. BreakLines
 * measures first, then picks line ranges as indices into the list, and LayoutText walks those
 * ranges to place characters. The advances, kernings and line ranges live in one scratch object
 * per thread, so they hold only until the next layout on that thread.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"

namespace engine {

// The lead byte carries the top bits and each following byte six more. For U+20AC the three-byte
// branch gives 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C, that is E2 82 AC.
std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

namespace {
int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// Writes `out` only on success. Six digits leave the fourth channel at 1, so the colour is opaque:
// "ff8000" gives 1, 128/255 (about 0.5), 0 and 1.
bool ParseHexColor(std::u32string_view tag, Color& out) {
  if (tag.size() != 6 && tag.size() != 8) return false;
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < tag.size(); i += 2) {
    const int hi = HexDigit(tag[i]), lo = HexDigit(tag[i + 1]);
    if (hi < 0 || lo < 0) return false;
    ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

// Applies one tag to the style; false when the tag is not markup. `alpha` ([aa]) outlives the
// colour tags, so text hidden by it stays hidden past a closing [-].
bool ApplyTag(std::u32string_view tag, StyledChar& style, std::vector<Color>& colors, float& alpha) {
  auto tinted = [&alpha](Color c) {
    c.a *= alpha;
    return c;
  };
  Color c;
  if (ParseHexColor(tag, c)) {
    // The stack keeps the colour without `alpha` mixed in, so a later [aa] or [-] can work the
    // shown colour out afresh.
    colors.push_back(c);
    style.color = tinted(c);
    return true;
  }
  if (tag.size() == 2 && HexDigit(tag[0]) >= 0 && HexDigit(tag[1]) >= 0) {
    alpha = static_cast<float>(HexDigit(tag[0]) * 16 + HexDigit(tag[1])) / 255.0f;
    // Starts from the stack's colour, not from style.color, which already has the previous alpha
    // in it; otherwise [80][80] would fade the text twice.
    style.color = tinted(colors.back());
    return true;
  }
  if (tag == U"-") {
    // The bottom entry, white from ParseMarkup, is never popped, so surplus [-] tags are harmless
    // and back() has something to return.
    if (colors.size() > 1) colors.pop_back();
    style.color = tinted(colors.back());
    return true;
  }
  // Switches are plain flags, not counted: one [/b] ends bold however many [b] came before, and
  // either [/sub] or [/sup] returns to the normal baseline. A lone "/" leaves an empty name, which
  // matches nothing and stays text.
  const bool close = !tag.empty() && tag[0] == U'/';
  const std::u32string_view name = close ? tag.substr(1) : tag;
  if (name == U"b") style.bold = !close;
  else if (name == U"i") style.italic = !close;
  else if (name == U"u") style.underline = !close;
  else if (name == U"s") style.strike = !close;
  else if (name == U"c") style.ignoreTint = !close;
  else if (name == U"sub") style.script = close ? 0 : -1;
  else if (name == U"sup") style.script = close ? 0 : 1;
  else return false;
  return true;
}
}  // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text, bool supportEncoding) {
  const std::u32string cps = DecodeUtf8(text);
  // Byte offsets of the code points in the source; a malformed byte decodes as one character.
  std::vector<size_t> offsets;
  offsets.reserve(cps.size() + 1);
  size_t at = 0;
  for (char32_t c : cps) {
    offsets.push_back(at);
    // U+FFFD has two sources: a malformed byte, which takes one byte of the text, or the character
    // itself written out, which takes three. Mixing them up would shift every later sourceOffset.
    const bool replaced = c == 0xFFFD && text.substr(at, 3) != "\xEF\xBF\xBD";
    at += replaced ? 1 : c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  }
  std::vector<StyledChar> out;
  out.reserve(cps.size());
  StyledChar style;
  std::vector<Color> colors{Color::white()};
  float alpha = 1;
  for (size_t i = 0; i < cps.size(); ++i) {
    if (supportEncoding && cps[i] == U'[') {
      const size_t close = cps.find(U']', i + 1);
      // At most eight characters may stand between the brackets, the length of rrggbbaa. A longer
      // bracket is printed as it is.
      if (close != std::u32string::npos && close - i <= 9) {
        // `colors` and `alpha` are passed without a copy because ApplyTag changes them only on
        // paths that return true.
        StyledChar next = style;
        if (ApplyTag(std::u32string_view(cps).substr(i + 1, close - i - 1), next, colors, alpha)) {
          style = next;
          // The loop's ++i then steps past the bracket. A tag adds no entry, so an index into the
          // result is not an index into the source; sourceOffset is the way back.
          i = close;
          continue;
        }
      }
    }
    StyledChar c = style;
    c.cp = cps[i];
    c.sourceOffset = offsets[i];
    out.push_back(c);
  }
  return out;
}

std::string StripMarkup(std::string_view text) {
  std::u32string plain;
  for (const StyledChar& c : ParseMarkup(text, true)) plain.push_back(c.cp);
  return EncodeUtf8(plain);
}

bool IsBreakAnywhere(char32_t c) {
  return (c >= 0x0E00 && c <= 0x0E7F) ||  // Thai
         (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {
// Characters a line must not start with: closing punctuation and Thai combining marks.
bool NoLineStart(char32_t c) {
  if (c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E)) return true;
  switch (c) {
    case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'」': case U'』':
    case U'）': case U'〉': case U'》': case U'ー': case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ':
    case U'ぉ': case U'っ': case U'ゃ': case U'ゅ': case U'ょ': case U'ッ': case U'ャ': case U'ュ':
    case U'ョ': case U'!': case U'?': case U',': case U'.': case U')': return true;
    default: return false;
  }
}

// Newline is not in the set, as BreakLines handles it apart, and neither is the no-break space,
// which therefore holds words together. U+3000 also falls in the IsBreakAnywhere range, so
// BreakLines tests for a space first.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2009 && c <= 0x200B); }

// Sizes and measurements for one pass. It holds references to the font, the settings and the
// scratch vectors, so all must outlive it, and Measure has to run before Advance.
struct Metrics {
  Font& font;
  const TextSettings& s;
  int basePixels;
  float baseScale;
  // Each character's advance alone and its kerning after the one before, asked of the font once:
  // the line breaking and the placing both read them.
  std::vector<float>& alone;
  std::vector<float>& kerned;

  // Sub- and superscript glyphs are asked for at three quarters of the size, 20 becoming 15. The
  // scale stays the same for them, since the smaller glyph already brings the reduction.
  int PixelSizeOf(const StyledChar& c) const {
    return c.script ? std::max(1, static_cast<int>(std::lround(basePixels * 0.75f))) : basePixels;
  }
  float ScaleOf(const StyledChar&) const { return baseScale; }
  void Measure(const std::vector<StyledChar>& chars) {
    alone.resize(chars.size());
    kerned.resize(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
      const StyledChar& c = chars[i];
      const int px = PixelSizeOf(c);
      alone[i] = font.Glyph(c.cp, px).advance;
      kerned[i] = i > 0 ? font.Kerning(chars[i - 1].cp, c.cp, px) : 0;
    }
  }
  // The first character of a line drops its kerning, because the character before it sits on
  // another line. spacingX is already in UI units and is added after scaling.
  float Advance(const std::vector<StyledChar>& chars, size_t i, size_t lineStart) const {
    const float a = i > lineStart ? alone[i] + kerned[i] : alone[i];
    return a * ScaleOf(chars[i]) + s.spacingX;
  }
};
}  // namespace

namespace {
struct Line {
  size_t begin, end;
};

// The measuring and line breaking both the full layout and the fit test run: the lines, whether
// everything fits, and the metrics the placing reads.
struct Broken {
  float ascent = 0, descent = 0, lineHeight = 0;
  bool fits = true;
};

// Greedy breaking: take characters until one overflows, then go back to the last break
// opportunity. With width 50 and advances of 10, "aaa bbbb" overflows at index 5; the break noted
// at the space ends the line at 3 and resumes at 4.
Broken BreakLines(Font& font, const std::vector<StyledChar>& chars, const TextSettings& s, Metrics& m,
                  std::vector<Line>& lines) {
  Broken out;
  m.Measure(chars);
  out.ascent = font.Ascent(m.basePixels) * m.baseScale;
  out.descent = font.Descent(m.basePixels) * m.baseScale;
  out.lineHeight = font.LineHeight(m.basePixels) * m.baseScale;
  const float wrapWidth = s.multiLine ? s.maxWidth : std::numeric_limits<float>::infinity();
  const float eps = 1e-3f;

  lines.clear();
  const size_t n = chars.size();
  size_t i = 0;
  while (i < n) {
    const size_t start = i;
    float x = 0;
    // breakEnd is where the line would stop and breakResume where the next would start; they
    // differ when spaces lie between. SIZE_MAX means no opportunity yet.
    size_t breakEnd = SIZE_MAX, breakResume = 0;
    size_t lineEnd = n, next = n;
    while (i < n) {
      const char32_t c = chars[i].cp;
      if (c == U'\n') {
        if (s.multiLine) {
          lineEnd = i;
          next = i + 1;
          break;
        }
        ++i;
        continue;
      }
      const float adv = m.Advance(chars, i, start);
      // Spaces may hang past the edge without forcing a wrap, and the spacing after the last
      // character does not count. Requiring i > start puts at least one character on each line, so
      // a tiny width cannot stall the loop.
      if (!IsSpace(c) && i > start && x + adv - s.spacingX > wrapWidth + eps) {
        if (breakEnd != SIZE_MAX && breakEnd > start) {
          lineEnd = breakEnd;
          next = breakResume;
        } else {
          out.fits = false;  // a word wider than the line is cut
          lineEnd = i;
          next = i;
        }
        break;
      }
      if (IsSpace(c)) {
        // A run of spaces ends the line where it begins.
        if (i == start || !IsSpace(chars[i - 1].cp)) breakEnd = i;
        breakResume = i + 1;
      } else if (IsBreakAnywhere(c) && i > start && !NoLineStart(c)) {
        breakEnd = i;
        breakResume = i;
      }
      x += adv;
      ++i;
      // `i` is already the next character here. The break after this one is refused if the next
      // must not start a line, which keeps a full stop with the ideograph before it.
      if (IsBreakAnywhere(c) && (i >= n || !NoLineStart(chars[i].cp)) && !IsSpace(c)) {
        breakEnd = i;
        breakResume = i;
      }
    }
    if (i >= n) lineEnd = next = n;
    lines.push_back({start, lineEnd});
    // Spaces that follow an explicit newline are kept as an indent; only those after a wrap are
    // skipped.
    i = next;
    // A wrapped line does not start with the spaces it broke at.
    if (i > 0 && i < n && chars[i - 1].cp != U'\n')
      while (i < n && IsSpace(chars[i].cp)) ++i;
  }
  // The loop stops once it has consumed the text, so a final newline needs its empty line added
  // here: "a\n" gives the ranges [0,1) and [2,2).
  if (s.multiLine && n > 0 && chars.back().cp == U'\n') lines.push_back({n, n});
  if (!s.multiLine && s.maxWidth < std::numeric_limits<float>::infinity()) {
    float x = 0;
    for (size_t k = 0; k < n; ++k) x += m.Advance(chars, k, 0);
    if (x - s.spacingX > s.maxWidth + eps) out.fits = false;
  }

  // Lines beyond the limits.
  size_t keep = lines.size();
  if (s.maxLines > 0 && keep > static_cast<size_t>(s.maxLines)) keep = static_cast<size_t>(s.maxLines);
  while (keep > 0 && keep * out.lineHeight + (keep - 1) * s.spacingY > s.maxHeight + eps) --keep;
  if (keep < lines.size()) {
    out.fits = false;
    // Without clampLines the surplus lines are still laid out and only `fits` reports them.
    if (s.clampLines) lines.resize(keep);
  }
  return out;
}

// Scratch kept between calls: a counter lays its digits out again every frame it changes, and
// a shrinking label tries one size after another.
struct TextScratch {
  std::vector<float> alone, kerned;
  std::vector<Line> lines;
};
TextScratch& Scratch() {
  thread_local TextScratch scratch;
  return scratch;
}

Metrics MetricsFor(Font& font, const TextSettings& s, TextScratch& scratch) {
  const float adj = s.pixelSizeAdjustment > 0 ? s.pixelSizeAdjustment : 1;
  const int pixels = std::max(1, static_cast<int>(std::lround(s.fontSize / adj)));
  // Layout in the glyphs' own pixels scaled to UI units keeps the text the same size on any screen.
  return Metrics{font, s, pixels, s.fontSize / static_cast<float>(pixels), scratch.alone, scratch.kerned};
}
}  // namespace

bool TextFits(Font& font, const std::vector<StyledChar>& chars, const TextSettings& s) {
  TextScratch& scratch = Scratch();
  Metrics m = MetricsFor(font, s, scratch);
  return BreakLines(font, chars, s, m, scratch.lines).fits;
}

TextLayout LayoutText(Font& font, const std::vector<StyledChar>& chars, const TextSettings& s) {
  TextLayout out;
  TextScratch& scratch = Scratch();
  Metrics m = MetricsFor(font, s, scratch);
  std::vector<Line>& lines = scratch.lines;
  const Broken broken = BreakLines(font, chars, s, m, lines);
  out.fontSize = s.fontSize;
  out.ascent = broken.ascent;
  out.descent = broken.descent;
  out.lineHeight = broken.lineHeight;
  out.fits = broken.fits;
  const size_t n = chars.size();

  const float lineStep = out.lineHeight + s.spacingY;
  out.chars.reserve(n);
  out.lineWidths.reserve(lines.size());
  float widest = 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    float x = 0, width = 0;
    // With y up and the origin at the top, baselines are negative: a step of 24 and an ascent of
    // 15 put the second line at -39.
    const float baseline = -(li * lineStep) - out.ascent;
    for (size_t k = lines[li].begin; k < lines[li].end; ++k) {
      const StyledChar& c = chars[k];
      if (c.cp == U'\n') continue;
      const float adv = m.Advance(chars, k, lines[li].begin);
      PlacedChar p;
      p.index = k;
      p.x = x;
      p.baseline = baseline;
      p.advance = adv - s.spacingX;
      p.pixelSize = m.PixelSizeOf(c);
      p.scale = m.ScaleOf(c);
      p.line = static_cast<int>(li);
      if (c.script < 0) p.baseline -= out.ascent * 0.2f;
      if (c.script > 0) p.baseline += out.ascent * 0.45f;
      out.chars.push_back(p);
      x += adv;
      width = x - s.spacingX;
    }
    out.lineWidths.push_back(std::max(0.0f, width));
    widest = std::max(widest, width);
  }
  // Counts characters consumed rather than placed, so newlines and spaces dropped at earlier wraps
  // are included.
  out.shownCount = lines.empty() ? 0 : lines.back().end;
  if (!lines.empty() && out.fits) out.shownCount = n;
  const size_t nl = lines.size();
  // The test on `nl` matters because nl - 1 is unsigned and would wrap around for empty text.
  out.printedSize = {widest, nl ? nl * out.lineHeight + (nl - 1) * s.spacingY : 0};
  return out;
}

}  // namespace engine
