#include "support/pg_fixture.hpp"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace bc2pg::testing {

using Text_rows = std::vector<std::vector<std::optional<std::string>>>;

// One libpq session, opened when first used and opened again when the server has ended it
// while it sat idle (a test that ends every session of its database, say).
class Test_session {
 public:
  explicit Test_session(std::string conn_str) : conn_str_(std::move(conn_str)) {}
  ~Test_session() { close(); }
  Test_session(const Test_session&) = delete;
  Test_session& operator=(const Test_session&) = delete;

  Text_rows run(const std::string& sql) {
    std::lock_guard lock(mu_);
    connect_if_needed();
    PGresult* r = PQexec(conn_, sql.c_str());
    auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
      std::string msg = PQresultErrorMessage(r);
      if (msg.empty()) msg = PQerrorMessage(conn_);
      PQclear(r);
      // A failed statement leaves no transaction open (each runs on its own), but a lost
      // session must not be reused.
      if (PQstatus(conn_) != CONNECTION_OK) close_locked();
      throw std::runtime_error("test SQL failed: " + msg + " in: " + sql);
    }
    Text_rows rows;
    for (int i = 0; i < PQntuples(r); ++i) {
      auto& row = rows.emplace_back();
      for (int j = 0; j < PQnfields(r); ++j)
        row.push_back(PQgetisnull(r, i, j) ? std::nullopt : std::optional<std::string>(PQgetvalue(r, i, j)));
    }
    PQclear(r);
    return rows;
  }

  void close() {
    std::lock_guard lock(mu_);
    close_locked();
  }

 private:
  void connect_if_needed() {
    // A session the server ended while idle shows it only once its input is read.
    if (conn_ && (!PQconsumeInput(conn_) || PQstatus(conn_) != CONNECTION_OK)) close_locked();
    if (conn_) return;
    conn_ = PQconnectdb(conn_str_.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) {
      std::string msg = PQerrorMessage(conn_);
      close_locked();
      throw std::runtime_error("test database connection failed: " + msg);
    }
  }
  void close_locked() {
    if (conn_) PQfinish(conn_);
    conn_ = nullptr;
  }

  std::mutex mu_;
  std::string conn_str_;
  PGconn* conn_ = nullptr;
};

namespace {

std::string with_dbname(const std::string& conn, const std::string& db) { return conn + " dbname=" + db; }

// Creations and drops of the test databases share one session for the whole test process.
Test_session& admin_session() {
  static Test_session admin(with_dbname(template_conn_str(), "postgres"));
  return admin;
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
  // A copy of the file tree, not a write-ahead-logged copy block by block: the template holds
  // some 1,900 relations, and the logged copy made database creation the suite's bottleneck,
  // one creation at a time on the server. The test cluster runs without fsync, so the
  // checkpoint that a file copy needs costs little.
  admin_session().run("CREATE DATABASE " + name_ + " TEMPLATE bc2pg STRATEGY FILE_COPY");
  conn_str_ = with_dbname(template_conn_str(), name_);
  session_ = std::make_unique<Test_session>(conn_str_);
}

Fresh_database::~Fresh_database() {
  try {
    session_->close();
    admin_session().run("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  } catch (const std::exception&) {
  }
}

Text_rows Fresh_database::query(const std::string& sql) const { return session_->run(sql); }

std::string Fresh_database::scalar(const std::string& sql) const {
  auto rows = query(sql);
  if (rows.empty() || rows[0].empty()) throw std::runtime_error("no value from: " + sql);
  return rows[0][0].value_or("");
}

void Fresh_database::exec(const std::string& sql) const { session_->run(sql); }

}  // namespace bc2pg::testing
