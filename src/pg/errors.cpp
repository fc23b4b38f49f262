// The PostgreSQL client's errors: the server's report with every field, libpq's own messages on
// one line, connection strings' parse errors without the password, what a failed connect's codes
// say, and what counts as a lost connection.
#include <algorithm>
#include <charconv>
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

// libpq writes a failed connect's reports as text only; its verbose form is the one that gives
// the SQLSTATE of a report the server sent, as "<severity>:  <code>: <message>" with the report's
// lines after it and a last "LOCATION:" line. The log and the ledger show the default form: the
// same text without the codes and without the lines that only the verbose form adds.
Failed_connect read_failed_connect(std::string_view verbose) {
  // The lines that PQERRORS_VERBOSE adds at the end of a report. They are libpq's own words, which
  // stay English: the program sets no locale.
  static constexpr std::string_view verbose_only[] = {
      "LOCATION:  ",    "SCHEMA NAME:  ",   "TABLE NAME:  ",
      "COLUMN NAME:  ", "DATATYPE NAME:  ", "CONSTRAINT NAME:  ",
  };
  auto is_code = [](std::string_view c) {
    return c.size() == 5 && std::all_of(c.begin(), c.end(), [](char ch) {
             return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z');
           });
  };
  Failed_connect out;
  std::string text;
  text.reserve(verbose.size());
  size_t line_start = 0;
  while (line_start < verbose.size()) {
    size_t line_end = verbose.find('\n', line_start);
    line_end = line_end == std::string_view::npos ? verbose.size() : line_end + 1;
    std::string_view line = verbose.substr(line_start, line_end - line_start);
    line_start = line_end;
    if (std::any_of(std::begin(verbose_only), std::end(verbose_only),
                    [&](std::string_view label) { return line.starts_with(label); }))
      continue;
    // A report opens a line, or follows libpq's "connection to server ... failed: " for each host it
    // tried; its severity, in the server's language, holds no blank, and is followed by two.
    size_t from = 0;
    if (size_t f = line.find("failed: "); f != std::string_view::npos) from = f + 8;
    size_t colon = line.find(":  ", from);
    if (colon != std::string_view::npos && colon > from &&
        line.substr(from, colon - from).find(' ') == std::string_view::npos && line.size() >= colon + 10 &&
        is_code(line.substr(colon + 3, 5)) && line.substr(colon + 8, 2) == ": ") {
      out.codes.emplace_back(line.substr(colon + 3, 5));
      text.append(line.substr(0, colon + 3));
      text.append(line.substr(colon + 10));
      continue;
    }
    text.append(line);
  }
  out.text = one_line(text);
  return out;
}

// A server's report that no wait changes: the role, its password or the server's access rules
// refuse the session (class 28), the database does not exist (3D000), the role may not connect
// to it (42501) or it takes no connections (55000). Every other code, a report without one and a
// text the program does not know is taken for a passing fault (the server starting, stopping,
// recovering, out of memory or of processes, a session ended by an administrator): a write waits
// it out, so that no record is lost to it. libpq's own refusals come before any server answers,
// in its own words, which stay English as the program sets no locale: a value it cannot use, a
// password it was not given, an encryption the string requires and the server does not offer.
bool refuses_the_connection_string(const Failed_connect& f) {
  for (const std::string& code : f.codes)
    if (code.starts_with("28") || code == "3D000" || code == "42501" || code == "55000") return true;
  static constexpr std::string_view texts[] = {
      "invalid integer value",
      " value: \"",  // "invalid <option> value: ..." for an option that takes one of a few words
      "invalid port number",
      "SSL protocol version",
      "could not match ",
      "host name must be specified",
      "fe_sendauth: no password supplied",
      "but SSL was required",
      "but it was required",  // GSSAPI encryption
      "required but was impossible",
      "channel binding required",
      "channel binding is required",
  };
  return std::any_of(std::begin(texts), std::end(texts),
                     [&](std::string_view t) { return f.text.find(t) != std::string::npos; });
}

// The server, or the role's or the database's share of it, has no connection slot free.
bool out_of_slots(const Failed_connect& f) {
  return std::find(f.codes.begin(), f.codes.end(), "53300") != f.codes.end();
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
