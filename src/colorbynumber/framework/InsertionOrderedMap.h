#pragma once
// A map that iterates in insertion order, with constant-time look-up. Erasing is linear.
#include <unordered_map>
#include <utility>
#include <vector>

namespace Plumwick {

template <class K, class V>
class InsertionOrderedMap {
 public:
  // Null when absent.
  const V* Find(const K& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
  }
  bool Contains(const K& key) const { return index.contains(key); }
  // False, leaving the map unchanged, when the key is already there.
  bool Insert(const K& key, V value) {
    if (!index.emplace(key, entries.size()).second) return false;
    entries.emplace_back(key, std::move(value));
    return true;
  }
  void Erase(const K& key) {
    auto it = index.find(key);
    if (it == index.end()) return;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    index.erase(it);
    for (size_t i = 0; i < entries.size(); ++i) index[entries[i].first] = i;
  }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::unordered_map<K, size_t> index;
  std::vector<std::pair<K, V>> entries;
};

}  // namespace Plumwick
