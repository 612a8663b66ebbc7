/*
 * Gathers each kind of output into one list of files: those that the sources give directly, the
 * atlases, the sounds and the fonts. Only the last step touches the resources.
 */
#include "bake/bake.h"

#include <algorithm>
#include <iterator>

#include "bake/core/cache.h"
#include "bake/core/files.h"
#include "bake/sounds/sounds.h"
#include "bake/sources.h"
#include "bake/sprites/atlas.h"
#include "bake/sprites/sprite_files.h"

namespace lunora::bake {

Changes Bake(const BakePaths& paths) {
  const Cache cache(paths.cache);
  auto [sprites, files] = ReadSources(paths.assets);
  std::ranges::move(SpriteFiles(BakeAtlases(sprites, cache)), std::back_inserter(files));
  std::ranges::move(BakeSounds(paths.assets / "sounds", paths.soundFont, cache),
                    std::back_inserter(files));
  for (const auto& font : paths.fonts) {
    files.push_back({"Fonts/" + font.filename().string(), ReadFile(font)});
  }
  // Needs the complete list, since Publish removes files that are not in it.
  return Publish(files, paths.resources);
}

}  // namespace lunora::bake
