#pragma once
// One pen button of a glow drawing mode. Its colour is the colour of the image on its first
// child, read when the button starts, and its resting place is where it stands then.
//
// Set_Color (the click): every pen of the row goes back to its resting height, the mode's
// controller (GlowPens::Current: the glow line canvas, else glow tracing) takes the pen
// (gradient or colour; either ends random mode), the pen-colour frame turns to a colour
// pen's colour, this pen stands 15 units higher than the others, and the pen row scrolls so
// that the whole pen shows (the starting pen of a phone's short row too).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
namespace ui {
class Image;
}
}  // namespace engine

namespace Plumwick {

// What a pen acts on: the controller of the glow mode the pen is in.
class GlowPens {
 public:
  virtual ~GlowPens() = default;
  // The object whose children are the pens, and the frame that shows the pen colour (or null).
  virtual engine::Object* PenContent() const = 0;
  virtual engine::ui::Image* PenBorder() const = 0;
  virtual void UsePen(engine::Color color, bool gradient) = 0;
  // The live glow line canvas, else the live tracing controller, else none.
  static GlowPens* Current();
};

class SetGlowColor : public engine::Component {
 public:
  static constexpr float Raise = 15;
  static constexpr float TweenTime = 0.2f;

  engine::Color m_color = engine::Color::white();
  bool isGradiant = false;
  engine::Vec2 currentPos;

  void Set_Color();
  // Every pen of the row back to its resting height: no pen is chosen (random colours).
  static void LowerAll(GlowPens& pens);

 protected:
  void Awake() override;
};

}  // namespace Plumwick
