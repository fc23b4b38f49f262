/*
 * Runs a loopback HTTP server for tests that issues bearer tokens from an OAuth2
 * client-credentials endpoint and serves OData-style pages of rows, given either as JSON text or
 * generated reproducibly from a field list and a count. The constructor registers the routes,
 * binds a port and listens on its own thread. Every handler shares one Impl whose mutex guards the
 * tables, the scripted steps and token failures, the issued tokens and the request log. Each API
 * request first takes the next scripted step for its table, which can delay it, drop the
 * connection, replace the reply or truncate the body; only then come the token, path and paging
 * checks. JSON specs fill the options, tables, scripts and token failures through
 * options_from_spec, load_spec and load_table_dir.
 */
#include "support/bc_test_server.hpp"

#include <arpa/inet.h>
#include <dirent.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <simdjson.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/json_write.hpp"

namespace bc2pg::testing {

namespace {

// Server threads made as connections need them, up to `max`: a kept-alive connection holds one
// thread, so a run with many workers needs many, but most tests use two or three, and making
// threads costs more than anything else a short test's server does on this kind of machine.
class Growing_pool : public httplib::TaskQueue {
 public:
  // Starts with no threads; enqueue adds them lazily, never beyond max_.
  explicit Growing_pool(size_t max) : max_(max) {}
  // shutdown returns at once once stopping_ is set, so an earlier explicit shutdown makes this a
  // no-op.
  ~Growing_pool() override { shutdown(); }

  void enqueue(std::function<void()> fn) override {
    std::lock_guard lock(mu_);
    jobs_.push_back(std::move(fn));
    // A thread is added only when more jobs wait than threads are idle. With one idle thread and
    // one job queued, none is added. With no idle thread, one is added while fewer than max_
    // exist. Once stopping_ is set, jobs are still queued but no thread is added.
    if (!stopping_ && idle_ < jobs_.size() && threads_.size() < max_)
      threads_.emplace_back([this] { work(); });
    cv_.notify_one();
  }

  void shutdown() override {
    {
      std::lock_guard lock(mu_);
      // A second call returns here, so threads_ is joined only once.
      if (stopping_) return;
      stopping_ = true;
    }
    cv_.notify_all();
    // enqueue adds no thread once stopping_ is set, so threads_ no longer changes while it is
    // joined here.
    for (auto& t : threads_) t.join();
  }

 private:
  void work() {
    std::unique_lock lock(mu_);
    for (;;) {
      // idle_ brackets the wait so enqueue can tell whether a waiting thread can take a new job
      // without a new one being made.
      ++idle_;
      cv_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      --idle_;
      // When stopping, a woken thread keeps taking queued jobs until the queue is empty, so queued
      // work still runs.
      if (jobs_.empty()) return;  // stopping, with nothing left to serve
      auto fn = std::move(jobs_.front());
      jobs_.pop_front();
      // The job runs without mu_, so other threads can enqueue and take jobs meanwhile.
      lock.unlock();
      fn();
      lock.lock();
    }
  }

  const size_t max_;
  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;  // only grows, under mu_; joined once stopping_
  // Number of worker threads currently blocked in the wait in work().
  size_t idle_ = 0;
  bool stopping_ = false;
};

// Scrambles a 64-bit value into a well-spread hash. The same input always gives the same output,
// so generated rows, ids and tokens repeat exactly from run to run.
uint64_t mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// Formats two 64-bit values as a GUID-shaped string: the high 32 bits of a, its low 16 bits, bits
// 16 to 27 of a after a fixed 4, the top 12 bits of b after a fixed 8, then the low 48 bits of b.
std::string guid(uint64_t a, uint64_t b) {
  return fmt::format("{:08x}-{:04x}-4{:03x}-8{:03x}-{:012x}", static_cast<uint32_t>(a >> 32),
                     static_cast<uint32_t>(a & 0xffff), static_cast<uint32_t>((a >> 16) & 0xfff),
                     static_cast<uint32_t>(b >> 52), b & 0xffffffffffffULL);
}

// Replaces nanos rather than adding to them, and zeroes the offset, so the result is always in
// UTC.
Timestamp plus(Timestamp t, int64_t seconds, int32_t nanos = 0) {
  t.seconds += seconds;
  t.nanos = nanos;
  t.offset_seconds = 0;
  return t;
}

// Standard base64 with '=' padding. One input byte gives two characters and "==", two bytes give
// three characters and "=".
std::string base64(const unsigned char* data, size_t n) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < n; i += 3) {
    // Bytes past the end are read as zero, and the padding checks below hide the characters they
    // would make.
    uint32_t v = data[i] << 16 | (i + 1 < n ? data[i + 1] << 8 : 0) | (i + 2 < n ? data[i + 2] : 0);
    out += alphabet[v >> 18 & 63];
    out += alphabet[v >> 12 & 63];
    out += i + 1 < n ? alphabet[v >> 6 & 63] : '=';
    out += i + 2 < n ? alphabet[v & 63] : '=';
  }
  return out;
}

// Row i is modified at first + i seconds + 0.25 s, so modification times rise strictly with the
// index; the binary search in page relies on this.
Timestamp modified_at(const Timestamp& first, int64_t index) { return plus(first, index, 250'000'000); }

