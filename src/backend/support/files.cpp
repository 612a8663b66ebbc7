/*
 * Reads JSON files, moves damaged ones out of the way and replaces files whole. The functions
 * share no state and report failure by throwing. DamagedFile derives from std::runtime_error, so a
 * caller that tells damage from a missing file must catch DamagedFile first.
 */
#include "backend/support/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace lunora::backend {

Json ReadJsonFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  // With exceptions off, a syntax error comes back as a discarded value, which becomes DamagedFile
  // below.
  Json json = Json::parse(file, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw DamagedFile(path.string() + " is not JSON");
  return json;
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::int64_t now,
                               std::span<const std::string_view> companions) {
  const std::string stem = fmt::format("{}.damaged-{}", file.string(), now);
  std::filesystem::path aside = stem;
  // Two damages in one second keep both.
  for (int copy = 2; std::filesystem::exists(aside); ++copy) {
    // With now at 100, "a.db" becomes "a.db.damaged-100", and if that is taken,
    // "a.db.damaged-100-2".
    aside = fmt::format("{}-{}", stem, copy);
  }
  std::filesystem::rename(file, aside);
  for (const std::string_view companion : companions) {
    const std::filesystem::path beside = file.string() + std::string(companion);
    if (std::filesystem::exists(beside)) {
      std::filesystem::rename(beside, aside.string() + std::string(companion));
    }
  }
  return aside;
}

void MakePrivateFolder(const std::filesystem::path& path) {
  // True only when the folder was made just now, so one that was there keeps its permissions.
  if (std::filesystem::create_directories(path)) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
}

void WritePrivateFile(const std::filesystem::path& path, std::string_view text) {
  // Made beside the target, as a rename replaces a file in one step only within one file system.
  std::string temporary = path.string() + ".XXXXXX";
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  const bool written =
      file >= 0 && write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
  // Kept before close and unlink, which may overwrite errno.
  const int error = errno;
  if (file >= 0) close(file);
  if (!written) {
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace lunora::backend
