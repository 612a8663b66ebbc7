/*
 * Reads the command line into Options, starts the back-end with them and keeps the process alive
 * until it is told to stop. Control goes from main to Run, which turns down a bad command line
 * before anything is started, and then to Serve, which waits for a stop signal. The exit code
 * tells a usage error from an exception caught in main.
 */
#include <fmt/format.h>
#include <getopt.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <limits>

#include "backend/backend.h"
#include "backend/support/files.h"

namespace lunora::backend {
namespace {

constexpr int kUsageError = 2;
constexpr char kUsage[] =
    R"(Usage: lunora-backend --data DIR --listen HOST:PORT [--cert FILE --key FILE] [--store MIB]
                      [--memory MIB]

Runs the back-end of Lunora's Home for several players, until it is interrupted.

  --data DIR          where players and signing keys are kept; made when missing
  --listen HOST:PORT  the address to serve; port 0 takes a free one
  --cert FILE         the PEM certificate chain, to serve HTTPS
  --key FILE          its PEM private key
  --store MIB         the most that the players' data may take, in MiB (1024); near it
                      new players and larger homes are refused
  --memory MIB        the most that all connections together may hold, in MiB (256); near
                      it requests wait, and a client that holds more than its share is cut
  --help              shows this text

Give each player DIR/client-settings.json, to use as the game's settings.json.
Games on other machines accept HTTPS only.
)";

// Takes a whole positive number and nothing else: "1024" gives 1,073,741,824 bytes, while "", "0",
// "-5", "1.5" and "1024M" are refused and leave `bytes` as it was.
bool ReadMebibytes(std::string_view mebibytes, std::int64_t& bytes) {
  constexpr int kMebibyteBits = 20;
  std::int64_t read = 0;
  const char* end = mebibytes.data() + mebibytes.size();
  const auto parsed = std::from_chars(mebibytes.data(), end, read);
  // The shift multiplies by 1,048,576, so a number above 8,796,093,022,207 would overflow 64 bits.
  if (parsed.ec != std::errc() || parsed.ptr != end || read <= 0 ||
      read > std::numeric_limits<std::int64_t>::max() >> kMebibyteBits) {
    return false;
  }
  bytes = read << kMebibyteBits;
  return true;
}

bool ReadAddress(std::string_view address, Options& options) {
  // The last colon is the one before the port, as an IPv6 host has colons of its own: "[::1]:8080"
  // gives "::1" and 8080.
  const std::size_t colon = address.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

  std::uint16_t port = 0;
  const char* end = address.data() + address.size();
  // Reading into 16 bits makes from_chars refuse 65536 as out of range. The options are set even
  // when this fails, so the caller must heed the result.
  const auto read = std::from_chars(address.data() + colon + 1, end, port);
  options.host = host;
  options.port = port;
  return read.ec == std::errc() && read.ptr == end;
}

/// Serves until SIGINT or SIGTERM.
void Serve(const Options& options) {
  // Blocked before the server's threads start, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const Backend backend(options);
  const std::filesystem::path settings = options.data / "client-settings.json";
  WritePrivateFile(settings, backend.ClientSettings());
  fmt::print("Listening on {}\nPlayers' settings: {}\n", backend.Origin(), settings.string());
  // Output to a pipe or a file is held in a buffer, and the process now waits: unflushed, the
  // address might not show until exit.
  std::fflush(stdout);

  int received = 0;
  // A signal that came during the start is still pending, so it ends this wait at once. The
  // back-end is destroyed on the way out.
  sigwait(&stopSignals, &received);
}

int Run(int argc, char** argv) {
  // The empty last entry is how getopt_long finds the end of the table.
  const option known[] = {
      {"data", required_argument, nullptr, 'd'},  {"listen", required_argument, nullptr, 'l'},
      {"cert", required_argument, nullptr, 'c'},  {"key", required_argument, nullptr, 'k'},
      {"store", required_argument, nullptr, 's'}, {"memory", required_argument, nullptr, 'm'},
      {"help", no_argument, nullptr, 'h'},        {}};
  Options options;
  bool hasAddress = false;
  bool understood = true;
  for (int letter; (letter = getopt_long(argc, argv, "", known, nullptr)) != -1;) {
    switch (letter) {
      case 'd':
        options.data = optarg;
        break;
      case 'l':
        // When --listen is repeated, the last one decides, even if it is the bad one.
        hasAddress = ReadAddress(optarg, options);
        break;
      case 'c':
        options.certificate = optarg;
        break;
      case 'k':
        options.privateKey = optarg;
        break;
      case 's':
        // The call stands left of && so that it runs even after an earlier mistake. Unlike
        // --listen, a bad size is not made good by a later one.
        understood = ReadMebibytes(optarg, options.storeBytes) && understood;
        break;
      case 'm':
        understood = ReadMebibytes(optarg, options.memoryBytes) && understood;
        break;
      case 'h':
        fmt::print("{}", kUsage);
        return EXIT_SUCCESS;
      // getopt_long gives "?" for an unknown option or a missing argument.
      default:
        understood = false;
    }
  }
  // Words that belong to no option leave optind short of argc. The certificate and the key must be
  // given together or not at all.
  if (!understood || optind != argc || options.data.empty() || !hasAddress ||
      options.certificate.empty() != options.privateKey.empty()) {
    fmt::print(stderr, "{}", kUsage);
    return kUsageError;
  }
  // The link leads to the running executable, so the resources are found beside it whatever the
  // working directory is.
  options.resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
  Serve(options);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace lunora::backend

int main(int argc, char** argv) {
  try {
    return lunora::backend::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "lunora-backend: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
