#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/signal.h"
#include "foundation/frame/singleton.h"

namespace lunora::inline foundation {

/// The three currency events carry the signed change, an int, under `EventManager::kAmount`.
enum class EventName { UserChangeGold, UserChangeStar, UserChangeCheese, UserSpinWheel };

using EventPayload = std::map<std::string, std::any>;

/// The bus on which the player's record and the screens tell whoever cares what has changed.
/// Listeners run at once, in the order they were added.
class EventManager : public Singleton<EventManager> {
 public:
  using Listener = std::function<void(const EventPayload&)>;

  static constexpr char kAmount[] = "amount";

  /// Listens until the result is dropped or handed to `StopListening`.
  [[nodiscard]] static Subscription StartListening(EventName eventName, Listener listener);
  static void StopListening(Subscription& listening) { listening.Reset(); }

  static void TriggerEvent(EventName eventName, const EventPayload& payload = {});

 private:
  std::map<EventName, Signal<const EventPayload&>> eventDictionary_;
};

}  // namespace lunora::inline foundation
