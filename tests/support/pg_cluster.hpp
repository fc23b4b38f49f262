// A database on a PostgreSQL server with few connection slots (max_connections), for the one
// test of a crowded server. scripts/test starts such a cluster beside the shared one and exports
// its connection string as BC2PG_TEST_PG_FEW_SLOTS; the test then takes a fresh copy of its
// database. Without it, a cluster of the test's own is started with scripts/pg, loaded with db/
// and the staging tables, and stopped when this goes out of scope. Header-only, so that it sees
// the test binary's BC2PG_SOURCE_DIR and BC2PG_BINARY. Used from one test thread.
#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/pg_fixture.hpp"

namespace bc2pg::testing {

class Pg_cluster {
 public:
  // Whether the test may share scripts/test's crowded cluster, or needs a server of its own (one
  // that it stops and starts).
  enum class Server { shared_when_there, own };

  // A database on a server with `slots` connection slots (that of scripts/test has 4); fails
  // the test when none can be had.
  explicit Pg_cluster(int slots, Server server = Server::shared_when_there) {
    const char* shared = std::getenv("BC2PG_TEST_PG_FEW_SLOTS");
    if (server == Server::shared_when_there && shared && *shared) {
      base_ = shared;
      static int counter = 0;
      copy_ = "few_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
      run(base_ + " dbname=postgres", copy_database_sql(copy_, "bc2pg"));
      wait_for_free_slots();
      return;
    }
    char dir_template[] = "/tmp/bc2pg-cluster.XXXXXX";
    if (!::mkdtemp(dir_template)) {
      ADD_FAILURE() << "cannot make a directory for the cluster";
      return;
    }
    dir_ = dir_template;
    std::string scripts = std::string(BC2PG_SOURCE_DIR) + "/scripts/pg";
    std::string out = run_and_read(scripts + " start " + dir_ + " " + std::to_string(slots));
    auto at = out.find("PGPORT=");
    if (at == std::string::npos) {
      ADD_FAILURE() << "the cluster did not start: " << out;
      return;
    }
    std::string port = std::to_string(std::atoi(out.c_str() + at + 7));
    base_ = "host=127.0.0.1 port=" + port + " user=postgres";
    std::string build = std::filesystem::path(BC2PG_BINARY).parent_path().string();
    std::string load = "PGHOST=127.0.0.1 PGPORT=" + port + " PGUSER=postgres " + scripts + " load " + build +
                       " >/dev/null 2>&1";
    if (std::system(load.c_str()) != 0) ADD_FAILURE() << "the cluster's database could not be loaded";
    wait_for_free_slots();
  }
  ~Pg_cluster() {
    if (!copy_.empty()) run(base_ + " dbname=postgres", drop_database_sql(copy_));
    if (!dir_.empty()) {
      std::string stop = std::string(BC2PG_SOURCE_DIR) + "/scripts/pg stop " + dir_ + " >/dev/null 2>&1";
      if (std::system(stop.c_str()) != 0)
        std::fprintf(stderr, "cannot stop the cluster in %s\n", dir_.c_str());
    }
  }
  Pg_cluster(const Pg_cluster&) = delete;
  Pg_cluster& operator=(const Pg_cluster&) = delete;

  std::string conn_str() const { return base_ + " dbname=" + (copy_.empty() ? "bc2pg" : copy_); }

  // Stops the server of the test's own at once, as a crash would (what was not written to its
  // write-ahead log is lost), and starts it again; returns once it takes connections.
  void restart_as_after_a_crash() const {
    if (dir_.empty()) {
      ADD_FAILURE() << "only a server of the test's own can be restarted";
      return;
    }
    std::string user = ::getuid() == 0 ? "runuser -u postgres -- " : "";
    std::string restart = "bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1); " + user +
                          "\"$bin/pg_ctl\" -D " + dir_ +
                          "/data -m immediate -w -t 60 restart >/dev/null 2>&1";
    if (std::system(restart.c_str()) != 0) ADD_FAILURE() << "the server did not start again";
  }

  // The single value of a one-row, one-column query ("" for NULL or on error, which fails the test).
  std::string scalar(const std::string& sql) const { return run(conn_str(), sql); }

 private:
  static std::string run(const std::string& conn_str, const std::string& sql) {
    PGconn* c = PQconnectdb(conn_str.c_str());
    std::string value;
    if (PQstatus(c) != CONNECTION_OK) {
      ADD_FAILURE() << PQerrorMessage(c);
    } else {
      PGresult* r = PQexec(c, sql.c_str());
      if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && PQnfields(r) == 1)
        value = PQgetvalue(r, 0, 0);
      else if (PQresultStatus(r) != PGRES_COMMAND_OK)
        ADD_FAILURE() << "no single value from: " << sql << ": " << PQresultErrorMessage(r);
      PQclear(r);
    }
    PQfinish(c);
    return value;
  }

  // A session ends on the server a little after its client left: the test starts once the
  // server shows no session but the one asking, so that every slot is free.
  void wait_for_free_slots() const {
    for (int i = 0; i < 500; ++i) {
      if (run(base_ + " dbname=postgres",
              "SELECT count(*) FROM pg_stat_activity WHERE backend_type = 'client backend'") == "1")
        return;
      ::usleep(20000);
    }
    ADD_FAILURE() << "the server kept other sessions";
  }

  static std::string run_and_read(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
      char buf[4096];
      while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
      ::pclose(p);
    }
    return out;
  }

  std::string base_;  // the server's connection string, without a database
  std::string copy_;  // the test's copy of the shared cluster's database
  std::string dir_;   // the cluster of the test's own
};

}  // namespace bc2pg::testing
