#pragma once
// The popup "level_selected", opened for a level that is locked or has progress: the level's
// picture with the child's colours and the choices that fit it: unlock with its price
// (locked), restart (finished), continue, restart or delete (in progress). Each button
// closes the popup with its action ("continue", "restart", "unlock", "delete"); the game
// state carries it out. The veil around the card cancels.
#include <cstdint>

#include "colorbynumber/framework/Popup.h"
#include "colorbynumber/levels/LevelData.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Plumwick::PictureColoring {

class PictureCreator;

class SelectLevelPopup : public Popup {
 public:
  engine::Ref<engine::ui::RectTransform> pictureContainer;
  engine::Ref<PictureCreator> pictureCreator;
  engine::Ref<engine::Object> loadingIndicator;
  float containerSize = 640;
  engine::Ref<engine::Object> continueButton, restartButton, unlockButton, deleteButton;
  engine::Ref<engine::ui::Text> unlockAmountText;
  LevelDataPtr levelData;
  int32_t loadId = 0;
  bool isLoading = false;

  static SelectLevelPopup* Build(engine::Object* parent);

 protected:
  void OnShowing(const ObjectList& inData) override;
  void OnHiding() override;

 private:
  void SetupPicture();
  void OnLoadFinished(const LevelDataPtr& level, bool success);
};

}  // namespace Plumwick::PictureColoring
