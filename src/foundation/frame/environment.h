#pragma once

#include <string>

// Which of the back-end's environments the game talks to, and what follows from that.
namespace lunora::inline foundation {
namespace GameConstants {

/// One of the `TYPE_ENDPOINT_` numbers; production until the login screen's list changes it.
int typeEndpoint();
void SetTypeEndpoint(int type);

/// The base of every request's URL. It ends in "/".
std::string HOST_API();

}  // namespace GameConstants

namespace GameStatics {

/// Signs payment requests. Never log it.
std::string SecretKey();

}  // namespace GameStatics
}  // namespace lunora::inline foundation
