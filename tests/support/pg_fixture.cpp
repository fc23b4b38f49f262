#include "support/pg_fixture.hpp"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace bc2pg::testing {

namespace {

std::string with_dbname(const std::string& conn, const std::string& db) { return conn + " dbname=" + db; }

std::vector<std::vector<std::optional<std::string>>> run(const std::string& conn_str,
                                                         const std::string& sql) {
  PGconn* c = PQconnectdb(conn_str.c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    std::string msg = PQerrorMessage(c);
    PQfinish(c);
    throw std::runtime_error("test database connection failed: " + msg);
  }
  PGresult* r = PQexec(c, sql.c_str());
  auto st = PQresultStatus(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
    std::string msg = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    throw std::runtime_error("test SQL failed: " + msg + " in: " + sql);
  }
  std::vector<std::vector<std::optional<std::string>>> rows;
  for (int i = 0; i < PQntuples(r); ++i) {
    auto& row = rows.emplace_back();
    for (int j = 0; j < PQnfields(r); ++j)
      row.push_back(PQgetisnull(r, i, j) ? std::nullopt : std::optional<std::string>(PQgetvalue(r, i, j)));
  }
  PQclear(r);
  PQfinish(c);
  return rows;
}

}  // namespace

std::string template_conn_str() {
  const char* v = std::getenv("BC2PG_TEST_PG");
  if (!v || !*v) throw std::runtime_error("BC2PG_TEST_PG is not set: run the tests through scripts/test");
  return v;
}

Fresh_database::Fresh_database() {
  static std::atomic<int> counter{0};
  name_ = "t_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  std::string base = template_conn_str();
  // A copy of the file tree, not a write-ahead-logged copy block by block: the template holds
  // some 1,900 relations, and the logged copy made database creation the suite's bottleneck,
  // one creation at a time on the server. The test cluster runs without fsync, so the
  // checkpoint that a file copy needs costs little.
  run(with_dbname(base, "postgres"), "CREATE DATABASE " + name_ + " TEMPLATE bc2pg STRATEGY FILE_COPY");
  conn_str_ = with_dbname(base, name_);
}

Fresh_database::~Fresh_database() {
  try {
    run(with_dbname(template_conn_str(), "postgres"), "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  } catch (const std::exception&) {
  }
}

std::vector<std::vector<std::optional<std::string>>> Fresh_database::query(const std::string& sql) const {
  return run(conn_str_, sql);
}

std::string Fresh_database::scalar(const std::string& sql) const {
  auto rows = query(sql);
  if (rows.empty() || rows[0].empty()) throw std::runtime_error("no value from: " + sql);
  return rows[0][0].value_or("");
}

void Fresh_database::exec(const std::string& sql) const { run(conn_str_, sql); }

}  // namespace bc2pg::testing
