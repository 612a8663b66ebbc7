#include "foundation/config/game_data_manager.h"
#include "foundation/player/user_data_manager.h"
#include "online/leaderboard/leader_board_manager.h"
#include "online/network/api_response.h"
#include "online/network/network_manager.h"
#include "online/network/replies.h"
#include "online/network/try_read.h"
#include "online/record/server_record.h"

namespace lunora::online {
namespace {

template <class Callback, class... Args>
void Tell(const Callback& callback, const Args&... args) {
  if (callback) callback(args...);
}

/// `action` as a callback that is given a text.
OnText IgnoringText(Action action) {
  return [action](const std::string&) { Tell(action); };
}

std::optional<std::string> DataText(const std::string& reply) {
  return TryRead("reply", [&reply] { return APIResponse::Data(reply).dump(); });
}

}  // namespace

void NetworkManager::CallAPILogin(Action onComplete, OnText onFail, std::string_view req) {
  RequestTokens(APIPost::APILogin(req), std::move(onComplete), std::move(onFail));
}

void NetworkManager::CallAPIRefreshToken(Action onComplete, OnText onFail) {
  RequestTokens(APIPost::APIRefreshToken(), std::move(onComplete), std::move(onFail));
}

RoutineHandle NetworkManager::CallAPIGetGameConfig() {
  const auto read = [](const std::string& reply) {
    GameDataManager::Instance()->GetGameConfigServer(reply);
  };
  return Get(APIGet::APIGetGameConfig(), read, /*requireToken=*/false);
}

RoutineHandle NetworkManager::CallAPIGetUserData(Action onComplete) {
  return Get(APIGet::APIGetUserData(), [onComplete](const std::string& reply) {
    if (ServerRecord::Instance()->GetUserDataServer(reply)) Tell(onComplete);
  });
}

RoutineHandle NetworkManager::CallAPILoginDaily(OnText callback) {
  return Get(APIGet::APIDailyLogin(), [callback](const std::string& reply) {
    if (const auto data = DataText(reply)) Tell(callback, *data);
  });
}

RoutineHandle NetworkManager::CallAPIGetNotification(OnText callback) {
  return Get(APIGet::APIGetNotification(), std::move(callback));
}

void NetworkManager::CallAPIGetDailyLogin(Action callback, Action onFail) {
  const auto read = [callback, onFail](const std::string& reply) {
    const auto data = DataText(reply);
    const auto state = data ? ReadDailyLogin(*data) : std::nullopt;
    if (!state) return Tell(onFail);
    UserDataManager::Instance()->DailyLogin = *state;
    Tell(callback);
  };
  PostStrictly(APIPost::APIGetDailyLogin(), read, IgnoringText(onFail));
}

void NetworkManager::CallAPIGetLeaderBoardData(LeaderBoardTime queryTime, OnText callback) {
  Get(APIGet::APIGetLeaderBoard(queryTime), std::move(callback));
}

void NetworkManager::CallAPIUpdateLeaderBoard(int goldScore, int levelScore) {
  Post(APIPost::APIUpdateLeaderBoard(goldScore, levelScore),
       [](const auto&) { LeaderBoardManager::Instance()->UpdateLeaderBoard(); });
}

void NetworkManager::CallAPIUpdateRankRewardData(int id, Action onRead) {
  PostStrictly(APIPost::APIUpdateRankRewardData(id), IgnoringText(std::move(onRead)), {});
}

void NetworkManager::CallAPIUpdateUserData(OnOutcome onEnd) {
  Upload(APIPost::APIUpdateUserData(), std::move(onEnd));
}

void NetworkManager::CallAPIUpdateItems(OnOutcome onEnd) {
  Upload(APIPost::APIUpdateItemsData(), std::move(onEnd));
}

RoutineHandle NetworkManager::CallAPIUpdateFurniture(OnOutcome onEnd) {
  return Upload(APIPost::APIUpdateFurnitureData(), std::move(onEnd));
}

void NetworkManager::CallAPIUpdateRoomData(Action callback, OnText onFail) {
  PostStrictly(APIPost::APIUpdateRoomData(), IgnoringText(std::move(callback)), std::move(onFail));
}

void NetworkManager::CallAPICreateRoom(OnText callback) {
  PostStrictly(APIPost::APICreateRoom(), std::move(callback), {});
}

RoutineHandle NetworkManager::CallAPICreateRoom(int chapterId, OnText callback, OnText onFail) {
  return PostStrictly(APIPost::APICreateRoom(chapterId), std::move(callback), std::move(onFail));
}

RoutineHandle NetworkManager::CallAPIGrowRoom(int chapterId, const RoomData& growth,
                                              Action callback, OnText onFail) {
  return PostStrictly(APIPost::APIGrowRoom(chapterId, growth), IgnoringText(std::move(callback)),
                      std::move(onFail));
}

void NetworkManager::CallAPICreatePayment(std::string payment, std::string iap, Action callback,
                                          Action onFail) {
  const auto grant = [payment, callback, onFail](const std::string& reply) {
    Tell(ServerRecord::Instance()->IAPReward(reply, payment) ? callback : onFail);
  };
  PostStrictly(APIPost::CreatePayment(payment, iap), grant, IgnoringText(onFail));
}

RoutineHandle NetworkManager::Get(std::string url, OnText onComplete, bool requireToken) {
  return StartRoutine(CreateWebGetRequest(std::move(url), std::move(onComplete), {}, requireToken));
}

RoutineHandle NetworkManager::Post(APIRequest request, OnReply onComplete, OnText onFail) {
  return StartRoutine(CreateWebPostRequest(std::move(request), std::move(onComplete),
                                           std::move(onFail), /*requireToken=*/true));
}

RoutineHandle NetworkManager::PostStrictly(APIRequest request, OnText onComplete, OnText onFail) {
  const auto complete = [onComplete, onFail](const std::optional<std::string>& reply) {
    Tell(reply ? onComplete : onFail, reply.value_or(""));
  };
  return Post(std::move(request), complete, onFail);
}

RoutineHandle NetworkManager::Upload(APIRequest request, OnOutcome onEnd) {
  return PostStrictly(
      std::move(request), [onEnd](const std::string&) { Tell(onEnd, true); },
      [onEnd](const std::string&) { Tell(onEnd, false); });
}

void NetworkManager::RequestTokens(APIRequest request, Action onComplete, OnText onFail) {
  StartRoutine(CreateWebPostRequest(
      std::move(request), [onComplete](const auto&) { Tell(onComplete); }, std::move(onFail),
      /*requireToken=*/false));
}

}  // namespace lunora::online
