/*
 * Builds the swatch template and switches its look between plain, selected and completed. Build
 * creates the parts and stores references to them in the component; Setup, SetSelected and
 * SetCompleted then only change those parts. Setup comes first whenever a swatch is given a
 * colour, because it clears the marks an earlier colour left on it.
 */
#include "colorbynumber/game/ColorListItem.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/PressFeedback.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
constexpr float kSize = 170;

// Dark ink on light colours, white on dark ones, so the number always reads.
engine::Color NumberColor(engine::Color c) {
  // Green weighs most and blue least, as in the eye: yellow (1, 1, 0) gives 0.886 and gets ink,
  // red (1, 0, 0) gives 0.299 and gets white.
  const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return luma > 0.6f ? Theme::Ink : Theme::White;
}
}  // namespace

engine::Object* ColorListItem::Build(engine::Object* parent) {
  // The extra 50 is room for the lift: the face rests at 10 and rises by SelectedLift to 50, so
  // its top reaches 50 + 170 = 220, the item's full height.
  engine::Object* item = UiFactory::Rect(parent, "ColorListItem", Place::Centered({kSize, kSize + 50}))->gameObject();
  auto* hit = item->AddComponent<engine::ui::Image>();
  // Invisible, but still the tap target of the button; the discs, the ring and the number turn
  // their raycasts off so as not to take the tap.
  hit->SetColor(engine::Color::clear());
  item->AddComponent<engine::ui::Button>()->transition = engine::ui::Selectable::Transition::None;
  auto* swatch = item->AddComponent<ColorListItem>();
  engine::Object* face = UiFactory::Rect(item, "Face", Place::At({0.5f, 0}, {0.5f, 0}, {0, 10}, {kSize, kSize}))->gameObject();
  face->AddComponent<PressFeedback>();
  swatch->face = face;
  UiFactory::Image(face, "Shadow", Place::Centered({kSize, kSize}, {0, -8}), Shapes::Disc(), Theme::Black.WithAlpha(0.18f))
      ->raycastTarget = false;
  auto* selected = UiFactory::Image(face, "selectedObj", Place::Centered({kSize, kSize}), Shapes::Ring(), Theme::Ink);
  selected->raycastTarget = false;
  swatch->selectedObj = selected->gameObject();
  auto* rim = UiFactory::Image(face, "Rim", Place::Centered({kSize - 26, kSize - 26}), Shapes::Disc(), Theme::White);
  rim->raycastTarget = false;
  swatch->colorImage = UiFactory::Image(face, "colorImage", Place::Centered({kSize - 44, kSize - 44}), Shapes::Disc(), Theme::White);
  swatch->colorImage->raycastTarget = false;
  swatch->numberText = UiFactory::Label(face, "numberText", Place::Centered({kSize - 40, kSize - 40}), "1", 64, Theme::Ink);
  swatch->numberText->raycastTarget = false;
  auto* done = UiFactory::Icon(face, "completedObj", "done", Place::Centered({90, 90}));
  swatch->completedObj = done->gameObject();
  return item;
}

void ColorListItem::Setup(engine::Color color, int32_t number) {
  if (colorImage) colorImage->SetColor(color);
  if (numberText) {
    numberText->SetText(std::to_string(number));
    numberText->SetColor(NumberColor(color));
    numberText->SetEnabled(true);
  }
  if (selectedObj) selectedObj->SetActive(false);
  if (completedObj) completedObj->SetActive(false);
  selected_ = false;
  // Puts the face down at once, without the tween of SetSelected, so a reused swatch does not
  // start raised.
  if (face) {
    if (auto* rect = face->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPositionY(10);
  }
}

void ColorListItem::SetSelected(bool selected) {
  selected_ = selected;
  if (selectedObj) selectedObj->SetActive(selected);
  if (!face) return;
  if (auto* rect = face->GetComponent<engine::ui::RectTransform>())
    engine::ui::UiTweens::AnchorPosY(rect, selected ? 10 + SelectedLift : 10, 0.2f);
}

// Leaves selected_ as it is; ColorList follows with SetSelected(false).
void ColorListItem::SetCompleted() {
  if (numberText) numberText->SetEnabled(false);
  if (completedObj) completedObj->SetActive(true);
  gameObject()->SetActive(false);
}

}  // namespace Plumwick::PictureColoring
