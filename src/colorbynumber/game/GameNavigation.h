#pragma once
// What the color-by-number game state asks of the screen framework and the ad manager. The
// scene builder hands the GameManager an implementation that reaches ScreenManager,
// PopupManager and AdManager; it must outlive the GameManager. Without one, the game state
// still works and simply shows nothing.
#include <functional>
#include <string>

#include "colorbynumber/framework/ObjectList.h"
#include "colorbynumber/levels/LevelData.h"

namespace Plumwick::PictureColoring {

class GameNavigation {
 public:
  // A popup's close callback: cancelled, and the data it closed with (["unlock"]).
  using PopupClosed = std::function<void(bool cancelled, const ObjectList& outData)>;

  virtual ~GameNavigation() = default;
  virtual void ShowScreen(const std::string& screenId) = 0;
  virtual void ShowPopup(const std::string& popupId, ObjectList inData, PopupClosed onClosed) = 0;
  // Shows an interstitial advertisement when an ad manager exists.
  virtual void ShowInterstitial() = 0;
  // Asks the child, with the level's picture, whether its colours may be erased; onYes runs
  // only on a yes.
  virtual void AskToErase(const LevelDataPtr& level, std::function<void()> onYes) = 0;
};

}  // namespace Plumwick::PictureColoring
