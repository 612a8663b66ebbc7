/*
 * Chooses the pictures that depend on the level in play. The backdrop is picked once, when its
 * object starts, while the limit's picture is chosen anew at each `OnLevelLoaded` that comes while
 * its object is enabled.
 */
#include "match3/hud/level_pictures.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "foundation/kit/kit.h"
#include "match3/level/level_events.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {

// With 20 levels each and three pictures, level 20 gives 0, level 21 gives 1, and level 61 gives
// 3, held to 2. `pictures` must be at least 1, or the clamp's bounds cross.
int BackgroundIndex(int level, int levelsEach, int pictures) {
  return std::clamp((level - 1) / levelsEach, 0, pictures - 1);
}

void Background::Start() {
  const Ref<LevelManager> level = LevelManager::Instance();
  if (!level || pictures.empty()) return;
  const int index = BackgroundIndex(level->currentLevel, changeBackgoundEveryLevels,
                                    static_cast<int>(pictures.size()));
  Object().Get<Image>()->sprite = Resources::LoadSprite(pictures[static_cast<std::size_t>(index)]);
}

GameObject& AddLevelBackdrop(GameObject& parent, std::string name) {
  GameObject& backdrop = Kit::Backdrop(parent, std::move(name), "").Object();
  backdrop.Add<Background>().pictures = {"LevelBackdrop/meadow", "LevelBackdrop/seaside",
                                         "LevelBackdrop/moonlight"};
  return backdrop;
}

void MovesLabel::Reset() {
  Object().Get<Image>()->sprite = sprites[LevelManager::THIS().limitType == LIMIT::TIME ? 1 : 0];
}

void MovesLabel::OnEnable() {
  levelLoaded_ = Service<LevelEvents>().OnLevelLoaded.Connect([this] { Reset(); });
}

}  // namespace lunora::match3
