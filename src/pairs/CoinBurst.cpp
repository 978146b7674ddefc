/*
 * Throws a ring of coins out from a point, then flies them to the target or fades them out where
 * there is none. Coins are children of this object and are counted as such, so any other child
 * would count as a coin in flight.
 */
#include "pairs/CoinBurst.h"

#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "ui/UiFactory.h"

namespace Plumwick::TwoOfAKindGame {

int CoinBurst::coinsInFlight() const { return gameObject()->childCount(); }

void CoinBurst::PlayAt(engine::Vec3 worldPosition) {
  for (int i = 0; i < coins; ++i) {
    auto* coin = UiFactory::Icon(gameObject(), "Coin", "coin", Place::Centered({90, 90}));
    engine::Object* o = coin->gameObject();
    o->SetPosition(worldPosition);
    o->localScale = engine::Vec3{0.3f, 0.3f, 1};
    // Jitter stays below one step, so coins keep their order: of 8 coins, coin 2 lands between 90
    // and 117 degrees.
    const float angle = 2 * std::numbers::pi_v<float> * (i + engine::Random::Range(0.f, 0.6f)) / coins;
    // Dividing by the local scale of 0.3 set above leaves the parents' scale, which turns the
    // reach into world units.
    const float reach = engine::Random::Range(110.f, 190.f) * o->lossyScale().x / 0.3f;
    const engine::Vec3 out = worldPosition + engine::Vec3{std::cos(angle) * reach, std::sin(angle) * reach, 0};
    engine::Tweens::Move(o, out, burstSeconds)->SetEase(engine::Ease::OutCubic);
    engine::Tweens::Scale(o, 1.f, burstSeconds)->SetEase(engine::Ease::OutBack);
    const float delay = burstSeconds + 0.04f * i;
    if (target) {
      // Read once at launch, so coins do not follow a target that moves later.
      const engine::Vec3 home = target->gameObject()->position();
      engine::Tweens::Move(o, home, flySeconds)->SetEase(engine::Ease::InCubic).SetDelay(delay);
      engine::Tweens::Scale(o, 0.5f, flySeconds)->SetEase(engine::Ease::InQuad).SetDelay(delay);
    } else {
      engine::ui::UiTweens::Fade(coin, 0, flySeconds)->SetDelay(delay);
    }
    engine::Object::Destroy(o, delay + flySeconds);
  }
}

}  // namespace Plumwick::TwoOfAKindGame
