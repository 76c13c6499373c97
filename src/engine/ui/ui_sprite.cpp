/*
 * Builds the textured triangles for atlas sprites and plain textures. Each OnFill gives up early
 * without an image, a positive size or any alpha; UISprite then picks the fill for its type, and a
 * gradient tints the result last. Geometry is appended to the UIGeometry passed in, so code here
 * must not assume that its batches start out empty. Positions have y up while texture v runs down,
 * which is why the vertical coordinates are flipped throughout. The registrations at the end let
 * both widgets be set up from JSON.
 */
#include "engine/ui/ui_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/ui_draw.h"

namespace engine {

namespace {
// Position to texture coordinate, linear over the rectangle (v runs down).
Vertex At(Rect pos, Rect uv, float x, float y, Color c) {
  // A rectangle with no width or height maps to fraction 0 instead of dividing by zero.
  const float fx = pos.width > 0 ? (x - pos.x) / pos.width : 0;
  const float fy = pos.height > 0 ? (y - pos.y) / pos.height : 0;
  return {x, y, uv.x + uv.width * fx, uv.y + uv.height * (1 - fy), c};
}

void AddTriangle(UIGeometry& g, const Texture* tex, const Vertex& a, const Vertex& b, const Vertex& c) {
  // Only the last batch is compared, so triangles keep their drawing order even when textures
  // alternate.
  if (g.batches.empty() || g.batches.back().texture != tex) g.batches.push_back({tex, TakeVertexBuffer()});
  g.batches.back().triangles.insert(g.batches.back().triangles.end(), {a, b, c});
}

// Where a ray from `c` at `angle` leaves the rectangle.
Vector2 RayExit(Rect r, Vector2 c, float angle) {
  const float dx = std::cos(angle), dy = std::sin(angle);
  // The nearest edge the ray faces wins. The 1e-6 threshold matters for a centre on the border:
  // straight up from the bottom left corner, rounding can make dx a tiny negative number, and the
  // left edge would then end the ray at length 0.
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
  return {c.x + dx * t, c.y + dy * t};
}

// A fan from `centre` sweeping `sweep` radians (negative: clockwise) from `start`, bounded by the
// rectangle; corners inside the sweep become fan points so the edges stay straight.
void AddRadial(UIGeometry& g, const Texture* tex, Rect pos, Rect uv, Color col, Vector2 centre, float start,
               float sweep) {
  if (std::fabs(sweep) < 1e-6f) return;
  std::vector<float> angles{start};
  const Vector2 corners[4] = {{pos.x, pos.y}, {pos.x, pos.y + pos.height}, {pos.x + pos.width, pos.y + pos.height},
                              {pos.x + pos.width, pos.y}};
  const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  for (const Vector2& k : corners) {
    // A corner that coincides with the centre has no direction; this happens for Radial90, whose
    // centre is the bottom left corner.
    if (std::fabs(k.x - centre.x) < 1e-4f && std::fabs(k.y - centre.y) < 1e-4f) continue;
    float a = std::atan2(k.y - centre.y, k.x - centre.x);
    // atan2 answers within -pi..pi, but a clockwise full sweep runs from pi/2 down to -3pi/2. A
    // square's top left corner, at 3pi/4, is only inside that range as -5pi/4, one turn lower.
    for (int turn = -2; turn <= 2; ++turn) {
      const float t = a + turn * 2 * Mathf::PI;
      // Strict bounds leave out corners on the start or end ray, which are already in the list and
      // would add empty triangles.
      if (t > lo + 1e-5f && t < hi - 1e-5f) angles.push_back(t);
    }
  }
  // The start angle stays first; only the corners are sorted, in the direction of the sweep, so
  // neighbouring entries bound one triangle.
  std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return sweep > 0 ? a < b : a > b; });
  angles.push_back(start + sweep);
  const Vertex c = At(pos, uv, centre.x, centre.y, col);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vector2 p = RayExit(pos, centre, angles[i]), q = RayExit(pos, centre, angles[i + 1]);
    AddTriangle(g, tex, c, At(pos, uv, p.x, p.y, col), At(pos, uv, q.x, q.y, col));
  }
}
}  // namespace

