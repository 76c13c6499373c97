#include "engine/render/software_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "engine/render/row_workers.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// a * b / 255, rounded, for bytes.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
  const uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// Texels as they sit in memory; byte 3 is alpha whatever the machine's byte order.
inline uint32_t Load(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Per-byte a + (b - a) * f / 256, two bytes per multiply.
[[maybe_unused]] inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
  const uint32_t g = 256 - f;
  const uint32_t lo = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
  const uint32_t hi = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
  return lo | hi;
}

// Four neighbouring texels (top left, top right, bottom left, bottom right) weighted by
// wx, wy in 0..255 (/ 256) towards the right and the bottom.
inline uint32_t Filter(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t wx, uint32_t wy) {
#if defined(__SSE2__)
  // Bytes widened to 16 bits, both columns at once: top and bottom rows, then left and right.
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p00)), zero);
  const __m128i topR = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p01)), zero);
  const __m128i bottom = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p10)), zero);
  const __m128i bottomR = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p11)), zero);
  const __m128i up = _mm_unpacklo_epi64(top, topR), down = _mm_unpacklo_epi64(bottom, bottomR);
  const __m128i vy = _mm_set1_epi16(static_cast<short>(wy)), vy1 = _mm_set1_epi16(static_cast<short>(256 - wy));
  const __m128i column = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(up, vy1), _mm_mullo_epi16(down, vy)), 8);
  const __m128i vx = _mm_set1_epi16(static_cast<short>(wx)), vx1 = _mm_set1_epi16(static_cast<short>(256 - wx));
  const __m128i right = _mm_srli_si128(column, 8);
  const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(column, vx1), _mm_mullo_epi16(right, vx)), 8);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
#else
  return Lerp(Lerp(p00, p01, wx), Lerp(p10, p11, wx), wy);
#endif
}

// An attribute over the screen: value = at + dx * x + dy * y (pixel units).
struct Plane {
  float at = 0, dx = 0, dy = 0;
  float At(float x, float y) const { return at + dx * x + dy * y; }
};

struct Corner {
  float x, y;
  float attr[6];  // u, v in texels, r, g, b, a in 0..255
};

// Far enough off screen for anything real, near enough that edge products fit 64 bits.
constexpr float kFarthest = 4194304;

inline float SnapY(float y) { return std::clamp(std::round(y), -kFarthest, kFarthest); }

Corner Snap(const Vertex& v, float tw, float th) {
  return {std::clamp(std::round(v.x), -kFarthest, kFarthest), SnapY(v.y),
          {v.u * tw, v.v * th, Mathf::Clamp01(v.color.r) * 255, Mathf::Clamp01(v.color.g) * 255,
           Mathf::Clamp01(v.color.b) * 255, Mathf::Clamp01(v.color.a) * 255}};
}

// The texels one upright rectangle last gathered for a row, with where they came from.
struct RowTexels {
  std::vector<uint32_t>& texels;
  const uint8_t* texRow = nullptr;
  int32_t fu = 0;
  int count = 0;
};

// Everything one primitive needs to shade its pixels.
struct Shader {
  RowTexels* rowTexels = nullptr;  // upright rectangles: rows gathered once for the rows after
  bool plainOnly = false;          // no shortcuts: the reference the shortcuts are held to
  const TexturePixels* texture = nullptr;
  Plane attr[6];
  bool bilinear = false;
  bool flatColour = false;
  bool additive = false;
  uint8_t tint[4] = {255, 255, 255, 255};
};

bool Near(float a, float b, float eps) { return std::fabs(a - b) <= eps; }

