#include "http/http.hpp"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <unordered_map>

#include "platform/memory.hpp"

namespace bc2pg::http {

namespace {

using Clock = std::chrono::steady_clock;

// How often a running transfer looks at its context: the bound on how late an abort can be.
constexpr std::chrono::milliseconds context_poll_interval{20};

// libcurl's process-wide set-up, done once; its failure is every client's start error.
std::optional<Error> global_init_once() {
  static const std::optional<Error> failed = []() -> std::optional<Error> {
    CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (rc != CURLE_OK) return Error(fmt::format("curl_global_init: {}", curl_easy_strerror(rc)));
    return std::nullopt;
  }();
  return failed;
}

// Collects the first refusal of a run of option calls, naming the option, so that a transfer
// or a client never goes on with libcurl's default for an option it was meant to set.
struct Option_errors {
  std::optional<Error> first;
  void check(CURLcode rc, const char* name) {
    if (rc != CURLE_OK && !first)
      first = Error(fmt::format("cannot set {}: {}", name, curl_easy_strerror(rc)));
  }
  void check(CURLMcode rc, const char* name) {
    if (rc != CURLM_OK && !first)
      first = Error(fmt::format("cannot set {}: {}", name, curl_multi_strerror(rc)));
  }
  void check(CURLSHcode rc, const char* name) {
    if (rc != CURLSHE_OK && !first)
      first = Error(fmt::format("cannot set {}: {}", name, curl_share_strerror(rc)));
  }
};

// One transfer slot: an easy handle in a multi handle of its own. The multi holds the slot's
// connection cache, so the open connection lives as long as the slot sits in the idle pool,
// and any thread may take the slot (and its connection) next.
// Between transfers the easy handle holds no option that points at a transfer's memory: perform
// resets it before the slot goes back to the pool.
struct Slot {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  Clock::time_point idle_since{};
  std::optional<Error> start_error;  // a slot that could not be made serves no transfer

  Slot() {
    multi = curl_multi_init();
    easy = curl_easy_init();
    if (!multi || !easy) {
      start_error = Error("cannot make a libcurl transfer handle");
      return;
    }
    // One connection per slot: a slot serves one host, and the pool counts connections by slots.
    Option_errors errors;
    errors.check(curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 1L), "CURLMOPT_MAXCONNECTS");
    start_error = errors.first;
  }
  ~Slot() {
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
  }
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;
};

struct Transfer {
  std::string body;
  size_t max_body = 0;
  bool too_large = false;
  // The socket of a connection being opened for this transfer, and when its TCP part was seen
  // complete; `connected` once the connection (TLS included) is ready for the request.
  curl_socket_t new_socket = CURL_SOCKET_BAD;
  std::optional<Clock::time_point> tcp_connected_at;
  bool connected = false;
  CURL* easy = nullptr;
  size_t spare = 0;
  bool sized = false;
  const Body_sink* sink = nullptr;  // takes a 200 reply's body, when set
  bool to_sink = false;
  size_t received = 0;
  size_t announced = 0;  // the body's Content-Length within the body limit, else 0
};

// The body's length as the reply announced it, or 0 when it announced none. The length only
// sizes memory: one beyond the body limit is not believed, as the body itself is refused there.
size_t announced_length(const Transfer& t) {
  curl_off_t length = -1;
  if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length <= 0)
    return 0;
  auto size = static_cast<size_t>(length);
  return size <= t.max_body ? size : 0;
}

// Growing the body by doubling touches fresh memory for every large page; one reservation
// from the announced length lets a reused buffer be rewritten in place.
void reserve_body(Transfer& t, size_t size) {
  // A quarter to spare, so that a slightly larger page next time fits the same memory.
  if (size > 0 && t.body.capacity() < size + t.spare) {
    t.body.reserve(size + size / 4 + t.spare);
    advise_huge_pages(t.body.data(), t.body.capacity());
  }
}

size_t write_body(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (!t->sized) {
    t->sized = true;
    t->announced = announced_length(*t);
    long status = 0;
    if (t->sink && curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200)
      t->to_sink = true;
    else
      reserve_body(*t, t->announced);
  }
  if (t->received + n > t->max_body) {
    t->too_large = true;
    return 0;
  }
  t->received += n;
  if (t->to_sink) {
    (*t->sink)(std::string_view(data, n), t->announced);
    return n;
  }
  if (t->body.size() + n > t->max_body) {
    t->too_large = true;
    return 0;  // makes curl end the transfer with CURLE_WRITE_ERROR
  }
  t->body.append(data, n);
  return n;
}

