/*
 * Fits letters into a rectangle and gives each a pen position. `LayOutText` leaves the letters at
 * their full size and divides the bounds by a shrinking `scale`, letting `Setter` break the lines
 * again at each step. Once the scale is settled, it drops lines that are too low and elides what
 * is cut or too wide. Positions come last, because alignment needs the final widths, and only
 * there are pens and sizes multiplied by the scale.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace lunora::inline engine {
namespace {

constexpr float kLineHeight = 1.2f;
/// Lines have air above and below their letters, which may stick out of the bounds.
constexpr float kAir = 0.25f;
constexpr float kShrinkStep = 0.95f;
constexpr char32_t kEllipsis = U'…';

// `size` is that of the largest letter, and sets the line's height.
struct Line {
  std::vector<Letter> letters;
  float width = 0;
  float size = 0;
};

/// Breaks and trims lines, in the letters' own unshrunk units.
class Setter {
 public:
  Setter(Typeface& typeface, const TextStyle& style) : typeface_(typeface), style_(style) {}

  float Advance(const Letter& letter) const {
    return letter.size *
           (letter.sprite.empty() ? typeface_.Advance(letter.character) : TextLayout::kSpriteSize);
  }

  // Gives at least one line even for no letters, which `IsTooTall` relies on when it reads the
  // first.
  std::vector<Line> Break(const std::vector<Letter>& letters, float width) const {
    std::vector<Line> lines(1);
    for (const Letter& letter : letters) {
      if (letter.character == U'\n') {
        lines.emplace_back();
        continue;
      }
      // A space never starts a new line, so it may hang over the edge. If `Wrap` finds no place to
      // break, the letter joins the overfull line, and the next one tries again.
      if (style_.wrap && letter.character != U' ' && lines.back().width + Advance(letter) > width) {
        Wrap(lines);
      }
      lines.back().letters.push_back(letter);
      lines.back().width += Advance(letter);
    }
    // `Wrap` measures only the line it starts. The one it shortened has a stale width until here,
    // and sizes are not kept up while letters are added.
    for (Line& line : lines) Measure(line);
    return lines;
  }

  /// Ends `line` in an ellipsis within `width`.
  void Elide(Line& line, float width) const {
    const Letter ellipsis{kEllipsis, line.size};
    // If not even the ellipsis fits, the loop ends with no letters left and the ellipsis stands
    // alone.
    while (!line.letters.empty() && line.width + Advance(ellipsis) > width) {
      line.width -= Advance(line.letters.back());
      line.letters.pop_back();
    }
    line.letters.push_back(ellipsis);
    Measure(line);
  }

 private:
  /// Moves what follows the last space to a new line, or what follows the last hyphen within a
  /// word, which stays behind: "Jack-o'-" over "Lanterns" reads better than both shrunk. A word
  /// that fills a line by itself is left to shrink.
  void Wrap(std::vector<Line>& lines) const {
    auto& letters = lines.back().letters;
    std::size_t end = letters.size();
    while (end > 0 && !BreaksAfter(letters, end - 1)) --end;
    if (end == 0) return;
    // "red fo" splits into "red" and "fo", losing the space; "well-kno" splits into "well-" and
    // "kno".
    Line next{{letters.begin() + static_cast<std::ptrdiff_t>(end), letters.end()}};
    const bool space = letters[end - 1].character == U' ';
    letters.erase(letters.begin() + static_cast<std::ptrdiff_t>(end - (space ? 1 : 0)),
                  letters.end());
    Measure(next);
    // This has to come last: adding a line may move the others and leave `letters` dangling.
    lines.push_back(std::move(next));
  }

  static bool BreaksAfter(const std::vector<Letter>& letters, std::size_t index) {
    const char32_t character = letters[index].character;
    return character == U' ' || (character == U'-' && index > 0);
  }

  void Measure(Line& line) const {
    line.width = 0;
    // An empty line takes the style's size, so that a blank line keeps its height.
    line.size = line.letters.empty() ? style_.size : 0;
    for (const Letter& letter : line.letters) {
      line.width += Advance(letter);
      line.size = std::max(line.size, letter.size);
    }
  }

  Typeface& typeface_;
  const TextStyle& style_;
};

Vec2 Extent(const std::vector<Line>& lines) {
  Vec2 extent{0};
  for (const Line& line : lines) {
    extent = {std::max(extent.x, line.width), extent.y + line.size * kLineHeight};
  }
  return extent;
}

// Forgives a quarter of the first line's size: one line of size 40 is 48 high but fits into 38.
bool IsTooTall(const std::vector<Line>& lines, float height) {
  return Extent(lines).y - lines.front().size * kAir > height;
}

}  // namespace

TextLayout LayOutText(const std::vector<Letter>& letters, const TextStyle& style, Vec2 bounds,
                      Typeface& typeface) {
  // Replaces a side of 0 or less with infinity, which stays infinite when divided by the scale and
  // so never limits anything.
  bounds = glm::mix(Vec2(std::numeric_limits<float>::infinity()), bounds,
                    glm::greaterThan(bounds, Vec2(0)));
  const Setter setter(typeface, style);

  float scale = 1;
  std::vector<Line> lines = setter.Break(letters, bounds.x);
  while (scale > style.minScale &&
         (Extent(lines).x > bounds.x / scale || IsTooTall(lines, bounds.y / scale))) {
    // The scale goes 1, 0.95, 0.9025 and so on; the `max` makes the last try land exactly on
    // `minScale` and ends the loop.
    scale = std::max(scale * kShrinkStep, style.minScale);
    lines = setter.Break(letters, bounds.x / scale);
  }

  // The bounds in unshrunk units: 300 wide at a scale of 0.6 leaves room for 500.
  const Vec2 room = bounds / scale;
  const std::size_t lineCount = lines.size();
  while (lines.size() > 1 && IsTooTall(lines, room.y)) lines.pop_back();
  for (Line& line : lines) {
    // When lines were dropped, the last one left gets an ellipsis even if it fits, to show that
    // text is missing.
    const bool cut = &line == &lines.back() && lines.size() < lineCount;
    if (cut || line.width > room.x) setter.Elide(line, room.x);
  }

  const Vec2 extent = Extent(lines);
  TextLayout layout{.size = extent * scale};
  float top = 0;
  for (const Line& line : lines) {
    // `align.x` is the share of the spare width that goes to the left: 0 for none, 0.5 to centre.
    // Heights grow downwards as negative numbers, and a line of size 40 has its baseline 40 * (0.6
    // + 0.35) = 38 below its top.
    Vec2 pen{(extent.x - line.width) * style.align.x,
             top - line.size * (kLineHeight / 2 + TextLayout::kMidline)};
    for (const Letter& letter : line.letters) {
      layout.letters.push_back({letter, pen * scale});
      layout.letters.back().letter.size *= scale;
      // Advances by the unshrunk `letter`, since `pen` is scaled only when it is stored.
      pen.x += setter.Advance(letter);
    }
    top -= line.size * kLineHeight;
  }
  return layout;
}

}  // namespace lunora::inline engine
