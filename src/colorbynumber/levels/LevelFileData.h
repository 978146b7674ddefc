#pragma once
// The parsed geometry file of one level: picture size, palette and regions. Built by the
// loader's worker thread, then owned (shared) by its LevelData until the loading queue
// unloads it; a holder such as a picture mesh may keep it alive a little longer.
//
// The meshes of all regions lie back to back, in region order, in two level-wide lists, and
// each region's points and triangles view its part of them: two allocations per level
// instead of two per region. Moving a LevelFileData keeps those views valid; copying is not
// offered, since a copy's regions would still view the original's lists. A region with a
// mesh enters `regions` only through AddRegion; its other fields may be edited in place.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "colorbynumber/levels/Region.h"
#include "engine/core/Math.h"

namespace Plumwick::PictureColoring {

struct LevelFileData {
  // Where a region's mesh goes, for its builder to fill.
  struct MeshRoom {
    std::span<engine::Vec2> points;
    std::span<int32_t> triangles;
  };

  LevelFileData() = default;
  LevelFileData(LevelFileData&&) noexcept = default;
  LevelFileData& operator=(LevelFileData&&) noexcept = default;
  LevelFileData(const LevelFileData&) = delete;
  LevelFileData& operator=(const LevelFileData&) = delete;

  // Room for this many more points and indices, so that adding regions does not move the lists.
  void ReserveMeshes(size_t pointCount, size_t indexCount);
  // Appends the region with a mesh of the given sizes at the end of the level's lists. The
  // room it gets back is unset: the caller fills all of it at once, as with memcpy or
  // std::uninitialized_copy.
  MeshRoom AddRegion(Region region, size_t pointCount, size_t indexCount);
  // Appends the region with a copy of the given mesh.
  void AddRegion(Region region, std::span<const engine::Vec2> points, std::span<const int32_t> triangles);

  // The most a level may hold, checked by the parser before anything is allocated for it:
  // a child's colour row and picture stay usable, and a damaged file cannot ask for more.
  static constexpr int32_t MaxColors = 256;
  static constexpr int32_t MaxImageSide = 16384;

  int32_t imageWidth = 0;
  int32_t imageHeight = 0;
  std::vector<engine::Color> colors;  // position = colour index
  std::vector<Region> regions;        // in file order; regions[i].id == i
  int32_t colorableRegionCount = 0;   // regions with a colour index of 0 or more

 private:
  // Leaves the elements that a list grows by unset instead of zeroing them first: zeroing
  // would cost as much again as filling them from the file.
  template <class T>
  struct UnsetOnGrowth : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = UnsetOnGrowth<U>;
    };
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  };
  static_assert(std::is_trivially_copyable_v<engine::Vec2> && std::is_trivially_destructible_v<engine::Vec2>);

  void RepointRegions();

  std::vector<engine::Vec2, UnsetOnGrowth<engine::Vec2>> meshPoints;
  std::vector<int32_t, UnsetOnGrowth<int32_t>> meshTriangles;
};

}  // namespace Plumwick::PictureColoring
