/*
 * Small builders that each create one object with its components and return the part a caller goes
 * on to configure. Panel and Label get their placement from Rect, while Backdrop stretches over
 * its parent instead. Panels and labels start out ignoring taps; passing an image to Button is
 * what makes it respond.
 */
#include "share/ShareUi.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Plumwick::ShareUi {

engine::Object* OverlayCanvas(const std::string& name, int sortingOrder) {
  engine::Object* root = engine::Object::Create(name);
  root->AddComponent<engine::ui::RectTransform>();
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = sortingOrder;
  // Expand: the whole reference fits in either orientation, so nothing is cut off.
  root->AddComponent<engine::ui::CanvasScaler>()->screenMatchMode =
      engine::ui::CanvasScaler::ScreenMatchMode::Expand;
  return root;
}

engine::ui::RectTransform* Rect(engine::Object* parent, const std::string& name, const Place& place) {
  auto* rect = engine::Object::Create(name, parent)->AddComponent<engine::ui::RectTransform>();
  // Both anchors and the pivot share one point, so position is the offset between the same point
  // of parent and child. With anchor {0.5, 1} and position {0, -40} the top edge sits 40 units
  // below the parent's top edge, centred.
  rect->SetAnchors(place.anchor, place.anchor);
  rect->SetPivot(place.anchor);
  rect->SetSizeDelta(place.size);
  rect->SetAnchoredPosition(place.position);
  return rect;
}

engine::ui::Image* Backdrop(engine::Object* parent, const std::string& name, engine::Color color) {
  auto* rect = engine::Object::Create(name, parent)->AddComponent<engine::ui::RectTransform>();
  rect->Stretch();
  auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  return image;
}

engine::ui::Image* Panel(engine::Object* parent, const std::string& name, const Place& place, engine::Color color) {
  auto* image = Rect(parent, name, place)->gameObject()->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  // Off, so that a purely decorative panel does not swallow taps; Button switches it back on.
  image->raycastTarget = false;
  return image;
}

engine::ui::Text* Label(engine::Object* parent, const std::string& name, const Place& place, const std::string& text,
                        int fontSize, engine::Color color) {
  auto* label = Rect(parent, name, place)->gameObject()->AddComponent<engine::ui::Text>();
  label->SetFont(engine::ui::Font::DefaultBold());
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  // Text too long for its box shrinks to as little as half the requested size: a fontSize of 50
  // may go down to 25, and an odd 45 down to 22 through integer division.
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMinSize(fontSize / 2);
  label->SetResizeTextMaxSize(fontSize);
  label->SetText(text);
  label->raycastTarget = false;
  return label;
}

engine::ui::Button* Button(engine::ui::Image* image, std::function<void()> onClick, const engine::Trackable* owner) {
  image->raycastTarget = true;
  auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
  button->targetGraphic = image;
  // The listener is tied to owner, so a callback that captures owner is not called after it is
  // gone.
  button->onClick.AddListener(std::move(onClick), owner);
  return button;
}

}  // namespace Plumwick::ShareUi
