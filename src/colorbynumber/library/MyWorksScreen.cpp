/*
 * Keeps its own list of levels and shows it in a scrolling grid, with a hint when the list is
 * empty. Initialize takes the starting list from the game manager; from then on OnLevelEvent edits
 * that list by itself without asking the manager again. Every edit ends in UpdateList, which
 * brings the hint and the grid in line with it.
 */
#include "colorbynumber/library/MyWorksScreen.h"

#include <algorithm>

#include "colorbynumber/game/GameEventManager.h"
#include "colorbynumber/game/GameManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {

MyWorksScreen* MyWorksScreen::Build(engine::Object* parent) {
  engine::Object* object = UiFactory::Rect(parent, "MyWorksScreen", Place::Fill())->gameObject();
  auto* screen = object->AddComponent<MyWorksScreen>();
  screen->id = "my_works";
  screen->listScrollRect = LevelGrid::BuildScrollView(object, "listScrollRect", 20);
  auto* hint = UiFactory::Label(object, "emptyHint", Place::Centered({1040, 300}, {0, 200}),
                                _("Your pictures will show up here.\nPick one in the library!"), 60, Theme::Ink);
  hint->raycastTarget = false;
  screen->emptyHint = hint->gameObject();
  return screen;
}

void MyWorksScreen::Initialize() {
  Screen::Initialize();
  if (GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr)
    game->GetMyWorksLevelDatas(myWorksLevelDatas);
  LevelGrid::FitCells(listScrollRect.get(), laidOutWidth);
  UpdateList();
  if (GameEventManager* events = GameEventManager::Instance()) {
    engine::Ref<MyWorksScreen> self(this);
    // An event added here needs its own branch in OnLevelEvent, where everything but played and
    // completed removes the level.
    for (const char* event : {GameEventManager::LevelPlayed, GameEventManager::LevelCompleted, GameEventManager::LevelProgressDeleted})
      events->RegisterEventHandler(event, [self](const std::string& id, const ObjectList& data) {
        // The first data item must hold a LevelDataPtr. This form of any_cast gives null for
        // another type instead of throwing, and such an event is ignored.
        const LevelDataPtr* level = data.empty() ? nullptr : std::any_cast<LevelDataPtr>(&data[0]);
        if (self && level && *level) self->OnLevelEvent(id, *level);
      }, this);
  }
}

void MyWorksScreen::OnShowing() {
  if (listHandler) listHandler->Refresh();
}

void MyWorksScreen::LateUpdate() {
  if (LevelGrid::FitCells(listScrollRect.get(), laidOutWidth) && listHandler) listHandler->Reset();
}

void MyWorksScreen::OnLevelEvent(const std::string& eventId, const LevelDataPtr& level) {
  auto& works = myWorksLevelDatas;
  const auto found = std::find(works.begin(), works.end(), level);
  if (eventId == GameEventManager::LevelPlayed) {
    // A level that is played again keeps its place; a new one joins at the end.
    if (found == works.end()) works.push_back(level);
  } else if (eventId == GameEventManager::LevelCompleted) {
    // Erased before the insert, which would make the iterator invalid. With A, B, C in the list,
    // completing C gives C, A, B.
    if (found != works.end()) works.erase(found);
    works.insert(works.begin(), level);
  } else if (found != works.end()) {
    works.erase(found);
  }
  UpdateList();
}

void MyWorksScreen::UpdateList() {
  if (emptyHint) emptyHint->SetActive(myWorksLevelDatas.empty());
  if (listScrollRect) LevelGrid::Show(listHandler, myWorksLevelDatas, listScrollRect.get());
}

}  // namespace Plumwick::PictureColoring
