#pragma once
// Sound-only tool buttons: each handler plays the effect of its tool, and does nothing else.
// The coloring book's tool buttons call DrawManager's tool operations, which play these
// effects themselves, so they carry no SoundToolSelect: the effect would play twice. It is
// for buttons that only sound like a tool.
#include "engine/core/Component.h"

namespace Plumwick {

class SoundToolSelect : public engine::Component {
 public:
  void Brush();
  void Futre();
  void Bucket();
  void Pattern();
  void Glitter();
  void Sticker();
};

}  // namespace Plumwick
