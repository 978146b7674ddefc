/*
 * Turns pointer, selection and interactability changes into one visual state per control, and
 * finds the neighbour a move event should select. The pointer and selection handlers record a flag
 * and call EvaluateAndTransition, which derives the state from the flags and starts a transition
 * when it differs from the one last shown. Update repeats that evaluation, so a change in a canvas
 * group above shows without any event reaching the control. Enabled controls sit in one shared
 * registry, kept by OnEnable and OnDisable and scanned by FindSelectable.
 */
#include "engine/ui/Selectable.h"

#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// Built on first use. The pointers own nothing, so OnDisable has to take a control out before it
// goes away.
std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> all;
  return all;
}
}  // namespace

const std::vector<Selectable*>& Selectable::allSelectables() { return Registry(); }

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  Registry().push_back(this);
  // OnDisable cleared the flag, so it is read back from the event system; otherwise a control that
  // is still the selected object would come back looking unselected.
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) hasSelection_ = true;
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  std::erase(Registry(), this);
  // Cleared so that a hover or press in progress at this point does not reappear on the next
  // enable.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  flashRemaining_ = 0;
  // Called directly because EvaluateAndTransition would choose Disabled for a non-interactable
  // control; shown_ is then set by hand to match.
  DoStateTransition(SelectionState::Normal, true);
  shown_ = SelectionState::Normal;
}

void Selectable::Update() {
  // Evaluation waits while a flash runs, or the pressed tint would be replaced on the next frame.
  // With 0.1 s left and 0.04 s frames, the first two updates return early and the third falls
  // through to the evaluation.
  if (flashRemaining_ > 0) {
    Engine::MarkChanged();
    flashRemaining_ -= Time::unscaledDeltaTime;
    if (flashRemaining_ > 0) return;
  }
  EvaluateAndTransition();
}

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // interactable_ is already false here, so an evaluation set off by the deselection yields
  // Disabled.
  if (!value) {
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
      es->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::Resolve(gameObject()).interactable;
}

// The order of the tests is the priority: a control both hovered and selected reports Selected.
// Leaving with the button held does not clear pointerDown_, so the state stays Pressed until the
// pointer is released.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  const SelectionState state = currentSelectionState();
  // shownOnce_ lets the first evaluation through even when the state equals the initial Normal. An
  // instant call reapplies the tint in any case, which OnEnable relies on.
  if (shownOnce_ && state == shown_ && !instant) return;
  shown_ = state;
  shownOnce_ = true;
  DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color tint;
  switch (state) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Selected: tint = colors.selectedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
  }
  g->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true, true);
}

// Sets shown_ without touching the pointer flags, so once the countdown ends Update sees a
// difference and fades back to the real state.
void Selectable::FlashPressed() {
  DoStateTransition(SelectionState::Pressed, false);
  shown_ = SelectionState::Pressed;
  flashRemaining_ = colors.fadeDuration;
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // A request made in the middle of a selection change is dropped, not queued.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  // Navigation mode None also stops a press from selecting the control. The press is recorded even
  // when the control is not interactable; the state stays Disabled because that test comes first.
  if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
  pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransition();
}

// The score is the cosine of the angle to the direction divided by the distance, so near and well
// aligned controls win. Going right, a centre at offset (100, 0) scores 100/10000 = 0.01 and one
// at (100, 100) scores 100/20000 = 0.005. On a tie the control registered first stays.
Selectable* Selectable::FindSelectable(Vec2 direction) const {
  const Vec2 dir = direction.Normalized();
  const RectTransform* own = GetComponent<RectTransform>();
  if (!own) return nullptr;
  const Rect r = own->WorldRect();
  // Start from the edge facing the direction, so neighbours in a row are found before
  // things further along the diagonal.
  const Vec2 from = r.center() + Vec2{dir.x * r.width / 2, dir.y * r.height / 2};
  Selectable* best = nullptr;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (Selectable* s : Registry()) {
    if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
    const RectTransform* rt = s->GetComponent<RectTransform>();
    if (!rt) continue;
    const Vec2 to = rt->WorldRect().center() - from;
    const float dot = Vec2::Dot(dir, to);
    // Drops everything beside or behind the starting point, and also a zero offset, which would
    // divide by zero below.
    if (dot <= 0) continue;
    const float score = dot / to.SqrLength();
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

// An explicit target is returned as assigned, possibly null, without the filters of
// FindSelectable. The other three directions follow the same pattern, with up as positive y.
Selectable* Selectable::FindSelectableOnLeft() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.get();
  if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic) return FindSelectable({-1, 0});
  return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.get();
  if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic) return FindSelectable({1, 0});
  return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.get();
  if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic) return FindSelectable({0, 1});
  return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.get();
  if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic) return FindSelectable({0, -1});
  return nullptr;
}

void Selectable::OnMove(AxisEventData& data) {
  Selectable* next = nullptr;
  switch (data.moveDir) {
    case MoveDirection::Left: next = FindSelectableOnLeft(); break;
    case MoveDirection::Right: next = FindSelectableOnRight(); break;
    case MoveDirection::Up: next = FindSelectableOnUp(); break;
    case MoveDirection::Down: next = FindSelectableOnDown(); break;
    case MoveDirection::None: break;
  }
  // An explicit target may be inactive, so this is checked here. The event is marked used only
  // when there is somewhere to go.
  if (next && next->isActiveAndEnabled()) {
    data.Use();
    next->Select();
  }
}

}  // namespace engine::ui
