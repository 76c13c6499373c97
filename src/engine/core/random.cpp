/*
 * Implements an xorshift128 generator and one shared instance behind static calls. Seed fills the
 * four state words and NextUInt advances them; the other draws are built on NextUInt, so the order
 * and number of draws decide later results. The shared instance is created at its first use with a
 * seed from the clock, and InitState replaces that state.
 */
#include "engine/core/random.h"

#include <chrono>

namespace engine {

void RandomSource::Seed(uint32_t seed) {
  // Spread one word over the four of xorshift128; the state must never be all zero.
  x_ = seed;
  y_ = x_ * 1812433253u + 1u;
  z_ = y_ * 1812433253u + 1u;
  w_ = z_ * 1812433253u + 1u;
  if ((x_ | y_ | z_ | w_) == 0) w_ = 1;
}

uint32_t RandomSource::NextUInt() {
  uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
  return w_;
}

uint32_t RandomSource::Below(uint32_t bound) {
  if (bound == 0) return 0;
  // Reject the top sliver that would favour low values.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  uint32_t r;
  // For bound 10 the limit is 4294967290, so the six highest words are drawn again and each
  // remainder stays equally likely.
  do {
    r = NextUInt();
  } while (r >= limit);
  return r % bound;
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widening to 64 bits keeps the subtraction from overflowing: the full int range gives a span of
  // 4294967295, which still fits.
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

// Keeps 23 bits, which a float holds exactly, so the top draw divides to exactly 1.
float RandomSource::Value() { return static_cast<float>(NextUInt() & 0x7FFFFF) / static_cast<float>(0x7FFFFF); }

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

namespace {
RandomSource& Shared() {
  static RandomSource source(static_cast<uint32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  return source;
}
}  // namespace

void Random::InitState(uint32_t seed) { Shared().Seed(seed); }
int Random::Range(int min, int max) { return Shared().Range(min, max); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
float Random::value() { return Shared().Value(); }
uint32_t Random::NextUInt() { return Shared().NextUInt(); }
uint32_t Random::Below(uint32_t bound) { return Shared().Below(bound); }

}  // namespace engine