void AddFilledGeometry(UIGeometry& g, const Texture* texture, Rect pos, Rect uv, Color c,
                       UISprite::FillDirection direction, float amount, bool invert) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return;
  using D = UISprite::FillDirection;
  // Texture coordinates come from the whole rectangle, so a partial fill crops the image instead
  // of squeezing it.
  auto quad = [&](Rect r) {
    const Vertex v[4] = {At(pos, uv, r.x, r.y, c), At(pos, uv, r.x, r.y + r.height, c),
                         At(pos, uv, r.x + r.width, r.y + r.height, c), At(pos, uv, r.x + r.width, r.y, c)};
    g.AddQuad(texture, v);
  };
  const float pi = Mathf::PI;
  switch (direction) {
    case D::Horizontal: {
      const float w = pos.width * amount;
      // An inverted fill grows from the right: at width 100 and amount 0.3 it covers 70 to 100.
      quad({invert ? pos.x + pos.width - w : pos.x, pos.y, w, pos.height});
      break;
    }
    case D::Vertical: {
      const float h = pos.height * amount;
      quad({pos.x, invert ? pos.y + pos.height - h : pos.y, pos.width, h});
      break;
    }
    case D::Radial90:
      // From the bottom left corner, sweeping from the top edge clockwise to the right edge.
      AddRadial(g, texture, pos, uv, c, {pos.x, pos.y}, invert ? 0 : pi / 2, (invert ? 1 : -1) * amount * pi / 2);
      break;
    case D::Radial180:
      // The centre is the middle of the bottom edge. The sweep goes from the left over the top to
      // the right, so amount 0.5 shows the left half; inverted, it starts at the right.
      AddRadial(g, texture, pos, uv, c, {pos.x + pos.width / 2, pos.y}, invert ? 0 : pi, (invert ? 1 : -1) * amount * pi);
      break;
    case D::Radial360:
      // A full fill needs no fan, and one quad covers it.
      if (amount >= 1) {
        quad(pos);
        break;
      }
      // From the top, clockwise; inverted fills run counter-clockwise.
      AddRadial(g, texture, pos, uv, c, {pos.x + pos.width / 2, pos.y + pos.height / 2}, pi / 2,
                (invert ? 1 : -1) * amount * 2 * pi);
      break;
  }
}

void UISprite::MakePixelPerfect() {
  if (const AtlasSprite* s = sprite())
    SetDimensions(static_cast<int>(std::lround(s->size().x)), static_cast<int>(std::lround(s->size().y)));
}

namespace {
Rect SpriteUV(const AtlasSprite& s) {
  // The rectangle is in image pixels, so x 64 in a texture 256 wide becomes 0.25. The minimum of 1
  // guards the division.
  const float w = s.texture ? static_cast<float>(std::max(s.texture->width(), 1)) : 1;
  const float h = s.texture ? static_cast<float>(std::max(s.texture->height(), 1)) : 1;
  return {s.rect.x / w, s.rect.y / h, s.rect.width / w, s.rect.height / h};
}
}  // namespace

void UISprite::OnFill(UIGeometry& g) {
  const AtlasSprite* s = sprite();
  if (!s || !s->texture || width_ <= 0 || height_ <= 0) return;
  const Color c = finalColor();
  if (c.a <= 0) return;
  const Rect pos = localRect();
  const Rect uv = SpriteUV(*s);
  std::vector<size_t> before;
  // The geometry may already hold triangles from elsewhere. Their counts are noted before filling
  // so that the gradient tints only what this call adds.
  if (gradient)
    for (const auto& b : g.batches) before.push_back(b.triangles.size());
  switch (type) {
    case Type::Simple: FillSimple(g, *s, pos, uv, c); break;
    // A sprite without borders has nothing to slice and is drawn as one stretched quad.
    case Type::Sliced: s->sliced() ? FillSliced(g, *s, pos, uv, c) : FillSimple(g, *s, pos, uv, c); break;
    case Type::Tiled: FillTiled(g, *s, pos, uv, c); break;
    case Type::Filled: AddFilledGeometry(g, s->texture.get(), pos, uv, c, fillDirection, fillAmount, invert); break;
  }
  if (gradient) ApplyGradient(g, before, pos);
}

