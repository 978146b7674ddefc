/*
 * Lays a set of promotion pictures over an entry's thumbnail as a sibling placed directly after
 * it. An entry without a thumbnail, or whose thumbnail has no parent, is left as it is.
 */
#include "shell/PromotionSlideshow.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "shell/SetImage.h"
#include "shell/widgets/SpriteSwipper.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PromotionSlideshow {

void AddTo(SetImage& entry) {
  engine::ui::RawImage* thumbnail = entry.image.get();
  if (!thumbnail || !thumbnail->gameObject()->parent()) return;
  auto* show = UiFactory::Image(thumbnail->gameObject()->parent(), "Slideshow", Place::Fill(22), nullptr, Theme::White);
  // Pointer hits are left to the play button that holds the thumbnail.
  show->raycastTarget = false;
  auto* swipper = show->gameObject()->AddComponent<SpriteSwipper>();
  // A card whose picture does not load is left out, so the show can hold fewer sprites than Cards.
  for (const char* card : Cards)
    if (auto sprite = UiFactory::Picture(card)) swipper->spritesToSwap.push_back(std::move(sprite));
  // The badge and lock buttons stay above the pictures.
  show->gameObject()->SetSiblingIndex(thumbnail->gameObject()->GetSiblingIndex() + 1);
}

}  // namespace Plumwick::PromotionSlideshow
