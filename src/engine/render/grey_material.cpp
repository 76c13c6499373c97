/*
 * Blends a picture's colours towards grey on the CPU and keeps each result in a cache shared by
 * the whole process. A request first drops entries whose source has expired, then looks up source,
 * version and rounded amount, and reads pixels just on a miss. The source itself comes back when
 * no grey is asked for or its surface cannot be had or locked.
 */
#include "engine/render/grey_material.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Key {
  const Texture* source;
  uint64_t version;
  int amount;  // in 1/100
  bool operator<(const Key& o) const { return std::tie(source, version, amount) < std::tie(o.source, o.version, o.amount); }
};

struct Entry {
  std::weak_ptr<const Texture> source;
  std::shared_ptr<const Texture> grey;
};

std::map<Key, Entry>& Cache() {
  static std::map<Key, Entry> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const Texture> GreyMaterial(const std::shared_ptr<const Texture>& source, float effectAmount) {
  if (!source || !(effectAmount > 0)) return source;
  const float amount = std::min(1.0f, effectAmount);
  // Rounding to hundredths lets a fade share textures: 0.5 and 0.504 both give 50, and the first
  // one asked for is answered to both.
  const Key key{source.get(), source->version(), static_cast<int>(std::lround(amount * 100))};
  auto& cache = Cache();
  // Entries of sources that are gone are dropped, so a reused address never answers an old picture.
  for (auto it = cache.begin(); it != cache.end();) it = it->second.source.expired() ? cache.erase(it) : std::next(it);
  if (auto it = cache.find(key); it != cache.end()) return it->second.grey;
  SDL_Surface* s = source->surface();
  if (!s || SDL_LockSurface(s) != 0) return source;
  const int w = source->width(), h = source->height();
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = row + x * 4;
      uint8_t* q = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const float lum = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
      // Pure red has lum 76.2: at amount 1 all three channels become 76, at 0.5 they are 166, 38
      // and 38.
      for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>(std::lround(p[c] + (lum - p[c]) * amount));
      q[3] = p[3];
    }
  }
  SDL_UnlockSurface(s);
  std::shared_ptr<const Texture> grey = Texture::FromRGBA(w, h, rgba.data());
  cache[key] = {source, grey};
  return grey;
}

}  // namespace engine