Shader MakeShader(const TexturePixels* texture, const Corner& p0, const Corner& p1, const Corner& p2) {
  Shader s;
  s.texture = texture;
  const float x1 = p1.x - p0.x, y1 = p1.y - p0.y, x2 = p2.x - p0.x, y2 = p2.y - p0.y;
  const float area = x1 * y2 - x2 * y1;
  for (int k = 0; k < 6; ++k) {
    const float f1 = p1.attr[k] - p0.attr[k], f2 = p2.attr[k] - p0.attr[k];
    Plane& pl = s.attr[k];
    pl.dx = (f1 * y2 - f2 * y1) / area;
    pl.dy = (f2 * x1 - f1 * x2) / area;
    pl.at = p0.attr[k] - pl.dx * p0.x - pl.dy * p0.y;
  }
  s.flatColour = true;
  for (int k = 2; k < 6; ++k)
    if (!Near(p0.attr[k], p1.attr[k], 0.01f) || !Near(p0.attr[k], p2.attr[k], 0.01f)) s.flatColour = false;
  if (s.flatColour)
    for (int k = 0; k < 4; ++k) s.tint[k] = static_cast<uint8_t>(std::lround(p0.attr[k + 2]));
  if (texture) {
    // Shrunk images (card art at phone size) are filtered; at their own size or enlarged,
    // texels are copied whole, which keeps text and pixel art crisp.
    const Plane& u = s.attr[0];
    const Plane& v = s.attr[1];
    const float acrossX = std::sqrt(u.dx * u.dx + v.dx * v.dx), acrossY = std::sqrt(u.dy * u.dy + v.dy * v.dy);
    s.bilinear = acrossX > 1.05f || acrossY > 1.05f;
  }
  return s;
}

// To 16.16, rounded half away from zero.
inline int32_t Fixed(float f) {
  const float scaled = f * 65536.0f;
  return static_cast<int32_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
}

inline int Clamp(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

inline void Prefetch(const uint8_t* p) {
#if defined(__SSE2__)
  _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0);
#else
  (void)p;
#endif
}

// The texel at 16.16 coordinates (texel centres at whole numbers), blended from its four
// neighbours; coordinates past the edges take the edge texels.
inline uint32_t Bilinear(const uint8_t* tex, int pitch, int maxX, int maxY, int32_t fu, int32_t fv) {
  const int tx = fu >> 16, ty = fv >> 16;
  const uint32_t wx = (static_cast<uint32_t>(fu) >> 8) & 0xFF, wy = (static_cast<uint32_t>(fv) >> 8) & 0xFF;
  const int xa = Clamp(tx, maxX), xb = Clamp(tx + 1, maxX);
  const uint8_t* ra = tex + static_cast<ptrdiff_t>(Clamp(ty, maxY)) * pitch;
  const uint8_t* rb = tex + static_cast<ptrdiff_t>(Clamp(ty + 1, maxY)) * pitch;
  return Filter(Load(ra + xa * 4), Load(ra + xb * 4), Load(rb + xa * 4), Load(rb + xb * 4), wx, wy);
}

inline void Blend(uint8_t* d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0) return;
  if (a == 255) {
    d[0] = static_cast<uint8_t>(r);
    d[1] = static_cast<uint8_t>(g);
    d[2] = static_cast<uint8_t>(b);
    d[3] = 255;
    return;
  }
  const uint32_t ia = 255 - a;
  d[0] = static_cast<uint8_t>(Mul255(r, a) + Mul255(d[0], ia));
  d[1] = static_cast<uint8_t>(Mul255(g, a) + Mul255(d[1], ia));
  d[2] = static_cast<uint8_t>(Mul255(b, a) + Mul255(d[2], ia));
  d[3] = static_cast<uint8_t>(a + Mul255(d[3], ia));
}

inline uint32_t RasterByte(float v) {
  const int i = static_cast<int>(v + 0.5f);
  return static_cast<uint32_t>(i < 0 ? 0 : (i > 255 ? 255 : i));
}

#if defined(__SSE2__)
// a * b / 255 rounded, as Mul255, in eight 16-bit lanes holding bytes.
inline __m128i Mul255x8(__m128i a, __m128i b) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels widened to 16-bit lanes, source over destination exactly as Blend does it
// (the alpha lane takes a + d.a (255 - a) / 255; the sum wraps to a byte as Blend's cast does).
inline __m128i Over2(__m128i src, __m128i dst) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i weight = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, full));
  const __m128i out = _mm_add_epi16(Mul255x8(src, weight), Mul255x8(dst, _mm_sub_epi16(full, alpha)));
  return _mm_and_si128(out, _mm_set1_epi16(0xFF));
}

// Four pixels: the source (tinted first when a tint is given) blended over the destination.
inline void Over4(uint8_t* d, __m128i s, const __m128i* tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
  if (tint) {
    sLo = Mul255x8(sLo, *tint);
    sHi = Mul255x8(sHi, *tint);
  }
  const __m128i lo = Over2(sLo, _mm_unpacklo_epi8(t, zero));
  const __m128i hi = Over2(sHi, _mm_unpackhi_epi8(t, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));
}
#endif

