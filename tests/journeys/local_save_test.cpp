/*
 * Damages, removes or blocks the two copies of the player's record, one in a file and one in the
 * preferences, and checks what a reload makes of them. SetUp saves the same record to both and
 * keeps its text for comparison.
 */
#include "engine/device/storage.h"
#include "engine/resources/prefs.h"
#include "foundation/frame/game_statics.h"
#include "foundation/player/stash_utils.h"
#include "foundation/player/user_data_json.h"
#include "foundation/player/user_data_manager.h"
#include "journeys/journey.h"

namespace lunora::playtest {
namespace {

using GameStatics::PREFS_USER_DATA;

class LocalSave : public Journey {
 protected:
  void SetUp() override {
    Run("until loginGuestButton");
    file = options.data / "filesuserdata.json";
    Record().gold = 4321;
    UserDataManager::Instance()->AddNewFurniture(std::make_shared<UserFurnitureOOP>());
    ASSERT_TRUE(StashUtils::SaveDataFildAndPref());
    whole = WriteUserData(Record());
  }

  static UserDataOOP& Record() { return UserDataManager::Instance()->UserData; }

  static std::string Reloaded() {
    // Empties the record in memory first, so that what comes back can only be from a copy or from
    // a new start.
    Record() = {};
    StashUtils::LoadUserData(true);
    return WriteUserData(Record());
  }

  // Texts that fail in different ways, from no JSON at all through wrong types to the record
  // itself cut short. The first is given its length because it begins with a zero byte, at which a
  // plain string would end. The one of 100,000 brackets nests so deep that a parser which recurses
  // might not survive it.
  std::vector<std::string> DamagedTexts() const {
    std::vector<std::string> texts{std::string("\0\xff\x01garbage", 10),
                                   "[]",
                                   "null",
                                   "{}",
                                   R"({"someoneElses": {"gold": 1}})",
                                   R"({"gold": "many"})",
                                   R"({"rooms": {}})",
                                   R"({"rooms": [{"chapterId": 70000}]})",
                                   R"({"rooms": [{"wallHeight": 2147483647}]})",
                                   R"({"bonusData": [{"type": -1}]})",
                                   R"({"listFurniture": [null]})",
                                   R"({"settings": [1]})",
                                   std::string(100'000, '[')};
    for (const size_t length : {size_t{1}, whole.size() / 2, whole.size() - 1}) {
      texts.push_back(whole.substr(0, length));
    }
    return texts;
  }

  std::filesystem::path file;
  std::string whole;
};

TEST_F(LocalSave, ComesBackAfterACrash) {
  Run("kill\nlaunch\nuntil loginGuestButton");
  EXPECT_EQ(WriteUserData(Record()), whole);
}

TEST_F(LocalSave, IsNeverReadFromATextCutShort) {
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(ReadUserData(whole.substr(0, length)), std::exception) << length;
  }
}

TEST_F(LocalSave, LosesNothingWhileOneCopyIsWhole) {
  Storage& storage = Service<Storage>();
  Prefs::SetInt(GameStatics::kHasLoggedInKey, 1);
  Prefs::SetInt(GameStatics::kUploadedKey, 0);
  for (const std::string& damaged : DamagedTexts()) {
    SCOPED_TRACE(damaged.substr(0, 30));
    // With the file damaged, the preferences supply the record; the bad text is kept beside the
    // file, and the file is written anew. Then the parts are swapped, and the preferences are made
    // whole again for the next round.
    WriteData(file, damaged);
    EXPECT_EQ(Reloaded(), whole);
    EXPECT_EQ(storage.Read(file.string() + ".damaged"), damaged);
    EXPECT_EQ(storage.Read(file), whole);

    Prefs::SetString(PREFS_USER_DATA, damaged);
    EXPECT_EQ(Reloaded(), whole);
    Prefs::SetString(PREFS_USER_DATA, whole);
  }
  WriteData(file, "");
  EXPECT_EQ(Reloaded(), whole);
  storage.Remove(file);
  EXPECT_EQ(Reloaded(), whole);
  EXPECT_EQ(Prefs::GetInt(GameStatics::kUploadedKey), 0) << "the upload is still owed";
}

TEST_F(LocalSave, WithNeitherCopyThePlayerIsNewAndOwesNoUpload) {
  // The device id outlives the loss of both copies, while the login mark is cleared and the upload
  // mark set, as there is nothing left to send.
  const std::string device = Record().deviceId;
  Prefs::SetInt(GameStatics::kHasLoggedInKey, 1);
  Prefs::SetInt(GameStatics::kUploadedKey, 0);
  Prefs::SetString(PREFS_USER_DATA, "{");
  WriteData(file, "{");

  const std::string fresh = Reloaded();
  EXPECT_EQ(Service<Storage>().Read(file), fresh);
  EXPECT_EQ(Record().gold, 0);
  EXPECT_EQ(Record().deviceId, device);
  EXPECT_EQ(Record().lives, 5);
  EXPECT_EQ(Record().bonusData.size(), 3u);
  EXPECT_EQ(Record().boosterData.size(), 4u);
  EXPECT_EQ(Prefs::GetInt(GameStatics::kHasLoggedInKey), 0);
  EXPECT_EQ(Prefs::GetInt(GameStatics::kUploadedKey), 1);
}

TEST_F(LocalSave, AFailedWriteOfEitherCopyLeavesTheSaveBeforeIt) {
  // The preferences come first, as they hold the mark of an upload still owed.
  int gold = 0;
  for (const std::filesystem::path& copy : {file, options.data / "preferences.json"}) {
    SCOPED_TRACE(copy);
    const std::filesystem::path blocked = copy.string() + ".new";
    // A directory of this name is in the way of the new text, so the write fails. The gold set
    // next differs from the saved 4321, so a half-done save would show in the comparison.
    create_directory(blocked);
    Record().gold = ++gold;
    EXPECT_FALSE(StashUtils::SaveDataFildAndPref());
    EXPECT_EQ(Reloaded(), whole);
    remove(blocked);
  }
}

}  // namespace
}  // namespace lunora::playtest
