#include "engine/ui/ui_label.h"

#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/json_util.h"
#include "engine/core/registry.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_json.h"
#include "engine/ui/ui_root.h"

namespace engine {

namespace {
uint64_t g_fontVersion = 1;

// Every root lays out at one scale (the screen's height), so a label needs to know only that
// some root is there; the walk up its parents is left for when no root is enabled.
float AdjustmentFor(GameObject* go) {
  if (UIRoot::list().empty() && !UIRoot::Find(go)) return 1.0f;
  return UIRoot::GetPixelSizeAdjustment(static_cast<int>(UIRoot::screenSize().y));
}

// What a label keeps beside its current layout, by its life (so a dead label's entry is known):
// one more layout for a frame drawn at two scales (the device's frame and a list built at another
// size), which would otherwise lay each label out again at every switch; and the quads of its last
// two fills with what they were built from, handed out again while layout, place and colour stay
// the same instead of looking each glyph up every frame. A change of text, font or size drops the
// entry (ProcessText); so does the label's end.
struct FillInputs {
  const Font* font = nullptr;
  uint64_t fontVersion = 0;
  float adjustment = 0;
  int overflow = 0, maxLines = 0;
  bool multiLine = true, supportEncoding = true;
  float spacingX = 0, spacingY = 0;
  Rect rect;
  Color tint;
  int alignment = 0, verticalAlignment = 0, effect = 0;
  Color effectColor;
  Vector2 effectDistance;
  bool operator==(const FillInputs&) const = default;
};
template <class Made>
struct LabelMemo {
  std::shared_ptr<Life> life;
  bool keptLayout = false;
  Made made;
  TextLayout layout;
  struct Fill {
    FillInputs inputs;
    std::vector<UIGeometry::Batch> batches;
    uint64_t id = 0;  // names this content to the producer
    bool used = false;
  } fills[2];
  int next = 0;  // the fill a new one replaces
};
template <class Made>
class LabelMemos {
 public:
  LabelMemo<Made>* Find(const Life* key) {
    auto it = memos_.find(key);
    return it == memos_.end() ? nullptr : &it->second;
  }
  // The label's entry, made if it has none; entries of ended labels are dropped as the table grows.
  LabelMemo<Made>& Of(const std::shared_ptr<Life>& life) {
    if (memos_.size() >= pruneAt_) {
      std::erase_if(memos_, [](const auto& entry) { return !entry.second.life->alive; });
      pruneAt_ = std::max<size_t>(256, memos_.size() * 2);
    }
    LabelMemo<Made>& memo = memos_[life.get()];
    memo.life = life;
    return memo;
  }
  // Drops what the entry holds but keeps its storage: a counting label changes text every frame.
  void Forget(const Life* key) {
    auto it = memos_.find(key);
    if (it == memos_.end()) return;
    LabelMemo<Made>& memo = it->second;
    memo.keptLayout = false;
    memo.made = Made{};
    for (auto& fill : memo.fills) fill.used = false;
    memo.next = 0;
  }

 private:
  std::unordered_map<const Life*, LabelMemo<Made>> memos_;
  size_t pruneAt_ = 256;
};
// What the label being filled looks up once for all its outline and shadow copies.
struct FillPrep {
  const void* label = nullptr;  // the label it was made for; null between fills
  Vector2 origin;
  Color tint;
  struct Glyph {
    GlyphInfo info;
    Rect uv;
  };
  std::vector<Glyph> glyphs;  // one a placed character
};
FillPrep& Prep() {
  thread_local FillPrep prep;
  return prep;
}

Rect GlyphUV(const GlyphInfo& glyph) {
  if (!glyph.texture) return {};
  const float tw = static_cast<float>(std::max(glyph.texture->width(), 1));
  const float th = static_cast<float>(std::max(glyph.texture->height(), 1));
  return {glyph.source.x / tw, glyph.source.y / th, glyph.source.width / tw, glyph.source.height / th};
}

// One table for every label (`Made` is the label's own record of what its layout was made from).
template <class Made>
LabelMemos<Made>& Memos() {
  static LabelMemos<Made> memos;
  return memos;
}
}  // namespace

std::shared_ptr<UIFont> UIFont::Named(const std::string& name) {
  static std::map<std::string, std::shared_ptr<UIFont>> slots;
  auto& slot = slots[name];
  if (!slot) slot = std::make_shared<UIFont>();
  return slot;
}

void UIFont::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  ++g_fontVersion;
}
uint64_t UIFont::version() { return g_fontVersion; }
void UIFont::NotifyFontsChanged() { ++g_fontVersion; }

void UILabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void UILabel::SetFontSize(int size) {
  size = std::max(size, 1);
  if (size == fontSize_) return;
  fontSize_ = size;
  dirty_ = true;
}

void UILabel::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  dirty_ = true;
}

void UILabel::SetUIFont(std::shared_ptr<UIFont> slot) {
  slot_ = std::move(slot);
  dirty_ = true;
}

Font* UILabel::font() const { return slot_ && slot_->font() ? slot_->font() : font_.get(); }

void UILabel::SetDimensions(int w, int h) {
  if (w != width_ || h != height_) dirty_ = true;
  UIWidget::SetDimensions(w, h);
}

void UILabel::ProcessText() {
  Font* f = font();
  const float adj = AdjustmentFor(gameObject());
  const Made wanted{f, UIFont::version(), adj, width_, height_, overflow, maxLineCount, multiLine, supportEncoding,
                    spacingX, spacingY};
  if (!dirty_ && made_ == wanted) return;
  auto& memos = Memos<Made>();
  const Life* key = life().get();
  if (dirty_) {
    memos.Forget(key);
  } else if (auto* memo = memos.Find(key); memo && memo->keptLayout && memo->made == wanted) {
    if (made_.supportEncoding != supportEncoding) chars_ = ParseMarkup(text_, supportEncoding);
    std::swap(made_, memo->made);
    std::swap(layout_, memo->layout);
    return;
  } else if (made_ != Made{}) {
    auto& slot = memos.Of(life());
    slot.keptLayout = true;
    slot.made = made_;
    slot.layout = std::move(layout_);
  }
  chars_ = ParseMarkup(text_, supportEncoding);
  layout_ = TextLayout{};
  if (f) {
    TextSettings s = Settings(adj);
    switch (overflow) {
      case Overflow::ResizeFreely: break;
      case Overflow::ResizeHeight: s.maxWidth = static_cast<float>(width_); break;
      case Overflow::ClampContent:
        s.maxWidth = static_cast<float>(width_);
        s.maxHeight = static_cast<float>(height_);
        s.clampLines = true;
        break;
      case Overflow::ShrinkContent:
        s.maxWidth = static_cast<float>(width_);
        s.maxHeight = static_cast<float>(height_);
        break;
    }
    // Smaller sizes until it fits (only the one kept is laid out); at the smallest, whatever is
    // past the limits is dropped.
    if (overflow == Overflow::ShrinkContent)
      while (s.fontSize > 1 && !TextFits(*f, chars_, s)) s.fontSize -= 1;
    layout_ = LayoutText(*f, chars_, s);
    if (overflow == Overflow::ShrinkContent && !layout_.fits) {
      s.clampLines = true;
      layout_ = LayoutText(*f, chars_, s);
    }
    if (overflow == Overflow::ResizeFreely)
      UIWidget::SetDimensions(static_cast<int>(std::ceil(layout_.printedSize.x)),
                              static_cast<int>(std::ceil(layout_.printedSize.y)));
    if (overflow == Overflow::ResizeHeight)
      UIWidget::SetDimensions(width_, static_cast<int>(std::ceil(layout_.printedSize.y)));
  }
  made_ = {f, UIFont::version(), adj, width_, height_, overflow, maxLineCount, multiLine, supportEncoding,
           spacingX, spacingY};
  dirty_ = false;
}

TextSettings UILabel::Settings(float adjustment) const {
  TextSettings s;
  s.fontSize = static_cast<float>(fontSize_);
  s.pixelSizeAdjustment = adjustment;
  s.spacingX = spacingX;
  s.spacingY = spacingY;
  s.maxLines = maxLineCount;
  s.multiLine = multiLine;
  return s;
}

bool UILabel::Wrap(const std::string& text, std::string& shown, size_t& rest) {
  shown = text;
  rest = 0;
  Font* f = font();
  if (!f) return true;
  TextSettings s = Settings(AdjustmentFor(gameObject()));
  s.maxWidth = static_cast<float>(width_);
  s.maxHeight = static_cast<float>(height_);
  s.clampLines = true;
  const std::vector<StyledChar> chars = ParseMarkup(text, supportEncoding);
  const TextLayout layout = LayoutText(*f, chars, s);
  if (layout.shownCount >= chars.size()) return true;
  rest = chars[layout.shownCount].sourceOffset;
  shown = text.substr(0, rest);
  while (!shown.empty() && (shown.back() == ' ' || shown.back() == '\n')) shown.pop_back();
  return false;
}

