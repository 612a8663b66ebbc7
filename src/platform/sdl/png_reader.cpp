/*
 * Streams a PNG out of memory through libpng. The constructor reads the header and sets the
 * conversions that make every pixel four bytes; each Read then takes up where the last one
 * stopped. Errors leave libpng as exceptions.
 */
#include "platform/sdl/png_reader.h"

#include <png.h>

#include <stdexcept>

namespace lunora::platform {
namespace {

// libpng requires that its error handler does not return, hence the throw.
[[noreturn]] void Throw(png_structp, const char* message) {
  throw std::runtime_error(message);
}

void Ignore(png_structp, const char*) {}

void Feed(png_structp png, png_bytep into, std::size_t count) {
  auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
  if (count > unread.size()) Throw(png, "it is cut short");
  unread.remove_prefix(unread.copy(reinterpret_cast<char*>(into), count));
}

}  // namespace

PngReader::Decoder::Decoder()
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Throw, Ignore)),
      info(png_create_info_struct(png)) {}

PngReader::Decoder::~Decoder() {
  png_destroy_read_struct(&png, &info, nullptr);
}

PngReader::PngReader(std::string_view png) : unread_(png) {
  png_set_read_fn(decoder_.png, &unread_, Feed);
  png_read_info(decoder_.png, decoder_.info);
  // An interlaced picture takes several passes over all its rows, which reading each row once
  // cannot give.
  if (png_get_interlace_type(decoder_.png, decoder_.info) != PNG_INTERLACE_NONE) {
    throw std::runtime_error("it is interlaced");
  }
  png_set_expand(decoder_.png);
  png_set_strip_16(decoder_.png);
  png_set_gray_to_rgb(decoder_.png);
  // Opaque alpha is added only where the picture has none of its own.
  png_set_filler(decoder_.png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(decoder_.png, decoder_.info);
}

glm::ivec2 PngReader::Size() const {
  return {png_get_image_width(decoder_.png, decoder_.info),
          png_get_image_height(decoder_.png, decoder_.info)};
}

void PngReader::Read(std::span<std::uint8_t> rows) {
  const std::size_t pitch = png_get_rowbytes(decoder_.png, decoder_.info);
  // Only whole rows are filled: at a pitch of 400, a span of 1000 bytes takes two and keeps its
  // last 200 untouched.
  for (; rows.size() >= pitch; rows = rows.subspan(pitch))
    png_read_row(decoder_.png, rows.data(), nullptr);
}

}  // namespace lunora::platform
