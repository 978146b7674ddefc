#pragma once
// Sets of Object::layer values (0..31) as bit masks: camera culling masks and raycast masks.
#include <cstdint>

namespace engine::LayerMask {

inline constexpr uint32_t Everything = ~0u;
inline constexpr uint32_t Nothing = 0u;
inline constexpr uint32_t Of(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
inline constexpr bool Contains(uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }

}  // namespace engine::LayerMask
