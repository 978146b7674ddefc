/*
 * Runs a firework's flight as a routine that moves a rocket along the drawn line, uses up the
 * line's points behind it, bursts near the end, then removes the object and has the manager take
 * the price. The flying_ flag is set for the length of the flight, and FireworksManager counts it
 * to hold back the price of shows not yet paid.
 */
#include "fireworks/FireworkRocket.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Line.h"
#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "fireworks/FireworksManager.h"

namespace Plumwick {

void FireworkRocket::FireWorksSetting(float time, engine::Color color) { StartRoutine(StarFireWorks(time, color)); }

engine::Routine FireworkRocket::StarFireWorks(float time, engine::Color color) {
  FireworksManager* manager = FireworksManager::instance.get();
  Line* line = GetComponent<Line>();
  // Leaves before flying_ is set, so nothing is reserved, paid or destroyed.
  if (!line || !line->points || !manager) co_return;
  flying_ = true;
  // A reference to the line's own points: erasing from it is what shortens the line on screen.
  std::vector<engine::Vec3>& path = *line->points;
  engine::Object* rocket = engine::Object::Instantiate(manager->Mecha, gameObject());
  rocket->SetPosition(path.front());
  SoundManager::Play(SoundManager::Sound::Mecha, rocket);
  while (!path.empty()) {
    rocket->SetPosition(path.front());
    if (path.size() >= 2) {
      // Nose along the line (the picture points up).
      const engine::Vec2 ahead = path[std::min<size_t>(2, path.size() - 1)].xy() - path.front().xy();
      // Up (0, 1) gives 0 degrees and right (1, 0) gives -90, a clockwise turn. Points that nearly
      // coincide have no direction, so the last angle stays.
      if (ahead.SqrLength() > 1e-8f) rocket->localEulerAngles.z = std::atan2(-ahead.x, ahead.y) * 180.f / 3.14159265f;
    }
    if (line->lineRenderer) line->lineRenderer->SetPositions(path);
    // An odd count bursts once and an even one twice: 5 points go 5, 3, 1, while 4 go 4, 2, 1.
    if (path.size() <= 2) Burst(*line, color);
    co_await engine::Seconds{time};
    if (path.size() >= 3) {
      rocket->SetPosition(path[1]);
      path.erase(path.begin(), path.begin() + 2);
    } else {
      rocket->SetPosition(path.front());
      path.erase(path.begin());
    }
  }
  // Cleared before paying, so the price is not both reserved by ShowsInFlight and taken from the
  // coins.
  flying_ = false;
  engine::Object::Destroy(gameObject());
  // The instance is read again because the manager may have gone during the waits.
  if (FireworksManager::instance) FireworksManager::instance->PayFirework();
}

// A burst kind and a particle image at random, in the line's colour or white.
void FireworkRocket::Burst(const Line& line, engine::Color color) const {
  FireworksManager* manager = FireworksManager::instance.get();
  if (!manager || manager->Fire.empty() || !line.points || line.points->empty()) return;
  const auto& kind = manager->Fire[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(manager->Fire.size())))];
  // Placed beside this object and not under it, so the burst outlives the Destroy at the end of
  // the flight.
  engine::Object* burst = engine::Object::Instantiate(kind, gameObject()->parent());
  burst->SetPosition(line.points->front());
  SoundManager::Play(SoundManager::Sound::Explosion);
  const auto& images = manager->FireImage;
  const auto image = images.empty() ? nullptr : images[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(images.size())))];
  const engine::Color start = engine::Random::Range(0, 2) == 0 ? color : engine::Color::white();
  float lifetime = 0;
  for (auto* particles : burst->GetComponentsInChildren<engine::ParticleSystem>()) {
    if (image) particles->texture = image;
    particles->startColor = start;
    lifetime = std::max(lifetime, particles->startLifetime.max);
  }
  // Kept until the longest-lived particle can have ended: systems with maximum lifetimes of 1.2
  // and 1.3 seconds give 1.3.
  engine::Object::Destroy(burst, lifetime);
}

}  // namespace Plumwick