int on_new_socket(void* user, curl_socket_t socket, curlsocktype) {
  auto* t = static_cast<Transfer*>(user);
  t->new_socket = socket;
  t->tcp_connected_at.reset();
  return CURL_SOCKOPT_OK;
}

int on_connected(void* user, char*, char*, int, int) {
  static_cast<Transfer*>(user)->connected = true;
  return CURL_PREREQFUNC_OK;
}

// True when a new connection's TCP part is complete and its TLS handshake has taken longer
// than `limit` since. A socket that has a peer address is connected.
bool handshake_overdue(Transfer& t, std::chrono::seconds limit) {
  if (t.new_socket == CURL_SOCKET_BAD || t.connected) return false;
  auto now = Clock::now();
  if (!t.tcp_connected_at) {
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    if (::getpeername(t.new_socket, reinterpret_cast<sockaddr*>(&peer), &len) != 0) return false;
    t.tcp_connected_at = now;
  }
  return now - *t.tcp_connected_at > limit;
}

std::string scheme_host_port_key(const Uri_parts& p) {
  std::string host = p.host;
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  return fmt::format("{}://{}:{}", p.scheme, host, p.port);
}

struct Curl_url {
  CURLU* h = curl_url();
  ~Curl_url() { curl_url_cleanup(h); }
  std::string get(CURLUPart part, unsigned flags) const {
    char* v = nullptr;
    if (curl_url_get(h, part, &v, flags) != CURLUE_OK) return {};
    std::string s(v);
    curl_free(v);
    return s;
  }
};

struct Header_list {
  curl_slist* list = nullptr;
  ~Header_list() { curl_slist_free_all(list); }
  void add(const std::string& line) { list = curl_slist_append(list, line.c_str()); }
};

}  // namespace

Result<Uri_parts> parse_uri(const std::string& uri) {
  Curl_url u;
  if (!u.h) return fail("out of memory");
  CURLUcode rc = curl_url_set(u.h, CURLUPART_URL, uri.c_str(), CURLU_NON_SUPPORT_SCHEME);
  if (rc != CURLUE_OK) return fail(fmt::format("parse \"{}\": {}", uri, curl_url_strerror(rc)));
  Uri_parts p;
  p.scheme = u.get(CURLUPART_SCHEME, 0);
  p.host = u.get(CURLUPART_HOST, 0);
  std::string port = u.get(CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (p.scheme != "http" && p.scheme != "https")
    return fail(fmt::format("parse \"{}\": unsupported protocol scheme \"{}\"", uri, p.scheme));
  if (p.host.empty()) return fail(fmt::format("parse \"{}\": no host in request URL", uri));
  p.port = port.empty() ? 0 : std::strtol(port.c_str(), nullptr, 10);
  return p;
}

bool is_loopback_host(const std::string& host) {
  std::string h = host;
  std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return std::tolower(c); });
  return h == "127.0.0.1" || h == "localhost" || h == "::1" || h == "[::1]";
}

// Idle slots are kept per scheme, host and port, newest last, so the connection used most
// recently (the one least likely to have been closed by the server) is taken first.
struct Client::Impl {
  Client_settings settings;
  CURLSH* share = nullptr;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> share_locks;
  std::optional<Error> start_error;  // when set, every request fails with it

  std::mutex pool_mutex;
  std::unordered_map<std::string, std::vector<std::unique_ptr<Slot>>> idle;
  size_t idle_count = 0;
  std::atomic<long> connections{0};

  std::unique_ptr<Slot> take(const std::string& key);
  void give_back(const std::string& key, std::unique_ptr<Slot> slot);
  void close_expired_locked(Clock::time_point now);
  Result<Response> perform(const Context& ctx, const char* method, const std::string& uri,
                           const Headers& headers, const std::string* form_body, std::string& body_buffer,
                           size_t spare, const Body_sink* sink = nullptr);
};

void Client::Impl::close_expired_locked(Clock::time_point now) {
  for (auto it = idle.begin(); it != idle.end();) {
    auto& slots = it->second;
    size_t before = slots.size();
    std::erase_if(slots, [&](const std::unique_ptr<Slot>& s) {
      return now - s->idle_since >= settings.idle_connection_timeout;
    });
    idle_count -= before - slots.size();
    it = slots.empty() ? idle.erase(it) : std::next(it);
  }
}

std::unique_ptr<Slot> Client::Impl::take(const std::string& key) {
  std::unique_ptr<Slot> slot;
  std::vector<std::unique_ptr<Slot>> expired;
  {
    std::lock_guard lock(pool_mutex);
    close_expired_locked(Clock::now());
    auto it = idle.find(key);
    if (it != idle.end() && !it->second.empty()) {
      slot = std::move(it->second.back());
      it->second.pop_back();
      --idle_count;
    }
  }
  if (!slot) slot = std::make_unique<Slot>();
  return slot;
}

