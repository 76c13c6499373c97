/*
 * Loads atlases by resource path through the engine and checks the sprites they yield: rectangles,
 * pivots, borders, sizes and pixels. One test reads a well-formed atlas, one reads damaged ones
 * while capturing the log, and the last checks the game's generated art against a table.
 * Rectangles are in image pixels, while a sprite's size is in units, the two being related by the
 * atlas's pixelsPerUnit.
 */
#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

TEST(Atlas, LoadsSpritesWithRectsPivotsBordersAndScale) {
  TestEngine engine;
  auto atlas = engine->resources().Load<Atlas>("Render/Atlas/Tiny");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->sprites().size(), 2u);
  EXPECT_FLOAT_EQ(atlas->pixelsPerUnit(), 2);

  const AtlasSprite* red = atlas->Find("red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->rect, (Rect{1, 1, 8, 8}));
  EXPECT_FALSE(red->sliced());
  // 8 pixels at 2 pixels per unit make 4 units.
  EXPECT_EQ(red->size(), (Vector2{4, 4}));
  // The rectangle counts from the image's top-left corner.
  EXPECT_EQ(red->texture->PixelAt(1, 1), (Color{0, 1, 0, 1}));
  // The rectangle starts at 1 and is 8 wide, so pixel 8 is the last one inside. Opposite corners
  // have different colours, which would reveal a flipped image.
  EXPECT_EQ(red->texture->PixelAt(8, 8), (Color{1, 0, 0, 1}));

  const AtlasSprite* panel = atlas->Find("panel");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->sliced());
  EXPECT_EQ(panel->border, (SpriteBorder{2, 3, 2, 1}));
  EXPECT_EQ(panel->pivot, (Vector2{0, 1}));
  // Sprites of one atlas share a single texture rather than each holding a copy.
  EXPECT_EQ(panel->texture, red->texture);
  EXPECT_NEAR(panel->texture->PixelAt(12, 5).a, 128 / 255.0f, 1e-3f);  // straight alpha kept

  EXPECT_EQ(atlas->Find("nothing"), nullptr);
}

TEST(Atlas, SkipsBadSpritesAndRefusesUnusableAtlases) {
  TestEngine engine;
  testing_support::LogCapture log;
  // Bad entries cost only themselves: the atlas still loads, and looking up a rejected sprite
  // returns null.
  auto atlas = engine->resources().Load<Atlas>("Render/Atlas/Broken");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(log.Count(LogLevel::Warning, "not the size"), 1);
  ASSERT_TRUE(atlas->Find("red"));
  EXPECT_TRUE(atlas->Find("red")->border.empty());  // a two-number border is no border
  EXPECT_FLOAT_EQ(atlas->pixelsPerUnit(), 1);
  EXPECT_FALSE(atlas->Find("outside"));
  EXPECT_FALSE(atlas->Find("noRect"));
  EXPECT_FALSE(atlas->Find("notObject"));
  ASSERT_TRUE(atlas->Find("hugeBorder"));
  EXPECT_EQ(atlas->Find("hugeBorder")->border, (SpriteBorder{8, 0, 2, 1}));

  EXPECT_FALSE(engine->resources().Load<Atlas>("Render/Atlas/NoImage"));
  EXPECT_FALSE(engine->resources().Load<Atlas>("Render/Atlas/Escapes"));
  EXPECT_FALSE(engine->resources().Load<Atlas>("Render/Fonts/NotJson"));
  EXPECT_FALSE(engine->resources().Load<Atlas>("Render/Atlas/Nothing"));
  // Four loads are refused above but three matching errors are expected, so not every refusal is
  // reported in these words.
  EXPECT_EQ(log.Count(LogLevel::Error, "atlas"), 3);
}

}  // namespace

namespace {

// The art the build generates loads as atlases with the sprites the game names.
TEST(Atlas, GeneratedArtLoads) {
  TestEngine engine;
  struct Case {
    const char* atlas;
    const char* sprite;
    float width, height;
    bool sliced;
  } cases[] = {{"Cards/Card1001", "1001_H_12", 174, 236, false}, {"Cards/Card1003", "1003_S_1", 174, 236, false},
               {"Cards/CardBack", "2001", 174, 236, false},      {"Cards/CardBack", "card_shadow", 0, 0, true},
               {"Tables/Table_1", "1_pattern", 256, 256, false}, {"UI/Common", "btn_green", 120, 104, true},
               {"UI/Icons", "icon_coin", 120, 120, false}};
  for (const Case& c : cases) {
    auto atlas = engine->resources().Load<Atlas>(c.atlas);
    ASSERT_TRUE(atlas) << c.atlas;
    const AtlasSprite* sprite = atlas->Find(c.sprite);
    ASSERT_TRUE(sprite) << c.atlas << " " << c.sprite;
    // A width of 0 in the table means the size is not checked, as for card_shadow, where only the
    // slicing matters.
    if (c.width > 0) {
      EXPECT_EQ(sprite->rect.width, c.width) << c.sprite;
      EXPECT_EQ(sprite->rect.height, c.height) << c.sprite;
    }
    EXPECT_EQ(sprite->sliced(), c.sliced) << c.sprite;
  }
  // Cards are about 102 x 138 UI units.
  const AtlasSprite* card = engine->resources().Load<Atlas>("Cards/Card1001")->Find("1001_C_1");
  // For a card of 174 by 236 pixels, a width of 102 units means about 1.706 pixels per unit, which
  // makes the height about 138.3. That is why the height has the looser tolerance.
  EXPECT_NEAR(card->size().x, 102, 0.5f);
  EXPECT_NEAR(card->size().y, 138, 1.0f);
}

}  // namespace
