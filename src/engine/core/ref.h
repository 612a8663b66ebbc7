#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace lunora::inline engine {

/// Base of everything that a `Ref` can point to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  /// A flag that outlives this object and says whether it still exists.
  std::shared_ptr<const bool> Lifeline() const { return alive_; }

 protected:
  Tracked() = default;
  ~Tracked() { Expire(); }

  /// Empties every `Ref` to this object ahead of its destructor.
  void Expire() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle to an object or a component, which reads as empty once its target is gone.
/// Going through an empty one throws, which ends the running hook or routine and nothing else.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? target->Lifeline() : nullptr) {}
  Ref(T& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }

  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyRef();
    return *target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace lunora::inline engine
