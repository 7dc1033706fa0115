#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "server/core/decimal.h"
#include "server/core/utc.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace server {

// A bound parameter or a cell. Flags, enums, amounts and times are all stored in INTEGER columns.
class SqlValue {
 public:
  SqlValue(std::nullptr_t = nullptr) {}
  template <class Whole>
  requires std::integral<Whole> || std::is_enum_v<Whole> SqlValue(Whole whole)
      : value_(static_cast<std::int64_t>(whole)) {}
  SqlValue(Decimal amount) : value_(amount.Units()) {}
  SqlValue(Time time) : value_(time.time_since_epoch().count()) {}
  SqlValue(std::string text) : value_(std::move(text)) {}
  SqlValue(std::string_view text) : value_(std::string(text)) {}
  SqlValue(const char* text) : value_(std::string(text)) {}

  // NULL reads as 0, false or the empty text.
  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  std::int64_t Int() const { return IsNull() ? 0 : std::get<std::int64_t>(value_); }
  bool Bool() const { return Int() != 0; }
  Decimal Amount() const { return Decimal::FromUnits(Int()); }
  Time Moment() const { return Time(std::chrono::seconds(Int())); }
  std::string Text() const { return IsNull() ? std::string() : std::get<std::string>(value_); }

 private:
  friend class Database;
  std::variant<std::monostate, std::int64_t, std::string> value_;
};

// Cells by column name: row["amount"].Amount().
class Row {
 public:
  const SqlValue& operator[](std::string_view column) const;

 private:
  friend class Database;
  std::vector<std::pair<std::string, SqlValue>> cells_;
};

// The server's SQLite file. SQL is always a literal; values reach it only as bound parameters.
class Database {
 public:
  using Parameters = std::initializer_list<SqlValue>;

  // Throws if the file is damaged, and leaves it as it is. Without `durable`, commits do not wait for the disk.
  Database(const std::filesystem::path& file, bool durable);
  ~Database();

  // Commits when `work` returns and rolls back when it throws.
  void Transaction(const std::function<void()>& work);
  // Inside a transaction: undoes what `work` did when it throws, and leaves the rest of the transaction as it was.
  void Savepoint(const std::function<void()>& work);
  void RunScript(const char* statements);

  // Returns the number of rows changed.
  int Run(const char* sql, Parameters parameters = {});
  // Returns the id of the new row.
  std::int64_t Insert(const char* sql, Parameters parameters = {});
  std::vector<Row> Rows(const char* sql, Parameters parameters = {});
  std::optional<Row> FirstRow(const char* sql, Parameters parameters = {});
  // The first cell of the first row; NULL when there is no row.
  SqlValue Value(const char* sql, Parameters parameters = {});

 private:
  SQLite::Statement& Prepare(const char* sql, Parameters parameters);

  std::unique_ptr<SQLite::Database> database_;
  std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements_;
};

}  // namespace server
