/*
 * Turns the game's categories into a row of tabs and shows the levels of the selected tab in a
 * scrolling grid. Build only creates the objects. Initialize then makes the tab pool, the tabs and
 * the first list, in that order, because the list is chosen by activeCategoryIndex, which the tab
 * setup sets. A click on a tab moves the selection and rebuilds the list, while level events and
 * showing the screen just refresh the handler that is already there.
 */
#include "colorbynumber/library/LibraryScreen.h"

#include "colorbynumber/game/GameEventManager.h"
#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/library/CategoryListItem.h"
#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ScrollViews.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
constexpr float kTabsHeight = 170;
// Null while no manager exists, so callers check the result before they use it.
GameManager* Game() { return GameManager::Exists() ? GameManager::Instance() : nullptr; }
}  // namespace

LibraryScreen* LibraryScreen::Build(engine::Object* parent) {
  engine::Object* object = UiFactory::Rect(parent, "LibraryScreen", Place::Fill())->gameObject();
  auto* screen = object->AddComponent<LibraryScreen>();
  screen->id = "library";
  // The tab row scrolls sideways when the names do not fit.
  auto* tabsView = UiFactory::Image(object, "CategoryTabs", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTabsHeight}}, nullptr,
                                    engine::Color::clear());
  auto* tabScroll = ScrollViews::Row(*tabsView->gameObject(), *tabsView, "categoryListContainer");
  ScrollViews::LaidOut(*tabScroll->content, 20, {36, 36, 25, 25});
  screen->categoryListContainer = tabScroll->content->gameObject();
  screen->levelListScrollRect = LevelGrid::BuildScrollView(object, "levelListScrollRect", kTabsHeight);
  return screen;
}

void LibraryScreen::Initialize() {
  Screen::Initialize();
  engine::Prefab tab{"CategoryListItem", [](engine::Object* parent) { return CategoryListItem::Build(parent); }};
  categoryListItemPool = std::make_unique<ObjectPool>(tab, 1, categoryListContainer.get(), 0);
  SetupCategoryList();
  // The cells get their size before the first list is put into the grid.
  LevelGrid::FitCells(levelListScrollRect.get(), laidOutWidth);
  SetupLibraryList();
  if (GameEventManager* events = GameEventManager::Instance()) {
    // The handlers hold a Ref and test it on each event, so an event after the screen is gone does
    // nothing.
    engine::Ref<LibraryScreen> self(this);
    for (const char* event : {GameEventManager::LevelPlayed, GameEventManager::LevelCompleted,
                              GameEventManager::LevelProgressDeleted, GameEventManager::LevelUnlocked})
      events->RegisterEventHandler(event, [self](const std::string&, const ObjectList&) {
        if (self && self->levelListHandler) self->levelListHandler->Refresh();
      }, this);
  }
}

void LibraryScreen::OnShowing() {
  if (levelListHandler) levelListHandler->Refresh();
}

// Cells stay square and fill the width, also after the window changed size.
void LibraryScreen::LateUpdate() {
  // FitCells stands first so that it also runs while there is no list handler yet.
  if (LevelGrid::FitCells(levelListScrollRect.get(), laidOutWidth) && levelListHandler) levelListHandler->Reset();
}

void LibraryScreen::SetupCategoryList() {
  categoryListItemPool->ReturnAllObjectsToPool();
  activeCategoryListItems.clear();
  GameManager* game = Game();
  const size_t categories = game ? game->Categories().size() : 0;
  engine::Ref<LibraryScreen> self(this);
  // One tab more than there are categories, because tab 0 is "All". With 3 categories i runs from
  // 0 to 3, and tab 3 takes its name from Categories()[2]. Without a manager only "All" is made.
  for (size_t i = 0; i <= categories; ++i) {
    bool made = false;
    auto* tab = categoryListItemPool->GetObject<CategoryListItem>(categoryListContainer.get(), made);
    if (!tab) continue;
    // Puts the tabs in the order of i, whatever order the pool hands them out in.
    tab->gameObject()->SetAsLastSibling();
    activeCategoryListItems.emplace_back(tab);
    tab->SetText(i == 0 ? C_("pictures", "All") : C_("level category", game->Categories()[i - 1].displayName.c_str()));
    // A tab from the pool may still carry the mark of its former use.
    tab->SetSelected(false);
    tab->Index = static_cast<int32_t>(i);
    tab->gameObject()->name = "Tab " + std::to_string(i);
    tab->OnListItemClicked = [self](int32_t index, const std::any&) {
      if (self) self->OnCategoryClicked(index);
    };
  }
  // The old index belonged to the tabs just returned, so it is forgotten before "All" is selected.
  activeCategoryIndex = -1;
  SelectCategory(0);
}

// Changes only the marks and activeCategoryIndex. The grid keeps its levels until SetupLibraryList
// runs, which is why OnCategoryClicked calls that next.
void LibraryScreen::SelectCategory(int32_t index) {
  if (activeCategoryIndex >= 0 && activeCategoryIndex < static_cast<int32_t>(activeCategoryListItems.size()))
    if (auto* old = activeCategoryListItems[static_cast<size_t>(activeCategoryIndex)].get()) old->SetSelected(false);
  if (index < 0 || index >= static_cast<int32_t>(activeCategoryListItems.size())) return;
  if (auto* tab = activeCategoryListItems[static_cast<size_t>(index)].get()) tab->SetSelected(true);
  activeCategoryIndex = index;
}

void LibraryScreen::OnCategoryClicked(int32_t index) {
  // A click on the tab already chosen makes no sound and leaves the list as it is.
  if (index == activeCategoryIndex) return;
  SoundManager::Play(SoundManager::Sound::Click);
  SelectCategory(index);
  SetupLibraryList();
}

void LibraryScreen::SetupLibraryList() {
  GameManager* game = Game();
  if (!game || !levelListScrollRect) return;
  const auto categories = static_cast<int32_t>(game->Categories().size());
  // An index equal to the number of categories is still valid, since "All" takes 0: with 3
  // categories, 3 reads Categories()[2].
  if (activeCategoryIndex > categories || activeCategoryIndex < 0) return;
  std::vector<LevelDataPtr> levels =
      activeCategoryIndex == 0 ? game->AllLevels() : game->Categories()[static_cast<size_t>(activeCategoryIndex - 1)].levels;
  // Show receives the owning pointer itself. No other line here sets levelListHandler, so the
  // other methods test it for null.
  LevelGrid::Show(levelListHandler, std::move(levels), levelListScrollRect.get());
}

}  // namespace Plumwick::PictureColoring
