/*
 * Assembles a visitor from a navigation agent, a shadow, two skeletons and a gift button. The
 * parts hang under a scaled child, so the root keeps world units for walking and sorting.
 */
#include <fmt/format.h>

#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"
#include "home/room/room_sorting.h"
#include "home/visitors/npc.h"
#include "home/visitors/npc_reward_button.h"

namespace lunora::home {
namespace {

Skeleton& AddSide(GameObject& figure, std::string_view side, std::string_view kind) {
  auto& skeleton = figure.AddChild(std::string(side)).Add<Skeleton>();
  // For "front" and "bear" this loads Skeletons/visitor_front.json with sprites from
  // Visitors/bear/, so the kinds share their skeletons and differ in pictures.
  skeleton.Load(fmt::format("Skeletons/visitor_{}.json", side), fmt::format("Visitors/{}/", kind),
                "a");
  return skeleton;
}

/// A gift in a speech bubble over the visitor's head.
GameObject& AddGift(GameObject& parent) {
  GameObject& gift = parent.AddChild("btnClaimNpcReward", Place::At({0, 295}, {170, 170}));
  // Stays hidden until NPC::HaveReward shows it.
  gift.SetActive(false);
  gift.Add<Canvas>(RoomSorting::kGifts);
  gift.Add<MyButton>().onClick.Connect(gift.Add<NpcRewardButton>(), &NpcRewardButton::onClick);
  Kit::Picture(gift, "Bubble", "Visitors/bubble", Place::At({0, -8}));
  GameObject& icon =
      Kit::Picture(gift, "Icon", "Icons/gift", Place::At({0, 2}, {108, 108})).Object();
  icon.rotation = -8;
  // Swings from the -8 set above to 8 and back, 0.45 seconds each way.
  Tweens::Rotate(icon, 8, 0.45f).With(Ease::InOutSine).PingPong();
  return gift;
}

}  // namespace

void BuildNPC(GameObject& object, std::string_view kind) {
  auto& npc = object.Add<NPC>();
  npc.agent = object.Add<NavAgent>();
  npc.agent->speed = 1.4f;
  npc.depth = object.Add<Canvas>(RoomSorting::kVisitors);

  // Everything below is measured in its sprites' pixels.
  GameObject& pixels = object.AddChild("Pixels");
  // 100 pixels make one world unit, so the gift at 295 floats 2.95 units up.
  pixels.scale = Vec2(0.01f);
  Kit::Picture(pixels, "Shadow", "Visitors/shadow", Place::At({0, 2}));
  npc.figure = pixels.AddChild("figure");
  npc.front = AddSide(*npc.figure, "front", kind);
  npc.back = AddSide(*npc.figure, "back", kind);
  // Matches isFront_, which starts out true.
  npc.back->Object().SetActive(false);
  // Kept outside the figure, so that mirroring the figure does not flip the gift with it.
  npc.reward = AddGift(pixels);
}

}  // namespace lunora::home
