/*
 * Starts a second backend with a certificate made on the spot and tries to log in to it, which
 * must work when the settings trust that certificate and it names the host, and fail when either
 * is not so.
 */
#include "journeys/online_journey.h"
#include "support/certificate.h"

namespace lunora::playtest {
namespace {

class Tls : public OnlineJourney {
 protected:
  bool LogsIn(const char* certifiedName, bool trusted) {
    backend::Options secure = BackendOptions();
    // One file serves as certificate and key, and it has to be written before the backend is built
    // from these options.
    secure.certificate = secure.privateKey = secure.data / "server.pem";
    WriteCertificate(secure.certificate, certifiedName);
    const backend::Backend server(secure);

    Json settings = Json::parse(server.ClientSettings());
    if (trusted) settings["trustedCertificate"] = secure.certificate;
    WriteData("settings.json", settings.dump());
    Run("until loginGuestButton\ntap loginGuestButton\nwait 1");
    return State("/loggedIn");
  }
};

TEST_F(Tls, ATrustedCertificateIsAccepted) {
  EXPECT_TRUE(LogsIn("IP:127.0.0.1", true));
}

TEST_F(Tls, AnUnknownCertificateIsRefused) {
  EXPECT_FALSE(LogsIn("IP:127.0.0.1", false));
}

TEST_F(Tls, AnotherHostsCertificateIsRefused) {
  EXPECT_FALSE(LogsIn("DNS:example.org", true));
}

}  // namespace
}  // namespace lunora::playtest
