#include "EffectBook.h"

namespace sfx {

const std::vector<Effect>& EffectBook() {
  static const std::vector<Effect> book = {
      {"Click", Click},
      {"Slash", Slash},
      {"ScreenShots", ScreenShots},
      {"SelectColor", SelectColor},
      {"soundSelect", SoundSelect},
      {"soundCorrect", SoundCorrect},
      {"soundWrong", SoundWrong},
      {"soundTimeUp", SoundTimeUp},
      {"soundLevelUp", SoundLevelUp},
      {"soundGameOver", SoundGameOver},
      {"soundVictory", SoundVictory},
      {"ScreenshotSaved", ScreenshotSaved},
      {"ScreenshotShared", ScreenshotShared},
      {"FinishDrawing", FinishDrawing},
      {"OnFill", OnFill},
      {"OnBrush", OnBrush},
      {"SaveDraw", SaveDraw},
      {"TrashBin", TrashBin},
      {"Undo", Undo},
      {"PenMode", PenMode},
      {"FillMode", FillMode},
      {"BrushMode", BrushMode},
      {"PatternMode", PatternMode},
      {"GlitterMode", GlitterMode},
      {"StickerMode", StickerMode},
      {"MarkerMode", MarkerMode},
      {"Explosion", [] { return Explosion(261, 1.0); }},
      {"Mecha", [] { return Mecha(1100.0); }},
      {"PaintSize", PaintSize},
      {"askyourparent", AskYourParent},
      {"zoom", Zoom},
      {"FinishDrawing_1", [] { return FinishSparkle(131, 0.0); }},
      {"FinishDrawing_2", [] { return FinishSparkle(137, 3.0); }},
      {"FinishDrawing_3", [] { return FinishSparkle(139, -2.0); }},
      {"Explosion_1", [] { return Explosion(263, 0.8); }},
      {"Explosion_2", [] { return Explosion(267, 1.25); }},
      {"Mecha_1", [] { return Mecha(1320.0); }},
  };
  return book;
}

}  // namespace sfx
