#pragma once
// The app's effect sounds, each once and each whole on its line:
// X(name, value, clip, channel, variants).
//   name      its clip file (sounds/<name>.wav) and the synthesis recipe of tools/sfx
//   value     the effect's fixed number (SoundManager::Sound); the list holds 0, 1, 2, ...
//   clip      where the sound manager keeps it: its clip group and field (an array for the
//             effects with variants)
//   channel   First or Second (the two shared channels), SecondAndFirst (element 0 on the
//             second, one of the others at random on the first), OwnOnce (an object of its
//             own, gone when the clip ends) or OwnLoop (looping on the given parent)
//   variants  more clips (<name>_1.wav ...) for the effects picked at random from a list
// assets/sounds.cmake reads the X(...) lines of this file for the build rule.
#define PLUMWICK_EFFECT_SOUNDS(X)                                     \
  X(Click, 0, globalSound.ClickSound, First, 0)                        \
  X(Slash, 1, globalSound.SlashSound, First, 0)                        \
  X(ScreenShots, 2, globalSound.Screenshots, First, 0)                 \
  X(SelectColor, 3, paintSound.SelectColor, Second, 0)                 \
  X(soundSelect, 4, globalSound.soundSelect, First, 0)                 \
  X(soundCorrect, 5, globalSound.soundCorrect, First, 0)               \
  X(soundWrong, 6, globalSound.soundWrong, First, 0)                   \
  X(soundTimeUp, 7, globalSound.soundTimeUp, First, 0)                 \
  X(soundLevelUp, 8, globalSound.soundLevelUp, First, 0)               \
  X(soundGameOver, 9, globalSound.soundGameOver, First, 0)             \
  X(soundVictory, 10, globalSound.soundVictory, First, 0)              \
  X(ScreenshotSaved, 11, globalSound.ScreenshotSaved, First, 0)        \
  X(ScreenshotShared, 12, globalSound.ScreenshotShared, First, 0)      \
  X(FinishDrawing, 13, paintSound.FinishDrawing, SecondAndFirst, 3)    \
  X(OnFill, 14, paintSound.OnFill, First, 0)                           \
  X(OnBrush, 15, paintSound.OnBrush, First, 0)                         \
  X(SaveDraw, 16, paintSound.SaveDraw, Second, 0)                      \
  X(TrashBin, 17, paintSound.TrashBin, First, 0)                       \
  X(Undo, 18, paintSound.Undo, First, 0)                               \
  X(PenMode, 19, toolSound.PenMode, First, 0)                          \
  X(FillMode, 20, toolSound.FillMode, First, 0)                        \
  X(BrushMode, 21, toolSound.BrushMode, First, 0)                      \
  X(PatternMode, 22, toolSound.PatternMode, First, 0)                  \
  X(GlitterMode, 23, toolSound.GlitterMode, First, 0)                  \
  X(StickerMode, 24, toolSound.AnimationGlitterMode, First, 0)         \
  X(MarkerMode, 25, toolSound.MarkerMode, First, 0)                    \
  X(Explosion, 26, fireWorksSound.Explosion, OwnOnce, 2)               \
  X(Mecha, 27, fireWorksSound.Mecha, OwnLoop, 1)                       \
  X(PaintSize, 28, paintSound.PaintSize, First, 0)                     \
  X(askyourparent, 29, globalSound.askyourparent, First, 0)            \
  X(zoom, 30, paintSound.zoom, First, 0)
