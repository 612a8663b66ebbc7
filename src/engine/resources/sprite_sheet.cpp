/*
 * Builds sprite sheets from JSON lists of atlases, with the images either in separate files or
 * packed behind a header line. Both readers share ReadAtlases, which makes one texture for all
 * sprites of an atlas and calls back for the source of its pixels. Damage leaves as an exception,
 * so a caller never gets half a sheet.
 */
#include "engine/resources/sprite_sheet.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/texture.h"

namespace lunora::inline engine {
namespace {

using Json = nlohmann::json;

constexpr float kLargestTexture = 8192;

// `at` throws when a number is absent, so a short array counts as damage.
Vec2 ReadVec2(const Json& numbers, std::size_t first = 0) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

std::vector<Polygon> ReadOutline(const Json& polygons, const Sprite& sprite) {
  std::vector<Polygon> outline;
  for (const Json& points : polygons) {
    Polygon& polygon = outline.emplace_back();
    for (const Json& point : points) {
      // Points are pixels counted down from the picture's top, while Bounds grows upwards. In a
      // picture of 100 by 40, the point (25, 10) is the fraction (0.25, 0.25) and is looked up at
      // (0.25, 0.75).
      const Vec2 fraction = ReadVec2(point) / sprite.pixelSize;
      polygon.push_back(sprite.Bounds().At({fraction.x, 1 - fraction.y}));
    }
  }
  return outline;
}

Sprite ReadSprite(const Json& entry, std::shared_ptr<const Texture> texture) {
  const Vec2 atlas(texture->size);
  const Vec2 corner = ReadVec2(entry.at("rect"));
  const Vec2 size = ReadVec2(entry.at("rect"), 2);
  const auto path = entry.at("path").get<std::string>();
  // The rectangle's y also counts down from the top, so the lower left corner has the larger y. In
  // an atlas of 100 by 100, a picture of 30 by 40 at (10, 20) gets uv from (0.1, 0.6) to (0.4,
  // 0.2). A path without a slash is its own name, as npos + 1 wraps to 0.
  Sprite sprite{
      .name = path.substr(path.rfind('/') + 1),
      .texture = std::move(texture),
      .uv = {(corner + Vec2(0, size.y)) / atlas, (corner + Vec2(size.x, 0)) / atlas},
      .pixelSize = size,
      .pivot = ReadVec2(entry.at("pivot")),
      .pixelsPerUnit = entry.at("ppu").get<float>(),
  };
  const Rect whole{Vec2(0), atlas};
  // Checked before the outline is read, which divides by the size and, through Bounds, by the
  // pixels per unit.
  if (!(size.x > 0 && size.y > 0 && sprite.pixelsPerUnit > 0) || !whole.Contains(corner) ||
      !whole.Contains(corner + size)) {
    throw std::runtime_error("the sprite \"" + path + "\" does not lie in its atlas");
  }
  if (const auto slice = entry.find("slice"); slice != entry.end()) {
    sprite.slice = {slice->at(0), slice->at(1), slice->at(2), slice->at(3)};
  }
  if (const auto outline = entry.find("outline"); outline != entry.end()) {
    sprite.outline = ReadOutline(*outline, sprite);
  }
  return sprite;
}

/// Reads the atlases of `list`; `setPixels` tells each texture where its pixels are.
template <class SetPixels>
SpriteSheet ReadAtlases(const Json& list, SetPixels setPixels) {
  SpriteSheet sheet;
  for (const Json& atlas : list.at("atlases")) {
    const Vec2 size = ReadVec2(atlas.at("size"));
    // The lower limit also keeps ReadSprite from dividing by zero.
    if (!Rect{Vec2(1), Vec2(kLargestTexture)}.Contains(size)) {
      throw std::runtime_error("an atlas has an impossible size");
    }
    const auto texture = std::make_shared<Texture>();
    texture->size = size;
    // Called once for each atlas in list order, which the bundle reader relies on to take its
    // images one after another.
    setPixels(atlas, *texture);
    for (const Json& entry : atlas.at("sprites")) {
      const auto path = entry.at("path").get<std::string>();
      // Covers the whole list, so the same path in two different atlases is refused too.
      if (!sheet.emplace(path, std::make_shared<Sprite>(ReadSprite(entry, texture))).second) {
        throw std::runtime_error("there are two sprites \"" + path + "\"");
      }
    }
  }
  return sheet;
}

}  // namespace

SpriteSheet ReadSpriteList(std::string_view json, const std::filesystem::path& folder) {
  return ReadAtlases(Json::parse(json), [&](const Json& atlas, Texture& texture) {
    texture.file = folder / atlas.at("image").get<std::string>();
  });
}

SpriteSheet ReadSpriteBundle(std::string_view bytes) {
  const std::size_t lineEnd = bytes.find('\n');
  if (lineEnd == std::string_view::npos) throw std::runtime_error("the bundle has no header");
  std::string_view images = bytes.substr(lineEnd + 1);
  return ReadAtlases(Json::parse(bytes.substr(0, lineEnd)),
                     [&](const Json& atlas, Texture& texture) {
                       // Read as a double so that a negative or huge length can be refused before
                       // it is converted to an unsigned size.
                       const auto length = atlas.at("bytes").get<double>();
                       if (!(length >= 1 && length <= static_cast<double>(images.size()))) {
                         throw std::runtime_error("the bundle is cut short");
                       }
                       // The images lie end to end: with lengths 300 and 200, the first takes
                       // bytes 0 to 299 after the header, and the second starts at 300.
                       texture.png = images.substr(0, static_cast<std::size_t>(length));
                       images.remove_prefix(texture.png.size());
                     });
}

}  // namespace lunora::inline engine
