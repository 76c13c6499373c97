/*
 * Turns a sprite, its draw mode and its transform into textured screen triangles appended to a
 * shared vertex list. Fields loaded from JSON set the look, and the sprite is looked up once both
 * its atlas and its name are known. AppendGeometry takes the local bounds, cuts them into one,
 * nine or many cells, projects each cell's corners through the camera and drops the result if it
 * misses the viewport. Enabled renderers stand in one list of unowned pointers, which the
 * destructor also clears of its own entry.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
std::vector<SpriteRenderer*>& LiveSpriteRenderers() {
  static std::vector<SpriteRenderer*> live;
  return live;
}

// One axis of a nine-slice: the source cut points in pixels and the local cut points.
struct Cuts {
  // Four points bound three cells: low border, middle, high border. Cell i runs from point i to
  // point i + 1 in both arrays.
  float src[4];
  float dst[4];
};

// With a length of 10 and borders of 8 and 12, k is 0.5, the borders become 4 and 6, and the
// middle has no room left. The source cuts stay as they are, so the border art is squeezed, not
// cropped.
Cuts Axis(float srcStart, float srcLength, float lowInset, float highInset, float dstStart, float dstLength, float pixelsToLocal) {
  float low = lowInset * pixelsToLocal, high = highInset * pixelsToLocal;
  // Borders wider than the size shrink together rather than overlap.
  if (low + high > dstLength && low + high > 0) {
    const float k = dstLength / (low + high);
    low *= k, high *= k;
  }
  return {{srcStart, srcStart + lowInset, srcStart + srcLength - highInset, srcStart + srcLength},
          {dstStart, dstStart + low, dstStart + dstLength - high, dstStart + dstLength}};
}
}  // namespace

SpriteRenderer::~SpriteRenderer() { std::erase(LiveSpriteRenderers(), this); }

void SpriteRenderer::OnEnable() {
  // One entry per renderer, even if it is enabled twice.
  if (std::find(LiveSpriteRenderers().begin(), LiveSpriteRenderers().end(), this) == LiveSpriteRenderers().end()) LiveSpriteRenderers().push_back(this);
}

void SpriteRenderer::OnDisable() { std::erase(LiveSpriteRenderers(), this); }

const std::vector<SpriteRenderer*>& SpriteRenderer::active() { return LiveSpriteRenderers(); }

void SpriteRenderer::SetSprite(const AtlasSprite* sprite) {
  // The sprite is copied into the renderer; null leaves it with none.
  if (sprite)
    sprite_ = *sprite;
  else
    sprite_.reset();
}

bool SpriteRenderer::SetSprite(std::string_view atlasPath, std::string_view spriteName) {
  // Cleared before the lookup, so a failure leaves no sprite instead of the previous one.
  sprite_.reset();
  Resources* resources = Resources::current();
  auto atlas = resources ? resources->Load<Atlas>(atlasPath) : nullptr;
  const AtlasSprite* found = atlas ? atlas->Find(spriteName) : nullptr;
  if (!found) {
    Log::Warning("sprite " + std::string(spriteName) + " not found in atlas " + std::string(atlasPath));
    return false;
  }
  sprite_ = *found;
  return true;
}

void SpriteRenderer::ResolveNamedSprite() {
  // Waits for both names, so the atlas and sprite fields may load in either order.
  if (!atlasPath_.empty() && !spriteName_.empty()) SetSprite(atlasPath_, spriteName_);
}

Vector2 SpriteRenderer::nativeSize() const {
  if (!sprite_) return Vector2::zero();
  return sprite_->size() / kUIUnitsPerWorldUnit;
}

Rect SpriteRenderer::localBounds() const {
  if (!sprite_) return {};
  // The set size counts only outside Simple mode and when at least one side is positive. If just
  // one side is positive it is still used, and AppendGeometry then draws nothing.
  const Vector2 s = drawMode_ == SpriteDrawMode::Simple || (size_.x <= 0 && size_.y <= 0) ? nativeSize() : size_;
  // The pivot lies at the local origin: a 2 x 4 sprite with pivot (0.5, 0.5) starts at (-1, -2).
  return {-sprite_->pivot.x * s.x, -sprite_->pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::AppendGeometry(const Camera& camera, std::vector<Vertex>& out) const {
  if (!sprite_ || !sprite_->texture || color_.a <= 0) return;
  const AtlasSprite& sp = *sprite_;
  const Rect bounds = localBounds();
  if (bounds.width <= 0 || bounds.height <= 0) return;
  const float texW = static_cast<float>(sp.texture->width()), texH = static_cast<float>(sp.texture->height());
  const float pixelsToLocal = 1.0f / (sp.pixelsPerUnit * kUIUnitsPerWorldUnit);
  const Transform& t = transform();
  // Mirrors about the local origin, which is the pivot, so a sprite with an off-centre pivot flips
  // over to the other side of it.
  const float mx = flipX_ ? -1.0f : 1.0f, my = flipY_ ? -1.0f : 1.0f;

  // Screen position of a local point; local y grows up, image rows grow down.
  auto screen = [&](float x, float y) { return camera.WorldToScreenPoint(t.TransformPoint({x * mx, y * my, 0})); };
  // Marks where this sprite's vertices begin, so the viewport test below can remove them without
  // touching what others appended.
  const size_t first = out.size();
  // srcX/srcY: pixels from the sprite's left and bottom edges.
  auto cell = [&](float x0, float y0, float x1, float y1, float sx0, float sy0, float sx1, float sy1) {
    // Drops empty cells, such as a nine-slice border of zero width or a middle squeezed to
    // nothing.
    if (x1 <= x0 || y1 <= y0) return;
    const float u0 = (sp.rect.x + sx0) / texW, u1 = (sp.rect.x + sx1) / texW;
    // Source heights count from the bottom, texture rows from the top. For a rect at y 10, 20
    // high, in a texture 100 high, the bottom edge gives 0.3 and the top edge 0.1.
    const float v0 = (sp.rect.y + sp.rect.height - sy0) / texH, v1 = (sp.rect.y + sp.rect.height - sy1) / texH;
    const Vector3 bl = screen(x0, y0), br = screen(x1, y0), tr = screen(x1, y1), tl = screen(x0, y1);
    const Vertex q[6] = {{tl.x, tl.y, u0, v1, color_}, {tr.x, tr.y, u1, v1, color_}, {br.x, br.y, u1, v0, color_},
                         {tl.x, tl.y, u0, v1, color_}, {br.x, br.y, u1, v0, color_}, {bl.x, bl.y, u0, v0, color_}};
    out.insert(out.end(), q, q + 6);
  };

  const float x0 = bounds.x, y0 = bounds.y, w = bounds.width, h = bounds.height;
  // A sprite without slices falls through to the single stretched quad, even in Sliced mode.
  if (drawMode_ == SpriteDrawMode::Sliced && sp.sliced()) {
    const Cuts cx = Axis(0, sp.rect.width, sp.border.left, sp.border.right, x0, w, pixelsToLocal);
    const Cuts cy = Axis(0, sp.rect.height, sp.border.bottom, sp.border.top, y0, h, pixelsToLocal);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        cell(cx.dst[col], cy.dst[row], cx.dst[col + 1], cy.dst[row + 1], cx.src[col], cy.src[row], cx.src[col + 1],
             cy.src[row + 1]);
  } else if (drawMode_ == SpriteDrawMode::Tiled) {
    // Whole tiles from the bottom left; the last row and column are cut to fit.
    const float tileW = sp.rect.width * pixelsToLocal, tileH = sp.rect.height * pixelsToLocal;
    // A sliver left by rounding is no tile.
    const int columns = static_cast<int>(std::ceil(w / tileW - 1e-3f)), rows = static_cast<int>(std::ceil(h / tileH - 1e-3f));
    // Too many tiles draw nothing at all, not a part of them. The product is taken in 64 bits so
    // that it cannot overflow before the comparison.
    if (columns <= 0 || rows <= 0 || static_cast<int64_t>(columns) * rows > 4096) return;
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < columns; ++col) {
        const float tx = col * tileW, ty = row * tileH;
        // At 2.5 tiles wide the third column is half a tile. For a 64 pixel sprite that is 32
        // source pixels, sampled from 0.5 to 31.5. The max below keeps a cut narrower than one
        // pixel from running backwards.
        const float cw = std::min(tileW, w - tx), ch = std::min(tileH, h - ty);
        // Half a texel in from the tile's edges, so filtering never reaches past the tile and
        // the joins stay invisible.
        cell(x0 + tx, y0 + ty, x0 + tx + cw, y0 + ty + ch, 0.5f, 0.5f, std::max(0.5f, cw / pixelsToLocal - 0.5f),
             std::max(0.5f, ch / pixelsToLocal - 0.5f));
      }
  } else {
    cell(x0, y0, x0 + w, y0 + h, 0, 0, sp.rect.width, sp.rect.height);
  }

  // Nothing of it in the viewport: drop it.
  const Rect view = camera.pixelRect();
  // The box starts inside out, so the first vertex sets all four sides; with no vertices the test
  // below holds and the resize changes nothing.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (size_t i = first; i < out.size(); ++i) {
    minX = std::min(minX, out[i].x), maxX = std::max(maxX, out[i].x);
    minY = std::min(minY, out[i].y), maxY = std::max(maxY, out[i].y);
  }
  // Tests the bounding box, so a rotated sprite may stay though only its box's corner reaches the
  // view. One that just touches the edge stays too.
  if (maxX < view.x || minX > view.x + view.width || maxY < view.y || minY > view.y + view.height) out.resize(first);
}

// A value of the wrong type leaves its setting unchanged; only colour and size log a warning about
// it.
struct SpriteRendererFields {
  static void Register() {
    engine::Register<SpriteRenderer>("SpriteRenderer")
        .Field("atlas", [](SpriteRenderer& s, const nlohmann::json& j) {
          if (!j.is_string()) return;
          s.atlasPath_ = j.get<std::string>();
          s.ResolveNamedSprite();
        })
        .Field("sprite", [](SpriteRenderer& s, const nlohmann::json& j) {
          if (!j.is_string()) return;
          s.spriteName_ = j.get<std::string>();
          s.ResolveNamedSprite();
        })
        .Field("color", [](SpriteRenderer& s, const nlohmann::json& j) {
          // The conversion throws before SetColor is called, so a bad value keeps the current
          // colour.
          try {
            s.SetColor(j.get<Color>());
          } catch (const std::exception&) {
            Log::Warning("SpriteRenderer: bad color " + j.dump());
          }
        })
        .Field("flipX", [](SpriteRenderer& s, const nlohmann::json& j) {
          if (j.is_boolean()) s.SetFlipX(j.get<bool>());
        })
        .Field("flipY", [](SpriteRenderer& s, const nlohmann::json& j) {
          if (j.is_boolean()) s.SetFlipY(j.get<bool>());
        })
        .Field("sortingOrder", [](SpriteRenderer& s, const nlohmann::json& j) {
          if (j.is_number_integer()) s.SetSortingOrder(j.get<int>());
        })
        .Field("drawMode", [](SpriteRenderer& s, const nlohmann::json& j) {
          static const std::pair<const char*, SpriteDrawMode> kModes[] = {
              {"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}};
          // Takes a name or its index in the table: "Sliced" and 1 mean the same. Anything else
          // matches no entry and keeps the mode.
          for (int i = 0; i < 3; ++i)
            if ((j.is_string() && j.get<std::string>() == kModes[i].first) || (j.is_number_integer() && j.get<int>() == i))
              s.SetDrawMode(kModes[i].second);
        })
        .Field("size", [](SpriteRenderer& s, const nlohmann::json& j) {
          try {
            s.SetSize(j.get<Vector2>());
          } catch (const std::exception&) {
            Log::Warning("SpriteRenderer: bad size " + j.dump());
          }
        });
  }
};

CARDSTEAD_REGISTER(SpriteRendererFields::Register());

}  // namespace engine
