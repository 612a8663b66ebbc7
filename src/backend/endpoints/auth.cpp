#include "backend/endpoints/endpoints.h"
#include "backend/support/calendar.h"
#include "backend/support/crypto.h"

namespace lunora::backend {
namespace {

struct TokenKind {
  const char* name;
  std::int64_t lifetime;
};

constexpr TokenKind kAccessToken{"accessToken", kDay.seconds};
constexpr TokenKind kRefreshToken{"refreshToken", 30 * kDay.seconds};
constexpr std::size_t kTokenLength = 43;
constexpr std::string_view kBearer = "Bearer ";

// The game compares these two texts: the first makes it refresh, the second log in afresh.
constexpr char kExpiredToken[] = "Unauthorized";
constexpr char kInvalidToken[] = "Please login again";

/// The new pair replaces every earlier one of the player, which would otherwise stay for a month.
Json IssueTokens(const Call& call, const std::string& userId) {
  call.db.Run("DELETE FROM tokens WHERE userId = ? OR expiresAt < ?", userId, call.now);
  Json reply;
  for (const TokenKind& kind : {kAccessToken, kRefreshToken}) {
    const std::string token = RandomText(kTokenLength);
    const std::int64_t expiresAt = call.now + kind.lifetime;
    call.db.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", Sha256Hex(token), kind.name, userId,
                expiresAt);
    reply[kind.name] = token;
    reply[std::string(kind.name) + "ExpireAt"] = expiresAt;
  }
  return reply;
}

std::string OwnerOf(const Call& call, const TokenKind& kind, std::string_view token,
                    const char* refusal) {
  const Json row =
      call.db.Row("SELECT userId FROM tokens WHERE hash = ? AND kind = ? AND expiresAt >= ?",
                  Sha256Hex(token), kind.name, call.now);
  if (row.is_null()) throw ApiError(Status::Unauthorized, refusal);
  return row.at("userId");
}

}  // namespace

Json LogInDevice(const Call& call) {
  const std::string device = call.Body().Id("device");
  const Json known = call.db.Row("SELECT userId FROM players WHERE device = ?", device);
  if (!known.is_null()) return IssueTokens(call, known.at("userId"));
  // A device that has played before may meet a player made anew, after its data was lost here.
  // Told so, the game keeps what it holds rather than take on the blank record.
  Json reply = IssueTokens(call, CreatePlayer(call, device));
  reply["isNew"] = true;
  return reply;
}

Json RefreshTokens(const Call& call) {
  const std::string token = call.Body().Text("refreshToken");
  const std::string userId = OwnerOf(call, kRefreshToken, token, kInvalidToken);
  call.db.Run("DELETE FROM tokens WHERE hash = ?", Sha256Hex(token));
  return IssueTokens(call, userId);
}

std::string Authenticate(const Call& call) {
  const std::string_view header = call.request.authorization;
  if (!header.starts_with(kBearer)) throw ApiError(Status::Unauthorized, kExpiredToken);
  return OwnerOf(call, kAccessToken, header.substr(kBearer.size()), kExpiredToken);
}

}  // namespace lunora::backend
