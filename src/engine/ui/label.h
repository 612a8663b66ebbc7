#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

namespace lunora::inline engine {

struct TextLayout;

/// Draws text in its object's rectangle; a side of length 0 sets no bound. In the world, scale its
/// object down (by 0.01, say) and keep the font size at what it would be on a canvas.
///
/// Rich text knows `<size=48>`, `<size=150%>`, `<color=#rrggbb>`, their closing tags, `<br>`, and
/// `<sprite name="coin">` for the sprite "Icons/coin" (`<sprite index=0>` is "Icons/index_0").
class Label : public Graphic {
 public:
  Label() = default;
  Label(std::string shown, const TextStyle& styled) : text(std::move(shown)), style(styled) {}

  std::string text;
  TextStyle style;
  /// Turn it off for text that players wrote.
  bool richText = true;
  /// Shows only this many characters, each where it stands in the whole text; negative for all.
  int visibleCharacters = -1;
  /// Is asked for an inline sprite first; null from it means one of "Icons/".
  std::function<SpritePtr(const std::string& name)> findSprite;

  /// The size that the text takes as it is set now.
  Vec2 TextSize() const;
  /// Where its letters stand within its object's rectangle, in the object's coordinates.
  Rect LettersRect() const;

 private:
  struct Cache;

  void Draw(Painter& painter) const override;
  SpritePtr InlineSprite(const std::string& name) const;
  const TextLayout& Layout(Vec2 bounds) const;

  mutable std::shared_ptr<const Cache> cache_;
};

}  // namespace lunora::inline engine
