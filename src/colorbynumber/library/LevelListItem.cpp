/*
 * Builds and runs the recycled cell that shows one level with its picture and badges. Setup
 * refreshes the badges, then takes the picture from the cache, or asks the loading queue for the
 * geometry, or draws at once if no request was made. A finished request returns through
 * OnLoadManagerFinished, and Removed withdraws one that is still pending. levelId, loadId and
 * isLoading describe the current request and have to change together.
 */
#include "colorbynumber/library/LevelListItem.h"

#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "colorbynumber/levels/LoadManager.h"
#include "colorbynumber/library/ThumbnailCache.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MenuScenery.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
// The disc's centre sits 34 units inside the top right corner; with a radius of 60 it sticks out
// by 26. The finished and played badges share this spot, so at most one of them may show.
engine::Object* Badge(engine::Object* parent, const std::string& name, engine::Color color, const std::string& icon) {
  auto* disc = UiFactory::Image(parent, name, Place::At({1, 1}, {0.5f, 0.5f}, {-34, -34}, {120, 120}), Shapes::Disc(), color);
  disc->raycastTarget = false;
  UiFactory::Image(disc->gameObject(), "Rim", Place::Centered({120, 120}), Shapes::Ring(), Theme::White)->raycastTarget = false;
  UiFactory::Icon(disc->gameObject(), "Icon", icon, Place::Fill(26));
  return disc->gameObject();
}
}  // namespace

engine::Object* LevelListItem::Build(engine::Object* parent) {
  engine::Object* cell = UiFactory::Rect(parent, "LevelListItem", Place::Fill())->gameObject();
  // An invisible image gives the cell a surface for taps, as the card, picture and veil above it
  // have raycastTarget off.
  cell->AddComponent<engine::ui::Image>()->SetColor(engine::Color::clear());
  UiFactory::Button(cell, nullptr, nullptr)->transition = engine::ui::Selectable::Transition::None;
  // The visible parts sit on an inner face, 14 units in from the cell's edge, which leaves room
  // for the shadow and the protruding badges.
  engine::Object* face = UiFactory::Rect(cell, "Face", Place::Fill(14))->gameObject();
  UiFactory::Shadow(face, Place::Fill(), Theme::CardRadius);
  auto* card = UiFactory::Image(face, "Card", Place::Fill(), Shapes::RoundedRect(), Theme::White, Theme::CardRadius);
  card->raycastTarget = false;
  auto* item = cell->AddComponent<LevelListItem>();
  auto* picture = UiFactory::Rect(card->gameObject(), "thumbnail", Place::Fill(22))->gameObject()->AddComponent<engine::ui::RawImage>();
  picture->raycastTarget = false;
  item->thumbnail = picture;
  auto* loading = UiFactory::Image(card->gameObject(), "loadingIndicator", Place::Centered({110, 110}), Shapes::Disc(), Theme::Mint);
  loading->raycastTarget = false;
  MenuScenery::Breathe(loading->gameObject(), 0.15f, 0.8f);
  item->loadingIndicator = loading->gameObject();
  // A faded picture mark in place of a thumbnail that could not be drawn.
  auto* broken = UiFactory::Icon(card->gameObject(), "brokenIndicator", "colorbynumber", Place::Centered({200, 200}),
                                 engine::Color{1, 1, 1, 0.35f});
  broken->raycastTarget = false;
  // Hidden until a load fails.
  broken->gameObject()->SetActive(false);
  item->brokenIndicator = broken->gameObject();
  item->completedIndicator = Badge(face, "completedIndicator", Theme::Mint, "done");
  item->playedIndicator = Badge(face, "playedIndicator", Theme::Sunflower, "brush");
  auto* veil = UiFactory::Image(face, "lockedIndicator", Place::Fill(), Shapes::RoundedRect(), Theme::LevelVeil,
                                Theme::CardRadius);
  veil->raycastTarget = false;
  UiFactory::Icon(veil->gameObject(), "Lock", "lock", Place::Centered({150, 150}, {0, 30}));
  item->lockedIndicator = veil->gameObject();
  auto* price = UiFactory::Image(face, "coinCostContainer", Place::At({0.5f, 0}, {0.5f, 0.5f}, {0, 40}, {230, 90}),
                                 Shapes::RoundedRect(), Theme::White, 45);
  price->raycastTarget = false;
  UiFactory::Icon(price->gameObject(), "Coin", "coin", Place::At({0, 0.5f}, {0, 0.5f}, {10, 0}, {70, 70}));
  item->coinCostText = UiFactory::Label(price->gameObject(), "coinCostText", Place::At({1, 0.5f}, {1, 0.5f}, {-14, 0}, {130, 80}),
                                        "100", 50, Theme::Ink);
  item->coinCostContainer = price->gameObject();
  return cell;
}

