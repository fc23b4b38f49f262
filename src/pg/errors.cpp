// The PostgreSQL client's errors: the server's report with every field, libpq's own messages on
// one line, connection strings' parse errors without the password, and what counts as a lost
// connection.
#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include "pg/internal.hpp"

namespace bc2pg::pg {

namespace {

int32_t field_int(const PGresult* r, int code) {
  const char* v = PQresultErrorField(r, code);
  if (!v) return 0;
  int32_t n = 0;
  std::from_chars(v, v + std::char_traits<char>::length(v), n);
  return n;
}

// Whether `e`'s text holds any of `texts`: a failed connect's report reaches the program as text.
bool says_any(const Error& e, std::span<const std::string_view> texts) {
  const std::string& m = e.message();
  return std::any_of(texts.begin(), texts.end(),
                     [&](std::string_view t) { return m.find(t) != std::string::npos; });
}

}  // namespace

Error connection_failure(const Error& e) { return Error::connection_lost(e.message()); }

// libpq's own messages end in a line feed and may continue on tab-indented lines; one line
// reads better in the log and the ledger.
std::string one_line(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pending_blank = false;
  for (char ch : text) {
    if (ch == '\n' || ch == '\r' || ch == '\t') {
      pending_blank = !out.empty();
      continue;
    }
    if (pending_blank) out += ' ';
    pending_blank = false;
    out += ch;
  }
  return out;
}

Error client_error(PGconn* conn, std::string_view fallback) {
  std::string text = conn ? one_line(PQerrorMessage(conn)) : std::string();
  return Error(text.empty() ? std::string(fallback) : text);
}

std::string field_text(const PGresult* r, int code) {
  const char* v = PQresultErrorField(r, code);
  return v ? std::string(v) : std::string();
}

// The error of a failed result: the server's report with every field when the server sent
// one (it always carries an SQLSTATE), else libpq's own message.
Error result_error(PGconn* conn, const PGresult* r) {
  if (!field_text(r, PG_DIAG_SQLSTATE).empty() && !field_text(r, PG_DIAG_SEVERITY).empty()) {
    Pg_error_report p;
    p.severity = field_text(r, PG_DIAG_SEVERITY);
    p.severity_unlocalized = field_text(r, PG_DIAG_SEVERITY_NONLOCALIZED);
    p.code = field_text(r, PG_DIAG_SQLSTATE);
    p.message = field_text(r, PG_DIAG_MESSAGE_PRIMARY);
    p.detail = field_text(r, PG_DIAG_MESSAGE_DETAIL);
    p.hint = field_text(r, PG_DIAG_MESSAGE_HINT);
    p.position = field_int(r, PG_DIAG_STATEMENT_POSITION);
    p.internal_position = field_int(r, PG_DIAG_INTERNAL_POSITION);
    p.internal_query = field_text(r, PG_DIAG_INTERNAL_QUERY);
    p.where = field_text(r, PG_DIAG_CONTEXT);
    p.schema_name = field_text(r, PG_DIAG_SCHEMA_NAME);
    p.table_name = field_text(r, PG_DIAG_TABLE_NAME);
    p.column_name = field_text(r, PG_DIAG_COLUMN_NAME);
    p.data_type_name = field_text(r, PG_DIAG_DATATYPE_NAME);
    p.constraint_name = field_text(r, PG_DIAG_CONSTRAINT_NAME);
    p.file = field_text(r, PG_DIAG_SOURCE_FILE);
    p.line = field_int(r, PG_DIAG_SOURCE_LINE);
    p.routine = field_text(r, PG_DIAG_SOURCE_FUNCTION);
    return Error::from_pg(std::move(p));
  }
  std::string text = one_line(PQresultErrorMessage(r));
  if (!text.empty()) return Error(text);
  return client_error(conn, "the database statement failed");
}

// libpq's parse errors quote the offending part of the string, which may be (part of) the
// password. Quoted parts are kept only when they are a connection keyword or "=".
std::string redact_quoted(std::string_view message) {
  std::vector<std::string> keywords;
  if (PQconninfoOption* defaults = PQconndefaults()) {
    for (PQconninfoOption* o = defaults; o->keyword; ++o) keywords.emplace_back(o->keyword);
    PQconninfoFree(defaults);
  }
  std::string out;
  size_t i = 0;
  while (i < message.size()) {
    size_t open = message.find('"', i);
    if (open == std::string_view::npos) break;
    size_t close = message.find('"', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view inner = message.substr(open + 1, close - open - 1);
    bool safe = inner == "=" || std::find(keywords.begin(), keywords.end(), inner) != keywords.end();
    out.append(message.substr(i, open + 1 - i));
    out.append(safe ? inner : std::string_view("..."));
    out += '"';
    i = close + 1;
  }
  out.append(message.substr(std::min(i, message.size())));
  return one_line(out);
}

// The server refused a new session because its connection slots, or those of the role or the
// database, are all taken (SQLSTATE 53300). libpq gives a failed connect's report as text only.
bool out_of_slots(const Error& e) {
  static constexpr std::string_view texts[] = {
      "too many clients already",
      "remaining connection slots are reserved",
      "too many connections for role",
      "too many connections for database",
  };
  return says_any(e, texts);
}

// A connect that failed on its way to the server, or on a server that cannot take a session for
// the moment (starting, stopping, recovering), may succeed a little later, as may one refused for
// lack of slots. Any other failed connect is a refusal of what the connection string asks for (a
// value libpq cannot use, the role, the database, the password, the server's access rules), which
// no wait changes. The program never sets a locale, so libpq's own texts and the C library's are
// in English; the server's are as the server's lc_messages say, as for out_of_slots.
bool connect_may_succeed_later(const Error& e) {
  static constexpr std::string_view texts[] = {
      "Is the server running",  // libpq's hint when nothing listens, on a port or a socket
      "timeout expired",
      "server closed the connection unexpectedly",
      "could not receive data from server",
      "could not send data to server",
      "could not send startup packet",
      "SSL SYSCALL error",
      "Connection refused",
      "Connection reset by peer",
      "Connection timed out",
      "No route to host",
      "Network is unreachable",
      "Temporary failure in name resolution",
      "the database system is starting up",
      "the database system is shutting down",
      "the database system is in recovery mode",
      "the database system is not yet accepting connections",
      "the database system is not accepting connections",
  };
  return out_of_slots(e) || says_any(e, texts);
}

bool is_connection_failure(const Error& e) {
  if (const Pg_error_report* p = e.pg_report()) {
    // Class 08 (connection exception); the server shutting down, crashed or still starting.
    return p->code.starts_with("08") || p->code == "57P01" || p->code == "57P02" || p->code == "57P03";
  }
  for (const Error* c = &e; c; c = c->cause())
    if (c->is_connection_lost()) return true;
  return false;
}

}  // namespace bc2pg::pg
