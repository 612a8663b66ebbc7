/*
 * Checks the way from launch to login: the login scene comes up and can be pictured, malformed
 * settings stop the launch, and a new player's avatar is taken from the settings.
 */
#include "journeys/journey.h"

namespace lunora::playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Start = Journey;

TEST_F(Start, LeadsToTheLoginWhosePictureCanBeSaved) {
  const auto picture = options.data / "login.png";
  Run("until loginGuestButton\nexpect /scene \"Login\"\nshot " + picture.string());
  // One of a blank screen is a few kilobytes.
  EXPECT_GT(file_size(picture), 200'000u);
}

TEST_F(Start, BadSettingsStopItAndNameTheirFile) {
  // The last text breaks off inside a string, so a parser's message that quotes its input would
  // give SECRET away.
  for (const char* text : {"{\"hosts\": ", "[]", R"({"hosts": "https://a"})", R"({"hosts": {}})",
                           R"({"debugKeys": 1})", R"({"host": {"production": "https://a"}})",
                           R"({"signingKeys": {"production": "SECRET)"}) {
    WriteData("settings.json", text);
    // The refusal is expected from the constructor itself, so the settings have to be on disk
    // before the Driver is built.
    EXPECT_THAT([&] { Driver refused(options); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("settings.json"), Not(HasSubstr("SECRET")))))
        << text;
  }
}

TEST_F(Start, ANewPlayerGetsTheAvatarOfTheSettings) {
  WriteData("settings.json", R"({"defaultAvatar": "https://example.org/cat.png"})");
  Run("until loginGuestButton");
  EXPECT_EQ(State("/record/avatar"), "https://example.org/cat.png");
}

}  // namespace
}  // namespace lunora::playtest
