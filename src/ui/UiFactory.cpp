/*
 * Builds the interface's objects in code, from bare rects up to whole popups. Nearly everything
 * visual goes through Rect and Image, which apply a Place and leave raycasts off; the builders of
 * things to tap turn them on again. Composite controls add their children from back to front,
 * shadow first, and return the part a caller goes on to fill or listen to. Pictures loaded by path
 * are shared through one cache. Panels and popups are returned hidden, and activating them starts
 * PopupPanel's animation.
 */
#include "ui/UiFactory.h"

#include <map>

#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/PopupPanel.h"
#include "ui/PressFeedback.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"

namespace Plumwick {

using engine::Color;
using engine::Vec2;

engine::Object* UiFactory::Canvas(const std::string& name, int sortingOrder, bool withEventSystem,
                                  engine::ui::CanvasScaler::ScreenMatchMode fit) {
  engine::Object* root = engine::Object::Create(name);
  root->AddComponent<engine::ui::RectTransform>();
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = sortingOrder;
  root->AddComponent<engine::ui::CanvasScaler>()->screenMatchMode = fit;
  // Each call makes another EventSystem, so canvases laid over a running scene, such as the toast
  // and the curtain, pass false.
  if (withEventSystem) EventSystem();
  return root;
}

void UiFactory::EventSystem() { engine::Object::Create("EventSystem")->AddComponent<engine::ui::EventSystem>(); }

// The size is added to the span between the anchors. With equal anchors it is the size itself;
// with anchors {0, 0} to {1, 1}, a size of {0, -10} means the parent's height less 10.
void Place::ApplyTo(engine::ui::RectTransform& rt) const {
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetPivot(pivot);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
}

engine::ui::RectTransform* UiFactory::Rect(engine::Object* parent, const std::string& name, const Place& place) {
  engine::Object* object = engine::Object::Create(name, parent);
  auto* rt = object->AddComponent<engine::ui::RectTransform>();
  place.ApplyTo(*rt);
  return rt;
}

engine::ui::Image* UiFactory::Image(engine::Object* parent, const std::string& name, const Place& place,
                                    std::shared_ptr<engine::Sprite> sprite, Color color, float cornerRadius) {
  auto* image = Rect(parent, name, place)->gameObject()->AddComponent<engine::ui::Image>();
  // Read before the sprite is moved into the image, since the pointer is empty after that.
  const bool sliced = sprite && sprite->hasBorder();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  image->raycastTarget = false;
  // The corner radius matters only for sprites with a border; discs and plain fills ignore it. A
  // radius of 32 gives a multiplier of 64 / 32 = 2, and 0 keeps the image's own multiplier.
  if (sliced) {
    image->SetType(engine::ui::Image::Type::Sliced);
    if (cornerRadius > 0) image->SetPixelsPerUnitMultiplier(Shapes::CornerScale(cornerRadius));
  }
  return image;
}

namespace {

std::map<std::string, std::shared_ptr<engine::Sprite>>& Pictures() {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> pictures;
  return pictures;
}

}  // namespace

std::shared_ptr<engine::Sprite> UiFactory::Picture(const std::string& path) {
  auto& pictures = Pictures();
  // A null entry left by a failed load does not count as a hit, so the next request tries the file
  // again.
  if (auto it = pictures.find(path); it != pictures.end() && it->second) return it->second;
  auto texture = engine::Resources::LoadTexture(path);
  auto sprite = texture ? engine::Sprite::Create(texture) : nullptr;
  pictures[path] = sprite;
  return sprite;
}

void UiFactory::Remember(const std::string& path, std::shared_ptr<engine::Sprite> sprite) {
  // Later Picture calls for this path return the given sprite without loading. An existing entry
  // is replaced, and a null sprite leaves the cache as it was.
  if (sprite) Pictures()[path] = std::move(sprite);
}

std::shared_ptr<engine::Sprite> UiFactory::IconSprite(const std::string& icon) { return Picture("ui/icons/" + icon + ".png"); }

engine::ui::Image* UiFactory::Icon(engine::Object* parent, const std::string& name, const std::string& icon,
                                   const Place& place, Color tint) {
  auto sprite = IconSprite(icon);
  // An image without a sprite is drawn as a plain rectangle, so a missing icon is made transparent
  // and does not show as a tinted block.
  auto* image = Image(parent, name, place, sprite, sprite ? tint : Color::clear());
  image->SetPreserveAspect(true);
  return image;
}

engine::ui::Text* UiFactory::Label(engine::Object* parent, const std::string& name, const Place& place,
                                   const std::string& text, int fontSize, Color color,
                                   engine::ui::TextAnchor alignment, bool bold) {
  auto* label = Rect(parent, name, place)->gameObject()->AddComponent<engine::ui::Text>();
  label->SetFont(bold ? engine::ui::Font::DefaultBold() : engine::ui::Font::Default());
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(alignment);
  label->SetText(text);
  label->raycastTarget = false;
  // Long or translated texts shrink to fit their rect, down to half the asked size: 48 may go to
  // 24, but never grows past 48.
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMinSize(fontSize / 2);
  label->SetResizeTextMaxSize(fontSize);
  return label;
}

engine::ui::Image* UiFactory::Shadow(engine::Object* parent, const Place& card, float cornerRadius, float alpha,
                                     Vec2 offset) {
  Place shadow = card;
  // The radius is added to the whole size, half of it on each side: a card of 800 by 600 with
  // radius 44 gets a shadow of 844 by 644. As sizes are deltas, this works for stretched places
  // too.
  shadow.size = card.size + Vec2{cornerRadius, cornerRadius};
  shadow.position = card.position + offset;
  return Image(parent, "Shadow", shadow, Shapes::Shadow(), Theme::ShadowTint.WithAlpha(alpha), cornerRadius);
}

engine::ui::Button* UiFactory::Button(engine::Object* object, std::function<void()> onClick,
                                      const engine::Trackable* owner) {
  auto* button = object->AddComponent<engine::ui::Button>();
  // The object needs its Image before this call; without one the button has neither a tap area nor
  // a graphic to tint from here.
  if (auto* image = object->GetComponent<engine::ui::Image>()) {
    image->raycastTarget = true;
    button->targetGraphic = image;
  }
  button->colors.pressedColor = {0.85f, 0.85f, 0.85f, 1};
  button->colors.highlightedColor = {1, 1, 1, 1};
  button->colors.selectedColor = {1, 1, 1, 1};
  if (onClick) button->onClick.AddListener(std::move(onClick), owner);
  object->AddComponent<PressFeedback>();
  return button;
}

engine::ui::Button* UiFactory::ChunkyButton(engine::Object* parent, const std::string& name, const Place& place,
                                            Color face, float cornerRadius, std::function<void()> onClick,
                                            const engine::Trackable* owner) {
  // The lip is 5% of the height but at least 8: a height of 200 gives 10, while 130 would give 6.5
  // and so gets 8. place.size must therefore be a real size, not a stretch delta.
  const float lip = std::max(8.f, place.size.y * 0.05f);
  // The root is the hit area (an invisible image), so the whole chunky shape takes taps.
  auto* root = Image(parent, name, place, nullptr, Color::clear());
  Shadow(root->gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, cornerRadius, 0.2f, {0, -lip});
  // Lip and face are both shorter than the root by the lip and shifted half of it down and up. At
  // height 200 and lip 10, the lip spans 0 to 190 and the face 10 to 200, so a strip of 10 shows
  // below the face.
  Image(root->gameObject(), "Lip", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -lip / 2}, {0, -lip}}, Shapes::RoundedRect(),
        Darker(face), cornerRadius);
  auto* faceImage = Image(root->gameObject(), "Face", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, lip / 2}, {0, -lip}},
                          Shapes::RoundedRect(), face, cornerRadius);
  auto* button = Button(root->gameObject(), std::move(onClick), owner);
  // Button chose the invisible root image as its target; the press tint has to go to the face to
  // be seen.
  button->targetGraphic = faceImage;
  return button;
}

