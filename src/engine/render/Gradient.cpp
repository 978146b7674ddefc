/*
 * Evaluates colour and alpha as two independent key tracks that share one sampling template.
 * SetKeys sorts both tracks, and Sample relies on that order to find the neighbouring keys by a
 * forward scan.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Value of sorted keys at t: held before the first and after the last key.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, bool fixed, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    // With keys at 0 and 0.5, t = 0.2 takes the key at 0.5.
    if (fixed) return get(keys[i]);
    float span = keys[i].time - keys[i - 1].time;
    float f = span > 0 ? (t - keys[i - 1].time) / span : 1.f;
    return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
  }
  return get(keys.back());
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  // The stable sort keeps keys of equal time in the given order: at that time the first applies,
  // just after it the last, which makes a hard step.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
  float t = Mathf::Clamp01(time);
  bool fixed = mode == Mode::Fixed;
  Color rgb = Sample(colorKeys_, t, fixed, Color::white(), [](const GradientColorKey& k) { return k.color; });
  float alpha = Sample(alphaKeys_, t, fixed, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
  // Alpha comes from the alpha keys alone; the alpha of a colour key is ignored.
  return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