Vector2 UILabel::printedSize() {
  ProcessText();
  return layout_.printedSize;
}

const TextLayout& UILabel::layout() {
  ProcessText();
  return layout_;
}

const std::vector<StyledChar>& UILabel::styledChars() {
  ProcessText();
  return chars_;
}

Vector2 UILabel::textOrigin() {
  ProcessText();
  const Rect r = localRect();
  const float free = r.height - layout_.printedSize.y;
  const float down = verticalAlignment == VerticalAlignment::Top ? 0
                     : verticalAlignment == VerticalAlignment::Middle ? free / 2
                                                                       : free;
  return {r.x, r.y + r.height - down};
}

void UILabel::AddGlyphs(UIGeometry& g, Vector2 offset, const Color* effect) {
  Font* f = font();
  const Rect r = localRect();
  const FillPrep& prep = Prep();
  const bool prepared = prep.label == this;
  const Vector2 origin = (prepared ? prep.origin : textOrigin()) + offset;
  const Color tint = prepared ? prep.tint : finalColor();
  for (size_t i = 0; i < layout_.chars.size(); ++i) {
    const PlacedChar& p = layout_.chars[i];
    const StyledChar& sc = chars_[p.index];
    const float lineWidth = layout_.lineWidths[static_cast<size_t>(p.line)];
    const float lineX = alignment == Alignment::Left ? 0
                        : alignment == Alignment::Center ? (r.width - lineWidth) / 2
                                                         : r.width - lineWidth;
    Color c;
    if (effect) {
      c = *effect;
      c.a *= tint.a * sc.color.a;
    } else {
      c = sc.ignoreTint ? sc.color : sc.color * tint;
      c.a = sc.color.a * tint.a;
    }
    const float penX = origin.x + lineX + p.x;
    const float baseline = origin.y + p.baseline;
    // A copy: later requests may move it.
    const GlyphInfo glyph = prepared ? prep.glyphs[i].info : f->Glyph(sc.cp, p.pixelSize);
    if (glyph.texture && glyph.source.width > 0 && glyph.source.height > 0) {
      const float x = penX + glyph.bearingX * p.scale;
      const float top = baseline + glyph.bearingY * p.scale;
      const float w = glyph.source.width * p.scale, h = glyph.source.height * p.scale;
      const Rect uv = prepared ? prep.glyphs[i].uv : GlyphUV(glyph);
      const float skew = sc.italic ? h * 0.2f : 0;
      const int copies = sc.bold ? 2 : 1;
      for (int k = 0; k < copies; ++k) {
        const float dx = k * p.scale;  // the bold copy sits one glyph pixel to the right
        const Vertex v[4] = {{x + dx, top - h, uv.x, uv.y + uv.height, c},
                             {x + dx + skew, top, uv.x, uv.y, c},
                             {x + dx + skew + w, top, uv.x + uv.width, uv.y, c},
                             {x + dx + w, top - h, uv.x + uv.width, uv.y + uv.height, c}};
        g.AddQuad(glyph.texture, v);
      }
    }
    const float thickness = std::max(p.scale, layout_.ascent * 0.08f);
    if (sc.underline)
      g.AddQuad(nullptr, Rect{penX, baseline - layout_.descent * 0.4f - thickness, p.advance + spacingX, thickness},
                Rect{}, c);
    if (sc.strike)
      g.AddQuad(nullptr, Rect{penX, baseline + layout_.ascent * 0.3f, p.advance + spacingX, thickness}, Rect{}, c);
  }
}

