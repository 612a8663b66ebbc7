/*
 * Reads, writes and lists files for the bake. Writing and listing depend on each other: a draft
 * has a hidden name, which the listing skips.
 */
#include "bake/core/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace lunora::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::string content(fs::file_size(file), '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(content.data(), std::ssize(content))) {
    throw std::runtime_error(file.string() + ": cannot be read");
  }
  return content;
}

void WriteFile(const fs::path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  // In the target's own folder, so that the rename stays within one file system, and with the
  // thread's id, so that threads writing the same file do not share a draft.
  const fs::path draft = file.parent_path() / fmt::format(".draft-{}", gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(content.data(), std::ssize(content));
  // Closing flushes the buffer, so the check that follows also sees an error that only shows then.
  stream.close();
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
  fs::rename(draft, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      files.push_back(entry.path().lexically_relative(folder));
    }
  }
  // A directory is walked in no particular order.
  std::ranges::sort(files);
  return files;
}

}  // namespace lunora::bake
