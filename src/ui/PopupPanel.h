#pragma once
// A modal panel (the store popup, the share panel): a veil over the screen that takes every
// tap, so nothing below is painted or chosen, and a card that pops in each time the panel is
// shown (OnEnable), up to `cardScale` (a layout that shrinks the card to fit a small screen
// sets it). Close hides it with the Click sound. UiFactory::Popup builds one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Plumwick {

class PopupPanel : public engine::Component {
 public:
  engine::Ref<engine::Object> card;

  void Close();
  // The card's resting scale; applied at once when the panel shows.
  void SetCardScale(float scale);
  float cardScale() const { return cardScale_; }

 protected:
  void OnEnable() override;

 private:
  float cardScale_ = 1;
};

}  // namespace Plumwick