engine::ui::Button* UiFactory::RoundButton(engine::Object* parent, const std::string& name, const Place& place,
                                           Color face, const std::string& icon, std::function<void()> onClick,
                                           const engine::Trackable* owner) {
  const float lip = std::max(8.f, place.size.y * 0.06f);
  auto* root = Image(parent, name, place, nullptr, Color::clear());
  // Width and height shrink alike, so the discs stay round in a square place. At size 150 the lip
  // is 9 and every disc 141 across; the shadow, shifted by 13.5, reaches 9 below the lip's lower
  // edge.
  Image(root->gameObject(), "Shadow", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -lip * 1.5f}, {-lip, -lip}}, Shapes::Disc(),
        Theme::ShadowTint.WithAlpha(0.18f));
  Image(root->gameObject(), "Lip", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -lip / 2}, {-lip, -lip}}, Shapes::Disc(), Darker(face));
  auto* faceImage =
      Image(root->gameObject(), "Face", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, lip / 2}, {-lip, -lip}}, Shapes::Disc(), face);
  Icon(faceImage->gameObject(), "Icon", icon, Place::Fill(place.size.x * 0.2f));
  auto* button = Button(root->gameObject(), std::move(onClick), owner);
  button->targetGraphic = faceImage;
  return button;
}

std::function<void()> UiFactory::WithClick(std::function<void()> onClick) {
  // The sound starts before the action runs, and an empty action still clicks.
  return [onClick = std::move(onClick)] {
    SoundManager::Play(SoundManager::Sound::Click);
    if (onClick) onClick();
  };
}

