#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "backend/backend_fixture.h"

namespace lunora::backend {
namespace {

using DamagedFiles = BackendTest;

// A game sets its own aside (see the journeys); an operator is told, and decides.
TEST_F(DamagedFiles, StopASharedBackEndThatLeavesThemAsTheyAre) {
  LogIn("a");
  for (const char* name : {"production.sqlite", "signing-keys.json"}) {
    SCOPED_TRACE(name);
    backend_.reset();
    const std::filesystem::path file = folder_ / "data" / name;
    const std::filesystem::path whole = folder_ / "whole";
    copy_file(file, whole, std::filesystem::copy_options::overwrite_existing);
    std::ofstream(file, std::ios::trunc) << "{\"damaged";

    EXPECT_THAT([this] { Restart(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string())));
    std::ostringstream left;
    left << std::ifstream(file).rdbuf();
    EXPECT_EQ(left.str(), "{\"damaged");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "data"), {}), 2)
        << "nothing is set aside";

    rename(whole, file);
    Restart();
  }
  EXPECT_EQ(LogIn("a").Record()["nameDisplay"], "Guest 1001");
}

}  // namespace
}  // namespace lunora::backend
