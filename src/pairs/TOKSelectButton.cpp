/*
 * Moves the UI focus to one button and can hand it back. OnEnable saves the old selection, Update
 * restores a lost one, and RevertSelection returns to the saved one.
 */
#include "pairs/TOKSelectButton.h"

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace Plumwick::TwoOfAKindGame {

void TOKSelectButton::OnEnable() {
  auto* events = engine::ui::EventSystem::current();
  if (!events) return;
  // Read before the selection moves, or it would remember selectedButton itself.
  previousButton = events->currentSelectedGameObject();
  if (selectedButton) events->SetSelectedGameObject(selectedButton.get());
}

void TOKSelectButton::Update() {
  auto* events = engine::ui::EventSystem::current();
  if (forceSelect && events && !events->currentSelectedGameObject() && selectedButton)
    events->SetSelectedGameObject(selectedButton.get());
}

void TOKSelectButton::RevertSelection() {
  if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(previousButton.get());
}

}  // namespace Plumwick::TwoOfAKindGame
