/*
 * Draws an SVG with librsvg onto a cairo surface laid over a plain vector of words, then turns
 * each word into a Pixel whose colour is no longer multiplied by its alpha. The image, the words
 * and the surface share one size, and the picture is scaled to fill it. The handle, surface and
 * canvas are freed by their unique_ptrs, on a throw as well.
 */
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "bake/sprites/svg.h"

namespace lunora::bake {
namespace {

/// Cairo's pixels are native words of premultiplied alpha, red, green and blue.
Pixel FromCairo(std::uint32_t word) {
  const std::uint32_t alpha = word >> 24;
  // A clear pixel has no colour to recover, and the division below would be by zero.
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Undoes the premultiplying, rounded to nearest: a channel of 64 under alpha 128 gives (64 *
    // 255 + 64) / 128 = 128. The cap holds a channel that exceeds its alpha to 255 before the
    // cast.
    return static_cast<std::uint8_t>(
        std::min(255U, ((word >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Image RenderSvg(std::string_view svg, Point size) {
  if (svg.find("<feDropShadow") != std::string_view::npos) {
    throw std::runtime_error("feDropShadow would hide its element: use blur, offset and merge");
  }
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) throw std::runtime_error(error->message);

  Image image(size);
  std::vector<std::uint32_t> words(image.pixels.size());
  // The surface borrows the words without owning them, so they are declared first and outlive it.
  // At four bytes a pixel the rows follow each other without padding.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(
          reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, size.x, size.y,
          cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, size.x)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                  cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
    throw std::runtime_error(error->message);
  }
  // Cairo may hold drawing back until a flush, so this comes before the words are read directly.
  cairo_surface_flush(surface.get());
  std::ranges::transform(words, image.pixels.begin(), FromCairo);
  return image;
}

}  // namespace lunora::bake
