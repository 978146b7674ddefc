/*
 * Lays a slideshow over a list entry's thumbnail: one image covers it, a SpriteSwipper on that
 * image holds the pictures to show, and an outlined label on top shows their captions. Cards
 * supplies both, and the swipper gets them as two parallel lists.
 */
#include "shell/PromotionSlideshow.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shell/SetImage.h"
#include "shell/widgets/SpriteSwipper.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PromotionSlideshow {

void AddTo(SetImage& entry) {
  engine::ui::RawImage* thumbnail = entry.image.get();
  if (!thumbnail || !thumbnail->gameObject()->parent()) return;
  auto* show = UiFactory::Image(thumbnail->gameObject()->parent(), "Slideshow", Place::Fill(22), nullptr, Theme::White);
  // Clicks must pass through to the entry's play button below.
  show->raycastTarget = false;
  auto* swipper = show->gameObject()->AddComponent<SpriteSwipper>();
  // Where the pictures leave room for it: across the lower part.
  auto* caption = UiFactory::Label(show->gameObject(), "Caption", {{0.06f, 0.08f}, {0.94f, 0.3f}, {0.5f, 0.5f}, {}, {}}, "",
                                   64, Theme::White);
  auto* outline = caption->gameObject()->AddComponent<engine::ui::Outline>();
  outline->SetEffectColor(Theme::Ink);
  outline->SetEffectDistance({3, -3});
  swipper->caption = caption;
  for (const Card& card : Cards)
    if (auto sprite = UiFactory::Picture(card.picture)) {
      // Picture and caption are pushed together, so a card whose picture fails to load drops out
      // of both lists and the indexes still match.
      swipper->spritesToSwap.push_back(std::move(sprite));
      swipper->captions.push_back(_(card.caption));
    }
  // The badge and lock buttons stay above the pictures.
  show->gameObject()->SetSiblingIndex(thumbnail->gameObject()->GetSiblingIndex() + 1);
}

}  // namespace Plumwick::PromotionSlideshow
