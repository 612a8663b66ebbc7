#include "backend/api/endpoint.h"

#include "backend/endpoints/endpoints.h"
#include "backend/endpoints/limits.h"

namespace lunora::backend {
namespace {

Json GetGameConfig(const Call& call) {
  return call.configuration.gameConfig;
}

/// A login, a claim, a payment: a few texts of at most 256 bytes, and some numbers.
constexpr std::size_t kForm = 4 << 10;
/// A piece of furniture as the game writes it: its texts at their longest take 176 bytes, its
/// eight keys with their quotes and punctuation 140, its numbers at most 33.
constexpr std::size_t kMostPieceBytes = 512;
/// The largest furniture list that is accepted bounds each of the three bodies of an upload.
constexpr std::size_t kUpload = limits::kMostFurniture * kMostPieceBytes + kForm;

constexpr Endpoint kEndpoints[] = {
    {Method::Post, "auth/login-device", Access::Anyone, kForm, LogInDevice},
    {Method::Post, "auth/refresh-token", Access::Anyone, kForm, RefreshTokens},
    {Method::Get, "public/game-config", Access::Anyone, 0, GetGameConfig},
    {Method::Get, "users", Access::Player, 0, GetPlayer},
    {Method::Post, "users/update", Access::Player, kUpload, UpdatePlayer},
    {Method::Post, "item/update", Access::Player, kUpload, UpdateItems},
    {Method::Post, "furniture/update", Access::Player, kUpload, UpdateFurniture},
    {Method::Post, "room/create", Access::Player, kForm, CreateRoom},
    {Method::Post, "room/update", Access::Player, kForm, GrowRoom},
    {Method::Get, "daily-login", Access::Player, 0, GetDailyLogin},
    {Method::Post, "daily-login/update", Access::Player, kForm, ClaimDailyLogin},
    {Method::Get, "public/leader-board/list-top", Access::Player, 0, GetLeaderboard},
    {Method::Post, "leader-board/update", Access::Player, kForm, PostScore},
    {Method::Get, "public/notification/notification", Access::Player, 0, GetNotifications},
    {Method::Post, "public/notification/update-read", Access::Player, kForm, MarkNotificationRead},
    {Method::Post, "payment/create", Access::Player, kForm, CreatePayment},
};

}  // namespace

std::span<const Endpoint> Endpoints() {
  return kEndpoints;
}

}  // namespace lunora::backend
