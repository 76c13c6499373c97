#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

#include "engine/render/font.h"
#include "engine/ui/ui_label.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UIScene;

namespace {

// Fixed metrics: Latin glyphs half the pixel size wide, CJK ones the full size; no ink, so
// only flat decorations (underline, strike) reach the draw list.
class FakeFont : public Font {
 public:
  std::set<int> sizesAsked;
  int glyphsAsked = 0;
  const GlyphInfo& Glyph(char32_t cp, int px) override {
    sizesAsked.insert(px);
    ++glyphsAsked;
    glyph_ = {};
    glyph_.advance = IsBreakAnywhere(cp) ? static_cast<float>(px) : px / 2.0f;
    glyph_.found = true;
    return glyph_;
  }
  float Kerning(char32_t, char32_t, int) override { return 0; }
  float Ascent(int px) override { return px * 0.8f; }
  float Descent(int px) override { return px * 0.2f; }
  float LineHeight(int px) override { return static_cast<float>(px); }
  bool HasGlyph(char32_t) override { return true; }

 private:
  GlyphInfo glyph_;
};

struct LabelScene : UIScene {
  std::shared_ptr<FakeFont> font = std::make_shared<FakeFont>();
  explicit LabelScene(int w = 640, int h = 1136) : UIScene(w, h) {}
  UILabel* Label(const std::string& text, int w, int h, UILabel::Overflow overflow) {
    auto* go = GameObject::Create("label", Panel("p", 0)->gameObject());
    auto* l = go->AddComponent<UILabel>();
    l->SetFont(font);
    l->SetFontSize(20);
    l->overflow = overflow;
    l->SetDimensions(w, h);
    l->SetText(text);
    return l;
  }
};

std::string Shown(UILabel* l) {
  std::u32string s;
  for (const PlacedChar& p : l->layout().chars) s.push_back(l->styledChars()[p.index].cp);
  return EncodeUtf8(s);
}

std::vector<std::string> Lines(UILabel* l) {
  std::vector<std::u32string> lines(l->layout().lineWidths.size());
  for (const PlacedChar& p : l->layout().chars) lines[static_cast<size_t>(p.line)].push_back(l->styledChars()[p.index].cp);
  std::vector<std::string> out;
  for (auto& s : lines) out.push_back(EncodeUtf8(s));
  return out;
}

TEST(UILabelMarkup, ColoursStylesAndLiteralBrackets) {
  const auto chars = ParseMarkup("[ff0000]r[00ff0080]g[b]b[/b][-]r[-]w [zz][sub]2[/sub][c]n[/c]", true);
  std::u32string text;
  for (auto& c : chars) text.push_back(c.cp);
  EXPECT_EQ(EncodeUtf8(text), "rgbrw [zz]2n");
  EXPECT_EQ(chars[0].color, Color(1, 0, 0, 1));
  EXPECT_NEAR(chars[1].color.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(chars[1].color.g, 1);
  EXPECT_TRUE(chars[2].bold);
  EXPECT_FALSE(chars[3].bold);
  EXPECT_EQ(chars[3].color, Color(1, 0, 0, 1));  // [-] pops back to red
  EXPECT_EQ(chars[4].color, Color::white());
  EXPECT_EQ(chars[10].script, -1);
  EXPECT_TRUE(chars[11].ignoreTint);
  // A stray [-] with nothing pushed stays white; without encoding everything is text.
  EXPECT_EQ(ParseMarkup("[-]a", true)[0].color, Color::white());
  EXPECT_EQ(ParseMarkup("[ff0000]a", false).size(), 9u);
  EXPECT_EQ(StripMarkup("[ff0000]Gold[-] x[u]2[/u] [unknown]"), "Gold x2 [unknown]");
  EXPECT_EQ(ParseMarkup("caf\xC3\xA9\xFF", true).size(), 5u);  // é decoded, a bad byte kept as one character
}

TEST(UILabelMarkup, TheAlphaCodeHidesWhatFollowsPastColourCloses) {
  const auto chars = ParseMarkup("a[ff0000]b[00]c[-]d[ff]e", true);
  ASSERT_EQ(chars.size(), 5u);
  EXPECT_EQ(chars[0].color.a, 1);
  EXPECT_EQ(chars[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(chars[2].color, Color(1, 0, 0, 0));
  EXPECT_EQ(chars[3].color, Color(1, 1, 1, 0)) << "a closed colour keeps the hidden alpha";
  EXPECT_EQ(chars[4].color, Color::white());
  EXPECT_EQ(StripMarkup("x[80]y"), "xy");
  EXPECT_EQ(StripMarkup("[8g]"), "[8g]");
}

TEST(UILabelLayout, WrapsAtWordsAndBetweenCjkCharacters) {
  LabelScene ui;
  UILabel* l = ui.Label("hello world  again", 100, 200, UILabel::Overflow::ClampContent);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"hello", "world", "again"}));
  EXPECT_EQ(l->layout().lineWidths, (std::vector<float>{50, 50, 50}));
  EXPECT_EQ(l->printedSize().y, 60);
  l->spacingY = 4;
  EXPECT_EQ(l->printedSize().y, 68);

  l->SetText("日本語のテキスト。");  // 20 units each: five fit in 100; "。" may not start a line
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"日本語のテ", "キスト。"}));
  l->SetText("ok longwordthatcannotfit");  // a word wider than the line is cut where it overflows
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"ok", "longwordth", "atcannotfi", "t"}));
  EXPECT_FALSE(l->layout().fits);
  l->SetText("a\nb");
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"a", "b"}));
  l->SetText("");
  EXPECT_EQ(l->printedSize(), Vector2(0, 0));
  l->SetFont(nullptr);  // no font: nothing laid out or drawn, no failure
  l->SetText("x");
  UIGeometry none;
  l->OnFill(none);
  EXPECT_TRUE(none.batches.empty());
  l->SetFont(ui.font);
  l->SetText("a\nb");
  l->multiLine = false;
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"ab"}));
}

