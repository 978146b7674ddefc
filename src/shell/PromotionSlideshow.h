#pragma once
// The promotion entry of a picture list shows a slideshow of our own promotion cards
// ("More games!", "Glow art!", "Fireworks!") over its thumbnail, one every 3 s, each change
// with a little shake.
namespace Plumwick {

class SetImage;

namespace PromotionSlideshow {

inline constexpr const char* Cards[] = {"pictures/promo/promo_00.png", "pictures/promo/promo_01.png",
                                        "pictures/promo/promo_02.png"};

void AddTo(SetImage& entry);

}  // namespace PromotionSlideshow
}  // namespace Plumwick