void Client::Impl::give_back(const std::string& key, std::unique_ptr<Slot> slot) {
  slot->idle_since = Clock::now();
  std::lock_guard lock(pool_mutex);
  auto& slots = idle[key];
  if (slots.size() >= static_cast<size_t>(std::max(settings.max_connections_per_host, 0)) ||
      idle_count >= static_cast<size_t>(std::max(settings.max_idle_connections, 0)))
    return;  // the slot and its connection close here
  slots.push_back(std::move(slot));
  ++idle_count;
}

Client::Client(Client_settings settings) : impl_(std::make_unique<Impl>()) {
  impl_->settings = settings;
  impl_->start_error = global_init_once();
  if (impl_->start_error) return;
  impl_->share = curl_share_init();
  if (!impl_->share) {
    impl_->start_error = Error("cannot make a libcurl share handle");
    return;
  }
  // Name lookups and TLS sessions are shared, so a new connection to a known host resumes.
  Option_errors errors;
  errors.check(curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS), "CURLSHOPT_SHARE");
  errors.check(curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION),
               "CURLSHOPT_SHARE");
  errors.check(curl_share_setopt(impl_->share, CURLSHOPT_USERDATA, impl_.get()), "CURLSHOPT_USERDATA");
  errors.check(curl_share_setopt(
                   impl_->share, CURLSHOPT_LOCKFUNC,
                   +[](CURL*, curl_lock_data data, curl_lock_access, void* user) {
                     static_cast<Impl*>(user)->share_locks[data].lock();
                   }),
               "CURLSHOPT_LOCKFUNC");
  errors.check(curl_share_setopt(
                   impl_->share, CURLSHOPT_UNLOCKFUNC,
                   +[](CURL*, curl_lock_data data, void* user) {
                     static_cast<Impl*>(user)->share_locks[data].unlock();
                   }),
               "CURLSHOPT_UNLOCKFUNC");
  impl_->start_error = errors.first;
}

Client::~Client() {
  impl_->idle.clear();
  if (impl_->share) curl_share_cleanup(impl_->share);
}

long Client::connections_opened() const { return impl_->connections.load(); }

Result<Response> Client::get(const Context& ctx, const std::string& uri, const Headers& headers) {
  std::string body;
  return impl_->perform(ctx, "GET", uri, headers, nullptr, body, 0);
}

Result<Response> Client::get(const Context& ctx, const std::string& uri, const Headers& headers,
                             std::string& body_buffer, size_t spare) {
  return impl_->perform(ctx, "GET", uri, headers, nullptr, body_buffer, spare);
}

Result<Response> Client::get(const Context& ctx, const std::string& uri, const Headers& headers,
                             std::string& body_buffer, const Body_sink& sink) {
  return impl_->perform(ctx, "GET", uri, headers, nullptr, body_buffer, 0, &sink);
}

Result<Response> Client::post_form(const Context& ctx, const std::string& uri, const Headers& headers,
                                   const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    for (const std::string* part : {&name, &value}) {
      char* escaped = curl_easy_escape(nullptr, part->data(), static_cast<int>(part->size()));
      if (!escaped) return fail(fmt::format("POST {}: cannot encode the form", uri));
      if (part == &value) body += '=';
      body += escaped;
      curl_free(escaped);
    }
  }
  std::string reply;
  return impl_->perform(ctx, "POST", uri, headers, &body, reply, 0);
}

