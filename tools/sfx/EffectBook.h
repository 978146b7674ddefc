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
  std::string name;  // the WAV file's base name: the effect's name, or name_N for a variant
  std::function<Clip()> make;
};

// Every effect of the app's list (src/common/EffectSoundList.h) in order, then the list
// variants "FinishDrawing_1", ..., "Explosion_1", ..., "Mecha_1" (the sound manager loads
// name.wav, name_1.wav, ...).
const std::vector<Effect>& EffectBook();

// Recipes, named after their effect and grouped like the clip groups of the sound manager.
// An effect with variants takes the variant's number (0 for <name>.wav).
Clip Click();
Clip Slash();
Clip ScreenShots();
Clip soundSelect();
Clip soundCorrect();
Clip soundWrong();
Clip soundTimeUp();
Clip soundLevelUp();
Clip soundGameOver();
Clip soundVictory();
Clip ScreenshotSaved();
Clip ScreenshotShared();
Clip askyourparent();

Clip SelectColor();
Clip FinishDrawing(int variant);
Clip OnFill();
Clip OnBrush();
Clip SaveDraw();
Clip TrashBin();
Clip Undo();
Clip PaintSize();
Clip zoom();

Clip PenMode();
Clip FillMode();
Clip BrushMode();
Clip PatternMode();
Clip GlitterMode();
Clip StickerMode();
Clip MarkerMode();

Clip Explosion(int variant);
Clip Mecha(int variant);

}  // namespace sfx
