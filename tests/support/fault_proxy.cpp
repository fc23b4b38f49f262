#include "support/fault_proxy.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace bc2pg::testing {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto tick = std::chrono::milliseconds(10);
constexpr size_t max_buffered = 1 << 20;

enum class Mode { forward, stall, cut };

void set_nonblocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Every socket of the proxy is closed on exec: a test that restarts its server forks, and a copy
// of a socket held by the new server would keep a connection that the proxy closed open and
// silent, so that its client waits on it for good.
int connect_to(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  set_nonblocking(fd);
  return fd;
}

struct Link {
  int client = -1;
  int server = -1;
  std::string to_server;  // read from the client, not yet written
  std::string to_client;
  std::string seen_tail;  // the end of what the client sent, for a needle split across reads
  std::optional<Clock::time_point> hold_until;
  std::optional<Clock::time_point> frozen_until;
  bool lose_at_idle = false;
  bool broken = false;
  // A refused connection, which has no server side: its reply, sent once the startup packet is in.
  std::optional<std::string> refusal;
  bool close_when_sent = false;

  ~Link() {
    if (client >= 0) ::close(client);
    if (server >= 0) ::close(server);
  }
};

// Reads what is there from `fd` into `out`; false at end of stream or on an error.
bool read_into(int fd, std::string& out) {
  char buf[64 * 1024];
  ssize_t n = ::read(fd, buf, sizeof buf);
  if (n > 0) {
    out.append(buf, static_cast<size_t>(n));
    return true;
  }
  return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

uint32_t read_be32(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

void append_be32(std::string& s, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
}

// What a refused connection's client sent so far, answered as a server that refuses it would:
// an SSLRequest or GSSENCRequest gets "N" (no encryption), the startup packet the refusal.
void answer_refused(Link& l) {
  constexpr uint32_t ssl_request = 80877103;
  constexpr uint32_t gssenc_request = 80877104;
  while (!l.close_when_sent && l.to_server.size() >= 8) {
    uint32_t length = read_be32(l.to_server, 0);
    uint32_t code = read_be32(l.to_server, 4);
    if (length == 8 && (code == ssl_request || code == gssenc_request)) {
      l.to_server.erase(0, 8);
      l.to_client += 'N';
      continue;
    }
    if (l.to_server.size() < length) return;
    l.to_server.clear();
    l.to_client += *l.refusal;
    l.close_when_sent = true;
  }
}

bool write_from(int fd, std::string& in) {
  ssize_t n = ::send(fd, in.data(), in.size(), MSG_NOSIGNAL);
  if (n > 0) {
    in.erase(0, static_cast<size_t>(n));
    return true;
  }
  return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

// True when `replies` holds a ReadyForQuery message that reports the session idle, outside any
// transaction: whatever the session ran before has committed or rolled back.
bool reports_idle(const std::string& replies) {
  static const std::string idle("Z\0\0\0\x05I", 6);
  return replies.find(idle) != std::string::npos;
}

}  // namespace

struct Fault_proxy::Impl {
  int target_port = 0;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stop{false};
  std::thread thread;

  std::mutex mu;
  std::condition_variable cv;
  Mode mode = Mode::forward;
  uint64_t mode_changes = 0;  // asked
  uint64_t mode_applied = 0;  // done by the thread
  std::string needle;
  int occurrences_left = 0;
  Fault_proxy::Fault fault = Fault_proxy::Fault::hold_replies;
  std::chrono::milliseconds length{0};
  std::optional<Clock::time_point> resume_at;  // of a stall or cut set off by a needle
  std::atomic<bool> needle_seen{false};
  int refusals_left = 0;
  std::string refusal;

  std::list<Link> links;  // the thread's own

  void set_mode(Mode m) {
    std::unique_lock lock(mu);
    mode = m;
    uint64_t wanted = ++mode_changes;
    // The change is in force when this returns (the thread applies it within a tick or two).
    cv.wait_for(lock, std::chrono::seconds(2), [&] { return mode_applied >= wanted; });
  }

  // Looks for the needle in what link `l` just received from its client (from `before` on);
  // true when it set off a stall or a cut.
  bool watch(Link& l, size_t before) {
    std::lock_guard lock(mu);
    if (needle.empty() || occurrences_left <= 0) return false;
    std::string text = l.seen_tail + l.to_server.substr(before);
    size_t fresh_from = l.seen_tail.size();
    bool fired = false;
    for (size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) {
      if (p + needle.size() <= fresh_from) continue;  // counted with the previous read
      if (--occurrences_left == 0) {
        fired = true;
        break;
      }
    }
    l.seen_tail = text.size() >= needle.size() ? text.substr(text.size() - needle.size() + 1) : text;
    if (!fired) return false;
    needle_seen = true;
    if (fault == Fault_proxy::Fault::lose_reply_after_commit) {
      l.lose_at_idle = true;
      return false;
    }
    if (fault == Fault_proxy::Fault::hold_replies) {
      l.hold_until = Clock::now() + length;
      return false;
    }
    if (fault == Fault_proxy::Fault::freeze_connection) {
      l.frozen_until = Clock::now() + length;
      return false;
    }
    mode = fault == Fault_proxy::Fault::stall ? Mode::stall : Mode::cut;
    resume_at = Clock::now() + length;
    return true;
  }

  void run() {
    while (!stop) {
      Mode m;
      uint64_t changes;
      {
        std::lock_guard lock(mu);
        if (resume_at && Clock::now() >= *resume_at) {
          mode = Mode::forward;
          resume_at.reset();
        }
        m = mode;
        changes = mode_changes;
      }
      if (m == Mode::cut) links.clear();
      {
        std::lock_guard lock(mu);
        mode_applied = changes;
      }
      cv.notify_all();
      auto now = Clock::now();

      std::vector<pollfd> fds;
      fds.push_back({listener, POLLIN, 0});
      // While stalled no connection is watched at all: nothing moves, not even a hang-up.
      for (Link& l : links) {
        if (m != Mode::forward) break;
        bool holding = l.hold_until && now < *l.hold_until;
        if (l.frozen_until && now < *l.frozen_until) {
          // Not watched: what it holds stays, and neither side hears of the other.
          fds.push_back({-1, 0, 0});
          fds.push_back({-1, 0, 0});
          continue;
        }
        short c = 0, s = 0;
        if (l.to_server.size() < max_buffered) c |= POLLIN;
        if (l.to_client.size() < max_buffered) s |= POLLIN;
        if (!l.to_server.empty()) s |= POLLOUT;
        if (!l.to_client.empty() && !holding) c |= POLLOUT;
        fds.push_back({l.client, c, 0});
        fds.push_back({l.server, s, 0});
      }
      ::poll(fds.data(), fds.size(), static_cast<int>(tick.count()));

      if (fds[0].revents & POLLIN) {
        int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        std::optional<std::string> refuse_with;
        if (c >= 0 && m != Mode::cut) {
          std::lock_guard lock(mu);
          if (refusals_left > 0) {
            --refusals_left;
            refuse_with = refusal;
          }
        }
        if (c >= 0) {
          if (m == Mode::cut) {
            ::close(c);
          } else if (refuse_with) {
            set_nonblocking(c);
            Link& l = links.emplace_back();
            l.client = c;
            l.refusal = std::move(refuse_with);
          } else {
            int s = connect_to(target_port);
            if (s < 0) {
              ::close(c);
            } else {
              set_nonblocking(c);
              Link& l = links.emplace_back();
              l.client = c;
              l.server = s;
            }
          }
        }
      }
      size_t i = 1;
      for (auto it = links.begin(); it != links.end() && i + 1 < fds.size(); ++it, i += 2) {
        Link& l = *it;
        const pollfd& pc = fds[i];
        const pollfd& ps = fds[i + 1];
        if (pc.revents & (POLLIN | POLLHUP | POLLERR)) {
          size_t before = l.to_server.size();
          if (!read_into(l.client, l.to_server)) l.broken = true;
          if (l.to_server.size() > before && watch(l, before)) {
            std::lock_guard lock(mu);
            m = mode;  // a stall or cut starts with the text that set it off
          }
        }
        if (m != Mode::forward) break;  // the text that set it off is not passed on
        if (l.refusal) {
          answer_refused(l);
          if ((pc.revents & POLLOUT) && !write_from(l.client, l.to_client)) l.broken = true;
          if (l.close_when_sent && l.to_client.empty()) l.broken = true;
          continue;
        }
        if (l.frozen_until && Clock::now() < *l.frozen_until) continue;
        if (ps.revents & (POLLIN | POLLHUP | POLLERR))
          if (!read_into(l.server, l.to_client)) l.broken = true;
        if (l.lose_at_idle && reports_idle(l.to_client)) {
          l.to_client.clear();
          l.to_server.clear();
          l.broken = true;
          continue;
        }
        if ((ps.revents & POLLOUT) && !write_from(l.server, l.to_server)) l.broken = true;
        if ((pc.revents & POLLOUT) && !write_from(l.client, l.to_client)) l.broken = true;
      }
      if (m == Mode::cut) {
        links.clear();
        continue;
      }
      // A side that ended: what the other side still has to receive is passed on first, as the
      // kernel would, unless the link is held.
      for (auto it = links.begin(); it != links.end();) {
        if (it->broken) {
          if (m == Mode::forward && !it->to_server.empty()) write_from(it->server, it->to_server);
          it = links.erase(it);
        } else {
          ++it;
        }
      }
    }
    links.clear();
  }
};

Fault_proxy::Fault_proxy(int target_port) : impl_(std::make_unique<Impl>()) {
  impl_->target_port = target_port;
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 64) != 0)
    throw std::runtime_error("the fault proxy cannot listen");
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  set_nonblocking(fd);
  impl_->listener = fd;
  impl_->port = ntohs(a.sin_port);
  Impl* raw = impl_.get();
  impl_->thread = std::thread([raw] { raw->run(); });
}

