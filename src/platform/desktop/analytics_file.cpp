/*
 * Appends each analytics event to a local file as one line of JSON, and moves the file aside
 * before it would outgrow its limit. The file is opened and closed anew for each event, so no
 * handle is held between calls. A failure to write is thrown to the caller.
 */
#include "platform/desktop/analytics_file.h"

#include <fcntl.h>
#include <unistd.h>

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
  // An indent of -1 keeps the object on one line, and bytes that are not valid UTF-8 are replaced
  // where the default would throw.
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  // The new line is counted in: with the default limit of 524288 bytes, a file of 524200 is moved
  // aside before a line of 100. The rename overwrites the older file, so at most two remain.
  if (exists(file_) && file_size(file_) + line.size() > largestSize_) {
    std::filesystem::rename(file_, file_.string() + ".old");
  }
  // What the player did is for the player alone, like everything in the data folder.
  const int file =
      open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // A partial write counts as a failure too. The result is kept until the file is closed, so that
  // the throw leaks no descriptor.
  const bool written = file >= 0 && write(file, line.data(), line.size()) == std::ssize(line);
  if (file >= 0) close(file);
  if (!written) throw std::runtime_error("cannot write " + file_.string());
}

}  // namespace lunora::platform