TEST(UILabelLayout, OverflowModes) {
  LabelScene ui;
  // Shrink: two lines do not fit in 20 units, one line at 18 does (11 chars x 9 = 99).
  UILabel* shrink = ui.Label("hello world", 100, 20, UILabel::Overflow::ShrinkContent);
  EXPECT_EQ(shrink->layout().fontSize, 18);
  EXPECT_EQ(Lines(shrink), (std::vector<std::string>{"hello world"}));
  EXPECT_EQ(shrink->fontSize(), 20);  // the setting stays; only the print shrinks

  UILabel* clamp = ui.Label("hello world again", 100, 45, UILabel::Overflow::ClampContent);
  EXPECT_EQ(Lines(clamp), (std::vector<std::string>{"hello", "world"}));
  clamp->maxLineCount = 1;
  EXPECT_EQ(Shown(clamp), "hello");

  UILabel* freely = ui.Label("hello world", 10, 10, UILabel::Overflow::ResizeFreely);
  EXPECT_EQ(freely->printedSize(), Vector2(110, 20));
  EXPECT_EQ(freely->width(), 110);
  EXPECT_EQ(freely->height(), 20);

  UILabel* tall = ui.Label("hello world again", 100, 10, UILabel::Overflow::ResizeHeight);
  tall->layout();
  EXPECT_EQ(tall->width(), 100);
  EXPECT_EQ(tall->height(), 60);
}

TEST(UILabelLayout, GlyphsAreAskedAtScreenPixelsAndKeepTheirUISize) {
  LabelScene ui(1080, 1920);
  UILabel* l = ui.Label("hello world", 200, 40, UILabel::Overflow::ClampContent);
  l->layout();
  // 20 units at 1136/1920 units per pixel is 34 pixels.
  EXPECT_EQ(ui.font->sizesAsked, (std::set<int>{34}));
  EXPECT_NEAR(l->printedSize().x, 110, 1e-3f);
  // A new screen lays the text out again at the new pixel size.
  UIRoot::SetScreenSize(640, 1136);
  l->layout();
  EXPECT_TRUE(ui.font->sizesAsked.count(20));
}

