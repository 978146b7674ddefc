#pragma once
// A list of callbacks (the system's "events" such as the low-memory notice). A listener may
// name an owner: it is dropped on its own once that owner is destroyed.
#include <functional>
#include <memory>
#include <utility>
#include <deque>

#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  int Add(Callback callback, const Trackable* owner = nullptr) {
    listeners_.push_back({nextId_, std::move(callback), owner ? owner->LifeToken() : nullptr, owner != nullptr});
    return nextId_++;
  }
  void Remove(int id) {
    for (auto& l : listeners_)
      if (l.id == id) l.callback = nullptr;
    if (invoking_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !Alive(l); });
  }
  void RemoveAll() {
    for (auto& l : listeners_) l.callback = nullptr;
    if (invoking_ == 0) listeners_.clear();
  }
  // Calls every live listener in the order added; listeners added meanwhile wait for the
  // next call. Allocates nothing, so per-frame hooks can use it.
  void Invoke(Args... args) {
    ++invoking_;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      if (!Alive(listeners_[i])) continue;
      listeners_[i].callback(args...);  // a deque: growing keeps this element in place
    }
    if (--invoking_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !Alive(l); });
  }
  size_t Count() const { return listeners_.size(); }

 private:
  struct Listener {
    int id;
    Callback callback;
    std::shared_ptr<const Trackable*> owner;
    bool owned;
  };
  static bool Alive(const Listener& l) {
    return l.callback && (!l.owned || (l.owner && *l.owner));
  }
  std::deque<Listener> listeners_;
  int nextId_ = 1;
  int invoking_ = 0;
};

}  // namespace engine
