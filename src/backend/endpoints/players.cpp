/*
 * Creates players and keeps what the game uploads about them: the record, the item counts and the
 * furniture, which is one JSON text in the player's row. The game does the reckoning, so an upload
 * replaces what is stored, and GetPlayer gathers it all, with the rooms, into one reply. New
 * players and furniture ask the store for room before they write.
 */
#include <fmt/format.h>

#include "backend/endpoints/endpoints.h"
#include "backend/endpoints/limits.h"
#include "backend/support/crypto.h"

namespace lunora::backend {
namespace {

constexpr std::size_t kUserIdLength = 20;
constexpr int kFirstGuestNumber = 1001;
constexpr int kMaxItemType = 15;
/// What a new player takes with all that it may keep besides its furniture: its rooms, items,
/// scores and tokens, with room to spare.
constexpr std::int64_t kNewPlayerBytes = 16 << 10;

/// Only the known keys are kept. Ids are not checked against the catalogue: a piece that has left
/// it must not cost the player the whole upload.
Json ReadPiece(const Fields& piece) {
  using namespace limits;
  return {{"furnitureId", piece.Text("furnitureId", kLongestPieceId)},
          {"idUserFurniture", piece.Text("idUserFurniture", kLongestPieceId)},
          {"position", piece.Text("position", kLongestCell)},
          {"currentColor", piece.Text("currentColor", kLongestWord)},
          {"currentRotation", piece.Int("currentRotation")},
          {"isPlaced", piece.Flag("isPlaced")},
          {"wallDirection", piece.Text("wallDirection", kLongestWord)},
          {"chapterId", piece.Int("chapterId")}};
}

}  // namespace

// Both refusals come before the first write, so a refused call leaves no player behind. The store
// is asked first, so that a full server does not use up one of the client's turns.
std::string CreatePlayer(const Call& call, const std::string& device) {
  call.store.Reserve(kNewPlayerBytes, "The server is full, so it takes no new players for now");
  if (!call.newPlayers.Take(call.request.client, call.now)) {
    throw ApiError(Status::TooManyRequests,
                   "Too many new players come from this address; try again in a minute");
  }
  std::string userId = RandomText(kUserIdLength);
  // Counted before the insert: the first player becomes Guest 1001, the third Guest 1003.
  const int earlierPlayers = call.db.Row("SELECT count(*) AS count FROM players").at("count");
  call.db.Run("INSERT INTO players (userId, device, nameDisplay) VALUES (?, ?, ?)", userId, device,
              fmt::format("Guest {}", kFirstGuestNumber + earlierPlayers));
  AddRoom(call, userId, 0);
  AddItems(call.db, userId, call.configuration.startingItems);
  return userId;
}

// Adds to what the player holds, where UpdateItems replaces it. With 5 held and 3 added the row
// says 8; a sum above kMaxInt is stored as kMaxInt, so the count still fits an int.
void AddItems(Database& db, const std::string& userId, const std::vector<Item>& items) {
  for (const Item& item : items) {
    db.Run(
        "INSERT INTO items VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET quantity = min(quantity + excluded.quantity, ?)",
        userId, item.typePlay, item.typeItem, item.quantity, kMaxInt);
  }
}

Json GetPlayer(const Call& call) {
  CloseEndedBoards(call);
  Json player = call.db.Row(
      "SELECT device, userId, nameDisplay, exp, level, gold, star, liveFullAt, lastUserFurnID, "
      "furniture FROM players WHERE userId = ?",
      call.userId);
  // The column holds the text that UpdateFurniture dumped. Parsing it puts JSON into the reply
  // instead of a string with JSON inside.
  player["furniture"] = Json::parse(player.at("furniture").get<std::string>());
  player["unlimited"] = call.db.Row(
      "SELECT unlimitedLives AS lives, unlimitedRocket AS rocket, unlimitedBomb AS bomb, "
      "unlimitedRainbow AS rainbow FROM players WHERE userId = ?",
      call.userId);
  player["items"] = call.db.Rows(
      "SELECT typePlay, typeItem, quantity FROM items WHERE userId = ? ORDER BY 1, 2", call.userId);
  player["rooms"] = RoomsOf(call);
  return player;
}

Json UpdatePlayer(const Call& call) {
  const Fields body = call.Body();
  const Fields unlimited = body.Object("unlimited");
  // The fields are read as arguments, before the statement runs, so an exception from one of them
  // leaves the row as it was.
  call.db.Run(
      "UPDATE players SET nameDisplay = ?, avatar = ?, exp = ?, level = ?, gold = ?, star = ?, "
      "liveFullAt = ?, lastUserFurnID = ?, unlimitedLives = ?, unlimitedRocket = ?, "
      "unlimitedBomb = ?, unlimitedRainbow = ? WHERE userId = ?",
      body.Text("nameDisplay"), body.Text("avatar"), body.Int("exp"), body.Int("level", 1),
      body.Int("gold"), body.Int("star"), body.Int64("liveFullAt"), body.Int("lastUserFurnID", 0),
      unlimited.Int64("lives"), unlimited.Int64("rocket"), unlimited.Int64("bomb"),
      unlimited.Int64("rainbow"), call.userId);
  return Json::object();
}

Json UpdateItems(const Call& call) {
  // The game sends one count for each bonus and each booster that it starts with, and no others.
  const std::size_t kinds = call.configuration.startingItems.size();
  // The upload is the whole list, so a kind that it leaves out is gone afterwards.
  call.db.Run("DELETE FROM items WHERE userId = ?", call.userId);
  for (const Fields& item : call.Body().Objects("items", kinds)) {
    // When two entries share a key, the later replaces the earlier: 3 and then 7 leaves 7.
    call.db.Run("REPLACE INTO items VALUES (?, ?, ?, ?)", call.userId,
                item.Int("typePlay", kBoosterKind, kBonusKind),
                item.Int("typeItem", 0, kMaxItemType), item.Int("quantity"));
  }
  return Json::object();
}

Json UpdateFurniture(const Call& call) {
  // The pieces are all read before the database is touched, so one that is refused leaves the
  // stored furniture alone.
  Json pieces = Json::array();
  for (const Fields& piece : call.Body().Objects("furniture", limits::kMostFurniture)) {
    pieces.push_back(ReadPiece(piece));
  }
  const std::string text = pieces.dump();
  // Measured as a BLOB because length() counts the characters of a text, while std::ssize below
  // counts bytes: "é" is one character but two bytes.
  const std::int64_t stored =
      call.db
          .Row("SELECT length(CAST(furniture AS BLOB)) AS bytes FROM players WHERE userId = ?",
               call.userId)
          .at("bytes");
  // Only the difference is reserved: 9,000 bytes in place of 8,000 ask for 1,000. A smaller home
  // gives a negative amount.
  call.store.Reserve(std::ssize(text) - stored,
                     "The server is full, so it keeps no larger home for now");
  call.db.Run("UPDATE players SET furniture = ? WHERE userId = ?", text, call.userId);
  return Json::object();
}

}  // namespace lunora::backend
