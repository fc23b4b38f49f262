/*
 * Sends HTTP/1.1 GET and form POST requests through libcurl, driving each transfer through its own
 * multi handle in short polling steps so the caller's context, a deadline or a stalled TLS
 * handshake can end it early. Client::Impl keeps idle Slots in a mutex-guarded pool keyed by
 * scheme, host and port. perform takes a slot, sets its easy handle up afresh, runs the poll loop,
 * and on every path that leaves the loop hands the slot back before building the result. A
 * Transfer on perform's stack carries per-request state to the write, socket and pre-request
 * callbacks. A curl share handle lets all slots use one DNS cache and one TLS session cache,
 * locked through Impl's array of mutexes.
 */
#include "platform/http.hpp"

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

// curl_global_init must not run concurrently with other curl calls; call_once runs it once even
// when Clients are built on several threads.
void global_init_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer slot: an easy handle in a multi handle of its own. The multi holds the slot's
// connection cache, so the open connection lives as long as the slot sits in the idle pool,
// and any thread may take the slot (and its connection) next.
struct Slot {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  // Stamped by give_back and compared with idle_connection_timeout by close_expired_locked.
  Clock::time_point idle_since{};

  Slot() {
    multi = curl_multi_init();
    easy = curl_easy_init();
    // One connection per slot: a slot serves one host, and the pool counts connections by slots.
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 1L);
  }
  ~Slot() {
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;
};

// Lives on perform's stack and is the user pointer of all three callbacks, which is valid because
// the handle is removed from its multi before perform returns.
struct Transfer {
  std::string body;
  size_t max_body = 0;
  bool too_large = false;
  // The socket of a connection being opened for this transfer, and when its TCP part was seen
  // complete; `connected` once the connection (TLS included) is ready for the request.
  curl_socket_t new_socket = CURL_SOCKET_BAD;
  std::optional<Clock::time_point> tcp_connected_at;
  bool connected = false;
  // Used by size_for_content_length to read the response's Content-Length.
  CURL* easy = nullptr;
  size_t spare = 0;
  // Set on the first body chunk, so Content-Length is read once per response.
  bool sized = false;
};

// Growing the body by doubling touches fresh memory for every large page; one reservation
// from Content-Length lets a reused buffer be rewritten in place.
void size_for_content_length(Transfer& t) {
  // Set before the lookup, so an unknown length (-1, as with a chunked body) is not asked for
  // again on every chunk.
  t.sized = true;
  curl_off_t length = -1;
  if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length <= 0)
    return;
  auto size = static_cast<size_t>(length);
  // Over the cap no reservation is made; write_body rejects the body when it gets there.
  if (size > t.max_body) return;
  // A quarter to spare, so that a slightly larger page next time fits the same memory.
  if (t.body.capacity() < size + t.spare) {
    // Example: length 1,000,000 and spare 0 into a smaller buffer reserves 1,250,000, so a later
    // page of 1,200,000 bytes reuses it.
    t.body.reserve(size + size / 4 + t.spare);
    advise_huge_pages(t.body.data(), t.body.capacity());
  }
}

// curl's write callback: returning anything other than the chunk's size aborts the transfer.
size_t write_body(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (!t->sized) size_for_content_length(*t);
  // Example: max_body 1000, 900 bytes held, a 200-byte chunk gives 1100 > 1000, so the body is
  // refused.
  if (t->body.size() + n > t->max_body) {
    t->too_large = true;
    return 0;  // makes curl end the transfer with CURLE_WRITE_ERROR
  }
  t->body.append(data, n);
  return n;
}

// Called only when curl opens a socket for a new connection; a reused connection leaves new_socket
// at CURL_SOCKET_BAD, which keeps the handshake timer off. A second socket (another address tried)
// restarts the measurement.
int on_new_socket(void* user, curl_socket_t socket, curlsocktype) {
  auto* t = static_cast<Transfer*>(user);
  t->new_socket = socket;
  t->tcp_connected_at.reset();
  return CURL_SOCKOPT_OK;
}

