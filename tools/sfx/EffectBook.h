#pragma once
// The app's effect sounds: one recipe per value of the sound enumeration, plus variants for
// the effects the sound manager picks at random from a list.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Clip.h"

namespace sfx {

struct Effect {
  std::string name;  // the WAV file's base name: the enumeration value's name, or name_N
  std::function<Clip()> make;
};

// Every effect in enumeration order, then the list variants "FinishDrawing_1", ...,
// "Explosion_1", ..., "Mecha_1" (the sound manager loads name.wav, name_1.wav, ...).
const std::vector<Effect>& EffectBook();

// Recipes, grouped like the clip groups of the sound manager.
Clip Click();
Clip Slash();
Clip ScreenShots();
Clip SoundSelect();
Clip SoundCorrect();
Clip SoundWrong();
Clip SoundTimeUp();
Clip SoundLevelUp();
Clip SoundGameOver();
Clip SoundVictory();
Clip ScreenshotSaved();
Clip ScreenshotShared();
Clip AskYourParent();

Clip SelectColor();
Clip FinishDrawing();
Clip FinishSparkle(std::uint32_t seed, double lift);
Clip OnFill();
Clip OnBrush();
Clip SaveDraw();
Clip TrashBin();
Clip Undo();
Clip PaintSize();
Clip Zoom();

Clip PenMode();
Clip FillMode();
Clip BrushMode();
Clip PatternMode();
Clip GlitterMode();
Clip StickerMode();
Clip MarkerMode();

Clip Explosion(std::uint32_t seed, double pitch);
Clip Mecha(double whistleHz);

}  // namespace sfx