// The level's own flag says that it needs unlocking, the saved record whether that has happened.
// Both count: a flagged level with isUnlocked set is open.
bool LevelListItem::IsLocked(LevelData& level) { return level.locked && !level.LevelSaveData()->isUnlocked; }

void LevelListItem::UpdateBadges(LevelData& level) {
  const bool locked = IsLocked(level);
  const auto record = level.LevelSaveData();
  GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  const bool playing = game && game->IsLevelPlaying(level.Id());
  if (completedIndicator) completedIndicator->SetActive(record->isCompleted);
  // Finished wins over being played, so a completed level that also counts as playing shows just
  // the finished badge.
  if (playedIndicator) playedIndicator->SetActive(!record->isCompleted && playing);
  if (lockedIndicator) lockedIndicator->SetActive(locked);
  if (coinCostContainer) coinCostContainer->SetActive(locked);
  // The price is written even while its container is hidden, so a reused cell does not keep
  // another level's price.
  if (coinCostText) coinCostText->SetText(std::to_string(level.coinsToUnlock));
}

void LevelListItem::Setup(const LevelDataPtr& level) {
  if (!level) return;
  // A cell reused for another level must withdraw its old request first: Removed cancels by
  // levelId, which is overwritten a few lines below.
  if (isLoading && levelId != level->Id()) Removed();
  UpdateBadges(*level);
  // The mark may be left from a failed load of the cell's previous level.
  if (brokenIndicator) brokenIndicator->SetActive(false);
  levelId = level->Id();
  gameObject()->name = "LevelListItem " + levelId;
  if (auto cached = ThumbnailCache::Instance().Find(*level)) {
    thumbnail->SetTexture(cached);
    if (loadingIndicator) loadingIndicator->SetActive(false);
    return;
  }
  // Here the same level is still loading, since a different one was withdrawn above. The badges
  // are fresh now and the running request will bring the picture, so no second one is made.
  if (isLoading) return;
  LoadManager* loads = LoadManager::Exists() ? LoadManager::Instance() : nullptr;
  // The load can finish after the cell is gone, so the callback holds a Ref and tests it instead
  // of capturing this.
  engine::Ref<LevelListItem> self(this);
  const int32_t id = loads ? loads->LoadLevel(level, [self](const LevelDataPtr& loaded, bool success) {
    if (self) self->OnLoadManagerFinished(loaded, success);
  }) : 0;
  // An id of 0 means that there is nothing to wait for, also when no load manager exists; the
  // picture is then drawn right away if the geometry is there.
  if (id != 0) {
    loadId = id;
    // Clears the previous level's picture, which would otherwise stand under this level's badges
    // during the load.
    thumbnail->SetTexture(nullptr);
    isLoading = true;
    if (loadingIndicator) loadingIndicator->SetActive(true);
  } else {
    ShowThumbnail(*level);
    if (loadingIndicator) loadingIndicator->SetActive(false);
  }
}

void LevelListItem::ShowThumbnail(LevelData& level) {
  if (!thumbnail) return;
  // Without geometry the texture is cleared, so no old picture remains.
  thumbnail->SetTexture(level.LevelFileData() ? ThumbnailCache::Instance().Draw(level) : nullptr);
}

void LevelListItem::OnLoadManagerFinished(const LevelDataPtr& level, bool success) {
  isLoading = false;
  if (loadingIndicator) loadingIndicator->SetActive(false);
  // An answer for a level other than the one in the cell must not touch the picture or the broken
  // mark.
  if (!level || level->Id() != levelId) return;
  if (success) ShowThumbnail(*level);
  // Set in both cases, so a successful load also takes the mark away.
  if (brokenIndicator) brokenIndicator->SetActive(!success);
}

void LevelListItem::Removed() {
  // With no request pending the cell keeps its picture, and a second call has no effect.
  if (!isLoading) return;
  // The level id and the load id together name this cell's request to the load manager.
  if (LoadManager* loads = LoadManager::Exists() ? LoadManager::Instance() : nullptr) loads->Cancel(levelId, loadId);
  isLoading = false;
  if (thumbnail) thumbnail->SetTexture(nullptr);
  if (loadingIndicator) loadingIndicator->SetActive(false);
}

}  // namespace Plumwick::PictureColoring