// curl calls this once the connection, TLS included, is ready and before the request is sent; from
// then on handshake_overdue returns false.
int on_connected(void* user, char*, char*, int, int) {
  static_cast<Transfer*>(user)->connected = true;
  return CURL_PREREQFUNC_OK;
}

// True when a new connection's TCP part is complete and its TLS handshake has taken longer
// than `limit` since. A socket that has a peer address is connected.
bool handshake_overdue(Transfer& t, std::chrono::seconds limit) {
  // A reused connection or one already ready has no handshake to time.
  if (t.new_socket == CURL_SOCKET_BAD || t.connected) return false;
  auto now = Clock::now();
  if (!t.tcp_connected_at) {
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    // getpeername fails while the TCP connect is still in progress, so timing starts at the first
    // loop pass after it completes, within one poll interval of the real moment.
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
  // Returns an empty string when the part is absent or curl cannot produce it.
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
  // curl_slist_append copies the text, so the temporary line may go away after the call.
  void add(const std::string& line) { list = curl_slist_append(list, line.c_str()); }
};

}  // namespace

Result<Uri_parts> parse_uri(const std::string& uri) {
  Curl_url u;
  if (!u.h) return fail("out of memory");
  // CURLU_NON_SUPPORT_SCHEME lets any scheme parse, so the check below can reject it with its own
  // message.
  CURLUcode rc = curl_url_set(u.h, CURLUPART_URL, uri.c_str(), CURLU_NON_SUPPORT_SCHEME);
  if (rc != CURLUE_OK) return fail(fmt::format("parse \"{}\": {}", uri, curl_url_strerror(rc)));
  Uri_parts p;
  p.scheme = u.get(CURLUPART_SCHEME, 0);
  p.host = u.get(CURLUPART_HOST, 0);
  // CURLU_DEFAULT_PORT fills in 80 or 443 when the URI names no port.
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
  // One mutex per curl_lock_data kind, indexed by that kind in the share callbacks.
  std::array<std::mutex, CURL_LOCK_DATA_LAST> share_locks;

  std::mutex pool_mutex;
  std::unordered_map<std::string, std::vector<std::unique_ptr<Slot>>> idle;
  // Idle slots across all keys, compared with max_idle_connections.
  size_t idle_count = 0;
  // Sum of CURLINFO_NUM_CONNECTS over all requests, i.e. connections newly opened.
  std::atomic<long> connections{0};

  std::unique_ptr<Slot> take(const std::string& key);
  void give_back(const std::string& key, std::unique_ptr<Slot> slot);
  void close_expired_locked(Clock::time_point now);
  Result<Response> perform(const Context& ctx, const char* method, const std::string& uri,
                           const Headers& headers, const std::string* form_body, std::string body_buffer,
                           size_t spare);
};

// The caller holds pool_mutex. Erasing a slot destroys it and closes its connection; keys left
// empty are dropped so the map does not keep hosts no longer used. Example: timeout 90 s, a slot
// idle for 95 s is closed.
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

// Slots in use are not counted anywhere; limits apply only when a slot comes back. A new Slot is
// built outside the lock.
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

// Negative limits clamp to 0, so nothing is kept. Example: per-host limit 10 with 10 idle for this
// key, the returned slot is destroyed.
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

// Global init must come before curl_share_init. impl_.get() stays valid for the share's life
// because Client cannot be copied and impl_ is never replaced.
Client::Client(Client_settings settings) : impl_(std::make_unique<Impl>()) {
  global_init_once();
  impl_->settings = settings;
  impl_->share = curl_share_init();
  // Name lookups and TLS sessions are shared, so a new connection to a known host resumes.
  curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  curl_share_setopt(impl_->share, CURLSHOPT_USERDATA, impl_.get());
  // The access mode is ignored: shared and exclusive access both take the same mutex.
  curl_share_setopt(
      impl_->share, CURLSHOPT_LOCKFUNC, +[](CURL*, curl_lock_data data, curl_lock_access, void* user) {
        static_cast<Impl*>(user)->share_locks[data].lock();
      });
  curl_share_setopt(
      impl_->share, CURLSHOPT_UNLOCKFUNC,
      +[](CURL*, curl_lock_data data, void* user) { static_cast<Impl*>(user)->share_locks[data].unlock(); });
}

