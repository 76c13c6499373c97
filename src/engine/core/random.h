#pragma once
#include <cstdint>

namespace engine {

// The one shared random source. Everything in the game that draws at random draws from here,
// so a test that seeds it makes the whole run repeatable. Main thread only.
class Random {
 public:
  // Reseeds the shared source.
  static void InitState(uint32_t seed);
  // Integer in [min, max); answers min when max <= min.
  static int Range(int min, int max);
  // Float in [min, max], both ends included.
  static float Range(float min, float max);
  // Float in [0, 1], both ends included.
  static float value();
  // Raw 32 bits, for helpers that need a full word.
  static uint32_t NextUInt();
  // Integer in [0, bound) without modulo bias; bound 0 answers 0.
  static uint32_t Below(uint32_t bound);
};

// A self-contained generator of the same kind, for code that must not disturb the shared one.
class RandomSource {
 public:
  explicit RandomSource(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed);
  uint32_t NextUInt();
  uint32_t Below(uint32_t bound);
  int Range(int min, int max);
  float Range(float min, float max);
  float Value();

 private:
  uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace engine
