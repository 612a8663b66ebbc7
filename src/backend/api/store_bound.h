#pragma once

#include <cstdint>
#include <functional>

namespace lunora::backend {

inline constexpr char kDiskFull[] =
    "The server's disk is full, so nothing was saved; try again later";

/// How much of the disk the players' data may take. What it holds may always be written again in
/// its place, so only what makes the store grow asks for room: a new player, a larger home, a new
/// purchase. The rest that a player adds is bounded by the player, and the bound leaves room for
/// it.
class StoreBound {
 public:
  /// `used` measures what the data takes now, as the request under way sees it; `diskHasRoom`
  /// says whether the disk has room to grow.
  StoreBound(std::int64_t bytes, std::function<std::int64_t()> used,
             std::function<bool()> diskHasRoom)
      : bytes_(bytes), used_(std::move(used)), diskHasRoom_(std::move(diskHasRoom)) {}

  /// Refuses with `refusal` when `bytes` more would take the store past its bound, and with
  /// kDiskFull when the disk is short of room. Less is never refused, as that frees room.
  void Reserve(std::int64_t bytes, const char* refusal) const;

 private:
  const std::int64_t bytes_;
  const std::function<std::int64_t()> used_;
  const std::function<bool()> diskHasRoom_;
};

}  // namespace lunora::backend
