#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace lunora::inline engine {

/// A callback without arguments.
using Action = std::function<void()>;

/// Keeps a listener connected to a `Signal`, until it is dropped or reset.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> connected) : connected_(std::move(connected)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other) noexcept {
    Reset();
    connected_ = std::move(other.connected_);
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (connected_) *connected_ = false;
    connected_.reset();
  }

 private:
  std::shared_ptr<bool> connected_;
};

/// An event. Its listeners run at once, in the order they connected; they may connect and
/// disconnect meanwhile, and one that throws does not keep the event from the rest.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Listens for as long as the result is kept.
  [[nodiscard]] Subscription Connect(Listener listener) {
    auto connected = std::make_shared<bool>(true);
    Add(connected, std::move(listener));
    return Subscription(std::move(connected));
  }

  /// Listens for as long as `owner` exists, so the listener may capture it.
  void Connect(const Tracked& owner, Listener listener) {
    Add(owner.Lifeline(), std::move(listener));
  }

  /// Calls `method` of `owner` for as long as that exists.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Connect(Owner& owner, Method method) {
    Add(owner.Lifeline(), [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void operator()(Args... args) const {
    if (slots_.empty()) return;
    for (const auto& slot : std::vector(slots_)) {
      if (*slot->connected) Guard("a listener", [&] { slot->listener(args...); });
    }
  }

  bool HasListeners() const {
    return std::ranges::any_of(slots_, [](const auto& slot) { return *slot->connected; });
  }

  void DisconnectAll() { slots_.clear(); }

 private:
  struct Slot {
    std::shared_ptr<const bool> connected;
    Listener listener;
  };

  void Add(std::shared_ptr<const bool> connected, Listener listener) {
    std::erase_if(slots_, [](const auto& slot) { return !*slot->connected; });
    slots_.push_back(std::make_shared<Slot>(Slot{std::move(connected), std::move(listener)}));
  }

  std::vector<std::shared_ptr<const Slot>> slots_;
};

}  // namespace lunora::inline engine
