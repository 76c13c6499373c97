#pragma once
#include <algorithm>
#include <utility>
#include <vector>

namespace cardstead {

// A map that keeps insertion order. Saved dictionaries are written in the order their entries were
// added, and some features depend on that order (the weekend card combinations list 9 before 8).
template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> items) {
    for (const auto& [k, v] : items) Set(k, v);
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }

  iterator find(const K& key) {
    return std::find_if(items_.begin(), items_.end(), [&](const value_type& e) { return e.first == key; });
  }
  const_iterator find(const K& key) const {
    return std::find_if(items_.begin(), items_.end(), [&](const value_type& e) { return e.first == key; });
  }
  bool Contains(const K& key) const { return find(key) != items_.end(); }
  V* Get(const K& key) {
    auto it = find(key);
    return it == items_.end() ? nullptr : &it->second;
  }
  const V* Get(const K& key) const {
    auto it = find(key);
    return it == items_.end() ? nullptr : &it->second;
  }
  // Inserts at the end, or replaces the value in place keeping the entry's position.
  V& Set(const K& key, V value) {
    if (V* v = Get(key)) return *v = std::move(value);
    items_.emplace_back(key, std::move(value));
    return items_.back().second;
  }
  // The value under key, added default-made at the end when missing.
  V& operator[](const K& key) {
    if (V* v = Get(key)) return *v;
    items_.emplace_back(key, V{});
    return items_.back().second;
  }
  bool Remove(const K& key) {
    auto it = find(key);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> items_;
};

}  // namespace cardstead
