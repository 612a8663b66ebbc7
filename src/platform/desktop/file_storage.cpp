#include "platform/desktop/file_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace lunora::platform {
namespace {

namespace fs = std::filesystem;

/// Gives `result`, or throws the error that a negative one stands for.
template <class T>
T Checked(T result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

/// An open file or folder.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : fd_(Checked(open(path.c_str(), flags | O_CLOEXEC, 0600))) {}
  ~Descriptor() { close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  void Write(std::string_view bytes) const {
    while (!bytes.empty())
      bytes.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(fd_, bytes.data(), bytes.size()))));
  }
  void Sync() const { Checked(fsync(fd_)); }

 private:
  int fd_;
};

/// Takes from the group and others whatever they may do with `path`. What a link leads to may lie
/// outside the folder, and is left alone: a symbolic link is never followed, not even when it takes
/// the place of the file between a look and the change, and a file that has other names, which
/// may be anywhere, keeps its permissions.
void MakePrivate(const fs::path& path) {
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(path, ignored);
  if (!fs::is_directory(status) && fs::hard_link_count(path, ignored) > 1) return;
  fs::permissions(path, fs::perms::group_all | fs::perms::others_all,
                  fs::perm_options::remove | fs::perm_options::nofollow, ignored);
}

/// Makes the folder and those missing above it, for this user only.
void MakePrivateFolders(const fs::path& folder) {
  if (fs::exists(folder)) return;
  MakePrivateFolders(folder.parent_path());
  if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
    throw std::system_error(errno, std::generic_category(), folder.string());
  }
}

}  // namespace

FileStorage::FileStorage(const fs::path& dataFolder) : dataFolder_(fs::absolute(dataFolder)) {
  MakePrivateFolders(dataFolder_);
  // The folder is the player's alone, whoever made it, and so is what an older game left in it.
  MakePrivate(dataFolder_);
  std::error_code ignored;
  for (auto entry = fs::recursive_directory_iterator(dataFolder_, ignored);
       entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
    MakePrivate(entry->path());
  }
}

bool FileStorage::Exists(const fs::path& file) const {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

std::optional<std::string> FileStorage::Read(const fs::path& file) const {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
    return std::nullopt;
  return content;
}

bool FileStorage::Write(const fs::path& file, std::string_view content) {
  const fs::path draft = file.string() + ".new";
  try {
    MakePrivateFolders(file.parent_path());
    const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    out.Write(content);
    out.Sync();
    fs::rename(draft, file);
    // The new name is itself only safe once its folder is on the disk.
    Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    return true;
  } catch (const std::system_error& error) {
    Log::Error("Cannot write {}: {}", file.string(), error.code().message());
    unlink(draft.c_str());
    return false;
  }
}

bool FileStorage::Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

bool FileStorage::Remove(const fs::path& file) {
  std::error_code ignored;
  return fs::remove(file, ignored);
}

}  // namespace lunora::platform