// Texels one to one along a row, one tint: the common case (copies of shrunk images, text).
void CopySpan(uint8_t* d, const uint8_t* src, int count, const uint8_t (&tint)[4]) {
  constexpr int kAlpha = 3;
  const bool plain = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
  int i = 0;
#if defined(__SSE2__)
  // Four at a time: copied whole while all four are opaque and untinted (most of a card),
  // skipped while all four are clear (a clear texel stays clear whatever the tint), blended
  // otherwise (shadows, edges, faded cards).
  const __m128i tint16 = _mm_set_epi16(tint[3], tint[2], tint[1], tint[0], tint[3], tint[2], tint[1], tint[0]);
  const uint8_t opaqueBytes[4] = {0, 0, 0, 255};
  uint32_t alphaBits;
  std::memcpy(&alphaBits, opaqueBytes, 4);
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(alphaBits));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * 4));
    const __m128i alpha = _mm_and_si128(texels, alphaMask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
    if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), texels);
      continue;
    }
    Over4(d + i * 4, texels, plain ? nullptr : &tint16);
  }
#endif
  for (; i < count; ++i) {
    const uint8_t* t = src + i * 4;
    if (t[kAlpha] == 0) continue;
    if (plain) Blend(d + i * 4, t[0], t[1], t[2], t[3]);
    else Blend(d + i * 4, Mul255(t[0], tint[0]), Mul255(t[1], tint[1]), Mul255(t[2], tint[2]), Mul255(t[3], tint[3]));
  }
}

// Pixels x0..x1-1 of one row whose centres sit at height cy.
template <bool kTextured, bool kBilinear, bool kFlat>
void ShadeSpan(uint8_t* row, int x0, int x1, float cy, const Shader& s) {
  const float cx = static_cast<float>(x0) + 0.5f;
  int32_t fu = 0, fv = 0, du = 0, dv = 0;
  const uint8_t* tex = nullptr;
  int pitch = 0, maxX = 0, maxY = 0;
  if constexpr (kTextured) {
    // Texel coordinates in 16.16; bilinear samples are centred on texel centres.
    const float shift = kBilinear ? 0.5f : 0.0f;
    fu = Fixed(s.attr[0].At(cx, cy) - shift);
    fv = Fixed(s.attr[1].At(cx, cy) - shift);
    du = Fixed(s.attr[0].dx);
    dv = Fixed(s.attr[1].dx);
    tex = s.texture->pixels;
    pitch = s.texture->pitch;
    maxX = s.texture->width - 1;
    maxY = s.texture->height - 1;
  }
  float col[4] = {}, dcol[4] = {};
  if constexpr (!kFlat)
    for (int k = 0; k < 4; ++k) {
      col[k] = s.attr[k + 2].At(cx, cy);
      dcol[k] = s.attr[k + 2].dx;
    }
  if (kTextured && !kBilinear && kFlat && !s.plainOnly) {
    const int tx = fu >> 16, ty = fv >> 16;
    if (du == 65536 && dv == 0 && ty >= 0 && ty <= maxY && tx >= 0 && tx + (x1 - x0) - 1 <= maxX) {
      CopySpan(row + static_cast<ptrdiff_t>(x0) * 4, tex + static_cast<ptrdiff_t>(ty) * pitch + tx * 4, x1 - x0, s.tint);
      return;
    }
    if (dv == 0) {
      // Enlarged or tiled along the row: the row's texels gathered, then copied or blended as
      // above. An enlarged rectangle samples one texture row for several screen rows, so the
      // rectangle keeps the gathered row for the next; triangles gather a stretch at a time.
      const uint8_t* texRow = tex + static_cast<ptrdiff_t>(Clamp(ty, maxY)) * pitch;
      uint8_t* d = row + static_cast<ptrdiff_t>(x0) * 4;
      const int n = x1 - x0;
      if (RowTexels* r = s.rowTexels) {
        if (r->texRow != texRow || r->fu != fu || r->count != n) {
          if (r->texels.size() < static_cast<size_t>(n)) r->texels.resize(static_cast<size_t>(n));
          r->texRow = texRow, r->fu = fu, r->count = n;
          uint32_t* out = r->texels.data();
          for (int k = 0; k < n; ++k, fu += du) out[k] = Load(texRow + Clamp(fu >> 16, maxX) * 4);
        }
        CopySpan(d, reinterpret_cast<const uint8_t*>(r->texels.data()), n, s.tint);
        return;
      }
      uint32_t gathered[64];
      for (int x = x0; x < x1;) {
        const int m = std::min(64, x1 - x);
        for (int k = 0; k < m; ++k, fu += du) gathered[k] = Load(texRow + Clamp(fu >> 16, maxX) * 4);
        CopySpan(d, reinterpret_cast<const uint8_t*>(gathered), m, s.tint);
        d += static_cast<ptrdiff_t>(m) * 4;
        x += m;
      }
      return;
    }
  }
  const bool plainTint = kFlat && s.tint[0] == 255 && s.tint[1] == 255 && s.tint[2] == 255 && s.tint[3] == 255;
  uint8_t* d = row + static_cast<ptrdiff_t>(x0) * 4;
  for (int x = x0; x < x1; ++x, d += 4) {
    uint32_t tr, tg, tb, ta;
    if constexpr (kFlat) {
      tr = s.tint[0], tg = s.tint[1], tb = s.tint[2], ta = s.tint[3];
    } else {
      tr = RasterByte(col[0]), tg = RasterByte(col[1]), tb = RasterByte(col[2]), ta = RasterByte(col[3]);
      for (int k = 0; k < 4; ++k) col[k] += dcol[k];
    }
    if constexpr (kTextured) {
      uint32_t texel;
      if constexpr (kBilinear) {
        texel = Bilinear(tex, pitch, maxX, maxY, fu, fv);
      } else {
        texel = Load(tex + static_cast<ptrdiff_t>(Clamp(fv >> 16, maxY)) * pitch + Clamp(fu >> 16, maxX) * 4);
      }
      fu += du;
      fv += dv;
      uint8_t t[4];
      std::memcpy(t, &texel, 4);
      if (plainTint) {
        if (t[3] == 255) std::memcpy(d, &texel, 4);
        else Blend(d, t[0], t[1], t[2], t[3]);
      } else {
        Blend(d, Mul255(t[0], tr), Mul255(t[1], tg), Mul255(t[2], tb), Mul255(t[3], ta));
      }
    } else {
      Blend(d, tr, tg, tb, ta);
    }
  }
}

