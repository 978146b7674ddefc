/*
 * Keeps a row of pooled swatches for the active level's palette and tracks which one is selected.
 * Initialize makes the pool and must run before Setup, which refills the row. A tap on another
 * swatch and the finishing of the selected colour both go through Select, which restyles the
 * swatches and then reports the new colour. Whether a colour is finished is asked of the level
 * each time, not stored here, so CheckCompleted belongs after the level's record has changed.
 */
#include "colorbynumber/game/ColorList.h"

#include "colorbynumber/game/ColorListItem.h"
#include "colorbynumber/game/GameManager.h"
#include "common/SoundManager.h"
#include "engine/core/Object.h"

namespace Plumwick::PictureColoring {
namespace {
LevelDataPtr ActiveLevel() {
  GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  return game ? game->ActiveLevelData() : nullptr;
}
}  // namespace

void ColorList::Initialize() {
  colorListItemPool = std::make_unique<ObjectPool>(colorListItemPrefab, 1, colorListContainer.get(), 0);
  colorListItems.clear();
}

void ColorList::Clear() {
  if (colorListItemPool) colorListItemPool->ReturnAllObjectsToPool();
  colorListItems.clear();
}

// OnColorSelected fires from here only when the wanted colour is already finished and another is
// still open; otherwise the caller has to apply the selected colour itself.
void ColorList::Setup(int32_t selected) {
  Clear();
  const LevelDataPtr level = ActiveLevel();
  if (!level || !level->LevelFileData() || !colorListItemPool) return;
  const auto& colors = level->LevelFileData()->colors;
  engine::Ref<ColorList> self(this);
  selectedColorIndex = -1;  // finished colours are only marked while the row is made
  for (size_t i = 0; i < colors.size(); ++i) {
    bool made = false;
    auto* item = colorListItemPool->GetObject<ColorListItem>(colorListContainer.get(), made);
    if (!item) continue;
    item->gameObject()->SetAsLastSibling();
    colorListItems.emplace_back(item);
    const auto index = static_cast<int32_t>(i);
    item->Setup(colors[i], index + 1);
    item->SetSelected(index == selected);
    // Needs the swatch to be in colorListItems already, since an index at or past the list's size
    // is ignored, and follows SetSelected so that a finished swatch ends up unselected.
    CheckCompleted(index);
    item->Index = index;
    item->OnListItemClicked = [self](int32_t clicked, const std::any&) {
      if (self) self->OnItemClicked(clicked);
    };
  }
  selectedColorIndex = selected;
  // A child coming back to a level must not start on a colour that is already finished.
  if (selected >= 0 && selected < static_cast<int32_t>(colorListItems.size()) && level->IsColorComplete(selected)) {
    const int32_t next = NextIncomplete(selected);
    if (next >= 0) Select(next);
  }
}

int32_t ColorList::NextIncomplete(int32_t after) const {
  const LevelDataPtr level = ActiveLevel();
  const auto count = static_cast<int32_t>(colorListItems.size());
  if (!level || count == 0) return -1;
  // Wraps round the row and tests the starting colour last: with 5 colours and after = 3 the order
  // is 4, 0, 1, 2, 3.
  for (int32_t step = 1; step <= count; ++step) {
    const int32_t c = (after + step) % count;
    if (!level->IsColorComplete(c)) return c;
  }
  return -1;
}

void ColorList::OnItemClicked(int32_t index) {
  if (index == selectedColorIndex) return;
  SoundManager::Play(SoundManager::Sound::SelectColor);
  Select(index);
}

void ColorList::Select(int32_t index) {
  if (selectedColorIndex >= 0 && selectedColorIndex < static_cast<int32_t>(colorListItems.size()))
    if (auto* old = colorListItems[static_cast<size_t>(selectedColorIndex)].get()) old->SetSelected(false);
  if (index >= 0 && index < static_cast<int32_t>(colorListItems.size()))
    if (auto* item = colorListItems[static_cast<size_t>(index)].get()) item->SetSelected(true);
  // Set before the callback, so a listener that reads SelectedColorIndex gets the new colour.
  selectedColorIndex = index;
  if (OnColorSelected) OnColorSelected(index);
}

void ColorList::CheckCompleted(int32_t c) {
  const LevelDataPtr level = ActiveLevel();
  if (!level || c < 0) return;
  const auto count = static_cast<int32_t>(colorListItems.size());
  if (c >= count || !level->IsColorComplete(c)) return;
  ColorListItem* item = colorListItems[static_cast<size_t>(c)].get();
  if (item) {
    item->SetCompleted();
    item->SetSelected(false);
  }
  // The next colour still to do (after this one, then from the start); none when all are done.
  if (c != selectedColorIndex) return;
  const int32_t next = NextIncomplete(c);
  if (next >= 0) Select(next);
}

}  // namespace Plumwick::PictureColoring
