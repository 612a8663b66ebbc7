/*
 * Builds the sprite objects that lie on a cell as block layers or obstacles, and animates how they
 * spread and break. One table, looked up by square kind, gives the name, sprite, sorting and
 * debris colour, so building and breaking agree on a kind's look. A broken layer leaves pooled
 * debris on its cell, while the layer object itself is destroyed at once or after a tumble.
 */
#include "match3/board/layer_view.h"

#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/pool.h"
#include "match3/board/board_templates.h"
#include "match3/board/feedback.h"
#include "match3/effects/looks/effect_parts.h"

namespace lunora::match3 {
namespace {

constexpr float kGrowSeconds = 0.35f;
constexpr float kDebrisSeconds = 1;
constexpr float kTumbleSeconds = 1.5f;
constexpr float kGravity = 14;

struct LayerLook {
  const char* name;
  const char* sprite;
  Sorting sorting;
  unsigned debrisColor;
};

// Kinds without a case of their own get the plain block look. The debris colour is 0 for the
// undestroyable kind, which Square refuses to break, and for the double block, which Square
// records as a plain block before it can be hit.
LayerLook LookOf(SquareTypes kind) {
  switch (kind) {
    case SquareTypes::WIREBLOCK:
      return {"WireBlock", "Board/wire_block", BoardSorting::kObstacle, 0xc9d2e6};
    case SquareTypes::SOLIDBLOCK:
      return {"SolidBlock", "Board/solid_block", BoardSorting::kObstacle, 0xe0a05c};
    case SquareTypes::UNDESTROYABLE:
      return {"Undestroyable", "Board/undestroyable", BoardSorting::kObstacle, 0};
    case SquareTypes::THRIVING:
      return {"Thriving", "Board/thriving", BoardSorting::kObstacle, 0x6fbf4a};
    case SquareTypes::DOUBLEBLOCK:
      return {"DoubleBlock", "Board/double_block", BoardSorting::kUpperBlock, 0};
    default:
      return {"Block", "Board/block", BoardSorting::kBlock, 0xcdeeff};
  }
}

void Tumble(GameObject& layer) {
  layer.Get<SpriteRenderer>()->sorting = BoardSorting::kDebris;
  const Vec2 velocity{Scatter(-2.5f, 2.5f), Scatter(3, 4.5f)};
  Tweens::Value(layer, 0, kTumbleSeconds, kTumbleSeconds, [&layer, velocity](float time) {
    // Thrown upwards and pulled back by gravity: with an upward speed of 4, the layer is at 4 *
    // 0.5 - 14 * 0.25 / 2 = 0.25 above its start after half a second.
    layer.position = velocity * time - Vec2(0, kGravity * time * time / 2);
    layer.rotation = -velocity.x * time * 160;
    // The clamp keeps the layer fully opaque until about 0.57 s (2 / 3.5) and makes it invisible
    // from about 0.86 s, well before it is destroyed at 1.5 s.
    layer.opacity = std::clamp(3 - 3.5f * time, 0.f, 1.f);
  }).With(Ease::Linear);
  layer.Destroy(kTumbleSeconds);
}

}  // namespace

GameObject& BuildLayer(GameObject& cell, SquareTypes kind) {
  const LayerLook look = LookOf(kind);
  GameObject& layer = cell.AddChild(look.name);
  layer.Add<SpriteRenderer>(Resources::LoadSprite(look.sprite), look.sorting);
  return layer;
}

void GrowLayer(GameObject& layer) {
  layer.scale = Vec2(0.3f);
  Tweens::Scale(layer, 1, kGrowSeconds).With(Ease::OutBack);
}

void BreakLayer(GameObject& layer, SquareTypes kind) {
  // The debris hangs on the cell and not on the layer, since the layer may be destroyed in this
  // very call.
  GameObject* debris = Pool::Spawn(BoardTemplates::kDebris, *layer.Parent());
  debris->GetInChildren<ParticleSystem>()->color = Rgb(LookOf(kind).debrisColor);
  Pool::Despawn(*debris, kDebrisSeconds);
  if (kind == SquareTypes::BLOCK) return layer.Destroy();
  Tumble(layer);
}

void BuildDebris(GameObject& object) {
  looks::Shards(object, "splinter", 7);
}

}  // namespace lunora::match3
