#include "engine/core/service.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace lunora::inline engine {
namespace {

Services* current = nullptr;

}  // namespace

Services::Services() : outer_(std::exchange(current, this)) {}

Services::~Services() {
  // Newest first, as a service may lean on those that were there when it was made.
  while (!owned_.empty()) {
    Entry last = std::move(owned_.back());
    owned_.pop_back();
    slots_[last.slot] = nullptr;
  }
  current = outer_;
}

Services& Services::Current() {
  if (!current) throw std::logic_error("no game is running");
  return *current;
}

std::size_t Services::NextSlot() {
  static std::size_t count = 0;
  return count++;
}

void Services::ThrowMissing(const std::type_info& type) {
  throw std::logic_error(std::string("no service was provided for ") + type.name());
}

void* Services::Store(std::size_t slot, std::shared_ptr<void> service) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = service.get();
  owned_.push_back({slot, std::move(service)});
  return slots_[slot];
}

}  // namespace lunora::inline engine