// Writes one JSON value chosen by kind from the hash h. Any kind not named below is written as
// text.
void append_value(std::string& out, const std::string& kind, uint64_t h, int64_t index,
                  const Timestamp& first) {
  if (kind == "number") {
    // One number in ten is 0. The rest fall from -10000.00 to 9999.99 in hundredths: h % 2,000,000
    // lies in [0, 1999999], shifting by 1,000,000 and dividing by 100 gives that range.
    if (h % 10 == 0) {
      out += '0';
    } else {
      double v = static_cast<double>(static_cast<int64_t>(h % 2'000'000) - 1'000'000) / 100.0;
      json::append_double(out, v);
    }
  } else if (kind == "boolean") {
    out += (h & 1) ? "true" : "false";
  } else if (kind == "integer") {
    // Adding the index makes integers differ between rows even when their hashes agree modulo a
    // million.
    json::append_int(out, static_cast<int64_t>(h % 1'000'000) + index);
  } else if (kind == "date-time") {
    // One date-time in eight is the minimum 0001-01-01. The rest lie up to 100,000,000 seconds
    // before first.
    std::string v =
        h % 8 == 0 ? "0001-01-01T00:00:00Z" : plus(first, -static_cast<int64_t>(h % 100'000'000)).rfc3339();
    json::append_string(out, v, false);
  } else if (kind == "date-only") {
    // Up to 20,000 whole days before first, cut to the first ten characters of the RFC 3339 text,
    // the date part.
    std::string v = h % 8 == 0
                        ? "0001-01-01"
                        : plus(first, -static_cast<int64_t>(h % 20'000) * 86400).rfc3339().substr(0, 10);
    json::append_string(out, v, false);
  } else if (kind == "time-only") {
    uint64_t s = h % 86400;
    // h % 86400 is a second of the day: for example s = 3725 gives "01:02:05".
    std::string v = h % 8 == 0 ? "00:00:00" : fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
    json::append_string(out, v, false);
  } else if (kind == "bytes") {
    unsigned char bytes[6];
    // Takes the low six bytes of h, least significant first. One value in four is an empty string;
    // the rest encode the first 1 to 6 of these bytes.
    for (int k = 0; k < 6; ++k) bytes[k] = static_cast<unsigned char>(h >> (8 * k));
    json::append_string(out, h % 4 == 0 ? std::string() : base64(bytes, 1 + h % 6), false);
  } else {
    std::string v;
    // Sixteen cases chosen by the hash: empty, two texts with _xHHHH_-style sequences, one with
    // raw multibyte UTF-8 plus a quote and a backslash to exercise JSON escaping, and short
    // distinct texts otherwise.
    switch (h % 16) {
      case 0:
      case 1:
        break;  // an empty text, which the clean-up removes
      case 2:
        v = fmt::format("A_x0020_B{}", index);
        break;
      case 3:
        v = fmt::format("Line_x000D__x000A_two {}", index);
        break;
      case 4:
        v = "Z\xc3\xbcrich \"HQ\" \\ \xe2\x82\xac";
        break;
      default:
        v = fmt::format("T{}-{}", index, h % 1000);
    }
    json::append_string(out, v, false);
  }
}

// True when some field already has this api_key. append_synthetic_row uses it so a fixed metadata
// key is never written twice.
bool names(const std::vector<Field>& fields, std::string_view key) {
  return std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return f.api_key == key; });
}

// Writes the etag, then every field in list order, then each fixed system key the field list
// lacks. Everything derives from the index, so a row can be rebuilt on any page.
void append_synthetic_row(std::string& out, const std::vector<Field>& fields, int64_t index,
                          const Timestamp& first) {
  out += '{';
  bool comma = false;
  auto key = [&](std::string_view k) {
    if (comma) out += ',';
    comma = true;
    json::append_string(out, k, false);
    out += ':';
  };
  auto text = [&](std::string_view k, const std::string& v) {
    if (names(fields, k)) return;
    key(k);
    json::append_string(out, v, false);
  };
  // row_hash seeds every value of the row; the etag and system_id also come from it.
  uint64_t row_hash = mix(static_cast<uint64_t>(index));
  text("@odata.etag", fmt::format("W/\"JzE5O{}MDsn\"", row_hash % 100'000'000));
  for (size_t j = 0; j < fields.size(); ++j) {
    const Field& f = fields[j];
    key(f.api_key);
    // A listed system_modified_at always gets the same timestamp that paging filters on, whatever
    // kind the field declares.
    if (f.api_key == "system_modified_at") {
      json::append_string(out, modified_at(first, index).rfc3339(), false);
      continue;
    }
    // Offsetting by j * 0x10001 before mixing gives each column its own hash, so columns of one
    // row do not repeat each other.
    append_value(out, f.kind, mix(row_hash + j * 0x10001), index, first);
  }
  // The low 48 bits of the id are the index itself, so ids differ for every index below 2^48.
  text("system_id", guid(row_hash, static_cast<uint64_t>(index)));
  // Created one day before first, plus one second per index.
  text("system_created_at", plus(first, -86400 + index).rfc3339());
  // Creator and modifier ids are the same constant for every row.
  text("system_created_by", guid(0x5151515100000001ULL, 1));
  text("system_modified_at", modified_at(first, index).rfc3339());
  text("system_modified_by", guid(0x5151515100000002ULL, 2));
  out += '}';
}

