#include "backend/static_files.h"

#include <charconv>
#include <fstream>

#include "backend/api/api_error.h"
#include "backend/server/counted_file_body.h"

namespace lunora::backend {
namespace {

namespace http = server::http;

struct Slice {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
};

std::optional<std::uint64_t> Number(std::string_view text) {
  std::uint64_t number = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return number;
}

/// The one range that `range` asks of a file of `size` bytes, or none when it asks for several or
/// for bytes that the file lacks.
std::optional<Slice> SliceOf(std::string_view range, std::uint64_t size) {
  constexpr std::string_view kUnit = "bytes=";
  if (!range.starts_with(kUnit) || range.find(',') != std::string_view::npos) return std::nullopt;
  range.remove_prefix(kUnit.size());
  const std::size_t dash = range.find('-');
  if (dash == std::string_view::npos || size == 0) return std::nullopt;
  const std::string_view from = range.substr(0, dash);
  const std::string_view to = range.substr(dash + 1);
  if (from.empty()) {
    // The last bytes.
    const std::optional<std::uint64_t> count = Number(to);
    if (!count || *count == 0) return std::nullopt;
    return Slice{size - std::min(*count, size), size - 1};
  }
  const std::optional<std::uint64_t> first = Number(from);
  const std::optional<std::uint64_t> last = to.empty() ? size - 1 : Number(to);
  if (!first || !last || *first > *last || *first >= size) return std::nullopt;
  return Slice{*first, std::min(*last, size - 1)};
}

const char* TypeOf(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".json") return "application/json";
  if (extension == ".html") return "text/html";
  if (extension == ".css") return "text/css";
  return "application/octet-stream";
}

/// No name may climb out of the folder.
bool IsPlain(std::string_view name) {
  if (name.empty() || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    return false;
  }
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

template <class Body>
void Describe(http::response<Body>& reply, const server::Head& head,
              const std::filesystem::path& file) {
  reply.version(head.version());
  reply.keep_alive(false);
  reply.set(http::field::content_type, TypeOf(file));
  reply.set(http::field::accept_ranges, "bytes");
}

}  // namespace

server::Reply FileReply(const std::filesystem::path& folder, std::string_view name,
                        const server::Head& head) {
  const std::filesystem::path file = folder / name;
  std::error_code missing;
  if (!IsPlain(name) || !std::filesystem::is_regular_file(file, missing)) {
    throw ApiError(Status::NotFound, "Not Found");
  }
  const std::uint64_t size = std::filesystem::file_size(file);
  const auto range = head.find(http::field::range);
  if (range == head.end()) {
    std::optional<server::DescriptorHold> descriptor = server::DescriptorHold::Within();
    if (!descriptor) throw ApiError(Status::Unavailable, "Service Unavailable");
    http::response<server::CountedFileBody> reply(
        std::piecewise_construct,
        std::forward_as_tuple(http::file_body::value_type(), std::move(*descriptor)));
    boost::beast::error_code error;
    reply.body().file.open(file.c_str(), boost::beast::file_mode::scan, error);
    if (error) throw ApiError(Status::NotFound, "Not Found");
    Describe(reply, head, file);
    reply.prepare_payload();
    return reply;
  }

  const std::optional<Slice> slice = SliceOf(range->value(), size);
  http::response<http::string_body> reply;
  Describe(reply, head, file);
  if (!slice) {
    reply.result(http::status::range_not_satisfiable);
    reply.set(http::field::content_range, fmt::format("bytes */{}", size));
  } else {
    reply.result(http::status::partial_content);
    reply.set(http::field::content_range,
              fmt::format("bytes {}-{}/{}", slice->first, slice->last, size));
    reply.body().resize(slice->last - slice->first + 1);
    std::ifstream bytes(file, std::ios::binary);
    bytes.seekg(static_cast<std::streamoff>(slice->first));
    bytes.read(reply.body().data(), static_cast<std::streamsize>(reply.body().size()));
  }
  reply.prepare_payload();
  return reply;
}

}  // namespace lunora::backend
