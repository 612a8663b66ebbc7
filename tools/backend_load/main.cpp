// Loads a running back-end as the game's players do: each client logs in and uploads its record,
// over and over, and the program prints how many requests a second were answered and how long
// the slowest took. Each client comes from a loopback address of its own, as players come from
// their own homes: from one address they would soon meet the bound on new players of one address,
// and the figures would count its refusals.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr char kUsage[] =
    "Usage: lunora-backend-load ORIGIN [CLIENTS [SECONDS [IDLE]]]\n"
    "Logs in and uploads from CLIENTS (1) clients at once for SECONDS (15) to the back-end at\n"
    "ORIGIN, such as http://127.0.0.1:8080, and prints one line of figures: the requests answered\n"
    "well each second, and apart those that failed. The clients start one after another within\n"
    "the first 0.2 s. Client N comes from 127.0.1.N, the 255th from 127.0.2.1 and so on.\n"
    "Meanwhile IDLE (0) connections that send nothing are held open from 127.0.0.2. ORIGIN must\n"
    "be reachable from these addresses: a loopback one.\n";
constexpr char kBase[] = "/api/lunora-home/";
/// The clients start one after another over this time, as players do not all start at one
/// instant: started together, clients that all ask alike keep asking in step, and the figures
/// measure how such a convoy of requests settles in the back-end's queue more than the back-end.
constexpr auto kStartSpread = std::chrono::milliseconds(200);

/// The three bodies of an upload, of the size that a player some rooms in sends.
std::vector<std::pair<std::string, std::string>> Upload() {
  const Json profile = {{"nameDisplay", "Load"},
                        {"avatar", "anonymous"},
                        {"exp", 120},
                        {"level", 12},
                        {"gold", 900},
                        {"star", 30},
                        {"liveFullAt", 0},
                        {"lastUserFurnID", 40},
                        {"unlimited", {{"lives", 0}, {"rocket", 0}, {"bomb", 0}, {"rainbow", 0}}}};
  Json items = Json::array();
  for (int kind = 0; kind < 7; ++kind) {
    items.push_back({{"typePlay", kind < 3 ? 1 : 0}, {"typeItem", kind % 4}, {"quantity", 3}});
  }
  Json furniture = Json::array();
  for (int piece = 0; piece < 40; ++piece) {
    furniture.push_back({{"furnitureId", fmt::format("chapter_1.piece_{}", piece % 12)},
                         {"idUserFurniture", fmt::format("load_{}", piece)},
                         {"position", fmt::format("({}, {}, 0)", -piece % 16, -piece / 16)},
                         {"currentColor", "A"},
                         {"currentRotation", 1},
                         {"isPlaced", piece % 3 != 0},
                         {"wallDirection", "none"},
                         {"chapterId", 0}});
  }
  return {{"users/update", profile.dump()},
          {"item/update", Json{{"items", items}}.dump()},
          {"furniture/update", Json{{"furniture", furniture}}.dump()}};
}

struct Tally {
  /// Of the requests answered well.
  std::vector<double> milliseconds;
  /// Of those that were not, by their status, or "none" where no reply came.
  std::map<std::string, int> failures;
};

/// The address that client `number` comes from.
std::string AddressOf(int number) {
  return fmt::format("127.0.{}.{}", 1 + number / 254, 1 + number % 254);
}

