#pragma once

#include <filesystem>
#include <string>

/// The local save. The player's record is kept twice, in a file and in the preferences, and each is
/// written all at once, so that no single mishap loses it.
namespace lunora::inline foundation::StashUtils {

inline constexpr char NameUserDataFile[] = "userdata";
inline constexpr char NameUserDataExtension[] = ".json";

/// Added to the name of a save file that cannot be read, which is kept for rescue by hand.
inline constexpr char kDamagedSuffix[] = ".damaged";

/// The persistent data folder.
std::filesystem::path GetSavedPath();

/// The save file. It lies beside that folder, not in it, and its name begins with the folder's.
std::filesystem::path GetUserDataFilePath();

/// Writes both copies, the file only once the preferences are on the disk, and tells whether both
/// were written. A failure is logged, and leaves the copy before it whole.
bool SaveDataFildAndPref();
/// Each tells whether its copy was written.
bool SaveDataToPrefs();
bool SaveDataToFile();

/// Sets the player's record from the file (if `isFromFile`), else from the preferences, else to
/// that of a new player.
void LoadUserData(bool isFromFile);

/// Stores the device's identifier in the preferences.
void SetDeviceId();
/// `text` made fit for the log. The identifier is all that it takes to log in as this player, and
/// the id of every owned piece holds it, so only its start is left.
std::string HideDeviceId(std::string text);

/// Replaces the record by that of a new player, and saves it.
void SetUserDataFirstime();

}  // namespace lunora::inline foundation::StashUtils
