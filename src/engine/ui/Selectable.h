#pragma once
// Base of the controls a child can press or select (Button, Toggle). It tracks pointer
// inside / down and selection, and shows the state by tinting targetGraphic's renderer
// colour (never its own colour):
//   Disabled   when not interactable, itself or through a canvas group above
//   Pressed    while pressed
//   Selected   while it is the event system's selected object
//   Highlighted while the pointer hovers it
//   Normal     otherwise
// Navigation picks the control the arrow keys move to: the nearest interactable control in
// that direction (Automatic), only along one axis, explicitly given ones, or none.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {

class Graphic;
class Selectable;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

struct Navigation {
  enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
  Mode mode = Mode::Automatic;
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Navigation navigation;
  // Defaults to the Graphic on the same object.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every canvas group above.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  void Select();

  Selectable* FindSelectable(Vec2 direction) const;
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  static const std::vector<Selectable*>& allSelectables();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;
  void OnMove(AxisEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant = false);
  // Shows the pressed tint for one fade (a keyboard submit).
  void FlashPressed();

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  float flashRemaining_ = 0;
  SelectionState shown_ = SelectionState::Normal;
  bool shownOnce_ = false;
};

}  // namespace engine::ui