// Additive light: the tinted texel's colour times its alpha added to the pixel, clamped; the
// pixel's alpha stays. Only glows and sparks draw this way, so one plain loop serves every case.
void AddSpan(uint8_t* row, int x0, int x1, float cy, const Shader& s) {
  const float cx = static_cast<float>(x0) + 0.5f;
  float col[4], dcol[4];
  for (int k = 0; k < 4; ++k) {
    col[k] = s.attr[k + 2].At(cx, cy);
    dcol[k] = s.attr[k + 2].dx;
  }
  int32_t fu = 0, fv = 0, du = 0, dv = 0;
  if (s.texture) {
    const float shift = s.bilinear ? 0.5f : 0.0f;
    fu = Fixed(s.attr[0].At(cx, cy) - shift);
    fv = Fixed(s.attr[1].At(cx, cy) - shift);
    du = Fixed(s.attr[0].dx);
    dv = Fixed(s.attr[1].dx);
  }
  uint8_t* d = row + static_cast<ptrdiff_t>(x0) * 4;
  for (int x = x0; x < x1; ++x, d += 4) {
    uint32_t c[4] = {RasterByte(col[0]), RasterByte(col[1]), RasterByte(col[2]), RasterByte(col[3])};
    for (int k = 0; k < 4; ++k) col[k] += dcol[k];
    if (const TexturePixels* t = s.texture) {
      const int maxX = t->width - 1, maxY = t->height - 1;
      const uint32_t texel =
          s.bilinear ? Bilinear(t->pixels, t->pitch, maxX, maxY, fu, fv)
                     : Load(t->pixels + static_cast<ptrdiff_t>(Clamp(fv >> 16, maxY)) * t->pitch + Clamp(fu >> 16, maxX) * 4);
      fu += du;
      fv += dv;
      uint8_t tx[4];
      std::memcpy(tx, &texel, 4);
      for (int k = 0; k < 4; ++k) c[k] = Mul255(c[k], tx[k]);
    }
    if (c[3] == 0) continue;
    for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(std::min<uint32_t>(255, d[k] + Mul255(c[k], c[3])));
  }
}

