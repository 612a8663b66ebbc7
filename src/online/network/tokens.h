#pragma once

#include <string>
#include <string_view>

/// The two tokens that the back-end gives a device. They are secrets: never log them.
namespace lunora::online::Tokens {

std::string AccessToken();
std::string RefreshToken();

/// By the game clock. A token that was never stored has expired.
bool IsAccessExpired();
bool IsRefreshExpired();

/// Makes the next renewal a device login.
void ExpireRefreshToken();

/// Keeps the tokens of a login's or a refresh's reply. False, and nothing kept, when it has none.
bool Store(std::string_view reply);

}  // namespace lunora::online::Tokens