// Turns '+' into a space and a %XX with two hex digits into that byte. A '%' without two hex
// digits after it is kept as it stands.
std::string url_decode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Splits on '&', then on the first '='. A pair with no '=' gets an empty value. Order and
// duplicates are kept, and an empty body gives an empty list.
std::vector<std::pair<std::string, std::string>> parse_form(std::string_view body) {
  std::vector<std::pair<std::string, std::string>> out;
  while (!body.empty()) {
    size_t amp = body.find('&');
    std::string_view pair = body.substr(0, amp);
    size_t eq = pair.find('=');
    out.emplace_back(url_decode(pair.substr(0, eq)),
                     eq == std::string_view::npos ? "" : url_decode(pair.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    body.remove_prefix(amp + 1);
  }
  return out;
}

// Returns s as a complete JSON string value, ready to drop into a format string unquoted.
std::string json_escape(std::string_view s) {
  std::string out;
  json::append_string(out, s, false);
  return out;
}

// Error body shaped {"error":{"code":...,"message":...}}, used by every API error reply.
std::string bc_error(std::string_view code, std::string_view message) {
  return fmt::format(R"({{"error":{{"code":{},"message":{}}}}})", json_escape(code), json_escape(message));
}

// The socket of the connection from `remote_port` to `local_port`, found among the process's
// descriptors (the server library does not hand it to handlers).
int find_connection_socket(int local_port, int remote_port) {
  // Scans this process's descriptors. "." and ".." parse to 0 and are skipped with the standard
  // streams. Descriptors that are not connected sockets fail getsockname or getpeername and are
  // passed over. Only ports are compared, and the first match wins; -1 means none was found.
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return -1;
  int found = -1;
  while (dirent* e = readdir(dir)) {
    int fd = std::atoi(e->d_name);
    if (fd <= 2) continue;
    sockaddr_storage local{}, peer{};
    socklen_t n1 = sizeof local, n2 = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &n1) != 0) continue;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &n2) != 0) continue;
    auto port_of = [](const sockaddr_storage& a) {
      if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
      if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
      // Address families other than IPv4 and IPv6 give port 0, which matches no real connection.
      return uint16_t{0};
    };
    if (port_of(local) == local_port && port_of(peer) == remote_port) {
      found = fd;
      break;
    }
  }
  closedir(dir);
  return found;
}

