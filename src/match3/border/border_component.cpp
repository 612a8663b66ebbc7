/*
 * Turns one facing of a frame cell into sprites. A side needs a real cell straight ahead and gets
 * one turned edge, while a corner follows ChooseCorner for its sprite, turn and mirroring. Setup
 * returns false before it has added any renderer, so the caller can drop the piece.
 */
#include "match3/border/border_component.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "foundation/frame/sorting_layers.h"

namespace lunora::match3 {
namespace {

constexpr char kFolder[] = "Board/Frame/";
constexpr Sorting kBelowTiles{SortingLayer::Default, -2};

SpriteRenderer& Show(GameObject& object, std::string_view sprite) {
  return object.Add<SpriteRenderer>(Resources::LoadSprite(kFolder + std::string(sprite)),
                                    kBelowTiles);
}

}  // namespace

bool BorderComponent::Setup(std::span<const Offset> offsets) {
  const Offset facing{x, y};
  if (IsSide()) {
    if (std::ranges::find(offsets, facing) == offsets.end()) return false;
    Object().rotation = SideDegrees(facing);
    Show(Object(), "edge");
    return true;
  }

  const CornerLook look = ChooseCorner(facing, offsets);
  if (look.sprite.empty()) return false;
  Object().rotation = look.degrees;
  Object().scale.y = look.mirrored ? -1 : 1;
  if (look.sprite == CellType::INNER) {
    ActiveInner();
    return true;
  }
  Show(Object(), look.sprite);
  // What is left here is SIDE or CORNER_SIDE, the straight sprites that carry grain. The outer
  // bend goes without.
  if (look.sprite != CellType::CORNER) Flip(look.flipped);
  return true;
}

void BorderComponent::ActiveInner() {
  Show(Object().AddChild("inner"), CellType::INNER);
}

void BorderComponent::Flip(bool flipped) {
  Show(Object().AddChild(flipped ? "sideL" : "sideR"), "grain").flipX = flipped;
}

}  // namespace lunora::match3
