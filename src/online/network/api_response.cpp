#include "online/network/api_response.h"

namespace lunora::online::APIResponse {

JsonRead::Json Data(std::string_view reply) {
  return JsonRead::Object(JsonRead::Parse(reply).at("data"));
}

std::string FirstMessage(std::string_view reply) {
  try {
    return JsonRead::Parse(reply).at("message").at(0).get<std::string>();
  } catch (const std::exception&) {
    // Proxies and gateways answer in forms of their own.
    return {};
  }
}

}  // namespace lunora::online::APIResponse
