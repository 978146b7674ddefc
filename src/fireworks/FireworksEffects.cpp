/*
 * Builds the show's particle prefabs, textures and fuse material. A prefab here is a name and a
 * lambda that creates the object under a parent, so nothing is spawned until the lambda runs, and
 * each run gives a fresh object. The soft dot and the star are computed on first use and then
 * shared through static pointers; bursts, twinkles and trail use the same dot.
 */
#include "fireworks/FireworksEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StripTexture.h"
#include "engine/render/Texture.h"
#include "ui/Shapes.h"

namespace Plumwick::FireworksEffects {
namespace {

constexpr int kBurstOrder = 200;
constexpr float kRocketSize = 0.7f;  // world units

std::shared_ptr<engine::Texture> SoftDot() {
  static std::shared_ptr<engine::Texture> texture = [] {
    constexpr int kSize = 64;
    engine::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float d = std::hypot(x + 0.5f - kSize / 2.f, y + 0.5f - kSize / 2.f) / (kSize / 2.f);
        // Squaring a below makes the edge fade gently: halfway out, d = 0.5 gives a = 0.5 and
        // alpha 64. In the corners d is above 1 and clamps to 0.
        const float a = std::clamp(1 - d, 0.f, 1.f);
        image.SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * a * 255))});
      }
    return std::make_shared<engine::Texture>(std::move(image));
  }();
  return texture;
}

// A five-pointed star with a soft rim: distance to the star's edge, by angle.
std::shared_ptr<engine::Texture> Star() {
  static std::shared_ptr<engine::Texture> texture = [] {
    constexpr int kSize = 64;
    constexpr float kPi = 3.14159265f;
    engine::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float dx = (x + 0.5f) / (kSize / 2.f) - 1, dy = (y + 0.5f) / (kSize / 2.f) - 1;
        const float r = std::hypot(dx, dy);
        // Radius of the star's outline at this angle: 1 at the points, 0.45 between them.
        const float a = std::atan2(dx, dy) + kPi;  // a point straight up
        // Towards row 0 the angle is 0 or 2π, which is an end of a sector, so the outline reaches
        // 1 and a point lies there.
        const float sector = std::fmod(a, 2 * kPi / 5) / (2 * kPi / 5);  // 0..1 across one point
        const float outline = 0.45f + 0.55f * std::abs(1 - 2 * sector);
        // The 0.95 keeps the points off the texture border. Alpha climbs from 0 to full over 1/12
        // of the half-size, about 2.7 pixels, which makes the rim soft.
        const float alpha = std::clamp((outline * 0.95f - r) * 12, 0.f, 1.f);
        image.SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255))});
      }
    return std::make_shared<engine::Texture>(std::move(image));
  }();
  return texture;
}

// For parts that sit under an effect's root; the caller still sets the counts, speeds and sizes.
engine::ParticleSystem* Particles(engine::Object* parent, const char* name) {
  auto* system = engine::Object::Create(name, parent)->AddComponent<engine::ParticleSystem>();
  system->sortingOrder = kBurstOrder;
  system->texture = SoftDot();
  return system;
}

engine::Prefab Peony() {
  return {"Peony", [](engine::Object* parent) {
            engine::Object* o = engine::Object::Create("Peony", parent);
            auto* p = o->AddComponent<engine::ParticleSystem>();
            p->sortingOrder = kBurstOrder;
            p->burstCount = 48;
            p->startLifetime = {1.0f, 1.5f};
            p->startSpeed = {2.2f, 3.6f};
            p->startSize = {0.2f, 0.32f};
            p->gravityModifier = 0.08f;
            p->endSizeMultiplier = 0.3f;
            p->texture = SoftDot();
            return o;
          }};
}

// Slower and longer-lived than the peony, with almost three times its gravity (0.22 against 0.08),
// so the sparks droop.
engine::Prefab Willow() {
  return {"Willow", [](engine::Object* parent) {
            engine::Object* o = engine::Object::Create("Willow", parent);
            auto* p = o->AddComponent<engine::ParticleSystem>();
            p->sortingOrder = kBurstOrder;
            p->burstCount = 36;
            p->startLifetime = {1.6f, 2.2f};
            p->startSpeed = {1.4f, 2.4f};
            p->startSize = {0.18f, 0.28f};
            p->gravityModifier = 0.22f;
            p->endSizeMultiplier = 0.6f;
            p->texture = SoftDot();
            return o;
          }};
}

engine::Prefab Ring() {
  return {"Ring", [](engine::Object* parent) {
            engine::Object* o = engine::Object::Create("Ring", parent);
            auto* p = o->AddComponent<engine::ParticleSystem>();
            p->sortingOrder = kBurstOrder;
            p->burstCount = 32;
            // Single values instead of ranges: with equal speed, life and size the particles stay
            // at one distance and form a ring.
            p->startLifetime = 1.2f;
            p->startSpeed = 3.f;
            p->startSize = 0.26f;
            p->gravityModifier = 0.05f;
            p->endSizeMultiplier = 0.2f;
            p->texture = SoftDot();
            auto* twinkles = Particles(o, "Twinkles");
            twinkles->burstCount = 16;
            twinkles->startLifetime = {0.6f, 1.3f};
            twinkles->startSpeed = {0.3f, 1.4f};
            twinkles->startSize = {0.14f, 0.24f};
            twinkles->startRotation = {0, 90};
            return o;
          }};
}

}  // namespace

std::vector<engine::Prefab> Bursts() { return {Peony(), Willow(), Ring()}; }

std::vector<std::shared_ptr<engine::Texture>> ParticleImages() {
  return {SoftDot(), Shapes::Sparkle()->texture, Star()};
}

engine::Prefab Rocket() {
  // Fetched once when the prefab is made and captured, so launches share the picture. If it is
  // null, the rocket is built with its trail alone.
  auto picture = engine::Resources::LoadTexture("fireworks/rocket.png");
  return {"Rocket", [picture](engine::Object* parent) {
            engine::Object* o = engine::Object::Create("Rocket", parent);
            if (picture) {
              auto* sprite = o->AddComponent<engine::SpriteRenderer>();
              // Pixels per unit are picked so the picture stands 0.7 units high whatever its
              // resolution: 140 pixels give 140 / 0.7 = 200.
              sprite->sprite = engine::Sprite::Create(picture, {0.5f, 0.5f}, picture->height() / kRocketSize);
              // One above the trail's order, so sparks pass behind the rocket.
              sprite->sortingOrder = kBurstOrder + 1;
            }
            auto* trail = Particles(o, "Trail");
            trail->loop = true;
            // A loop this short acts as a steady stream: 2 particles each 0.04 make about 50 per
            // second.
            trail->duration = 0.04f;
            trail->burstCount = 2;
            trail->startLifetime = {0.3f, 0.5f};
            trail->startSpeed = {0.3f, 0.9f};
            trail->startSize = {0.08f, 0.16f};
            trail->startColor = {engine::Color{1, 0.85f, 0.3f, 1}, engine::Color{1, 0.5f, 0.2f, 1}};
            trail->gravityModifier = 0.1f;
            trail->endSizeMultiplier = 0.2f;
            return o;
          }};
}

// Each call returns a new material, so changing the blend or texture of one does not touch
// another.
std::shared_ptr<engine::Material> FuseMaterial() {
  auto material = std::make_shared<engine::Material>("Fuse", engine::BlendMode::Additive);
  material->SetMainTexture(engine::StripTexture::Soft(0.35f));
  return material;
}

}  // namespace Plumwick::FireworksEffects