// Finds odata.maxpagesize= anywhere in the Prefer header and reads the integer after it. stoll
// stops at the first non-digit, so "odata.maxpagesize=50, other" gives 50. A missing or unreadable
// value gives nullopt.
std::optional<int64_t> page_size_preferred(const std::string& prefer) {
  static const std::string key = "odata.maxpagesize=";
  size_t at = prefer.find(key);
  if (at == std::string::npos) return std::nullopt;
  try {
    return std::stoll(prefer.substr(at + key.size()));
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

// Header names compare case-insensitively, and the first match wins.
std::optional<std::string> Logged_request::header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (k.size() == name.size() && strncasecmp(k.data(), name.data(), k.size()) == 0) return v;
  return std::nullopt;
}

// Parameter names compare exactly, and the first match wins.
std::optional<std::string> Logged_request::param(std::string_view name) const {
  for (const auto& [k, v] : params)
    if (k == name) return v;
  return std::nullopt;
}

std::string synthetic_row(const std::vector<Field>& fields, int64_t index, Timestamp first_modified) {
  std::string out;
  append_synthetic_row(out, fields, index, first_modified);
  return out;
}

// Uses a fixed context URL and default_first_modified, and adds a next link only when one is
// given.
std::string synthetic_page(const std::vector<Field>& fields, int64_t first, int64_t count,
                           const std::string& next_link) {
  std::string out = R"({"@odata.context":"http://127.0.0.1/$metadata#companies","value":[)";
  for (int64_t i = 0; i < count; ++i) {
    if (i) out += ',';
    append_synthetic_row(out, fields, first + i, Bc_test_server::default_first_modified());
  }
  out += ']';
  if (!next_link.empty()) out += R"(,"@odata.nextLink":)" + json_escape(next_link);
  out += '}';
  return out;
}

struct Bc_test_server::Impl {
  // Either explicit rows, with modified holding each row's timestamp at the same position, or a
  // synthetic table described by fields, count and first_modified.
  struct Table {
    bool synthetic = false;
    std::vector<std::string> rows;
    std::vector<Timestamp> modified;
    std::vector<Field> fields;
    int64_t count = 0;
    Timestamp first_modified;
  };

  Server_options options;
  httplib::Server server;
  std::thread thread;
  // Set when listening ends, even on failure, so the constructor's wait cannot spin for ever.
  std::atomic<bool> listen_returned{false};
  int port = 0;

  // Guards stopping and every field from here down.
  mutable std::mutex mu;
  std::condition_variable stop_cv;
  bool stopping = false;
  // Tables are held as shared_ptr to const, so a request keeps its snapshot while set_rows or
  // set_synthetic replaces the entry.
  std::map<std::string, std::shared_ptr<const Table>> tables;
  // Steps queued per table name. The empty name is a catch-all, used only when the table's own
  // queue is empty.
  std::map<std::string, std::deque<Step>> scripts;
  std::deque<Token_failure> token_failures;
  std::vector<Logged_request> log;
  std::vector<std::string> tokens;
  // tokens keeps the order of issue for issued_tokens; token_set answers token_ok's lookups.
  std::set<std::string> token_set;
  // Distinct client ports, counted by connections_seen.
  std::set<int> remote_ports;
  std::ofstream log_file;
  uint64_t token_counter = 0;

  std::string url() const { return fmt::format("http://127.0.0.1:{}", port); }

  Logged_request entry(const httplib::Request& req) {
    Logged_request r;
    r.method = req.method;
    r.path = req.path;
    r.target = req.target;
    for (const auto& [k, v] : req.headers)
      // The server library files the peer's address among the headers; those never came over the wire.
      if (k != "REMOTE_ADDR" && k != "REMOTE_PORT" && k != "LOCAL_ADDR" && k != "LOCAL_PORT")
        r.headers.emplace_back(k, v);
    for (const auto& [k, v] : req.params) r.params.emplace_back(k, v);
    r.body = req.body;
    r.remote_port = req.remote_port;
    return r;
  }

  // Under mu, appends the request to the log and, when a log file is open, writes one flushed JSON
  // line with the method, target, status, remote port and headers.
  void record(Logged_request r) {
    std::lock_guard lock(mu);
    remote_ports.insert(r.remote_port);
    if (log_file.is_open()) {
      std::string line = fmt::format(R"({{"method":{},"target":{},"status":{},"remote_port":{},"headers":{{)",
                                     json_escape(r.method), json_escape(r.target), r.status, r.remote_port);
      for (size_t i = 0; i < r.headers.size(); ++i)
        line += (i ? "," : "") + json_escape(r.headers[i].first) + ":" + json_escape(r.headers[i].second);
      line += "}}\n";
      log_file << line << std::flush;
    }
    log.push_back(std::move(r));
  }

  // Waits `d` unless the server stops first.
  void pause(std::chrono::milliseconds d) {
    std::unique_lock lock(mu);
    stop_cv.wait_for(lock, d, [&] { return stopping; });
  }

  // Checks the table's own queue first, then the catch-all. Each step is taken out of its queue,
  // so it serves exactly one request.
  std::optional<Step> next_step(const std::string& api_name) {
    std::lock_guard lock(mu);
    for (const std::string& key : {api_name, std::string()}) {
      auto it = scripts.find(key);
      if (it != scripts.end() && !it->second.empty()) {
        Step s = std::move(it->second.front());
        it->second.pop_front();
        return s;
      }
    }
    return std::nullopt;
  }

  void drop(const httplib::Request& req) {
    int fd = find_connection_socket(port, req.remote_port);
    // Shutting the socket down in both directions makes the client see the connection close
    // mid-request. If the socket is not found, nothing is done.
    if (fd >= 0) shutdown(fd, SHUT_RDWR);
  }

  // Checks in order: a scripted failure, the tenant in the path, then grant_type, client_id,
  // client_secret and scope from the form body. The first check that fails decides the reply. A
  // bad secret gives 401; every other check gives 400.
  void handle_token(const httplib::Request& req, httplib::Response& res) {
    Logged_request r = entry(req);
    auto fields = parse_form(req.body);
    // The logged params are the decoded form fields, not the URL query.
    r.params = fields;
    auto field = [&](const char* name) -> std::string {
      for (const auto& [k, v] : fields)
        if (k == name) return v;
      return "";
    };
    auto refuse = [&](int status, const std::string& error, const std::string& description) {
      res.status = status;
      res.set_content(fmt::format(R"({{"error":{},"error_description":{}}})", json_escape(error),
                                  json_escape(description)),
                      "application/json");
    };
    std::optional<Token_failure> scripted;
    {
      std::lock_guard lock(mu);
      if (!token_failures.empty()) {
        // A scripted failure is used up by the next token request, whatever that request contains.
        scripted = token_failures.front();
        token_failures.pop_front();
      }
    }
    if (scripted) {
      refuse(scripted->status, scripted->error, scripted->error_description);
    } else if (req.matches[1] != options.tenant) {
      refuse(400, "invalid_tenant", "AADSTS90002: Tenant '" + std::string(req.matches[1]) + "' not found.");
    } else if (field("grant_type") != "client_credentials") {
      refuse(400, "unsupported_grant_type", "AADSTS70003: The app requested an unsupported grant type.");
    } else if (field("client_id") != options.client_id) {
      refuse(400, "unauthorized_client", "AADSTS700016: Application not found in the directory.");
    } else if (field("client_secret") != options.client_secret) {
      refuse(401, "invalid_client", "AADSTS7000215: Invalid client secret provided.");
    } else if (field("scope") != options.scope) {
      refuse(400, "invalid_scope", "AADSTS1002012: The provided value for scope is not valid.");
    } else {
      std::string token;
      {
        std::lock_guard lock(mu);
        ++token_counter;
        // The counter makes every token distinct. The hex suffix is the low 32 bits of
        // mix(counter), for example "test-token-1-<hex>".
        token = fmt::format("test-token-{}-{:x}", token_counter, mix(token_counter) & 0xffffffff);
        tokens.push_back(token);
        token_set.insert(token);
      }
      res.status = 200;
      res.set_content(
          fmt::format(
              R"({{"token_type":"Bearer","expires_in":3599,"ext_expires_in":3599,"access_token":{}}})",
              json_escape(token)),
          "application/json");
    }
    r.status = res.status;
    record(std::move(r));
  }

  // With require_token off, anything is accepted. Otherwise the header must start with the exact,
  // case-sensitive "Bearer " (seven characters) followed by a token this server issued.
  bool token_ok(const httplib::Request& req) {
    if (!options.require_token) return true;
    std::string auth = req.get_header_value("Authorization");
    if (!auth.starts_with("Bearer ")) return false;
    std::lock_guard lock(mu);
    return token_set.count(auth.substr(7)) > 0;
  }

  // The body of the page that the request asks for, or an error reply.
  bool page(const httplib::Request& req, const std::string& api_name, httplib::Response& res,
            std::string& body) {
    std::shared_ptr<const Table> table;
    {
      std::lock_guard lock(mu);
      auto it = tables.find(api_name);
      if (it != tables.end()) table = it->second;
    }
    if (!table) {
      res.status = 404;
      res.set_content(
          bc_error("BadRequest_NotFound",
                   "The request URI is not valid. Since the segment '" + api_name +
                       "' refers to a collection, this must be the last segment in the request URI."),
          "application/json");
      return false;
    }
    int64_t page_size = options.default_page_size;
    // Only a positive preferred size replaces the default.
    if (auto p = page_size_preferred(req.get_header_value("Prefer")); p && *p > 0) page_size = *p;
    std::optional<Timestamp> after;
    std::string filter = req.get_param_value("$filter");
    // The only filter accepted is "system_modified_at gt " followed by an RFC 3339 time. A present
    // but empty $filter, any other form, or an unreadable time gives 400.
    if (req.has_param("$filter")) {
      static const std::string prefix = "system_modified_at gt ";
      auto t = filter.starts_with(prefix) ? Timestamp::parse_rfc3339(filter.substr(prefix.size()))
                                          : Result<Timestamp>(fail("bad filter"));
      if (!t) {
        res.status = 400;
        res.set_content(bc_error("BadRequest", "Invalid filter expression: " + filter), "application/json");
        return false;
      }
      after = *t;
    }
    int64_t skip = 0;
    if (req.has_param("$skiptoken"))
      skip = std::max<int64_t>(0, std::atoll(req.get_param_value("$skiptoken").c_str()));

    auto later = [&](const Timestamp& t) {
      // Strictly later, comparing seconds and then nanos. With no filter, every row counts.
      return !after || t.seconds > after->seconds || (t.seconds == after->seconds && t.nanos > after->nanos);
    };
    std::vector<int64_t> explicit_rows;
    int64_t first = 0, total = 0;
    if (table->synthetic) {
      // Binary search for the first index modified after the filter. With after = first + 2.5 s,
      // index 2 (first + 2.25 s) is not later and index 3 (first + 3.25 s) is, so lo = 3 and total
      // = count - 3.
      int64_t lo = 0, hi = table->count;
      while (lo < hi) {
        int64_t mid = lo + (hi - lo) / 2;
        if (later(modified_at(table->first_modified, mid)))
          hi = mid;
        else
          lo = mid + 1;
      }
      first = lo;
      total = table->count - lo;
    } else {
      // Explicit rows are scanned in stored order. A row without a readable system_modified_at has
      // the zero timestamp.
      for (size_t i = 0; i < table->rows.size(); ++i)
        if (later(table->modified[i])) explicit_rows.push_back(static_cast<int64_t>(i));
      total = static_cast<int64_t>(explicit_rows.size());
    }
    // For example, 250 rows with a page size of 100 and skip 200 give end 250 and no next link. A
    // skip past the total gives an empty page.
    int64_t end = std::min(total, skip + page_size);

    body = fmt::format(R"({{"@odata.context":{},"value":[)",
                       json_escape(base_uri() + "$metadata#companies(" + options.company + ")/" + api_name));
    for (int64_t k = skip; k < end; ++k) {
      if (k > skip) body += ',';
      if (table->synthetic)
        append_synthetic_row(body, table->fields, first + k, table->first_modified);
      else
        body += table->rows[static_cast<size_t>(explicit_rows[static_cast<size_t>(k)])];
    }
    body += ']';
    // The next link repeats the path and the filter and sets $skiptoken to end; for example, skip
    // 0 with a page size of 100 of 250 rows gives $skiptoken=100.
    if (end < total) {
      std::string link = url() + req.path + "?";
      if (after) {
        std::string encoded;
        // Only spaces are percent-encoded; every other filter character is copied as is.
        for (char c : filter) encoded += c == ' ' ? std::string("%20") : std::string(1, c);
        link += "$filter=" + encoded + "&";
      }
      link += fmt::format("$skiptoken={}", end);
      body += R"(,"@odata.nextLink":)" + json_escape(link);
    }
    body += '}';
    return true;
  }

  void handle_api(const httplib::Request& req, httplib::Response& res) {
    Logged_request r = entry(req);
    // The route's groups are the tenant, environment, company and table name, in that order.
    std::string api_name = req.matches[4];
    std::optional<Step> step = next_step(api_name);
    // The delay comes before any check and is cut short by stop().
    if (step && step->delay.count() > 0) pause(step->delay);
    if (step && step->drop) {
      // Recorded before the drop: the client may retry and finish before this thread runs on.
      r.status = 0;
      record(std::move(r));
      drop(req);
      res.status = 500;
      return;
    }
    // A step with any status other than 200, or any body, replaces the reply before the token and
    // path checks. A step with status 200 and no body falls through to normal handling.
    if (step && (step->status != 200 || !step->body.empty())) {
      res.status = step->status;
      res.set_content(step->body, "application/json");
    } else if (!token_ok(req)) {
      res.status = 401;
      res.set_content(bc_error("Authentication_InvalidCredentials", "The credentials provided are incorrect"),
                      "application/json");
    } else if (req.matches[1] != options.tenant || req.matches[2] != options.environment ||
               req.matches[3] != options.company) {
      res.status = 404;
      res.set_content(bc_error("BadRequest_NotFound", "The requested company or environment was not found."),
                      "application/json");
    } else {
      std::string body;
      if (page(req, api_name, res, body)) {
        res.status = 200;
        if (step && step->truncate_body) {
          auto shared = std::make_shared<std::string>(std::move(body));
          // The content length announces the whole body but only its first half is written. For a
          // 1000-byte page, 1000 is announced and 500 are sent. The next call, at a non-zero
          // offset, returns false and stops the reply.
          res.set_content_provider(shared->size(), "application/json; odata.metadata=minimal",
                                   [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset > 0) return false;
                                     sink.write(shared->data(), shared->size() / 2);
                                     return true;
                                   });
        } else {
          res.set_content(std::move(body), "application/json; odata.metadata=minimal");
        }
      }
    }
    r.status = res.status;
    record(std::move(r));
  }

  // Answers every GET or POST that no other route took.
  void handle_other(const httplib::Request& req, httplib::Response& res) {
    Logged_request r = entry(req);
    res.status = 404;
    res.set_content(bc_error("BadRequest_NotFound", "No such resource: " + req.path), "application/json");
    r.status = 404;
    record(std::move(r));
  }

  // Ends with '/', so a table name or "$metadata#..." can be appended directly.
  std::string base_uri() const {
    return fmt::format("{}/v2.0/{}/{}/api/kelvora/custom/v1.0/companies({})/", url(), options.tenant,
                       options.environment, options.company);
  }
};

