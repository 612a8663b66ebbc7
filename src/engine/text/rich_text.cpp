/*
 * Turns marked-up text into a flat list of letters that each carry their own size and colour.
 * `ParseRichText` cuts the text at each '>' and feeds the pieces to a `Parser`, which keeps a
 * stack of open sizes and one of open colours; a new letter copies the top of both. A tag that
 * `ApplyTag` refuses is added as ordinary text, so it stays visible. `PlainText` uses the same
 * parser but never looks for tags.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/text/utf8.h"

namespace lunora::inline engine {
namespace {

constexpr float kLargestSize = 400;

/// What follows `prefix` in `tag`, without quotes.
std::optional<std::string_view> Argument(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  tag.remove_prefix(prefix.size());
  // Quotes go only as a pair; the length check keeps a lone quote from counting as both.
  if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"')
    tag = tag.substr(1, tag.size() - 2);
  return tag;
}

// With a base of 40, "24" gives 24, "+8" gives 48, "-8" gives 32 and "50%" gives 20. The percent
// sign wins over a plus or minus, so "+50%" is also 20.
std::optional<float> ReadSize(std::string_view text, float base) {
  const bool percent = text.ends_with('%');
  const bool relative = text.starts_with('+') || text.starts_with('-');
  if (percent) text.remove_suffix(1);
  // `from_chars` reads a minus but refuses a plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  float size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // Leftover characters make the size unreadable, and NaN has to be caught here because `clamp`
  // would let it through.
  if (error != std::errc() || end != text.data() + text.size() || std::isnan(size))
    return std::nullopt;
  return std::clamp(percent ? base * size / 100 : relative ? base + size : size, 1.f, kLargestSize);
}

std::optional<Color> ReadColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned hex = 0;
  // The parse must reach the end of the text, so one character that isn't a hex digit spoils the
  // colour.
  if (std::from_chars(text.data() + 1, text.data() + text.size(), hex, 16).ptr !=
      text.data() + text.size()) {
    return std::nullopt;
  }
  // The nine-character form ends in alpha: "#ff000080" splits into the colour ff0000 and 128 /
  // 255, about 0.5.
  return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255);
}

// `sizes_` starts with the base size and never becomes empty, so `Add` can read its top unchecked.
// `colors_` may be empty, and letters then carry no colour.
class Parser {
 public:
  explicit Parser(float size) : sizes_{size} {}

  void AddText(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) Add(character);
  }

  /// Whether `tag` is one of ours.
  bool ApplyTag(std::string_view tag) {
    // Relative sizes refer to the base, not to the enclosing tag: "50%" inside "50%" is still half
    // the base.
    if (const auto size = Argument(tag, "size=")) return Push(sizes_, ReadSize(*size, sizes_[0]));
    if (const auto color = Argument(tag, "color=")) return Push(colors_, ReadColor(*color));
    if (const auto name = Argument(tag, "sprite name=")) {
      // An inline sprite is a letter with character 0, and takes its size and colour from the open
      // tags like any other.
      Add(0).sprite = *name;
    } else if (const auto index = Argument(tag, "sprite index=")) {
      Add(0).sprite = "index_" + std::string(*index);
    } else if (tag == "/size") {
      // A closing tag with nothing to close is still consumed, and the base size stays.
      if (sizes_.size() > 1) sizes_.pop_back();
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (tag == "br") {
      Add(U'\n');
    } else {
      // All text is bold already.
      return tag == "b" || tag == "/b";
    }
    return true;
  }

  std::vector<Letter> Take() { return std::move(letters_); }

 private:
  template <class T>
  static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  // The reference holds only until the next `Add`, which may move the letters.
  Letter& Add(char32_t character) {
    Letter& letter = letters_.emplace_back(Letter{character, sizes_.back()});
    if (!colors_.empty()) letter.color = colors_.back();
    return letter;
  }

  std::vector<Letter> letters_;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
};

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, float size) {
  Parser parser(size);
  for (std::size_t close = text.find('>'); close != text.npos; close = text.find('>')) {
    // The nearest '<' before the '>' opens the tag, so in "a < b <br>" the first one stays text.
    // Without any, `rfind` gives npos and `open` becomes `close`; the '>' is then added as text
    // below.
    const std::size_t open = std::min(text.rfind('<', close), close);
    parser.AddText(text.substr(0, open));
    if (open == close || !parser.ApplyTag(text.substr(open + 1, close - open - 1))) {
      parser.AddText(text.substr(open, close + 1 - open));
    }
    text.remove_prefix(close + 1);
  }
  // What is left has no '>', so an unfinished tag such as "<b" ends up as text.
  parser.AddText(text);
  return parser.Take();
}

std::vector<Letter> PlainText(std::string_view text, float size) {
  Parser parser(size);
  parser.AddText(text);
  return parser.Take();
}

}  // namespace lunora::inline engine
