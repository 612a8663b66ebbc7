/*
 * Does the pixel work between drawing a sprite and storing a texture: spreading colour into clear
 * pixels, copying sprites onto an atlas, and converting to and from PNG through libpng.
 */
#include "bake/sprites/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace lunora::bake {
namespace {

/// The mean colour around `centre`, weighted by alpha, as a clear pixel.
Pixel ColourAround(const Image& image, Point centre) {
  int r = 0;
  int g = 0;
  int b = 0;
  int weight = 0;
  for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
    for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
      if (!image.Contains({x, y})) continue;
      const Pixel pixel = image[{x, y}];
      // Neighbours of red 200 at alpha 255 and red 100 at alpha 85 give (51000 + 8500) / 340 =
      // 175.
      r += pixel.r * pixel.a;
      g += pixel.g * pixel.a;
      b += pixel.b * pixel.a;
      weight += pixel.a;
    }
  }
  if (weight == 0) return {};
  const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
  return {mean(r), mean(g), mean(b), 0};
}

}  // namespace

void BleedColour(Image& image) {
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      // The new pixel keeps alpha 0 and so weighs nothing for its neighbours, which makes the
      // result independent of the scan order.
      if (image[{x, y}].a == 0) image[{x, y}] = ColourAround(image, {x, y});
    }
  }
}

// The corner must lie at least the padding away from the atlas's edges, and the sprite must not be
// empty, as no bounds are checked. For a width of 10 and a padding of 2, x runs from -2 to 11: -2
// and -1 read column 0, 10 and 11 read column 9.
void BlitPadded(const Image& sprite, Point corner, int padding, Image& atlas) {
  for (int y = -padding; y < sprite.size.y + padding; ++y) {
    for (int x = -padding; x < sprite.size.x + padding; ++x) {
      atlas[corner + Point{x, y}] =
          sprite[{std::clamp(x, 0, sprite.size.x - 1), std::clamp(y, 0, sprite.size.y - 1)}];
    }
  }
}

std::string EncodePng(const Image& image) {
  // Unfiltered rows make a larger file that is quicker both to write and to load.
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(image.size.x),
                   .height = static_cast<png_uint_32>(image.size.y),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
  // This is an upper bound; the write sets the true length, and the rest is cut off.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(header);
  std::string png(length, '\0');
  if (!png_image_write_to_memory(&header, png.data(), &length, 0, image.pixels.data(), 0,
                                 nullptr)) {
    throw std::runtime_error(header.message);
  }
  return png.substr(0, length);
}

Image DecodePng(std::string_view png) {
  png_image header{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) {
    throw std::runtime_error(header.message);
  }
  // Starting the read fills in the file's own format, so RGBA is set after it, to match the four
  // bytes of a Pixel.
  header.format = PNG_FORMAT_RGBA;
  Image image({static_cast<int>(header.width), static_cast<int>(header.height)});
  if (!png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(header.message);
  }
  return image;
}

}  // namespace lunora::bake
