/*
 * Builds the Error variants: each factory starts from the message and sets one extra part (cause,
 * server report, connection-lost flag or kind), leaving the rest at their defaults.
 */
#include "platform/error.hpp"

namespace bc2pg {

std::string Pg_error_report::text() const { return severity + ": " + message + " (SQLSTATE " + code + ")"; }

Error Error::wrap(std::string message, const Error& cause) {
  Error e(std::move(message));
  // Held as a shared const copy, so every copy of the wrapping error shares one cause.
  e.cause_ = std::make_shared<const Error>(cause);
  return e;
}

Error Error::from_pg(Pg_error_report report) {
  Error e(report.text());
  e.pg_ = std::make_shared<const Pg_error_report>(std::move(report));
  return e;
}

Error Error::connection_lost(std::string message) {
  Error e(std::move(message));
  e.connection_lost_ = true;
  return e;
}

Error Error::of_kind(Error_kind kind, std::string message) {
  Error e(std::move(message));
  e.kind_ = kind;
  return e;
}

Error Error::in_kind(Error_kind kind) const {
  // A copy, so the cause, report and connection-lost flag carry over unchanged.
  Error e = *this;
  e.kind_ = kind;
  return e;
}

std::string join_errors(const Errors& errors) {
  std::string out;
  for (size_t i = 0; i < errors.size(); ++i) {
    if (i) out += '\n';
    out += errors[i].message();
  }
  return out;
}

}  // namespace bc2pg
