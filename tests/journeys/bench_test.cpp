#include "playtest/bench/bench.h"

#include <gtest/gtest.h>

#include "playtest/temporary_folder.h"

namespace lunora::playtest {
namespace {

// Each measure starts a game of its own; in a data folder that is given, one must not find the
// game that another has left, such as the tutorial already done.
TEST(Bench, MeasuresInADataFolderThatItIsGiven) {
  const TemporaryFolder folder;
  Arguments arguments({"--data", folder.Path().string()});
  EXPECT_EQ(RunBench(arguments), EXIT_SUCCESS);
  EXPECT_FALSE(is_empty(folder.Path()));
}

}  // namespace
}  // namespace lunora::playtest
