#pragma once
#include <cstdint>

namespace dealgen {

enum class SolveResult { Winnable, Unwinnable, Undecided };

// A per-deal budget: the search gives up (Undecided) after this many expanded states.
struct SearchLimit {
  uint64_t nodes = 200000;
};

}  // namespace dealgen
