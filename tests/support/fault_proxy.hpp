// A loopback TCP proxy between the program and the test PostgreSQL, for fault tests. It passes
// bytes on both ways until told to misbehave:
//   stall    stop forwarding both ways; connections stay open, new ones are accepted and held
//            (a frozen server); resume() passes on what was held
//   cut      close every connection now and drop new ones at once (a server that went down)
//            until resume()
//   hold     once a client sends a text containing a needle, hold that connection's replies
//            for a while (a reply that was on its way when the client gave up)
//   lose     once a client sends a needle, pass it on, and close that connection when the
//            server reports the session idle again: the write has committed, and its reply is
//            lost on the way back
//   freeze   once a client sends a needle, that connection alone passes nothing either way
//            for a while, the needle included (a half-open connection), then what it held
//   refuse   the next connections are answered as a server that refuses the session: the proxy
//            declines encryption when asked, takes the startup packet, replies with a given
//            message and closes, without ever reaching the server
// It runs one thread; every wait in it is bounded, and its destructor closes everything, so a
// test that forgets to resume cannot hang.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace bc2pg::testing {

class Fault_proxy {
 public:
  // Forwards to 127.0.0.1:`target_port`.
  explicit Fault_proxy(int target_port);
  ~Fault_proxy();
  Fault_proxy(const Fault_proxy&) = delete;
  Fault_proxy& operator=(const Fault_proxy&) = delete;

  int port() const;
  // `conn_str` (keyword form) pointed at the proxy instead of its server.
  std::string conn_str(const std::string& conn_str) const;

  void stall();
  void cut();
  void resume();
  // What happens when a client sends a chosen text.
  enum class Fault { hold_replies, stall, cut, lose_reply_after_commit, freeze_connection };
  // When clients have sent `needle` for the `occurrence`-th time (counted over all connections
  // from now on): hold_replies holds that connection's replies for `length`; stall and cut act
  // on every connection for `length` (the text that set them off is not passed on), then the
  // proxy resumes by itself; lose_reply_after_commit closes that connection, and only that
  // one, at the server's first report after the text that the session is outside a
  // transaction, without passing the report or what came with it on (`length` is unused);
  // freeze_connection stops that connection, and only that one, for `length`, holding the text
  // that set it off, and then passes on what it held.
  void fault_when_sent(std::string needle, int occurrence, Fault fault, std::chrono::milliseconds length);
  // From now on, the first connection whose client sends `needle` gets no reply for `hold`.
  void hold_replies_after(std::string needle, std::chrono::milliseconds hold) {
    fault_when_sent(std::move(needle), 1, Fault::hold_replies, hold);
  }
  // True once the text of fault_when_sent was sent as often as asked.
  bool needle_seen() const;

  // The next `count` connections get `reply` to their startup packet, and are closed after it;
  // later ones are passed on again.
  void refuse_connects(int count, std::string reply);
  // A server's FATAL ErrorResponse to a startup packet.
  static std::string error_response(const std::string& code, const std::string& message,
                                    const std::string& detail = "");
  // What a server that cannot start a process for the connection sends: the bare text, as
  // before protocol 3, which libpq reports without a code.
  static std::string bare_refusal(const std::string& text);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The port of a keyword-form connection string (5432 when it names none).
int conn_str_port(const std::string& conn_str);

}  // namespace bc2pg::testing
