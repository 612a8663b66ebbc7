/*
 * Checks the list for duplicates, claims the folder, removes what is no longer wanted and then
 * writes what differs. The checks come first, so that a refusal changes none of the files.
 */
#include "bake/core/publish.h"

#include <set>
#include <stdexcept>

#include "bake/core/files.h"

namespace lunora::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMark = ".baked";

// The mark's name starts with a dot, so ListFiles passes over it and Publish does not remove it as
// unwanted.
void Claim(const fs::path& folder) {
  if (fs::exists(folder / kMark)) return;
  if (!ListFiles(folder).empty()) {
    throw std::runtime_error(folder.string() + ": holds files that the bake did not make");
  }
  WriteFile(folder / kMark, "");
}

// `file` is relative: after `a/b.png` it tries `a`, then stops at the empty path, so `folder`
// itself stays.
void RemoveWithEmptyFolders(const fs::path& folder, fs::path file) {
  do {
    fs::remove(folder / file);
    file = file.parent_path();
  } while (!file.empty() && fs::is_empty(folder / file));
}

}  // namespace

Changes Publish(std::span<const FileSource> files, const fs::path& folder) {
  std::set<fs::path> wanted;
  for (const FileSource& file : files) {
    if (!wanted.insert(file.path).second) {
      throw std::runtime_error(file.path + ": two assets make this file");
    }
  }

  Claim(folder);
  Changes changes;
  // Removal comes before writing, so that an old file `a` can give way to a new `a/b`.
  for (const fs::path& file : ListFiles(folder)) {
    if (wanted.contains(file)) continue;
    RemoveWithEmptyFolders(folder, file);
    ++changes.removed;
  }
  for (const FileSource& file : files) {
    const fs::path target = folder / file.path;
    if (fs::exists(target) && ReadFile(target) == file.content) continue;
    WriteFile(target, file.content);
    ++changes.written;
  }
  return changes;
}

}  // namespace lunora::bake