void UILabel::OnFill(UIGeometry& g) {
  ProcessText();
  Font* f = font();
  if (!f || layout_.chars.empty()) return;
  const Color tint = finalColor();
  if (tint.a <= 0) return;
  g.snapToPixels = true;
  const FillInputs inputs{made_.font, made_.fontVersion, made_.adjustment, static_cast<int>(made_.overflow),
                          made_.maxLines, made_.multiLine, made_.supportEncoding, made_.spacingX, made_.spacingY,
                          localRect(), tint, static_cast<int>(alignment), static_cast<int>(verticalAlignment),
                          static_cast<int>(effectStyle), effectColor, effectDistance};
  auto& memos = Memos<Made>();
  if (const auto* memo = memos.Find(life().get()))
    for (const auto& fill : memo->fills)
      if (fill.used && fill.inputs == inputs) {
        if (g.batches.empty() && KeptFillPlaced(fill.id)) return;
        if (g.batches.empty()) NoteKeptFill(fill.id);
        for (const auto& b : fill.batches) {
          g.batches.push_back({b.texture, TakeVertexBuffer()});
          g.batches.back().triangles.assign(b.triangles.begin(), b.triangles.end());
        }
        return;
      }
  const bool clean = g.batches.empty();
  FillPrep& prep = Prep();
  prep.origin = textOrigin();
  prep.tint = tint;
  prep.glyphs.resize(layout_.chars.size());
  for (size_t i = 0; i < layout_.chars.size(); ++i) {
    const PlacedChar& p = layout_.chars[i];
    auto& glyph = prep.glyphs[i];
    glyph.info = f->Glyph(chars_[p.index].cp, p.pixelSize);
    glyph.uv = GlyphUV(glyph.info);
  }
  prep.label = this;
  struct Done {
    ~Done() { Prep().label = nullptr; }
  } done;
  const float dx = effectDistance.x, dy = effectDistance.y;
  switch (effectStyle) {
    case Effect::None: break;
    case Effect::Shadow: AddGlyphs(g, {dx, -dy}, &effectColor); break;
    case Effect::Outline8:
      for (Vector2 o : {Vector2{dx, 0}, Vector2{-dx, 0}, Vector2{0, dy}, Vector2{0, -dy}}) AddGlyphs(g, o, &effectColor);
      [[fallthrough]];
    case Effect::Outline:
      for (Vector2 o : {Vector2{dx, dy}, Vector2{-dx, dy}, Vector2{dx, -dy}, Vector2{-dx, -dy}}) AddGlyphs(g, o, &effectColor);
      break;
  }
  AddGlyphs(g, {0, 0}, nullptr);
  // Quads merged into a batch the caller already held cannot be told apart: kept from a clean start only.
  if (!clean) return;
  auto& slot = memos.Of(life());
  auto& fill = slot.fills[slot.next];
  slot.next = 1 - slot.next;
  fill.inputs = inputs;
  fill.batches = g.batches;
  fill.id = NextKeptFillId();
  fill.used = true;
  NoteKeptFill(fill.id);
}

CARDSTEAD_REGISTER(Register<UILabel>("UILabel")
                       .Inherits<UIWidget>()
                       .Field("text", [](UILabel& l, const nlohmann::json& j) { if (j.is_string()) l.SetText(j.get<std::string>()); })
                       .Field("fontSize", [](UILabel& l, const nlohmann::json& j) { if (auto v = IntegerOf<int>(j)) l.SetFontSize(*v); })
                       .Field("alignment", [](UILabel& l, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, l.alignment, {"Left", "Center", "Right"});
                       })
                       .Field("verticalAlignment", [](UILabel& l, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, l.verticalAlignment, {"Top", "Middle", "Bottom"});
                       })
                       .Field("overflow", [](UILabel& l, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, l.overflow, {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"});
                       })
                       .Field("effect", [](UILabel& l, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, l.effectStyle, {"None", "Shadow", "Outline", "Outline8"});
                       })
                       .Field("effectColor", &UILabel::effectColor)
                       .Field("effectDistance", &UILabel::effectDistance)
                       .Field("maxLines", &UILabel::maxLineCount)
                       .Field("multiLine", &UILabel::multiLine)
                       .Field("supportEncoding", &UILabel::supportEncoding)
                       .Field("spacingX", &UILabel::spacingX)
                       .Field("spacingY", &UILabel::spacingY)
                       // A shared font slot by name ("ui_font_normal"); the game puts the fonts in.
                       .Field("font", [](UILabel& l, const nlohmann::json& j) {
                         if (j.is_string()) l.SetUIFont(UIFont::Named(j.get<std::string>()));
                       }));

}  // namespace engine

namespace engine {
// Referenced from the root so this file's registrations are linked wherever the UI is.
void LinkUiLabel() {}
}  // namespace engine