using SpanFn = void (*)(uint8_t*, int, int, float, const Shader&);

SpanFn PickSpan(const Shader& s) {
  if (s.additive) return AddSpan;
  if (!s.texture) return s.flatColour ? ShadeSpan<false, false, true> : ShadeSpan<false, false, false>;
  if (s.bilinear) return s.flatColour ? ShadeSpan<true, true, true> : ShadeSpan<true, true, false>;
  return s.flatColour ? ShadeSpan<true, false, true> : ShadeSpan<true, false, false>;
}

uint8_t* Row(const PixelRect& t, int y) { return t.pixels + static_cast<ptrdiff_t>(y) * t.pitch; }

// The rows [from, to) of the target one drawing may touch, with its own scratch memory.
struct RowBand {
  int from = 0, to = 0;
  std::vector<uint32_t>* scratch = nullptr;
};

// Pixels whose centres lie inside [x0, x1) x [y0, y1), integer corners.
void FillRect(const PixelRect& target, const RowBand& band, Shader s, float x0, float y0, float x1, float y1) {
  const int ix0 = std::max(0, static_cast<int>(x0)), ix1 = std::min(target.width, static_cast<int>(x1));
  const int iy0 = std::max(band.from, static_cast<int>(y0)), iy1 = std::min(band.to, static_cast<int>(y1));
  if (ix0 >= ix1 || iy0 >= iy1) return;
  RowTexels rows{*band.scratch};
  s.rowTexels = &rows;
  const SpanFn span = PickSpan(s);
  // Each texture row starts on a page of its own, where the memory's own prefetch starts cold:
  // the texels a few rows down are asked for while this row is drawn.
  const TexturePixels* t = s.texture;
  const bool ahead = t && !s.bilinear && s.attr[0].dy == 0 && s.attr[1].dx == 0;
  int first = 0, last = 0;
  if (ahead) {
    first = Clamp(static_cast<int>(std::floor(s.attr[0].At(static_cast<float>(ix0) + 0.5f, 0))), t->width - 1);
    last = Clamp(static_cast<int>(std::floor(s.attr[0].At(static_cast<float>(ix1) - 0.5f, 0))), t->width - 1);
    if (first > last) std::swap(first, last);
  }
  constexpr int kRowsAhead = 2;
  for (int y = iy0; y < iy1; ++y) {
    if (ahead && y + kRowsAhead < iy1) {
      const int ty = Clamp(static_cast<int>(std::floor(s.attr[1].At(0, static_cast<float>(y + kRowsAhead) + 0.5f))), t->height - 1);
      const uint8_t* texRow = t->pixels + static_cast<ptrdiff_t>(ty) * t->pitch;
      for (int x = first; x <= last; x += 16) Prefetch(texRow + x * 4);
      Prefetch(texRow + last * 4);
    }
    span(Row(target, y), ix0, ix1, static_cast<float>(y) + 0.5f, s);
  }
}

// Upright, shrunk, on screen and of a size worth keeping: drawn from a filtered copy.
constexpr int64_t kLargestCopy = 1 << 20;  // pixels

bool WantsCopy(const PixelRect& target, const Shader& s, float x0, float y0, float x1, float y1) {
  if (!s.texture || !s.bilinear || s.texture->id == nullptr) return false;
  if (s.attr[0].dy != 0 || s.attr[1].dx != 0) return false;  // rotated a quarter turn
  if (x1 <= 0 || y1 <= 0 || x0 >= static_cast<float>(target.width) || y0 >= static_cast<float>(target.height)) return false;
  return static_cast<int64_t>(x1 - x0) * static_cast<int64_t>(y1 - y0) <= kLargestCopy;
}
int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

