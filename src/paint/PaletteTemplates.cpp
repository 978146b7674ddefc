/*
 * Builds the templates for colour swatches, patterns and stickers out of UI objects. Each starts
 * from a root of the same fixed size, then gets its artwork, a toggle with a halo, the selecting
 * component and the lock badges. The toggle is added before the selecting component, and the
 * component before the badges, whose objects are stored in its fields.
 */
#include "paint/PaletteTemplates.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "paint/SelectColor.h"
#include "paint/SelectPattern.h"
#include "paint/SelectSticker.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

constexpr float S = PaletteTemplates::kItemSize;
constexpr float kRadius = 48;  // corners of the tiles, halos and veils

// An icon size x size, centred on its parent (moved by offset).
Place Square(float size, engine::Vec2 offset = {}) { return Place::Centered({size, size}, offset); }

// The preferred size repeats the rectangle's size, so a layout that sizes its children gives each
// item the same S x S cell.
engine::Object* ItemRoot(engine::Object* parent, const char* name) {
  engine::ui::RectTransform* rect = UiFactory::Rect(parent, name, Place::Area({0, 0, S, S}));
  auto* element = rect->gameObject()->AddComponent<engine::ui::LayoutElement>();
  element->SetPreferredWidth(S);
  element->SetPreferredHeight(S);
  return rect->gameObject();
}

