/*
 * Turns a texture's stored form into rows of pixels and hands them to a sink. Coverage bytes take
 * precedence over a PNG, and the PNG comes from memory when the texture names no file, otherwise
 * from storage. A runtime_error on the way, even one from the sink, is logged and becomes false,
 * by which time the sink may already have had some strips.
 */
#include "platform/sdl/texture_decoder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/device/storage.h"
#include "platform/sdl/png_reader.h"

namespace lunora::platform {
namespace {

constexpr int kRowsPerStrip = 64;
constexpr std::size_t kBytesPerPixel = PngReader::kBytesPerPixel;

// Alpha is the last byte of a pixel: with four bytes to each, pixel 2 has it at 3 * 4 - 1 = 11.
std::uint8_t& AlphaAt(std::span<std::uint8_t> pixels, std::size_t index) {
  return pixels[(index + 1) * kBytesPerPixel - 1];
}

void DecodeCoverage(const Texture& texture, const StripSink& sink) {
  std::vector<std::uint8_t> pixels(texture.coverage.size() * kBytesPerPixel, UINT8_MAX);
  for (std::size_t i = 0; i < texture.coverage.size(); ++i)
    AlphaAt(pixels, i) = texture.coverage[i];
  sink(0, texture.size.y, pixels);
}

// Clears each pixel whose centre lies outside the circle, so under several masks only their
// overlap stays visible. `top` turns strip rows into picture rows: with width 10 and top 64, pixel
// 23 has its centre at (3.5, 66.5).
void ApplyMask(const Texture::Circle& mask, int top, std::size_t width,
               std::span<std::uint8_t> pixels) {
  for (std::size_t i = 0; i < pixels.size() / kBytesPerPixel; ++i) {
    const glm::vec2 centre = glm::vec2(i % width, top + i / width) + 0.5f;
    if (glm::distance(centre, mask.centre) > mask.radius) AlphaAt(pixels, i) = 0;
  }
}

void DecodePng(std::string_view png, const Texture& texture, const StripSink& sink) {
  PngReader reader(png);
  if (reader.Size() != texture.size)
    throw std::runtime_error("it is not of the size that its list gives");
  std::vector<std::uint8_t> pixels;
  for (int top = 0; top < texture.size.y; top += kRowsPerStrip) {
    // A picture 150 rows high goes out as strips of 64, 64 and 22.
    const int height = std::min(kRowsPerStrip, texture.size.y - top);
    pixels.resize(kBytesPerPixel * texture.size.x * height);
    reader.Read(pixels);
    for (const Texture::Circle& mask : texture.masks) ApplyMask(mask, top, texture.size.x, pixels);
    sink(top, height, pixels);
  }
}

}  // namespace

bool DecodeTexture(const Texture& texture, const StripSink& sink) {
  const bool downloaded = texture.file.empty();
  try {
    if (!texture.coverage.empty()) {
      DecodeCoverage(texture, sink);
    } else if (downloaded) {
      DecodePng(texture.png, texture, sink);
    } else {
      DecodePng(Service<Storage>().Read(texture.file).value_or(""), texture, sink);
    }
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot load {}: {}", downloaded ? "a bundle's picture" : texture.file.string(),
               error.what());
    return false;
  }
}

}  // namespace lunora::platform
