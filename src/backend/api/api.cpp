#include "backend/api/api.h"

#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "backend/api/nesting.h"
#include "backend/endpoints/endpoints.h"

namespace lunora::backend {
namespace {

/// Room for thousands of logins and saves of the players who are here, once the disk is full.
constexpr std::int64_t kDiskReserveBytes = 2 << 20;

std::filesystem::path FileOf(const std::filesystem::path& data, const Environment& environment) {
  return data / fmt::format("{}.sqlite", environment.name);
}

}  // namespace

Api::Api(std::filesystem::path data, Configuration configuration, Clock clock, bool startAfresh,
         std::int64_t storeBytes)
    : data_(std::move(data)),
      configuration_(std::move(configuration)),
      clock_(std::move(clock)),
      startAfresh_(startAfresh),
      keys_(Recover(data_ / "signing-keys.json", {},
                    [this] { return LoadSigningKeys(data_ / "signing-keys.json"); })),
      reserve_(data_ / "disk-reserve", kDiskReserveBytes),
      store_(
          storeBytes, [this] { return StoreUsed(); }, [this] { return reserve_.Take(); }) {
  // Damage is found now, and not by the first player who logs in. Anything else, such as a full
  // disk, may pass: it says nothing of the file, and the first request tries again.
  for (const Environment& environment : kEnvironments) {
    if (!std::filesystem::exists(FileOf(data_, environment))) continue;
    try {
      DatabaseOf(environment);
    } catch (const SQLite::Exception& error) {
      std::fputs(fmt::format("back-end: {} waits for its first request: {}\n",
                             FileOf(data_, environment).string(), error.what())
                     .c_str(),
                 stderr);
    }
  }
  reserve_.Take();
}

Api::~Api() = default;

namespace {

/// The game's bodies nest three deep. The parser would spend hundreds of bytes on each level of a
/// body that is all brackets, and keep them.
constexpr int kMaxDepth = 16;

Json Parse(const std::string& body) {
  if (NestingDepth(body) > kMaxDepth) {
    throw ApiError(Status::BadRequest, "The request is nested too deeply");
  }
  return Json::parse(body, nullptr, /*allow_exceptions=*/false);
}

/// Called while `error` is thrown. A write that the disk refused has been undone, and the player
/// may try again later: the request was sound, and nothing is wrong with the data. Any other
/// error goes on as it is.
[[noreturn]] void RefuseWrite(const SQLite::Exception& error) {
  switch (PrimaryCode(error)) {
    case SQLITE_FULL:
      throw ApiError(Status::InsufficientStorage, kDiskFull);
    case SQLITE_IOERR:
      throw ApiError(
          Status::Unavailable,
          "The server could not write to its disk, so nothing was saved; try again later");
    default:
      throw;
  }
}

}  // namespace

std::string Api::PlayerOf(const Environment& environment, const Endpoint& endpoint,
                          const Request& request) {
  if (endpoint.access != Access::Player) return "";
  const Json none;
  const std::scoped_lock lock(tokensMutex_);
  return Authenticate({configuration_, keys_, environment, TokensOf(environment), request, none,
                       clock_(), newPlayers_, store_});
}

Json Api::Serve(const Environment& environment, const Endpoint& endpoint, const Request& request,
                std::string player) {
  const Json json = Parse(request.body);

  const std::scoped_lock lock(mutex_);
  try {
    Database& db = DatabaseOf(environment);
    SQLite::Transaction transaction(db.Connection());
    Call call{configuration_, keys_, environment, db, request, json, clock_(), newPlayers_, store_};
    call.userId = std::move(player);
    Json data = endpoint.handler(call);
    transaction.commit();
    // Without the reserve, the log of recent writes must not outgrow the room that it left.
    if (!reserve_.Held()) db.Checkpoint();
    return data;
  } catch (const SQLite::Exception& error) {
    // The reserve's room lets the players who are here go on, while nothing new is taken in.
    if (PrimaryCode(error) == SQLITE_FULL) reserve_.Release();
    RefuseWrite(error);
  }
}

std::int64_t Api::StoreUsed() {
  std::int64_t used = 0;
  for (const auto& [name, db] : databases_) used += db->UsedBytes();
  return used;
}

Database& Api::DatabaseOf(const Environment& environment) {
  std::unique_ptr<Database>& db = databases_[environment.name];
  if (!db) {
    const std::filesystem::path file = FileOf(data_, environment);
    db = Recover(file, Database::kCompanions, [&file] { return std::make_unique<Database>(file); });
  }
  return *db;
}

Database& Api::TokensOf(const Environment& environment) {
  std::unique_ptr<Database>& tokens = tokenReaders_[environment.name];
  if (!tokens) {
    // The players' connection makes the file and its tables, or sets a damaged file aside.
    {
      const std::scoped_lock lock(mutex_);
      DatabaseOf(environment);
    }
    tokens = std::make_unique<Database>(FileOf(data_, environment), Database::ReadOnly{});
  }
  return *tokens;
}

template <class Open>
auto Api::Recover(const std::filesystem::path& file, std::span<const std::string_view> companions,
                  Open open) -> decltype(open()) {
  try {
    return open();
  } catch (const DamagedFile& damage) {
    // A shared back-end's operator may have a copy to put back; a game's player has nothing.
    if (!startAfresh_) {
      throw std::runtime_error(fmt::format(
          "{}; move it away to start afresh, or put back a copy that is whole", damage.what()));
    }
    const std::filesystem::path aside = SetAside(file, clock_(), companions);
    std::fputs(fmt::format("back-end: {}; it is kept as {}, and made anew\n", damage.what(),
                           aside.string())
                   .c_str(),
               stderr);
    return open();
  }
}

}  // namespace lunora::backend
