// What a leaderboard read costs the back-end, at a few hundred players and at ten thousand. The
// read holds the players' data while it runs, so every other request waits for it.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "backend/api/api.h"

namespace lunora::backend {
namespace {

constexpr std::int64_t kMondayNoon = 1'704'110'400;

const Endpoint& EndpointAt(std::string_view path) {
  for (const Endpoint& endpoint : Endpoints()) {
    if (endpoint.path == path) return endpoint;
  }
  throw std::logic_error(fmt::format("no endpoint {}", path));
}

/// A back-end whose players have all scored today, many of them alike, and one of them who reads
/// the daily board.
class Board {
 public:
  explicit Board(int players) {
    std::string name = (std::filesystem::temp_directory_path() / "board-bench-XXXXXX").string();
    folder_ = mkdtemp(name.data());
    const std::filesystem::path resources =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
    api_.emplace(
        folder_, LoadConfiguration(resources), [] { return kMondayNoon; }, false,
        Options{}.storeBytes);
    for (int player = 0; player < players; ++player) {
      const std::string userId = LogIn(player);
      Post("leader-board/update", {{"goldScore", player * 7 % 1000}, {"levelScore", 1}}, userId);
      if (player == players / 2) reader_ = userId;
    }
  }
  Board(const Board&) = delete;
  ~Board() {
    api_.reset();
    std::filesystem::remove_all(folder_);
  }

  Json Read() {
    Request request;
    request.query = {{"queryTime", "date"}};
    return api_->Serve(kEnvironments.back(), EndpointAt("public/leader-board/list-top"), request,
                       reader_);
  }

 private:
  /// Each from a client of its own, as they would be.
  std::string LogIn(int player) {
    Request login;
    login.body = Json{{"device", fmt::format("device-{}", player)}, {"request", ""}}.dump();
    login.client = fmt::format("10.0.{}.{}", player / 256, player % 256);
    const Json tokens =
        api_->Serve(kEnvironments.back(), EndpointAt("auth/login-device"), login, "");
    Request request;
    request.authorization = "Bearer " + tokens.at("accessToken").get<std::string>();
    return api_->PlayerOf(kEnvironments.back(), EndpointAt("users"), request);
  }

  Json Post(std::string_view path, const Json& body, const std::string& userId) {
    Request request;
    request.body = body.dump();
    return api_->Serve(kEnvironments.back(), EndpointAt(path), request, userId);
  }

  std::filesystem::path folder_;
  std::optional<Api> api_;
  std::string reader_;
};

void BoardRead(benchmark::State& state) {
  static std::map<int, Board> boards;
  const int players = static_cast<int>(state.range(0));
  Board& board = boards.try_emplace(players, players).first->second;
  for (auto _ : state) benchmark::DoNotOptimize(board.Read());
}
BENCHMARK(BoardRead)->ArgName("players")->Arg(500)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lunora::backend
