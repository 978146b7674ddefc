#pragma once
// The fireworks' own art, made in code but for the rocket picture: the burst kinds (a round
// peony, a drooping willow, a ring with twinkles), the particle images they are drawn with (a
// soft dot, a sparkle, a little star), the rocket with its spark trail, and the glowing fuse
// material of a drawn line.
#include <memory>
#include <vector>

#include "engine/core/Prefab.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Plumwick::FireworksEffects {

std::vector<engine::Prefab> Bursts();
std::vector<std::shared_ptr<engine::Texture>> ParticleImages();
engine::Prefab Rocket();
std::shared_ptr<engine::Material> FuseMaterial();

}  // namespace Plumwick::FireworksEffects
