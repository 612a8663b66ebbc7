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
  for (const char* text : {"{\"hosts\": ", "[]", R"({"hosts": "https://a"})", R"({"hosts": {}})",
                           R"({"debugKeys": 1})", R"({"signingKeys": {"production": "SECRET)"}) {
    WriteData("settings.json", text);
    EXPECT_THAT([&] { Driver refused(options); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("settings.json"), Not(HasSubstr("SECRET")))))
        << text;
  }
}

}  // namespace
}  // namespace lunora::playtest
