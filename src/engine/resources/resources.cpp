/*
 * Finds files in the mounted folders and sprites in one sheet merged from the folders' lists.
 * Mount fills the shared Library that the other functions read. Require and the Load functions
 * record what they do not find, while Locate and FindSprite stay silent; the record both limits
 * the log to one line for each path and answers Missing.
 */
#include "engine/resources/resources.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/device/storage.h"
#include "engine/resources/sprite_sheet.h"

namespace lunora::inline engine::Resources {
namespace {

constexpr std::string_view kSpriteList = "sprites.json";

struct Library {
  std::vector<std::filesystem::path> folders;
  SpriteSheet sprites;
  std::set<std::string, std::less<>> reported;
};

void ReportMissing(std::string_view path) {
  // The insertion succeeds only for a path not yet reported, so repeated requests log nothing
  // more.
  if (Service<Library>().reported.emplace(path).second) {
    Log::Error("The resource \"{}\" is missing", path);
  }
}

SpriteSheet ReadSprites(const std::filesystem::path& folder) {
  const auto file = folder / kSpriteList;
  // Caught here, for each list by itself, so that a damaged one costs only its own folder's
  // sprites.
  try {
    const auto text = Service<Storage>().Read(file);
    return text ? ReadSpriteList(*text, folder) : SpriteSheet();
  } catch (const std::exception& error) {
    Log::Error("{} is damaged: {}", file.string(), error.what());
    return {};
  }
}

}  // namespace

void Mount(std::vector<std::filesystem::path> folders) {
  // Replaces the whole library, so mounting again also drops the earlier sprites and the record of
  // missing paths.
  Library& library = Service<Library>() = {std::move(folders)};
  // Must follow the assignment, as it searches the new folders. It reports the list only if none
  // of them has one.
  Require(kSpriteList);
  // A map's merge keeps the entries already there, which is how an earlier folder wins.
  for (const auto& folder : library.folders) library.sprites.merge(ReadSprites(folder));
}

std::optional<std::filesystem::path> Locate(std::string_view path) {
  for (const auto& folder : Service<Library>().folders) {
    if (auto file = folder / path; Service<Storage>().Exists(file)) return file;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Require(std::string_view path) {
  auto file = Locate(path);
  if (!file) ReportMissing(path);
  return file;
}

std::optional<std::string> Text(std::string_view path) {
  const auto file = Require(path);
  return file ? Service<Storage>().Read(*file) : std::nullopt;
}

SpritePtr LoadSprite(std::string_view path) {
  SpritePtr sprite = FindSprite(path);
  if (!sprite) ReportMissing(path);
  return sprite;
}

SpritePtr FindSprite(std::string_view path) {
  const SpriteSheet& sprites = Service<Library>().sprites;
  const auto found = sprites.find(path);
  return found == sprites.end() ? nullptr : found->second;
}

std::vector<SpritePtr> LoadSprites(std::string_view folder) {
  const SpriteSheet& sprites = Service<Library>().sprites;
  const std::string prefix = std::string(folder) + '/';
  std::vector<SpritePtr> found;
  // The keys are sorted, so those with the prefix stand together and the loop can end at the first
  // without it. The slash matters: "ui" finds "ui/a" and "ui/b/c", but not "uix/a".
  for (auto it = sprites.lower_bound(prefix); it != sprites.end() && it->first.starts_with(prefix);
       ++it) {
    found.push_back(it->second);
  }
  if (found.empty()) ReportMissing(folder);
  return found;
}

std::vector<std::string> Missing() {
  const auto& reported = Service<Library>().reported;
  return {reported.begin(), reported.end()};
}

}  // namespace lunora::inline engine::Resources
