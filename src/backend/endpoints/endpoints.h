#pragma once

#include <string>

#include "backend/api/call.h"

namespace lunora::backend {

// auth.cpp
Json LogInDevice(const Call& call);
Json RefreshTokens(const Call& call);
/// The id of the player whose bearer token the request carries.
std::string Authenticate(const Call& call);

// players.cpp
Json GetPlayer(const Call& call);
Json UpdatePlayer(const Call& call);
Json UpdateItems(const Call& call);
Json UpdateFurniture(const Call& call);
/// Makes the device's player, with the first room and the starting items, and gives the id.
std::string CreatePlayer(const Call& call, const std::string& device);
void AddItems(Database& db, const std::string& userId, const std::vector<Item>& items);

// rooms.cpp
Json CreateRoom(const Call& call);
Json GrowRoom(const Call& call);
void AddRoom(const Call& call, const std::string& userId, int chapterId);
Json RoomsOf(const Call& call);

// daily_login.cpp
Json GetDailyLogin(const Call& call);
Json ClaimDailyLogin(const Call& call);

// leaderboard.cpp
Json GetLeaderboard(const Call& call);
Json PostScore(const Call& call);
/// Notifies the winners of every board whose period has ended, and clears that board.
void CloseEndedBoards(const Call& call);

// notifications.cpp
Json GetNotifications(const Call& call);
Json MarkNotificationRead(const Call& call);
void NotifyWinner(Database& db, const std::string& userId, const RankReward& reward,
                  std::int64_t time);

// payments.cpp
Json CreatePayment(const Call& call);

}  // namespace lunora::backend
