#pragma once
// The picture list a selection came from (GameManager::TypeOfImage); stored as a 32-bit
// integer, the numbers are fixed.
#include <cstdint>

namespace Plumwick {

enum class TypeOfImage : int32_t { Default = 0, Full = 1, Empty = 2, Glow = 3 };

}  // namespace Plumwick