Bc_test_server::Bc_test_server(Server_options options) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.options = std::move(options);
  // Every connection is served from a Growing_pool of at most 64 threads.
  m.server.new_task_queue = [] { return new Growing_pool(64); };
  // Practically no limit on requests per kept-alive connection; an idle connection closes after 30
  // seconds.
  m.server.set_keep_alive_max_count(1'000'000);
  m.server.set_keep_alive_timeout(30);
  // A reply goes out as two writes, its header and then its body; with Nagle's algorithm on, the
  // body waits for the client's delayed acknowledgement of the header, 40 ms a reply on Linux.
  m.server.set_tcp_nodelay(true);
  // Request bodies up to 16 MiB are accepted.
  m.server.set_payload_max_length(16 << 20);
  // httplib tries handlers in registration order, so the catch-all ".*" routes must stay
  // registered last.
  m.server.Post(R"(/([^/]+)/oauth2/v2\.0/token)",
                [&m](const httplib::Request& req, httplib::Response& res) { m.handle_token(req, res); });
  m.server.Get(R"(/v2\.0/([^/]+)/([^/]+)/api/kelvora/custom/v1\.0/companies\(([^)]*)\)/([^/]+))",
               [&m](const httplib::Request& req, httplib::Response& res) { m.handle_api(req, res); });
  auto other = [&m](const httplib::Request& req, httplib::Response& res) { m.handle_other(req, res); };
  m.server.Get(".*", other);
  m.server.Post(".*", other);
  // A port of zero or less in the options means any free loopback port. Either kind of bind
  // failure throws.
  if (m.options.port > 0) {
    if (!m.server.bind_to_port("127.0.0.1", m.options.port))
      throw std::runtime_error(fmt::format("cannot listen on 127.0.0.1:{}", m.options.port));
    m.port = m.options.port;
  } else {
    m.port = m.server.bind_to_any_port("127.0.0.1");
    if (m.port <= 0) throw std::runtime_error("cannot listen on a loopback port");
  }
  // Runs the accept loop until stop(). listen_returned is set however it ends.
  m.thread = std::thread([&m] {
    m.server.listen_after_bind();
    m.listen_returned = true;
  });
  // The server's stop() does nothing until its accept loop has begun, so a test that ends
  // before the thread is scheduled would wait in stop() for ever.
  while (!m.server.is_running() && !m.listen_returned) std::this_thread::yield();
}

