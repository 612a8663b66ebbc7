#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/frame/singleton.h"
#include "online/network/api_requests.h"

namespace lunora::online {

/// Hears a reply's text.
using OnText = std::function<void(const std::string&)>;
/// Hears how a POST ended well: with its reply's text, or with none when the back-end wanted a new
/// login instead of carrying it out.
using OnReply = std::function<void(const std::optional<std::string>&)>;
/// Hears whether the back-end has carried a request out.
using OnOutcome = std::function<void(bool)>;

/// The game's only client of its back-end: one operation for each endpoint, and below them the
/// transport that keeps the tokens fresh. It outlives scenes, and so do its requests: a callback
/// must capture `Ref`s, not `this`. Any callback may be empty.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  /// These two call `onFail` only when the renewal that follows a failure has failed too.
  void CallAPILogin(Action onComplete, OnText onFail, std::string_view req);
  void CallAPIRefreshToken(Action onComplete, OnText onFail);

  RoutineHandle CallAPIGetGameConfig();
  /// Calls `onComplete` once the server's record has been read.
  RoutineHandle CallAPIGetUserData(Action onComplete);
  /// `callback` gets the reply's "data".
  RoutineHandle CallAPILoginDaily(OnText callback);
  RoutineHandle CallAPIGetNotification(OnText callback);
  /// Claims today's reward. `callback` runs once `UserDataManager`'s daily login is up to date, and
  /// `onFail` when the claim has come to nothing.
  void CallAPIGetDailyLogin(Action callback, Action onFail = {});

  void CallAPIGetLeaderBoardData(LeaderBoardTime queryTime, OnText callback);
  void CallAPIUpdateLeaderBoard(int goldScore, int levelScore);
  /// `onRead` runs once the back-end has marked the notification `id` as read.
  void CallAPIUpdateRankRewardData(int id, Action onRead = {});

  void CallAPIUpdateUserData(OnOutcome onEnd);
  void CallAPIUpdateItems(OnOutcome onEnd);
  RoutineHandle CallAPIUpdateFurniture(OnOutcome onEnd);

  /// Grows the current room. Exactly one of the two callbacks runs.
  void CallAPIUpdateRoomData(Action callback, OnText onFail);
  void CallAPICreateRoom(OnText callback);
  /// Open and grow the room of a given chapter, as the two above do the next and the current one.
  RoutineHandle CallAPICreateRoom(int chapterId, OnText callback, OnText onFail);
  RoutineHandle CallAPIGrowRoom(int chapterId, const RoomData& growth, Action callback,
                                OnText onFail);
  /// Has the back-end confirm a purchase. `callback` runs once its reward has been granted, and
  /// `onFail` when it has not.
  void CallAPICreatePayment(std::string payment, std::string iap, Action callback,
                            Action onFail = {});

  /// A GET that is refused for its token calls `onFail`, and is then sent again after a renewal.
  Routine CreateWebGetRequest(std::string url, OnText onComplete, OnText onFail, bool requireToken,
                              int resends = 0);
  /// A POST calls exactly one of its callbacks, perhaps after a renewal and this routine's end.
  Routine CreateWebPostRequest(APIRequest request, OnReply onComplete, OnText onFail,
                               bool requireToken, int resends = 0);

  /// Renews the tokens, and tells `callback` whether that worked. Without `force` it joins a
  /// renewal that is already running.
  void RefreshAccessToken(OnOutcome callback, bool force);
  bool IsRefreshingToken() const { return isRefreshingToken_; }

  /// The part of the payment's URL that its signature covers.
  static std::string_view PAYMENT_PATH();

 private:
  RoutineHandle Get(std::string url, OnText onComplete, bool requireToken = true);
  RoutineHandle Post(APIRequest request, OnReply onComplete, OnText onFail = {});
  /// A POST for which a completion without text is a failure.
  RoutineHandle PostStrictly(APIRequest request, OnText onComplete, OnText onFail);
  RoutineHandle Upload(APIRequest request, OnOutcome onEnd);
  void RequestTokens(APIRequest request, Action onComplete, OnText onFail);

  Routine WaitForTurn(bool requireToken, int resends);
  Routine Renew();
  /// Tells the player when a renewal takes long.
  Routine ReLogin();

  bool isRefreshingToken_ = false;
  std::vector<OnOutcome> renewalCallbacks_;
  RoutineHandle watchdog_;
};

}  // namespace lunora::online