void FillTriangle(const PixelRect& target, const RowBand& band, const TexturePixels* texture, Corner p0, Corner p1,
                  Corner p2, bool additive, bool plainOnly) {
  // Twice the coordinates, so pixel centres are whole numbers too.
  auto area = [](const Corner& a, const Corner& b, const Corner& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  };
  const float a = area(p0, p1, p2);
  if (a == 0) return;
  if (a < 0) std::swap(p1, p2);
  const int bx0 = std::max(0, static_cast<int>(std::min({p0.x, p1.x, p2.x})));
  const int bx1 = std::min(target.width, static_cast<int>(std::max({p0.x, p1.x, p2.x})));
  const int by0 = std::max(band.from, static_cast<int>(std::min({p0.y, p1.y, p2.y})));
  const int by1 = std::min(band.to, static_cast<int>(std::max({p0.y, p1.y, p2.y})));
  if (bx0 >= bx1 || by0 >= by1) return;
  Shader s = MakeShader(texture, p0, p1, p2);
  s.additive = additive;
  s.plainOnly = plainOnly;
  const SpanFn span = PickSpan(s);

  const Corner* c[3] = {&p0, &p1, &p2};
  int64_t X[3], Y[3];
  for (int i = 0; i < 3; ++i) {
    X[i] = 2 * static_cast<int64_t>(c[i]->x);
    Y[i] = 2 * static_cast<int64_t>(c[i]->y);
  }
  for (int y = by0; y < by1; ++y) {
    const int64_t py = 2 * static_cast<int64_t>(y) + 1, px = 2 * static_cast<int64_t>(bx0) + 1;
    int64_t lo = bx0, hi = bx1 - 1;
    for (int e = 0; e < 3 && lo <= hi; ++e) {
      const int n = (e + 1) % 3;
      const int64_t dx = X[n] - X[e], dy = Y[n] - Y[e];
      // Inside: dx (py - Ye) - dy (px - Xe) >= 0. Centres exactly on an edge belong to the
      // triangle on one side only; neighbours walk a shared edge in opposite directions.
      const bool owns = dy < 0 || (dy == 0 && dx > 0);
      const int64_t e0 = dx * (py - Y[e]) - dy * (px - X[e]) - (owns ? 0 : 1);
      const int64_t k = -2 * dy;  // change per pixel to the right
      if (k > 0) lo = std::max(lo, bx0 - FloorDiv(e0, k));
      else if (k < 0) hi = std::min(hi, bx0 + FloorDiv(e0, -k));
      else if (e0 < 0) hi = lo - 1;
    }
    if (lo <= hi) span(Row(target, y), static_cast<int>(lo), static_cast<int>(hi) + 1, static_cast<float>(y) + 0.5f, s);
  }
}

