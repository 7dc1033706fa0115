/*
 * Gives the server one SQLite connection with cached statements, typed cells and nested undo. The
 * calls that take parameters go through `Prepare`, which finds or compiles the statement and binds
 * the values; reads then copy every row out before returning. `FirstRow` and `Value` are built on
 * `Rows`. Transactions and savepoints take a function and undo its changes when it throws.
 */
#include "server/core/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <stdexcept>

namespace server {

const SqlValue& Row::operator[](std::string_view column) const {
  for (const auto& [name, value] : cells_) {
    if (name == column) return value;
  }
  // A misspelt column throws here instead of passing for NULL.
  throw std::out_of_range(fmt::format("the row has no column {}", column));
}

Database::Database(const std::filesystem::path& file, bool durable) {
  namespace fs = std::filesystem;
  constexpr int BUSY_TIMEOUT_MS = 2000;
  try {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   BUSY_TIMEOUT_MS);
    // The check comes before the permissions and the journal mode are touched, so a damaged file
    // is reported without being changed by them.
    if (Value("PRAGMA quick_check").Text() != "ok") throw std::runtime_error("the file is damaged");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    RunScript(durable ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL"
                      : "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
  } catch (const std::exception& failure) {
    throw std::runtime_error(
        fmt::format("The local server cannot use its database {}: {}.", file.string(), failure.what()));
  }
}

Database::~Database() = default;

void Database::Transaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock at the start. Any wait for another writer, up to the busy
  // timeout, thus happens before `work` has done anything.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    database_->tryExec("ROLLBACK");  // Some failures have rolled back already.
    throw;
  }
}

void Database::Savepoint(const std::function<void()>& work) {
  Run("SAVEPOINT work");
  try {
    work();
  } catch (...) {
    database_->tryExec("ROLLBACK TO work");
    // Rolling back to a savepoint leaves it open, so it has to be released as well.
    database_->tryExec("RELEASE work");
    throw;
  }
  Run("RELEASE work");
}

void Database::RunScript(const char* statements) { database_->exec(statements); }

int Database::Run(const char* sql, Parameters parameters) { return Prepare(sql, parameters).exec(); }

std::int64_t Database::Insert(const char* sql, Parameters parameters) {
  Run(sql, parameters);
  // SQLite reports the last row inserted on this connection. The statement must therefore really
  // insert: after an ignored insert this would be the id of an earlier row.
  return database_->getLastInsertRowid();
}

std::vector<Row> Database::Rows(const char* sql, Parameters parameters) {
  SQLite::Statement& statement = Prepare(sql, parameters);
  std::vector<Row> rows;
  while (statement.executeStep()) {
    Row& row = rows.emplace_back();
    for (int index = 0; index < statement.getColumnCount(); ++index) {
      const SQLite::Column cell = statement.getColumn(index);
      // Anything that is neither NULL nor text is read as a whole number, so a REAL cell would
      // lose its fraction.
      row.cells_.emplace_back(cell.getName(), cell.isNull()   ? SqlValue()
                                              : cell.isText() ? SqlValue(cell.getString())
                                                              : SqlValue(cell.getInt64()));
    }
  }
  return rows;
}

std::optional<Row> Database::FirstRow(const char* sql, Parameters parameters) {
  // Reads all rows to return one; a query that may match many should carry its own LIMIT.
  std::vector<Row> rows = Rows(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

SqlValue Database::Value(const char* sql, Parameters parameters) {
  const std::optional<Row> row = FirstRow(sql, parameters);
  return row ? row->cells_.front().second : SqlValue();
}

// The text of the SQL is the key of the cache, and the returned statement is shared: preparing the
// same SQL again resets it. Old bindings are cleared first because NULL parameters are not bound
// and would otherwise keep the value of the previous call.
SQLite::Statement& Database::Prepare(const char* sql, Parameters parameters) {
  auto known = statements_.find(sql);
  if (known == statements_.end()) {
    known = statements_.emplace(sql, std::make_unique<SQLite::Statement>(*database_, sql)).first;
  }
  SQLite::Statement& statement = *known->second;
  // A plain reset would throw again the error of a previous run that failed; `tryReset` only
  // returns it.
  statement.tryReset();
  statement.clearBindings();
  int index = 0;
  for (const SqlValue& parameter : parameters) {
    ++index;
    if (const auto* number = std::get_if<std::int64_t>(&parameter.value_)) statement.bind(index, *number);
    if (const auto* text = std::get_if<std::string>(&parameter.value_)) statement.bind(index, *text);
  }
  return statement;
}

}  // namespace server
