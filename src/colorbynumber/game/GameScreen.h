#pragma once
// The screen "game", where the child colours one level: the picture, the colour list under
// it, the hint button, and the completion panel with the rewards won and a snapshot of the
// finished picture that can be saved to the gallery or shared.
//
// Per level: loading (indicator, empty picture and list) -> playing -> completed (controls
// faded out, completion panel in front, touch on the picture off). A failed load shows the
// card "LevelErrorPanel" with the way back to the pictures.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "colorbynumber/framework/Screen.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
class Texture;
namespace ui {
class CanvasGroup;
class RawImage;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Plumwick::PictureColoring {

class ColorList;
class PictureArea;

class GameScreen : public Screen {
 public:
  // Scene data.
  engine::Ref<PictureArea> pictureArea;
  engine::Ref<ColorList> colorList;
  engine::Ref<engine::Object> levelLoadingIndicator;
  engine::Ref<engine::Object> levelErrorPanel;  // shown over a level that could not be opened
  engine::Ref<engine::ui::CanvasGroup> gameplayUI;
  engine::Ref<engine::ui::CanvasGroup> levelCompleteUI;
  engine::Ref<engine::Object> awardedHintTextContainer;
  engine::Ref<engine::Object> awardedCoinsTextContainer;
  engine::Ref<engine::ui::Text> awardedCoinsAmountText;
  engine::Ref<engine::ui::CanvasGroup> notificationContainer;
  engine::Ref<engine::ui::Text> notificationText;
  engine::Ref<engine::ui::RawImage> ShareRawimage;
  engine::Ref<engine::ui::RectTransform> ShareBordure;
  std::shared_ptr<engine::Texture> screenshot;

  // The screen's objects; onDone leaves it from the completion panel.
  static GameScreen* Build(engine::Object* parent, std::function<void()> onDone);

  void Initialize() override;
  void OnHintButtonClicked();
  void SaveScreenshot();
  void ShareScreenshot();
  void Takescreenshot();
  void ShowNotification(const std::string& message);
  // A tap on the picture in level pixels.
  void OnPixelClicked(int32_t x, int32_t y);
  void OnColorSelected(int32_t colorIndex);

  // The snapshot rectangle of a frame's screen corners (lower-left, upper-right), truncated.
  static engine::RectInt SnapshotRect(engine::Vec2 lowerLeft, engine::Vec2 upperRight);

 protected:
  void Update() override;

 private:
  void OnLevelLoading();
  void OnLevelLoadFinished(bool success);
  void ResetUI();
  void LevelCompleted(bool hintAwarded, bool coinsAwarded);
  engine::Routine SnapshotRoutine();
  engine::Routine NotificationRoutine();
};

}  // namespace Plumwick::PictureColoring
