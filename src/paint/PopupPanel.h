#pragma once
// A modal panel of the paint screen (the store popup, the share panel): a veil over the
// screen that takes every tap, so nothing below is painted or chosen, and a card that pops in
// each time the panel is shown (OnEnable). Close hides it with the Click sound; the scene
// wires the veil and the card's close button to it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Plumwick {

class PopupPanel : public engine::Component {
 public:
  engine::Ref<engine::Object> card;

  void Close();

 protected:
  void OnEnable() override;
};

}  // namespace Plumwick
