#include "engine/render/texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {
uint8_t* Row(SDL_Surface* s, int y) { return static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch; }
}  // namespace

Texture::~Texture() {
  RenderDevice::ReleaseDeviceTexture(*this);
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
  std::shared_ptr<Texture> texture(new Texture());
  texture->surface_ = rgba;
  texture->width_ = rgba->w;
  texture->height_ = rgba->h;
  return texture;
}

std::shared_ptr<Texture> Texture::LoadResource(Resources& resources, std::string_view path) {
  auto file = resources.Locate(path, {".png", ""});
  if (!file) return nullptr;
  return FromFile(*file);
}

Color Texture::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const uint8_t* p = Row(surface_, y) + x * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::Update(int x, int y, int w, int h, const uint8_t* rgba) {
  if (!surface_ || !rgba || w <= 0 || h <= 0) return;
  // Clip to the image; the source keeps its own row length.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0; row < y1; ++row) {
    const uint8_t* src = rgba + (static_cast<size_t>(row - y) * w + (x0 - x)) * 4;
    std::memcpy(Row(surface_, row) + x0 * 4, src, static_cast<size_t>(x1 - x0) * 4);
  }
  version_ = NextVersion();
}

uint64_t Texture::NextVersion() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
