#pragma once
#include <cstdint>
#include <vector>

namespace dealgen {

// A set of 64-bit state hashes with open addressing; cleared per deal by forgetting only the
// slots used, so a large table costs nothing between small searches.
class TranspositionSet {
 public:
  explicit TranspositionSet(int bits) : mask_((uint64_t(1) << bits) - 1), slots_(size_t(mask_ + 1), 0) {}

  // True when the hash was new (and is now stored). A full table answers true without storing.
  bool Insert(uint64_t hash) {
    if (hash == 0) hash = 1;
    if (used_.size() * 4 > slots_.size() * 3) return true;
    for (uint64_t i = hash & mask_;; i = (i + 1) & mask_) {
      if (slots_[i] == hash) return false;
      if (slots_[i] == 0) {
        slots_[i] = hash;
        used_.push_back(uint32_t(i));
        return true;
      }
    }
  }
  bool Contains(uint64_t hash) const {
    if (hash == 0) hash = 1;
    for (uint64_t i = hash & mask_;; i = (i + 1) & mask_) {
      if (slots_[i] == hash) return true;
      if (slots_[i] == 0) return false;
    }
  }
  void Clear() {
    for (uint32_t i : used_) slots_[i] = 0;
    used_.clear();
  }
  bool Full() const { return used_.size() * 4 > slots_.size() * 3; }
  size_t size() const { return used_.size(); }

 private:
  uint64_t mask_;
  std::vector<uint64_t> slots_;
  std::vector<uint32_t> used_;
};

inline uint64_t Mix64(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace dealgen
