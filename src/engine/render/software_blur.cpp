/*
 * Blurs a picture by way of a half-size copy: Apply has Halve fill the copy, runs the row and
 * column passes over it and lets Restore write the result back into the target. Halve has to run
 * first, because it sets the size and pixels that the later steps read from the shared members.
 * Both passes slide a running sum along the picture, so a wider radius adds next to no work per
 * pixel. At the borders the steps repeat the edge pixels, and all four channels, alpha included,
 * are treated alike. Where SSE2 is available it takes the bulk of the work in three of the steps,
 * with plain loops for what is left of a row.
 */
#include "engine/render/software_blur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// A box of 2n + 1 taps at full weight and one tap each side at `tail`: a radius of n + tail.
struct Box {
  int n = 0;
  float tail = 0;
  float inverse = 1;  // 1 / the total weight
  // True for radii that round to no tail at all, such as 0.001; the passes then leave the halved
  // picture as it is.
  bool empty() const { return n == 0 && tail <= 0; }
};

// Splits a radius into whole taps and a tail in steps of 1/256. A radius of 2.3 gives n = 2 and
// tail = 77/256, so the total weight is 5 + 2 * 77/256, about 5.6.
Box BoxFor(float radius) {
  Box box;
  radius = std::clamp(radius, 0.0f, 4096.0f);
  box.n = static_cast<int>(radius);
  box.tail = std::round((radius - static_cast<float>(box.n)) * 256) / 256;
  // Rounding can lift the tail to a full tap: 2.999 gives 256/256, which becomes n = 3 with no
  // tail.
  if (box.tail >= 1) ++box.n, box.tail = 0;
  box.inverse = 1 / (static_cast<float>(2 * box.n + 1) + 2 * box.tail);
  return box;
}

// Rounds to nearest. Only the upper end needs a limit, as the weighted sums of bytes passed in are
// never negative.
inline uint8_t BlurByte(float v) { return static_cast<uint8_t>(std::min(v + 0.5f, 255.0f)); }

}  // namespace

void SoftwareBlur::Apply(const PixelRect& target, float strength, int passes) {
  // Written as a negation so that a NaN strength returns here too.
  if (!(strength > 0) || !target.pixels || target.width <= 0 || target.height <= 0) return;
  strength = std::min(strength, 1.0f);
  passes = std::clamp(passes, 1, 8);
  Halve(target);
  // Half-size pixels: half the frame radius.
  const float radius = strength * kFullRadius * static_cast<float>(target.height) / 1136.0f / 2;
  // At strength 1 and a height of 1136 the radius is 12 / 2 = 6 halved pixels. Repeating the box
  // brings its shape closer to a Gaussian.
  for (int p = 0; p < passes; ++p) {
    BlurRows(radius);
    BlurColumns(radius);
  }
  // Halving and filtering back up soften a little on their own: fade that in over the first
  // quarter of the strength rather than jump to it.
  const auto mix = static_cast<uint32_t>(std::lround(std::min(1.0f, strength * 4) * 256));
  // A strength of 0.1 gives a mix of 102 out of 256; from 0.25 up it is the full 256 and nothing
  // of the sharp picture remains.
  Restore(target, mix);
}

// Averages each 2 x 2 block into one pixel. Sizes round up, so with an odd width or height the
// last column or row is paired with itself: of 5 rows, the third halved row reads row 4 twice.
void SoftwareBlur::Halve(const PixelRect& t) {
  w_ = (t.width + 1) / 2;
  h_ = (t.height + 1) / 2;
  small_.resize(static_cast<size_t>(w_) * h_ * 4);
  for (int y = 0; y < h_; ++y) {
    const uint8_t* r0 = t.pixels + static_cast<ptrdiff_t>(2 * y) * t.pitch;
    const uint8_t* r1 = t.pixels + static_cast<ptrdiff_t>(std::min(2 * y + 1, t.height - 1)) * t.pitch;
    uint8_t* out = small_.data() + static_cast<size_t>(y) * w_ * 4;
    int x = 0;
#if defined(__SSE2__)
    // Four halved pixels from eight of each row: rows averaged, then even and odd columns.
    for (; 2 * x + 8 <= t.width; x += 4) {
      const __m128i a = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 8 * x)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + 8 * x)));
      const __m128i b = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 8 * x + 16)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + 8 * x + 16)));
      // Reorders pixels 0 1 2 3 to 0 2 1 3, so that the 64-bit unpacks below collect 0 2 4 6 and 1
      // 3 5 7.
      const __m128i sa = _mm_shuffle_epi32(a, _MM_SHUFFLE(3, 1, 2, 0));
      const __m128i sb = _mm_shuffle_epi32(b, _MM_SHUFFLE(3, 1, 2, 0));
      const __m128i even = _mm_unpacklo_epi64(sa, sb), odd = _mm_unpackhi_epi64(sa, sb);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_avg_epu8(even, odd));
    }
