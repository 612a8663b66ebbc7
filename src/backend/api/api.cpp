#include "backend/api/api.h"

#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>

#include "backend/endpoints/endpoints.h"

namespace lunora::backend {

Api::Api(std::filesystem::path data, Configuration configuration, Clock clock)
    : data_(std::move(data)),
      configuration_(std::move(configuration)),
      keys_(LoadSigningKeys(data_ / "signing-keys.json")),
      clock_(std::move(clock)) {}

Api::~Api() = default;

Json Api::Serve(const Environment& environment, const Endpoint& endpoint, const Request& request) {
  const Json json = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);

  const std::scoped_lock lock(mutex_);
  Database& db = DatabaseOf(environment);
  SQLite::Transaction transaction(db.Connection());
  Call call{configuration_, keys_, environment, db, request, json, clock_()};
  if (endpoint.access == Access::Player) call.userId = Authenticate(call);
  Json data = endpoint.handler(call);
  transaction.commit();
  return data;
}

Database& Api::DatabaseOf(const Environment& environment) {
  std::unique_ptr<Database>& db = databases_[environment.name];
  if (!db) db = std::make_unique<Database>(data_ / fmt::format("{}.sqlite", environment.name));
  return *db;
}

}  // namespace lunora::backend
