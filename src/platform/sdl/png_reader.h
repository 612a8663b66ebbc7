#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <string_view>

struct png_info_def;
struct png_struct_def;

namespace lunora::platform {

/// Decodes a PNG a few rows at a time, so that a large atlas never lies in memory twice. Throws
/// when the picture is damaged.
class PngReader {
 public:
  static constexpr int kBytesPerPixel = 4;

  /// `png` must outlive the reader.
  explicit PngReader(std::string_view png);

  glm::ivec2 Size() const;
  /// Fills `rows` with the next rows, as red, green, blue and alpha.
  void Read(std::span<std::uint8_t> rows);

 private:
  /// libpng's state, which must also be freed when the constructor throws.
  struct Decoder {
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    png_struct_def* png;
    png_info_def* info;
  };

  std::string_view unread_;
  Decoder decoder_;
};

}  // namespace lunora::platform
