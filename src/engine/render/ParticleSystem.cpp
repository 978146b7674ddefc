/*
 * Simulates and draws bursts of particles. Play and the loop timer in Simulate feed Emit, which
 * fills particles_; Update then ages and moves them and detects the end of a run, and Draw turns
 * the survivors into one batch of quads. The particles keep world positions, so moving the object
 * affects only later emissions.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/DrawBuffer.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

float MinMaxCurve::Sample() const { return min == max ? min : Random::Range(min, max); }

Color MinMaxGradient::Sample() const { return min == max ? min : Color::Lerp(min, max, Random::value()); }

ParticleSystem::ParticleSystem() { material = std::make_shared<Material>("Particles", BlendMode::Additive); }

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  stopped_ = false;
  loopTimer_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() { stopped_ = true; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  Vec2 origin = gameObject()->position().xy();
  // Caps the living total: with 990 alive and a maximum of 1000, Emit(30) adds 10. A full system
  // gives zero or less, and the loop does not run.
  count = std::min(count, maxParticles - particleCount());
  for (int i = 0; i < count; ++i) {
    float angle = Random::Range(0.f, 2 * Mathf::PI);
    Vec2 direction{std::cos(angle), std::sin(angle)};
    // The square root spreads particles evenly over the disc's area: a random 0.25 lands at half
    // the radius, which encloses a quarter of the area.
    Vec2 offset = direction * (shapeRadius * std::sqrt(Random::value()));
    // The lifetime floor keeps Draw's age / lifetime from dividing by zero.
    particles_.push_back({origin + offset, direction * startSpeed.Sample(), 0, std::max(startLifetime.Sample(), 1e-3f),
                          startSize.Sample(), startRotation.Sample(), startColor.Sample()});
  }
}

void ParticleSystem::Update() {
  // Tested before Simulate, so the step that removes the last particle still marks a change.
  if (playing_ || !particles_.empty()) Engine::MarkChanged();
  Simulate(Time::deltaTime);
  if (playing_ && particles_.empty() && (!loop || stopped_)) {
    // Cleared before the callback, so an onFinished that calls Play() keeps its new run.
    playing_ = false;
    if (onFinished) onFinished();
  }
}

void ParticleSystem::Simulate(float dt) {
  if (playing_ && loop && !stopped_ && duration > 0) {
    loopTimer_ += dt;
    // A long step catches up: with duration 1, a dt of 2.5 from zero emits two bursts and leaves
    // 0.5. The duration > 0 test above lets this loop end.
    while (loopTimer_ >= duration) {
      loopTimer_ -= duration;
      Emit(burstCount);
    }
  }
  Vec2 fall{0, -kGravity * gravityModifier * dt};
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is still simulated in
      // this step.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += fall;
    p.position += p.velocity * dt;
    ++i;
  }
}

Rect ParticleSystem::bounds() const {
  if (particles_.empty()) return {};
  Vec2 lo = particles_[0].position, hi = lo;
  float reach = 0;
  for (const Particle& p : particles_) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
    // A rotated quad reaches about 0.71 of its size from its centre, so padding by the full size
    // covers every angle.
    reach = std::max(reach, p.size * std::max(1.f, endSizeMultiplier));
  }
  return Rect::MinMax(lo - Vec2{reach, reach}, hi + Vec2{reach, reach});
}

void ParticleSystem::Draw(RenderContext& context) {
  if (particles_.empty()) return;
  Color tint = materialColor();
  static constexpr Rect kWholeTexture{0, 0, 1, 1};
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    float size = p.size * Mathf::LerpUnclamped(1.f, endSizeMultiplier, t);
    Color c = p.color * tint;
    if (fadeOut) c.a *= 1.f - t;
    Affine2 place = context.worldToTarget * Affine2::TRS(p.position, p.rotation, {size, size});
    context.buffer.AddRect({-0.5f, -0.5f, 1, 1}, kWholeTexture, place, Color32::From(c));
  }
  Submit(context, texture ? texture.get() : materialTexture());
}

}  // namespace engine
