#include "backend/api/endpoint.h"

#include "backend/endpoints/endpoints.h"

namespace lunora::backend {
namespace {

Json GetGameConfig(const Call& call) {
  return call.configuration.gameConfig;
}

constexpr Endpoint kEndpoints[] = {
    {Method::Post, "auth/login-device", Access::Anyone, LogInDevice},
    {Method::Post, "auth/refresh-token", Access::Anyone, RefreshTokens},
    {Method::Get, "public/game-config", Access::Anyone, GetGameConfig},
    {Method::Get, "users", Access::Player, GetPlayer},
    {Method::Post, "users/update", Access::Player, UpdatePlayer},
    {Method::Post, "item/update", Access::Player, UpdateItems},
    {Method::Post, "furniture/update", Access::Player, UpdateFurniture},
    {Method::Post, "room/create", Access::Player, CreateRoom},
    {Method::Post, "room/update", Access::Player, GrowRoom},
    {Method::Get, "daily-login", Access::Player, GetDailyLogin},
    {Method::Post, "daily-login/update", Access::Player, ClaimDailyLogin},
    {Method::Get, "public/leader-board/list-top", Access::Player, GetLeaderboard},
    {Method::Post, "leader-board/update", Access::Player, PostScore},
    {Method::Get, "public/notification/notification", Access::Player, GetNotifications},
    {Method::Post, "public/notification/update-read", Access::Player, MarkNotificationRead},
    {Method::Post, "payment/create", Access::Player, CreatePayment},
};

}  // namespace

std::span<const Endpoint> Endpoints() {
  return kEndpoints;
}

}  // namespace lunora::backend
