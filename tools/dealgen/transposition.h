#pragma once
#include <algorithm>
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

// A set of 64-bit state hashes that doubles when half full, so its memory follows the positions
// seen; Reset() drops back to a small table for the next search.
class GrowingHashSet {
 public:
  // True when the hash was new (and is now stored).
  bool Insert(uint64_t hash) {
    if (hash == 0) hash = 1;
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    size_t mask = slots_.size() - 1;
    for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
      if (slots_[i] == hash) return false;
      if (slots_[i] == 0) {
        slots_[i] = hash;
        ++size_;
        return true;
      }
    }
  }
  void Reset() {
    if (slots_.size() != kStart) {
      std::vector<uint64_t>(kStart, 0).swap(slots_);
    } else {
      std::fill(slots_.begin(), slots_.end(), 0);
    }
    size_ = 0;
  }
  size_t size() const { return size_; }
  size_t Bytes() const { return slots_.capacity() * sizeof(uint64_t); }

 private:
  static constexpr size_t kStart = size_t(1) << 12;
  void Grow() {
    std::vector<uint64_t> old(slots_.empty() ? kStart : slots_.size() * 2, 0);
    old.swap(slots_);
    size_t mask = slots_.size() - 1;
    for (uint64_t h : old)
      if (h)
        for (size_t i = size_t(h) & mask;; i = (i + 1) & mask)
          if (slots_[i] == 0) {
            slots_[i] = h;
            break;
          }
  }
  std::vector<uint64_t> slots_ = std::vector<uint64_t>(kStart, 0);
  size_t size_ = 0;
};

inline uint64_t Mix64(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace dealgen
