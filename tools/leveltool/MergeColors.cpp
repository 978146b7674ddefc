#include "MergeColors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>
#include <tuple>
#include <vector>

namespace leveltool {
namespace {

// The colours still in the palette, in a grid over the RGB cube of about two colours a cell,
// so that the nearest colour of one is found by looking at the few cells around it rather
// than at all. As colours go the grid is made coarser (Build), keeping that density.
class ColourGrid {
 public:
  explicit ColourGrid(const std::vector<uint32_t>& keys) : keys_(keys) {}

  void Build(const std::vector<bool>& kept, int count) {
    side_ = std::clamp(static_cast<int>(std::cbrt(count / 2.0)), 1, 64);
    cellSize_ = (256 + side_ - 1) / side_;
    side_ = (256 + cellSize_ - 1) / cellSize_;
    cells_.assign(static_cast<size_t>(side_) * side_ * side_, {});
    for (size_t i = 0; i < keys_.size(); ++i)
      if (kept[i]) cells_[CellOf(keys_[i])].push_back(static_cast<int>(i));
  }

  void Remove(int i) { std::erase(cells_[CellOf(keys_[static_cast<size_t>(i)])], i); }

  // The nearest other colour still in the grid (the lower index on a tie), or -1.
  std::pair<int, int> Nearest(int i) const {
    int best = -1, bestDistance = 0;
    Scan(i, [&](int j, int d) {
      if (best < 0 || d < bestDistance || (d == bestDistance && j < best)) { best = j; bestDistance = d; }
      return best >= 0 ? bestDistance : -1;
    });
    return {best, bestDistance};
  }

  // Every other colour still in the grid at exactly distance d.
  std::vector<int> At(int i, int d) const {
    std::vector<int> found;
    Scan(i, [&](int j, int distance) {
      if (distance == d) found.push_back(j);
      return d;
    });
    return found;
  }

 private:
  // Visits the colours ring by ring of cells around i's cell; visit returns the distance
  // still wanted (-1: any), and the scan ends once every colour beyond is farther than that.
  template <class Visit>
  void Scan(int i, Visit visit) const {
    const Rgba p = Rgba::FromKey(keys_[static_cast<size_t>(i)]);
    const int c[3] = {p.r / cellSize_, p.g / cellSize_, p.b / cellSize_}, v[3] = {p.r, p.g, p.b};
    int wanted = -1;
    for (int ring = 0; ring < side_; ++ring) {
      for (int x = std::max(0, c[0] - ring); x <= std::min(side_ - 1, c[0] + ring); ++x)
        for (int y = std::max(0, c[1] - ring); y <= std::min(side_ - 1, c[1] + ring); ++y)
          for (int z = std::max(0, c[2] - ring); z <= std::min(side_ - 1, c[2] + ring); ++z) {
            if (std::max({std::abs(x - c[0]), std::abs(y - c[1]), std::abs(z - c[2])}) != ring) continue;
            for (int j : cells_[static_cast<size_t>((x * side_ + y) * side_ + z)])
              if (j != i) wanted = visit(j, ColourDistance(keys_[static_cast<size_t>(i)], keys_[static_cast<size_t>(j)]));
          }
      // Anything beyond this ring is at least this far along one axis.
      int outside = 256;
      for (int axis = 0; axis < 3; ++axis) {
        if (c[axis] - ring > 0) outside = std::min(outside, v[axis] - ((c[axis] - ring) * cellSize_ - 1));
        if (c[axis] + ring + 1 < side_) outside = std::min(outside, (c[axis] + ring + 1) * cellSize_ - v[axis]);
      }
      if (wanted >= 0 && wanted < outside * outside) return;
    }
  }

  size_t CellOf(uint32_t key) const {
    const Rgba p = Rgba::FromKey(key);
    return static_cast<size_t>((p.r / cellSize_ * side_ + p.g / cellSize_) * side_ + p.b / cellSize_);
  }
  const std::vector<uint32_t>& keys_;
  int cellSize_ = 256, side_ = 1;
  std::vector<std::vector<int>> cells_;
};

}  // namespace

std::map<uint32_t, uint32_t> MergeColors(const std::map<uint32_t, long>& areas, int maxColors) {
  std::vector<uint32_t> keys;
  std::vector<long> area;
  for (const auto& [key, a] : areas) {
    keys.push_back(key);
    area.push_back(a);
  }
  const int count = static_cast<int>(keys.size());
  std::vector<int> into(static_cast<size_t>(count));
  std::vector<bool> kept(static_cast<size_t>(count), true);
  for (int i = 0; i < count; ++i) into[static_cast<size_t>(i)] = i;
  ColourGrid grid(keys);
  grid.Build(kept, count);
  int builtFor = count;
  using Pair = std::tuple<int, int, int, int>;  // distance, lower index, higher index, whose nearest it is
  std::priority_queue<Pair, std::vector<Pair>, std::greater<>> closest;
  auto push = [&](int i) {
    const auto [j, d] = grid.Nearest(i);
    if (j >= 0) closest.emplace(d, std::min(i, j), std::max(i, j), i);
  };
  for (int i = 0; i < count; ++i) push(i);
  int left = count;
  while (left > maxColors && !closest.empty()) {
    // Every colour in a pair at the smallest distance d has an entry at d: take them all,
    // looking up again those whose neighbour has gone, so that ties go as the rule says.
    const int d = std::get<0>(closest.top());
    std::vector<int> ends;
    while (!closest.empty() && std::get<0>(closest.top()) == d) {
      const auto [distance, a, b, owner] = closest.top();
      closest.pop();
      if (kept[static_cast<size_t>(a)] && kept[static_cast<size_t>(b)]) ends.insert(ends.end(), {a, b});
      else if (kept[static_cast<size_t>(owner)]) push(owner);
    }
    if (ends.empty()) continue;
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    std::vector<std::pair<size_t, size_t>> pairs;  // every pair at d
    for (int p : ends)
      for (int q : grid.At(p, d)) pairs.emplace_back(std::min(p, q), std::max(p, q));
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    // No pair comes nearer than d and none at d appears, so the rule merges these in turn:
    // the pair with the lowest rarer colour, then the lowest commoner one, by current areas.
    while (left > maxColors) {
      size_t from = 0, to = 0;
      bool found = false;
      for (const auto& [p, q] : pairs) {
        if (!kept[p] || !kept[q]) continue;
        const bool pGoes = area[p] < area[q] || (area[p] == area[q] && keys[p] > keys[q]);
        const size_t f = pGoes ? p : q, t = pGoes ? q : p;
        if (!found || f < from || (f == from && t < to)) { from = f; to = t; found = true; }
      }
      if (!found) break;
      area[to] += area[from];
      kept[from] = false;
      into[from] = static_cast<int>(to);
      grid.Remove(static_cast<int>(from));
      --left;
    }
    if (left <= builtFor / 2) {
      grid.Build(kept, left);
      builtFor = left;
    }
    for (int p : ends)
      if (kept[static_cast<size_t>(p)]) push(p);
  }
  std::map<uint32_t, uint32_t> mergedInto;
  for (int i = 0; i < count; ++i) {
    int root = i;
    while (into[static_cast<size_t>(root)] != root) root = into[static_cast<size_t>(root)];
    into[static_cast<size_t>(i)] = root;
    mergedInto[keys[static_cast<size_t>(i)]] = keys[static_cast<size_t>(root)];
  }
  return mergedInto;
}
}  // namespace leveltool
