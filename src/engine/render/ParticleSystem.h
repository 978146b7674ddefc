#pragma once
// A small burst particle system, simulated in world space with scaled time.
//
// Play() emits burstCount particles at once, and again every `duration` seconds while loop
// is set; a system with playOnAwake plays in its Start, so fields set right after creating
// it still apply. Each particle leaves from the object's position (within shapeRadius) in a
// random direction at startSpeed, falls with gravityModifier x 9.81 units/s^2, shrinks or
// grows to endSizeMultiplier, fades out (fadeOut) and dies after its start lifetime. Stop()
// ends emission and lets the living particles finish; Clear() removes them. When the last
// particle of a played system has died and nothing more will be emitted, isPlaying() turns
// false and onFinished runs once. Drawn as quads textured by `texture`, else by the
// material's "_MainTex"; the system starts with its own additive material.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A constant, or a uniformly random value between two constants.
struct MinMaxCurve {
  float min = 0, max = 0;
  MinMaxCurve(float constant = 0) : min(constant), max(constant) {}
  MinMaxCurve(float low, float high) : min(low), max(high) {}
  float Sample() const;
};

// A colour, or a random blend between two colours.
struct MinMaxGradient {
  Color min = Color::white(), max = Color::white();
  MinMaxGradient(Color constant = Color::white()) : min(constant), max(constant) {}
  MinMaxGradient(Color low, Color high) : min(low), max(high) {}
  Color Sample() const;
};

class ParticleSystem : public Renderer {
 public:
  ParticleSystem();

  int burstCount = 30;
  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;
  MinMaxCurve startLifetime{1};
  MinMaxCurve startSpeed{5};
  MinMaxCurve startSize{1};
  MinMaxCurve startRotation{0};  // degrees
  MinMaxGradient startColor;
  float gravityModifier = 0;
  float shapeRadius = 0;
  float endSizeMultiplier = 1;
  bool fadeOut = true;
  int maxParticles = 1000;
  std::shared_ptr<Texture> texture;
  std::function<void()> onFinished;

  void Play();
  void Stop();
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && loop && !stopped_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  Rect bounds() const override;
  void Draw(RenderContext& context) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    Color color;
  };
  void Simulate(float dt);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool stopped_ = false;
  float loopTimer_ = 0;
};

}  // namespace engine
