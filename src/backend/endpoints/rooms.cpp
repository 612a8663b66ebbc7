/*
 * Keeps one row for the room of each opened chapter. CreatePlayer adds room 0 through AddRoom,
 * CreateRoom adds the later ones in order, and GrowRoom enlarges one up to the configured side.
 */
#include "backend/endpoints/endpoints.h"

namespace lunora::backend {
namespace {

constexpr int kNewWallHeight = 10;

}  // namespace

void AddRoom(const Call& call, const std::string& userId, int chapterId) {
  const int side = call.configuration.firstRoomSide;
  call.db.Run("INSERT INTO rooms VALUES (?, ?, ?, ?, ?)", userId, chapterId, side, side,
              kNewWallHeight);
}

Json RoomsOf(const Call& call) {
  return call.db.Rows("SELECT * FROM rooms WHERE userId = ? ORDER BY chapterId", call.userId);
}

/// The game uploads its record before it asks, so the level here is the one that opened the
/// chapter.
Json CreateRoom(const Call& call) {
  const int chapterId = call.Body().Int("chapterId");
  if (chapterId >= call.configuration.chapters) {
    throw ApiError(Status::BadRequest, "There is no such chapter");
  }
  // Chapters count from 0 without gaps, so the number of rooms is the next chapterId: with rooms 0
  // and 1, only 2 passes. This also refuses a room that exists already.
  if (chapterId != std::ssize(RoomsOf(call))) {
    throw ApiError(Status::Conflict, "Rooms are opened in order");
  }
  const int level =
      call.db.Row("SELECT level FROM players WHERE userId = ?", call.userId).at("level");
  // If a chapter has 10 levels, chapter 2 needs level 21; level 20 is still refused.
  if (level <= chapterId * call.configuration.levelsPerChapter) {
    throw ApiError(Status::Forbidden, "The player's level has not opened this chapter");
  }
  AddRoom(call, call.userId, chapterId);
  // RoomsOf sorts by chapterId, so the last row is the new room.
  return RoomsOf(call).back();
}

/// The sizes in the request say by how much the room grows.
Json GrowRoom(const Call& call) {
  const Fields body = call.Body();
  const int chapterId = body.Int("chapterId");
  Json room = call.db.Row(
      "UPDATE rooms SET floorWidth = floorWidth + ?, floorHeight = floorHeight + ?, "
      "wallHeight = wallHeight + ? WHERE userId = ? AND chapterId = ? RETURNING *",
      body.Int("floorWidth", 0), body.Int("floorHeight", 0), body.Int("wallHeight", 0), call.userId,
      chapterId);
  if (room.is_null()) throw ApiError(Status::NotFound, "There is no such room");
  for (const char* side : {"floorWidth", "floorHeight", "wallHeight"}) {
    // The bound is on the result, not on the growth: with a largest side of 28, 26 + 2 passes and
    // 26 + 3 does not.
    if (room.at(side) > call.configuration.largestRoomSide)
      throw ApiError(Status::Conflict, "The room cannot grow further");
  }
  return room;
}

}  // namespace lunora::backend
