#pragma once

#include <cstdint>
#include <filesystem>

namespace lunora::backend {

/// Room held on the data's disk, in a file of its own, for the players who are here already. Once
/// the disk has filled up it is given up, so that they go on logging in and saving in the room that
/// it leaves; it is taken again once the disk has room for more than it.
class DiskReserve {
 public:
  DiskReserve(std::filesystem::path file, std::int64_t bytes);
  DiskReserve(const DiskReserve&) = delete;
  /// The room is only needed while the data is served.
  ~DiskReserve();

  /// Takes the room when it is not held and the disk has it to spare. True when it is held.
  bool Take();
  void Release();
  bool Held() const { return held_; }

 private:
  const std::filesystem::path file_;
  const std::int64_t bytes_;
  bool held_ = false;
};

}  // namespace lunora::backend
