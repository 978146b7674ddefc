#pragma once
// The pointer half of the event system: keeps one PointerEventData per pointer and sends the
// press, release, click, enter/exit, drag and scroll events of each frame (see EventSystem.h).
#include <memory>
#include <vector>

#include "engine/ui/EventData.h"

namespace engine::ui {

class EventSystem;

class PointerInput {
 public:
  explicit PointerInput(EventSystem& system) : system_(system) {}
  // Reads Input for this frame and sends the events.
  void Process();
  // The pointer's data while it exists (the mouse always, a finger while down).
  const PointerEventData* Find(int pointerId) const;
  // Releases every pointer (the event system goes away or is disabled).
  void ReleaseAll();

 private:
  PointerEventData& Get(int pointerId, Vec2 position, bool& created);
  void ProcessTouches();
  void ProcessMouse();
  void Raycast(PointerEventData& data);
  void ProcessPress(PointerEventData& data);
  void ProcessRelease(PointerEventData& data, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, Object* newEnter);
  void Remove(int pointerId);

  EventSystem& system_;
  std::vector<std::unique_ptr<PointerEventData>> pointers_;
  std::vector<RaycastResult> hits_;
};

}  // namespace engine::ui
