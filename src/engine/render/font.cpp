/*
 * Draws text glyphs from a family of TrueType faces into shared texture pages, and decodes UTF-8
 * into code points. A JSON description lists the faces in order of preference; the first face that
 * covers a character draws it. Glyphs, face choices, kerning and line metrics are cached on first
 * request, because all sizes share one open handle per face and resizing it is costly. A glyph is
 * rasterised, trimmed to its ink, packed into a page and uploaded once, and later requests return
 * the cached entry.
 */
#include "engine/render/font.h"
#include "engine/core/json_util.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // transparent border around each glyph so filtering stays inside it
constexpr int kMaxPixelSize = 512;

// One face file of the family, opened once and set to the pixel size asked for: a face opened
// per size holds its own copy of the font's tables (megabytes for a CJK face).
struct Face {
  std::string file;
  int index = 0;
  TTF_Font* font = nullptr;
  int size = 0;  // the pixel size the font is set to
  std::vector<std::pair<char32_t, char32_t>> skip;  // ranges left to the later faces
  // Set when opening failed, so the file is not tried and logged again for every character.
  bool broken = false;
  bool Skips(char32_t cp) const {
    return std::any_of(skip.begin(), skip.end(), [cp](const auto& r) { return cp >= r.first && cp <= r.second; });
  }
};

