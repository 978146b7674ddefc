#pragma once
// The panel that tells a child without enough coins that an item costs 100: a veil over the
// screen (it takes every tap, so nothing below is painted or chosen) and a card that pops in
// each time the panel is shown (OnEnable). A tap on the veil or the OK button closes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Plumwick {

class StorePopup : public engine::Component {
 public:
  engine::Ref<engine::Object> card;

  void Close();

 protected:
  void OnEnable() override;
};

}  // namespace Plumwick
