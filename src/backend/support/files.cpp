#include "backend/support/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace lunora::backend {

Json ReadJsonFile(const std::filesystem::path& path) {
  Json json = Json::parse(std::ifstream(path), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw std::runtime_error("cannot read " + path.string());
  return json;
}

void MakePrivateFolder(const std::filesystem::path& path) {
  if (std::filesystem::create_directories(path)) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
}

void WritePrivateFile(const std::filesystem::path& path, std::string_view text) {
  std::string temporary = path.string() + ".XXXXXX";
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  const bool written =
      file >= 0 && write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
  const int error = errno;
  if (file >= 0) close(file);
  if (!written) {
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace lunora::backend
