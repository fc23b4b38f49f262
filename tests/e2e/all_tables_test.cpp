// End to end over every table the system knows: the default copier set, synced concurrently from
// the test BC server's synthetic rows into a fresh reference database, must stage every row of
// every table with exactly the values sent, and end every table load in success.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <simdjson.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conductor/copiers.hpp"
#include "conductor/harness.hpp"
#include "copier/table.hpp"
#include "platform/time.hpp"
#include "support/bc_test_server.hpp"
#include "support/pg_fixture.hpp"
#include "support/table_fields.hpp"

namespace bc2pg::testing {
namespace {

constexpr int rows_per_table = 3;  // with a page size of 2: two pages a table
constexpr int64_t table_count = 487;

// One table as the test sends it: its definition, the members the server fills, the rows sent.
struct Sent_table {
  const Table_def* def = nullptr;
  std::vector<Field> fields;
  std::vector<std::string> rows;
};

// `row` without its member `key` (a text member).
std::string without_member(std::string row, const std::string& key) {
  std::string start = ",\"" + key + "\":\"";
  size_t at = row.find(start);
  if (at == std::string::npos) return row;
  size_t end = row.find('"', at + start.size());
  return row.erase(at, end + 1 - at);
}

// The rows of a table: the server's synthetic rows, with "system_created_by" filled as a plain
// text (so it is empty, and left out, in some rows) and row 1 without "system_created_at", so
// that absent common fields are exercised too.
Sent_table sent_table(const Table_def& def) {
  Sent_table t{&def, {}, {}};
  t.fields = server_fields(def);
  t.fields.push_back(Field{"system_created_by", "text"});
  for (int i = 0; i < rows_per_table; ++i) {
    std::string row = synthetic_row(t.fields, i);
    if (i == 1) row = without_member(row, "system_created_at");
    t.rows.push_back(std::move(row));
  }
  return t;
}

// The page clean-up's decoding of "_xHHHH_" escapes, left to right, no overlap.
std::string decode_escapes(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (i + 7 <= s.size() && s[i] == '_' && s[i + 1] == 'x' && s[i + 6] == '_' &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 3])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 4])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 5]))) {
      unsigned cp = static_cast<unsigned>(std::strtoul(std::string(s.substr(i + 2, 4)).c_str(), nullptr, 16));
      if (cp < 0x80) {
        if (cp) out += static_cast<char>(cp);
      } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3f));
      } else {
        out += static_cast<char>(0xe0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
      }
      i += 7;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// An instant in microseconds since the epoch.
std::string epoch_micros(const Timestamp& t) {
  return std::to_string(t.seconds * 1'000'000 + t.nanos / 1000);
}

// PostgreSQL's extract(epoch ...) text ("-62135596800.000000", "1704067200.25") in microseconds.
std::string epoch_micros(std::string_view text) {
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  size_t dot = text.find('.');
  std::string whole(text.substr(0, dot));
  std::string fraction = dot == std::string_view::npos ? "" : std::string(text.substr(dot + 1));
  fraction.resize(6, '0');
  int64_t micros = std::stoll(whole) * 1'000'000 + std::stoll(fraction);
  return std::to_string(negative ? -micros : micros);
}

// The staging column's expected text (as `select_expr` selects it; instants in microseconds), or
// NULL, for field `f` of the sent row `row`.
std::optional<std::string> expected_value(const Field_def& f, simdjson::dom::object row) {
  auto member = row[f.api_key()];
  bool absent = member.error() != simdjson::SUCCESS || member.is_null();
  if (!absent && member.is_string()) {
    std::string_view s = member.get_string().value();
    // The clean-up leaves empty texts out of the page.
    if (decode_escapes(s).empty()) absent = true;
  }
  if (absent) {
    if (f.kind == Field_kind::common_text) return "";
    if (f.kind == Field_kind::common_date_time) return epoch_micros(Timestamp::zero());
    return std::nullopt;
  }
  simdjson::dom::element v = member.value();
  switch (f.kind) {
    case Field_kind::text:
    case Field_kind::date_only:
    case Field_kind::time_only:
    case Field_kind::common_text:
      return decode_escapes(v.get_string().value());
    case Field_kind::number:
      return fmt::format("{}", v.get_double().value());  // compared as doubles
    case Field_kind::boolean:
      return v.get_bool().value() ? "t" : "f";
    case Field_kind::integer:
      return std::to_string(v.get_int64().value());
    case Field_kind::date_time:
    case Field_kind::common_date_time: {
      auto t = Timestamp::parse_rfc3339(v.get_string().value());
      if (!t) return "unparsable " + std::string(v.get_string().value());
      return epoch_micros(*t);
    }
    case Field_kind::bytes:
      return std::string(v.get_string().value());
  }
  return std::nullopt;
}

// The select expression of a staging column, giving the text that expected_value() predicts.
std::string select_expr(const Field_def& f) {
  std::string col = "\"" + f.column() + "\"";
  switch (f.kind) {
    case Field_kind::date_time:
    case Field_kind::common_date_time:
      return "extract(epoch from " + col + ")::text";
    case Field_kind::bytes:
      return "translate(encode(" + col + ", 'base64'), E'\\n', '')";
    default:
      return col;
  }
}

bool same_value(const Field_def& f, const std::optional<std::string>& want, const char* got) {
  if (!want || !got) return !want && !got;
  if (f.kind == Field_kind::number) return std::strtod(want->c_str(), nullptr) == std::strtod(got, nullptr);
  if (f.kind == Field_kind::date_time || f.kind == Field_kind::common_date_time)
    return *want == epoch_micros(got);
  return *want == got;
}

// One connection for all checks, so that 487 tables take 487 round trips and no more.
class Connection {
 public:
  explicit Connection(const std::string& conn_str) : c_(PQconnectdb(conn_str.c_str()), PQfinish) {}
  bool ok() const { return PQstatus(c_.get()) == CONNECTION_OK; }
  std::unique_ptr<PGresult, decltype(&PQclear)> query(const std::string& sql) const {
    return {PQexec(c_.get(), sql.c_str()), PQclear};
  }
  std::string error() const { return PQerrorMessage(c_.get()); }

 private:
  std::unique_ptr<PGconn, decltype(&PQfinish)> c_;
};

TEST(E2e_all_tables, ConcurrentSyncStagesEveryRowOfEveryTableAsSent) {
  Fresh_database db;
  Bc_test_server server;
  Work_dir dir;

  std::vector<Sent_table> tables;
  for (auto& copier : available_copiers(nullptr)) {
    const Table_def* def = table_def_of(*copier);
    ASSERT_NE(def, nullptr);
    tables.push_back(sent_table(*def));
  }
  ASSERT_EQ(static_cast<int64_t>(tables.size()), table_count);
  for (const Sent_table& t : tables) server.set_rows(t.def->Api_name, t.rows);

  E2e_settings settings;
  settings.pg_conn_str = db.conn_str();
  settings.max_concurrent = "8";
  settings.max_fetch_size = "2";
  settings.context_timeout_minutes = "10";
  auto keys = plain_env_keys(settings, server.options());
  dir.write_plain_env(keys);
  std::map<std::string, std::string> env{
      {"USER_KEY", test_user_key}, {"BC_API_URL", server.url()}, {"MS_AUTHORITY_URL", server.url()}};
  Run_result vlot = run_process(dir.path(), BC2PG_BINARY, {"-action", "vlot", "-env", "test"}, env);
  ASSERT_EQ(vlot.status, 0) << vlot.log;

  Run_result r = run_process(dir.path(), BC2PG_BINARY, {"-action", "sync_concurrent", "-env", "test"}, env);
  EXPECT_EQ(r.status, 0) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Error in sync"), 0) << r.log;
  EXPECT_EQ(count_in_log(r.log, "ERROR"), 0) << r.log;
  EXPECT_EQ(count_in_log(r.log, fmt::format("All concurrent copiers completed successfully num_copiers={}",
                                            table_count)),
            1)
      << r.log;
  // Every table read in two pages of the requested size.
  EXPECT_EQ(static_cast<int64_t>(server.api_requests().size()), 2 * table_count);

  Connection c(db.conn_str());
  ASSERT_TRUE(c.ok()) << c.error();

  // The ledger: one parent load, and under it one successful table load per table.
  auto parents = c.query("SELECT load_id FROM etl.load WHERE sink_table_id IS NULL");
  ASSERT_EQ(PQntuples(parents.get()), 1);
  std::string parent = PQgetvalue(parents.get(), 0, 0);
  std::map<std::string, std::string> load_of;  // table number -> table load
  auto loads = c.query(
      "SELECT sink_table_id, load_id, coalesce(parent_load_id::text, 'NULL'), rows_staged, execution_result "
      "FROM etl.load WHERE sink_table_id IS NOT NULL");
  ASSERT_EQ(PQresultStatus(loads.get()), PGRES_TUPLES_OK) << c.error();
  EXPECT_EQ(PQntuples(loads.get()), table_count);
  for (int i = 0; i < PQntuples(loads.get()); ++i) {
    std::string table_no = PQgetvalue(loads.get(), i, 0);
    EXPECT_TRUE(load_of.emplace(table_no, PQgetvalue(loads.get(), i, 1)).second)
        << "two loads of " << table_no;
    EXPECT_EQ(std::string(PQgetvalue(loads.get(), i, 2)) + "|" + PQgetvalue(loads.get(), i, 3) + "|" +
                  PQgetvalue(loads.get(), i, 4),
              fmt::format("{}|{}|Success", parent, rows_per_table))
        << "table " << table_no;
  }
  auto row_errors = c.query("SELECT count(*) FROM etl.row_error");
  EXPECT_STREQ(PQgetvalue(row_errors.get(), 0, 0), "0");

  // Every staging table: exactly the rows sent, each value as sent.
  simdjson::dom::parser parser;
  int64_t values_checked = 0;
  int mismatches = 0;
  std::map<Field_kind, std::pair<int, int>> seen;  // kind -> values present, values absent (NULL or default)
  for (const Sent_table& t : tables) {
    const Table_def& def = *t.def;
    std::string table = fmt::format("q.\"bc_{}\"", def.Db_table_name);
    std::string sql = "SELECT load_id";
    for (const Field_def& f : def.fields) sql += ", " + select_expr(f);
    sql += " FROM " + table;
    auto res = c.query(sql);
    ASSERT_EQ(PQresultStatus(res.get()), PGRES_TUPLES_OK) << table << ": " << c.error();
    ASSERT_EQ(PQntuples(res.get()), rows_per_table) << table;

    std::map<std::string, std::string> sent_by_uid;
    for (const std::string& row : t.rows) {
      simdjson::dom::object obj = parser.parse(row).get_object().value();
      sent_by_uid.emplace(std::string(obj["system_id"].get_string().value()), row);
    }
    std::string load_id = load_of[std::to_string(def.table_no)];
    for (int i = 0; i < PQntuples(res.get()); ++i) {
      EXPECT_EQ(PQgetvalue(res.get(), i, 0), load_id) << table;
      ASSERT_EQ(std::string(def.fields[0].name), "Source_uid");
      auto sent = sent_by_uid.find(PQgetvalue(res.get(), i, 1));
      ASSERT_NE(sent, sent_by_uid.end()) << table << ": a row not sent, " << PQgetvalue(res.get(), i, 1);
      simdjson::dom::object obj = parser.parse(sent->second).get_object().value();
      for (size_t j = 0; j < def.fields.size(); ++j) {
        const Field_def& f = def.fields[j];
        int col = static_cast<int>(j) + 1;
        const char* got = PQgetisnull(res.get(), i, col) ? nullptr : PQgetvalue(res.get(), i, col);
        std::optional<std::string> want = expected_value(f, obj);
        ++values_checked;
        auto member = obj[f.api_key()];
        bool sent_absent = member.error() != simdjson::SUCCESS ||
                           (member.is_string() && decode_escapes(member.get_string().value()).empty());
        ++(sent_absent ? seen[f.kind].second : seen[f.kind].first);
        if (!same_value(f, want, got) && ++mismatches <= 50)
          ADD_FAILURE() << table << "." << f.column() << " (" << f.api_key() << ", " << kind_name(f.kind)
                        << ") source_uid " << sent->first << ": sent " << want.value_or("NULL") << ", stored "
                        << (got ? got : "NULL") << "\n  row: " << sent->second;
      }
      sent_by_uid.erase(sent);
    }
    EXPECT_TRUE(sent_by_uid.empty()) << table << ": rows missing";
  }
  EXPECT_EQ(mismatches, 0);
  // The rows exercised every kind, empty texts and bytes, and absent common fields.
  for (Field_kind k : {Field_kind::text, Field_kind::number, Field_kind::boolean, Field_kind::integer,
                       Field_kind::date_time, Field_kind::date_only, Field_kind::time_only, Field_kind::bytes,
                       Field_kind::common_text, Field_kind::common_date_time})
    EXPECT_GT(seen[k].first, 0) << kind_name(k);
  for (Field_kind k :
       {Field_kind::text, Field_kind::bytes, Field_kind::common_text, Field_kind::common_date_time})
    EXPECT_GT(seen[k].second, 0) << kind_name(k);
  EXPECT_GT(values_checked, table_count * rows_per_table * 7);
  std::cout << "checked " << values_checked << " values in " << tables.size() << " tables\n";
}

}  // namespace
}  // namespace bc2pg::testing
