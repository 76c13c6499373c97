#include "engine/render/texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {
uint8_t* Row(SDL_Surface* s, int y) { return static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch; }

// Textures that can read their pixels again from their file. Never destroyed: textures held by
// other statics die after it at exit.
std::unordered_set<const Texture*>& FileTextures() {
  static auto* live = new std::unordered_set<const Texture*>();
  return *live;
}

// The loaded surface as straight RGBA (`loaded` is taken); null, logged, when it is not there.
SDL_Surface* ToRGBA(SDL_Surface* loaded, const std::string& what) {
  if (!loaded) {
    Log::Warning("texture: cannot read " + what + ": " + IMG_GetError());
    return nullptr;
  }
  // A decoded RGBA image is kept as it came: converting it to its own format only copied it.
  const bool asIs = loaded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(loaded);
  SDL_Surface* rgba = asIs ? loaded : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba != loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning("texture: cannot convert " + what + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
  return rgba;
}

// A PNG's size from its signature and IHDR chunk: nullopt when the file is no PNG (or cannot be
// opened), {0, 0} when its header is cut short or out of range.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char head[24] = {};
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(head), sizeof head);
  const auto got = static_cast<size_t>(in.gcount());
  if (got < sizeof kSignature || std::memcmp(head, kSignature, sizeof kSignature) != 0) return std::nullopt;
  auto big = [&head](int at) {
    return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
           static_cast<uint32_t>(head[at + 2]) << 8 | head[at + 3];
  };
  // A page larger than this is no page of ours, and its decoded size would not fit an int.
  constexpr uint32_t kLargest = 16384;
  if (got < sizeof head || std::memcmp(head + 12, "IHDR", 4) != 0) return std::pair{0, 0};
  const uint32_t w = big(16), h = big(20);
  if (w == 0 || h == 0 || w > kLargest || h > kLargest) return std::pair{0, 0};
  return std::pair{static_cast<int>(w), static_cast<int>(h)};
}
}  // namespace

Texture::~Texture() {
  RenderDevice::ReleaseDeviceTexture(*this);
  FileTextures().erase(this);
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("texture: cannot make a surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  for (int y = 0; y < height; ++y) std::memset(Row(surface, y), 0, static_cast<size_t>(width) * 4);
  std::shared_ptr<Texture> texture(new Texture());
  texture->surface_ = surface;
  texture->width_ = width;
  texture->height_ = height;
  return texture;
}

std::shared_ptr<Texture> Texture::FromRGBA(int width, int height, const uint8_t* rgba) {
  auto texture = Blank(width, height);
  if (texture && rgba) texture->Update(0, 0, width, height, rgba);
  return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
  return FromSurface(IMG_Load(file.string().c_str()), file.string());
}

std::shared_ptr<Texture> Texture::FromBytes(const void* data, size_t size) {
  if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) return nullptr;
  SDL_RWops* in = SDL_RWFromConstMem(data, static_cast<int>(size));
  return FromSurface(in ? IMG_Load_RW(in, 1) : nullptr, "an image in memory");
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* loaded, const std::string& what) {
  SDL_Surface* rgba = ToRGBA(loaded, what);
  if (!rgba) return nullptr;
  std::shared_ptr<Texture> texture(new Texture());
  texture->surface_ = rgba;
  texture->width_ = rgba->w;
  texture->height_ = rgba->h;
  return texture;
}

std::shared_ptr<Texture> Texture::FromFileWhenDrawn(const std::filesystem::path& file) {
  const auto size = PngSize(file);
  if (!size) return FromFile(file);
  if (size->first == 0) {
    Log::Warning("texture: cannot read " + file.string() + ": its PNG header is cut short or out of range");
    return nullptr;
  }
  std::shared_ptr<Texture> texture(new Texture());
  texture->width_ = size->first;
  texture->height_ = size->second;
  texture->file_ = file;
  FileTextures().insert(texture.get());
  return texture;
}

std::shared_ptr<Texture> Texture::LoadResource(Resources& resources, std::string_view path) {
  auto file = resources.Locate(path, {".png", ""});
  if (!file) return nullptr;
  return FromFileWhenDrawn(*file);
}

SDL_Surface* Texture::surface() const {
  lastUse_ = FrameCounter();
  if (surface_ || !canReload()) return surface_;
  const std::string what = file_.string();
  SDL_Surface* rgba = ToRGBA(IMG_Load(what.c_str()), what);
  if (rgba && (rgba->w != width_ || rgba->h != height_)) {
    Log::Warning("texture: " + what + " decodes to " + std::to_string(rgba->w) + "x" + std::to_string(rgba->h) +
                 ", not the size its header gave");
    SDL_FreeSurface(rgba);
    rgba = nullptr;
  }
  failed_ = rgba == nullptr;  // logged once: not tried again
  surface_ = rgba;
  return surface_;
}

bool Texture::ReleasePixels() const {
  if (!surface_ || !canReload()) return false;
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
  return true;
}

uint64_t& Texture::FrameCounter() {
  static uint64_t frame = 1;
  return frame;
}

int Texture::ReleaseIdle(uint64_t idleFrames) {
  const uint64_t now = FrameCounter()++;
  int released = 0;
  for (const Texture* texture : FileTextures()) {
    if (now - texture->lastUse_ < idleFrames || !texture->canReload()) continue;
    if (!texture->surface_ && !texture->deviceOwner) continue;
    texture->ReleasePixels();
    RenderDevice::ReleaseDeviceTexture(*texture);
    ++released;
  }
#ifdef __GLIBC__
  // The pages are megabytes each; without a trim the allocator keeps their memory for itself.
  if (released > 0) malloc_trim(0);
#endif
  return released;
}

Color Texture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || !surface()) return Color::clear();
  const uint8_t* p = Row(surface_, y) + x * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::Update(int x, int y, int w, int h, const uint8_t* rgba) {
  if (!rgba || w <= 0 || h <= 0 || !surface()) return;
  // Clip to the image; the source keeps its own row length.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0; row < y1; ++row) {
    const uint8_t* src = rgba + (static_cast<size_t>(row - y) * w + (x0 - x)) * 4;
    std::memcpy(Row(surface_, row) + x0 * 4, src, static_cast<size_t>(x1 - x0) * 4);
  }
  // Changed pixels have no file to come from again.
  file_.clear();
  FileTextures().erase(this);
  version_ = NextVersion();
}

uint64_t Texture::NextVersion() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
