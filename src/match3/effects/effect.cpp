/*
 * Turns an effect into the path of its template, by using its value as an index into a table of
 * names. Registering and spawning both go through this path, which is how a builder and a later
 * request for its effect meet.
 */
#include "match3/effects/effect.h"

#include <fmt/core.h>

#include <array>

#include "foundation/frame/game_paths.h"

namespace lunora::match3 {
namespace {

// The order must follow the enumerators of Effect, since the position is the key. A name put in
// the wrong place makes effects show each other's looks.
constexpr std::array kNames = {"VFX_Game_Normal_Heart",
                               "VFX_Game_Normal_Cube",
                               "VFX_Game_Normal_Diamond",
                               "VFX_Game_Normal_Yarn",
                               "VFX_Game_Normal_GreenLeaf",
                               "VFX_Game_Normal_Triangle",
                               "CircleExpl",
                               "Spin_Match_Glow",
                               "Firework",
                               "VFX_Game_Bomb",
                               "VFX_Game_Roller",
                               "Bomb_Fuse_Eff",
                               "VFX_Game_Laser_End",
                               "Laser_Lightning_VFX00",
                               "Laser_Start_VFX",
                               "Spinning",
                               "RollerExpand",
                               "VFX_Game_Beam_Flash",
                               "VFX_Game_Hammer",
                               "VFX_Game_Magnet",
                               "MotionBlur",
                               "VFX_Magic_Wand",
                               "VFX_Game_Cart",
                               "VFX_Game_Win_Trail",
                               "VFX_Game_Trail_Glow",
                               "VFX_Game_Item_Explode",
                               "VFX_Game_Merge",
                               "Electric_01",
                               "VFX_Game_Merge_Grid",
                               "VFX_Game_Shuffle_Item"};
// Stops the build when a name is missing or surplus, as long as this enumerator stays the last. It
// compares the count alone, so two swapped names would pass.
static_assert(kNames.size() == static_cast<std::size_t>(Effect::VFX_Game_Shuffle_Item) + 1);

}  // namespace

// An index outside the table makes `at` throw.
std::string EffectPath(Effect effect) {
  return fmt::format(GamePaths::PATH_EFFECTS, kNames.at(static_cast<std::size_t>(effect)));
}

}  // namespace lunora::match3