#endif
    for (; x < w_; ++x) {
      const int a = 2 * x * 4, b = std::min(2 * x + 1, t.width - 1) * 4;
      for (int c = 0; c < 4; ++c)
        out[x * 4 + c] = static_cast<uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) >> 2);
    }
  }
}

// Copies each row into line_ with padding before overwriting it, so the result can go straight
// back into small_ while the taps still read unblurred values.
void SoftwareBlur::BlurRows(float radius) {
  const Box box = BoxFor(radius);
  if (box.empty()) return;
  // One more than n makes room for the tail taps: at x = 0 the left one is index 0, and at the
  // last x the right one is index span - 1.
  const int pad = box.n + 1, span = w_ + 2 * pad;
  line_.resize(static_cast<size_t>(span) * 4);
  for (int y = 0; y < h_; ++y) {
    uint8_t* row = small_.data() + static_cast<size_t>(y) * w_ * 4;
    // The edge pixels repeat outwards.
    for (int i = 0; i < span; ++i) {
      const uint8_t* p = row + std::clamp(i - pad, 0, w_ - 1) * 4;
      for (int c = 0; c < 4; ++c) line_[static_cast<size_t>(i) * 4 + c] = p[c];
    }
    const int32_t* l = line_.data();
#if defined(__SSE2__)
    auto at = [l](int i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(l + i * 4)); };
    __m128i sum = _mm_setzero_si128();
    // The full-weight taps around x = 0; the tail taps are kept out of the sum and weighted
    // separately.
    for (int i = pad - box.n; i <= pad + box.n; ++i) sum = _mm_add_epi32(sum, at(i));
    const __m128 tail = _mm_set1_ps(box.tail), inverse = _mm_set1_ps(box.inverse);
    for (int x = 0; x < w_; ++x) {
      const int centre = pad + x;
      const __m128i entering = at(centre + box.n + 1);
      const __m128 tails = _mm_cvtepi32_ps(_mm_add_epi32(at(centre - box.n - 1), entering));
      const __m128 v = _mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(sum), _mm_mul_ps(tails, tail)), inverse);
      const __m128i bytes = _mm_cvtps_epi32(v);  // rounds to nearest
      const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(bytes, bytes), _mm_setzero_si128());
      const auto word = static_cast<uint32_t>(_mm_cvtsi128_si32(packed));
      std::memcpy(row + x * 4, &word, 4);
      // Moves the window one pixel right: the right tail tap becomes a full one and the leftmost
      // full tap drops out. The sum is in whole numbers, so no rounding error builds up along the
      // row.
      sum = _mm_sub_epi32(_mm_add_epi32(sum, entering), at(centre - box.n));
    }
#else
    for (int c = 0; c < 4; ++c) {
      int32_t sum = 0;
      for (int i = pad - box.n; i <= pad + box.n; ++i) sum += l[i * 4 + c];
      for (int x = 0; x < w_; ++x) {
        const int centre = pad + x;
        const int32_t tails = l[(centre - box.n - 1) * 4 + c] + l[(centre + box.n + 1) * 4 + c];
        row[x * 4 + c] = BlurByte((static_cast<float>(sum) + static_cast<float>(tails) * box.tail) * box.inverse);
        sum += l[(centre + box.n + 1) * 4 + c] - l[(centre - box.n) * 4 + c];
      }
    }
#endif
  }
}

// Keeps one running sum per byte of a row and moves all of them down together, so memory is read
// row by row rather than down each column.
void SoftwareBlur::BlurColumns(float radius) {
  const Box box = BoxFor(radius);
  if (box.empty()) return;
  const size_t stride = static_cast<size_t>(w_) * 4;
  // The output needs a buffer of its own, since rows already passed are still read as the upper
  // tail and as the leaving row.
  spare_.resize(small_.size());
  sums_.assign(stride, 0);
  // Rows past the top or bottom resolve to the edge row.
  auto row = [&](int y) { return small_.data() + static_cast<size_t>(std::clamp(y, 0, h_ - 1)) * stride; };
  for (int k = -box.n; k <= box.n; ++k) {
    const uint8_t* r = row(k);
    for (size_t i = 0; i < stride; ++i) sums_[i] += r[i];
  }
  const float tail = box.tail, inverse = box.inverse;
  uint32_t* sums = sums_.data();
  for (int y = 0; y < h_; ++y) {
    const uint8_t* above = row(y - box.n - 1);
    const uint8_t* below = row(y + box.n + 1);
    const uint8_t* leaving = row(y - box.n);
    uint8_t* out = spare_.data() + static_cast<size_t>(y) * stride;
    // Two plain loops the compiler can vectorise.
    for (size_t i = 0; i < stride; ++i)
      out[i] = BlurByte((static_cast<float>(sums[i]) + static_cast<float>(above[i] + below[i]) * tail) * inverse);
    // The leaving row is part of the sum, so the unsigned result cannot drop below zero.
    for (size_t i = 0; i < stride; ++i) sums[i] = sums[i] + below[i] - leaving[i];
  }
  // The blurred rows become the current picture, and the old buffer serves as the next pass's
  // output.
  small_.swap(spare_);
}

