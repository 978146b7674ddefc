/*
 * Eases the colours of an object's graphics and sprite towards one entry of a colour list. The
 * snap in SetColor and the drift in Update both go through Apply, which passes each current colour
 * to a function and reports whether anything moved visibly. Update asks for further frames only on
 * that answer.
 */
#include "pairs/TOKAnimateColors.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace Plumwick::TwoOfAKindGame {

namespace {

// Whether a colour moved by more than a screen can show.
bool Visible(engine::Color a, engine::Color b) {
  const engine::Color d = a - b;
  // Half a step of an 8-bit channel, about 0.002; a smaller difference rounds away.
  return std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b), std::abs(d.a)}) > 0.5f / 255;
}

}  // namespace

// Texts and UI images are both Graphics; a sprite is a world-space renderer.
bool TOKAnimateColors::Apply(const std::function<engine::Color(engine::Color)>& colour) {
  bool moved = false;
  for (auto* graphic : gameObject()->GetComponents<engine::ui::Graphic>()) {
    const engine::Color next = colour(graphic->color());
    moved = moved || Visible(next, graphic->color());
    graphic->SetColor(next);
  }
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    const engine::Color next = colour(sprite->color);
    moved = moved || Visible(next, sprite->color);
    sprite->color = next;
  }
  return moved;
}

void TOKAnimateColors::SetColor() {
  if (colorList.empty()) return;
  const int pick = randomColor ? engine::Random::Range(0, static_cast<int>(colorList.size())) : 0;
  const engine::Color chosen = colorList[static_cast<size_t>(pick)];
  Apply([chosen](engine::Color) { return chosen; });
}

void TOKAnimateColors::Update() {
  if (isPaused) {
    SetColor();
    return;
  }
  // The drift is decoration: it plays for a while after the child's last touch, then rests.
  if (colorList.empty() || !engine::Engine::Current().Decorating()) return;
  if (changeTime > 0) {
    // The count starts at 0, so the first drifting frame already moves from entry 0 to entry 1;
    // later moves wait for changeTime to run down.
    if (changeTimeCount > 0) {
      changeTimeCount -= engine::Time::deltaTime;
    } else {
      changeTimeCount = changeTime;
      const int last = static_cast<int>(colorList.size()) - 1;
      if (colorIndex < last) ++colorIndex;
      else if (isLooping) colorIndex = 0;
    }
  }
  colorIndex = std::clamp(colorIndex, 0, static_cast<int>(colorList.size()) - 1);
  const engine::Color to = colorList[static_cast<size_t>(colorIndex)];
  // At speed 1 a 0.02 s frame covers a fiftieth of the remaining gap; the clamp stops a long frame
  // from overshooting the target.
  const float t = std::clamp(changeSpeed * engine::Time::deltaTime, 0.f, 1.f);
  if (Apply([to, t](engine::Color from) { return engine::Color::Lerp(from, to, t); }))
    engine::Engine::Current().RequestDecorationFrames();
}

}  // namespace Plumwick::TwoOfAKindGame
