#include <SDL_image.h>

#include "engine/render/sprite_renderer.h"
#include "foundation/util/alpha_groups.h"
#include "foundation/util/quill_helper.h"
#include "platform/sdl/texture_cache.h"
#include "support/engine_test.h"

namespace lunora {
namespace {

using Pictures = EngineTest;

TEST_F(Pictures, ACircleMaskClearsTheCornersOfACopy) {
  constexpr int kSide = 8;
  const auto file = folder.Path() / "square.png";
  const platform::SdlPtr<SDL_Surface> square(
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 0, SDL_PIXELFORMAT_RGB24));
  ASSERT_EQ(IMG_SavePNG(square.get(), file.c_str()), 0);
  const auto source = QuillHelper::LoadPNG(file);
  ASSERT_EQ(source->size, glm::ivec2(kSide));

  const auto round = platform::DecodeTexture(*QuillHelper::TextureCircleMask(*source, {4, 4}, 4));
  const auto* pixels = static_cast<const SDL_Color*>(round->pixels);
  EXPECT_EQ(pixels[0].a, 0);
  EXPECT_EQ(pixels[kSide / 2].a, 255);
  EXPECT_EQ(pixels[kSide * kSide - 1].a, 0);
}

TEST_F(Pictures, AGroupSetsTheAlphaOfWhatWasActiveAtItsStart) {
  Ref<SpriteRenderer> shown, hidden;
  LoadScene([&](GameObject& scene) {
    GameObject& group = scene.AddChild("group");
    group.Add<SpriteGroup>().alpha = 0.25f;
    shown = group.AddChild("shown").Add<SpriteRenderer>();
    shown->color = {1, 0, 0, 0.5f};
    hidden = group.AddChild("hidden").Add<SpriteRenderer>();
    hidden->Object().SetActive(false);
  });
  Run(0.1);
  EXPECT_EQ(shown->color, Color(1, 0, 0, 0.25f));
  EXPECT_EQ(hidden->color.a, 1);
}

}  // namespace
}  // namespace lunora
