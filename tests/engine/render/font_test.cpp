/*
 * Checks that one font resource covers the sample texts, places combining marks, caches glyphs per
 * size, and copes with missing glyphs, unusable font files and malformed UTF-8. Text goes through
 * DecodeUtf8 to code points, and Glyph turns a code point and a size into a GlyphInfo with
 * texture, source rectangle, bearings and advance. The tests that load a font start a TestEngine
 * first, as its resources do the loading.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Sample {
  const char* language;
  const char* text;
};

// One line per UI language, with the marks that need a fallback face or sit on another glyph.
const Sample kSamples[] = {
    {"Korean", "카드를 뒤집고 농장을 키우세요! 골드 1,250"},
    {"English", "Deal the cards and grow your farm! 100%"},
    {"Japanese", "カードをめくって、農場を育てよう！ ゴールド"},
    {"Chinese (Simplified)", "翻开纸牌，经营你的农场！金币"},
    {"Chinese (Traditional)", "翻開紙牌，經營你的農場！金幣"},
    {"Spanish", "¡Reparte las cartas y haz crecer tu granja! ¿Sí? Añadir"},
    {"German", "Teile die Karten aus und lass deinen Hof wachsen! Größe Äpfel Übung"},
    {"Thai", "แจกไพ่และปลูกฟาร์มของคุณ น้ำที่นี่ กู้คืน"},
    {"Vietnamese", "Chia bài và phát triển nông trại của bạn! Đặng Ưu tiên ữ ỵ"},
    {"Indonesian", "Bagikan kartu dan kembangkan pertanianmu!"},
    {"Portuguese", "Distribua as cartas e faça sua fazenda crescer! Ações"},
    {"French", "Distribuez les cartes et faites grandir votre ferme ! Œuf à ç é è ê « »"},
};

TEST(Font, EveryUiLanguageDrawsWithoutMissingGlyphs) {
  TestEngine engine;
  auto font = engine->resources().Load<Font>("Fonts/Main");
  ASSERT_TRUE(font);
  for (const Sample& sample : kSamples) {
    for (char32_t cp : DecodeUtf8(sample.text)) {
      const GlyphInfo& glyph = font->Glyph(cp, 28);
      EXPECT_TRUE(glyph.found) << sample.language << ": U+" << std::hex << static_cast<uint32_t>(cp);
      // A space is found and moves the pen but has no ink, so it carries no texture.
      if (cp != U' ') {
        EXPECT_NE(glyph.texture, nullptr) << sample.language << ": U+" << std::hex << static_cast<uint32_t>(cp);
      }
    }
  }
  // Decomposed Vietnamese: a combining acute after its letter.
  EXPECT_TRUE(font->Glyph(0x0301, 28).found);
}

TEST(Font, CombiningMarksSitOverThePreviousGlyph) {
  TestEngine engine;
  auto font = engine->resources().Load<Font>("Fonts/Main");
  ASSERT_TRUE(font);
  // Thai tone mark mai tho, upper vowel sara ii, lower vowel sara u; combining acute.
  for (char32_t mark : {U'\u0E49', U'\u0E35', U'\u0E38', U'\u0301'}) {
    const GlyphInfo& g = font->Glyph(mark, 32);
    // A zero advance leaves the pen where the letter put it, and the negative bearing draws the
    // mark back over that letter.
    EXPECT_EQ(g.advance, 0) << std::hex << static_cast<uint32_t>(mark);
    EXPECT_LT(g.bearingX, 0) << std::hex << static_cast<uint32_t>(mark);
  }
  EXPECT_LT(font->Glyph(U'\u0E38', 32).bearingY, 0);  // below the baseline
  EXPECT_GT(font->Glyph(U'\u0E49', 32).bearingY, font->Glyph(U'\u0E01', 32).bearingY);
}

TEST(Font, GlyphsAreWhiteInkInSharedPagesCachedPerSize) {
  TestEngine engine;
  auto font = engine->resources().Load<Font>("Fonts/Main");
  ASSERT_TRUE(font);
  const GlyphInfo& a = font->Glyph(U'A', 40);
  ASSERT_TRUE(a.texture);
  // Equal addresses show that the second request returns the cached entry. The reference also has
  // to stay valid while more glyphs are added, since a is read again below.
  EXPECT_EQ(&a, &font->Glyph(U'A', 40));
  EXPECT_GT(a.advance, 15);
  EXPECT_GT(a.source.width, 10);
  EXPECT_GT(a.source.height, 20);
  EXPECT_NEAR(a.bearingY, a.source.height, 1.5f);  // sits on the baseline
  // The middle of the crossbar has ink, white.
  bool inked = false;
  // Scans the middle column downwards until a nearly opaque pixel turns out to be pure white.
  for (int y = 0; y < static_cast<int>(a.source.height) && !inked; ++y) {
    const Color c = a.texture->PixelAt(static_cast<int>(a.source.x + a.source.width / 2), static_cast<int>(a.source.y) + y);
    if (c.a > 0.9f) inked = c.r == 1 && c.g == 1 && c.b == 1;
  }
  EXPECT_TRUE(inked);

  const GlyphInfo& small = font->Glyph(U'A', 20);
  EXPECT_EQ(small.texture, a.texture);
  EXPECT_LT(small.source.height, a.source.height);
  EXPECT_FALSE(small.source.x == a.source.x && small.source.y == a.source.y);

  const GlyphInfo& g = font->Glyph(U'g', 40);
  // bearingY is the height of the glyph's top above the baseline, so a taller source means that
  // part of it hangs below.
  EXPECT_LT(g.bearingY, g.source.height);  // descends below the baseline
  EXPECT_EQ(font->Glyph(U' ', 40).texture, nullptr);
  EXPECT_GT(font->Glyph(U' ', 40).advance, 0);

  EXPECT_GT(font->Ascent(40), 0);
  EXPECT_GT(font->Descent(40), 0);
  // The 1 allows for rounding of the separate metrics. Descent is a positive distance here, so the
  // two add up.
  EXPECT_GE(font->LineHeight(40), font->Ascent(40) + font->Descent(40) - 1);
}

// One face serves every size: what a size gives does not depend on the sizes asked before it.
TEST(Font, EachSizeGivesTheSameGlyphsAndMetricsWhateverWasAskedBefore) {
  TestEngine engine;
  auto first = Font::LoadResource(engine->resources(), "Fonts/Main");
  auto mixed = Font::LoadResource(engine->resources(), "Fonts/Main");
  ASSERT_TRUE(first && mixed);
  const std::u32string text = DecodeUtf8("AVgé카ド");
  for (int size : {20, 40}) {
    SCOPED_TRACE(size);
    const int other = size == 20 ? 40 : 20;
    for (size_t i = 0; i < text.size(); ++i) {
      // Disturbs only the mixed font: in the round for 20 it is asked for 40 just before each
      // compared answer. Positions in the page are not compared, since the extra glyphs can shift
      // where later ones are packed.
      mixed->Glyph(text[i], other);
      mixed->Kerning(U'A', U'V', other);
      const GlyphInfo& a = first->Glyph(text[i], size);
      const GlyphInfo& b = mixed->Glyph(text[i], size);
      EXPECT_EQ(a.advance, b.advance);
      EXPECT_EQ(a.bearingY, b.bearingY);
      EXPECT_EQ(a.source.width, b.source.width);
      EXPECT_EQ(a.source.height, b.source.height);
    }
    mixed->LineHeight(other);
    EXPECT_EQ(first->Kerning(U'A', U'V', size), mixed->Kerning(U'A', U'V', size));
    EXPECT_EQ(first->Ascent(size), mixed->Ascent(size));
    EXPECT_EQ(first->LineHeight(size), mixed->LineHeight(size));
  }
  EXPECT_GT(first->LineHeight(40), first->LineHeight(20));
}

TEST(Font, MissingGlyphsAndBrokenFontFilesAreReportedNotFatal) {
  TestEngine engine;
  auto font = engine->resources().Load<Font>("Fonts/Main");
  ASSERT_TRUE(font);
  EXPECT_FALSE(font->HasGlyph(0x10FFFD));
  const GlyphInfo& missing = font->Glyph(0x10FFFD, 24);
  EXPECT_FALSE(missing.found);
  EXPECT_GT(missing.advance, 0);  // a stand-in mark keeps the text's shape

  // Captures from here on, around the three loads below; at least two of them must log a matching
  // error.
  testing_support::LogCapture log;
  EXPECT_FALSE(engine->resources().Load<Font>("Render/Fonts/NoFaces"));
  EXPECT_FALSE(engine->resources().Load<Font>("Render/Fonts/NotJson"));
  EXPECT_FALSE(engine->resources().Load<Font>("Render/Fonts/Nothing"));
  EXPECT_GE(log.Count(LogLevel::Error, "font"), 2);
}

TEST(Font, DecodesUtf8AndReplacesMalformedBytes) {
  // One sequence of each length from one to four bytes; for instance C3 A9 gives 3 << 6 | 0x29 =
  // 0xE9.
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE0\xB8\x81\xF0\x9F\x82\xA1"), (std::u32string{U'a', 0xE9, 0x0E01, 0x1F0A1}));
  EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string{0xFFFD});
  // Each rejected byte yields its own U+FFFD. A letter straight after a hex escape must not be a
  // hex digit, or the compiler would read it as part of the escape; x is not one.
  EXPECT_EQ(DecodeUtf8("\xC0\xAFx"), (std::u32string{0xFFFD, 0xFFFD, U'x'}));  // overlong
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));  // surrogate
}

}  // namespace
