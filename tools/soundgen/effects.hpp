// The sound effects: one short recipe per EFFECT name, and the jingles.
#pragma once

#include <string>
#include <vector>

#include "synth.hpp"

namespace soundgen {

constexpr int kEffectRate = 32000;

struct Clip {
  std::string name;
  double seconds;
  void (*make)(Buffer& b, Rng& rng);
};

const std::vector<Clip>& effectClips();  // in EFFECT enumeration order
const std::vector<Clip>& jingleClips();  // in SHORTBGM enumeration order
Buffer renderEffect(const Clip& c, uint64_t seed);
Buffer renderJingle(const Clip& c, uint64_t seed);

}  // namespace soundgen
