#pragma once
// Receives every UI event on its object and calls the callbacks registered for that event
// type, in the order added. Since it handles drags itself, a drag that starts on it does not
// reach a scroll view above.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

enum class EventTriggerType {
  PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, InitializePotentialDrag,
  BeginDrag, Drag, EndDrag, Drop, Scroll, Select, Deselect, Move, Submit, Cancel,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                     public IPointerUpHandler, public IPointerClickHandler,
                     public IInitializePotentialDragHandler, public IBeginDragHandler, public IDragHandler,
                     public IEndDragHandler, public IDropHandler, public IScrollHandler,
                     public ISelectHandler, public IDeselectHandler, public IMoveHandler,
                     public ISubmitHandler, public ICancelHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    UIEvent<BaseEventData&> callback;
  };
  std::vector<Entry> triggers;

  // Adds a callback for the type (to its entry, made if missing); returns the listener id.
  int AddListener(EventTriggerType type, std::function<void(BaseEventData&)> callback, const Trackable* owner = nullptr);

  void OnPointerEnter(PointerEventData& d) override;
  void OnPointerExit(PointerEventData& d) override;
  void OnPointerDown(PointerEventData& d) override;
  void OnPointerUp(PointerEventData& d) override;
  void OnPointerClick(PointerEventData& d) override;
  void OnInitializePotentialDrag(PointerEventData& d) override;
  void OnBeginDrag(PointerEventData& d) override;
  void OnDrag(PointerEventData& d) override;
  void OnEndDrag(PointerEventData& d) override;
  void OnDrop(PointerEventData& d) override;
  void OnScroll(PointerEventData& d) override;
  void OnSelect(BaseEventData& d) override;
  void OnDeselect(BaseEventData& d) override;
  void OnMove(AxisEventData& d) override;
  void OnSubmit(BaseEventData& d) override;
  void OnCancel(BaseEventData& d) override;

 private:
  void Fire(EventTriggerType type, BaseEventData& data);
};

}  // namespace engine::ui
