/*
 * Opens the SQLite file that holds the players, and turns query results into JSON. The writing
 * connection restricts the file's permissions, applies the schema and checks the file before
 * anyone can use it; the read-only one does none of this and relies on the database being there.
 * The query templates of the class bind their values first and pass the statement to ReadRows,
 * which steps through it.
 */
#include "backend/support/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace lunora::backend {
namespace {

// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;
/// An extended result code keeps its primary code in the low byte.
constexpr int kPrimaryCodeBits = 0xff;

// Columns that are sent to the game carry the names that they have on the wire.
constexpr char kSchema[] = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = FULL;
PRAGMA foreign_keys = ON;
BEGIN;
CREATE TABLE IF NOT EXISTS players (
  userId TEXT PRIMARY KEY, device TEXT NOT NULL UNIQUE, nameDisplay TEXT NOT NULL,
  avatar TEXT DEFAULT 'anonymous', exp INTEGER DEFAULT 0, level INTEGER DEFAULT 1,
  gold INTEGER DEFAULT 0, star INTEGER DEFAULT 0, liveFullAt INTEGER DEFAULT 0,
  lastUserFurnID INTEGER DEFAULT 0,
  unlimitedLives INTEGER DEFAULT 0, unlimitedRocket INTEGER DEFAULT 0,
  unlimitedBomb INTEGER DEFAULT 0, unlimitedRainbow INTEGER DEFAULT 0,
  furniture TEXT DEFAULT '[]', dailyClaims INTEGER DEFAULT 0, nextClaimAt INTEGER DEFAULT 0);
CREATE TABLE IF NOT EXISTS tokens (
  hash TEXT PRIMARY KEY, kind TEXT NOT NULL, userId TEXT NOT NULL REFERENCES players,
  expiresAt INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokensByExpiry ON tokens (expiresAt);
CREATE INDEX IF NOT EXISTS tokensByPlayer ON tokens (userId);
CREATE TABLE IF NOT EXISTS items (
  userId TEXT REFERENCES players, typePlay INTEGER, typeItem INTEGER, quantity INTEGER NOT NULL,
  PRIMARY KEY (userId, typePlay, typeItem));
CREATE TABLE IF NOT EXISTS rooms (
  userId TEXT REFERENCES players, chapterId INTEGER,
  floorWidth INTEGER NOT NULL, floorHeight INTEGER NOT NULL, wallHeight INTEGER NOT NULL,
  PRIMARY KEY (userId, chapterId));
CREATE TABLE IF NOT EXISTS scores (
  endsAt INTEGER, board TEXT, userId TEXT REFERENCES players,
  goldScore INTEGER NOT NULL, levelScore INTEGER NOT NULL, timestamp INTEGER NOT NULL,
  PRIMARY KEY (endsAt, board, userId));
-- A board is read in this order, best first, so that a read walks its first rows and sorts none.
CREATE INDEX IF NOT EXISTS scoresByRank ON scores (endsAt, board, goldScore DESC, timestamp);
CREATE TABLE IF NOT EXISTS notifications (
  id INTEGER PRIMARY KEY, userId TEXT NOT NULL REFERENCES players,
  title TEXT NOT NULL, description TEXT NOT NULL, timestamp INTEGER NOT NULL, reward TEXT NOT NULL,
  isRead INTEGER DEFAULT 0, isCredited INTEGER DEFAULT 0);
CREATE INDEX IF NOT EXISTS notificationsByPlayer ON notifications (userId);
CREATE TABLE IF NOT EXISTS payments (
  userId TEXT REFERENCES players, paymentId TEXT, iapId TEXT NOT NULL,
  paymentTime INTEGER NOT NULL, reward TEXT NOT NULL,
  PRIMARY KEY (userId, paymentId));
COMMIT;
)";

}  // namespace

int PrimaryCode(const SQLite::Exception& error) {
  // For example, SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
  return error.getErrorCode() & kPrimaryCodeBits;
}

Database::Database(const std::filesystem::path& file)
    : connection_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
  using std::filesystem::perms;
  // Replaces the permissions with reading and writing by the owner alone. It comes before the
  // schema turns the log on, as SQLite gives the files beside the database the same permissions.
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
  try {
    connection_.exec(kSchema);
    // A file cut short or overwritten in part opens well, and fails a request later, every time.
    const std::string check = connection_.execAndGet("PRAGMA quick_check").getString();
    // quick_check answers "ok" or a row for each problem, of which the first goes into the
    // message.
    if (check != "ok") throw DamagedFile(fmt::format("{}: {}", file.string(), check));
  } catch (const SQLite::Exception& error) {
    // Only these say that the file is wrong; a full disk or a lock says nothing about it.
    const int kind = PrimaryCode(error);
    // Anything else is thrown on unchanged, so a caller can tell a damaged file from a passing
    // trouble.
    if (kind != SQLITE_NOTADB && kind != SQLITE_CORRUPT) throw;
    throw DamagedFile(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// Without OPEN_CREATE a missing file is an error, not a new empty database.
Database::Database(const std::filesystem::path& file, ReadOnly)
    : connection_(file.string(), SQLite::OPEN_READONLY, kBusyTimeoutMs) {}

std::int64_t Database::UsedBytes() {
  const auto pragma = [this](const char* name) {
    return connection_.execAndGet(fmt::format("PRAGMA {}", name)).getInt64();
  };
  // With 1000 pages, 200 of them free, and 4096 bytes a page, this gives 3,276,800. The file
  // itself can be larger, as free pages stay in it.
  return (pragma("page_count") - pragma("freelist_count")) * pragma("page_size");
}

void Database::Checkpoint() noexcept {
  // PASSIVE waits for no reader or writer and copies what it can. The result is dropped, since
  // whatever remains in the log can be copied by a later call.
  sqlite3_wal_checkpoint_v2(connection_.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                            nullptr);
}

// Owns the statement, which is finalized on return. A query without rows gives an empty array,
// which Row turns into null.
Json Database::ReadRows(SQLite::Statement statement) {
  Json rows = Json::array();
  while (statement.executeStep()) {
    Json& row = rows.emplace_back();
    for (int i = 0; i < statement.getColumnCount(); ++i) {
      const SQLite::Column column = statement.getColumn(i);
      // Integers stay numbers and every other kind of value becomes a string. Columns are keyed by
      // name, so of two with the same name the later one wins; a join needs aliases to keep both.
      row[column.getName()] =
          column.isInteger() ? Json(column.getInt64()) : Json(column.getString());
    }
  }
  return rows;
}

}  // namespace lunora::backend
