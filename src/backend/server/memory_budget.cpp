#include "backend/server/memory_budget.h"

#include <malloc.h>

#include <algorithm>
#include <vector>

#include "backend/server/bounds.h"

namespace lunora::backend::server {

/// Declared before the lock, so that it runs once the lock is given up: a call out may end a
/// connection, whose share then comes back for the lock.
struct MemoryBudget::Later {
  Later() = default;
  Later(const Later&) = delete;
  ~Later() {
    dropped.clear();
    for (const std::function<void()>& call : calls) call();
    // The allocator keeps the pages that a crowd leaves free among a few in use, and a server
    // that kept what each crowd took would soon have nothing left for the next.
    if (trim) malloc_trim(0);
  }

  std::vector<std::function<void()>> calls;
  std::vector<std::function<void()>> dropped;
  bool trim = false;
};

MemoryBudget::Share::Share(MemoryBudget& budget, std::string client, std::function<void()> cut)
    : budget_(budget), client_(std::move(client)), cut_(std::move(cut)) {
  const std::scoped_lock lock(budget_.mutex_);
  budget_.clients_[client_].shares.insert(this);
}

MemoryBudget::Share::~Share() {
  Later later;
  const std::scoped_lock lock(budget_.mutex_);
  if (waiting_) {
    budget_.waiting_.erase(place_);
    later.dropped.push_back(std::move(ready_));
  }
  budget_.Change(*this, 0, later);
  const auto client = budget_.clients_.find(client_);
  client->second.shares.erase(this);
  if (client->second.shares.empty()) budget_.clients_.erase(client);
}

MemoryBudget::Share::Held MemoryBudget::Share::Hold(std::size_t bytes,
                                                    std::function<void()> ready) {
  Later later;
  const std::scoped_lock lock(budget_.mutex_);
  if (cutOff_) return Held::no;
  if (bytes <= held_ || budget_.MakeRoom(*this, bytes - held_, later)) {
    budget_.Change(*this, bytes, later);
    return Held::yes;
  }
  if (!ready) return Held::no;
  wanted_ = bytes;
  ready_ = std::move(ready);
  waiting_ = true;
  place_ = budget_.waiting_.insert(budget_.waiting_.end(), this);
  return Held::waiting;
}

bool MemoryBudget::Share::Force(std::size_t bytes) {
  Later later;
  const std::scoped_lock lock(budget_.mutex_);
  if (cutOff_) return false;
  budget_.Change(*this, bytes, later);
  return true;
}

bool MemoryBudget::Share::StopWaiting() {
  Later later;
  const std::scoped_lock lock(budget_.mutex_);
  if (!waiting_) return false;
  waiting_ = false;
  budget_.waiting_.erase(place_);
  later.dropped.push_back(std::move(ready_));
  return true;
}

void MemoryBudget::Change(Share& share, std::size_t bytes, Later& later) {
  Client& client = clients_.find(share.client_)->second;
  const std::size_t before = share.held_;
  used_ = used_ - before + bytes;
  client.held = client.held - before + bytes;
  share.held_ = bytes;
  if (bytes >= before) {
    high_ = std::max(high_, used_);
    return;
  }
  if (high_ >= bounds::kTrimBytes && used_ <= high_ / 2) {
    high_ = used_;
    later.trim = true;
  }
  Wake(later);
}

bool MemoryBudget::MakeRoom(const Share& share, std::size_t more, Later& later) {
  if (used_ + more <= bytes_) return true;
  const std::size_t fair = bytes_ / clients_.size();
  if (clients_.find(share.client_)->second.held + more > fair) return false;
  while (used_ + more > bytes_) {
    // The client furthest past its share gives up its largest part.
    Client* most = nullptr;
    for (auto& [key, client] : clients_) {
      if (client.held > fair && (!most || client.held > most->held)) most = &client;
    }
    if (!most) return false;
    CutOff(**std::ranges::max_element(most->shares, {}, &Share::held_), later);
  }
  return true;
}

void MemoryBudget::CutOff(Share& share, Later& later) {
  if (share.waiting_) {
    share.waiting_ = false;
    waiting_.erase(share.place_);
    later.dropped.push_back(std::move(share.ready_));
  }
  // Not Change, which would give the room to those that wait before the one that made it.
  used_ -= share.held_;
  clients_.find(share.client_)->second.held -= share.held_;
  share.held_ = 0;
  share.cutOff_ = true;
  later.calls.push_back(share.cut_);
}

void MemoryBudget::Wake(Later& later) {
  for (auto each = waiting_.begin(); each != waiting_.end();) {
    Share& share = **each;
    if (used_ + (share.wanted_ - share.held_) > bytes_) {
      ++each;
      continue;
    }
    each = waiting_.erase(each);
    share.waiting_ = false;
    Change(share, share.wanted_, later);
    later.calls.push_back(std::move(share.ready_));
  }
}

}  // namespace lunora::backend::server