void SoftwareBlur::Restore(const PixelRect& t, uint32_t mix) {
  // Frame pixel 2k sits at k - 1/4 in the halved picture and 2k + 1 at k + 1/4: a quarter and
  // three quarters of the neighbours each way. Rows first, into one line of sixteenths.
  const size_t stride = static_cast<size_t>(w_) * 4;
  // Four values before and four after the row, which the neighbour reads at both ends rely on.
  restoreLine_.resize(stride + 8);
  uint16_t* line = restoreLine_.data() + 4;  // one halved pixel of room each side for the edges
  // Mixing weights out of 128 keep the products within 16 bits.
  const uint32_t soft = (mix + 1) / 2, keep = 128 - soft;
  for (int y = 0; y < t.height; ++y) {
    const int j = y / 2;
    const int other = std::clamp(y % 2 == 0 ? j - 1 : j + 1, 0, h_ - 1);
    const uint8_t* near = small_.data() + static_cast<size_t>(j) * stride;
    const uint8_t* far = small_.data() + static_cast<size_t>(other) * stride;
    // At most 4 * 255 = 1020; the second direction brings that to 4080, plus 8 for rounding, which
    // still fits 16 bits.
    for (size_t i = 0; i < stride; ++i) line[i] = static_cast<uint16_t>(3 * near[i] + far[i]);
    for (int c = 0; c < 4; ++c) {
      line[c - 4] = line[c];
      line[stride + c] = line[stride - 4 + c];
    }
    uint8_t* out = t.pixels + static_cast<ptrdiff_t>(y) * t.pitch;
    int k = 0;
#if defined(__SSE2__)
    // Two halved pixels make four frame pixels: each one's even and odd neighbour.
    const __m128i three = _mm_set1_epi16(3), round = _mm_set1_epi16(8);
    const __m128i vSoft = _mm_set1_epi16(static_cast<short>(soft)), vKeep = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i half = _mm_set1_epi16(64), zero = _mm_setzero_si128();
    auto at = [line](int i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i)); };
    // The furthest read, eight values from 4 * k + 4, ends within the repeated pixel after the
    // row, because 2 * k + 4 <= width means k + 2 <= w_.
    for (; 2 * k + 4 <= t.width; k += 2) {
      const __m128i centre = _mm_mullo_epi16(at(4 * k), three);
      const __m128i even = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(centre, at(4 * k - 4)), round), 4);
      const __m128i odd = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(centre, at(4 * k + 4)), round), 4);
      __m128i first = _mm_unpacklo_epi64(even, odd), second = _mm_unpackhi_epi64(even, odd);
      auto* dst = reinterpret_cast<__m128i*>(out + 8 * k);
      // At full weight the sharp pixels count for nothing, so reading and blending them is
      // skipped.
      if (soft < 128) {
        const __m128i was = _mm_loadu_si128(dst);
        auto blend = [&](__m128i blurred, __m128i sharp) {
          const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(blurred, vSoft), _mm_mullo_epi16(sharp, vKeep));
          return _mm_srli_epi16(_mm_add_epi16(sum, half), 7);
        };
        first = blend(first, _mm_unpacklo_epi8(was, zero));
        second = blend(second, _mm_unpackhi_epi8(was, zero));
      }
      _mm_storeu_si128(dst, _mm_packus_epi16(first, second));
    }
#endif
    // Finishes the pixels left over, or the whole row without SSE2, with the same arithmetic.
    for (int x = 2 * k; x < t.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        const int i = (x / 2) * 4 + c;
        const uint32_t side = (x % 2) ? line[i + 4] : line[i - 4];
        // With 100 in the nearest halved pixel and 60 in its three neighbours, the line holds 360
        // and 240, giving (1080 + 240 + 8) >> 4 = 83.
        const uint32_t blurred = (3u * line[i] + side + 8) >> 4;
        uint8_t& p = out[x * 4 + c];
        p = static_cast<uint8_t>((p * keep + blurred * soft + 64) >> 7);
      }
    }
  }
}

}  // namespace engine