void UISprite::ApplyGradient(UIGeometry& g, const std::vector<size_t>& before, Rect pos) const {
  const auto [bottom, top] = *gradient;
  for (size_t b = 0; b < g.batches.size(); ++b) {
    auto& tris = g.batches[b].triangles;
    // A batch past the end of the noted counts was created by this fill, so all of its vertices
    // are tinted.
    for (size_t i = b < before.size() ? before[b] : 0; i < tris.size(); ++i) {
      Vertex& v = tris[i];
      const float t = pos.height > 0 ? Mathf::Clamp01((v.y - pos.y) / pos.height) : 0;
      const Color k = LerpUnclamped(bottom, top, t);
      // The gradient multiplies the widget's colour, alpha included, so tint and fading still
      // apply.
      v.color = {v.color.r * k.r, v.color.g * k.g, v.color.b * k.b, v.color.a * k.a};
    }
  }
}

void UISprite::FillSimple(UIGeometry& g, const AtlasSprite& s, Rect pos, Rect uv, Color c) {
  g.AddQuad(s.texture.get(), pos, uv, c);
}

void UISprite::FillSliced(UIGeometry& g, const AtlasSprite& s, Rect pos, Rect uv, Color c) {
  // Borders shrink together when the widget is smaller than they are.
  // Borders are image pixels; on screen they take their size in UI units.
  const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
  float bl = s.border.left / ppu, br = s.border.right / ppu, bb = s.border.bottom / ppu, bt = s.border.top / ppu;
  if (bl + br > pos.width && bl + br > 0) {
    // Borders of 30 and 30 in a widget 40 wide give k = 2/3, so each becomes 20 and the middle
    // column has no width.
    const float k = pos.width / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > pos.height && bb + bt > 0) {
    const float k = pos.height / (bb + bt);
    bb *= k;
    bt *= k;
  }
  const float pw = static_cast<float>(std::max(s.texture->width(), 1));
  const float ph = static_cast<float>(std::max(s.texture->height(), 1));
  const float xs[4] = {pos.x, pos.x + bl, pos.x + pos.width - br, pos.x + pos.width};
  const float ys[4] = {pos.y, pos.y + bb, pos.y + pos.height - bt, pos.y + pos.height};
  // These use the full border in texture pixels, even when the drawn border was shrunk, so a tight
  // corner is squeezed and not cut off.
  const float us[4] = {uv.x, uv.x + s.border.left / pw, uv.x + uv.width - s.border.right / pw, uv.x + uv.width};
  // v runs down: the bottom of the sprite is the largest v.
  const float vs[4] = {uv.y + uv.height, uv.y + uv.height - s.border.bottom / ph, uv.y + s.border.top / ph, uv.y};
  const Texture* tex = s.texture.get();
  for (int yi = 0; yi < 3; ++yi)
    for (int xi = 0; xi < 3; ++xi) {
      if (xi == 1 && yi == 1 && !fillCenter) continue;
      // Columns and rows that shrank to nothing are skipped, as they would only add empty quads.
      if (xs[xi + 1] - xs[xi] <= 0 || ys[yi + 1] - ys[yi] <= 0) continue;
      const Vertex v[4] = {{xs[xi], ys[yi], us[xi], vs[yi], c},
                           {xs[xi], ys[yi + 1], us[xi], vs[yi + 1], c},
                           {xs[xi + 1], ys[yi + 1], us[xi + 1], vs[yi + 1], c},
                           {xs[xi + 1], ys[yi], us[xi + 1], vs[yi], c}};
      g.AddQuad(tex, v);
    }
}

