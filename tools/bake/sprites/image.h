#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lunora::bake {

/// A position or a size in pixels, from the upper left.
struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

/// A colour with straight alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top.
struct Image {
  Point size;
  std::vector<Pixel> pixels;

  explicit Image(Point size = {}) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

  bool Contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y; }
  Pixel& operator[](Point p) { return pixels[p.y * size.x + p.x]; }
  const Pixel& operator[](Point p) const { return pixels[p.y * size.x + p.x]; }
};

/// Gives each clear pixel the colour of its visible neighbours, so that filtering leaves no dark
/// fringe.
void BleedColour(Image& image);

/// Copies `sprite` to `corner` of `atlas` and repeats its edge `padding` pixels outwards.
void BlitPadded(const Image& sprite, Point corner, int padding, Image& atlas);

std::string EncodePng(const Image& image);
Image DecodePng(std::string_view png);

}  // namespace lunora::bake
