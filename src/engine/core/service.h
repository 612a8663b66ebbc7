#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace lunora::inline engine {

/// Holds everything of which one run of the game has exactly one: the devices, the runtime's own
/// parts, and the game's process-wide state. Nothing lives in statics, so that a test can end a
/// game and start the next in the same process. The newest container is the one in use.
class Services {
 public:
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  static Services& Current();

  /// Makes `service` the one that `Service<T>()` gives.
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    return *static_cast<T*>(Store(SlotOf<T>(), std::move(service)));
  }

  template <class T>
  T& Get() {
    const std::size_t slot = SlotOf<T>();
    if (slot < slots_.size() && slots_[slot]) return *static_cast<T*>(slots_[slot]);
    if constexpr (std::is_default_constructible_v<T>) {
      return Provide(std::make_shared<T>());
    } else {
      ThrowMissing(typeid(T));
    }
  }

 private:
  struct Entry {
    std::size_t slot;
    std::shared_ptr<void> service;
  };

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  static std::size_t NextSlot();
  [[noreturn]] static void ThrowMissing(const std::type_info& type);
  void* Store(std::size_t slot, std::shared_ptr<void> service);

  std::vector<void*> slots_;
  std::vector<Entry> owned_;
  Services* outer_;
};

/// This game's one `T`: a device that was provided, or else a `T` made on first use.
template <class T>
T& Service() {
  return Services::Current().Get<T>();
}

}  // namespace lunora::inline engine
