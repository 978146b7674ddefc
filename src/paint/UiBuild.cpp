/*
 * Creates UI objects under a given parent, adds the components they need and returns the component
 * rather than the object. Rect() and Fill() make bare rectangles, Image() builds on Rect(), and
 * Button() adds clicking to an object that already exists.
 */
#include "paint/UiBuild.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick {

engine::ui::RectTransform* UiBuild::Rect(engine::Object* parent, const std::string& name, engine::Rect area) {
  engine::Object* o = engine::Object::Create(name, parent);
  auto* rect = o->AddComponent<engine::ui::RectTransform>();
  // With both anchors on the parent's bottom-left corner, the size delta is the size itself. The
  // position is the centre: an area at (10, 20) sized 100 x 40 goes to (60, 40).
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetSizeDelta(area.size());
  rect->SetAnchoredPosition(area.center());
  return rect;
}

engine::ui::RectTransform* UiBuild::Fill(engine::Object* parent, const std::string& name, float inset) {
  engine::Object* o = engine::Object::Create(name, parent);
  auto* rect = o->AddComponent<engine::ui::RectTransform>();
  rect->Stretch();
  rect->SetOffsetMin({inset, inset});
  // The maximum offset is negated because it is measured from the top-right corner: an inset of 8
  // leaves 184 of a parent 200 wide.
  rect->SetOffsetMax({-inset, -inset});
  return rect;
}

engine::ui::Image* UiBuild::Image(engine::Object* parent, const std::string& name, engine::Rect area,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color, bool raycastTarget) {
  engine::Object* o = Rect(parent, name, area)->gameObject();
  auto* image = o->AddComponent<engine::ui::Image>();
  // The border must be read before the move below, which leaves sprite null.
  if (sprite && sprite->hasBorder()) image->SetType(engine::ui::Image::Type::Sliced);
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  image->raycastTarget = raycastTarget;
  return image;
}

engine::ui::Image* UiBuild::Icon(engine::Object* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                 float size, engine::Vec2 offset) {
  engine::Object* o = engine::Object::Create(name, parent);
  auto* rect = o->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({size, size});
  rect->SetAnchoredPosition(offset);
  auto* image = o->AddComponent<engine::ui::Image>();
  image->SetSprite(std::move(sprite));
  image->SetPreserveAspect(true);
  // Presses pass through the icon to what lies behind it, such as the button it decorates.
  image->raycastTarget = false;
  return image;
}

engine::ui::Button* UiBuild::Button(engine::Object* object, std::function<void()> onClick) {
  auto* button = object->AddComponent<engine::ui::Button>();
  button->onClick.AddListener(std::move(onClick), button);
  return button;
}

std::shared_ptr<engine::Sprite> UiBuild::LoadSprite(const std::string& assetPath) {
  auto texture = engine::Resources::LoadTexture(assetPath);
  if (!texture) {
    engine::Log::Warn("Coloring: missing picture " + assetPath);
    return nullptr;
  }
  return engine::Sprite::Create(texture);
}

}  // namespace Plumwick