engine::ui::Button* UiFactory::ClickButton(engine::Object* object, std::function<void()> onClick,
                                           const engine::Trackable* owner) {
  // The wrapper is never empty, so a listener is added even when onClick is.
  return Button(object, WithClick(std::move(onClick)), owner);
}

// Unlike Popup, it has a title and an optional close button, and its veil only swallows taps. The
// card is returned, not the panel; the panel is the card's parent, and that is the object to
// activate.
engine::ui::Image* UiFactory::Panel(engine::Object* parent, const std::string& name, const std::string& title,
                                    engine::Vec2 cardSize, std::function<void()> onClose, const engine::Trackable* owner) {
  auto* dim = Image(parent, name, Place::Fill(), nullptr, Theme::Dim);
  dim->raycastTarget = true;
  engine::Object* panel = dim->gameObject();
  Shadow(panel, Place::Centered(cardSize), Theme::CardRadius, 0.3f);
  auto* card = Image(panel, "Card", Place::Centered(cardSize), Shapes::RoundedRect(), Theme::Cream, Theme::CardRadius);
  card->raycastTarget = true;
  Label(card->gameObject(), "Title", Place::At({0.5f, 1}, {0.5f, 1}, {0, -50}, {cardSize.x - 260, 130}), title, 72,
        Theme::Ink);
  // The button runs only onClose, without a click sound and without hiding the panel, so onClose
  // has to do both if they are wanted.
  if (onClose)
    RoundButton(card->gameObject(), "Close", Place::At({1, 1}, {0.5f, 0.5f}, {-40, -40}, {Theme::TapMin, Theme::TapMin}),
                Theme::Coral, "close", std::move(onClose), owner);
  panel->AddComponent<PopupPanel>()->card = card->gameObject();
  panel->SetActive(false);
  return card;
}

engine::ui::Image* UiFactory::Card(engine::Object* parent, const std::string& name, const Place& place, Color colour,
                                   float cornerRadius, float drop) {
  // The shadow is a sibling made first, so it lies behind the card. PlaceCard finds it by this
  // name: renaming the card or changing the suffix would leave the shadow behind when the card
  // moves.
  if (drop > 0) Image(parent, name + "Shadow", place.Moved({0, -drop}), Shapes::RoundedRect(), Theme::CardShadow, cornerRadius);
  auto* card = Image(parent, name, place, Shapes::RoundedRect(), colour, cornerRadius);
  card->raycastTarget = true;
  return card;
}

void UiFactory::PlaceCard(engine::ui::Image& card, const Place& place, float drop) {
  if (auto* rect = card.GetComponent<engine::ui::RectTransform>()) place.ApplyTo(*rect);
  engine::Object* parent = card.gameObject()->parent();
  engine::Object* shadow = parent ? parent->Find(card.gameObject()->name + "Shadow") : nullptr;
  // A card made with no drop has no shadow; then only the card moves, and none is created here.
  if (auto* rect = shadow ? shadow->GetComponent<engine::ui::RectTransform>() : nullptr) place.Moved({0, -drop}).ApplyTo(*rect);
}

