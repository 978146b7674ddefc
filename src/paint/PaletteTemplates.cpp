#include "paint/PaletteTemplates.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "paint/PaintSprites.h"
#include "paint/PaintTheme.h"
#include "paint/SelectColor.h"
#include "paint/SelectPattern.h"
#include "paint/SelectSticker.h"
#include "paint/UiBuild.h"

namespace Plumwick {
namespace {

constexpr float S = PaletteTemplates::kItemSize;

engine::Object* ItemRoot(engine::Object* parent, const char* name) {
  engine::ui::RectTransform* rect = UiBuild::Rect(parent, name, {0, 0, S, S});
  auto* element = rect->gameObject()->AddComponent<engine::ui::LayoutElement>();
  element->SetPreferredWidth(S);
  element->SetPreferredHeight(S);
  return rect->gameObject();
}

// The halo behind a chosen item, shown by its toggle. The toggle comes before the item's own
// component, so a tap that only unlocks the item has already passed the (then locked) toggle.
engine::ui::Toggle* AddToggle(engine::Object* item, const std::shared_ptr<engine::Sprite>& halo, engine::Rect area) {
  engine::ui::Image* ring = UiBuild::Image(item, "Selected", area, halo, PaintTheme::Ink);
  ring->gameObject()->SetAsFirstSibling();
  auto* toggle = item->AddComponent<engine::ui::Toggle>();
  toggle->graphic = ring;
  toggle->SetIsOnWithoutNotify(false);
  toggle->transition = engine::ui::Selectable::Transition::None;
  return toggle;
}

// Badges over an item (size x size, from its bottom-left); both start hidden.
void AddBadges(PaletteItem& item, engine::Object* over, float size, const PaletteIcons& icons,
               const PaintSprites& sprites, bool round) {
  const engine::Rect tag{size * 0.58f, -size * 0.06f, size * 0.46f, size * 0.46f};
  engine::ui::Image* veil = UiBuild::Image(over, "CoinsLockedIcon", {0, 0, size, size},
                                           round ? sprites.disc : sprites.roundedRect, PaintTheme::Dim);
  UiBuild::Icon(veil->gameObject(), "Lock", icons.lock, size * 0.46f, {0, size * 0.04f});
  engine::ui::Image* price = UiBuild::Image(veil->gameObject(), "Price", tag, sprites.disc, PaintTheme::Card);
  UiBuild::Icon(price->gameObject(), "Coin", icons.coin, size * 0.38f);
  engine::ui::Image* ad = UiBuild::Image(over, "AdsLockedIcon", tag, sprites.disc, PaintTheme::Card);
  UiBuild::Icon(ad->gameObject(), "Ad", icons.ad, size * 0.36f);
  veil->gameObject()->SetActive(false);
  ad->gameObject()->SetActive(false);
  item.CoinsLockedIcon = veil->gameObject();
  item.AdsLockedIcon = ad->gameObject();
}

// Round swatch: the halo ring (S across) sits just outside the disc, so it can be drawn over it.
engine::Object* BuildSwatch(engine::Object* parent, const PaintSprites& sprites, const PaletteIcons& icons) {
  engine::Object* root = ItemRoot(parent, "Color");
  constexpr float d = S - 36;
  engine::ui::Image* image = UiBuild::Image(root, "Swatch", {18, 18, d, d}, sprites.disc, engine::Color::white(), true);
  engine::Object* swatch = image->gameObject();
  UiBuild::Image(swatch, "Rim", {0, 0, d, d}, sprites.ring, {0, 0, 0, 0.12f});
  UiBuild::Image(swatch, "Shine", {d * 0.2f, d * 0.58f, d * 0.26f, d * 0.2f}, sprites.disc, {1, 1, 1, 0.5f});
  engine::ui::Image* halo = UiBuild::Image(swatch, "Selected", {-18, -18, S, S}, sprites.ring, PaintTheme::Ink);
  auto* toggle = swatch->AddComponent<engine::ui::Toggle>();
  toggle->graphic = halo;
  toggle->transition = engine::ui::Selectable::Transition::None;
  auto* select = swatch->AddComponent<SelectColor>();
  select->_image = image;
  select->toggle = toggle;
  AddBadges(*select, swatch, d, icons, sprites, true);
  return root;
}

engine::Object* BuildTile(engine::Object* parent, const char* name, const PaintSprites& sprites) {
  engine::Object* root = ItemRoot(parent, name);
  UiBuild::Image(root, "Shadow", {12, 6, S - 24, S - 24}, sprites.roundedRect, PaintTheme::Shadow);
  auto* card = UiBuild::Image(root, "Card", {12, 12, S - 24, S - 24}, sprites.roundedRect, PaintTheme::Card, true);
  card->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetIgnoreLayout(true);
  return root;
}

engine::Object* BuildPattern(engine::Object* parent, const PaintSprites& sprites, const PaletteIcons& icons) {
  engine::Object* root = BuildTile(parent, "Pattern", sprites);
  engine::ui::Toggle* toggle = AddToggle(root, sprites.roundedRect, {2, 2, S - 4, S - 4});
  auto* select = root->AddComponent<SelectPattern>();
  select->toggle = toggle;
  select->PreviewPattern = UiBuild::Image(root, "PreviewPattern", {26, 26, S - 52, S - 52}, nullptr);
  AddBadges(*select, root, S - 24, icons, sprites, false);
  return root;
}

engine::Object* BuildSticker(engine::Object* parent, const PaintSprites& sprites, const PaletteIcons& icons) {
  engine::Object* root = BuildTile(parent, "Sticker", sprites);
  engine::ui::Toggle* toggle = AddToggle(root, sprites.roundedRect, {2, 2, S - 4, S - 4});
  auto* select = root->AddComponent<SelectSticker>();
  select->toggle = toggle;
  engine::ui::Image* image = UiBuild::Image(root, "Image", {22, 22, S - 44, S - 44}, nullptr);
  image->SetPreserveAspect(true);
  select->image = image;
  AddBadges(*select, root, S - 24, icons, sprites, false);
  return root;
}

}  // namespace

engine::Prefab PaletteTemplates::Swatch(const PaintSprites& sprites, const PaletteIcons& icons) {
  return {"Color", [sprites, icons](engine::Object* parent) { return BuildSwatch(parent, sprites, icons); }};
}

engine::Prefab PaletteTemplates::Pattern(const PaintSprites& sprites, const PaletteIcons& icons) {
  return {"Pattern", [sprites, icons](engine::Object* parent) { return BuildPattern(parent, sprites, icons); }};
}

engine::Prefab PaletteTemplates::Sticker(const PaintSprites& sprites, const PaletteIcons& icons) {
  return {"Sticker", [sprites, icons](engine::Object* parent) { return BuildSticker(parent, sprites, icons); }};
}

}  // namespace Plumwick
