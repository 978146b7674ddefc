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
inline constexpr Color White = Color::white();
inline const Color Dim = Color{0.12f, 0.08f, 0.22f, 0.55f};
inline constexpr Color Black = Color::black();

// Tints of the kit and the panels: the kit's drop shadow, the toast, a muted button, a
// loading ring, the night dock of the glow pens and its deepest shade, the veil over a
// locked level, and the house ads' ink.
inline constexpr Color ShadowTint{0.1f, 0.08f, 0.25f, 1.f};
inline constexpr Color ToastPanel{0.16f, 0.14f, 0.24f, 0.92f};
inline constexpr Color Muted{0.62f, 0.6f, 0.7f, 1.f};
inline constexpr Color Spinner{0.55f, 0.5f, 0.75f, 0.6f};
inline constexpr Color NightDock{0.16f, 0.12f, 0.36f, 0.92f};
inline constexpr Color DeepNight{0.05f, 0.04f, 0.14f, 1.f};
inline constexpr Color LevelVeil{0.16f, 0.1f, 0.3f, 0.45f};
inline constexpr Color AdInk{0.17f, 0.13f, 0.22f, 1.f};

inline const Color Coral = Color::FromHex(0xFF6B6B);
inline const Color Sunflower = Color::FromHex(0xFFB830);
inline const Color Violet = Color::FromHex(0x9B7BFF);
inline const Color Sky = Color::FromHex(0x3FA9F5);
inline const Color Mint = Color::FromHex(0x2ECC8F);
inline const Color Pink = Color::FromHex(0xFF7EB6);
inline const Color Night = Color::FromHex(0x2A1F4D);
inline const Color Gold = Color::FromHex(0xFFC93C);

// The paint screen's chrome: warm paper behind white cards, a softer ink for its icons and
// rings, a white veil over locked items, the size button's tile, the veil behind its popups
// and the frame around the finished picture.
inline constexpr Color Paper{1.f, 0.953f, 0.878f, 1.f};  // #FFF3E0
inline constexpr Color SoftInk{0.28f, 0.20f, 0.32f, 1.f};
inline constexpr Color LockVeil{1.f, 1.f, 1.f, 0.55f};
inline constexpr Color SizeTile{0.93f, 0.90f, 0.97f, 1.f};
inline constexpr Color PopupVeil{0.12f, 0.08f, 0.16f, 0.55f};
inline constexpr Color PictureFrame{1.f, 0.80f, 0.31f, 1.f};

// One cheerful, softer colour per coloring tool (paint/PaintTools.h), so that a child can
// tell the tools apart before reading an icon; the share panel's big buttons use them too.
namespace Pastel {
inline constexpr Color Coral{1.f, 0.54f, 0.50f, 1.f};
inline constexpr Color Sunflower{1.f, 0.80f, 0.31f, 1.f};
inline constexpr Color Sky{0.45f, 0.78f, 0.98f, 1.f};
inline constexpr Color Lilac{0.80f, 0.58f, 0.85f, 1.f};
inline constexpr Color Mint{0.56f, 0.84f, 0.58f, 1.f};
inline constexpr Color Peach{1.f, 0.67f, 0.57f, 1.f};
}  // namespace Pastel

// The warm and cool lights of sparkle bursts and the fireworks' trails.
namespace Spark {
inline constexpr Color Gold{1.f, 0.85f, 0.3f, 1.f};
inline constexpr Color Rose{1.f, 0.5f, 0.8f, 1.f};
inline constexpr Color Ember{1.f, 0.5f, 0.2f, 1.f};
inline constexpr Color Cream{1.f, 0.95f, 0.6f, 1.f};
inline constexpr Color Ice{0.7f, 0.9f, 1.f, 1.f};
}  // namespace Spark

// The firm shadow under flat cards and buttons, and how far it falls.
inline constexpr Color CardShadow{0.36f, 0.22f, 0.12f, 0.16f};
inline constexpr float CardDrop = 7;

inline constexpr float TapMin = 150;      // smallest button, canvas units
inline constexpr float CardRadius = 44;
inline constexpr float Margin = 40;

}  // namespace Plumwick::Theme