namespace {

// One request's own state, which the easy handle's options point at while it runs.
struct Request {
  const char* method;
  const std::string& uri;
  Transfer transfer;
  Header_list header_list;
  char error_text[CURL_ERROR_SIZE] = {};
  bool tls = false;
};

// How a transfer ended: the status received (0 when none), libcurl's result, or why it was
// stopped before libcurl ended it.
struct Driven {
  long status = 0;
  CURLcode result = CURLE_OK;
  std::optional<Error> failed;  // a libcurl call that failed
  std::optional<Error> ended;   // the context, when it ended first
  bool handshake_timed_out = false;
  Clock::duration elapsed{0};
};

// Sets every option of the request on the slot's easy handle; the first refused one fails it.
Status configure(CURL* easy, CURLSH* share, const Client_settings& settings, Request& rq,
                 const std::string* form_body) {
  Option_errors e;
  auto seconds_ms = [](std::chrono::seconds s) { return static_cast<long>(s.count() * 1000); };
  e.check(curl_easy_setopt(easy, CURLOPT_URL, rq.uri.c_str()), "CURLOPT_URL");
  e.check(curl_easy_setopt(easy, CURLOPT_SHARE, share), "CURLOPT_SHARE");
  e.check(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, rq.error_text), "CURLOPT_ERRORBUFFER");
  e.check(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L), "CURLOPT_NOSIGNAL");
  e.check(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"), "CURLOPT_PROTOCOLS_STR");
  e.check(curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1)),
          "CURLOPT_HTTP_VERSION");
  e.check(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L), "CURLOPT_FOLLOWLOCATION");
  e.check(curl_easy_setopt(easy, CURLOPT_PROXY, ""), "CURLOPT_PROXY");
  e.check(curl_easy_setopt(easy, CURLOPT_NOPROXY, "*"), "CURLOPT_NOPROXY");
  e.check(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L), "CURLOPT_SSL_VERIFYPEER");
  e.check(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L), "CURLOPT_SSL_VERIFYHOST");
  e.check(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, seconds_ms(settings.connect_timeout)),
          "CURLOPT_CONNECTTIMEOUT_MS");
  if (settings.request_timeout.count() > 0)
    e.check(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.request_timeout.count())),
            "CURLOPT_TIMEOUT_MS");
  e.check(curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L), "CURLOPT_TCP_KEEPALIVE");
  e.check(
      curl_easy_setopt(easy, CURLOPT_TCP_KEEPIDLE, static_cast<long>(settings.keepalive_interval.count())),
      "CURLOPT_TCP_KEEPIDLE");
  e.check(
      curl_easy_setopt(easy, CURLOPT_TCP_KEEPINTVL, static_cast<long>(settings.keepalive_interval.count())),
      "CURLOPT_TCP_KEEPINTVL");
  e.check(curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN,
                           static_cast<long>(settings.idle_connection_timeout.count())),
          "CURLOPT_MAXAGE_CONN");
  e.check(curl_easy_setopt(easy, CURLOPT_EXPECT_100_TIMEOUT_MS, 1000L), "CURLOPT_EXPECT_100_TIMEOUT_MS");
  e.check(curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L * 1024), "CURLOPT_BUFFERSIZE");
  e.check(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, rq.header_list.list), "CURLOPT_HTTPHEADER");
  e.check(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, write_body), "CURLOPT_WRITEFUNCTION");
  e.check(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &rq.transfer), "CURLOPT_WRITEDATA");
  e.check(curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, on_new_socket), "CURLOPT_SOCKOPTFUNCTION");
  e.check(curl_easy_setopt(easy, CURLOPT_SOCKOPTDATA, &rq.transfer), "CURLOPT_SOCKOPTDATA");
  // Without it a TLS handshake that never ends would be seen only by the connect time-out.
  e.check(curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, on_connected), "CURLOPT_PREREQFUNCTION");
  e.check(curl_easy_setopt(easy, CURLOPT_PREREQDATA, &rq.transfer), "CURLOPT_PREREQDATA");
  if (form_body) {
    e.check(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form_body->size())),
            "CURLOPT_POSTFIELDSIZE_LARGE");
    e.check(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, form_body->c_str()), "CURLOPT_POSTFIELDS");
  } else {
    e.check(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L), "CURLOPT_HTTPGET");
  }
  if (e.first) return fail(*e.first);
  return {};
}

// Runs the configured transfer on the slot until libcurl ends it, the context ends or the TLS
// handshake overruns its limit; the transfer is removed from the slot's multi handle after.
Driven drive(Slot& slot, const Context& ctx, const Client_settings& settings, Request& rq) {
  Driven d;
  auto started = Clock::now();
  if (CURLMcode mc = curl_multi_add_handle(slot.multi, slot.easy); mc != CURLM_OK) {
    d.failed = Error(fmt::format("curl_multi_add_handle: {}", curl_multi_strerror(mc)));
    return d;
  }
  for (bool finished = false; !finished;) {
    int running = 0;
    if (CURLMcode mc = curl_multi_perform(slot.multi, &running); mc != CURLM_OK) {
      d.failed = Error(curl_multi_strerror(mc));
      break;
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(slot.multi, &queued)) {
      if (msg->msg == CURLMSG_DONE) {
        d.result = msg->data.result;
        finished = true;
      }
    }
    if (finished) break;
    d.ended = ctx.err();
    if (d.ended) break;
    if (rq.tls && handshake_overdue(rq.transfer, settings.tls_handshake_timeout)) {
      d.handshake_timed_out = true;
      break;
    }
    auto wait = context_poll_interval;
    if (auto deadline = ctx.deadline()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()) +
                  std::chrono::milliseconds(1);
      wait = std::clamp(left, std::chrono::milliseconds(0), wait);
    }
    if (CURLMcode mc = curl_multi_poll(slot.multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
        mc != CURLM_OK) {
      d.failed = Error(fmt::format("curl_multi_poll: {}", curl_multi_strerror(mc)));
      break;
    }
  }
  curl_easy_getinfo(slot.easy, CURLINFO_RESPONSE_CODE, &d.status);
  d.elapsed = Clock::now() - started;
  return d;
}