// stop() may already have run; a second call only sets stopping again.
Bc_test_server::~Bc_test_server() { stop(); }

void Bc_test_server::stop() {
  {
    std::lock_guard lock(impl_->mu);
    // Setting stopping and notifying first wakes handlers waiting in pause(), so scripted delays
    // do not hold up the join.
    impl_->stopping = true;
  }
  impl_->stop_cv.notify_all();
  if (impl_->thread.joinable()) {
    impl_->server.stop();
    impl_->thread.join();
  }
}

int Bc_test_server::port() const { return impl_->port; }
std::string Bc_test_server::url() const { return impl_->url(); }
std::string Bc_test_server::base_uri() const { return impl_->base_uri(); }
const Server_options& Bc_test_server::options() const { return impl_->options; }

// The default first modification time of synthetic tables.
Timestamp Bc_test_server::default_first_modified() {
  return *Timestamp::parse_rfc3339("2024-01-01T00:00:00Z");
}

// Reads each row's system_modified_at outside the lock. A row that does not parse, is not an
// object, or lacks a string timestamp gets Timestamp::zero(). Any table of the same name is
// replaced.
void Bc_test_server::set_rows(const std::string& api_name, std::vector<std::string> rows) {
  auto table = std::make_shared<Impl::Table>();
  simdjson::dom::parser parser;
  for (const std::string& row : rows) {
    Timestamp t = Timestamp::zero();
    simdjson::dom::element e;
    std::string_view text;
    if (parser.parse(row).get(e) == simdjson::SUCCESS && e.is_object() &&
        e["system_modified_at"].get(text) == simdjson::SUCCESS) {
      if (auto parsed = Timestamp::parse_rfc3339(text)) t = *parsed;
    }
    table->modified.push_back(t);
  }
  table->rows = std::move(rows);
  std::lock_guard lock(impl_->mu);
  impl_->tables[api_name] = std::move(table);
}

