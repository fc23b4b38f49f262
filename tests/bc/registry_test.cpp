// The copier registry against the table lines it is built from (registry_expected.tsv: one
// line per table in registry order with its table name, record, BC table number, API name,
// column count and fields), and the minimal copier set's names against the registry.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "conductor/copiers.hpp"
#include "copier/table.hpp"
#include "platform/log.hpp"

namespace bc2pg {
namespace {

// One row of registry_expected.tsv, with its column list built by read_table_lines.
struct Table_line {
  int position = 0;
  std::string table;
  std::string record;
  int64_t bc_table = 0;
  std::string api_name;
  size_t column_count = 0;
  std::vector<std::string> columns;  // every staging column, load_id last
};

// std::getline drops a trailing empty part, so "a;" gives {"a"} and an empty string gives no parts
// at all.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

// Skips the header row, then builds each row's columns as source_uid, the text before the first
// colon of each field, and the six audit columns ending with load_id.
std::vector<Table_line> read_table_lines() {
  std::ifstream in(std::string(BC2PG_SOURCE_DIR) + "/tests/bc/registry_expected.tsv");
  EXPECT_TRUE(in.good());
  std::vector<Table_line> lines;
  std::string text;
  std::getline(in, text);  // header
  while (std::getline(in, text)) {
    auto cells = split(text, '\t');
    // A row whose last cell is empty splits into six cells because of that trailing drop; the
    // empty field cell is put back.
    if (cells.size() == 6) cells.emplace_back();
    EXPECT_EQ(cells.size(), 7u) << text;
    // A malformed row is reported by the EXPECT above and skipped, so the remaining rows are still
    // checked.
    if (cells.size() != 7) continue;
    Table_line line;
    line.position = std::stoi(cells[0]);
    line.table = cells[1];
    line.record = cells[2];
    line.bc_table = std::stoll(cells[3]);
    line.api_name = cells[4];
    line.column_count = std::stoul(cells[5]);
    line.columns.push_back("source_uid");
    for (const auto& field : split(cells[6], ';')) line.columns.push_back(split(field, ':').at(0));
    for (const char* c :
         {"created_at", "created_by_uid", "modified_at", "modified_by_uid", "source_hash", "load_id"})
      line.columns.push_back(c);
    lines.push_back(std::move(line));
  }
  return lines;
}

// For columns a, b and c of table t this gives "\nINSERT INTO q.bc_t (a, b, c) \nVALUES \n($1, $2,
// $3)".
std::string expected_insert_sql(const Table_line& line) {
  std::string sql = "\nINSERT INTO q.bc_" + line.table + " (";
  for (size_t i = 0; i < line.columns.size(); ++i) sql += (i ? ", " : "") + line.columns[i];
  sql += ") \nVALUES \n(";
  for (size_t i = 0; i < line.columns.size(); ++i) sql += (i ? ", $" : "$") + std::to_string(i + 1);
  return sql + ")";
}

TEST(Registry, EveryPositionHoldsItsTable) {
  const auto lines = read_table_lines();
  ASSERT_EQ(lines.size(), 487u);
  const auto copiers = available_copiers(nullptr);
  ASSERT_EQ(copiers.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    // The row order must match the registry order, one-based; the column check then shows that the
    // row's count agrees with the fields it lists.
    ASSERT_EQ(line.position, static_cast<int>(i + 1));
    ASSERT_EQ(line.columns.size(), line.column_count) << line.table;
    const Pg_copier& base = copiers[i]->Pg_copier_get();
    SCOPED_TRACE("position " + std::to_string(line.position) + " " + line.table);
    EXPECT_EQ(base.Sink_table_id, line.bc_table);
    // A copier's source id is the negative of its table number.
    EXPECT_EQ(base.Source_table_id, -line.bc_table);
    EXPECT_EQ(base.Api_name, line.api_name);
    EXPECT_EQ(base.Db_table_name, line.table);
    EXPECT_EQ(base.Schema_table.schema, "q");
    EXPECT_EQ(base.Schema_table.table, "bc_" + line.table);
    EXPECT_EQ(base.Column_names, line.columns);
    EXPECT_EQ(base.Insert_sql, expected_insert_sql(line));
    // Null because the copiers were made with available_copiers(nullptr).
    EXPECT_EQ(base.Db, nullptr);
  }
}

// A record's field is named by its staging column with a capital first letter.
TEST(Registry, EveryFieldIsItsColumnWithACapital) {
  for (const auto& copier : available_copiers(nullptr)) {
    const Table_def* def = table_def_of(*copier);
    ASSERT_NE(def, nullptr);
    for (const Field_def& f : def->fields) {
      const std::string name = f.name;
      EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << def->record_name << "::" << name;
      // The column is the field name with its first letter lowered, so "Code" gives "code".
      EXPECT_EQ(f.column(),
                static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))) + name.substr(1))
          << def->record_name << "::" << name;
    }
  }
}

