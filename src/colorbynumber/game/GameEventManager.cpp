/*
 * Lists the data types that go with each event name; an empty list marks an event without data,
 * and a new event needs its row here.
 */
#include "colorbynumber/game/GameEventManager.h"

namespace Plumwick::PictureColoring {

EventDataTypes GameEventManager::GetEventDataTypes() const {
  const std::type_index level = typeid(LevelDataPtr);
  return {
      {LevelLoading, {}},
      {LevelLoadFinished, {typeid(bool)}},
      {LevelPlayed, {level}},
      {LevelCompleted, {level}},
      {LevelProgressDeleted, {level}},
      {LevelUnlocked, {level}},
  };
}

}  // namespace Plumwick::PictureColoring
