#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace engine {

class Resources;

// An image: a CPU copy of its RGBA pixels, uploaded to the render device when drawn.
class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // "Cards/Card1001" loads Cards/Card1001.png from the resource roots.
  static std::shared_ptr<Texture> LoadResource(Resources& resources, std::string_view path);
  // Straight RGBA bytes, 4 per pixel, rows top to bottom.
  static std::shared_ptr<Texture> FromRGBA(int width, int height, const uint8_t* rgba);
  static std::shared_ptr<Texture> Blank(int width, int height);
  // A PNG (or another image SDL_image reads) by file path; null when it does not load.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);
  // An encoded image (PNG, JPEG ...) held in memory; null when it does not decode.
  static std::shared_ptr<Texture> FromBytes(const void* data, size_t size);

  int width() const { return width_; }
  int height() const { return height_; }
  Color PixelAt(int x, int y) const;
  // Replaces a rectangle of pixels (glyph pages grow this way); the device re-uploads.
  void Update(int x, int y, int w, int h, const uint8_t* rgba);
  // Changed by every change of the pixels; no two textures share a version, so a texture and its
  // version name one picture even when a freed texture's address is reused.
  uint64_t version() const { return version_; }
  SDL_Surface* surface() const { return surface_; }

  // Cache slot for the render device's copy; the device that filled it frees it.
  mutable void* deviceTexture = nullptr;
  mutable uint64_t deviceVersion = 0;
  mutable void* deviceOwner = nullptr;

 private:
  Texture() = default;
  // Takes `loaded` (null: the decoder failed) and converts it to RGBA.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& what);
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  static uint64_t NextVersion();
  uint64_t version_ = NextVersion();
};

}  // namespace engine
