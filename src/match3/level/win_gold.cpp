/*
 * Holds the gold of a win in one shared `Owed` until `Take` hands it out. Meanwhile a handler on
 * `savingRecord` adds it to the data being saved, without touching the amount owed.
 */
#include "match3/level/win_gold.h"

#include <utility>

#include "foundation/player/user_data_manager.h"
#include "foundation/util/saturate.h"
#include "match3/level/level_manager.h"

namespace lunora::match3::WinGold {
namespace {

struct Owed {
  int gold = 0;
  /// The level whose saves add the gold in.
  Ref<LevelManager> level;
};

}  // namespace

void Owe(int gold) {
  Owed& owed = Service<Owed>();
  owed.gold = SaturatingAdd(owed.gold, gold);
  LevelManager& level = LevelManager::THIS();
  // One handler for each level is enough; a second would add the same gold twice to a save.
  if (owed.level == &level) return;
  owed.level = &level;
  UserDataManager::Instance()->savingRecord.Connect(level, [](UserDataOOP& saved) {
    // Reads the amount at the time of the save, so after `Take` it adds 0.
    saved.gold = SaturatingAdd(saved.gold, Service<Owed>().gold);
  });
}

int Take() {
  return std::exchange(Service<Owed>().gold, 0);
}

}  // namespace lunora::match3::WinGold
