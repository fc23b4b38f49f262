// HTTP/1.1 over libcurl: one Client per run, shared by every thread. Connections are pooled
// and reused across threads; TLS certificates are always verified; no proxy is taken from
// the environment; redirects are not followed. A request is aborted as soon as its Context
// ends and then fails with the context's own error text.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/context.hpp"
#include "platform/error.hpp"

namespace bc2pg::http {

struct Client_settings {
  // Covers connecting, sending, waiting and reading the whole body; 0 means no limit.
  std::chrono::milliseconds request_timeout{0};
  std::chrono::seconds connect_timeout{30};
  std::chrono::seconds keepalive_interval{30};
  int max_idle_connections = 100;
  int max_connections_per_host = 10;
  std::chrono::seconds idle_connection_timeout{90};
};

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Response {
  long status = 0;
  std::string body;  // read to its end
};

class Client {
 public:
  explicit Client(Client_settings settings = {});
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Fails only when no HTTP status was received (transport error, time-out, ended context).
  Result<Response> get(const Context& ctx, const std::string& uri, const Headers& headers);
  // POST of an application/x-www-form-urlencoded body built from `fields`.
  Result<Response> post_form(const Context& ctx, const std::string& uri, const Headers& headers,
                             const std::vector<std::pair<std::string, std::string>>& fields);

  // Connections opened so far (for benchmarks and tests of reuse).
  long connections_opened() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace bc2pg::http