// Replaces any table of the same name. Rows are generated per request, so count can be large
// without using memory.
void Bc_test_server::set_synthetic(const std::string& api_name, std::vector<Field> fields, int64_t count,
                                   Timestamp first_modified) {
  auto table = std::make_shared<Impl::Table>();
  table->synthetic = true;
  table->fields = std::move(fields);
  table->count = count;
  table->first_modified = first_modified;
  std::lock_guard lock(impl_->mu);
  impl_->tables[api_name] = std::move(table);
}

// Appends to the table's queue instead of replacing it. An empty api_name adds to the catch-all
// queue.
void Bc_test_server::script(const std::string& api_name, std::vector<Step> steps) {
  std::lock_guard lock(impl_->mu);
  auto& q = impl_->scripts[api_name];
  for (auto& s : steps) q.push_back(std::move(s));
}

// Appended in order; each failure answers one token request.
void Bc_test_server::script_token(std::vector<Token_failure> failures) {
  std::lock_guard lock(impl_->mu);
  for (auto& f : failures) impl_->token_failures.push_back(std::move(f));
}

// Returns a copy taken under the lock, so callers can read it while requests keep arriving.
std::vector<Logged_request> Bc_test_server::requests() const {
  std::lock_guard lock(impl_->mu);
  return impl_->log;
}

// Keeps every logged request whose path starts with /v2.0/, including those that got a 404.
std::vector<Logged_request> Bc_test_server::api_requests() const {
  std::vector<Logged_request> out;
  for (auto& r : requests())
    if (r.path.starts_with("/v2.0/")) out.push_back(std::move(r));
  return out;
}

// Clears only the log; issued tokens and seen ports stay.
void Bc_test_server::clear_requests() {
  std::lock_guard lock(impl_->mu);
  impl_->log.clear();
}

std::vector<std::string> Bc_test_server::issued_tokens() const {
  std::lock_guard lock(impl_->mu);
  return impl_->tokens;
}

// Counts distinct client ports since start, so two connections that reuse one port count once.
size_t Bc_test_server::connections_seen() const {
  std::lock_guard lock(impl_->mu);
  return impl_->remote_ports.size();
}

// Opens in append mode; every later request adds one JSON line.
Status Bc_test_server::log_to_file(const std::string& path) {
  std::lock_guard lock(impl_->mu);
  impl_->log_file.open(path, std::ios::app);
  if (!impl_->log_file) return fail("cannot open request log " + path);
  return {};
}

namespace {

// A table is a bare array of rows, an object with "rows", or an object with "fields" and "count"
// and an optional "first_modified". Each row is stored as minified JSON text. Each field is a
// two-string array [api_key, kind].
Status load_table(Bc_test_server& server, const std::string& api_name, simdjson::dom::element table) {
  simdjson::dom::array rows;
  if (table.get(rows) == simdjson::SUCCESS || table["rows"].get(rows) == simdjson::SUCCESS) {
    std::vector<std::string> texts;
    for (simdjson::dom::element row : rows) {
      if (!row.is_object()) return fail("table " + api_name + ": every row must be a JSON object");
      texts.push_back(simdjson::minify(row));
    }
    server.set_rows(api_name, std::move(texts));
    return {};
  }
  simdjson::dom::array fields;
  if (table["fields"].get(fields) != simdjson::SUCCESS)
    return fail("table " + api_name + ": needs \"rows\" or \"fields\" and \"count\"");
  std::vector<Field> list;
  for (simdjson::dom::element f : fields) {
    simdjson::dom::array pair;
    std::string_view key, kind;
    if (f.get(pair) != simdjson::SUCCESS || pair.size() != 2 || pair.at(0).get(key) != simdjson::SUCCESS ||
        pair.at(1).get(kind) != simdjson::SUCCESS)
      return fail("table " + api_name + ": a field is [api_key, kind]");
    list.push_back({std::string(key), std::string(kind)});
  }
  int64_t count = 0;
  if (table["count"].get(count) != simdjson::SUCCESS) return fail("table " + api_name + ": needs \"count\"");
  Timestamp first = Bc_test_server::default_first_modified();
  std::string_view first_text;
  if (table["first_modified"].get(first_text) == simdjson::SUCCESS) {
    auto t = Timestamp::parse_rfc3339(first_text);
    if (!t) return fail("table " + api_name + ": first_modified is not RFC 3339");
    first = *t;
  }
  server.set_synthetic(api_name, std::move(list), count, first);
  return {};
}

}  // namespace

