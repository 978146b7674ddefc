#pragma once
// A control's notification (a button's onClick, a toggle's onValueChanged): listeners are
// called in the order added. A listener added with an owner is dropped once that owner is
// destroyed, so a scene object never receives calls after it is gone.
#include <utility>

#include "engine/core/Signal.h"

namespace engine::ui {

template <class... Args>
class UIEvent {
 public:
  using Callback = typename Signal<Args...>::Callback;

  int AddListener(Callback callback, const Trackable* owner = nullptr) {
    return signal_.Add(std::move(callback), owner);
  }
  void RemoveListener(int id) { signal_.Remove(id); }
  void RemoveAllListeners() { signal_.RemoveAll(); }
  void Invoke(Args... args) { signal_.Invoke(args...); }
  size_t listenerCount() const { return signal_.Count(); }

 private:
  Signal<Args...> signal_;
};

}  // namespace engine::ui
