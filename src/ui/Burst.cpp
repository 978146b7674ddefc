/*
 * Copies a BurstLook field by field onto a new particle system, either at once or through a prefab
 * that builds the same object when asked.
 */
#include "ui/Burst.h"

#include <string>

#include "engine/core/Object.h"
#include "ui/Shapes.h"

namespace Plumwick {

engine::ParticleSystem* MakeBurst(engine::Object* parent, const char* name, const BurstLook& look) {
  auto* burst = engine::Object::Create(name, parent)->AddComponent<engine::ParticleSystem>();
  burst->burstCount = look.count;
  burst->startLifetime = look.lifetime;
  burst->startSpeed = look.speed;
  burst->startSize = look.size;
  burst->startColor = look.colour;
  burst->gravityModifier = look.gravity;
  burst->endSizeMultiplier = look.endSize;
  burst->sortingOrder = look.sortingOrder;
  burst->texture = look.texture ? look.texture : Shapes::Spark()->texture;
  return burst;
}

engine::Prefab BurstPrefab(const char* name, BurstLook look) {
  // The name is copied into a std::string and the look held by value, so the builder can run after
  // the caller's own are gone.
  return {name, [name = std::string(name), look](engine::Object* parent) {
            return MakeBurst(parent, name.c_str(), look)->gameObject();
          }};
}

}  // namespace Plumwick
