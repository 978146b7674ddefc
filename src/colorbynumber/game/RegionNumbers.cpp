/*
 * Lays pooled text labels over the picture by projecting each uncoloured region's anchor through
 * the container's world matrix. LateUpdate does the work: it compares the matrix, the coloured
 * count and the level with those of the last layout and returns early when they match. Otherwise
 * it fills labels from index 0 upwards and hides the rest of the pool.
 */
#include "colorbynumber/game/RegionNumbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/game/PictureArea.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "engine/core/Object.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
constexpr float kGlyphPerNumberSize = 1.1f;  // text height for a region's inscribed radius
const engine::Color kNumberInk{0.17f, 0.13f, 0.22f, 0.8f};

// Sizes in steps of about 12 %, so that zooming re-renders text only now and then.
int StepSize(float units) {
  // Rounds to a whole power of 1.12: 40 gives 32.55, so step 33 and size 42, and 44 gives 42 as
  // well. The inner max keeps the logarithm from going negative.
  const float step = std::round(std::log(std::max(units, 1.f)) / std::log(1.12f));
  return std::max(8, static_cast<int>(std::lround(std::pow(1.12f, step))));
}

bool SameMatrix(const engine::Affine2& a, const engine::Affine2& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
}  // namespace

bool RegionNumbers::Visible() { return engine::Settings::GetInt(SettingKey, 1) != 0; }
void RegionNumbers::SetVisible(bool visible) { engine::Settings::SetInt(SettingKey, visible ? 1 : 0); }

void RegionNumbers::Awake() {
  layer_ = UiFactory::Rect(gameObject(), "RegionNumbers", Place::Fill())->gameObject();
}

engine::ui::Text* RegionNumbers::Label(size_t index) {
  // The pool grows up to index and does not shrink; HideFrom only deactivates labels for later
  // use.
  while (labels_.size() <= index) {
    auto* text = UiFactory::Label(layer_.get(), "Number", Place::Centered({200, 120}), "", 40, kNumberInk,
                                  engine::ui::TextAnchor::MiddleCenter, true);
    text->raycastTarget = false;
    labels_.emplace_back(text);
  }
  return labels_[index].get();
}

void RegionNumbers::HideFrom(size_t index) {
  for (size_t i = index; i < labels_.size(); ++i)
    if (labels_[i] && labels_[i]->gameObject()->activeSelf()) labels_[i]->gameObject()->SetActive(false);
  shown_ = std::min(shown_, index);
}

void RegionNumbers::LateUpdate() {
  if (!layer_) return;
  layer_->SetAsLastSibling();
  GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  const LevelDataPtr level = game ? game->ActiveLevelData() : nullptr;
  engine::ui::RectTransform* container = pictureArea ? pictureArea->pictureContainer.get() : nullptr;
  const bool visible = Visible();
  if (!level || !level->LevelFileData() || !container || !container->gameObject()->activeInHierarchy() || !visible) {
    HideFrom(0);
    // Forces a new layout once the numbers can show again, even if the matrix and the count are
    // unchanged by then.
    levelFor_ = nullptr;
    return;
  }
  const engine::Affine2 world = container->gameObject()->WorldMatrix();
  const size_t colored = level->LevelSaveData()->coloredRegions.size();
  if (SameMatrix(world, laidOutFor_) && colored == coloredFor_ && levelFor_ == level.get() && visibleFor_ == visible) return;
  laidOutFor_ = world;
  coloredFor_ = colored;
  levelFor_ = level.get();
  visibleFor_ = visible;

  auto* viewport = gameObject()->GetComponent<engine::ui::RectTransform>();
  engine::ui::Canvas* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>();
  const float canvasScale = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->scaleFactor() : 1.f;
  const engine::Rect view = viewport->WorldRect();
  const engine::Vec2 origin = world.Apply({0, 0});
  // The length of one picture unit in screen pixels.
  const float pixelsPerLevel = engine::Vec2::Distance(world.Apply({1, 0}), origin);
  const engine::Rect rect = container->rect();
  const auto record = level->LevelSaveData();
  size_t next = 0;
  for (const Region& region : level->LevelFileData()->regions) {
    if (region.colorIndex < 0 || record->coloredRegions.Contains(region.id)) continue;
    // A numberSize of 10 at one pixel per unit gives 11, below MinScreenHeight, so the number is
    // skipped; at twice the zoom it gives 22 and shows.
    const float height = static_cast<float>(region.numberSize) * kGlyphPerNumberSize * pixelsPerLevel;
    if (height < MinScreenHeight) continue;
    // Adding the rect's corner turns picture coordinates into the container's own, and 0.5 aims at
    // the middle of the unit: numberX 100 with rect.x -512 gives -411.5.
    const engine::Vec2 at = world.Apply({static_cast<float>(region.numberX) + rect.x + 0.5f,
                                         static_cast<float>(region.numberY) + rect.y + 0.5f});
    if (!view.Contains(at)) continue;
    if (next >= MaxLabels) break;
    engine::ui::Text* label = Label(next++);
    // The height is in screen pixels but the font size in canvas units: 80 pixels at a canvas
    // scale of 2 give 40, which StepSize makes 42.
    label->SetFontSize(StepSize(std::min(height, 160.f) / canvasScale));
    // Colour indices start at 0, the numbers shown at 1.
    label->SetText(std::to_string(region.colorIndex + 1));
    auto* rt = label->rectTransform();
    const engine::Vec2 local = viewport->ScreenToLocal(at);
    rt->SetAnchoredPosition(local);
    if (!label->gameObject()->activeSelf()) label->gameObject()->SetActive(true);
  }
  HideFrom(next);
  shown_ = next;
}

}  // namespace Plumwick::PictureColoring
