/*
 * Turns a compressed body back into plain bytes, or into the HTTP status that refuses it. Decode
 * chooses by the coding's name: an empty one or identity hands the body through without measuring
 * it against `most`, gzip and deflate go to Inflate, and other names are a bad request.
 */
#include "backend/server/content_coding.h"

#include <zlib.h>

#include <array>

namespace lunora::backend::server {
namespace {

/// zlib's window bits with 32 added: it takes a gzip or a zlib header, whichever comes.
constexpr int kAnyHeader = MAX_WBITS + 32;

Decoded Inflate(const std::string& compressed, std::size_t most) {
  z_stream stream{};
  if (inflateInit2(&stream, kAnyHeader) != Z_OK) return {http::status::internal_server_error, {}};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  Decoded decoded;
  std::array<char, 16 << 10> chunk{};
  int done = Z_OK;
  while (done == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    done = inflate(&stream, Z_NO_FLUSH);
    decoded.body.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after each chunk of at most 16 KiB, so the body never outgrows `most` by more than
    // one chunk.
    if (decoded.body.size() > most) {
      decoded.refusal = http::status::payload_too_large;
      break;
    }
  }
  inflateEnd(&stream);
  // Input that stops early ends the loop with Z_BUF_ERROR rather than Z_STREAM_END.
  if (decoded.refusal == http::status::ok && done != Z_STREAM_END) {
    decoded.refusal = http::status::bad_request;
  }
  return decoded;
}

}  // namespace

Decoded Decode(std::string_view coding, std::string body, std::size_t most) {
  if (coding.empty() || coding == "identity") return {http::status::ok, std::move(body)};
  if (coding == "gzip" || coding == "deflate") return Inflate(body, most);
  return {http::status::bad_request, {}};
}

}  // namespace lunora::backend::server
