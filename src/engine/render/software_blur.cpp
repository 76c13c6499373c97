#include "engine/render/software_blur.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// A box of 2n + 1 taps at full weight and one tap each side at `tail` / 256: a radius of
// n + tail / 256. Sums are scaled by 256; `inverse` turns them back into bytes.
struct Box {
  int n = 0;
  uint32_t tail = 0;
  uint64_t inverse = 0;  // 2^24 / the total weight
  bool empty() const { return n == 0 && tail == 0; }
  uint32_t Average(uint32_t sum, uint32_t tails) const {
    const uint64_t v = (static_cast<uint64_t>(sum) * 256 + static_cast<uint64_t>(tails) * tail) * inverse + (1u << 23);
    return std::min<uint32_t>(static_cast<uint32_t>(v >> 24), 255);
  }
};

Box BoxFor(float radius) {
  Box box;
  radius = std::clamp(radius, 0.0f, 4096.0f);
  box.n = static_cast<int>(radius);
  box.tail = static_cast<uint32_t>(std::lround((radius - static_cast<float>(box.n)) * 256));
  if (box.tail >= 256) ++box.n, box.tail = 0;
  const uint64_t weight = static_cast<uint64_t>(2 * box.n + 1) * 256 + 2 * box.tail;
  box.inverse = ((uint64_t{1} << 24) + weight / 2) / weight;
  return box;
}

}  // namespace

void SoftwareBlur::Apply(const PixelRect& target, float strength, int passes) {
  if (!(strength > 0) || !target.pixels || target.width <= 0 || target.height <= 0) return;
  strength = std::min(strength, 1.0f);
  passes = std::clamp(passes, 1, 8);
  Halve(target);
  // Half-size pixels: half the frame radius.
  const float radius = strength * kFullRadius * static_cast<float>(target.height) / 1136.0f / 2;
  for (int p = 0; p < passes; ++p) {
    BlurRows(radius);
    BlurColumns(radius);
  }
  // Halving and filtering back up soften a little on their own: fade that in over the first
  // quarter of the strength rather than jump to it.
  const auto mix = static_cast<uint32_t>(std::lround(std::min(1.0f, strength * 4) * 256));
  Restore(target, mix);
}

void SoftwareBlur::Halve(const PixelRect& t) {
  w_ = (t.width + 1) / 2;
  h_ = (t.height + 1) / 2;
  small_.resize(static_cast<size_t>(w_) * h_ * 4);
  for (int y = 0; y < h_; ++y) {
    const uint8_t* r0 = t.pixels + static_cast<ptrdiff_t>(2 * y) * t.pitch;
    const uint8_t* r1 = t.pixels + static_cast<ptrdiff_t>(std::min(2 * y + 1, t.height - 1)) * t.pitch;
    uint8_t* out = small_.data() + static_cast<size_t>(y) * w_ * 4;
    for (int x = 0; x < w_; ++x) {
      const int a = 2 * x * 4, b = std::min(2 * x + 1, t.width - 1) * 4;
      for (int c = 0; c < 4; ++c)
        out[x * 4 + c] = static_cast<uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) >> 2);
    }
  }
}

void SoftwareBlur::BlurRows(float radius) {
  const Box box = BoxFor(radius);
  if (box.empty()) return;
  const int pad = box.n + 1, span = w_ + 2 * pad;
  line_.resize(static_cast<size_t>(span) * 4);
  for (int y = 0; y < h_; ++y) {
    uint8_t* row = small_.data() + static_cast<size_t>(y) * w_ * 4;
    // The edge pixels repeat outwards.
    for (int i = 0; i < span; ++i) {
      const uint8_t* p = row + std::clamp(i - pad, 0, w_ - 1) * 4;
      for (int c = 0; c < 4; ++c) line_[static_cast<size_t>(i) * 4 + c] = p[c];
    }
    for (int c = 0; c < 4; ++c) {
      const int32_t* l = line_.data() + c;
      uint32_t sum = 0;
      for (int i = pad - box.n; i <= pad + box.n; ++i) sum += static_cast<uint32_t>(l[i * 4]);
      for (int x = 0; x < w_; ++x) {
        const int centre = pad + x;
        const auto tails = static_cast<uint32_t>(l[(centre - box.n - 1) * 4] + l[(centre + box.n + 1) * 4]);
        row[x * 4 + c] = static_cast<uint8_t>(box.Average(sum, tails));
        sum += static_cast<uint32_t>(l[(centre + box.n + 1) * 4] - l[(centre - box.n) * 4]);
      }
    }
  }
}

