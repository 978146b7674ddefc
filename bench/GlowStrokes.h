#pragma once
// Glow strokes made as a finger makes them (points through UpdateLine along a wave) and finished
// into the layer: the drawing the glow benchmarks draw over.
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "glow/GlowLayer.h"
#include "glow/GlowLine.h"
#include "glow/LineCreator.h"

inline engine::Vec3 WavePoint(int i) {
  const float t = static_cast<float>(i) * 0.12f;
  return {std::fmod(t, 9.f) - 4.5f, std::sin(t * 1.3f) * 3 + std::cos(t * 0.21f) * 2, 0};
}

inline void DrawGlowStrokes(Plumwick::LineCreator& creator, int strokes, float scale) {
  for (int s = 0; s < strokes; ++s) {
    engine::Object* stroke = engine::Object::Instantiate(creator.linePrefab, creator.gameObject());
    engine::Object::Instantiate(creator.linePrefab, stroke);
    const engine::Vec3 offset{engine::Random::Range(-3.f, 3.f), engine::Random::Range(-4.f, 4.f), 0};
    for (Plumwick::GlowLine* line : stroke->GetComponentsInChildren<Plumwick::GlowLine>())
      for (int i = 0; i < 100; ++i) {
        const engine::Vec3 p = WavePoint(i + s * 7);
        line->UpdateLine(engine::Vec3{p.x * 0.3f, p.y * 0.3f, 0} + offset, true, true, scale);
      }
    creator.layer->Bake(stroke);
  }
}
