#pragma once
// The promotion entry of a picture list shows a slideshow of our own promotion cards over its
// thumbnail, one every 3 s, each change with a little shake; each card's caption ("More
// games!", "Glow art!", "Fireworks!") is a label over the picture, in the child's language.
#include "common/Translate.h"

namespace Plumwick {

class SetImage;

namespace PromotionSlideshow {

struct Card {
  const char* picture;
  const char* caption;
};
inline constexpr Card Cards[] = {{"pictures/promo/promo_00.png", N_("More games!")},
                                 {"pictures/promo/promo_01.png", N_("Glow art!")},
                                 {"pictures/promo/promo_02.png", N_("Fireworks!")}};

void AddTo(SetImage& entry);

}  // namespace PromotionSlideshow
}  // namespace Plumwick
