#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <filesystem>
#include <string_view>

#include "backend/support/files.h"

namespace lunora::backend {

/// The kind of an error, such as SQLITE_FULL, without its detail.
int PrimaryCode(const SQLite::Exception& error);

/// One environment's players, in an SQLite file. Statements are fixed texts, and every value is
/// bound as a parameter.
class Database {
 public:
  /// The files that SQLite keeps beside the database while it is open, which belong with it.
  static constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

  /// Opens the file, making it and its tables when they are missing. Throws DamagedFile when it is
  /// not a database, or a damaged one.
  explicit Database(const std::filesystem::path& file);
  /// Tags a connection that only reads.
  struct ReadOnly {};
  /// A further connection to a database that is open already. It reads what has been committed,
  /// while another connection's transaction is still under way.
  Database(const std::filesystem::path& file, ReadOnly);

  /// Runs a statement that changes rows, and gives how many it changed.
  template <class... Values>
  int Run(const char* sql, const Values&... values) {
    return Prepare(sql, values...).exec();
  }

  /// The rows of a query: an array of objects whose keys are the columns' names.
  template <class... Values>
  Json Rows(const char* sql, const Values&... values) {
    return ReadRows(Prepare(sql, values...));
  }

  /// The first row of a query, or null.
  template <class... Values>
  Json Row(const char* sql, const Values&... values) {
    const Json rows = Rows(sql, values...);
    return rows.empty() ? Json() : rows.front();
  }

  /// What the data takes, as this connection sees it: the pages in use, and not those free to be
  /// used again.
  std::int64_t UsedBytes();
  /// Copies what the log of recent writes holds into the database, so that the log is written
  /// again from its start rather than grow. One that fails leaves the log as it was.
  void Checkpoint() noexcept;

  SQLite::Database& Connection() { return connection_; }

 private:
  template <class... Values>
  SQLite::Statement Prepare(const char* sql, const Values&... values) {
    SQLite::Statement statement(connection_, sql);
    SQLite::bind(statement, values...);
    return statement;
  }

  static Json ReadRows(SQLite::Statement statement);

  SQLite::Database connection_;
};

}  // namespace lunora::backend
