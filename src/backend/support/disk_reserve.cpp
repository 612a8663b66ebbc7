#include "backend/support/disk_reserve.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace lunora::backend {

DiskReserve::DiskReserve(std::filesystem::path file, std::int64_t bytes)
    : file_(std::move(file)), bytes_(bytes) {
  // Left by a back-end that was killed: its room goes back to the disk until it is taken again.
  unlink(file_.c_str());
}

DiskReserve::~DiskReserve() {
  Release();
}

bool DiskReserve::Take() {
  if (held_) return true;
  // Taken only with as much again to spare, so that the room that a release has just given the
  // players is not taken back from them at once.
  struct statvfs disk {};
  if (statvfs(file_.parent_path().c_str(), &disk) != 0 ||
      static_cast<std::int64_t>(disk.f_bavail * disk.f_frsize) < 2 * bytes_) {
    return false;
  }
  const int file = open(file_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) return false;
  // Blocks that are allocated, not a file with a hole in it, which would hold nothing.
  held_ = posix_fallocate(file, 0, bytes_) == 0;
  close(file);
  if (!held_) unlink(file_.c_str());
  return held_;
}

void DiskReserve::Release() {
  if (held_) unlink(file_.c_str());
  held_ = false;
}

}  // namespace lunora::backend