bool SamePlace(const Vertex& a, const Vertex& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// Two triangles a b c, a c d covering an upright rectangle, attributes linear across it.
bool IsRect(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  const bool upright = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                       (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
  if (!upright || a.x == c.x || a.y == c.y) return false;
  for (int k = 0; k < 6; ++k) {
    const float eps = k < 2 ? 1e-3f * (1 + std::fabs(a.attr[k]) + std::fabs(c.attr[k])) : 0.05f;
    if (!Near(d.attr[k], a.attr[k] + c.attr[k] - b.attr[k], eps)) return false;
  }
  return true;
}

void ClearRows(const PixelRect& target, int from, int to, Color clear) {
  const uint8_t px[4] = {static_cast<uint8_t>(RasterByte(Mathf::Clamp01(clear.r) * 255)),
                         static_cast<uint8_t>(RasterByte(Mathf::Clamp01(clear.g) * 255)),
                         static_cast<uint8_t>(RasterByte(Mathf::Clamp01(clear.b) * 255)),
                         static_cast<uint8_t>(RasterByte(Mathf::Clamp01(clear.a) * 255))};
  if (target.width <= 0 || from >= to) return;
  uint8_t* first = Row(target, from);
  for (int x = 0; x < target.width; ++x) std::memcpy(first + x * 4, px, 4);
  for (int y = from + 1; y < to; ++y) std::memcpy(Row(target, y), first, static_cast<size_t>(target.width) * 4);
}

// Bands of about this many rows: a band's pixels stay in the cache while every command is drawn
// into it, and bands enough to keep every thread busy.
constexpr int kBandRows = 64;

}  // namespace

SoftwareRasterizer::SoftwareRasterizer() = default;
SoftwareRasterizer::~SoftwareRasterizer() = default;

void SoftwareRasterizer::Clear(const PixelRect& target, Color clear) { ClearRows(target, 0, target.height, clear); }

void SoftwareRasterizer::SetThreads(int threads) {
  threads_ = std::max(0, threads);
  workers_.reset();
}

void SoftwareRasterizer::DrawAll(const PixelRect& target, const Color* clear, std::span<const Command> commands) {
  if (!workers_) {
    const int wanted = threads_ > 0 ? threads_ : std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
    if (wanted > 1) workers_ = std::make_unique<RowWorkers>(wanted - 1);
  }
  // The rows each command reaches, so a band passes over the others' whole.
  rowsReached_.clear();
  for (const Command& c : commands) {
    float top = kFarthest, bottom = -kFarthest;
    for (const Vertex& v : c.triangles) {
      if (!std::isfinite(v.y)) continue;  // a broken triangle is left out whole
      top = std::min(top, SnapY(v.y));
      bottom = std::max(bottom, SnapY(v.y));
    }
    rowsReached_.emplace_back(top, bottom);
  }
  const int bands = std::max(1, target.height / kBandRows);
  if (bandTexels_.size() < static_cast<size_t>(bands)) bandTexels_.resize(static_cast<size_t>(bands));
  const std::function<void(int)> drawBand = [&](int band) {
    const int from = target.height * band / bands, to = target.height * (band + 1) / bands;
    if (clear) ClearRows(target, from, to, *clear);
    for (size_t i = 0; i < commands.size(); ++i) {
      const Command& c = commands[i];
      if (rowsReached_[i].second <= static_cast<float>(from) || rowsReached_[i].first >= static_cast<float>(to)) continue;
      DrawRows(target, from, to, bandTexels_[static_cast<size_t>(band)], c.textured ? &c.texture : nullptr, c.triangles,
               c.blend);
    }
  };
  if (workers_) {
    workers_->Run(bands, drawBand);
  } else {
    for (int band = 0; band < bands; ++band) drawBand(band);
  }
}

void SoftwareRasterizer::Draw(const PixelRect& target, const TexturePixels* texture, std::span<const Vertex> tris,
                              BlendMode blend) {
  DrawRows(target, 0, target.height, rowTexels_, texture, tris, blend);
}

void SoftwareRasterizer::DrawRows(const PixelRect& target, int from, int to, std::vector<uint32_t>& scratch,
                                  const TexturePixels* texture, std::span<const Vertex> tris, BlendMode blend) {
  const RowBand band{std::max(0, from), std::min(target.height, to), &scratch};
  if (band.from >= band.to) return;
  const bool additive = blend == BlendMode::Additive;
  if (texture && (!texture->pixels || texture->width <= 0 || texture->height <= 0)) return;
  const float tw = texture ? static_cast<float>(texture->width) : 0;
  const float th = texture ? static_cast<float>(texture->height) : 0;
  size_t i = 0;
  const size_t n = tris.size() - tris.size() % 3;
  auto finite = [](const Vertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); };
  while (i < n) {
    if (!finite(tris[i]) || !finite(tris[i + 1]) || !finite(tris[i + 2])) {
      i += 3;
      continue;
    }
    if (band.from > 0 || band.to < target.height) {
      // Another band's triangle (of a rectangle, the first spans its rows, and so does the second).
      const float ya = SnapY(tris[i].y), yb = SnapY(tris[i + 1].y), yc = SnapY(tris[i + 2].y);
      if (std::max({ya, yb, yc}) <= static_cast<float>(band.from) || std::min({ya, yb, yc}) >= static_cast<float>(band.to)) {
        i += 3;
        continue;
      }
    }
    const Corner a = Snap(tris[i], tw, th), b = Snap(tris[i + 1], tw, th), c = Snap(tris[i + 2], tw, th);
    if (i + 6 <= n && SamePlace(tris[i], tris[i + 3]) && SamePlace(tris[i + 2], tris[i + 4])) {
      const Corner d = Snap(tris[i + 5], tw, th);
      if (finite(tris[i + 5]) && IsRect(a, b, c, d)) {
        const float x0 = std::min(a.x, c.x), y0 = std::min(a.y, c.y), x1 = std::max(a.x, c.x), y1 = std::max(a.y, c.y);
        i += 6;
        if (y1 <= static_cast<float>(band.from) || y0 >= static_cast<float>(band.to)) continue;  // another band's
        Shader s = MakeShader(texture, a, b, c);
        s.additive = additive;
        s.plainOnly = plainOnly_;
        if (!plainOnly_ && WantsCopy(target, s, x0, y0, x1, y1)) {
          const Plane& u = s.attr[0];
          const Plane& v = s.attr[1];
          const CopyKey key{texture->id, texture->version, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0),
                            Fixed(u.At(x0 + 0.5f, 0) - 0.5f), Fixed(u.dx), Fixed(v.At(0, y0 + 0.5f) - 0.5f),
                            Fixed(v.dy)};
          if (const TexturePixels* copy = ShrunkCopy(*texture, key)) {
            // Texel for texel from the copy; the tint still comes from the vertices.
            s.texture = copy;
            s.bilinear = false;
            s.attr[0] = {-x0, 1, 0};
            s.attr[1] = {-y0, 0, 1};
          }
        }
        FillRect(target, band, s, x0, y0, x1, y1);
        continue;
      }
    }
    FillTriangle(target, band, texture, a, b, c, additive, plainOnly_);
    i += 3;
  }
}

