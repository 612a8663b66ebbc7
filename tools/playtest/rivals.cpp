/*
 * Logs in over HTTP as a device called by the player's name, then sends a profile and a score in
 * that session.
 */
#include "playtest/rivals.h"

#include <httplib.h>

#include "playtest/game_probe.h"

namespace lunora::playtest {

void PostRivalScore(const std::string& origin, const std::string& name, int score) {
  httplib::Client client(origin);
  client.set_tcp_nodelay(true);
  const auto post = [&client](const std::string& path, const Json& body) {
    const auto reply = client.Post("/api/lunora-home/" + path, body.dump(), "application/json");
    // Catches only a missing reply; an error reply goes on to the parsing, which throws if it is
    // not JSON or has no `data`.
    if (!reply) throw std::runtime_error("the back-end did not answer " + path);
    return Json::parse(reply->body).at("data");
  };
  // Comes before the other posts, which carry this token.
  client.set_bearer_token_auth(post("auth/login-device", {{"device", name}}).at("accessToken"));
  Json profile = Json::parse(R"({"avatar": "", "exp": 0, "level": 1, "gold": 0, "star": 0,
    "liveFullAt": 0, "lastUserFurnID": 0,
    "unlimited": {"lives": 0, "rocket": 0, "bomb": 0, "rainbow": 0}})");
  profile["nameDisplay"] = name;
  post("users/update", profile);
  post("leader-board/update", {{"goldScore", score}, {"levelScore", 1}});
}

}  // namespace lunora::playtest
