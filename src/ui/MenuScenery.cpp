/*
 * Builds the menus' camera and their decoration out of endless tweens. Sparkles scatters images at
 * random and gives each a swing of its own, then hands it to Breathe, which callers can also use
 * alone on any object.
 */
#include "ui/MenuScenery.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Shapes.h"
#include "ui/UiFactory.h"

namespace Plumwick {

void MenuScenery::Camera(engine::Color background) {
  engine::Object* camera = engine::Object::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->backgroundColor = background;
}

void MenuScenery::Sparkles(engine::Object* parent, int count, engine::Color tint) {
  for (int i = 0; i < count; ++i) {
    const engine::Vec2 anchor{engine::Random::Range(0.05f, 0.95f), engine::Random::Range(0.08f, 0.95f)};
    const float size = engine::Random::Range(40.f, 90.f);
    auto* sparkle = UiFactory::Image(parent, "Sparkle", Place::At(anchor, {0.5f, 0.5f}, {}, {size, size}),
                                     Shapes::Sparkle(), tint);
    engine::Object* o = sparkle->gameObject();
    o->localEulerAngles.z = engine::Random::Range(0.f, 45.f);
    // The angle is an end value: a sparkle starting at 30 degrees swings to 120 and back.
    engine::Tweens::Rotate(o, o->localEulerAngles.z + 90, engine::Random::Range(3.f, 6.f))
        ->SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
    Breathe(o, 0.25f, engine::Random::Range(1.f, 2.f));
  }
}

void MenuScenery::Breathe(engine::Object* object, float amount, float seconds) {
  // The target is an absolute scale, so 0.04 means 1.04 whatever scale the object has now.
  engine::Tweens::Scale(object, 1 + amount, seconds)->SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

}  // namespace Plumwick
