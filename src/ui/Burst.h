#pragma once
// A burst of particles, the one way every effect of the app makes one: sparkles where a
// stroke ends, the fireworks' bursts and trails. A look is the burst's numbers; its texture
// is the kit's soft dot (Shapes::Spark) unless it names another.
#include <memory>

#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Object;
class Texture;
}  // namespace engine

namespace Plumwick {

struct BurstLook {
  int count = 16;
  engine::MinMaxCurve lifetime{1}, speed{1}, size{0.2f};
  engine::MinMaxGradient colour;
  float gravity = 0;
  float endSize = 1;  // size at the end of a life, times the start size
  int sortingOrder = 0;
  std::shared_ptr<engine::Texture> texture;
};

// An object `name` under parent with a particle system of this look.
engine::ParticleSystem* MakeBurst(engine::Object* parent, const char* name, const BurstLook& look);
// A prefab of that object.
engine::Prefab BurstPrefab(const char* name, BurstLook look);

}  // namespace Plumwick
