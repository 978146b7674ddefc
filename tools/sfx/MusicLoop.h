#pragma once
// The gentle background tune of the memory game: 8 bars at 120 beats per minute (16 s).
#include "Clip.h"

namespace sfx {

// Every note's tail is folded back onto the start, so the clip loops without a seam.
Clip MusicLoop();

}  // namespace sfx
