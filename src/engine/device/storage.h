#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lunora::inline engine {

/// The device's files.
class Storage {
 public:
  virtual ~Storage() = default;

  /// The folder, private to the user, below which the game keeps everything it writes.
  virtual const std::filesystem::path& DataFolder() const = 0;

  virtual bool Exists(const std::filesystem::path& file) const = 0;
  /// Nothing when the file is missing or cannot be read.
  virtual std::optional<std::string> Read(const std::filesystem::path& file) const = 0;

  /// Replaces `file` all at once and durably, readable by the user alone, making its folder if need
  /// be. A failure is logged and leaves the old file whole.
  virtual bool Write(const std::filesystem::path& file, std::string_view content) = 0;
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual bool Remove(const std::filesystem::path& file) = 0;

  std::filesystem::path PersistentDataPath() const { return DataFolder() / "files"; }
};

}  // namespace lunora::inline engine
