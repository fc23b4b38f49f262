// HTTP/1.1 over libcurl: one Client per run, shared by every thread. Connections are pooled
// and reused across threads; TLS certificates are always verified; no proxy is taken from
// the environment; redirects are not followed. A request is aborted as soon as its Context
// ends and then fails with the context's own error text.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/context.hpp"
#include "platform/error.hpp"

namespace bc2pg::http {

struct Client_settings {
  // Covers connecting, sending, waiting and reading the whole body; 0 means no limit.
  std::chrono::milliseconds request_timeout{0};
  std::chrono::seconds connect_timeout{30};
  // From the TCP connection of a new https connection to the end of its TLS handshake, so that
  // a host that takes connections but never completes a handshake costs this, not the
  // connect time-out.
  std::chrono::seconds tls_handshake_timeout{10};
  std::chrono::seconds keepalive_interval{30};
  int max_idle_connections = 100;
  int max_connections_per_host = 10;
  std::chrono::seconds idle_connection_timeout{90};
  // A body beyond this size fails as a body read error, so a broken server cannot exhaust memory.
  size_t max_body_bytes = size_t{1} << 30;
};

using Headers = std::vector<std::pair<std::string, std::string>>;

// Takes a 200 reply's body in chunks, in order, as the transfer delivers them, each with the
// body's length as the reply announced it (0 when it announced none).
using Body_sink = std::function<void(std::string_view bytes, size_t announced)>;

struct Response {
  long status = 0;
  std::string body;  // read to its end
  // Set when the status arrived but the body could not be read to its end; `body` then holds
  // the part that was read.
  std::optional<Error> body_error;
};

// The parts of an absolute http or https URI that decide where a request goes.
struct Uri_parts {
  std::string scheme;  // lower case
  std::string host;    // as written; an IPv6 address keeps its brackets
  long port = 0;       // the scheme's default port when the URI names none
};

// Parses `uri` as a request would; fails with the parser's reason.
Result<Uri_parts> parse_uri(const std::string& uri);
// True for the loopback names 127.0.0.1, localhost and ::1 (with or without its brackets), in
// any case: the only hosts that may be reached without TLS.
bool is_loopback_host(const std::string& host);

class Client {
 public:
  explicit Client(Client_settings settings = {});
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Fails only when no HTTP status was received (transport error, time-out, ended context).
  Result<Response> get(const Context& ctx, const std::string& uri, const Headers& headers);
  // The same, receiving into the memory of `body_buffer` (emptied, its capacity kept), which the
  // response's body takes over; when the request fails, `body_buffer` keeps that memory, empty, so
  // that a retry reuses it. When the reply gives its length, the memory is sized once for the
  // length plus `spare` bytes, so that a reader needing room after the body finds it.
  Result<Response> get(const Context& ctx, const std::string& uri, const Headers& headers,
                       std::string& body_buffer, size_t spare);
  // The same, but a 200 reply's body goes to `sink` as it arrives (the response's body stays
  // empty); any other reply's body is read into the response as before.
  Result<Response> get(const Context& ctx, const std::string& uri, const Headers& headers,
                       std::string& body_buffer, const Body_sink& sink);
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
