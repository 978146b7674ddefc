#pragma once
// The colours of the paint screen's chrome: a warm paper background, white cards with soft
// shadows, and one cheerful colour per tool so that a child can tell the tools apart before
// reading an icon.
#include "engine/core/Math.h"

namespace Plumwick::PaintTheme {

inline constexpr engine::Color Background{1.f, 0.953f, 0.878f, 1.f};   // #FFF3E0
inline constexpr engine::Color Card{1.f, 1.f, 1.f, 1.f};
inline constexpr engine::Color Shadow{0.36f, 0.22f, 0.12f, 0.16f};
inline constexpr engine::Color Ink{0.28f, 0.20f, 0.32f, 1.f};           // icons and rings
inline constexpr engine::Color Dim{1.f, 1.f, 1.f, 0.55f};               // veil over locked items
inline constexpr engine::Color Coin{1.f, 0.78f, 0.18f, 1.f};
inline constexpr engine::Color SizeTile{0.93f, 0.90f, 0.97f, 1.f};    // the size button
inline constexpr engine::Color Popup{0.12f, 0.08f, 0.16f, 0.55f};        // behind the popups
inline constexpr engine::Color Frame{1.f, 0.80f, 0.31f, 1.f};          // around the finished picture

// Tool tiles: bucket, marker, brush, glitter, pattern, sticker.
inline constexpr engine::Color Tools[6] = {
    {1.f, 0.54f, 0.50f, 1.f},   // coral
    {1.f, 0.80f, 0.31f, 1.f},   // sunflower
    {0.45f, 0.78f, 0.98f, 1.f}, // sky
    {0.80f, 0.58f, 0.85f, 1.f}, // lilac
    {0.56f, 0.84f, 0.58f, 1.f}, // mint
    {1.f, 0.67f, 0.57f, 1.f},   // peach
};

}  // namespace Plumwick::PaintTheme
