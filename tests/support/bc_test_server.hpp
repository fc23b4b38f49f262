// A stand-in for the BC API and the Microsoft identity platform on a free loopback port, for
// tests (in-process) and scripts (the bc_test_server executable). It issues tokens, serves a
// company's tables page by page with "@odata.nextLink", "$filter" and the "Prefer" page size,
// replays scripted failures, and logs every request. All methods are safe from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/error.hpp"
#include "platform/time.hpp"

namespace bc2pg::testing {

// One member of a synthetic row: its API key and its kind, one of "text", "number",
// "boolean", "integer", "date-time", "date-only", "time-only", "bytes".
struct Field {
  std::string api_key;
  std::string kind;
};

// One scripted reply to a table's next request: after `delay`, either the connection is
// dropped, or `status` with `body` is sent, or (status 200 and no body) the page is served as
// usual; with `truncate_body` the reply announces the whole page but sends only half of it.
struct Step {
  int status = 200;
  std::string body;
  std::chrono::milliseconds delay{0};
  bool drop = false;
  bool truncate_body = false;

  static Step reply(int status, std::string body = "") {
    return with([&](Step& s) {
      s.status = status;
      s.body = std::move(body);
    });
  }
  static Step delayed(std::chrono::milliseconds d) {
    return with([&](Step& s) { s.delay = d; });
  }
  static Step dropped() {
    return with([](Step& s) { s.drop = true; });
  }
  static Step truncated() {
    return with([](Step& s) { s.truncate_body = true; });
  }

 private:
  template <class F>
  static Step with(F&& set) {
    Step s;
    set(s);
    return s;
  }
};

// A scripted refusal of the token endpoint's next request.
struct Token_failure {
  int status = 401;
  std::string error = "invalid_client";
  std::string error_description = "AADSTS7000215: Invalid client secret provided.";
};

struct Logged_request {
  std::string method;
  std::string path;    // without the query
  std::string target;  // path and query exactly as sent
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::pair<std::string, std::string>> params;  // decoded query or form fields
  std::string body;
  int remote_port = 0;  // tells the client's connections apart
  int status = 0;       // the status replied (0 when dropped)

  // The value of header `name` (any case), or nothing.
  std::optional<std::string> header(std::string_view name) const;
  std::optional<std::string> param(std::string_view name) const;
};

struct Server_options {
  std::string tenant = "00000000-0000-4000-8000-00000000000a";
  std::string environment = "sandbox";
  std::string company = "00000000-0000-4000-8000-00000000000c";
  std::string client_id = "00000000-0000-4000-8000-00000000000b";
  std::string client_secret = "test-secret";
  std::string scope = "https://api.businesscentral.dynamics.com/.default";
  int64_t default_page_size = 1000;  // when the request asks for none
  bool require_token = true;         // API requests need a token this server issued
  int port = 0;                      // 0 picks a free port
};

class Bc_test_server {
 public:
  explicit Bc_test_server(Server_options options = {});
  ~Bc_test_server();
  Bc_test_server(const Bc_test_server&) = delete;
  Bc_test_server& operator=(const Bc_test_server&) = delete;

  int port() const;
  // "http://127.0.0.1:<port>": the value for BC_API_URL and MS_AUTHORITY_URL.
  std::string url() const;
  // The company's base URI, ending in "/".
  std::string base_uri() const;
  const Server_options& options() const;

  // Serves `rows` (JSON object texts) as table `api_name`; the filter reads each row's
  // "system_modified_at".
  void set_rows(const std::string& api_name, std::vector<std::string> rows);
  // Serves `count` synthetic rows built from `fields`, generated page by page; row i is
  // modified at first_modified + i seconds + 0.25 s.
  void set_synthetic(const std::string& api_name, std::vector<Field> fields, int64_t count,
                     Timestamp first_modified = default_first_modified());
  // Appends scripted replies for the next requests of `api_name` (any table when empty).
  void script(const std::string& api_name, std::vector<Step> steps);
  void script_token(std::vector<Token_failure> failures);

  std::vector<Logged_request> requests() const;
  // Requests to the company API only (not the token endpoint).
  std::vector<Logged_request> api_requests() const;
  void clear_requests();
  // Tokens issued so far, oldest first.
  std::vector<std::string> issued_tokens() const;
  // Distinct client connections seen so far.
  size_t connections_seen() const;
  // When set, every logged request is also written as one JSON line to `path`.
  Status log_to_file(const std::string& path);

  void stop();

  static Timestamp default_first_modified();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Row `index` of a synthetic table as a JSON object text: the fields in order, then the six
// common members (unless `fields` names them): deterministic values with escapes such as
// "_x0020_", empty texts and BC's blank date "0001-01-01" sprinkled in.
std::string synthetic_row(const std::vector<Field>& fields, int64_t index,
                          Timestamp first_modified = Bc_test_server::default_first_modified());
// A whole page as the server sends it: rows [first, first + count) and, when given, the link.
std::string synthetic_page(const std::vector<Field>& fields, int64_t first, int64_t count,
                           const std::string& next_link = "");

// Loads tables from `spec_json` (see bc_test_server_main.cpp for the format) into `server`.
Status load_spec(Bc_test_server& server, std::string_view spec_json);
// The options a spec sets (tenant, environment, company, client_id, client_secret, page_size).
Result<Server_options> options_from_spec(std::string_view spec_json);
// Loads every DIR/<api_name>.json: an array of rows, or {"fields": [[key, kind], ...], "count": N}.
Status load_table_dir(Bc_test_server& server, const std::string& dir);

}  // namespace bc2pg::testing
