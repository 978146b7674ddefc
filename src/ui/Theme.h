#pragma once
// The colours and sizes of the menus: bright, warm and high-contrast, with big targets
// (nothing a child taps is smaller than 150 canvas units, about 1.4 cm on a phone).
#include "engine/core/Math.h"

namespace Plumwick::Theme {

using engine::Color;

inline const Color Ink = Color::FromHex(0x2B2238);
inline const Color Cream = Color::FromHex(0xFFF8EC);
inline const Color SkyTop = Color::FromHex(0x9FDCFF);
inline const Color SkyBottom = Color::FromHex(0xFFF1D6);
inline const Color White = Color::white();
inline const Color Dim = Color{0.12f, 0.08f, 0.22f, 0.55f};

inline const Color Coral = Color::FromHex(0xFF6B6B);
inline const Color Sunflower = Color::FromHex(0xFFB830);
inline const Color Violet = Color::FromHex(0x9B7BFF);
inline const Color Sky = Color::FromHex(0x3FA9F5);
inline const Color Mint = Color::FromHex(0x2ECC8F);
inline const Color Pink = Color::FromHex(0xFF7EB6);
inline const Color Night = Color::FromHex(0x2A1F4D);
inline const Color Gold = Color::FromHex(0xFFC93C);

// The firm shadow under flat cards and buttons, and how far it falls.
inline constexpr Color CardShadow{0.36f, 0.22f, 0.12f, 0.16f};
inline constexpr float CardDrop = 7;

inline constexpr float TapMin = 150;      // smallest button, canvas units
inline constexpr float CardRadius = 44;
inline constexpr float Margin = 40;

}  // namespace Plumwick::Theme
