// bc_test_server: the BC API and identity platform stand-in for scripts (demo, end-to-end runs).
//
//   bc_test_server [--spec FILE] [--tables DIR] [--port N] [--log FILE] [--stop-on-stdin-close]
//
// Prints the port it listens on (127.0.0.1) as one line on standard output, then serves until
// SIGTERM or SIGINT (or, with --stop-on-stdin-close, until standard input reaches its end).
// Point the program at it with BC_API_URL=http://127.0.0.1:<port> and
// MS_AUTHORITY_URL=http://127.0.0.1:<port>.
//
// The spec is one JSON object; every member is optional:
//   {"tenant": "...", "environment": "...", "company": "...", "client_id": "...",
//    "client_secret": "...", "scope": "...", "page_size": 1000, "require_token": true,
//    "tables": {"gl_entry": {"fields": [["entry_no", "integer"], ["description", "text"]],
//                            "count": 5000, "first_modified": "2024-01-01T00:00:00Z"},
//               "currency": {"rows": [{"code": "EUR", "system_modified_at": "..."}]}},
//    "scripts": {"gl_entry": [{"status": 503}, {"delay_ms": 200}, {"drop": true}]},
//    "token_failures": [{"status": 401, "error": "invalid_client", "error_description": "..."}]}
// A table directory holds <api_name>.json files, each a JSON array of rows or an object with
// "fields" and "count" as above.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "support/bc_test_server.hpp"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: bc_test_server [--spec FILE] [--tables DIR] [--port N] [--log FILE] "
               "[--stop-on-stdin-close]\n");
  return 2;
}

bool read_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace bc2pg::testing;
  std::string spec_path, tables_dir, log_path;
  int port = 0;
  bool stop_on_stdin_close = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--spec" && (v = value())) {
      spec_path = v;
    } else if (a == "--tables" && (v = value())) {
      tables_dir = v;
    } else if (a == "--port" && (v = value())) {
      port = std::atoi(v);
    } else if (a == "--log" && (v = value())) {
      log_path = v;
    } else if (a == "--stop-on-stdin-close") {
      stop_on_stdin_close = true;
    } else {
      return usage();
    }
  }

  // Block the stop signals in every thread; the main thread takes them with sigwait.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  std::string spec;
  Server_options options;
  if (!spec_path.empty()) {
    if (!read_file(spec_path, spec)) {
      std::fprintf(stderr, "bc_test_server: cannot read %s\n", spec_path.c_str());
      return 1;
    }
    auto o = options_from_spec(spec);
    if (!o) {
      std::fprintf(stderr, "bc_test_server: %s\n", o.error().message().c_str());
      return 1;
    }
    options = *o;
  }
  if (port > 0) options.port = port;

  try {
    Bc_test_server server(options);
    if (!spec.empty())
      if (auto ok = load_spec(server, spec); !ok) {
        std::fprintf(stderr, "bc_test_server: %s\n", ok.error().message().c_str());
        return 1;
      }
    if (!tables_dir.empty())
      if (auto ok = load_table_dir(server, tables_dir); !ok) {
        std::fprintf(stderr, "bc_test_server: %s\n", ok.error().message().c_str());
        return 1;
      }
    if (!log_path.empty())
      if (auto ok = server.log_to_file(log_path); !ok) {
        std::fprintf(stderr, "bc_test_server: %s\n", ok.error().message().c_str());
        return 1;
      }
    std::printf("%d\n", server.port());
    std::fflush(stdout);

    if (stop_on_stdin_close) {
      std::thread([] {
        char buf[256];
        while (read(STDIN_FILENO, buf, sizeof buf) > 0) {
        }
        kill(getpid(), SIGTERM);
      }).detach();
    }
    int signal = 0;
    sigwait(&stop_signals, &signal);
    server.stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bc_test_server: %s\n", e.what());
    return 1;
  }
  return 0;
}