engine::ui::Button* UiFactory::IconButton(engine::Object* parent, const std::string& name, const Place& place,
                                          const std::string& icon, std::function<void()> onClick,
                                          const engine::Trackable* owner, float iconShare, Color face) {
  // As a sibling of the disc, the shadow keeps its size while PressFeedback scales the disc.
  Image(parent, name + "Shadow", place.Moved({0, -Theme::CardDrop}), Shapes::Disc(), Theme::CardShadow);
  auto* disc = Image(parent, name, place, Shapes::Disc(), face);
  // The share is taken from the width: 150 with a share of 0.5 gives an icon of 75 by 75.
  const float side = place.size.x * iconShare;
  Icon(disc->gameObject(), "Icon", icon, Place::Centered({side, side}));
  return Button(disc->gameObject(), std::move(onClick), owner);
}

engine::ui::Toggle* UiFactory::Toggle(engine::Object* object, engine::ui::Image* chosen, engine::ui::ToggleGroup* group) {
  auto* toggle = object->AddComponent<engine::ui::Toggle>();
  toggle->graphic = chosen;
  // The chosen image alone shows the state; no tint is laid over the control.
  toggle->transition = engine::ui::Selectable::Transition::None;
  if (group) toggle->SetGroup(group);
  return toggle;
}

engine::ui::Text* UiFactory::CoinCounter(engine::Object* parent, const std::string& name, const Place& place,
                                         const CoinCounterLook& look) {
  engine::Object* pill = nullptr;
  // The two looks nest differently. With a drop, the named object is the pill itself and holds the
  // coin and the text; without one, it is a bare rect holding a shadow and a "Pill" with both
  // inside. Code that looks children up by path must allow for this.
  if (look.drop > 0) {
    pill = Card(parent, name, place, Theme::White, look.radius, look.drop)->gameObject();
  } else {
    engine::Object* counter = Rect(parent, name, place)->gameObject();
    Shadow(counter, Place::Fill(), look.radius, 0.18f);
    pill = Image(counter, "Pill", Place::Fill(), Shapes::RoundedRect(), Theme::White, look.radius)->gameObject();
  }
  const engine::Vec2 left{0, 0.5f};
  Icon(pill, "Coin", "coin", Place::At(left, left, {look.iconInset, 0}, {look.iconSize, look.iconSize}));
  // The text starts empty; the caller writes the amount into the returned label.
  return Label(pill, "CoinText", look.label, "", look.fontSize, look.ink, look.alignment);
}

engine::ui::Image* UiFactory::Veil(engine::Object* parent, const std::string& name, Color colour,
                                   std::function<void()> onTap, const engine::Trackable* owner) {
  auto* veil = Image(parent, name, Place::Fill(), nullptr, colour);
  veil->raycastTarget = true;
  // Added directly, not through Button, so that a press neither tints nor shrinks the whole layer.
  // Even with no listener it takes the tap and keeps it from what lies below.
  auto* button = veil->gameObject()->AddComponent<engine::ui::Button>();
  button->transition = engine::ui::Selectable::Transition::None;
  if (onTap) button->onClick.AddListener(std::move(onTap), owner);
  return veil;
}

engine::ui::Image* UiFactory::Popup(engine::Object* parent, const std::string& name, Color veil, const Place& cardPlace,
                                    Color card, float cornerRadius, bool closeOnVeil) {
  // No tap action is given yet, because the listener needs the PopupPanel that is added to this
  // layer next.
  auto* layer = Veil(parent, name, veil, nullptr, nullptr);
  auto* popup = layer->gameObject()->AddComponent<PopupPanel>();
  if (closeOnVeil)
    layer->GetComponent<engine::ui::Button>()->onClick.AddListener([popup] { popup->Close(); }, popup);
  auto* face = Image(layer->gameObject(), "Card", cardPlace, Shapes::RoundedRect(), card, cornerRadius);
  face->raycastTarget = true;
  // A tap on the card between its buttons stops there, and does not reach the veil.
  face->gameObject()->AddComponent<engine::ui::Button>()->transition = engine::ui::Selectable::Transition::None;
  // Set before the popup is first shown, as OnEnable does nothing without a card.
  popup->card = face->gameObject();
  layer->gameObject()->SetActive(false);
  return face;
}

// Scales the channels towards black and keeps alpha: with 0.2, {1, 0.5, 0.2} becomes {0.8, 0.4,
// 0.16}. An amount above 1 would make them negative.
Color UiFactory::Darker(Color c, float amount) { return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a}; }

}  // namespace Plumwick