// A frame drawn at two screen sizes switches every label between two scales; the label keeps
// its layout at the other scale, but never past a change of its text.
TEST(UILabelLayout, SwitchingBetweenTwoScreenSizesKeepsBothLayoutsUntilTheTextChanges) {
  LabelScene ui(1080, 1920);
  UILabel* l = ui.Label("hello", 200, 40, UILabel::Overflow::ShrinkContent);
  auto pixels = [&] { return l->layout().chars.at(0).pixelSize; };
  EXPECT_EQ(pixels(), 34);
  UIRoot::SetScreenSize(640, 1136);
  EXPECT_EQ(pixels(), 20);
  const int asked = ui.font->glyphsAsked;
  for (int i = 0; i < 3; ++i) {
    UIRoot::SetScreenSize(1080, 1920);
    EXPECT_EQ(pixels(), 34);
    UIRoot::SetScreenSize(640, 1136);
    EXPECT_EQ(pixels(), 20);
  }
  EXPECT_EQ(ui.font->glyphsAsked, asked);  // nothing laid out again

  l->SetText("hello world");
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"hello world"}));
  UIRoot::SetScreenSize(1080, 1920);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"hello world"}));
  EXPECT_EQ(pixels(), 34);

  // A label that sizes itself takes the size of the layout it switches back to.
  UILabel* freely = ui.Label("hello world", 10, 10, UILabel::Overflow::ResizeFreely);
  UIRoot::SetScreenSize(640, 1136);
  EXPECT_EQ(freely->printedSize(), Vector2(110, 20));
  UIRoot::SetScreenSize(1080, 1920);
  freely->layout();
  const Vector2 big{static_cast<float>(freely->width()), static_cast<float>(freely->height())};
  EXPECT_NEAR(big.x, 110, 1);
  for (int i = 0; i < 2; ++i) {
    UIRoot::SetScreenSize(640, 1136);
    EXPECT_EQ(freely->printedSize(), Vector2(110, 20));
    EXPECT_EQ(freely->width(), 110);
    UIRoot::SetScreenSize(1080, 1920);
    freely->layout();
    EXPECT_EQ(freely->width(), big.x);
    EXPECT_EQ(freely->height(), big.y);
  }
}

std::vector<std::array<float, 6>> Quads(const UIGeometry& g) {
  std::vector<std::array<float, 6>> out;
  for (const auto& b : g.batches)
    for (const Vertex& v : b.triangles) out.push_back({v.x, v.y, v.color.r, v.color.g, v.color.b, v.color.a});
  return out;
}

