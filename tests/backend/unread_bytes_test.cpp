#include <gmock/gmock.h>

#include "backend/attacked_backend.h"

// What a client sends that the back-end does not read: the body of a request refused before it, and
// bytes after a request that is whole, however its body came.
namespace lunora::backend {
namespace {

using namespace std::chrono_literals;

using UnreadBytes = testing::Test;

TEST_F(UnreadBytes, ARefusalReachesAClientThatSendsItsWholeBodyBeforeItReads) {
  // A stale token is refused before the body is read, and that refusal makes the game renew it.
  const std::string upload(2 << 20, ' ');
  for (const bool tls : {false, true}) {
    SCOPED_TRACE(tls ? "TLS" : "plain");
    const Program program({.tls = tls});
    int heard = 0;
    for (int each = 0; each < 10; ++each) {
      httplib::Client client(program.Origin());
      client.enable_server_certificate_verification(false);
      client.set_bearer_token_auth("stale");
      const httplib::Result reply =
          client.Post("/api/lunora-home/users/update", upload, "application/json");
      heard += reply && reply->status == 401;
    }
    EXPECT_EQ(heard, 10);
  }
}

TEST_F(UnreadBytes, BytesAfterARequestWithoutABodyAreLeftUnread) {
  const Program program;
  const Socket client(program.Origin(), "127.0.0.2");
  client.Send(std::string(kLoginHead) + "Content-Length: 0\r\n\r\nGET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ(StatusLine(client.Receive(5s)), "HTTP/1.1 400 Bad Request");
  EXPECT_TRUE(program.Running());
  EXPECT_TRUE(PlayerLogsIn(program.Origin()));
}

TEST_F(UnreadBytes, ABodyThatComesInPiecesIsReadWholeAndWhatFollowsItIsLeftUnread) {
  // The head and the body's first bytes come together, the rest of the body a while after: the
  // handler takes what has come, and the network waits for the rest.
  const Program program;
  const std::string body = R"({"device":"in-pieces","request":""})";
  const Socket client(program.Origin(), "127.0.0.2");
  client.Send(
      fmt::format("{}Content-Length: {}\r\n\r\n{}", kLoginHead, body.size(), body.substr(0, 12)));
  std::this_thread::sleep_for(300ms);
  client.Send(body.substr(12) + "GET / HTTP/1.1\r\n\r\n");
  const std::string reply = client.Receive(5s);
  EXPECT_EQ(StatusLine(reply), "HTTP/1.1 200 OK");
  EXPECT_THAT(reply, testing::HasSubstr("accessToken"));
  EXPECT_TRUE(PlayerLogsIn(program.Origin()));
}

}  // namespace
}  // namespace lunora::backend
