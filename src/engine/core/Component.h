#pragma once
// A behaviour attached to an Object. The engine calls its hooks in this order:
//
//   Awake        once, when its object is first active in the hierarchy (for objects built by
//                a scene builder or a prefab: after the whole tree is built, in tree order)
//   OnEnable     each time it becomes enabled and active in the hierarchy (after Awake)
//   Start        once, at the start of the first frame in which it is active and enabled
//   Update       every frame, parents before children, components in the order added
//   LateUpdate   every frame, after all Updates and the normal routine waits
//   OnDisable    each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy    once, when it or its object is destroyed (children before parents)
//
// OnApplicationPause(true/false) and OnApplicationQuit arrive as notifications to every
// live component.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;

class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override = default;

  Object* gameObject() const { return object_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  const std::string& name() const;

  template <class T> T* GetComponent() const;

  // Routines owned by this component (see Routine.h).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;        // OnEnable has been called without a matching OnDisable
  bool destroying_ = false;
};

}  // namespace engine

// Object.h completes Component::GetComponent.
#include "engine/core/Object.h"
