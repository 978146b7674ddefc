#pragma once
// The app's effect sounds, each once: X(name, value, variants). The value is the effect's
// fixed number (SoundManager::Sound), the name its clip file (sounds/<name>.wav) and the
// synthesis recipe of tools/sfx; `variants` more clips (<name>_1.wav ...) are made for the
// effects the sound manager picks at random from a list. assets/sounds.cmake reads the
// X(...) lines of this file for the build rule, so keep one entry per line.
#define PLUMWICK_EFFECT_SOUNDS(X) \
  X(Click, 0, 0)                  \
  X(Slash, 1, 0)                  \
  X(ScreenShots, 2, 0)            \
  X(SelectColor, 3, 0)            \
  X(soundSelect, 4, 0)            \
  X(soundCorrect, 5, 0)           \
  X(soundWrong, 6, 0)             \
  X(soundTimeUp, 7, 0)            \
  X(soundLevelUp, 8, 0)           \
  X(soundGameOver, 9, 0)          \
  X(soundVictory, 10, 0)          \
  X(ScreenshotSaved, 11, 0)       \
  X(ScreenshotShared, 12, 0)      \
  X(FinishDrawing, 13, 3)         \
  X(OnFill, 14, 0)                \
  X(OnBrush, 15, 0)               \
  X(SaveDraw, 16, 0)              \
  X(TrashBin, 17, 0)              \
  X(Undo, 18, 0)                  \
  X(PenMode, 19, 0)               \
  X(FillMode, 20, 0)              \
  X(BrushMode, 21, 0)             \
  X(PatternMode, 22, 0)           \
  X(GlitterMode, 23, 0)           \
  X(StickerMode, 24, 0)           \
  X(MarkerMode, 25, 0)            \
  X(Explosion, 26, 2)             \
  X(Mecha, 27, 1)                 \
  X(PaintSize, 28, 0)             \
  X(askyourparent, 29, 0)         \
  X(zoom, 30, 0)
