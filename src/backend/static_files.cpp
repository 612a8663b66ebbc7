/*
 * Turns a request for a named file into a reply that streams it from disk. FileReply checks the
 * name before it looks at the disk, then takes a hold on a descriptor, and only after that opens
 * the file. The Range header chooses between three replies: the whole file when there is none, a
 * partial one when SliceOf can read it, and otherwise a refusal without a body. A refused name, a
 * file that does not open and a descriptor that cannot be had are thrown as ApiError.
 */
#include "backend/static_files.h"

#include <fmt/format.h>

#include <charconv>

#include "backend/api/api_error.h"
#include "backend/file_slice.h"
#include "backend/server/counted_file_body.h"

namespace lunora::backend {
namespace {

namespace http = server::http;

// Both ends are included, so a slice holds last - first + 1 bytes and is never empty.
struct Slice {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
};

// The whole text must be digits: from_chars takes no sign or leading space here, stops early on
// "12x", which the pointer shows, and reports a number beyond 64 bits as an error.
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
  // An empty file has no last byte, and size - 1 below would wrap round.
  if (dash == std::string_view::npos || size == 0) return std::nullopt;
  const std::string_view from = range.substr(0, dash);
  const std::string_view to = range.substr(dash + 1);
  if (from.empty()) {
    // The last bytes.
    const std::optional<std::uint64_t> count = Number(to);
    if (!count || *count == 0) return std::nullopt;
    // Of 1000 bytes, "bytes=-500" gives 500 to 999. A count above the size is cut to it, which
    // gives the whole file and keeps the subtraction from wrapping.
    return Slice{size - std::min(*count, size), size - 1};
  }
  const std::optional<std::uint64_t> first = Number(from);
  const std::optional<std::uint64_t> last = to.empty() ? size - 1 : Number(to);
  // With nothing after the dash the slice runs to the end. "bytes=1000-" of 1000 bytes is refused,
  // as the last byte is 999.
  if (!first || !last || *first > *last || *first >= size) return std::nullopt;
  // An end past the file is cut rather than refused: "bytes=900-2000" of 1000 bytes gives 900 to
  // 999.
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
  // Runs once more when start equals the size, so that "a/" yields an empty last part and is
  // refused. A leading slash yields an empty first part, which keeps absolute paths out.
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
  // Comes before keep_alive, which words the Connection header by the version.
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
  // The error_code overload makes a path that cannot be examined count as missing instead of
  // throwing.
  if (!IsPlain(name) || !std::filesystem::is_regular_file(file, missing)) {
    throw ApiError(Status::NotFound, "Not Found");
  }
  const std::uint64_t size = std::filesystem::file_size(file);
  const auto range = head.find(http::field::range);
  // A file that streams holds a descriptor beside its connection's.
  std::optional<server::DescriptorHold> descriptor = server::DescriptorHold::Within();
  if (!descriptor) throw ApiError(Status::Unavailable, "Service Unavailable");
  if (range == head.end()) {
    http::response<server::CountedFileBody<>> reply(
        std::piecewise_construct,
        std::forward_as_tuple(http::file_body::value_type(), std::move(*descriptor)));
    boost::beast::error_code error;
    reply.body().file.open(file.c_str(), boost::beast::file_mode::scan, error);
    if (error) throw ApiError(Status::NotFound, "Not Found");
    Describe(reply, head, file);
    // Takes Content-Length from the body, so the file must be open by now.
    reply.prepare_payload();
    return reply;
  }

  const std::optional<Slice> slice = SliceOf(range->value(), size);
  if (!slice) {
    http::response<http::empty_body> refusal(http::status::range_not_satisfiable, head.version());
    Describe(refusal, head, file);
    refusal.set(http::field::content_range, fmt::format("bytes */{}", size));
    refusal.prepare_payload();
    return refusal;
  }
  // From the file, as a whole file is sent: a client that does not read would hold a copy.
  http::response<server::CountedFileBody<FileSlice>> reply(
      std::piecewise_construct,
      std::forward_as_tuple(http::basic_file_body<FileSlice>::value_type(),
                            std::move(*descriptor)));
  reply.result(http::status::partial_content);
  reply.version(head.version());
  // Narrowed before it is handed over, as reset takes the file's size as the body's, and
  // Content-Length follows from that.
  FileSlice part;
  boost::beast::error_code error;
  part.open(file.c_str(), boost::beast::file_mode::scan, error);
  if (!error) part.Narrow(slice->first, slice->last - slice->first + 1, error);
  if (!error) reply.body().file.reset(std::move(part), error);
  if (error) throw ApiError(Status::NotFound, "Not Found");
  Describe(reply, head, file);
  reply.set(http::field::content_range,
            fmt::format("bytes {}-{}/{}", slice->first, slice->last, size));
  reply.prepare_payload();
  return reply;
}

}  // namespace lunora::backend
