#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace cardstead {

class ListExtension {
 public:
  // Uniform shuffle (Fisher-Yates) drawing from the shared random source, so a seeded run repeats.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t i = list.size(); i > 1; --i) {
      const size_t j = engine::Random::Below(static_cast<uint32_t>(i));
      std::swap(list[i - 1], list[j]);
    }
  }
  // The same from a generator of its own, so the same seed gives the same order.
  template <class T>
  static void Shuffle(std::vector<T>& list, uint32_t seed) {
    engine::RandomSource source(seed);
    for (size_t i = list.size(); i > 1; --i) {
      const size_t j = source.Below(static_cast<uint32_t>(i));
      std::swap(list[i - 1], list[j]);
    }
  }
  template <class T>
  static void Swap(std::vector<T>& list, size_t index1, size_t index2) {
    std::swap(list.at(index1), list.at(index2));
  }
  // Exchanges the first occurrences of two items; false (and nothing changes) when either is absent.
  template <class T>
  static bool SwapItems(std::vector<T>& list, const T& item1, const T& item2) {
    auto a = std::find(list.begin(), list.end(), item1);
    auto b = std::find(list.begin(), list.end(), item2);
    if (a == list.end() || b == list.end()) return false;
    std::iter_swap(a, b);
    return true;
  }
};

}  // namespace cardstead
