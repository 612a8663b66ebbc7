/*
 * Checks how marked-up text becomes letters and how those are laid out within bounds. Set parses
 * and lays out a string, and Spell turns the result back into a short string, so that a case can
 * state its line breaks, sprites and cut-off text in one literal. Sizes and colours, which Spell
 * does not show, are checked on the letters themselves.
 */
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace lunora {
namespace {

/// The letters, with an inline sprite as * and a new line as /.
std::string Spell(const TextLayout& layout) {
  std::u32string text;
  const TextLayout::Placed* last = nullptr;
  for (const auto& placed : layout.letters) {
    // A line break leaves no letter of its own, so it is recognised by the pen's change of height.
    if (last && placed.pen.y != last->pen.y) text += U'/';
    text += placed.letter.sprite.empty() ? placed.letter.character : U'*';
    last = &placed;
  }
  return EncodeUtf8(text);
}

TextLayout Set(std::string_view text, const TextStyle& style, Vec2 bounds) {
  BlockTypeface typeface;
  return LayOutText(ParseRichText(text, style.size), style, bounds, typeface);
}

TEST(Text, TagsVanishAndAnythingElseStays) {
  // Stray closing tags vanish, but tags with an unusable value stay as text. Bytes that are not
  // UTF-8 become replacement characters: \xff\xc0\x80 gives two, the cut-off \xe2\x82 one.
  const std::pair<const char*, const char*> cases[] = {
      {"<sprite name=\"coin\">5<br>x", "*5/x"},
      {"</size></color><size=50%>a", "a"},
      {"1 < 2 <size=9>> 0", "1 < 2 > 0"},
      {"<size=big><color=#12>a<size=nan", "<size=big><color=#12>a<size=nan"},
      {"é€𝄞 \xff\xc0\x80 \xe2\x82", "é€𝄞 �� �"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Spell(Set(text, {}, Vec2(0))), shown);
}

TEST(Text, TagsNest) {
  const auto letters =
      ParseRichText("<size=20><color=#ff0000>a<size=200%>b</size></color>c</size>d", 30);
  std::vector<float> sizes;
  for (const Letter& letter : letters) sizes.push_back(letter.size);
  // A percentage refers to the base size 30, not to the enclosing tag's 20, so "b" is 60. Closing
  // a tag brings back the size around it.
  EXPECT_THAT(sizes, testing::ElementsAre(20, 60, 20, 30));
  EXPECT_EQ(letters[1].color, Rgb(0xff0000));
  EXPECT_FALSE(letters[2].color);
}

TEST(Text, WhatDoesNotFitWrapsThenShrinksThenEndsInAnEllipsis) {
  const TextStyle plain{.size = 20, .minScale = 0.5f};
  struct Case {
    TextStyle style;
    Vec2 bounds;
    const char* shown;
    bool shrunk;
    const char* text = "one two three";
  };
  // Thirteen letters fit a width of 130 as they are and 75 once shrunk; at 40 even the smallest
  // scale is too wide, so the end is cut. A hyphen inside a word allows a break after it, but a
  // leading one stays with its word, and "-jack" shrinks instead.
  const Case cases[] = {
      {plain, {130, 24}, "one two three", false},
      {plain.Wrapped(), {75, 48}, "one two/three", false},
      {plain, {75, 48}, "one two three", true},
      {plain, {40, 48}, "one two…", true},
      {plain.Wrapped(), {25, 24}, "one/two…", true},
      {plain.Wrapped(), {85, 48}, "jack-o'-/lantern", false, "jack-o'-lantern"},
      {plain.Wrapped(), {30, 48}, "-jack", true, "-jack"},
  };
  for (const Case& it : cases) {
    const TextLayout layout = Set(it.text, it.style, it.bounds);
    EXPECT_EQ(Spell(layout), it.shown);
    // The first letter stands for the whole text, since these cases have no size tags.
    EXPECT_EQ(layout.letters[0].letter.size < plain.size, it.shrunk) << it.shown;
    EXPECT_LE(layout.size.x, it.bounds.x) << it.shown;
  }
}

}  // namespace
}  // namespace lunora
