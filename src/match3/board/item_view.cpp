/*
 * Builds the piece and time bonus objects and defines their clips. A clip is a list of poses,
 * which `DefinePoses` turns into one animated number, the position in that list. The clips move
 * only the child picture, so they do not disturb the falling of the object itself. Other code
 * starts them by name, and "appear" reports back through `SetAppeared`.
 */
#include "match3/board/item_view.h"

#include "engine/input/collider.h"
#include "engine/resources/resources.h"
#include "match3/board/board_templates.h"
#include "match3/board/item.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {
namespace {

/// How far a piece's foot is below its middle, in its own units.
constexpr float kFoot = 0.6f;

/// Only bombs have this clip; the other pieces keep still.
constexpr char kBombIdle[] = "package_idle";

/// One moment of a piece's clip.
struct Pose {
  float time;
  // The defaults are the pose at rest, so `{0.36f}` means full size and upright at that time.
  float size = 1;
  /// Above 0 it is pressed flat on its foot; below 0 it is drawn out.
  float squash = 0;
  float tilt = 0;
};

/// Every clip sets the whole pose, so that none inherits a half-finished one.
Clip& DefinePoses(Animator& animator, std::string name, GameObject& picture,
                  std::vector<Pose> poses) {
  std::vector<Keyframe> keys;
  keys.reserve(poses.size());
  // Each key's value is the number of its pose, so a value of 1.25 lies a quarter of the way from
  // pose 1 to pose 2. This has to come before `poses` is moved into the closure.
  for (const Pose& pose : poses) keys.push_back({pose.time, static_cast<float>(keys.size())});
  const auto apply = [&picture, poses = std::move(poses)](float index) {
    const Pose& from = poses[static_cast<std::size_t>(index)];
    // At the last pose there is no next one, so it blends with itself.
    const Pose& to = poses[std::min(static_cast<std::size_t>(index) + 1, poses.size() - 1)];
    const float blend = glm::fract(index);
    const float squash = Lerp(from.squash, to.squash, blend);
    picture.scale = Vec2(1 + squash, 1 - squash) * Lerp(from.size, to.size, blend);
    // Keeps the foot in place. At full size a squash of 0.2 makes the height 0.8, which puts the
    // foot 0.48 below the middle; moving down by 0.12 restores 0.6.
    picture.position.y = -squash * kFoot;
    picture.rotation = Lerp(from.tilt, to.tilt, blend);
  };
  return animator.Define(std::move(name)).Animate(apply, std::move(keys));
}

void DefineClips(Item& item, GameObject& picture) {
  const auto define = [&](std::string name, std::vector<Pose> poses) -> Clip& {
    return DefinePoses(*item.anim, std::move(name), picture, std::move(poses)).Then(kBombIdle);
  };
  define("rest", {{0}});
  // The event comes almost at once, while the picture is still near 0.4 of its size, so the sprite
  // changes before it pops up.
  define("appear", {{0, 0.4f}, {0.14f, 1.4f}, {0.26f, 0.92f}, {0.36f}}).At(0.01f, [&item] {
    item.SetAppeared();
  });
  define("stop",
         {{0, 1, -0.08f}, {0.06f, 1, 0.2f}, {0.16f, 1, -0.09f}, {0.25f, 1, 0.03f}, {0.32f}});
  define("tip", {{0},
                 {0.2f, 1.18f, 0, 7},
                 {0.4f, 1, 0.06f},
                 {0.6f, 1.18f, 0, -7},
                 {0.8f, 1, 0.06f},
                 {0.95f}});
  // The upright pose from 0.95 to 2 is a pause before the next swing.
  define("swing", {{0}, {0.25f, 1, 0, 12}, {0.7f, 1, 0, -12}, {0.95f}, {2}}).Loop();
  define("charge", {{0}, {0.15f, 0.85f, 0.1f}, {0.35f, 1.2f, 0, 10}, {0.5f, 1.25f}}).Then("");
  // Shrinks to nothing by 0.11, about as long as `IEBurst` waits.
  define("destroy", {{0}, {0.03f, 1.2f}, {0.11f, 0}}).Then("");
}

}  // namespace

void BuildItem(GameObject& object) {
  object.tag = "Item";
  object.scale = Vec2(kPieceScale);
  const LevelManager& level = LevelManager::THIS();
  // The object is scaled down, so the box is enlarged by the same factor and covers exactly one
  // cell: 0.9 becomes 1.5, and 1.5 times 0.6 is 0.9 again.
  const Vec2 cell = Vec2(level.squareWidth, level.squareHeight) / kPieceScale;
  object.Add<Collider>().SetBox(Rect::Around({}, cell));

  GameObject& picture = object.AddChild("Sprite");
  Item& item = object.Add<Item>();
  item.sprRenderer = picture.Add<SpriteRenderer>(nullptr, BoardSorting::kPiece);
  item.anim = object.Add<Animator>();
  // Comes last, because the clips need `anim` and the picture.
  DefineClips(item, picture);
}

// Defined only when a piece becomes a paint bomb, in `TakeNextType`. The other clips already lead
// on to this name.
void AddBombIdle(Item& bomb) {
  DefinePoses(*bomb.anim, kBombIdle, bomb.sprRenderer->Object(), {{0}, {0.45f, 1.07f}, {0.9f}})
      .Loop();
}

void BuildTimeBonus(GameObject& object) {
  object.scale = Vec2(2);
  GameObject& tag = object.AddChild("Sprite");
  tag.Add<SpriteRenderer>(Resources::LoadSprite("Pieces/time_bonus"), BoardSorting::kDebris);
  // The clip waits for `CollectTimeBonus` to play it. It ends at 1, the time after which the tag
  // is destroyed there.
  object.Add<Animator>()
      .Define("5secfly")
      .Animate(tag, Property::Y, {{0, 0}, {1, 1.2f, Ease::OutCubic}})
      .Animate(tag, Property::Scale, {{0, 1}, {0.25f, 1.8f, Ease::OutBack}})
      .Animate(tag, Property::Opacity, {{0.6f, 1}, {1, 0}});
}

}  // namespace lunora::match3
