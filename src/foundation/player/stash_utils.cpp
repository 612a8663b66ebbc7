/*
 * Loads and stores the player's record as the same JSON text in two places, a file and the
 * preferences. Loading tries the file if asked, then the preferences, then makes a new player, and
 * ends by noting the record in SaveMark. The device's identifier has to be in the preferences
 * first, as both a new record and the hiding of it in log lines read it from there.
 */
#include "foundation/player/stash_utils.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/device/storage.h"
#include "engine/device/system.h"
#include "engine/resources/prefs.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/frame/game_statics.h"
#include "foundation/frame/settings.h"
#include "foundation/player/save_mark.h"
#include "foundation/player/user_data_json.h"
#include "foundation/player/user_data_manager.h"

namespace lunora::inline foundation::StashUtils {
namespace {

UserDataOOP& Record() {
  return UserDataManager::Instance()->UserData;
}

std::optional<UserDataOOP> ReadFileCopy() {
  Storage& storage = Service<Storage>();
  const std::filesystem::path file = GetUserDataFilePath();
  try {
    const auto text = storage.Read(file);
    // A missing file is thrown into the same handler as a damaged one; an empty file skips it and
    // is not renamed.
    if (!text) throw std::runtime_error(file.string() + " is missing or cannot be read");
    if (text->empty()) return std::nullopt;
    Log::Info("=== Read data from existing json file : ");
    UserDataOOP record = ReadUserData(*text);
    Log::Info("=== Read data : Star : {}", record.star);
    return record;
  } catch (const std::exception& error) {
    Log::Warn("== Exception Load file : {}", HideDeviceId(error.what()));
    // Moved aside before the caller goes on, since LoadUserData may write a new file under the
    // same name at once. The check is for a missing file, which also ends up here.
    if (storage.Exists(file)) storage.Rename(file, file.string() + kDamagedSuffix);
    return std::nullopt;
  }
}

std::optional<UserDataOOP> ReadPrefsCopy() {
  const std::string text = Prefs::GetString(GameStatics::PREFS_USER_DATA);
  if (text.empty()) return std::nullopt;
  try {
    return ReadUserData(text);
  } catch (const std::exception& error) {
    Log::Warn("The save in the preferences cannot be read: {}", HideDeviceId(error.what()));
    return std::nullopt;
  }
}

UserDataOOP NewPlayer(const GameConfigSO& config) {
  UserDataOOP record{.deviceId = Prefs::GetString(GameStatics::PREFS_DEVICE_ID),
                     .nameDisplay = Service<System>().DeviceName(),
                     .avatar = Service<Settings>().defaultAvatar,
                     .lives = config.totalLiveDefault,
                     .boosterData = config.boosterDatas};
  for (const BonusData& slot : config.bonusDatas) record.bonusData.push_back({slot.type, slot.num});
  // A configuration without boosters still yields one entry of each of these types, as a grant
  // with no entry to go to is dropped.
  if (record.boosterData.empty()) {
    using enum BoostType;
    record.boosterData = {{Hammer}, {Magnet}, {Cart}, {Shuffle}, {All}};
  }
  return record;
}

}  // namespace

std::filesystem::path GetSavedPath() {
  return Service<Storage>().PersistentDataPath();
}

std::filesystem::path GetUserDataFilePath() {
  // The parts are joined as text, with no separator: a folder /data/files gives
  // /data/filesuserdata.json.
  return GetSavedPath().string() + NameUserDataFile + NameUserDataExtension;
}

bool SaveDataFildAndPref() {
  SaveMark::Note(UserDataManager::Instance()->RecordAsSaved());
  // The preferences hold the mark of an upload still owed. A file saved without it would give way
  // to the server's older copy at the next login, and so would not be a save.
  return SaveDataToPrefs() && SaveDataToFile();
}

bool SaveDataToPrefs() {
  Prefs::SetString(GameStatics::PREFS_USER_DATA,
                   WriteUserData(UserDataManager::Instance()->RecordAsSaved()));
  return Prefs::Save();
}

bool SaveDataToFile() {
  return Service<Storage>().Write(GetUserDataFilePath(),
                                  WriteUserData(UserDataManager::Instance()->RecordAsSaved()));
}

void LoadUserData(bool isFromFile) {
  // Done before any reading, as a failed read logs through HideDeviceId, which needs the stored
  // identifier.
  if (Prefs::GetString(GameStatics::PREFS_DEVICE_ID).empty()) SetDeviceId();

  if (auto saved = isFromFile ? ReadFileCopy() : std::nullopt) {
    Record() = std::move(*saved);
  } else if (auto spare = ReadPrefsCopy()) {
    Record() = std::move(*spare);
    // Puts back the file that was missing, empty or moved aside, from the copy just read.
    if (isFromFile) SaveDataToFile();
  } else {
    // A blank record has nothing to upload, and must never overwrite the back-end's copy.
    Prefs::SetInt(GameStatics::kUploadedKey, 1);
    // Both marks are set before the call below, whose save of the preferences then takes them
    // along with the blank record.
    Prefs::SetInt(GameStatics::kHasLoggedInKey, 0);
    SetUserDataFirstime();
  }
  SaveMark::Note(Record());
}

void SetDeviceId() {
  System& system = Service<System>();
  std::string id = system.DeviceId();
  if (id.empty()) id = system.DeviceId();
  // Stored before it is logged, since HideDeviceId looks for the identifier held in the
  // preferences.
  Prefs::SetString(GameStatics::PREFS_DEVICE_ID, id);
  Log::Info("==== First Time : DeviceID : {}", HideDeviceId(id));
  Log::Info("==== First Time : DeviceID System: {}", HideDeviceId(id));
}

std::string HideDeviceId(std::string text) {
  constexpr std::size_t kShownLength = 6;
  const std::string id = Prefs::GetString(GameStatics::PREFS_DEVICE_ID);
  // This also keeps out an empty identifier, which find would match at every position.
  if (id.size() <= kShownLength) return text;
  // Each search resumes behind the six characters kept: abcdef123456 becomes abcdef... wherever it
  // occurs in the text.
  for (auto at = text.find(id); at != std::string::npos; at = text.find(id, at + kShownLength)) {
    text.replace(at + kShownLength, id.size() - kShownLength, "...");
  }
  return text;
}

void SetUserDataFirstime() {
  SetDeviceId();
  Record() = NewPlayer(GameDataManager::Instance()->GameConfig);
  SaveDataFildAndPref();
}

}  // namespace lunora::inline foundation::StashUtils