// Each new copier starts with no prior load, no ids, unspecified scopes, no row count, no next
// page and no errors.
TEST(Registry, NewCopiersHoldNoRunState) {
  for (const auto& copier : available_copiers(nullptr)) {
    const Pg_copier& base = copier->Pg_copier_get();
    EXPECT_FALSE(base.Prior_modified_at.has_value());
    EXPECT_FALSE(base.Prior_load_id.has_value());
    EXPECT_EQ(base.Parent_load_id, 0);
    EXPECT_EQ(base.Load_id, 0);
    EXPECT_EQ(base.Load_scope, Load_Scope::LOAD_SCOPE_UNSPECIFIED);
    EXPECT_EQ(base.Preferred_load_scope, Load_Scope::LOAD_SCOPE_UNSPECIFIED);
    EXPECT_FALSE(base.Row_count.has_value());
    EXPECT_EQ(base.Next_uri, "");
    EXPECT_TRUE(base.Errors.empty());
  }
}

TEST(Registry, KnownElements) {
  const auto copiers = available_copiers(nullptr);
  ASSERT_EQ(copiers.size(), 487u);
  const Pg_copier& first = copiers[0]->Pg_copier_get();
  EXPECT_EQ(first.Db_table_name, "aad_application");
  EXPECT_EQ(first.Sink_table_id, 9012);
  EXPECT_EQ(first.Source_table_id, -9012);
  EXPECT_EQ(first.Api_name, "aad_application");
  EXPECT_EQ(first.Schema_table.schema, "q");
  EXPECT_EQ(first.Schema_table.table, "bc_aad_application");
  ASSERT_EQ(first.Column_names.size(), 15u);
  EXPECT_EQ(first.Column_names.back(), "load_id");

  // Index 308 is position 309: its API name is singular while its table name is plural.
  const Pg_copier& archives = copiers[308]->Pg_copier_get();
  EXPECT_EQ(archives.Api_name, "vyt_purch_rcpt_invoice_archive");
  EXPECT_EQ(archives.Db_table_name, "vyt_purch_rcpt_invoice_archives");
  EXPECT_EQ(archives.Schema_table.table, "bc_vyt_purch_rcpt_invoice_archives");
  EXPECT_EQ(archives.Sink_table_id, 51006);

  // The API name "user" is kept, but the table is named user_1.
  const Pg_copier& user = copiers[453]->Pg_copier_get();
  EXPECT_EQ(user.Db_table_name, "user_1");
  EXPECT_EQ(user.Api_name, "user");
  EXPECT_EQ(user.Schema_table.schema, "q");
  EXPECT_EQ(user.Schema_table.table, "bc_user_1");
  EXPECT_EQ(user.Sink_table_id, 2000000120);
  EXPECT_EQ(user.Insert_sql.rfind("\nINSERT INTO q.bc_user_1 (", 0), 0u);

  const Pg_copier& last = copiers[486]->Pg_copier_get();
  EXPECT_EQ(last.Db_table_name, "workflow_user_group_member");
  EXPECT_EQ(last.Sink_table_id, 1541);

  // workflow_category has two fields, so its statement holds nine columns and nine placeholders.
  for (const auto& copier : copiers) {
    const Pg_copier& base = copier->Pg_copier_get();
    if (base.Db_table_name != "workflow_category") continue;
    EXPECT_EQ(
        base.Insert_sql,
        "\nINSERT INTO q.bc_workflow_category (source_uid, code, description, created_at, created_by_uid, "
        "modified_at, modified_by_uid, source_hash, load_id) \nVALUES \n($1, $2, $3, $4, $5, $6, $7, $8, "
        "$9)");
  }
}

