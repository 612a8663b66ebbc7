/*
 * Writes atlases out as resource files in two shapes. One that ships with the game becomes its own
 * PNG, listed in sprites.json. Those of a bundle are joined into a single file, which a catalogue
 * lists with its size and hash.
 */
#include "bake/sprites/sprite_files.h"

#include <map>
#include <nlohmann/json.hpp>

#include "bake/core/cache.h"

namespace lunora::bake {
namespace {

using Json = nlohmann::json;

Json Describe(const Atlas::Sprite& sprite) {
  const SpriteSettings& settings = sprite.settings;
  Json json = {{"path", sprite.path},
               {"rect", {sprite.corner.x, sprite.corner.y, settings.size.x, settings.size.y}},
               {"pivot", settings.pivot},
               {"ppu", settings.ppu}};
  // The keys for slice and outline are left out when the sprite has none.
  if (settings.slice) json["slice"] = *settings.slice;
  for (const Polygon& polygon : sprite.outline) {
    Json& points = json["outline"].emplace_back();
    for (const auto [x, y] : polygon) points.push_back({x, y});
  }
  return json;
}

Json Describe(const Atlas& atlas) {
  Json json = {{"size", {atlas.size.x, atlas.size.y}}};
  for (const Atlas::Sprite& sprite : atlas.sprites) json["sprites"].push_back(Describe(sprite));
  return json;
}

std::string Line(const char* key, const Json::array_t& list) {
  // Without an indent, dump puts no line break in the text, so the first one marks the end of the
  // JSON.
  return Json{{key, list}}.dump() + '\n';
}

}  // namespace

std::vector<FileSource> SpriteFiles(std::span<const Atlas> atlases) {
  struct Bundle {
    Json::array_t atlases;
    std::string images;
  };
  std::vector<FileSource> files;
  Json::array_t shipped;
  std::map<std::string, Bundle> bundles;
  for (const Atlas& atlas : atlases) {
    if (atlas.bundle.empty()) {
      files.push_back({"Atlases/" + atlas.name + ".png", atlas.png});
      shipped.emplace_back(Describe(atlas))["image"] = files.back().path;
    } else {
      Bundle& bundle = bundles[atlas.bundle];
      // Descriptions and images must be added in the same order, since the byte counts tell the
      // images apart: with counts of 100 and 50, the second image starts 100 bytes after the JSON
      // line.
      bundle.atlases.emplace_back(Describe(atlas))["bytes"] = atlas.png.size();
      bundle.images += atlas.png;
    }
  }
  files.push_back({"sprites.json", Line("atlases", shipped)});

  Json::array_t catalogue;
  for (const auto& [label, bundle] : bundles) {
    const std::string name = label + ".bundle";
    std::string content = Line("atlases", bundle.atlases) + bundle.images;
    // Size and hash cover the whole file, JSON line included, and are taken before the content is
    // moved away.
    catalogue.push_back(
        {{"label", label}, {"file", name}, {"size", content.size()}, {"sha256", Sha256(content)}});
    files.push_back({"bundles/" + name, std::move(content)});
  }
  files.push_back({"bundles/catalog.json", Line("bundles", catalogue)});
  return files;
}

}  // namespace lunora::bake
