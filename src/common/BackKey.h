#pragma once
// Escape (the "Cancel" button; Android's back) walks back one step in a scene: first
// `closeTop` closes the panel or popup on top and says whether there was one; when none was
// open, `leave` leaves the screen (a mode goes to "New" through the curtain). The home menu
// gives no `leave`, so a child pressing Escape there never quits the app by accident.
// Nothing happens while the curtain blocks input (a transition is already on its way) or
// while an overlay claims it (an ad or its loading panel on top: Escape is the ad's own back
// key then, also in the frame that closes it). The ad manager installs overlayTakesIt, so
// the scenes ask here and never name the ads.
#include <functional>

#include "engine/core/Component.h"

namespace Plumwick {

class BackKey : public engine::Component {
 public:
  std::function<bool()> closeTop;
  std::function<void()> leave;

  // What Escape does: one step back.
  void Back();

  static inline std::function<bool()> overlayTakesIt;
  // True while Escape belongs to something above the scene: a modal of the kit open, or in the
  // frame Escape closed one; the question of the kit's confirm card, which Escape answers
  // here before anything of the scene hears the key; an overlay that claims the key. Every
  // handler of Escape asks here first.
  static bool OverlayTakesIt();
  // A modal overlay of the kit (the grown-up gate) holds Escape while it is open and in the
  // frame Escape closes it.
  static inline int modalsOpen = 0;
  static void ModalTookIt();
  // closeQuestion (installed by the kit) closes the confirm card's question and says whether
  // one was open.
  static inline std::function<bool()> closeQuestion;

 protected:
  void Update() override;
};

}  // namespace Plumwick
