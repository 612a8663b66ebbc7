/*
 * Gives each event name its own signal, which listeners connect to and TriggerEvent raises with a
 * payload.
 */
#include "foundation/frame/event_manager.h"

namespace lunora::inline foundation {

Subscription EventManager::StartListening(EventName eventName, Listener listener) {
  return Instance()->eventDictionary_[eventName].Connect(std::move(listener));
}

void EventManager::TriggerEvent(EventName eventName, const EventPayload& payload) {
  // Without an instance the event is dropped.
  if (const auto bus = Instance()) bus->eventDictionary_[eventName](payload);
}

}  // namespace lunora::inline foundation
