#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/grid/tilemap.h"
#include "foundation/frame/singleton.h"
#include "home/room/room_size.h"
#include "home/visitors/npc_route.h"

namespace lunora::home {

/// The garden in front of the house and those who walk through it. Its object's children are the
/// visitors that are under way.
class NPCManager : public Singleton<NPCManager> {
 public:
  static constexpr std::string_view kBear = "Prefabs/Visitors/Bear";
  static constexpr std::string_view kFox = "Prefabs/Visitors/Fox";

  /// Along the path from the left, and from the right.
  Ref<NPCRoute> fromLeft, fromRight;
  std::vector<std::string_view> npcPrefabs{kBear, kFox};
  Ref<Tilemap> flagstones, shrubs;

  /// The template of a visitor, at random.
  std::string_view GenerateNPC() const;

  /// Lays the path around a room of that size. If it has to move, whoever was on it goes home.
  void LayOutGarden(RoomSize room);

 private:
  std::optional<RoomSize> laidOutFor_;
};

NPCManager& BuildVisitors(GameObject& scene);

}  // namespace lunora::home
