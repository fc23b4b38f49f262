// Error values: a message, an optional cause (the error a "%w" wrapped), and, for an error the
// PostgreSQL server reported, every field of its ErrorResponse. Immutable after construction;
// safe to copy and share between threads.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <vector>

namespace bc2pg {

// The fields of a PostgreSQL ErrorResponse, by protocol code.
struct Pg_error_report {
  std::string severity;              // S
  std::string severity_unlocalized;  // V
  std::string code;                  // C
  std::string message;               // M
  std::string detail;                // D
  std::string hint;                  // H
  int32_t position = 0;              // P
  int32_t internal_position = 0;     // p
  std::string internal_query;        // q
  std::string where;                 // W
  std::string schema_name;           // s
  std::string table_name;            // t
  std::string column_name;           // c
  std::string data_type_name;        // d
  std::string constraint_name;       // n
  std::string file;                  // F
  int32_t line = 0;                  // L
  std::string routine;               // R

  // "<severity>: <message> (SQLSTATE <code>)".
  std::string text() const;
};

// What a failure that stops the run before its action starts means to the entry point, which
// chooses the exit status from it. Errors of work that a run reports and survives have none.
enum class Error_kind {
  unspecified,
  help_requested,  // the usage was asked for; the message is the usage text
  command_line,    // the arguments cannot be read; the message is the reason and the usage text
  setting,         // a configuration key or a value built from one cannot be used
  configuration,   // the encrypted env file cannot be found or loaded
};

class Error {
 public:
  explicit Error(std::string message) : message_(std::move(message)) {}

  // An error whose text is `message` (which already holds the cause's text, as "%w" does)
  // and that keeps `cause` for inspection.
  static Error wrap(std::string message, const Error& cause);
  // A server-reported error; its text is the report's text().
  static Error from_pg(Pg_error_report report);
  // An error of a connection that could not be made or was lost, which the server did not
  // report: the work may succeed when tried again on a fresh connection.
  static Error connection_lost(std::string message);
  // An error of `kind` whose text is `message`.
  static Error of_kind(Error_kind kind, std::string message);
  // The same error, of `kind`.
  Error in_kind(Error_kind kind) const;

  const std::string& message() const { return message_; }
  // The wrapped error, or nullptr.
  const Error* cause() const { return cause_.get(); }
  // The server report when this error itself is one (not when it only wraps one), else nullptr.
  const Pg_error_report* pg_report() const { return pg_.get(); }
  // Whether this error itself (not one it wraps) was made by connection_lost.
  bool is_connection_lost() const { return connection_lost_; }
  Error_kind kind() const { return kind_; }

 private:
  std::string message_;
  std::shared_ptr<const Error> cause_;
  std::shared_ptr<const Pg_error_report> pg_;
  bool connection_lost_ = false;
  Error_kind kind_ = Error_kind::unspecified;
};

using Errors = std::vector<Error>;

template <class T>
using Result = std::expected<T, Error>;
// For operations that return nothing but may fail.
using Status = std::expected<void, Error>;

inline std::unexpected<Error> fail(std::string message) { return std::unexpected(Error(std::move(message))); }
inline std::unexpected<Error> fail(Error e) { return std::unexpected(std::move(e)); }

// The texts of `errors` joined by line feeds.
std::string join_errors(const Errors& errors);

}  // namespace bc2pg