/// One player, logging in and uploading from `begin` until `end`.
Tally Play(const std::string& origin, int number, Clock::time_point begin, Clock::time_point end) {
  const auto upload = Upload();
  const std::string login =
      Json{{"device", fmt::format("load-{}-{}", getpid(), number)}, {"request", ""}}.dump();
  httplib::Client client(origin);
  client.set_tcp_nodelay(true);
  // The client's own address, taken before each connection is made.
  sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
  inet_pton(AF_INET, AddressOf(number).c_str(), &from.sin_addr);
  client.set_socket_options([from, number](int socket) {
    if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) {
      fmt::print(stderr, "Cannot send from {}\n", AddressOf(number));
      std::exit(EXIT_FAILURE);
    }
  });
  Tally tally;
  std::this_thread::sleep_until(begin);
  const auto post = [&](const std::string& path, const std::string& body) {
    const Clock::time_point start = Clock::now();
    const httplib::Result reply = client.Post(kBase + path, body, "application/json");
    if (!reply || reply->status != 200) {
      ++tally.failures[reply ? std::to_string(reply->status) : "none"];
      return Json();
    }
    tally.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return Json::parse(reply->body, nullptr, false);
  };
  while (Clock::now() < end) {
    const Json tokens = post("auth/login-device", login);
    if (!tokens.contains("data")) continue;
    client.set_bearer_token_auth(tokens["data"].value("accessToken", ""));
    for (const auto& [path, body] : upload) post(path, body);
  }
  return tally;
}

/// Holds `count` connections to the port of `origin` from 127.0.0.2 that send nothing, opening each
/// anew a second after the back-end has closed it, until `stop`.
void HoldIdle(const std::string& origin, int count, const std::atomic<bool>& stop) {
  sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
  inet_pton(AF_INET, "127.0.0.2", &from.sin_addr);
  sockaddr_in to = from;
  to.sin_port = htons(static_cast<std::uint16_t>(std::stoi(origin.substr(origin.rfind(':') + 1))));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  const auto open = [&] {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return pollfd{.fd = fd, .events = POLLIN, .revents = 0};
  };
  std::vector<pollfd> held;
  for (int each = 0; each < count; ++each) held.push_back(open());
  while (!stop) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    poll(held.data(), held.size(), 0);
    for (pollfd& each : held) {
      if (each.revents == 0) continue;
      close(each.fd);
      each = open();
    }
  }
  for (const pollfd& each : held) close(each.fd);
}

/// -1 when `text` is not a count of at least `least`.
int Count(const char* text, int otherwise, int least = 1) {
  if (!text) return otherwise;
  int count = 0;
  const char* end = text + std::char_traits<char>::length(text);
  const auto read = std::from_chars(text, end, count);
  return read.ec == std::errc() && read.ptr == end && count >= least ? count : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int clients = Count(argc > 2 ? argv[2] : nullptr, 1);
  const int seconds = Count(argc > 3 ? argv[3] : nullptr, 15);
  const int idle = Count(argc > 4 ? argv[4] : nullptr, 0, 0);
  if (argc < 2 || argc > 5 || clients < 0 || seconds < 0 || idle < 0) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  std::atomic<bool> stop = false;
  std::thread holder;
  if (idle > 0) {
    holder = std::thread([&] { HoldIdle(argv[1], idle, stop); });
    // Until the back-end has taken them in.
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
  std::vector<Tally> tallies(static_cast<std::size_t>(clients));
  std::vector<std::thread> players;
  for (int number = 0; number < clients; ++number) {
    const Clock::time_point begin =
        end - std::chrono::seconds(seconds) + kStartSpread * number / clients;
    players.emplace_back([&, number, begin] {
      tallies[static_cast<std::size_t>(number)] = Play(argv[1], number, begin, end);
    });
  }
  for (std::thread& player : players) player.join();
  stop = true;
  if (holder.joinable()) holder.join();

  Tally all;
  for (const Tally& tally : tallies) {
    all.milliseconds.insert(all.milliseconds.end(), tally.milliseconds.begin(),
                            tally.milliseconds.end());
    for (const auto& [status, count] : tally.failures) all.failures[status] += count;
  }
  std::ranges::sort(all.milliseconds);
  const double p99 =
      all.milliseconds.empty() ? 0 : all.milliseconds[all.milliseconds.size() * 99 / 100];
  const Json figures = {
      {"clients", clients},
      {"idle", idle},
      {"requestsPerSecond", std::lround(static_cast<double>(all.milliseconds.size()) / seconds)},
      {"p99Ms", std::round(p99 * 10) / 10},
      {"failures", all.failures}};
  fmt::print("{}\n", figures.dump());
  return all.failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
