#pragma once

#include "engine/device/storage.h"

namespace lunora::platform {

/// Files on a POSIX file system.
class FileStorage : public Storage {
 public:
  /// Makes `dataFolder` if need be, and throws if it cannot. It and all in it become private.
  explicit FileStorage(const std::filesystem::path& dataFolder);

  const std::filesystem::path& DataFolder() const override { return dataFolder_; }
  bool Exists(const std::filesystem::path& file) const override;
  std::optional<std::string> Read(const std::filesystem::path& file) const override;
  bool Write(const std::filesystem::path& file, std::string_view content) override;
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool Remove(const std::filesystem::path& file) override;

 private:
  std::filesystem::path dataFolder_;
};

}  // namespace lunora::platform