const TexturePixels* SoftwareRasterizer::ShrunkCopy(const TexturePixels& texture, const CopyKey& key) {
  std::lock_guard<std::mutex> held(copiesLock_);
  auto it = copies_.find(key);
  if (it == copies_.end()) {
    const auto [id, version, w, h, fu0, du, fv0, dv] = key;
    Copy copy;
    copy.pixels.resize(static_cast<size_t>(w) * h * 4);
    // Upright, so the columns each row samples, and their weights, are the same for every row.
    const int maxX = texture.width - 1, maxY = texture.height - 1;
    struct Column {
      int a, b;
      uint32_t weight;
    };
    std::vector<Column> columns(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
      const int32_t fu = fu0 + x * du;
      columns[static_cast<size_t>(x)] = {Clamp(fu >> 16, maxX) * 4, Clamp((fu >> 16) + 1, maxX) * 4,
                                         (static_cast<uint32_t>(fu) >> 8) & 0xFF};
    }
    for (int y = 0; y < h; ++y) {
      uint8_t* out = copy.pixels.data() + static_cast<size_t>(y) * w * 4;
      const int32_t fv = fv0 + y * dv;
      const uint32_t wy = (static_cast<uint32_t>(fv) >> 8) & 0xFF;
      const uint8_t* ra = texture.pixels + static_cast<ptrdiff_t>(Clamp(fv >> 16, maxY)) * texture.pitch;
      const uint8_t* rb = texture.pixels + static_cast<ptrdiff_t>(Clamp((fv >> 16) + 1, maxY)) * texture.pitch;
      for (int x = 0; x < w; ++x) {
        const Column& c = columns[static_cast<size_t>(x)];
        const uint32_t texel = Filter(Load(ra + c.a), Load(ra + c.b), Load(rb + c.a), Load(rb + c.b), c.weight, wy);
        std::memcpy(out + x * 4, &texel, 4);
      }
    }
    copy.view = {copy.pixels.data(), w, h, w * 4, nullptr, 0};
    bytes_ += copy.pixels.size();
    it = copies_.emplace(key, std::move(copy)).first;
    it->second.view.pixels = it->second.pixels.data();
  }
  it->second.lastUsed = frame_;
  return &it->second.view;
}

void SoftwareRasterizer::Forget(const void* textureId) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (std::get<0>(it->first) == textureId) {
      bytes_ -= it->second.pixels.size();
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

void SoftwareRasterizer::EndFrame() {
  constexpr uint64_t kKeepFrames = 60;
  constexpr size_t kBudget = size_t{64} << 20;
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.lastUsed + kKeepFrames < frame_ + 1) {
      bytes_ -= it->second.pixels.size();
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
  while (bytes_ > kBudget && !copies_.empty()) {
    auto oldest = copies_.begin();
    for (auto it = copies_.begin(); it != copies_.end(); ++it)
      if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    bytes_ -= oldest->second.pixels.size();
    copies_.erase(oldest);
  }
  ++frame_;
}

}  // namespace engine
