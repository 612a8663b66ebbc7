#include "online/network/api_requests.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/resources/prefs.h"
#include "foundation/frame/environment.h"
#include "foundation/frame/game_statics.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/helper.h"
#include "online/network/tokens.h"
#include "online/record/record_json.h"

namespace lunora::online {
namespace {

constexpr int kRoomGrowth = 4;

const UserDataOOP& Record() {
  return UserDataManager::Instance()->UserData;
}

std::string Url(std::string_view path) {
  return GameConstants::HOST_API().append(path);
}

APIRequest Post(std::string_view path, const Body& body) {
  // A device's name need not be UTF-8, and must not keep the record from being sent.
  return {Url(path), body.dump(-1, ' ', false, Body::error_handler_t::replace)};
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kUnreserved = "-._~";
  std::string encoded;
  for (const unsigned char byte : text) {
    const bool plain = (isascii(byte) && std::isalnum(byte)) ||
                       kUnreserved.find(static_cast<char>(byte)) != std::string_view::npos;
    encoded += plain ? fmt::format("{:c}", byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace

namespace APIGet {

std::string APIGetGameConfig() {
  return Url("public/game-config");
}

std::string APIGetUserData() {
  return Url("users");
}

std::string APIDailyLogin() {
  return Url("daily-login");
}

std::string APIGetNotification() {
  return Url("public/notification/notification");
}

std::string APIGetLeaderBoard(LeaderBoardTime queryTime) {
  return Url(fmt::format("public/leader-board/list-top?queryTime={}&userId={}",
                         queryTime == LeaderBoardTime::week ? "week" : "date",
                         PercentEncode(Record().userId)));
}

}  // namespace APIGet

namespace APIPost {

APIRequest APILogin(std::string_view req) {
  return Post(kLoginPath,
              {{"device", Prefs::GetString(GameStatics::PREFS_DEVICE_ID)}, {"request", req}});
}

APIRequest APIRefreshToken() {
  return Post(kRefreshPath, {{"refreshToken", Tokens::RefreshToken()}});
}

APIRequest APIGetDailyLogin() {
  return Post("daily-login/update", {{"timestampLogin", Helper::CurrentUnixSeconds()}});
}

APIRequest APIUpdateLeaderBoard(int goldScore, int levelScore) {
  return Post("leader-board/update", {{"goldScore", goldScore}, {"levelScore", levelScore}});
}

APIRequest APIUpdateRankRewardData(int rewardId) {
  return Post("public/notification/update-read", {{"id", rewardId}});
}

APIRequest APIUpdateUserData() {
  return Post("users/update", UpdateUserDataServer(UserDataManager::Instance()->RecordAsSaved()));
}

APIRequest APIUpdateItemsData() {
  return Post("item/update", ItemDataServer(UserDataManager::Instance()->RecordAsSaved()));
}

APIRequest APIUpdateFurnitureData() {
  return Post("furniture/update",
              FurnitureDataServer(UserDataManager::Instance()->RecordAsSaved()));
}

APIRequest APIUpdateRoomData() {
  return APIGrowRoom(UserDataManager::Instance()->CurrentChapter(),
                     {.floorWidth = kRoomGrowth, .floorHeight = kRoomGrowth});
}

APIRequest APIGrowRoom(int chapterId, const RoomData& growth) {
  return Post("room/update", {{"userId", Record().userId},
                              {"chapterId", chapterId},
                              {"floorWidth", growth.floorWidth},
                              {"floorHeight", growth.floorHeight},
                              {"wallHeight", growth.wallHeight}});
}

APIRequest APICreateRoom() {
  return APICreateRoom(static_cast<int>(Record().rooms.size()));
}

APIRequest APICreateRoom(int chapterId) {
  return Post("room/create", {{"chapterId", chapterId}});
}

APIRequest CreatePayment(std::string_view payment, std::string_view iap) {
  return Post(
      "payment/create",
      {{"paymentId", payment}, {"paymentTime", Helper::CurrentUnixSeconds()}, {"iapId", iap}});
}

}  // namespace APIPost
}  // namespace lunora::online
