#pragma once
// Handler interfaces. A component that implements one receives that event when the event
// system sends it to its object (and the component is enabled on an active object). Pointer
// events go to the nearest object, from the hit upwards, that has a handler for them; a drag
// goes to the nearest drag handler above the pressed object (a scroll view around a button).
namespace engine::ui {

class BaseEventData;
class PointerEventData;
class AxisEventData;

class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
class IInitializePotentialDragHandler { public: virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData&) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData&) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
class ISelectHandler { public: virtual ~ISelectHandler() = default; virtual void OnSelect(BaseEventData&) = 0; };
class IDeselectHandler { public: virtual ~IDeselectHandler() = default; virtual void OnDeselect(BaseEventData&) = 0; };
class IMoveHandler { public: virtual ~IMoveHandler() = default; virtual void OnMove(AxisEventData&) = 0; };
class ISubmitHandler { public: virtual ~ISubmitHandler() = default; virtual void OnSubmit(BaseEventData&) = 0; };
class ICancelHandler { public: virtual ~ICancelHandler() = default; virtual void OnCancel(BaseEventData&) = 0; };

}  // namespace engine::ui