// "0300-036F" or "E01": hexadecimal code points.
std::optional<std::pair<char32_t, char32_t>> ParseRange(const std::string& text) {
  const auto dash = text.find('-');
  try {
    // Without a dash the whole text is read and the range has one code point. "0300-036F" covers
    // 0x300 to 0x36F, both ends included. Text that does not start as a number makes stoul throw,
    // which yields no range, as does a reversed pair.
    const auto first = static_cast<char32_t>(std::stoul(text.substr(0, dash), nullptr, 16));
    const auto last = dash == std::string::npos ? first : static_cast<char32_t>(std::stoul(text.substr(dash + 1), nullptr, 16));
    if (last < first) return std::nullopt;
    return std::pair{first, last};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

class TtfFont final : public Font {
 public:
  using Font::Ascent;
  using Font::Descent;
  using Font::Glyph;
  using Font::HasGlyph;
  using Font::Kerning;
  using Font::LineHeight;

  // TTF_Init counts its calls, so the result is remembered and the destructor quits only after a
  // successful start.
  explicit TtfFont(std::vector<Face> faces) : faces_(std::move(faces)) { ttfReady_ = TTF_Init() == 0; }
  ~TtfFont() override {
    // The faces must be closed before TTF_Quit, which may shut down the library they belong to.
    for (Face& face : faces_)
      if (face.font) TTF_CloseFont(face.font);
    if (ttfReady_) TTF_Quit();
  }
  // A copy would hold the same TTF_Font pointers and close them a second time.
  TtfFont(const TtfFont&) = delete;
  TtfFont& operator=(const TtfFont&) = delete;

  // Only the first face has to open, since the line metrics come from it; a later one that fails
  // is passed over when a face is chosen.
  bool usable() { return ttfReady_ && Open(0, 16); }

  const GlyphInfo& Glyph(char32_t codepoint, int pixelSize) override {
    // Clamping comes first because the size is used both as an index into the runs and as the low
    // bits of the key.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    AsciiRun* run = codepoint < kAscii ? &RunAt(pixelSize) : nullptr;
    if (run && run->glyph[codepoint]) return *run->glyph[codepoint];
    // The size, at most 512, fits in the low 16 bits below the code point: 'A' (0x41) at size 32
    // gives 0x410020.
    const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(pixelSize);
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) it = glyphs_.emplace(key, Rasterise(codepoint, pixelSize)).first;
    // The shortcut points into the map's node, which stays put when the map grows; entries are not
    // erased while the font lives.
    if (run) run->glyph[codepoint] = &it->second;
    return it->second;
  }

  // Kerning and line metrics are kept per size, so laying text out does not switch the shared
  // face's size back and forth.
  float Kerning(char32_t left, char32_t right, int pixelSize) override {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (left < kAscii && right < kAscii) {
      AsciiRun& run = RunAt(pixelSize);
      // 16384 bytes per size, so the table is made only once kerning is asked for.
      if (run.kerning.empty()) run.kerning.assign(kAscii * kAscii, kUnknownKerning);
      // Row by left letter, column by right: 'A' then 'V' is 65 * 128 + 86 = 8406.
      int8_t& k = run.kerning[left * kAscii + right];
      // Kerning between two plain letters is a few pixels; a wider one goes through the table below.
      if (k == kUnknownKerning) {
        const float found = KerningSlow(left, right, pixelSize);
        // Only whole values from -99 to 99 fit the byte table without loss or confusion with the
        // marker. Others leave the marker in place and are looked up again through the hash map.
        if (found > -100 && found < 100 && found == static_cast<float>(static_cast<int>(found)))
          k = static_cast<int8_t>(found);
        return found;
      }
      return k;
    }
    return KerningSlow(left, right, pixelSize);
  }

  float KerningSlow(char32_t left, char32_t right, int pixelSize) {
    const int a = FaceFor(left), b = FaceFor(right);
    // Kerning exists only within one face, so a pair drawn from two faces, or with an uncovered
    // left character, gets 0.
    if (a < 0 || a != b) return 0;
    // Code points need 21 bits: the right one takes bits 20 to 40, the left one bits 42 to 62, and
    // the size stays below bit 20, so no two requests share a key.
    const uint64_t key = (static_cast<uint64_t>(left & 0x1FFFFF) << 42) | (static_cast<uint64_t>(right & 0x1FFFFF) << 20) |
                         static_cast<uint64_t>(pixelSize);
    if (auto it = kerning_.find(key); it != kerning_.end()) return it->second;
    TTF_Font* font = Open(a, pixelSize);
    return kerning_[key] = font ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right)) : 0;
  }

  float Ascent(int pixelSize) override { return MetricsAt(pixelSize).ascent; }
  float Descent(int pixelSize) override { return MetricsAt(pixelSize).descent; }
  float LineHeight(int pixelSize) override { return MetricsAt(pixelSize).lineHeight; }
  bool HasGlyph(char32_t codepoint) override { return FaceFor(codepoint) >= 0; }

  size_t pageCount() const { return pages_.size(); }

 private:
  struct Metrics {
    float ascent = 0, descent = 0, lineHeight = 0;
  };
  const Metrics& MetricsAt(int pixelSize) {
    // Sizes beyond the limits share the entry of the nearest allowed size.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (auto it = metrics_.find(pixelSize); it != metrics_.end()) return it->second;
    Metrics m;
    // Measures the first face alone, so a line keeps its height when some characters come from
    // later faces. If the face cannot be set to this size, zeros are cached.
    if (TTF_Font* font = Open(0, pixelSize)) {
      m.ascent = static_cast<float>(TTF_FontAscent(font));
      // SDL_ttf reports the descent as a negative offset from the baseline; -6 is kept as 6.
      m.descent = static_cast<float>(-TTF_FontDescent(font));
      m.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    }
    return metrics_[pixelSize] = m;
  }

  // The face at a pixel size; 0 takes it at whatever size it is set to (coverage does not
  // depend on size).
  TTF_Font* Open(int face, int pixelSize) {
    if (face < 0 || face >= static_cast<int>(faces_.size()) || !ttfReady_) return nullptr;
    Face& f = faces_[face];
    if (f.broken) return nullptr;
    if (!f.font) {
      // A face first opened by a coverage query has no size given and starts at 16.
      f.font = TTF_OpenFontIndex(f.file.c_str(), pixelSize > 0 ? pixelSize : 16, f.index);
      if (!f.font) {
        Log::Warning("font: cannot open " + f.file + ": " + TTF_GetError());
        f.broken = true;
        return nullptr;
      }
      f.size = pixelSize > 0 ? pixelSize : 16;
    } else if (pixelSize > 0 && pixelSize != f.size) {
      // The handle is shared, so this changes the size for every holder of the pointer; callers
      // open the face again at their size just before measuring or drawing.
      if (TTF_SetFontSize(f.font, pixelSize) != 0) {
        // The face is not marked broken, and its recorded size is unchanged, so another size can
        // still work.
        Log::Warning("font: cannot size " + f.file + " at " + std::to_string(pixelSize) + ": " + TTF_GetError());
        return nullptr;
      }
      f.size = pixelSize;
    }
    return f.font;
  }

  // The first face that draws the code point; -1 for none. Coverage does not depend on size.
  int FaceFor(char32_t codepoint) {
    // A miss is cached as -1 too, so an uncovered character does not search all faces again.
    if (auto it = faceOf_.find(codepoint); it != faceOf_.end()) return it->second;
    int found = -1;
    // Stops at the first match, so later faces are opened only once the earlier ones lack a
    // character. A skipped range passes over a face even if it has the glyph.
    for (int i = 0; i < static_cast<int>(faces_.size()) && found < 0; ++i)
      if (TTF_Font* font = Open(i, 0); font && !faces_[i].Skips(codepoint) && TTF_GlyphIsProvided32(font, codepoint))
        found = i;
    return faceOf_[codepoint] = found;
  }

  GlyphInfo Rasterise(char32_t codepoint, int pixelSize) {
    GlyphInfo info;
    if (codepoint < 0x20) {  // control characters take no room
      info.found = true;
      return info;
    }
    int face = FaceFor(codepoint);
    // Records whether the requested character is covered, and stays false when the replacement
    // mark is drawn instead.
    info.found = face >= 0;
    if (!info.found) {
      // Draw the replacement mark (or a question mark) in its place.
      codepoint = HasGlyph(0xFFFD) ? 0xFFFD : U'?';
      face = FaceFor(codepoint);
      if (face < 0) return info;
    }
    // Sets the size again, because the shared face may stand at the size of an earlier request.
    TTF_Font* font = Open(face, pixelSize);
    if (!font) return info;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return info;
    // Stored before any drawing, so a space, or a glyph whose drawing fails below, still moves the
    // pen.
    info.advance = static_cast<float>(advance);

    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!drawn) return info;
    // This format has its bytes in the order R, G, B, A on every platform, which the alpha reads
    // at offset 3 rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return info;
    // The rendered box puts the pen at x = max(0, -minx) and the baseline at max(ascent, top).
    const int penX = std::max(0, -minx);
    const int baseline = std::max(TTF_FontAscent(font), maxy);
    // The ink box starts inside out, so the first inked pixel sets all four edges, and x1 still at
    // -1 means there is no ink.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x)
        if (row[x * 4 + 3]) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    // A blank glyph such as a space takes no room in a page.
    if (x1 >= 0) {
      const int w = x1 - x0 + 1, h = y1 - y0 + 1;
      // Packed without gaps between rows, unlike the surface, whose rows are pitch bytes apart.
      std::vector<uint8_t> ink(static_cast<size_t>(w) * h * 4);
      for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y0 + y) * rgba->pitch;
        for (int x = 0; x < w; ++x) {
          uint8_t* px = &ink[(static_cast<size_t>(y) * w + x) * 4];
          px[0] = px[1] = px[2] = 255;  // white ink; the vertex colour tints it
          px[3] = row[(x0 + x) * 4 + 3];
        }
      }
      // If no place is found, the glyph keeps its advance but is not uploaded.
      if (Place(w, h, info)) {
        const_cast<Texture*>(info.texture)->Update(static_cast<int>(info.source.x), static_cast<int>(info.source.y), w, h, ink.data());
        // Distance from the pen to the trimmed ink: with the pen at 2 and ink from column 0, the
        // bearing is -2.
        info.bearingX = static_cast<float>(x0 - penX);
        // Height of the ink's top above the baseline: baseline 20 and first inked row 6 give 14.
        info.bearingY = static_cast<float>(baseline - y0);
      }
    }
    SDL_FreeSurface(rgba);
    return info;
  }

  // Shelf packing into shared pages.
  bool Place(int w, int h, GlyphInfo& info) {
    // The border is counted on both sides, so a 10 x 12 glyph occupies 12 x 14.
    const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
    // Checked up front, as a fresh page could not hold such a glyph either.
    if (pw > kPageSize || ph > kPageSize) {
      Log::Warning("font: glyph too large for a page");
      return false;
    }
    // The row is full: the next shelf starts below the tallest glyph of this one. At shelfX_ 1000,
    // a glyph 30 wide would end at 1030, past 1024.
    if (!pages_.empty() && shelfX_ + pw > kPageSize) {
      shelfY_ += shelfH_;
      shelfX_ = 0;
      shelfH_ = 0;
    }
    // Tested for each glyph and not just for a new shelf, since a taller one may not fit below
    // shelfY_. Packing goes on in the newest page alone; room left in older ones stays unused.
    if (pages_.empty() || shelfY_ + ph > kPageSize) {
      auto page = Texture::Blank(kPageSize, kPageSize);
      if (!page) return false;
      // Transparent white, so filtering at glyph edges does not darken the ink.
      std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 255);
      for (size_t i = 3; i < clear.size(); i += 4) clear[i] = 0;
      page->Update(0, 0, kPageSize, kPageSize, clear.data());
      pages_.push_back(std::move(page));
      shelfX_ = shelfY_ = shelfH_ = 0;
    }
    // A plain pointer is enough within the font's lifetime: pages_ keeps the page alive, and
    // growing the vector moves only the shared pointers. It must not be used after the font is
    // gone.
    info.texture = pages_.back().get();
    // The rectangle leaves out the border, so it is both the upload target and the area to sample.
    info.source = {static_cast<float>(shelfX_ + kPadding), static_cast<float>(shelfY_ + kPadding), static_cast<float>(w),
                   static_cast<float>(h)};
    shelfX_ += pw;
    shelfH_ = std::max(shelfH_, ph);
    return true;
  }

  // The glyphs and kerning of plain ASCII per size, found without hashing: counters and
  // timers lay their digits out again every frame they change.
  static constexpr char32_t kAscii = 128;
  // Lies outside the cached range of -99 to 99, so it cannot be mistaken for a real value.
  static constexpr int8_t kUnknownKerning = -128;
  struct AsciiRun {
    const GlyphInfo* glyph[kAscii] = {};
    std::vector<int8_t> kerning;  // kAscii x kAscii once first asked
  };
  AsciiRun& RunAt(int pixelSize) {
    // Indexed directly by size, so size 32 needs 33 slots; the callers have clamped the size. Runs
    // sit behind unique_ptr, so references to them survive this resize.
    if (runs_.size() <= static_cast<size_t>(pixelSize)) runs_.resize(static_cast<size_t>(pixelSize) + 1);
    auto& run = runs_[static_cast<size_t>(pixelSize)];
    if (!run) run = std::make_unique<AsciiRun>();
    return *run;
  }
  std::vector<std::unique_ptr<AsciiRun>> runs_;

  std::vector<Face> faces_;
  bool ttfReady_ = false;
  std::unordered_map<uint64_t, GlyphInfo> glyphs_;  // node-based: references stay valid
  std::unordered_map<char32_t, int> faceOf_;
  std::unordered_map<uint64_t, float> kerning_;
  std::unordered_map<int, Metrics> metrics_;
  std::vector<std::shared_ptr<Texture>> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

}  // namespace