Fault_proxy::~Fault_proxy() {
  impl_->stop = true;
  impl_->thread.join();
  ::close(impl_->listener);
}

int Fault_proxy::port() const { return impl_->port; }

std::string Fault_proxy::conn_str(const std::string& conn_str) const {
  // A later keyword overrides an earlier one.
  return conn_str + " host=127.0.0.1 port=" + std::to_string(impl_->port);
}

void Fault_proxy::stall() { impl_->set_mode(Mode::stall); }
void Fault_proxy::cut() { impl_->set_mode(Mode::cut); }
void Fault_proxy::resume() {
  {
    std::lock_guard lock(impl_->mu);
    impl_->resume_at.reset();
  }
  impl_->set_mode(Mode::forward);
}

void Fault_proxy::fault_when_sent(std::string needle, int occurrence, Fault fault,
                                  std::chrono::milliseconds length) {
  std::lock_guard lock(impl_->mu);
  impl_->needle = std::move(needle);
  impl_->occurrences_left = occurrence;
  impl_->fault = fault;
  impl_->length = length;
  impl_->needle_seen = false;
}

bool Fault_proxy::needle_seen() const { return impl_->needle_seen; }

void Fault_proxy::refuse_connects(int count, std::string reply) {
  std::lock_guard lock(impl_->mu);
  impl_->refusals_left = count;
  impl_->refusal = std::move(reply);
}

