#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lunora::bake {

/// A picture to bake, read from a file or generated.
struct SpriteSource {
  /// The resource path, such as "UI/panel". Its first folder names the atlas. A bundle keeps only
  /// the last name.
  std::string path;
  std::string svg;
  /// The label of the bundle that holds the sprite; empty for one that ships with the game.
  std::string bundle;
};

/// A file that goes into the resources as it is.
struct FileSource {
  /// The resource path, such as "backend/furniture.json".
  std::string path;
  std::string content;
};

/// The pictures and plain files of one bake. Generators append to it.
struct Sources {
  std::vector<SpriteSource> sprites;
  std::vector<FileSource> files;
};

/// Gathers the sprites and plain files of the folder `assets`. Throws on a faulty one.
Sources ReadSources(const std::filesystem::path& assets);

}  // namespace lunora::bake
