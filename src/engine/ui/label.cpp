#include "engine/ui/label.h"

#include <span>

#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace lunora::inline engine {
namespace {

/// An outline sits this far below its letter, in outline widths, and so reads as a shadow too.
constexpr float kOutlineDrop = 0.3f;

}  // namespace

/// A layout and what it was made from; the fields may change at any time, so they are compared.
struct Label::Cache {
  std::string text;
  TextStyle style;
  bool richText;
  Vec2 bounds;
  TextLayout layout;
};

Vec2 Label::TextSize() const {
  return Layout(Object().Size()).size;
}

Rect Label::LettersRect() const {
  const Rect rect = Object().LocalRect();
  const Vec2 size = glm::min(TextSize(), rect.Size());
  const Vec2 corner = rect.min + (rect.Size() - size) * style.align;
  return {corner, corner + size};
}

const TextLayout& Label::Layout(Vec2 bounds) const {
  if (!cache_ || cache_->text != text || cache_->style != style || cache_->richText != richText ||
      cache_->bounds != bounds) {
    const auto letters = richText ? ParseRichText(text, style.size) : PlainText(text, style.size);
    cache_ = std::make_shared<Cache>(Cache{
        text, style, richText, bounds, LayOutText(letters, style, bounds, Service<Typeface>())});
  }
  return cache_->layout;
}

SpritePtr Label::InlineSprite(const std::string& name) const {
  const SpritePtr own = findSprite ? findSprite(name) : nullptr;
  return own ? own : Resources::LoadSprite("Icons/" + name);
}

void Label::Draw(Painter& painter) const {
  if (text.empty()) return;
  const Rect& area = painter.Area();
  const TextLayout& layout = Layout(area.Size());
  const Vec2 corner = area.min + (area.Size() - layout.size) * style.align + Vec2(0, layout.size.y);
  std::span letters = layout.letters;
  if (visibleCharacters >= 0)
    letters = letters.first(std::min<std::size_t>(visibleCharacters, letters.size()));

  // Glyphs are made for the size that the text has at rest, not for each step of a tween.
  const float pixelsPerUnit = Screen::CanvasScale();
  GlyphCache& glyphs = Service<GlyphCache>();
  const auto paint = [&](const TextLayout::Placed& placed, float outline, Color ink) {
    const float size = placed.letter.size;
    const auto& glyph = glyphs.Get(placed.letter.character, size * pixelsPerUnit, outline);
    const Vec2 pen = corner + placed.pen - Vec2(0, outline * size * kOutlineDrop);
    if (!glyph.texture) return;
    painter.PaintQuad(*this, glyph.texture, glyph.uv,
                      {pen + glyph.quad.min * size, pen + glyph.quad.max * size}, ink);
  };

  // Every outline goes down first, or it would eat into the letter before it.
  for (const auto& placed : letters) {
    if (style.outline > 0 && placed.letter.sprite.empty())
      paint(placed, style.outline, style.outlineColor);
  }
  for (const auto& placed : letters) {
    const Letter& letter = placed.letter;
    if (letter.sprite.empty()) {
      paint(placed, 0, letter.color.value_or(style.color));
    } else if (const SpritePtr sprite = InlineSprite(letter.sprite)) {
      const Vec2 middle = Vec2(TextLayout::kSpriteSize / 2, TextLayout::kMidline) * letter.size;
      const Vec2 shape = sprite->pixelSize / std::max(sprite->pixelSize.x, sprite->pixelSize.y);
      painter.Paint(*this, *sprite,
                    Rect::Around(corner + placed.pen + middle,
                                 shape * (TextLayout::kSpriteSize * letter.size)));
    }
  }
}

}  // namespace lunora::inline engine
