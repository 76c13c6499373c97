#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "engine/render/atlas.h"
#include "engine/ui/ui_widget.h"

namespace engine {

// The material an image draws with, named as templates name it ("shader"). The additive material
// adds the image's light to what lies below (glows, sparks); any other name, or none, draws with
// straight alpha. Templates may also say "blend": "Additive" or "Alpha".
class UIImageMaterial {
 public:
  static constexpr const char* kAdditiveShader = "Unlit/Transparent Colored Additive";
  const std::string& shader() const { return shader_; }
  void SetShader(std::string name) {
    shader_ = std::move(name);
    blend_ = shader_ == kAdditiveShader ? BlendMode::Additive : BlendMode::Alpha;
  }
  BlendMode blend() const { return blend_; }
  void SetBlend(BlendMode blend) { SetShader(blend == BlendMode::Additive ? kAdditiveShader : ""); }

 private:
  std::string shader_;
  BlendMode blend_ = BlendMode::Alpha;
};

// A widget that draws one sprite of an atlas.
class UISprite : public UIWidget, public UIImageMaterial {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Type type = Type::Simple;
  FillDirection fillDirection = FillDirection::Radial360;
  float fillAmount = 1;  // 0..1
  bool invert = false;   // fill from the other end (right, top, counter-clockwise)
  bool fillCenter = true;
  // A vertical gradient over the widget, multiplying its colour: bottom, then top.
  std::optional<std::pair<Color, Color>> gradient;

  const std::shared_ptr<const Atlas>& atlas() const { return atlas_; }
  void SetAtlas(std::shared_ptr<const Atlas> atlas) {
    atlas_ = std::move(atlas);
    found_ = false;
  }
  const std::string& spriteName() const { return spriteName_; }
  // The name is kept even when the atlas has no such sprite; nothing is drawn then.
  void SetSprite(std::string name) {
    spriteName_ = std::move(name);
    found_ = false;
  }
  const AtlasSprite* sprite() const {
    // Looked up once per atlas and name; an atlas never changes once loaded.
    if (!found_) {
      sprite_ = atlas_ ? atlas_->Find(spriteName_) : nullptr;
      found_ = true;
    }
    return sprite_;
  }
  bool isValid() const { return sprite() != nullptr; }

  // The sprite's native size in UI units.
  void MakePixelPerfect();

  void OnFill(UIGeometry& geometry) override;
  bool drawsSomething() const override { return true; }
  BlendMode blendMode() const override { return blend(); }

 private:
  void FillSimple(UIGeometry& g, const AtlasSprite& s, Rect pos, Rect uv, Color c);
  void FillSliced(UIGeometry& g, const AtlasSprite& s, Rect pos, Rect uv, Color c);
  void FillTiled(UIGeometry& g, const AtlasSprite& s, Rect pos, Rect uv, Color c);
  void ApplyGradient(UIGeometry& g, const std::vector<size_t>& before, Rect pos) const;

  std::shared_ptr<const Atlas> atlas_;
  std::string spriteName_;
  mutable const AtlasSprite* sprite_ = nullptr;
  mutable bool found_ = false;
};

// A widget that draws a whole texture (or the uvRect part of it).
class UITexture : public UIWidget, public UIImageMaterial {
 public:
  Rect uvRect{0, 0, 1, 1};

  const std::shared_ptr<const Texture>& mainTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
  void MakePixelPerfect();

  void OnFill(UIGeometry& geometry) override;
  bool drawsSomething() const override { return true; }
  BlendMode blendMode() const override { return blend(); }

 private:
  std::shared_ptr<const Texture> texture_;
};

// Filled-sprite geometry shared by sprites and textures: the part of `pos` that a fill of
// `amount` covers, with texture coordinates mapped linearly from `uv`.
void AddFilledGeometry(UIGeometry& g, const Texture* texture, Rect pos, Rect uv, Color c,
                       UISprite::FillDirection direction, float amount, bool invert);

}  // namespace engine