// A label hands its last quads out again while nothing they are built from changed, and builds
// them anew after any change that moves or tints them.
TEST(UILabelDraw, AnUnchangedLabelReusesItsQuadsAndAnyChangeRebuildsThem) {
  struct Case {
    const char* name;
    std::function<void(UILabel&)> change;
  };
  const Case cases[] = {
      {"colour", [](UILabel& l) { l.color = {1, 0, 0, 1}; }},
      {"alpha", [](UILabel& l) { l.SetAlpha(0.5f); }},
      {"parent alpha", [](UILabel& l) {
         l.transform().parent()->gameObject()->GetComponent<UIPanel>()->alpha = 0.25f;
       }},
      {"pivot", [](UILabel& l) { l.pivot = UIPivot::TopLeft; }},
      {"alignment", [](UILabel& l) { l.alignment = UILabel::Alignment::Center; }},
      {"vertical alignment", [](UILabel& l) { l.verticalAlignment = UILabel::VerticalAlignment::Middle; }},
      {"effect", [](UILabel& l) { l.effectStyle = UILabel::Effect::Shadow; }},
      {"size", [](UILabel& l) { l.SetDimensions(300, 100); }},
      {"text", [](UILabel& l) { l.SetText("[u]abc[/u]"); }},
      {"font size", [](UILabel& l) { l.SetFontSize(30); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabelScene ui;
    UILabel* l = ui.Label("[u]ab[/u]", 200, 100, UILabel::Overflow::ClampContent);
    // From the top left corner, so a change of the label's rectangle moves its text.
    l->alignment = UILabel::Alignment::Left;
    l->verticalAlignment = UILabel::VerticalAlignment::Top;
    UIGeometry first, again, changed;
    l->OnFill(first);
    ASSERT_FALSE(first.batches.empty());
    const int asked = ui.font->glyphsAsked;
    l->OnFill(again);
    EXPECT_EQ(ui.font->glyphsAsked, asked) << "nothing looked up again";
    EXPECT_EQ(Quads(again), Quads(first));
    c.change(*l);
    l->OnFill(changed);
    EXPECT_NE(Quads(changed), Quads(first));
  }

  // A frame drawn at two sizes keeps the quads of both.
  LabelScene ui(1080, 1920);
  UILabel* l = ui.Label("[u]ab[/u]", 200, 100, UILabel::Overflow::ClampContent);
  UIGeometry big, small;
  l->OnFill(big);
  UIRoot::SetScreenSize(640, 1136);
  l->OnFill(small);
  const int asked = ui.font->glyphsAsked;
  for (int i = 0; i < 2; ++i) {
    UIGeometry g;
    UIRoot::SetScreenSize(1080, 1920);
    l->OnFill(g);
    EXPECT_EQ(Quads(g), Quads(big));
    g.Clear();
    UIRoot::SetScreenSize(640, 1136);
    l->OnFill(g);
    EXPECT_EQ(Quads(g), Quads(small));
  }
  EXPECT_EQ(ui.font->glyphsAsked, asked);
}

TEST(UILabelDraw, AlignmentEffectsAndTintOfDecorations) {
  LabelScene ui;
  UILabel* l = ui.Label("[u]ab[/u][ff0000][s]c[/s]", 200, 100, UILabel::Overflow::ClampContent);
  l->color = {0.5f, 1, 1, 0.5f};
  UIGeometry g;
  l->OnFill(g);
  ASSERT_EQ(g.vertexCount(), 3u * 6);  // two underlines, one strike
  const auto& tris = g.batches[0].triangles;
  // Centred: 30 units of text in a 200-wide label starts at -15.
  EXPECT_NEAR(tris[0].x, -15, 1e-3f);
  EXPECT_EQ(tris[0].color, Color(0.5f, 1, 1, 0.5f));
  EXPECT_EQ(tris[12].color, Color(0.5f, 0, 0, 0.5f));  // markup colour times the tint
  l->alignment = UILabel::Alignment::Left;
  l->effectStyle = UILabel::Effect::Outline;
  l->effectColor = Color::black();
  g.Clear();
  l->OnFill(g);
  EXPECT_EQ(g.vertexCount(), 5u * 3 * 6);  // four outline copies under the text
  EXPECT_NEAR(g.batches[0].triangles[0].x, -100 + 1, 1e-3f);
  EXPECT_EQ(g.batches[0].triangles[0].color, Color(0, 0, 0, 0.5f));
  l->effectStyle = UILabel::Effect::Shadow;
  g.Clear();
  l->OnFill(g);
  EXPECT_EQ(g.vertexCount(), 2u * 3 * 6);
}

}  // namespace

#include "engine/render/texture.h"

namespace {

TEST(UILabelLayout, WrapGivesThePageThatFitsAndWhereTheRestStarts) {
  LabelScene ui;
  UILabel* l = ui.Label("", 100, 45, UILabel::Overflow::ClampContent);
  std::string shown;
  size_t rest = 99;
  EXPECT_TRUE(l->Wrap("short", shown, rest));
  EXPECT_EQ(shown, "short");
  EXPECT_EQ(rest, 0u);
  const std::string story = "[ff0000]hello[-] world again and more";
  EXPECT_FALSE(l->Wrap(story, shown, rest));
  EXPECT_EQ(shown, "[ff0000]hello[-] world");
  EXPECT_EQ(story.substr(rest), " again and more");  // the reader trims the space it broke at
}

// Glyphs with ink: a 64 x 64 page; each glyph's box is its advance wide and the size tall.
class InkFont : public FakeFont {
 public:
  std::shared_ptr<Texture> page = Texture::Blank(64, 64);
  const GlyphInfo& Glyph(char32_t cp, int px) override {
    glyph_ = FakeFont::Glyph(cp, px);
    if (cp != U' ') {
      glyph_.texture = page.get();
      glyph_.source = {8, 16, glyph_.advance, static_cast<float>(px)};
      glyph_.bearingX = 1;
      glyph_.bearingY = px * 0.8f;
    }
    return glyph_;
  }

 private:
  GlyphInfo glyph_;
};

TEST(UILabelDraw, GlyphQuadsSitOnTheBaselineWithTheirPageCoordinates) {
  LabelScene ui(1280, 2272);  // two pixels per UI unit: glyphs at 40 pixels for size 20
  auto font = std::make_shared<InkFont>();
  UILabel* l = ui.Label("a b", 200, 100, UILabel::Overflow::ClampContent);
  l->SetFont(font);
  l->alignment = UILabel::Alignment::Left;
  l->verticalAlignment = UILabel::VerticalAlignment::Top;
  UIGeometry g;
  l->OnFill(g);
  ASSERT_EQ(g.batches.size(), 1u);
  ASSERT_EQ(g.vertexCount(), 2u * 6);  // the space has no ink
  const auto& t = g.batches[0].triangles;
  // Top left of the label is (-100, 50); the first glyph's top is the line's top, 0.5 units in.
  EXPECT_NEAR(t[1].x, -99.5f, 1e-4f);
  EXPECT_NEAR(t[1].y, 50, 1e-4f);
  EXPECT_NEAR(t[0].y, 30, 1e-4f);
  EXPECT_NEAR(t[2].x - t[1].x, 10, 1e-4f);
  EXPECT_NEAR(t[1].u, 8 / 64.0f, 1e-6f);
  EXPECT_NEAR(t[1].v, 16 / 64.0f, 1e-6f);
  EXPECT_NEAR(t[2].u, 28 / 64.0f, 1e-6f);
  EXPECT_NEAR(t[6 + 1].x, -99.5f + 20, 1e-4f);  // "b" after "a" and the space
  EXPECT_TRUE(font->sizesAsked.count(40));

  // Drawn at a fraction of a pixel, glyphs land on whole pixels.
  l->transform().SetLocalPosition({0.3f, 0.2f, 0});
  DrawList list = ui.Draw();
  ASSERT_FALSE(list.vertices.empty());
  for (const Vertex& v : list.vertices) {
    EXPECT_EQ(v.x, std::round(v.x));
    EXPECT_EQ(v.y, std::round(v.y));
  }
}

// Everything a draw list says, in order: each command's texture, key and vertices.
std::vector<std::array<float, 8>> Listed(const DrawList& list) {
  std::vector<std::array<float, 8>> out;
  for (const DrawCommand& c : list.commands) {
    out.push_back({static_cast<float>(reinterpret_cast<uintptr_t>(c.texture) % 65521), static_cast<float>(c.sortKey),
                   static_cast<float>(c.vertexCount), 0, 0, 0, 0, 0});
    for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i) {
      const Vertex& v = list.vertices[i];
      out.push_back({v.x, v.y, v.u, v.v, v.color.r, v.color.g, v.color.b, v.color.a});
    }
  }
  return out;
}

// The producer hands a widget its last placed vertices again while its fill, placement and clip
// are unchanged; after any change the frame must equal one built with nothing kept (the screen
// size drawn at two other sizes in between, so it is placed afresh).
TEST(UIDrawList, AFrameBuiltFromKeptPlacementsEqualsOneBuiltAfresh) {
  struct Scene : LabelScene {
    UILabel* label;
    UISprite* box;
    UISprite* other;
    UIPanel* clipped;
    Scene() {
      label = Label("[u]12 345[/u]", 300, 60, UILabel::Overflow::ShrinkContent);
      clipped = Panel("clip", 1);
      clipped->clipping = UIClipping::SoftClip;
      clipped->baseClipRegion = {0, 0, 100, 100};
      clipped->clipSoftness = {4, 4};
      box = Sprite("box", clipped->gameObject(), 0);
      box->transform().SetLocalPosition({30.25f, -10.5f, 0});
      other = Sprite("other", rootObject, 2, 0.5f);
    }
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
  };
  const Case cases[] = {
      {"a sprite moves by a fraction", [](Scene& s) { s.box->transform().SetLocalPosition({30.5f, -10.5f, 0}); }},
      {"its parent scales", [](Scene& s) { s.clipped->transform().SetLocalScale({1.5f, 1.5f, 1}); }},
      {"a turn", [](Scene& s) { s.other->transform().SetLocalEulerAngles({0, 0, 30}); }},
      {"a sprite's colour", [](Scene& s) { s.other->color = {0, 1, 0, 1}; }},
      {"a sprite's size", [](Scene& s) { s.other->SetDimensions(24, 20); }},
      {"the clip narrows", [](Scene& s) { s.clipped->baseClipRegion = {0, 0, 40, 40}; }},
      {"a panel's alpha", [](Scene& s) { s.clipped->alpha = 0.5f; }},
      {"the label's text", [](Scene& s) { s.label->SetText("[u]12 3456[/u]"); }},
      {"the label's colour", [](Scene& s) { s.label->color = {1, 0, 0, 1}; }},
      {"the label moves", [](Scene& s) { s.label->transform().SetLocalPosition({1.4f, 0, 0}); }},
      {"a widget before the others goes", [](Scene& s) { s.label->gameObject()->SetActive(false); }},
      {"a new widget comes first", [](Scene& s) { s.Sprite("new", s.rootObject, -1); }},
  };
  const auto draw = [](Scene& s, int w, int h) {
    DrawList list;
    s.root->Collect(list, w, h);
    return Listed(list);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    draw(s, 640, 1136);
    const auto before = draw(s, 640, 1136);
    c.change(s);
    const auto kept = draw(s, 640, 1136);
    EXPECT_NE(kept, before);
    draw(s, 320, 568);
    draw(s, 1080, 1920);
    EXPECT_EQ(kept, draw(s, 640, 1136));
    // And the frame after, with everything kept, is the same again.
    EXPECT_EQ(kept, draw(s, 640, 1136));
  }
}

}  // namespace
