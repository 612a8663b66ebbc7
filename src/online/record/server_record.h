#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/frame/singleton.h"
#include "foundation/player/user_data.h"

namespace lunora::online {

/// Keeps the player's record and the back-end's copy of it in step. The server's copy is read once
/// a login; the local one is saved and uploaded when the app pauses or quits, at logout and when
/// something that the back-end counts has been spent or won, and saved soon after any change. A
/// preference remembers across runs whether the last upload got through: until it has, the server's
/// copy is the older one and is never read.
class ServerRecord : public Singleton<ServerRecord> {
 public:
  /// Whether the back-end has accepted everything that has been saved.
  static bool IsUploaded();

  /// Returns to the environment that an unsent record belongs to, as it would overwrite the player
  /// of any other.
  static void SelectEnvironmentOfUnsentRecord();

  /// Applies the reply of "users", unless the local record is newer, or the reply is of a player
  /// that the back-end has just made in place of this one, whose progress is then kept and owed
  /// to it. False when it does not parse.
  bool GetUserDataServer(std::string_view data);
  /// Opens and grows the rooms that the last reply of "users" lacked, as the device holds them.
  /// The record, whose level opens their chapters, has to be uploaded first.
  Routine GiveBackLostRooms();

  /// Starts an upload, if the player is logged in.
  void SaveData();
  bool IsUploading() const { return requestsInFlight_ > 0; }
  /// Writes the local save, if the player is logged in.
  bool SaveDataPref();
  /// Uploads and saves, if the player is logged in. Tells whether the local save was written.
  bool Save();
  /// Saves a change that can wait for the next upload, which is then owed, if the player is logged
  /// in. Tells whether the local save was written.
  bool SaveLocally();
  /// `Save`. Only if it tells that the save was written may the caller mark the player as logged
  /// out: the local save is then all that is left of the progress.
  bool LogOut() { return Save(); }

  /// Grants the reward in the reply to the payment `transactionId`, and tells whether it could.
  bool IAPReward(std::string_view data, const std::string& transactionId);
  /// Marks the offers in a list of payments as bought, except the hearts, which can be had again.
  static void GetListPayment(std::string_view data);

 private:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Save(); }

  void Upload();
  void OnRequestEnded(bool accepted);

  struct RoomsToGiveBack {
    std::vector<RoomData> atBackEnd;
    std::vector<RoomData> held;
  };
  std::optional<RoomsToGiveBack> lostRooms_;

  int requestsInFlight_ = 0;
  bool allAccepted_ = false;
  /// The record was saved again during the upload.
  bool outdated_ = false;
};

}  // namespace lunora::online
