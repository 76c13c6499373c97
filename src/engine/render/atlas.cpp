/*
 * Builds a sprite atlas from a JSON description and one texture. LoadResource reads the
 * description, finds the image relative to its folder and passes both to FromJson, which checks
 * each sprite's rectangle against the real image size. Bad sprites are skipped with a warning,
 * while a description or texture that cannot be used gives a null atlas.
 */
#include "engine/render/atlas.h"
#include "engine/core/json_util.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// A missing key and a value of another kind are treated alike, so callers choose a fallback that
// is either usable or sure to fail their next check.
float Number(const nlohmann::json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Two or four numbers; anything else keeps the default.
template <size_t N>
bool Numbers(const nlohmann::json& j, const char* key, float (&out)[N]) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != N) return false;
  for (size_t i = 0; i < N; ++i) {
    if (!(*it)[i].is_number()) return false;
    out[i] = (*it)[i].get<float>();
  }
  return true;
}
}  // namespace

std::shared_ptr<Atlas> Atlas::FromJson(const nlohmann::json& json, std::shared_ptr<const Texture> texture, std::string name) {
  if (!json.is_object() || !texture) return nullptr;
  auto atlas = std::make_shared<Atlas>();
  atlas->name_ = std::move(name);
  atlas->texture_ = std::move(texture);
  const float ppu = Number(json, "pixelsPerUnit", 1);
  // Zero or a negative value falls back to 1.
  atlas->pixelsPerUnit_ = ppu > 0 ? ppu : 1;
  const float texW = static_cast<float>(atlas->texture_->width()), texH = static_cast<float>(atlas->texture_->height());
  // An atlas that states no size is compared with the image itself and does not warn. A mismatch
  // is only reported; the checks below go by the image's real size.
  if (Number(json, "width", texW) != texW || Number(json, "height", texH) != texH)
    Log::Warning("atlas " + atlas->name_ + ": image is " + std::to_string(atlas->texture_->width()) + "x" +
                 std::to_string(atlas->texture_->height()) + ", not the size the atlas states");

  auto sprites = json.find("sprites");
  // A missing sprite list still gives a valid atlas, only an empty one, unlike the null returned
  // above.
  if (sprites == json.end() || !sprites->is_object()) {
    Log::Warning("atlas " + atlas->name_ + " lists no sprites");
    return atlas;
  }
  for (const auto& [spriteName, entry] : sprites->items()) {
    AtlasSprite sprite;
    sprite.name = spriteName;
    sprite.texture = atlas->texture_;
    sprite.pixelsPerUnit = atlas->pixelsPerUnit_;
    const bool hasRect = entry.is_object() && entry.contains("x") && entry.contains("y") && entry.contains("w") && entry.contains("h");
    // The fallbacks make a value of the wrong kind fail the next test: -1 is outside the image and
    // a width or height of 0 is rejected.
    if (hasRect) sprite.rect = {Number(entry, "x", -1), Number(entry, "y", -1), Number(entry, "w", 0), Number(entry, "h", 0)};
    const Rect& r = sprite.rect;
    // A rectangle may end exactly at the image edge: in an image 256 wide, x 200 with w 56 passes
    // and w 57 is skipped.
    if (!hasRect || r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > texW || r.y + r.height > texH) {
      Log::Warning("atlas " + atlas->name_ + ": sprite " + spriteName + " has no rectangle inside the image; skipped");
      continue;
    }
    float pivot[2] = {0.5f, 0.5f};
    Numbers(entry, "pivot", pivot);
    sprite.pivot = {pivot[0], pivot[1]};
    float border[4] = {0, 0, 0, 0};
    if (Numbers(entry, "border", border)) {
      auto inset = [](float v, float limit) { return Mathf::Clamp(v, 0.0f, limit); };
      // Entries 0 and 2 are limited by the width and 1 and 3 by the height, each by itself: 40 on
      // a sprite 32 wide becomes 32.
      sprite.border = {inset(border[0], r.width), inset(border[1], r.height), inset(border[2], r.width), inset(border[3], r.height)};
    }
    atlas->sprites_.emplace(spriteName, std::move(sprite));
  }
  return atlas;
}

std::shared_ptr<Atlas> Atlas::LoadResource(Resources& resources, std::string_view path) {
  auto file = resources.Locate(path, {".json"});
  if (!file) return nullptr;
  auto text = resources.ReadFile(path, {".json"});
  // A failed read becomes a null JSON value, so the object check below handles it together with a
  // malformed file.
  auto json = text ? engine::ParseJson(*text) : nlohmann::json();
  if (!json.is_object()) {
    Log::Error("atlas " + std::string(path) + " is not a JSON object");
    return nullptr;
  }
  // The image sits next to the description; "image" is the format's key, "texture" an older one.
  std::string image;
  // The first key that holds a string wins, so "texture" is used only if "image" is missing or not
  // a string.
  for (const char* key : {"image", "texture"})
    if (json.contains(key) && json[key].is_string()) {
      image = json[key].get<std::string>();
      break;
    }
  const std::filesystem::path imagePath(image);
  bool inside = !image.empty() && imagePath.is_relative();
  // A ".." in any position is refused, so "a/../b.png" fails as "../b.png" does, while
  // "pages/a.png" is accepted.
  for (const auto& part : imagePath) inside = inside && part != "..";
  if (!inside) {
    Log::Error("atlas " + std::string(path) + " names no image beside it");
    return nullptr;
  }
  // Pages are decoded when first drawn: a scene loads far more art than its first frame shows.
  auto texture = Texture::FromFileWhenDrawn(file->parent_path() / imagePath);
  if (!texture) {
    Log::Error("atlas " + std::string(path) + ": image " + image + " does not load");
    return nullptr;
  }
  return FromJson(json, std::move(texture), std::string(path));
}

// The result points into the atlas's own storage, so it must not be used after the atlas is gone.
// An unknown name gives null.
const AtlasSprite* Atlas::Find(std::string_view spriteName) const {
  auto it = sprites_.find(spriteName);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
