#pragma once
// The colours of the paint screen's chrome: a warm paper background, white cards with soft
// shadows, and one cheerful colour per tool so that a child can tell the tools apart before
// reading an icon.
#include "engine/core/Math.h"

namespace Plumwick::PaintTheme {

inline constexpr engine::Color Background{1.f, 0.953f, 0.878f, 1.f};   // #FFF3E0
inline constexpr engine::Color Card{1.f, 1.f, 1.f, 1.f};
inline constexpr engine::Color Ink{0.28f, 0.20f, 0.32f, 1.f};           // icons and rings
inline constexpr engine::Color Dim{1.f, 1.f, 1.f, 0.55f};               // veil over locked items
inline constexpr engine::Color SizeTile{0.93f, 0.90f, 0.97f, 1.f};    // the size button
inline constexpr engine::Color Popup{0.12f, 0.08f, 0.16f, 0.55f};        // behind the popups
inline constexpr engine::Color Frame{1.f, 0.80f, 0.31f, 1.f};          // around the finished picture

// The tools' tiles (paint/PaintTools.h) and the share panel's big buttons.
inline constexpr engine::Color Coral{1.f, 0.54f, 0.50f, 1.f};
inline constexpr engine::Color Sunflower{1.f, 0.80f, 0.31f, 1.f};
inline constexpr engine::Color Sky{0.45f, 0.78f, 0.98f, 1.f};
inline constexpr engine::Color Lilac{0.80f, 0.58f, 0.85f, 1.f};
inline constexpr engine::Color Mint{0.56f, 0.84f, 0.58f, 1.f};
inline constexpr engine::Color Peach{1.f, 0.67f, 0.57f, 1.f};

}  // namespace Plumwick::PaintTheme