// The response, or the error, that a driven transfer makes.
Result<Response> result_of(const Client_settings& settings, Request& rq, Driven& d) {
  auto error = [&](std::string_view reason) {
    return Error(fmt::format("{} {}: {}", rq.method, rq.uri, reason));
  };
  if (d.ended) return fail(*d.ended);
  if (d.failed) return fail(error(d.failed->message()));
  if (d.handshake_timed_out)
    return fail(error(fmt::format("TLS handshake timeout ({} s)", settings.tls_handshake_timeout.count())));
  if (d.result == CURLE_OK) return Response{d.status, std::move(rq.transfer.body), std::nullopt};

  std::string reason;
  if (rq.transfer.too_large) {
    reason = fmt::format("response body larger than {} bytes", settings.max_body_bytes);
  } else if (d.result == CURLE_OPERATION_TIMEDOUT && settings.request_timeout.count() > 0 &&
             d.elapsed + std::chrono::milliseconds(100) >= settings.request_timeout) {
    reason = fmt::format("{} (request time limit of {:g} s exceeded)", Context::deadline_exceeded_text(),
                         std::chrono::duration<double>(settings.request_timeout).count());
  } else {
    reason = curl_easy_strerror(d.result);
    if (rq.error_text[0]) reason += fmt::format(": {}", rq.error_text);
  }
  if (d.status != 0) return Response{d.status, std::move(rq.transfer.body), error(reason)};
  return fail(error(reason));
}

}  // namespace

Result<Response> Client::Impl::perform(const Context& ctx, const char* method, const std::string& uri,
                                       const Headers& headers, const std::string* form_body,
                                       std::string& body_buffer, size_t spare, const Body_sink* sink) {
  body_buffer.clear();
  if (start_error) return fail(fmt::format("{} {}: {}", method, uri, start_error->message()));
  auto parts = parse_uri(uri);
  if (!parts) return fail(fmt::format("{} {}: {}", method, uri, parts.error().message()));
  if (auto e = ctx.err()) return fail(*e);
  std::string key = scheme_host_port_key(*parts);
  std::unique_ptr<Slot> slot = take(key);
  if (slot->start_error) return fail(fmt::format("{} {}: {}", method, uri, slot->start_error->message()));

  Request rq{method, uri, {}, {}, {}, parts->scheme == "https"};
  rq.transfer.body = std::move(body_buffer);
  rq.transfer.easy = slot->easy;
  rq.transfer.spare = spare;
  rq.transfer.sink = sink;
  rq.transfer.max_body = settings.max_body_bytes;
  bool has_accept = false;
  for (const auto& [name, value] : headers) {
    rq.header_list.add(fmt::format("{}: {}", name, value));
    if (strcasecmp(name.c_str(), "Accept") == 0) has_accept = true;
  }
  // Only the caller's headers (besides Host and the body's own) go out.
  if (!has_accept) rq.header_list.add("Accept:");

  curl_easy_reset(slot->easy);
  Driven d;
  if (auto configured = configure(slot->easy, share, settings, rq, form_body); !configured)
    d.failed = configured.error();
  else
    d = drive(*slot, ctx, settings, rq);

  long opened = 0;
  if (curl_easy_getinfo(slot->easy, CURLINFO_NUM_CONNECTS, &opened) == CURLE_OK) connections += opened;
  // Removing an unfinished transfer closes its connection, so nothing half-read is reused. A
  // handle that cannot be removed, or reset so that no option points at this request's memory,
  // is not given back.
  bool reusable = curl_multi_remove_handle(slot->multi, slot->easy) == CURLM_OK;
  curl_easy_reset(slot->easy);
  if (reusable) give_back(key, std::move(slot));
  auto response = result_of(settings, rq, d);
  // A failed request's memory goes back to the caller for the next attempt.
  if (!response) {
    body_buffer = std::move(rq.transfer.body);
    body_buffer.clear();
  }
  return response;
}

}  // namespace bc2pg::http
