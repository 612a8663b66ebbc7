#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/device/analytics_sink.h"

namespace lunora::platform {

/// Stands in for an analytics service: events go to a file, one JSON object a line, and nowhere
/// else. A file that has reached its size replaces the one before it, `<file>.old`.
class AnalyticsFile : public AnalyticsSink {
 public:
  explicit AnalyticsFile(std::filesystem::path file, std::uintmax_t largestSize = 1 << 19)
      : file_(std::move(file)), largestSize_(largestSize) {}

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  std::filesystem::path file_;
  std::uintmax_t largestSize_;
};

}  // namespace lunora::platform
