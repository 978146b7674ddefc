#pragma once
// Checked weak handles. An engine object (scene object, component, tween) derives from
// Trackable; a Ref<T> to it turns false the moment the target is destroyed, so fields that
// may outlive their target (statics, channels, scene singletons) never dangle.
//
// Dereferencing an empty Ref (-> or *) is a bug: it stops the program with a line naming the
// handle's type, rather than reading through a null pointer. get() and bool are the checks.
#include <memory>
#include <string_view>

namespace engine {

// Prints "Ref<TYPE> dereferenced while empty ..." (TYPE read from `signature`) and aborts.
[[noreturn]] void EmptyRefDereferenced(std::string_view signature);

class Trackable {
 public:
  Trackable() : life_(std::make_shared<const Trackable*>(this)) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { *life_ = nullptr; }

  const std::shared_ptr<const Trackable*>& LifeToken() const { return life_; }

 protected:
  // Called when destruction is decided, before the memory goes, so handles see it at once.
  void MarkDead() { *life_ = nullptr; }
  bool IsMarkedDead() const { return *life_ == nullptr; }

 private:
  std::shared_ptr<const Trackable*> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : token_(target ? target->LifeToken() : nullptr), target_(target) {}
  template <class U>
  Ref(const Ref<U>& other) : token_(other.Token()), target_(other.get()) {}

  T* get() const { return token_ && *token_ ? target_ : nullptr; }
  T* operator->() const { return Checked(__PRETTY_FUNCTION__); }
  T& operator*() const { return *Checked(__PRETTY_FUNCTION__); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { token_.reset(); target_ = nullptr; }
  const std::shared_ptr<const Trackable*>& Token() const { return token_; }

 private:
  T* Checked(std::string_view signature) const {
    T* target = get();
    if (!target) [[unlikely]] EmptyRefDereferenced(signature);
    return target;
  }

  std::shared_ptr<const Trackable*> token_;
  T* target_ = nullptr;
};

}  // namespace engine
