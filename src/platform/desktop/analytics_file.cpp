#include "platform/desktop/analytics_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"

namespace lunora::platform {

void AnalyticsFile::LogEvent(std::string_view name,
                             const std::vector<AnalyticsParameter>& parameters) {
  using Json = nlohmann::ordered_json;
  Json event{{"time", static_cast<std::int64_t>(Time::DeviceUnixSeconds())},
             {"event", name},
             {"parameters", Json::object()}};
  for (const AnalyticsParameter& parameter : parameters) {
    event["parameters"][parameter.name] =
        std::visit([](const auto& value) { return Json(value); }, parameter.value);
  }
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  if (exists(file_) && file_size(file_) + line.size() > largestSize_) {
    std::filesystem::rename(file_, file_.string() + ".old");
  }
  if (!(std::ofstream(file_, std::ios::app) << line << std::flush)) {
    throw std::runtime_error("cannot write " + file_.string());
  }
}

}  // namespace lunora::platform
