#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lunora::inline engine {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int> value;
};

/// Where analytics events go.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  /// Throws when the event cannot be recorded.
  virtual void LogEvent(std::string_view name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace lunora::inline engine
