/*
 * Reads the attributes of an SVG's root element with GLib's markup parser and turns them into
 * checked SpriteSettings. Width and height are required, while the data- attributes are optional
 * and leave the struct's defaults in place when absent. A value that is malformed or out of range
 * throws, with a message that names the attribute.
 */
#include <fmt/core.h>
#include <glib.h>

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "bake/sprites/svg.h"

namespace lunora::bake {
namespace {

constexpr int kLargestSide = 4000;

using Attributes = std::map<std::string, std::string>;

// The callback fills `root` at the first start tag and then raises an error to stop the parser.
// What follows the root's start tag is therefore not checked here.
Attributes ReadRootAttributes(std::string_view svg) {
  const GMarkupParser parser{.start_element = [](GMarkupParseContext*, const char*,
                                                 const char** names, const char** values,
                                                 void* result, GError** stop) {
    auto& attributes = static_cast<std::optional<Attributes>*>(result)->emplace();
    // The two arrays run in parallel, and a null ends the names.
    for (; *names; ++names, ++values) attributes[*names] = *values;
    // An error is the only way to end the parse early.
    g_set_error_literal(stop, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "");
  }};
  std::optional<Attributes> root;
  g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, {}, &root, nullptr);
  g_autoptr(GError) error = nullptr;
  g_markup_parse_context_parse(context, svg.data(), std::ssize(svg), &error);
  // `error` is set after a good read too, by the callback, so only an empty `root` means failure.
  // Without an error either, as for empty text, the fixed message serves.
  if (!root) throw std::runtime_error(error ? error->message : "there is no root element");
  return *root;
}

// Gives nothing when the attribute is absent, but throws when it is present and malformed, so a
// typing mistake is not taken for a default.
template <typename Number, std::size_t kCount>
std::optional<std::array<Number, kCount>> ReadNumbers(const Attributes& root, const char* name) {
  const auto found = root.find(name);
  if (found == root.end()) return std::nullopt;
  std::istringstream text(found->second);
  std::array<Number, kCount> numbers{};
  for (Number& number : numbers) text >> number;
  // Numbers are parted by white space, and one "px" may follow the last. For a single number "64"
  // and "64 px" pass, while "64%" throws. A number too few fails the stream, and one too many is
  // left in `rest`.
  if (std::string rest; !text || (text >> rest && rest != "px")) {
    throw std::runtime_error(
        fmt::format(R"({}="{}" should be {} number(s))", name, found->second, kCount));
  }
  return numbers;
}

int ReadSide(const Attributes& root, const char* name) {
  const auto side = ReadNumbers<double, 1>(root, name);
  // The range is checked before rounding, so the result stays from 1 to 4000 too: 0.6 is refused
  // although it would round to 1, and 32.5 becomes 33.
  if (!side || side->front() < 1 || side->front() > kLargestSide) {
    throw std::runtime_error(fmt::format("{} must be from 1 to {} pixels", name, kLargestSide));
  }
  return static_cast<int>(std::lround(side->front()));
}

// The four numbers are insets from the edges, not a rectangle. They may meet but not overlap: in a
// width of 64, 32 and 32 fit, 33 and 32 do not.
bool SliceFits(const std::array<int, 4>& slice, Point size) {
  const auto [left, top, right, bottom] = slice;
  return left >= 0 && top >= 0 && right >= 0 && bottom >= 0 && left + right <= size.x &&
         top + bottom <= size.y;
}

}  // namespace

SpriteSettings ReadSpriteSettings(std::string_view svg) {
  Attributes root = ReadRootAttributes(svg);
  // Looking up data-outline with [] adds an entry when it is absent, so `root` cannot be const.
  // Only the exact word "true" turns the outline on.
  SpriteSettings settings{.size = {ReadSide(root, "width"), ReadSide(root, "height")},
                          .slice = ReadNumbers<int, 4>(root, "data-slice"),
                          .outline = root["data-outline"] == "true"};
  if (const auto ppu = ReadNumbers<double, 1>(root, "data-ppu")) settings.ppu = ppu->front();
  if (const auto pivot = ReadNumbers<double, 2>(root, "data-pivot")) settings.pivot = *pivot;

  if (settings.ppu <= 0) throw std::runtime_error("data-ppu must be positive");
  if (settings.slice && !SliceFits(*settings.slice, settings.size)) {
    throw std::runtime_error("data-slice does not fit in the picture");
  }
  return settings;
}

}  // namespace lunora::bake
