#include "support/pg_fixture.hpp"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// Without the broker, creations and drops share one session for the whole test process.
Test_session& admin_session() {
  static Test_session admin(with_dbname(template_conn_str(), "postgres"));
  return admin;
}

// Asks the database broker that scripts/test starts (bc_db_broker) to "create" or "drop" a
// database, which spares the test process a server session of its own for that.
void ask_broker(const std::string& socket_path, const std::string& request) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (socket_path.size() >= sizeof addr.sun_path) throw std::runtime_error("broker socket path too long");
  std::memcpy(addr.sun_path, socket_path.c_str(), socket_path.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    std::string why = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("test database broker at " + socket_path + ": " + why);
  }
  std::string line = request + "\n", reply;
  bool sent = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  char buf[1024];
  for (ssize_t n; sent && (n = ::read(fd, buf, sizeof buf)) > 0;) reply.append(buf, static_cast<size_t>(n));
  ::close(fd);
  if (!reply.empty() && reply.back() == '\n') reply.pop_back();
  if (reply != "ok") throw std::runtime_error("test database broker, " + request + ": " + reply);
}

// Makes the test database `name` as a copy of the database `from`.
void create_on_cluster(const std::string& name, const std::string& from) {
  if (const char* broker = std::getenv("BC2PG_TEST_DB_BROKER"); broker && *broker)
    ask_broker(broker, "create " + name + " " + from);
  else
    admin_session().run(copy_database_sql(name, from));
}

void drop_on_cluster(const std::string& name) {
  if (const char* broker = std::getenv("BC2PG_TEST_DB_BROKER"); broker && *broker)
    ask_broker(broker, "drop " + name);
  else
    admin_session().run(drop_database_sql(name));
}

}  // namespace

std::string copy_database_sql(const std::string& name, const std::string& from) {
  return "CREATE DATABASE " + name + " TEMPLATE " + from + " STRATEGY FILE_COPY";
}

std::string drop_database_sql(const std::string& name) {
  return "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)";
}

std::string template_conn_str() {
  const char* v = std::getenv("BC2PG_TEST_PG");
  if (!v || !*v) throw std::runtime_error("BC2PG_TEST_PG is not set: run the tests through scripts/test");
  return v;
}

Fresh_database::Fresh_database(Staging_tables tables) {
  static std::atomic<int> counter{0};
  name_ = "t_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  create_on_cluster(name_, tables == Staging_tables::included ? "bc2pg" : "bc2pg_no_staging");
  conn_str_ = with_dbname(template_conn_str(), name_);
  session_ = std::make_unique<Test_session>(conn_str_);
}

Fresh_database::~Fresh_database() {
  try {
    session_->close();
    drop_on_cluster(name_);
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