// Keys that are missing or of the wrong type leave the Server_options defaults in place.
Result<Server_options> options_from_spec(std::string_view spec_json) {
  simdjson::dom::parser parser;
  simdjson::dom::element spec;
  if (auto e = parser.parse(spec_json.data(), spec_json.size()).get(spec); e)
    return fail(std::string("spec: ") + simdjson::error_message(e));
  Server_options o;
  std::string_view v;
  for (auto [name, field] :
       std::initializer_list<std::pair<const char*, std::string*>>{{"tenant", &o.tenant},
                                                                   {"environment", &o.environment},
                                                                   {"company", &o.company},
                                                                   {"client_id", &o.client_id},
                                                                   {"client_secret", &o.client_secret},
                                                                   {"scope", &o.scope}})
    if (spec[name].get(v) == simdjson::SUCCESS) *field = std::string(v);
  int64_t n = 0;
  if (spec["page_size"].get(n) == simdjson::SUCCESS) o.default_page_size = n;
  if (spec["port"].get(n) == simdjson::SUCCESS) o.port = static_cast<int>(n);
  bool b = true;
  if (spec["require_token"].get(b) == simdjson::SUCCESS) o.require_token = b;
  return o;
}

// Loads tables, then scripts, then token failures, and stops at the first error. Whatever was
// loaded before the error stays on the server. Step and failure keys that are missing keep their
// defaults.
Status load_spec(Bc_test_server& server, std::string_view spec_json) {
  simdjson::dom::parser parser;
  simdjson::dom::element spec;
  if (auto e = parser.parse(spec_json.data(), spec_json.size()).get(spec); e)
    return fail(std::string("spec: ") + simdjson::error_message(e));
  simdjson::dom::object tables;
  if (spec["tables"].get(tables) == simdjson::SUCCESS)
    for (auto [name, table] : tables)
      if (auto ok = load_table(server, std::string(name), table); !ok) return ok;
  simdjson::dom::object scripts;
  if (spec["scripts"].get(scripts) == simdjson::SUCCESS) {
    for (auto [name, steps] : scripts) {
      simdjson::dom::array list;
      // Each value under "scripts" must be an array of step objects.
      if (steps.get(list) != simdjson::SUCCESS) return fail("scripts: each table has a list of steps");
      std::vector<Step> out;
      for (simdjson::dom::element s : list) {
        Step step;
        int64_t n = 0;
        std::string_view body;
        bool b = false;
        if (s["status"].get(n) == simdjson::SUCCESS) step.status = static_cast<int>(n);
        if (s["body"].get(body) == simdjson::SUCCESS) step.body = std::string(body);
        if (s["delay_ms"].get(n) == simdjson::SUCCESS) step.delay = std::chrono::milliseconds(n);
        if (s["drop"].get(b) == simdjson::SUCCESS) step.drop = b;
        if (s["truncate_body"].get(b) == simdjson::SUCCESS) step.truncate_body = b;
        out.push_back(std::move(step));
      }
      server.script(std::string(name), std::move(out));
    }
  }
  simdjson::dom::array failures;
  if (spec["token_failures"].get(failures) == simdjson::SUCCESS) {
    std::vector<Token_failure> out;
    for (simdjson::dom::element f : failures) {
      Token_failure tf;
      int64_t n = 0;
      std::string_view s;
      if (f["status"].get(n) == simdjson::SUCCESS) tf.status = static_cast<int>(n);
      if (f["error"].get(s) == simdjson::SUCCESS) tf.error = std::string(s);
      if (f["error_description"].get(s) == simdjson::SUCCESS) tf.error_description = std::string(s);
      out.push_back(std::move(tf));
    }
    server.script_token(std::move(out));
  }
  return {};
}

Status load_table_dir(Bc_test_server& server, const std::string& dir) {
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec);
  if (ec) return fail("cannot read table directory " + dir + ": " + ec.message());
  simdjson::dom::parser parser;
  for (const auto& entry : it) {
    if (entry.path().extension() != ".json") continue;
    simdjson::dom::element table;
    if (auto e = parser.load(entry.path().string()).get(table); e)
      return fail(entry.path().string() + ": " + simdjson::error_message(e));
    if (auto ok = load_table(server, entry.path().stem().string(), table); !ok) return ok;
  }
  return {};
}

}  // namespace bc2pg::testing