// Reads the face list, resolves each file and builds the font. Returns null when the description
// cannot be read, has no face array, names no existing file, or its first remaining face does not
// open.
std::shared_ptr<Font> Font::LoadResource(Resources& resources, std::string_view path) {
  auto text = resources.ReadFile(path, {".json"});
  if (!text) return nullptr;
  auto json = engine::ParseJson(*text);
  if (!json.is_object() || !json.contains("faces") || !json["faces"].is_array()) {
    Log::Error("font: " + std::string(path) + " has no face list");
    return nullptr;
  }
  std::vector<Face> faces;
  for (const auto& entry : json["faces"]) {
    Face face;
    if (entry.is_string()) {
      face.file = entry.get<std::string>();
    } else if (entry.is_object() && entry.contains("file") && entry["file"].is_string()) {
      face.file = entry["file"].get<std::string>();
      if (entry.contains("index") && entry["index"].is_number_integer()) face.index = entry["index"].get<int>();
      if (entry.contains("skip") && entry["skip"].is_array())
        for (const auto& range : entry["skip"]) {
          auto parsed = range.is_string() ? ParseRange(range.get<std::string>()) : std::nullopt;
          // A bad range is logged and dropped, and the face itself stays in use.
          if (parsed)
            face.skip.push_back(*parsed);
          else
            Log::Warning("font: " + std::string(path) + ": bad skip range " + range.dump());
        }
    } else {
      // Entries that are neither a string nor an object with a file name are passed over without a
      // message.
      continue;
    }
    // Relative files live in the resource roots; absolute ones are system fonts.
    std::error_code ec;
    if (std::filesystem::path(face.file).is_relative()) {
      auto located = resources.Locate(face.file, {""});
      if (!located) {
        Log::Warning("font: " + std::string(path) + ": no face " + face.file);
        continue;
      }
      face.file = located->string();
    } else if (!std::filesystem::is_regular_file(face.file, ec)) {
      // The check with an error code returns false instead of throwing, so a path that cannot be
      // examined ends here too.
      Log::Warning("font: " + std::string(path) + ": no face " + face.file);
      continue;
    }
    // List order is the order of preference. When a file is missing the next face moves up, and
    // may become the one that sets the line metrics.
    faces.push_back(std::move(face));
  }
  if (faces.empty()) {
    Log::Error("font: " + std::string(path) + " lists no face that exists");
    return nullptr;
  }
  auto font = std::make_shared<TtfFont>(std::move(faces));
  if (!font->usable()) {
    Log::Error("font: " + std::string(path) + ": the first face does not open");
    return nullptr;
  }
  return font;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each step consumes at least one byte and adds one code point, so this is always enough.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow. A stray continuation byte (0x80 to 0xBF) or one
    // from 0xF8 up gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    // A sequence cut off by the end of the text is malformed, and this keeps the loop below within
    // the text.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC, the euro
      // sign.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    // kMin is read only while ok holds, so extra is not negative here. C0 80 decodes to 0, below
    // the two-byte minimum of 0x80, and is rejected.
    if (ok && (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      // Moves on by a single byte, so valid text after the damage is not swallowed: E2 82 followed
      // by 'A' gives two replacement marks and then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace engine
