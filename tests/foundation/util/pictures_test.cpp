/*
 * Checks two ways in which a picture gets its transparency: a circular mask laid on a copy of a
 * loaded PNG, and a sprite group that sets its sprites' alpha once the scene runs.
 */
#include <SDL_image.h>

#include "engine/render/sprite_renderer.h"
#include "foundation/util/alpha_groups.h"
#include "foundation/util/quill_helper.h"
#include "platform/sdl/sdl_handle.h"
#include "platform/sdl/texture_decoder.h"
#include "support/engine_test.h"

namespace lunora {
namespace {

using Pictures = EngineTest;

TEST_F(Pictures, ACircleMaskClearsTheCornersOfACopy) {
  constexpr int kSide = 8;
  const auto file = folder.Path() / "square.png";
  // RGB24 has no alpha channel, so the zeros found later can come only from the mask.
  const platform::SdlPtr<SDL_Surface> square(
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 0, SDL_PIXELFORMAT_RGB24));
  ASSERT_EQ(IMG_SavePNG(square.get(), file.c_str()), 0);
  const auto source = QuillHelper::LoadPNG(file);
  ASSERT_EQ(source->size, glm::ivec2(kSide));

  std::vector<int> alphas;
  platform::DecodeTexture(*QuillHelper::TextureCircleMask(*source, {4, 4}, 4),
                          [&](int, int, auto pixels) {
                            for (std::size_t i = 3; i < pixels.size(); i += 4)
                              alphas.push_back(pixels[i]);
                          });
  EXPECT_EQ(alphas.at(0), 0);
  // Index 4 is column 4 of the first row, exactly the radius away from {4, 4}, so the rim still
  // counts as inside. Index 63 is (7, 7), about 4.24 away, and is cleared.
  EXPECT_EQ(alphas.at(kSide / 2), 255);
  EXPECT_EQ(alphas.at(kSide * kSide - 1), 0);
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
  // The group's 0.25 replaces the sprite's own 0.5; multiplying the two would give 0.125.
  EXPECT_EQ(shown->color, Color(1, 0, 0, 0.25f));
  EXPECT_EQ(hidden->color.a, 1);
}

}  // namespace
}  // namespace lunora
