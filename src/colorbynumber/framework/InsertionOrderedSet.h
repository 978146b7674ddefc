#pragma once
// A set that iterates in insertion order, with constant-time membership tests.
#include <unordered_set>
#include <vector>

namespace Plumwick {

template <class T>
class InsertionOrderedSet {
 public:
  // False when the value was already there.
  bool Add(const T& value) {
    if (!members.insert(value).second) return false;
    order.push_back(value);
    return true;
  }
  bool Contains(const T& value) const { return members.contains(value); }
  void Clear() {
    members.clear();
    order.clear();
  }
  size_t size() const { return order.size(); }
  bool empty() const { return order.empty(); }
  auto begin() const { return order.begin(); }
  auto end() const { return order.end(); }

 private:
  std::unordered_set<T> members;
  std::vector<T> order;
};

}  // namespace Plumwick
