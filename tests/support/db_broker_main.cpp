// bc_db_broker: creates and drops the tests' databases for them, over a UNIX socket, on server
// sessions that it keeps open. Each test runs as a process of its own, and a process that opened a
// session only to create its database and drop it again paid for one more server process start
// and exit: on this kind of machine those cost tens of milliseconds each, and starting several at
// once is hardly quicker than starting them one after another.
//
//   bc_db_broker --socket PATH
//
// It reads the template database's connection string from BC2PG_TEST_PG, runs until killed, and
// takes one request per connection: "create NAME TEMPLATE" (a copy of the database TEMPLATE) or
// "drop NAME", answered "ok" or "error TEXT" (a drop is answered at once and its error only
// logged). NAME and TEMPLATE are lower-case identifiers.
#include <libpq-fe.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/pg_fixture.hpp"

namespace {

// Sessions on the database "postgres", reused one request at a time.
class Sessions {
 public:
  explicit Sessions(std::string conn_str) : conn_str_(std::move(conn_str)) {}

  // Runs `sql`; returns "" or the server's error.
  std::string run(const std::string& sql) {
    PGconn* c = take();
    if (PQstatus(c) != CONNECTION_OK) {
      std::string msg = PQerrorMessage(c);
      PQfinish(c);
      return msg.empty() ? "cannot connect" : msg;
    }
    PGresult* r = PQexec(c, sql.c_str());
    std::string error;
    if (PQresultStatus(r) != PGRES_COMMAND_OK) error = PQresultErrorMessage(r);
    if (error.empty() && PQresultStatus(r) != PGRES_COMMAND_OK) error = PQerrorMessage(c);
    PQclear(r);
    give_back(c);
    return error;
  }

 private:
  PGconn* take() {
    {
      std::lock_guard lock(mu_);
      if (!idle_.empty()) {
        PGconn* c = idle_.back();
        idle_.pop_back();
        return c;
      }
    }
    return PQconnectdb(conn_str_.c_str());
  }
  void give_back(PGconn* c) {
    if (PQstatus(c) != CONNECTION_OK) {
      PQfinish(c);
      return;
    }
    std::lock_guard lock(mu_);
    idle_.push_back(c);
  }

  std::string conn_str_;
  std::mutex mu_;
  std::vector<PGconn*> idle_;
};

bool is_identifier(const std::string& s) {
  if (s.empty() || s.size() > 63 || !(s[0] >= 'a' && s[0] <= 'z')) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

std::string answer(Sessions& sessions, const std::string& request) {
  std::vector<std::string> words;
  for (size_t at = 0; at <= request.size();) {
    size_t space = std::min(request.find(' ', at), request.size());
    words.push_back(request.substr(at, space - at));
    at = space + 1;
  }
  const std::string& verb = words[0];
  std::string name = words.size() > 1 ? words[1] : "";
  if (!is_identifier(name)) return "error not a database name: " + name;
  std::string error;
  if (verb == "create" && words.size() == 3 && is_identifier(words[2]))
    error = sessions.run(bc2pg::testing::copy_database_sql(name, words[2]));
  else if (verb == "drop" && words.size() == 2)
    error = sessions.run(bc2pg::testing::drop_database_sql(name));
  else
    return "error unknown request: " + request;
  if (!error.empty()) {
    for (char& c : error)
      if (c == '\n') c = ' ';
    return "error " + error;
  }
  return "ok";
}

void send_and_close(int fd, const std::string& reply_line) {
  std::string reply = reply_line + "\n";
  for (size_t off = 0; off < reply.size();) {
    ssize_t n = ::write(fd, reply.data() + off, reply.size() - off);
    if (n <= 0) break;
    off += static_cast<size_t>(n);
  }
  ::close(fd);
}

void serve(Sessions& sessions, int fd) {
  std::string request;
  char buf[256];
  while (request.find('\n') == std::string::npos && request.size() < 512) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    request.append(buf, static_cast<size_t>(n));
  }
  if (auto nl = request.find('\n'); nl != std::string::npos) request.resize(nl);
  // A drop is answered before it runs: nothing waits for it, and it can take seconds. It waits
  // for every session of the cluster to take note of it, and a session in the middle of a COPY
  // whose client a fault test holds takes note only when the fault ends.
  if (request.starts_with("drop ") && is_identifier(request.substr(5))) {
    send_and_close(fd, "ok");
    if (std::string reply = answer(sessions, request); reply != "ok")
      std::fprintf(stderr, "bc_db_broker: %s: %s\n", request.c_str(), reply.c_str());
    return;
  }
  send_and_close(fd, answer(sessions, request));
}

}  // namespace

int main(int argc, char** argv) {
  std::string path;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--socket") == 0 && i + 1 < argc) {
      path = argv[++i];
    } else {
      std::fprintf(stderr, "usage: bc_db_broker --socket PATH\n");
      return 2;
    }
  }
  const char* base = std::getenv("BC2PG_TEST_PG");
  if (path.empty() || !base || !*base) {
    std::fprintf(stderr, "bc_db_broker needs --socket PATH and BC2PG_TEST_PG\n");
    return 2;
  }
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) {
    std::fprintf(stderr, "socket path too long: %s\n", path.c_str());
    return 2;
  }
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ::unlink(path.c_str());
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listener, 64) != 0) {
    std::fprintf(stderr, "cannot listen on %s: %s\n", path.c_str(), std::strerror(errno));
    return 1;
  }
  std::signal(SIGPIPE, SIG_IGN);
  Sessions sessions(std::string(base) + " dbname=postgres");
  for (;;) {
    int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      std::fprintf(stderr, "accept failed: %s\n", std::strerror(errno));
      return 1;
    }
    std::thread([&sessions, fd] { serve(sessions, fd); }).detach();
  }
}
