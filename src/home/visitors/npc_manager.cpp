/*
 * Sets up the garden and lays its path to suit the size of the room. BuildVisitors creates the
 * tilemaps, the manager and two routes; LayOutGarden then gives the routes their mesh, ends and
 * waving point. The routes share one path and walk it in opposite directions.
 */
#include "home/visitors/npc_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/pool.h"
#include "foundation/player/user_data_manager.h"
#include "home/room/room_sorting.h"
#include "home/room/room_trim.h"
#include "home/visitors/garden.h"

namespace lunora::home {
namespace {

constexpr int kMoonlitChapter = 2;
const Color kMoonlight = Rgb(0x93a2e8);
constexpr float kWaveSeconds = 2.2f;
/// Seconds between visitors; far from any common rhythm, so that the two ends seldom coincide.
constexpr int kLeftDelay = 11;
// 11 and 29 have no common factor, so two timers started together meet again only after 319
// seconds.
constexpr int kRightDelay = 29;

/// Sets the sprites "<name>_0" to "<name>_<variants - 1>" on `cells` in turn.
void Plant(Tilemap& tilemap, const std::vector<Cell>& cells, std::string_view name, int variants) {
  // The former layout may have used cells that the new list lacks.
  tilemap.ClearAllTiles();
  int count = 0;
  for (const Cell cell : cells) {
    tilemap.SetTile(cell, Resources::LoadSprite(fmt::format("{}_{}", name, count++ % variants)));
  }
}

}  // namespace

std::string_view NPCManager::GenerateNPC() const {
  return npcPrefabs[Random::Range(0, static_cast<int>(npcPrefabs.size()))];
}

void NPCManager::LayOutGarden(RoomSize room) {
  // Stores the new size and compares the old one in a single step. The first call always goes on,
  // because an empty optional equals no size.
  if (std::exchange(laidOutFor_, room) == room) return;
  // Visitors under way still hold the old mesh and destination, so they leave before the path
  // moves.
  Pool::DespawnChildren(Object());

  const Garden garden(room);
  Plant(*flagstones, garden.flagstones, "Palettes/Room/flagstones", 3);
  Plant(*shrubs, garden.shrubs, "Palettes/Room/shrub", 2);
  fromLeft->mesh = fromRight->mesh = std::make_shared<NavMesh>(kRoomGrid, garden.PathCells());
  fromLeft->startPoint = fromRight->endPoint = garden.leftEnd;
  fromLeft->endPoint = fromRight->startPoint = garden.rightEnd;
  fromLeft->actionPoints = fromRight->actionPoints = {{garden.viewpoint, kWaveSeconds}};
}

NPCManager& BuildVisitors(GameObject& scene) {
  GameObject& garden = scene.AddChild("Garden");
  // The manager gets an object of its own because LayOutGarden despawns all its children; routes
  // and tilemaps placed there would go too.
  auto& manager = garden.AddChild("NPCManager").Add<NPCManager>();
  manager.flagstones = AddTilemap(garden, "flagstones", RoomSorting::kGardenPath);
  manager.shrubs = AddTilemap(garden, "shrubs", RoomSorting::kShrubs);
  if (UserDataManager::Instance()->CurrentChapter() == kMoonlitChapter) {
    manager.flagstones->color = manager.shrubs->color = kMoonlight;
  }
  // The routes have no mesh yet, so LayOutGarden must run before the first delay is over.
  manager.fromLeft = garden.AddChild("fromLeft").Add<NPCRoute>();
  manager.fromLeft->spawnDelay = kLeftDelay;
  manager.fromRight = garden.AddChild("fromRight").Add<NPCRoute>();
  manager.fromRight->spawnDelay = kRightDelay;
  return manager;
}

}  // namespace lunora::home
