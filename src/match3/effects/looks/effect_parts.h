#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/clip.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "match3/board/board_templates.h"
#include "match3/effects/effect.h"

/// What the effects are put together from. Each function that takes a `parent` adds one child to
/// it; sizes and distances are in world units, times in seconds from the effect's start.
namespace lunora::match3::looks {

/// Parts of one kind share an order, so that a board full of effects is drawn in a few batches.
inline constexpr Sorting kLightOrder{SortingLayer::Default, 10};
inline constexpr Sorting kSmokeOrder{SortingLayer::Default, 12};
inline constexpr Sorting kShardOrder{SortingLayer::Default, 14};
inline constexpr Sorting kPropOrder{SortingLayer::Default, 16};
inline constexpr Sorting kSparkOrder{SortingLayer::Default, 18};
/// For what passes over the panels beside the board.
inline constexpr Sorting kOverPanels{SortingLayer::UI, 1};

inline const Color kGold = Rgb(0xffd45a);
inline const Color kFire = Rgb(0xff8a30);
inline const Color kCream = Rgb(0xfffbea);
inline const Color kSky = Rgb(0x7fd8ff);

/// The colours of the six plain pieces, in their order.
std::vector<Color> PieceColors();

void Register(Effect effect, Builder build);

/// The clip that `effect` plays each time it is shown.
Clip& Timeline(GameObject& effect);

/// A solid picture, by resource path.
GameObject& Prop(GameObject& parent, std::string_view sprite, Sorting sorting = kPropOrder);

/// One of the white effect sprites, shining in `color`.
GameObject& Light(GameObject& parent, std::string_view sprite, Color color);

/// The same painted on, so that it keeps its colour where many lights add up to white.
GameObject& Flare(GameObject& parent, std::string_view sprite, Color color);

/// Has `part` appear at `start`, rush out to `size` and fade within `seconds`.
void Bloom(Clip& clip, GameObject& part, float start, float seconds, float size);

/// Keys that swing `amount` to either side of `rest`, a swing every `step`, from `start` to `end`.
std::vector<Keyframe> Tremble(float rest, float amount, float start, float end, float step);

/// Particles of one effect sprite that fly out to about `reach` and slow down there.
ParticleSystem& Burst(GameObject& parent, std::string_view sprite, int count, float reach);
ParticleSystem& Sparks(GameObject& parent, int count, float reach, std::vector<Color> colors);
ParticleSystem& Smoke(GameObject& parent, int count, float reach);
/// Particles that are tossed up and fall.
ParticleSystem& Shards(GameObject& parent, std::string_view sprite, int count);

/// Makes `particles` a steady stream that stays behind its moving object.
ParticleSystem& Trail(ParticleSystem& particles, float perSecond);

/// Jolts the camera by `distance` at `start`.
void Jolt(Clip& clip, float start, float distance);

}  // namespace lunora::match3::looks
