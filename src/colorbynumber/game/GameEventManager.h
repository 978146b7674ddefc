#pragma once
// The color-by-number event bus. Events and their data (Plumwick::ObjectList items):
//   "LevelLoading"          none          a started level's geometry must be loaded first
//   "LevelLoadFinished"     bool          the active level's geometry is there (or failed)
//   "LevelPlayed"           LevelDataPtr  the first region of a level without progress was coloured
//   "LevelCompleted"        LevelDataPtr  a colouring left every colourable region coloured
//   "LevelProgressDeleted"  LevelDataPtr  the level's progress was deleted
//   "LevelUnlocked"         LevelDataPtr  the level was unlocked
#include "colorbynumber/framework/EventManager.h"
#include "colorbynumber/levels/LevelData.h"

namespace Plumwick::PictureColoring {

class GameEventManager : public EventManager<GameEventManager> {
 public:
  static constexpr const char* LevelLoading = "LevelLoading";
  static constexpr const char* LevelLoadFinished = "LevelLoadFinished";
  static constexpr const char* LevelPlayed = "LevelPlayed";
  static constexpr const char* LevelCompleted = "LevelCompleted";
  static constexpr const char* LevelProgressDeleted = "LevelProgressDeleted";
  static constexpr const char* LevelUnlocked = "LevelUnlocked";

 protected:
  EventDataTypes GetEventDataTypes() const override;
};

}  // namespace Plumwick::PictureColoring
