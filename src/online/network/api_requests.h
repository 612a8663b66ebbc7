#pragma once

#include <string>
#include <string_view>

#include "foundation/player/user_data.h"

namespace lunora::online {

/// The period of a leaderboard; `date` is the day.
enum class LeaderBoardTime { week, date };

/// A POST, before it is signed and given its token.
struct APIRequest {
  std::string url;
  std::string body;
};

inline constexpr std::string_view kLoginPath = "auth/login-device";
inline constexpr std::string_view kRefreshPath = "auth/refresh-token";

/// The URLs of the back-end's GET endpoints.
namespace APIGet {

std::string APIGetGameConfig();
std::string APIGetUserData();
std::string APIDailyLogin();
std::string APIGetNotification();
std::string APIGetLeaderBoard(LeaderBoardTime queryTime);

}  // namespace APIGet

/// The requests of the back-end's POST endpoints.
namespace APIPost {

/// `req` tells the back-end what led to the login.
APIRequest APILogin(std::string_view req);
APIRequest APIRefreshToken();
/// Claims today's reward.
APIRequest APIGetDailyLogin();
APIRequest APIUpdateLeaderBoard(int goldScore, int levelScore);
/// Marks a rank reward's notification as read.
APIRequest APIUpdateRankRewardData(int rewardId);
APIRequest APIUpdateUserData();
APIRequest APIUpdateItemsData();
APIRequest APIUpdateFurnitureData();
/// Grows the current room by one step.
APIRequest APIUpdateRoomData();
/// Grows the room of `chapterId` by as many cells as `growth` gives for each of its sides.
APIRequest APIGrowRoom(int chapterId, const RoomData& growth);
/// Opens the next chapter's room.
APIRequest APICreateRoom();
APIRequest APICreateRoom(int chapterId);
APIRequest CreatePayment(std::string_view payment, std::string_view iap);

}  // namespace APIPost
}  // namespace lunora::online