void SoftwareBlur::BlurColumns(float radius) {
  const Box box = BoxFor(radius);
  if (box.empty()) return;
  const size_t stride = static_cast<size_t>(w_) * 4;
  spare_.resize(small_.size());
  sums_.assign(stride, 0);
  auto row = [&](int y) { return small_.data() + static_cast<size_t>(std::clamp(y, 0, h_ - 1)) * stride; };
  for (int k = -box.n; k <= box.n; ++k) {
    const uint8_t* r = row(k);
    for (size_t i = 0; i < stride; ++i) sums_[i] += r[i];
  }
  for (int y = 0; y < h_; ++y) {
    const uint8_t* above = row(y - box.n - 1);
    const uint8_t* below = row(y + box.n + 1);
    const uint8_t* leaving = row(y - box.n);
    uint8_t* out = spare_.data() + static_cast<size_t>(y) * stride;
    for (size_t i = 0; i < stride; ++i) {
      out[i] = static_cast<uint8_t>(box.Average(sums_[i], uint32_t{above[i]} + below[i]));
      sums_[i] += uint32_t{below[i]} - leaving[i];
    }
  }
  small_.swap(spare_);
}

void SoftwareBlur::Restore(const PixelRect& t, uint32_t mix) {
  // Frame pixel centre x sits at x / 2 - 1/4 in the halved picture.
  auto place = [](int i, int size, uint32_t& first, uint32_t& second, uint32_t& weight) {
    const float at = static_cast<float>(i) * 0.5f - 0.25f;
    const int lo = static_cast<int>(std::floor(at));
    weight = static_cast<uint32_t>(std::lround((at - static_cast<float>(lo)) * 256));
    first = static_cast<uint32_t>(std::clamp(lo, 0, size - 1));
    second = static_cast<uint32_t>(std::clamp(lo + 1, 0, size - 1));
  };
  columns_.resize(static_cast<size_t>(t.width) * 3);
  for (int x = 0; x < t.width; ++x) {
    uint32_t* c = columns_.data() + static_cast<size_t>(x) * 3;
    place(x, w_, c[0], c[1], c[2]);
    c[0] *= 4, c[1] *= 4;
  }
  const size_t stride = static_cast<size_t>(w_) * 4;
  const uint32_t keep = 256 - mix;
  for (int y = 0; y < t.height; ++y) {
    uint32_t r0, r1, wy;
    place(y, h_, r0, r1, wy);
    const uint8_t* top = small_.data() + r0 * stride;
    const uint8_t* bottom = small_.data() + r1 * stride;
    uint8_t* out = t.pixels + static_cast<ptrdiff_t>(y) * t.pitch;
    for (int x = 0; x < t.width; ++x) {
      const uint32_t* c = columns_.data() + static_cast<size_t>(x) * 3;
      const uint32_t a = c[0], b = c[1], wx = c[2];
      for (int k = 0; k < 4; ++k) {
        const uint32_t upper = top[a + k] * (256 - wx) + top[b + k] * wx;
        const uint32_t lower = bottom[a + k] * (256 - wx) + bottom[b + k] * wx;
        const uint32_t blurred = (upper * (256 - wy) + lower * wy + 32768) >> 16;
        uint8_t& p = out[x * 4 + k];
        p = static_cast<uint8_t>((p * keep + blurred * mix + 128) >> 8);
      }
    }
  }
}

}  // namespace engine
