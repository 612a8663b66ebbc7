#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace lunora::backend::server {

/// The memory that all connections hold together, in one bound: heads, bodies, replies and TLS
/// state. Each connection bounds its own already, but a crowd of them would not be. Near the bound
/// a connection that wants more waits, and a client that holds more than its fair share, the bound
/// over the clients that hold any, makes room for one that holds less. When what is held falls
/// far, the pages that it leaves free go back to the system, which the allocator would keep.
class MemoryBudget {
 public:
  /// One connection's part, for as long as the connection lives. Its calls may come from any
  /// thread, one at a time.
  class Share {
   public:
    enum class Held {
      yes,
      /// Not yet: `ready` is called, from any thread, once the bytes are held.
      waiting,
      /// Neither now nor later: no room and no `ready`, or the share was cut.
      no,
    };

    /// `cut` is called, from any thread, when the budget takes the share back to make room for a
    /// client that holds less: the connection must end, as it holds nothing any more.
    Share(MemoryBudget& budget, std::string client, std::function<void()> cut);
    Share(const Share&) = delete;
    ~Share();

    /// Holds `bytes` in all, fewer or more than before.
    Held Hold(std::size_t bytes, std::function<void()> ready = {});
    /// Holds `bytes` in all whatever the budget's room, for memory that is taken already. False
    /// once the share is cut.
    bool Force(std::size_t bytes);
    /// Gives up waiting. False when the bytes came first, and `ready` has been called or soon is.
    bool StopWaiting();

   private:
    friend class MemoryBudget;

    MemoryBudget& budget_;
    const std::string client_;
    const std::function<void()> cut_;
    std::size_t held_ = 0;
    std::size_t wanted_ = 0;
    std::function<void()> ready_;
    bool waiting_ = false;
    /// Its place among those that wait, while it waits.
    std::list<Share*>::iterator place_;
    bool cutOff_ = false;
  };

  explicit MemoryBudget(std::size_t bytes) : bytes_(bytes) {}
  MemoryBudget(const MemoryBudget&) = delete;

 private:
  struct Client {
    std::size_t held = 0;
    std::set<Share*> shares;
  };
  /// What to do once the lock is given up: the calls out, and the callbacks to drop, which may
  /// end a connection and so come back.
  struct Later;

  void Change(Share& share, std::size_t bytes, Later& later);
  bool MakeRoom(const Share& share, std::size_t more, Later& later);
  void CutOff(Share& share, Later& later);
  /// Gives their bytes to the shares that wait, in turn, while there is room.
  void Wake(Later& later);

  const std::size_t bytes_;
  std::mutex mutex_;
  std::size_t used_ = 0;
  /// The most held since the pages were last given back.
  std::size_t high_ = 0;
  std::map<std::string, Client, std::less<>> clients_;
  std::list<Share*> waiting_;
};

}  // namespace lunora::backend::server