// The halo behind a chosen item, shown by its toggle. The toggle comes before the item's own
// component, so a tap that only unlocks the item has already passed the (then locked) toggle.
engine::ui::Toggle* AddToggle(engine::Object* item, engine::Rect area) {
  engine::ui::Image* ring = UiFactory::Image(item, "Selected", Place::Area(area), Shapes::RoundedRect(), Theme::SoftInk, kRadius);
  // As first sibling the halo lies behind the shadow and card built earlier. It spans 2 to S - 2
  // and the card 12 to S - 12, so a rim of 10 shows around a chosen tile.
  ring->gameObject()->SetAsFirstSibling();
  auto* toggle = UiFactory::Toggle(item, ring, nullptr);
  // The template starts unchosen, and setting that must not fire the toggle's change callback.
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

// Badges over an item (size x size, from its bottom-left); both start hidden.
void AddBadges(PaletteItem& item, engine::Object* over, float size, bool round) {
  // The tag hangs over the bottom right corner: for a size of 100 it starts at (58, -6) and is 46
  // across, so it sticks out by 4 on the right and 6 below.
  const Place tag = Place::Area({size * 0.58f, -size * 0.06f, size * 0.46f, size * 0.46f});
  engine::ui::Image* veil = UiFactory::Image(over, "CoinsLockedIcon", Place::Area({0, 0, size, size}),
                                             round ? Shapes::Disc() : Shapes::RoundedRect(), Theme::LockVeil, kRadius);
  UiFactory::Icon(veil->gameObject(), "Lock", "lock", Square(size * 0.46f, {0, size * 0.04f}));
  // The price tag is a child of the veil, so switching the veil alone shows or hides the lock and
  // the coin with it. The advertisement badge hangs on the item itself and appears without a veil.
  engine::ui::Image* price = UiFactory::Image(veil->gameObject(), "Price", tag, Shapes::Disc(), Theme::White);
  UiFactory::Icon(price->gameObject(), "Coin", "coin", Square(size * 0.38f));
  engine::ui::Image* ad = UiFactory::Image(over, "AdsLockedIcon", tag, Shapes::Disc(), Theme::White);
  UiFactory::Icon(ad->gameObject(), "Ad", "ad", Square(size * 0.36f));
  veil->gameObject()->SetActive(false);
  ad->gameObject()->SetActive(false);
  // `SetLocks` switches these two objects, so they must be the outermost ones of each badge.
  item.CoinsLockedIcon = veil->gameObject();
  item.AdsLockedIcon = ad->gameObject();
}

// Round swatch: the halo ring (S across) sits just outside the disc, so it can be drawn over it.
engine::Object* BuildSwatch(engine::Object* parent) {
  engine::Object* root = ItemRoot(parent, "Color");
  // The disc leaves a margin of 18 on each side of the cell, which is the room the halo needs.
  constexpr float d = S - 36;
  engine::ui::Image* image = UiFactory::Image(root, "Swatch", Place::Area({18, 18, d, d}), Shapes::Disc(), engine::Color::white());
  image->raycastTarget = true;
  engine::Object* swatch = image->gameObject();
  UiFactory::Image(swatch, "Rim", Place::Area({0, 0, d, d}), Shapes::ThinRing(), {0, 0, 0, 0.12f});
  UiFactory::Image(swatch, "Shine", Place::Area({d * 0.2f, d * 0.58f, d * 0.26f, d * 0.2f}), Shapes::Disc(), {1, 1, 1, 0.5f});
  // The offset of -18 undoes the disc's own margin, so the halo fills exactly the S x S cell of
  // the root.
  engine::ui::Image* halo = UiFactory::Image(swatch, "Selected", Place::Area({-18, -18, S, S}), Shapes::ThinRing(), Theme::SoftInk);
  auto* toggle = UiFactory::Toggle(swatch, halo, nullptr);
  // The component sits on the disc, not on the root, beside the toggle it refers to; the root only
  // holds the place in the layout.
  auto* select = swatch->AddComponent<SelectColor>();
  select->_image = image;
  select->toggle = toggle;
  AddBadges(*select, swatch, d, true);
  return root;
}

engine::Object* BuildTile(engine::Object* parent, const char* name) {
  engine::Object* root = ItemRoot(parent, name);
  // The shadow has the card's size but lies 6 lower, so only a strip below the card stays visible.
  UiFactory::Image(root, "Shadow", Place::Area({12, 6, S - 24, S - 24}), Shapes::RoundedRect(), Theme::CardShadow, kRadius);
  auto* card = UiFactory::Image(root, "Card", Place::Area({12, 12, S - 24, S - 24}), Shapes::RoundedRect(), Theme::White,
                                kRadius);
  card->raycastTarget = true;
  card->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetIgnoreLayout(true);
  return root;
}

engine::Object* BuildPattern(engine::Object* parent) {
  engine::Object* root = BuildTile(parent, "Pattern");
  engine::ui::Toggle* toggle = AddToggle(root, {2, 2, S - 4, S - 4});
  auto* select = root->AddComponent<SelectPattern>();
  select->toggle = toggle;
  // The preview has no sprite in the template; `SelectPattern` gets the image through this field.
  select->PreviewPattern = UiFactory::Image(root, "PreviewPattern", Place::Area({26, 26, S - 52, S - 52}), nullptr,
                                            engine::Color::white());
  AddBadges(*select, root, S - 24, false);
  return root;
}

engine::Object* BuildSticker(engine::Object* parent) {
  engine::Object* root = BuildTile(parent, "Sticker");
  engine::ui::Toggle* toggle = AddToggle(root, {2, 2, S - 4, S - 4});
  auto* select = root->AddComponent<SelectSticker>();
  select->toggle = toggle;
  engine::ui::Image* image = UiFactory::Image(root, "Image", Place::Area({22, 22, S - 44, S - 44}), nullptr, engine::Color::white());
  // The picture area is square, so a sticker of another shape would be stretched without this.
  image->SetPreserveAspect(true);
  select->image = image;
  AddBadges(*select, root, S - 24, false);
  return root;
}

}  // namespace

// The prefab holds the builder function, not a finished object, so nothing is built by this call.
engine::Prefab PaletteTemplates::Swatch() { return {"Color", BuildSwatch}; }
engine::Prefab PaletteTemplates::Pattern() { return {"Pattern", BuildPattern}; }
engine::Prefab PaletteTemplates::Sticker() { return {"Sticker", BuildSticker}; }

}  // namespace Plumwick
