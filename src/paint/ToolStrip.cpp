/*
 * Fills the strip's palettes with copies of the item prefabs and controls which palette the scroll
 * view shows. The builders read the stored unlock ids first, then create items only under an empty
 * parent, so a later call makes no duplicates. Patterns and stickers come from SPManager's
 * catalog, colours from m_Colors. Show makes one palette the scroll content, and BringIntoView
 * then slides that same content.
 */
#include "paint/ToolStrip.h"

#include <string>

#include "ads/AdManager.h"
#include "common/JsonHelper.h"
#include "common/SettingsKeys.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "paint/SPManager.h"
#include "paint/SelectColor.h"
#include "paint/SelectPattern.h"
#include "paint/SelectSticker.h"
#include "paint/StrokeMaterial.h"

namespace Plumwick {
namespace {

constexpr float kBringIntoViewSeconds = 0.2f;
constexpr float kBringIntoViewRoom = 12;  // canvas units beside an item brought into view

// The group is created on the first call for a parent and found on later ones, so the items of one
// palette share a single group.
engine::ui::ToggleGroup* GroupOf(engine::ui::RectTransform* parent) {
  engine::Object* o = parent->gameObject();
  auto* group = o->GetComponent<engine::ui::ToggleGroup>();
  return group ? group : o->AddComponent<engine::ui::ToggleGroup>();
}

// "Color 3", "Pattern 0": the position in the palette, so that scripts can find each item.
std::string ItemName(const engine::Prefab& prefab, int position) { return prefab.name + " " + std::to_string(position); }

// The swatch of a copy of ColorPrefab is its first child.
SelectColor* MakeSwatch(const engine::Prefab& prefab, engine::ui::RectTransform* parent, engine::Color32 colour,
                        bool glitter, int index) {
  engine::Object* copy = engine::Object::Instantiate(prefab, parent->gameObject());
  // Integer division gives both copies of a colour the same number: indices 6 and 7 are both
  // position 3.
  copy->name = ItemName(prefab, index / 2);
  auto* swatch = copy->GetChild(0)->GetComponent<SelectColor>();
  swatch->_image->SetColor(colour.ToColor());
  swatch->isGlitter = glitter;
  swatch->Index = index;
  swatch->toggle->SetGroup(GroupOf(parent));
  return swatch;
}

// An ad lock stays in the catalog only while an ad manager could lift it.
void DropAdLock(SPManager::Entry& entry) {
  // The entry is a reference into the catalog, so the change outlasts this call. The coin lock is
  // left alone.
  if (!AdManager::instance) entry.LockedByAds = false;
}

}  // namespace

bool ToolStrip::CreateColors() {
  // Only the plain palette is tested, because the loop below fills both palettes together.
  if (ColorsParent->gameObject()->childCount() > 0) return false;
  const std::vector<int> unlocked = StoredIdList::Read(SettingsKeys::UnlockedColors);
  // Counts colours since the last coin lock and decides which ones are locked.
  int n = 0;
  for (int i = 0; i < static_cast<int>(m_Colors.size()); ++i) {
    SelectColor* glitter = MakeSwatch(ColorPrefab, GlitterParent.get(), m_Colors[i], true, 2 * i);
    if (GlitterSwatch) glitter->_image->SetSprite(GlitterSwatch);
    SelectColor* plain = MakeSwatch(ColorPrefab, ColorsParent.get(), m_Colors[i], false, 2 * i + 1);
    if (i == 0) {
      // The first colour starts switched on in both palettes without running the toggles' change
      // handlers.
      glitter->toggle->SetIsOnWithoutNotify(true);
      plain->toggle->SetIsOnWithoutNotify(true);
    }
    // With n starting at 0, colours 2, 7 and 12 get the ad lock and colours 5, 10 and 15 the coin
    // lock.
    const bool coinLock = n == 5, adLock = n == 2;
    // Each swatch is looked up by its own index: for colour 2, a stored 4 frees the glitter swatch
    // while the plain one, 5, stays locked.
    if (coinLock || adLock)
      for (SelectColor* swatch : {glitter, plain})
        if (!StoredIdList::Contains(unlocked, swatch->Index)) swatch->LockColor(coinLock, adLock);
    // The reset comes before the increment, so the colour after a coin lock has n = 1 and the
    // cycle is five long, not six.
    if (coinLock) n = 0;
    n += 1;
  }
  return true;
}

void ToolStrip::BuildPatternPalette(StrokeMaterial& material) {
  const std::vector<int> unlocked = StoredIdList::Read(SettingsKeys::UnlockedPattern);
  engine::Object* parent = PatternParent->gameObject();
  // Leaving here when the palette is already built also skips the binding at the end, so a later
  // call does not put the first pattern back.
  if (parent->childCount() > 0 || !SPManager::instance) return;
  auto& patterns = SPManager::instance->patterns;
  for (int i = 0; i < static_cast<int>(patterns.size()); ++i) {
    engine::Object* copy = engine::Object::Instantiate(PatternPrefab, parent);
    copy->name = ItemName(PatternPrefab, i);
    auto* item = copy->GetComponent<SelectPattern>();
    item->Index = i;
    // A stored unlock overrides both shipped locks and leaves the catalog entry unchanged.
    if (StoredIdList::Contains(unlocked, i)) {
      item->SetImage(patterns[i].Icon, false, false);
    } else {
      DropAdLock(patterns[i]);
      item->SetImage(patterns[i].Icon, patterns[i].LockedByCoins, patterns[i].LockedByAds);
    }
    item->toggle->SetGroup(GroupOf(PatternParent.get()));
  }
  // The first pattern is switched on and, so that the first stroke already shows it, bound.
  if (parent->childCount() == 0) return;
  auto* first = parent->GetChild(0)->GetComponent<SelectPattern>();
  first->toggle->SetIsOnWithoutNotify(true);
  // Bound directly, because the silent switch above does not notify anyone of a choice.
  material.SetTexture("_PatterneTex", first->PatternTex ? &first->PatternTex->image() : nullptr);
}

void ToolStrip::BuildStickerPalette(StrokeMaterial& material) {
  const std::vector<int> unlocked = StoredIdList::Read(SettingsKeys::UnlockedSticker);
  engine::Object* parent = StickerParent->gameObject();
  // On a later call the items are kept, and the selected sticker is bound again in case another
  // tool has replaced the stamp.
  if (parent->childCount() > 0) {
    for (int i = 0; i < parent->childCount(); ++i) {
      auto* item = parent->GetChild(i)->GetComponent<SelectSticker>();
      if (!item || !item->Selected) continue;
      engine::ui::Canvas::ForceUpdateCanvases();
      item->Chose();
      // One match is enough, since Choose clears the other stickers before it marks its own.
      break;
    }
  } else if (SPManager::instance) {
    auto& stickers = SPManager::instance->stickers;
    for (int i = 0; i < static_cast<int>(stickers.size()); ++i) {
      engine::Object* copy = engine::Object::Instantiate(StickerPrefab, parent);
      copy->name = ItemName(StickerPrefab, i);
      auto* item = copy->GetComponent<SelectSticker>();
      item->Index = i;
      if (StoredIdList::Contains(unlocked, i)) {
        item->SetImage(stickers[i].Icon, &material, false, false);
      } else {
        DropAdLock(stickers[i]);
        item->SetImage(stickers[i].Icon, &material, stickers[i].LockedByCoins, stickers[i].LockedByAds);
      }
      item->toggle->SetGroup(GroupOf(StickerParent.get()));
      if (i == 0) {
        engine::ui::Canvas::ForceUpdateCanvases();
        // Chose needs the texture and material that SetImage stored above, so it cannot run
        // earlier.
        item->Chose();
        item->toggle->SetIsOnWithoutNotify(true);
      }
    }
  }
}

engine::ui::RectTransform* ToolStrip::PaletteOf(ToolPalette palette) const {
  switch (palette) {
    case ToolPalette::Colors: return ColorsParent.get();
    case ToolPalette::Glitter: return GlitterParent.get();
    case ToolPalette::Pattern: return PatternParent.get();
    case ToolPalette::Sticker: return StickerParent.get();
  }
  // Reached only by a value outside the four cases; Show takes the null as a request to hide
  // everything.
  return nullptr;
}

void ToolStrip::HideAll() {
  engine::ui::RectTransform* viewport = ToolsScrollRect ? ToolsScrollRect->viewport.get() : nullptr;
  if (!viewport) return;
  engine::Object* view = viewport->gameObject();
  // Switches off each direct child of the viewport, whether or not it is a palette.
  for (int i = 0; i < view->childCount(); ++i) view->GetChild(i)->SetActive(false);
}

void ToolStrip::Show(engine::ui::RectTransform* palette) {
  // Hiding comes before the null test, so a null palette leaves the strip empty.
  HideAll();
  if (!palette || !ToolsScrollRect) return;
  palette->gameObject()->SetActive(true);
  ToolsScrollRect->content = palette;
}

// The content is anchored and pivoted at the viewport's left edge. The strip moves only as far
// as the chosen item needs to show whole: it stays where the child left it, so a second tap
// on the same spot chooses the same item.
void ToolStrip::BringIntoView(engine::ui::RectTransform* child) {
  if (!child || !ToolsScrollRect || !ToolsScrollRect->content || !ToolsScrollRect->viewport) return;
  // A palette that was just activated may still have old layout, and the position below is
  // measured from it.
  engine::ui::Canvas::ForceUpdateCanvases();
  engine::ui::RectTransform* content = ToolsScrollRect->content.get();
  const float target = ToolsScrollRect->PositionShowing(*child, kBringIntoViewRoom).x;
  // An equal target means the item already shows with its room, so no slide is started.
  if (target == content->anchoredPosition().x) return;
  // Ends an earlier slide of this content, or two tweens would write its x at once.
  engine::Tweens::Kill(content);
  engine::Tweens::To<float>(
      content, [content] { return content->anchoredPosition().x; },
      [content](float x) { content->SetAnchoredPositionX(x); }, target, kBringIntoViewSeconds);
}

}  // namespace Plumwick
