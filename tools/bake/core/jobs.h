#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace lunora::bake {

/// Calls `job` with each index below `count`, on all cores. When all have run, throws one error
/// with the messages of those that failed.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

/// Gives what `work` gives, and puts the name of `asset` before the message of any error.
auto Blaming(const std::string& asset, const auto& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw std::runtime_error(asset + ": " + error.what());
  }
}

}  // namespace lunora::bake