// Idle slots go first: their easy handles still have the share set, and curl_share_cleanup refuses
// a share still in use.
Client::~Client() {
  impl_->idle.clear();
  curl_share_cleanup(impl_->share);
}

long Client::connections_opened() const { return impl_->connections.load(); }

Result<Response> Client::get(const Context& ctx, const std::string& uri, const Headers& headers) {
  return impl_->perform(ctx, "GET", uri, headers, nullptr, {}, 0);
}

Result<Response> Client::get(const Context& ctx, const std::string& uri, const Headers& headers,
                             std::string body_buffer, size_t spare) {
  return impl_->perform(ctx, "GET", uri, headers, nullptr, std::move(body_buffer), spare);
}

// Pairs are joined with '&' after percent-escaping each name and value. Example: ("a b", "1&2")
// becomes "a%20b=1%262".
Result<Response> Client::post_form(const Context& ctx, const std::string& uri, const Headers& headers,
                                   const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    body += n;
    body += '=';
    body += v;
    curl_free(n);
    curl_free(v);
  }
  return impl_->perform(ctx, "POST", uri, headers, &body, {}, 0);
}

Result<Response> Client::Impl::perform(const Context& ctx, const char* method, const std::string& uri,
                                       const Headers& headers, const std::string* form_body,
                                       std::string body_buffer, size_t spare) {
  // A malformed URI is rejected before any slot is taken.
  auto parts = parse_uri(uri);
  if (!parts) return fail(fmt::format("{} {}: {}", method, uri, parts.error().message()));
  if (auto e = ctx.err()) return fail(*e);
  std::string key = scheme_host_port_key(*parts);
  std::unique_ptr<Slot> slot = take(key);
  CURL* easy = slot->easy;

  Transfer transfer;
  // The caller's buffer is moved in and cleared: its capacity stays for reuse, its old text goes.
  transfer.body = std::move(body_buffer);
  transfer.body.clear();
  transfer.easy = easy;
  transfer.spare = spare;
  // Zeroed so the check after the transfer can tell whether curl wrote a message.
  char error_text[CURL_ERROR_SIZE] = {};
  transfer.max_body = settings.max_body_bytes;
  Header_list header_list;
  bool has_accept = false;
  for (const auto& [name, value] : headers) {
    header_list.add(name + ": " + value);
    if (strcasecmp(name.c_str(), "Accept") == 0) has_accept = true;
  }
  // Only the caller's headers (besides Host and the body's own) go out.
  if (!has_accept) header_list.add("Accept:");

  // Clears every option of the handle's previous request, while curl keeps its connections and
  // caches.
  curl_easy_reset(easy);
  curl_easy_setopt(easy, CURLOPT_URL, uri.c_str());
  curl_easy_setopt(easy, CURLOPT_SHARE, share);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text);
  // No signals are used for time-outs, which matters with many threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // An empty proxy plus NOPROXY "*" keep proxy environment variables from taking effect.
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // connect_timeout is in seconds, request_timeout already in milliseconds.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(settings.connect_timeout.count() * 1000));
  // With 0 the option stays at its reset default, no limit.
  if (settings.request_timeout.count() > 0)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.request_timeout.count()));
  curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
  curl_easy_setopt(easy, CURLOPT_TCP_KEEPIDLE, static_cast<long>(settings.keepalive_interval.count()));
  curl_easy_setopt(easy, CURLOPT_TCP_KEEPINTVL, static_cast<long>(settings.keepalive_interval.count()));
  // curl will not reuse a connection idle longer than the pool's own expiry.
  curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, static_cast<long>(settings.idle_connection_timeout.count()));
  curl_easy_setopt(easy, CURLOPT_EXPECT_100_TIMEOUT_MS, 1000L);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L * 1024);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, header_list.list);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, write_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, on_new_socket);
  curl_easy_setopt(easy, CURLOPT_SOCKOPTDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, on_connected);
  curl_easy_setopt(easy, CURLOPT_PREREQDATA, &transfer);
  const bool tls = parts->scheme == "https";
  if (form_body) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form_body->size()));
    // curl does not copy POSTFIELDS; the caller's body string outlives the transfer.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, form_body->c_str());
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }

  auto started = Clock::now();
  curl_multi_add_handle(slot->multi, easy);
  std::optional<Error> ended;
  CURLcode result = CURLE_OK;
  bool finished = false;
  bool handshake_timed_out = false;
  // Each pass drives the transfer, collects its completion, checks the context and the handshake
  // time, then waits at most 20 ms.
  while (!finished) {
    int running = 0;
    CURLMcode mc = curl_multi_perform(slot->multi, &running);
    if (mc != CURLM_OK) {
      // On a multi error the slot is not returned and is destroyed with its connection.
      curl_multi_remove_handle(slot->multi, easy);
      return fail(fmt::format("{} {}: {}", method, uri, curl_multi_strerror(mc)));
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(slot->multi, &queued)) {
      if (msg->msg == CURLMSG_DONE) {
        result = msg->data.result;
        finished = true;
      }
    }
    if (finished) break;
    if ((ended = ctx.err())) break;
    if (tls && handshake_overdue(transfer, settings.tls_handshake_timeout)) {
      handshake_timed_out = true;
      break;
    }
    auto wait = context_poll_interval;
    // The wait is clipped to the time left plus 1 ms so the poll wakes just after the deadline and
    // ctx.err() reports it. Example: 7.4 ms left truncates to 7, so 8 ms; a past deadline clamps
    // to 0.
    if (auto deadline = ctx.deadline()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()) +
                  std::chrono::milliseconds(1);
      wait = std::clamp(left, std::chrono::milliseconds(0), wait);
    }
    curl_multi_poll(slot->multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
  }

  long opened = 0;
  // 0 when an existing connection was reused.
  curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &opened);
  connections += opened;
  long status = 0;
  // Stays 0 when no status line arrived.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  // Removing an unfinished transfer closes its connection, so nothing half-read is reused.
  curl_multi_remove_handle(slot->multi, easy);
  auto elapsed = Clock::now() - started;
  // The slot is returned even after failure or abort; its next use opens a new connection if this
  // one was closed.
  give_back(key, std::move(slot));

  // A context error wins and is passed on with its own text.
  if (ended) return fail(*ended);
  if (handshake_timed_out)
    return fail(fmt::format("{} {}: TLS handshake timeout ({} s)", method, uri,
                            settings.tls_handshake_timeout.count()));
  // Any received status counts as success here, 404 and 500 included.
  if (result == CURLE_OK) return Response{status, std::move(transfer.body), std::nullopt};

  std::string reason;
  if (transfer.too_large) {
    reason = fmt::format("response body larger than {} bytes", settings.max_body_bytes);
  } else if (result == CURLE_OPERATION_TIMEDOUT && settings.request_timeout.count() > 0 &&
             elapsed + std::chrono::milliseconds(100) >= settings.request_timeout) {
    reason = fmt::format("{} (request time limit of {:g} s exceeded)", Context::deadline_exceeded_text(),
                         settings.request_timeout.count() / 1000.0);
  } else {
    reason = curl_easy_strerror(result);
    if (error_text[0]) reason += fmt::format(": {}", error_text);
  }
  Error err(fmt::format("{} {}: {}", method, uri, reason));
  // With a status received, the error travels inside the Response with whatever body arrived;
  // without one the call fails.
  if (status != 0) return Response{status, std::move(transfer.body), std::move(err)};
  return fail(std::move(err));
}

}  // namespace bc2pg::http
