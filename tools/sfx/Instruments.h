#pragma once
// Small reusable voices built from tones and noise, shared by the effect recipes and the music.
#include <cstdint>

#include "Clip.h"

namespace sfx {

// A soft FM bell / music-box note.
Clip Bell(double midiNote, double seconds, double gain = 1.0);
// A rounded marimba-like pluck: sine with a quick second partial.
Clip Pluck(double midiNote, double seconds, double gain = 1.0);
// A short sine blip gliding between two pitches (UI pops and bloops).
Clip Blip(double fromHz, double toHz, double seconds, double gain = 1.0);
// `count` tiny high bells scattered over `seconds`, rising in pitch: glitter and magic.
Clip Sparkle(int count, double seconds, std::uint32_t seed, double gain = 1.0);
// Band-passed noise sweeping from `fromHz` to `toHz`: air movement.
Clip Whoosh(double fromHz, double toHz, double seconds, std::uint32_t seed, double gain = 1.0);

}  // namespace sfx
