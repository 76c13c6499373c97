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
// A page read from a file may hold only its size until its pixels are first wanted, and may give
// its pixels back while nothing draws it (they are read again from the file when next wanted).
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
  // A PNG whose header is read now and whose pixels are decoded when first wanted (other images
  // decode at once); null when the header does not read. A body that then fails to decode is
  // logged once and leaves the texture without pixels (nothing of it is drawn).
  static std::shared_ptr<Texture> FromFileWhenDrawn(const std::filesystem::path& file);

  // Nothing is left to decode: the pixels are in memory, or have no file to come from.
  bool decoded() const { return surface_ != nullptr || !canReload(); }
  // Gives back the CPU pixels of a file texture whose pixels never changed; false when it keeps
  // them (nothing to give back, or the file is its only source no longer).
  bool ReleasePixels() const;
  // Marks the texture as in use by this frame's drawing.
  void MarkInUse() const { lastUse_ = FrameCounter(); }
  // Ends a frame: file textures not in use in this frame and the `idleFrames` - 1 before it give
  // back their pixels and their device copies. Answers how many did.
  static int ReleaseIdle(uint64_t idleFrames);

  int width() const { return width_; }
  int height() const { return height_; }
  Color PixelAt(int x, int y) const;
  // Replaces a rectangle of pixels (glyph pages grow this way); the device re-uploads.
  void Update(int x, int y, int w, int h, const uint8_t* rgba);
  // Changed by every change of the pixels; no two textures share a version, so a texture and its
  // version name one picture even when a freed texture's address is reused.
  uint64_t version() const { return version_; }
  // The pixels, decoded now if they are not in memory; null when they do not decode.
  SDL_Surface* surface() const;

  // Cache slot for the render device's copy; the device that filled it frees it.
  mutable void* deviceTexture = nullptr;
  mutable uint64_t deviceVersion = 0;
  mutable void* deviceOwner = nullptr;

 private:
  Texture() = default;
  // Takes `loaded` (null: the decoder failed) and converts it to RGBA.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& what);
  bool canReload() const { return !file_.empty() && !failed_; }
  static uint64_t& FrameCounter();
  mutable SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  std::filesystem::path file_;   // empty: the pixels have no other source
  mutable bool failed_ = false;  // the file's body did not decode; not tried again
  mutable uint64_t lastUse_ = 0;
  static uint64_t NextVersion();
  uint64_t version_ = NextVersion();
};

}  // namespace engine
