/*
 * Supplies what the endurance suites share: the seeds to run, a record with something in every
 * part, and the final verdict. Enrich changes the record in memory and needs a player who is
 * logged in.
 */
#include "journeys/endurance/endurance.h"

#include "engine/core/guard.h"
#include "foundation/player/user_data_manager.h"
#include "playtest/bot/mischief.h"

namespace lunora::playtest {
namespace {

unsigned FromEnvironment(const char* name, unsigned fallback) {
  const char* value = std::getenv(name);
  return value ? ToInt(value) : fallback;
}

}  // namespace

testing::internal::ParamGenerator<unsigned> Seeds() {
  const unsigned first = FromEnvironment("LUNORA_SEED", 1);
  // The end is left out: from seed 5, 3 rounds give 5, 6 and 7.
  return testing::Range(first, first + FromEnvironment("LUNORA_ROUNDS", 1));
}

void Enrich() {
  SetRecordField("gold", 400'000);
  SetRecordField("cheese", 5);
  Mischief::Equip();

  UserDataManager& player = *UserDataManager::Instance();
  const std::pair<const char*, Cell> pieces[] = {
      {"cottage.bed", {-8, -8, 0}}, {"cottage.rug", {-13, -6, 0}}, {"cottage.picture", {-3, 4, 0}}};
  for (const auto& [id, cell] : pieces) {
    player.AddNewFurnitureById(id, 2);
    // One of the two just added; its twin stays stored. Three kinds make six pieces, the number
    // that the interrupted saves expect to find.
    UserFurnitureOOP& piece = *player.UserData.listFurniture.back();
    piece.position = cell;
    piece.isPlaced = true;
    piece.placedInChapter = player.CurrentChapter();
  }
  player.UpdateFurniture();

  // An expansion whose answer is still out, and a chest whose notification is not yet marked read.
  UserDataOOP& record = player.UserData;
  RoomData room = record.rooms.at(player.CurrentChapter());
  room.userId = record.userId;
  record.expansionAsked = ExpansionAsked{room, 80'000};
  record.grantedRankRewards.push_back(record.userId + ":1");
}

testing::AssertionResult IsUnharmed(Monkey& monkey) {
  if (!monkey.FindWayHome()) {
    Json state = GameState();
    // Keeps the message short. The `replace` handler substitutes invalid UTF-8, where dump would
    // otherwise throw.
    state.erase("record");
    return testing::AssertionFailure()
           << "no way home from " << state.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  // Counted after the walk home, so errors on the way are included.
  return testing::AssertionResult(ErrorCount() == 0) << "the log tells what was thrown";
}

}  // namespace lunora::playtest
