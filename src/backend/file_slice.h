#pragma once

#include <boost/beast/core/file.hpp>

#include <cstdint>

namespace lunora::backend {

/// A part of a file, read as beast's file body reads a whole one, so that a range of a file
/// streams from the disk as the file does and is never copied into memory.
class FileSlice {
 public:
  using error_code = boost::beast::error_code;

  /// Opens `path` whole; `Narrow` then picks the part.
  void open(const char* path, boost::beast::file_mode mode, error_code& error) {
    file_.open(path, mode, error);
    if (!error) count_ = file_.size(error);
  }
  /// Keeps the `count` bytes from `first` on, which the file holds.
  void Narrow(std::uint64_t first, std::uint64_t count, error_code& error) {
    file_.seek(first, error);
    first_ = first;
    count_ = count;
  }

  bool is_open() const { return file_.is_open(); }
  void close(error_code& error) { file_.close(error); }
  std::uint64_t size(error_code& error) const {
    error = {};
    return count_;
  }
  std::uint64_t pos(error_code& error) const { return file_.pos(error) - first_; }
  void seek(std::uint64_t offset, error_code& error) { file_.seek(first_ + offset, error); }
  /// The body reads no further than the part's size.
  std::size_t read(void* buffer, std::size_t bytes, error_code& error) {
    return file_.read(buffer, bytes, error);
  }
  std::size_t write(const void*, std::size_t, error_code& error) {
    error = make_error_code(boost::system::errc::operation_not_supported);
    return 0;
  }

 private:
  boost::beast::file file_;
  std::uint64_t first_ = 0;
  std::uint64_t count_ = 0;
};

}  // namespace lunora::backend