std::string Fault_proxy::error_response(const std::string& code, const std::string& message,
                                        const std::string& detail) {
  std::string fields;
  auto field = [&](char type, const std::string& value) {
    fields += type;
    fields += value;
    fields += '\0';
  };
  // The severity reads the same in the server's English and German.
  field('S', "FATAL");
  field('V', "FATAL");
  field('C', code);
  field('M', message);
  if (!detail.empty()) field('D', detail);
  field('F', "postinit.c");
  field('L', "948");
  field('R', "InitPostgres");
  fields += '\0';
  std::string out = "E";
  append_be32(out, static_cast<uint32_t>(fields.size() + 4));
  return out + fields;
}

std::string Fault_proxy::bare_refusal(const std::string& text) { return "E" + text + "\n" + '\0'; }

int conn_str_port(const std::string& conn_str) {
  char* err = nullptr;
  PQconninfoOption* opts = PQconninfoParse(conn_str.c_str(), &err);
  if (err) PQfreemem(err);
  int port = 5432;
  if (opts) {
    for (PQconninfoOption* o = opts; o->keyword; ++o)
      if (std::string_view(o->keyword) == "port" && o->val) port = std::atoi(o->val);
    PQconninfoFree(opts);
  }
  return port;
}

}  // namespace bc2pg::testing
