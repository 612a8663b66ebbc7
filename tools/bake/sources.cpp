/*
 * Loads sprites and plain files from fixed subfolders into one Sources, then lets the furniture
 * code append its own if that folder exists.
 */
#include "bake/sources.h"

#include <stdexcept>

#include "bake/core/files.h"
#include "bake/furniture/catalogue.h"

namespace lunora::bake {
namespace {

namespace fs = std::filesystem;

void AddSprites(const fs::path& folder, Sources& sources) {
  for (const fs::path& file : ListFiles(folder)) {
    // The first folder names the atlas, so "panel.svg" directly in the sprites folder is refused,
    // while "UI/panel.svg" becomes the sprite "UI/panel".
    if (file.extension() != ".svg" || !file.has_parent_path()) {
      throw std::runtime_error((folder / file).string() + ": a sprite is an SVG in a subfolder");
    }
    sources.sprites.push_back(
        {.path = fs::path(file).replace_extension().string(), .svg = ReadFile(folder / file)});
  }
}

void AddCopies(const fs::path& folder, const std::string& prefix, Sources& sources) {
  for (const fs::path& file : ListFiles(folder)) {
    // With the prefix "backend/", a file "a.json" becomes "backend/a.json"; files from the data
    // folder get no prefix.
    sources.files.push_back({prefix + file.string(), ReadFile(folder / file)});
  }
}

}  // namespace

Sources ReadSources(const fs::path& assets) {
  if (!fs::is_directory(assets)) throw std::runtime_error(assets.string() + ": not a folder");
  Sources sources;
  AddSprites(assets / "sprites", sources);
  AddCopies(assets / "data", "", sources);
  AddCopies(assets / "backend", "backend/", sources);
  if (fs::exists(assets / "furniture")) furniture::AddFurniture(assets / "furniture", sources);
  return sources;
}

}  // namespace lunora::bake