TEST(Registry, NamesAndNumbersAreDistinct) {
  std::set<int64_t> numbers;
  std::set<std::string> api_names, table_names;
  for (const auto& copier : available_copiers(nullptr)) {
    const Pg_copier& base = copier->Pg_copier_get();
    EXPECT_TRUE(numbers.insert(base.Sink_table_id).second) << base.Sink_table_id;
    EXPECT_TRUE(api_names.insert(base.Api_name).second) << base.Api_name;
    EXPECT_TRUE(table_names.insert(base.Db_table_name).second) << base.Db_table_name;
  }
  // 487 distinct numbers means no two copiers share a table number.
  EXPECT_EQ(numbers.size(), 487u);
}

TEST(Registry, TableNumbersFallInTheirRanges) {
  int application = 0, manufacturing = 0, delivery = 0, dimension_change = 0, profile = 0, partner = 0,
      system = 0;
  for (const auto& copier : available_copiers(nullptr)) {
    const int64_t n = copier->Pg_copier_get().Sink_table_id;
    // The ranges do not overlap, and the counts below add up to 487 (387+2+8+15+1+51+23), so every
    // copier falls into exactly one range.
    if (n >= 3 && n <= 10811)
      ++application;
    else if (n == 99000765 || n == 99000875)
      ++manufacturing;
    else if (n >= 51000 && n <= 51007)
      ++delivery;
    else if (n >= 54100 && n <= 54127)
      ++dimension_change;
    else if (n == 55001)
      ++profile;
    else if (n >= 23044546 && n <= 71134575)
      ++partner;
    else if (n >= 2000000053 && n <= 2000000253)
      ++system;
    else
      ADD_FAILURE() << "table number out of range: " << n;
  }
  EXPECT_EQ(application, 387);
  EXPECT_EQ(manufacturing, 2);
  EXPECT_EQ(delivery, 8);
  EXPECT_EQ(dimension_change, 15);
  EXPECT_EQ(profile, 1);
  EXPECT_EQ(partner, 51);
  EXPECT_EQ(system, 23);
}

// Each call logs the count once and builds new objects: changing a's first copier leaves b's and a
// third call's copier unchanged.
TEST(Registry, EachCallBuildsNewCopiersAndLogsOnce) {
  std::vector<std::string> log_lines;
  log::set_sink_for_tests([&](std::string_view line) { log_lines.emplace_back(line); });
  auto a = available_copiers(nullptr);
  auto b = available_copiers(nullptr);
  log::set_sink_for_tests(nullptr);

  ASSERT_EQ(log_lines.size(), 2u);
  for (const auto& line : log_lines)
    EXPECT_NE(line.find("INFO Available copiers count=487\n"), std::string::npos) << line;

  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_NE(a[i].get(), b[i].get());
    EXPECT_EQ(a[i]->Pg_copier_get().Column_names, b[i]->Pg_copier_get().Column_names);
  }
  a[0]->Pg_copier_get().Load_id = 42;
  a[0]->Pg_copier_get().Errors.emplace_back("boom");
  EXPECT_EQ(b[0]->Pg_copier_get().Load_id, 0);
  EXPECT_TRUE(b[0]->Pg_copier_get().Errors.empty());
  EXPECT_EQ(available_copiers(nullptr)[0]->Pg_copier_get().Load_id, 0);
}

// Every minimal name must belong to one registry copier and appear only once; the fixed positions
// and the count of eight "vyt_" names pin the list's order and content.
TEST(Registry, MinimalNamesEachNameOneCopier) {
  const auto copiers = available_copiers(nullptr);
  std::set<std::string> api_names;
  for (const auto& copier : copiers) api_names.insert(copier->Pg_copier_get().Api_name);
  std::set<std::string_view> seen;
  for (auto name : Minimal_copier_names) {
    EXPECT_TRUE(api_names.contains(std::string(name))) << name;
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
  EXPECT_EQ(Minimal_copier_names.front(), "purch_inv_line");
  EXPECT_EQ(Minimal_copier_names[22], "user");
  EXPECT_EQ(Minimal_copier_names[44], "vyt_purch_rcpt_invoice_archive");
  EXPECT_EQ(Minimal_copier_names.back(), "purchase_line_archive");
  int delivery_extension = 0;
  for (auto name : Minimal_copier_names) delivery_extension += name.starts_with("vyt_");
  EXPECT_EQ(delivery_extension, 8);
}

}  // namespace
}  // namespace bc2pg
