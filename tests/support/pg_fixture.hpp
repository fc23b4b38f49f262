// The PostgreSQL side of the tests: scripts/test starts a throwaway cluster, loads db/ into the
// database "bc2pg_no_staging", copies that to "bc2pg" with the staging tables added, and exports
// the connection string of "bc2pg" as BC2PG_TEST_PG. Each test that writes takes a fresh copy
// of one of them so that tests can run in parallel without seeing each other's rows. The copies are made and
// dropped by the database broker that scripts/test starts and names in BC2PG_TEST_DB_BROKER, or, without it,
// on a session of the test process's own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bc2pg::testing {

// The template database's connection string; fails the calling test when unset.
std::string template_conn_str();

// The statements that make a test's database as a copy of `from` and drop it again, for the
// fixture, the database broker and the crowded cluster alike. The copy is of the file tree, not
// write-ahead-logged block by block: the template holds some 1,900 relations, and the logged copy
// made database creation the suite's bottleneck. The test clusters run without fsync, so the
// checkpoint that a file copy needs costs little. Both names must be plain identifiers.
std::string copy_database_sql(const std::string& name, const std::string& from);
std::string drop_database_sql(const std::string& name);

class Test_session;

// Whether a test's database holds the 487 staging tables and their lake procedures, or only the
// ledger, the schemas and the procedures of db/. A copy without them is made and dropped in a
// fraction of the time, as the staging tables are most of the template's files.
enum class Staging_tables { included, left_out };

// A database copied from the template for one test, dropped when this goes out of scope.
// Its queries share one session, opened at the first of them: on this kind of machine a
// server session costs tens of milliseconds to start and end, most of a short test's time.
class Fresh_database {
 public:
  explicit Fresh_database(Staging_tables tables = Staging_tables::included);
  ~Fresh_database();
  Fresh_database(const Fresh_database&) = delete;
  Fresh_database& operator=(const Fresh_database&) = delete;

  const std::string& conn_str() const { return conn_str_; }
  const std::string& name() const { return name_; }

  // Runs SQL (no parameters) and returns the rows as text, NULL as nullopt; fails the test on
  // error. Safe from several threads: they take turns on the one session.
  std::vector<std::vector<std::optional<std::string>>> query(const std::string& sql) const;
  // The single value of a one-row, one-column query ("" for NULL).
  std::string scalar(const std::string& sql) const;
  void exec(const std::string& sql) const;

 private:
  std::string name_;
  std::string conn_str_;
  std::unique_ptr<Test_session> session_;
};

}  // namespace bc2pg::testing