void UISprite::FillTiled(UIGeometry& g, const AtlasSprite& s, Rect pos, Rect uv, Color c) {
  const float tw = s.size().x, th = s.size().y;
  // A tile size of zero would never advance the loops below, and a tiny one would produce a flood
  // of quads.
  if (tw < 1 || th < 1) return;
  // Tiles start at the bottom left; the last row and column are cut short.
  for (float y = pos.y; y < pos.y + pos.height - 1e-3f; y += th) {
    const float h = std::min(th, pos.y + pos.height - y);
    for (float x = pos.x; x < pos.x + pos.width - 1e-3f; x += tw) {
      const float w = std::min(tw, pos.x + pos.width - x);
      // A cut tile keeps its left and bottom part. With h a quarter of th, v starts three quarters
      // of the way down, because the bottom of the image has the largest v.
      const Rect part{uv.x, uv.y + uv.height * (1 - h / th), uv.width * (w / tw), uv.height * (h / th)};
      g.AddQuad(s.texture.get(), Rect{x, y, w, h}, part, c);
    }
  }
}

void UITexture::MakePixelPerfect() {
  // Only the part shown counts: a texture 256 wide with uvRect.width 0.5 gives a widget 128 wide.
  if (texture_)
    SetDimensions(static_cast<int>(std::lround(texture_->width() * uvRect.width)),
                  static_cast<int>(std::lround(texture_->height() * uvRect.height)));
}

void UITexture::OnFill(UIGeometry& g) {
  if (!texture_ || width_ <= 0 || height_ <= 0) return;
  const Color c = finalColor();
  if (c.a <= 0) return;
  g.AddQuad(texture_.get(), localRect(), uvRect, c);
}

}  // namespace engine

#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_json.h"

namespace engine {
namespace {
template <class Image>
TypeRegistration<Image>& WithMaterial(TypeRegistration<Image>& r) {
  // Hands back the registration it was given, so the sprite and texture registrations below can go
  // on chaining their own fields.
  return r
      .Field("shader", [](Image& i, const nlohmann::json& j) {
        if (j.is_string()) i.SetShader(j.get<std::string>());
      })
      .Field("blend", [](Image& i, const nlohmann::json& j) {
        // ReadEnum writes into a variable, so the current blend is copied out and the result goes
        // back through SetBlend.
        BlendMode blend = i.blend();
        ui_json::ReadEnum(j, blend, {"Alpha", "Additive"});
        i.SetBlend(blend);
      });
}
}  // namespace

CARDSTEAD_REGISTER(WithMaterial(Register<UISprite>("UISprite").Inherits<UIWidget>())
                       .Field("atlas", [](UISprite& s, const nlohmann::json& j) {
                         // Without a current Resources, or with a value that is not a string, the
                         // atlas is left as it was.
                         if (auto* res = Resources::current(); res && j.is_string()) s.SetAtlas(res->Load<Atlas>(j.get<std::string>()));
                       })
                       .Field("sprite", [](UISprite& s, const nlohmann::json& j) {
                         if (j.is_string()) s.SetSprite(j.get<std::string>());
                       })
                       .Field("spriteType", [](UISprite& s, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, s.type, {"Simple", "Sliced", "Tiled", "Filled"});
                       })
                       .Field("fillDirection", [](UISprite& s, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, s.fillDirection, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
                       })
                       .Field("fillAmount", &UISprite::fillAmount)
                       .Field("invert", &UISprite::invert)
                       .Field("fillCenter", &UISprite::fillCenter)
                       .Method("MakePixelPerfect", &UISprite::MakePixelPerfect));
CARDSTEAD_REGISTER(WithMaterial(Register<UITexture>("UITexture").Inherits<UIWidget>())
                       .Field("uvRect", [](UITexture& t, const nlohmann::json& j) {
                         // All four entries are checked first, because get<float> throws on a
                         // value such as a string; any other shape leaves uvRect untouched.
                         if (j.is_array() && j.size() == 4 && j[0].is_number() && j[1].is_number() &&
                             j[2].is_number() && j[3].is_number())
                           t.uvRect = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
                       })
                       .Field("texture", [](UITexture& t, const nlohmann::json& j) {
                         if (auto* res = Resources::current(); res && j.is_string()) t.SetTexture(res->Load<Texture>(j.get<std::string>()));
                       })
                       .Method("MakePixelPerfect", &UITexture::MakePixelPerfect));
}  // namespace engine

namespace engine {
// Referenced from the root so this file's registrations are linked wherever the UI is.
void LinkUiSprite() {}
}  // namespace engine
