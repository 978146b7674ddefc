#pragma once
// Rebuilds layouts. A change marks the layout root of a rectangle (the topmost ancestor
// reached through layout groups); Update() (run by Canvas::ForceUpdateCanvases) first asks
// every enabled layout controller whether its signature changed, then rebuilds each marked
// root once. ForceRebuildLayoutImmediate lays out a root now, for code that reads positions
// right after building a list.
#include <cstddef>
#include <cstdint>

namespace engine::ui {

class ILayoutController;
class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  static void MarkLayoutForRebuild(RectTransform* rect);
  static void Update();

  // Controllers register while enabled, so Update() can poll their signatures.
  static void Register(ILayoutController* controller, RectTransform* rect);
  static void Unregister(ILayoutController* controller);
};

// FNV-1a over the bytes of values, for layout signatures.
class SignatureHasher {
 public:
  template <class T> SignatureHasher& Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    return *this;
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace engine::ui
