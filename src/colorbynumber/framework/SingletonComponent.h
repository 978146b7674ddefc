#pragma once
// A scene component reachable as the single global instance of its class T (CRTP:
// class LoadManager : public SingletonComponent<LoadManager>).
//
// Lifecycle: Awake makes the component the instance unless one is already known (then it
// warns and stays a plain component); the instance gets OnInitialize once. OnDestroy forgets
// the instance. Subclasses that override Awake or OnDestroy call these first.
// Instance() finds an active component of T in the loaded scenes when none is known yet, so
// a neighbour's Awake may reach a singleton whose own Awake has not run.
#include <string>

#include "colorbynumber/framework/TypeName.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Plumwick {

template <class T>
class SingletonComponent : public engine::Component {
 public:
  // The instance, or null with a warning when the scene holds none.
  static T* Instance() {
    if (!instance && engine::Engine::Exists()) {
      if (T* found = engine::Object::FindObjectOfType<T>()) {
        instance = found;
        found->Initialize();
      }
    }
    if (!instance)
      engine::Log::Warn("[SingletonComponent] Returning null instance for component of type " +
                        TypeName<T>() + ".");
    return instance.get();
  }
  static bool Exists() { return static_cast<bool>(instance); }

 protected:
  void Awake() override { SetInstance(); }
  void OnDestroy() override {
    if (instance.get() == static_cast<T*>(this)) instance.reset();
  }
  virtual void OnInitialize() {}

  void SetInstance() {
    if (instance) {
      if (instance.get() != static_cast<T*>(this))
        engine::Log::Warn("[SingletonComponent] Instance already set for type " + TypeName<T>());
      return;
    }
    instance = static_cast<T*>(this);
    Initialize();
  }
  void Initialize() {
    if (initialized) return;
    initialized = true;
    OnInitialize();
  }

 private:
  static inline engine::Ref<T> instance;
  bool initialized = false;
};

}  // namespace Plumwick
