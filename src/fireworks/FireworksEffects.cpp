/*
 * Supplies the burst prefabs, particle textures, rocket prefab and fuse material for the show. A
 * prefab here is a name with a function that builds the object under a given parent, so its
 * particle systems are made only when it is instantiated. Textures are shared between the objects
 * that use them.
 */
#include "fireworks/FireworksEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StripTexture.h"
#include "engine/render/Texture.h"
#include "ui/Burst.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"

namespace Plumwick::FireworksEffects {
namespace {

// Shared by the bursts and the rocket's trail; the rocket picture takes one more, so it lies over
// its own sparks.
constexpr int kBurstOrder = 200;
constexpr float kRocketSize = 0.7f;  // world units

// A five-pointed star with a soft rim: distance to the star's edge, by angle.
std::shared_ptr<engine::Texture> Star() {
  // Painted on the first call and kept; later calls return the same texture.
  static std::shared_ptr<engine::Texture> texture = [] {
    constexpr int kSize = 64;
    constexpr float kPi = 3.14159265f;
    engine::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Pixel centres mapped to -1..1, evenly about the middle: column 0 gives -0.984 and column
        // 63 gives 0.984.
        const float dx = (x + 0.5f) / (kSize / 2.f) - 1, dy = (y + 0.5f) / (kSize / 2.f) - 1;
        const float r = std::hypot(dx, dy);
        // Radius of the star's outline at this angle: 1 at the points, 0.45 between them.
        const float a = std::atan2(dx, dy) + kPi;  // a point straight up
        const float sector = std::fmod(a, 2 * kPi / 5) / (2 * kPi / 5);  // 0..1 across one point
        // Sector 0 or 1 gives 1, the tip of a point; 0.5 gives 0.45, the notch between two.
        const float outline = 0.45f + 0.55f * std::abs(1 - 2 * sector);
        // The factor 12 spreads the rim over 1/12 of the radius, under 3 pixels here. At a tip,
        // alpha is full up to r = 0.867 and reaches 0 at 0.95, inside the image's edge.
        const float alpha = std::clamp((outline * 0.95f - r) * 12, 0.f, 1.f);
        // White throughout, with the shape in alpha alone, so that the particles' colour can tint
        // it.
        image.SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255))});
      }
    return std::make_shared<engine::Texture>(std::move(image));
  }();
  return texture;
}

engine::Prefab Peony() {
  return BurstPrefab("Peony", {.count = 48, .lifetime = {1.0f, 1.5f}, .speed = {2.2f, 3.6f}, .size = {0.2f, 0.32f},
                               .gravity = 0.08f, .endSize = 0.3f, .sortingOrder = kBurstOrder});
}

// Droops because its sparks start slower than the peony's, live longer (up to 2.2 seconds against
// 1.5) and are pulled harder (0.22 against 0.08).
engine::Prefab Willow() {
  return BurstPrefab("Willow", {.count = 36, .lifetime = {1.6f, 2.2f}, .speed = {1.4f, 2.4f}, .size = {0.18f, 0.28f},
                                .gravity = 0.22f, .endSize = 0.6f, .sortingOrder = kBurstOrder});
}

// One speed and one lifetime in place of ranges keep the 32 sparks level with each other, so they
// open as a ring; varying either would blur it. The twinkles are a child of the ring, so they are
// destroyed with it and found by a search through its children.
engine::Prefab Ring() {
  return {"Ring", [](engine::Object* parent) {
            engine::Object* o = MakeBurst(parent, "Ring", {.count = 32, .lifetime = 1.2f, .speed = 3.f, .size = 0.26f,
                                                           .gravity = 0.05f, .endSize = 0.2f,
                                                           .sortingOrder = kBurstOrder})->gameObject();
            auto* twinkles = MakeBurst(o, "Twinkles", {.count = 16, .lifetime = {0.6f, 1.3f}, .speed = {0.3f, 1.4f},
                                                       .size = {0.14f, 0.24f}, .sortingOrder = kBurstOrder});
            twinkles->startRotation = {0, 90};
            return o;
          }};
}

}  // namespace

std::vector<engine::Prefab> Bursts() { return {Peony(), Willow(), Ring()}; }

std::vector<std::shared_ptr<engine::Texture>> ParticleImages() {
  return {Shapes::Spark()->texture, Shapes::Sparkle()->texture, Star()};
}

engine::Prefab Rocket() {
  // Loaded once per call and captured by the builder, so rockets made from this prefab share one
  // picture.
  auto picture = engine::Resources::LoadTexture("fireworks/rocket.png");
  return {"Rocket", [picture](engine::Object* parent) {
            engine::Object* o = engine::Object::Create("Rocket", parent);
            // Without the picture the rocket is still made and flies as a spark trail alone.
            if (picture) {
              auto* sprite = o->AddComponent<engine::SpriteRenderer>();
              // Pixels per unit chosen so that the height comes out as kRocketSize whatever the
              // image's resolution: 140 pixels / 0.7 = 200 per unit, and 140 / 200 = 0.7 units.
              sprite->sprite = engine::Sprite::Create(picture, {0.5f, 0.5f}, picture->height() / kRocketSize);
              sprite->sortingOrder = kBurstOrder + 1;
            }
            auto* trail = MakeBurst(o, "Trail", {.count = 2, .lifetime = {0.3f, 0.5f}, .speed = {0.3f, 0.9f},
                                                 .size = {0.08f, 0.16f}, .colour = {Theme::Spark::Gold, Theme::Spark::Ember},
                                                 .gravity = 0.1f, .endSize = 0.2f, .sortingOrder = kBurstOrder});
            // Looping with a very short duration turns a burst of two sparks into a steady trail,
            // restarted every 0.04 seconds or 25 times a second.
            trail->loop = true;
            trail->duration = 0.04f;
            return o;
          }};
}

// Each call makes a new material, so a change to one fuse's material leaves the others alone.
// Additive blending brightens the line where it crosses itself.
std::shared_ptr<engine::Material> FuseMaterial() {
  auto material = std::make_shared<engine::Material>("Fuse", engine::BlendMode::Additive);
  material->SetMainTexture(engine::StripTexture::Soft(0.35f));
  return material;
}

}  // namespace Plumwick::FireworksEffects
