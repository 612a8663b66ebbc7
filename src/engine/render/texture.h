#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace lunora::inline engine {

/// A picture that sprites or glyphs are cut from. It only says where its pixels come from: the
/// graphics device loads them when it first draws it, so a game that is not drawn loads none.
struct Texture : std::enable_shared_from_this<Texture> {
  /// In pixels from the top left corner.
  struct Circle {
    glm::vec2 centre;
    float radius;
  };

  glm::ivec2 size{0};
  /// One of these three is set: a PNG file, a PNG in memory, or the coverage of white pixels.
  std::filesystem::path file;
  std::string png;
  std::vector<std::uint8_t> coverage;
  /// Raised whenever `coverage` changes.
  unsigned revision = 0;
  /// A PNG is transparent outside each of these.
  std::vector<Circle> masks;
};

}  // namespace lunora::inline engine
