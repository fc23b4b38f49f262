/*
 * Exercises http::Client against a local Bc_test_server, and once against a bare listening socket.
 * The tests cover connection reuse and pooling across threads and per host, settings that libcurl
 * refuses, receiving into a caller's buffer or streaming a 200 body to a sink, context deadlines
 * and cancels, and the request time limit. They also cover proxy and redirect handling, form
 * posts, connection failures and the TLS handshake limit. Each test builds its own server and
 * client, drives the server through set_rows and scripted Steps, then checks the reply and the
 * connection counts on either side.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "http/http.hpp"
#include "support/bc_test_server.hpp"
#include "support/waiting.hpp"

namespace bc2pg {
namespace {

using namespace std::chrono_literals;
using testing::Bc_test_server;
using testing::Server_options;
using testing::Step;

// Options under which the test server answers without requiring a bearer token, so these tests can
// send requests with no headers.
Server_options open_server() {
  Server_options o;
  o.require_token = false;
  return o;
}

TEST(Http_client, ReusesOneConnectionForSequentialRequests) {
  Bc_test_server server(open_server());
  server.set_rows("item", {R"({"no":"1"})"});
  http::Client client;
  // Twenty requests in a row on one client; both counters below must stay at one, so the
  // connection opened by the first request carries all the others.
  for (int i = 0; i < 20; ++i) {
    auto r = client.get(Context::background(), server.base_uri() + "item", {});
    ASSERT_TRUE(r.has_value()) << r.error().message();
    EXPECT_EQ(r->status, 200);
    EXPECT_FALSE(r->body_error.has_value());
  }
  EXPECT_EQ(client.connections_opened(), 1);
  // The server's own count confirms the reuse from the other end, which the client's counter alone
  // could not show.
  EXPECT_EQ(server.connections_seen(), 1u);
}

// A page is received into the caller's buffer: its memory is kept when it is large enough, else
// sized once from Content-Length with the room asked for after the body.
// An option that libcurl refuses fails the request, naming the option, instead of leaving the
// transfer to run with libcurl's default for it.
TEST(Http_client, ARefusedOptionFailsTheRequestAndNamesIt) {
  Bc_test_server server(open_server());
  server.set_rows("item", {R"({"no":"1"})"});
  // Each case pairs settings that are expected to be refused with the option name the error must
  // contain.
  struct Case {
    const char* name;
    http::Client_settings settings;
    const char* option;
  } cases[] = {
      {"negative keep-alive interval",
       [] {
         http::Client_settings s;
         s.keepalive_interval = -1s;
         return s;
       }(),
       "CURLOPT_TCP_KEEPIDLE"},
      {"negative idle limit",
       [] {
         http::Client_settings s;
         s.idle_connection_timeout = -1s;
         return s;
       }(),
       "CURLOPT_MAXAGE_CONN"},
  };
  // With the default settings the same request goes through.
  auto reference = http::Client().get(Context::background(), server.base_uri() + "item", {});
  // The reference request proves the server and URI work, so a failure in the loop below can only
  // come from the settings.
  ASSERT_TRUE(reference.has_value()) << reference.error().message();
  for (const Case& k : cases) {
    http::Client client(k.settings);
    auto r = client.get(Context::background(), server.base_uri() + "item", {});
    ASSERT_FALSE(r.has_value()) << k.name;
    EXPECT_NE(r.error().message().find(k.option), std::string::npos) << k.name << ": " << r.error().message();
    // The count stays at zero, so the request fails before any connection is opened.
    EXPECT_EQ(client.connections_opened(), 0) << k.name;
  }
}

TEST(Http_client, ReceivesIntoTheGivenBufferSizedFromTheLength) {
  Bc_test_server server(open_server());
  std::vector<std::string> rows;
  // Two thousand rows push the page well past the 10,000 bytes asserted below, so the three buffer
  // capacities differ clearly.
  for (int i = 0; i < 2000; ++i) rows.push_back(R"({"no":")" + std::to_string(i) + R"(","name":"a name"})");
  server.set_rows("item", rows);
  http::Client client;
  auto reference = client.get(Context::background(), server.base_uri() + "item", {});
  ASSERT_TRUE(reference.has_value()) << reference.error().message();
  const size_t size = reference->body.size();
  ASSERT_GT(size, 10'000u);
  struct Case {
    const char* name;
    size_t capacity;
    bool kept;
  } cases[] = {{"empty buffer", 0, false}, {"too small", size / 2, false}, {"large enough", size * 2, true}};
  for (const Case& k : cases) {
    std::string buffer;
    buffer.reserve(k.capacity);
    // Assigned after reserve so the buffer starts with old text that the reply must replace, not
    // append to; the body comparison below catches any leftover.
    buffer = "stale text";
    // Remembered to see whether the reply's body still uses the caller's memory.
    const char* memory = buffer.data();
    // The trailing 64 asks for at least that many spare bytes of capacity after the body, which
    // the next check verifies in every case.
    auto r = client.get(Context::background(), server.base_uri() + "item", {}, buffer, 64);
    ASSERT_TRUE(r.has_value()) << k.name << ": " << r.error().message();
    EXPECT_EQ(r->body, reference->body) << k.name;
    EXPECT_GE(r->body.capacity() - r->body.size(), 64u) << k.name;
    // Only a buffer already large enough must keep its memory; smaller ones may be replaced, so
    // their address is not checked.
    if (k.kept) {
      EXPECT_EQ(r->body.data(), memory) << k.name;
    }
  }
}

// A 200 reply's body goes to the sink as it arrives, whole and in order, and the response holds
// none of it; any other reply's body is read into the response for its error text, and a body
// cut short is the response's body error.
TEST(Http_client, HandsA200BodyToTheSinkAndKeepsAnyOtherBody) {
  Bc_test_server server(open_server());
  std::vector<std::string> rows;
  // A 200-character name makes each row over 200 bytes, so 1000 rows exceed the 100,000 bytes
  // asserted below and the body reaches the sink in more than one chunk.
  const std::string name(200, 'n');
  for (int i = 0; i < 1000; ++i)
    rows.push_back(R"({"no":")" + std::to_string(i) + R"(","name":")" + name + R"("})");
  server.set_rows("item", rows);
  http::Client client;
  auto reference = client.get(Context::background(), server.base_uri() + "item", {});
  ASSERT_TRUE(reference.has_value()) << reference.error().message();
  ASSERT_GT(reference->body.size(), 100'000u);
  // Three scripted replies for the next three requests, in the same order as the cases: a plain
  // page, a 503 whose body is busy, then a page cut short.
  server.script("item", {Step{}, Step::reply(503, "busy"), Step::truncated()});
  struct Case {
    const char* name;
    long status;
    std::string response_body;  // what the response holds
    bool sunk;                  // the body went to the sink
    bool body_error;
  } cases[] = {{"a 200 page", 200, "", true, false},
               {"an error reply", 503, "busy", false, false},
               {"a 200 page cut short", 200, "", false, true}};
  for (const Case& c : cases) {
    std::string sunk;
    size_t chunks = 0;
    // Collects every chunk in order and counts them; the second argument is not used here.
    http::Body_sink sink = [&](std::string_view bytes, size_t) {
      sunk.append(bytes);
      ++chunks;
    };
    std::string buffer;
    auto r = client.get(Context::background(), server.base_uri() + "item", {}, buffer, sink);
    ASSERT_TRUE(r.has_value()) << c.name << ": " << r.error().message();
    EXPECT_EQ(r->status, c.status) << c.name;
    EXPECT_EQ(r->body, c.response_body) << c.name;
    EXPECT_EQ(r->body_error.has_value(), c.body_error) << c.name;
    if (c.sunk) {
      EXPECT_EQ(sunk, reference->body) << c.name;
      EXPECT_GT(chunks, 1u) << c.name;
    } else if (!c.body_error) {
      EXPECT_TRUE(sunk.empty()) << c.name;
    } else {
      EXPECT_LT(sunk.size(), reference->body.size()) << c.name;
    }
  }
}

TEST(Http_client, SharesConnectionsBetweenThreads) {
  Bc_test_server server(open_server());
  server.set_rows("item", {R"({"no":"1"})"});
  http::Client client;
  std::vector<std::jthread> threads;
  std::atomic<int> failures{0};
  // Four threads of 25 requests each, 100 in all, share one client; the server's request count
  // below checks that none was lost.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 25; ++i) {
        auto r = client.get(Context::background(), server.base_uri() + "item", {});
        if (!r || r->status != 200) ++failures;
      }
    });
  // Clearing the vector joins every jthread, so all requests have finished before the counts are
  // read.
  threads.clear();
  EXPECT_EQ(failures.load(), 0);
  // Each thread needs at most one connection at a time, so more than four opened would mean
  // connections are not reused across requests.
  EXPECT_LE(client.connections_opened(), 4);
  EXPECT_EQ(server.requests().size(), 100u);
}

TEST(Http_client, KeepsAtMostTheIdleConnectionsPerHost) {
  Bc_test_server server(open_server());
  server.set_rows("item", {});
  http::Client_settings settings;
  settings.max_connections_per_host = 2;
  http::Client client(settings);
  // Four requests at once need four connections; only two stay open for the next four.
  for (int round = 0; round < 2; ++round) {
    // Each round scripts four replies delayed by 300 ms, so the four requests overlap and each
    // needs its own connection.
    server.script("item", std::vector<Step>(4, Step::delayed(300ms)));
    // The vector ends with each round, joining all four threads before the next round starts.
    std::vector<std::jthread> threads;
    for (int t = 0; t < 4; ++t)
      threads.emplace_back(
          [&] { EXPECT_TRUE(client.get(Context::background(), server.base_uri() + "item", {})); });
  }
  // Round one opens four connections and keeps two idle; round two reuses those two and opens two
  // more: 4 + 2 = 6.
  EXPECT_EQ(client.connections_opened(), 6);
}

TEST(Http_client, AnEndedContextAbortsTheRequestWithItsOwnText) {
  Bc_test_server server(open_server());
  server.set_rows("item", {});
  http::Client client;
  // Two replies delayed by 10 s, one for each request below, so neither can finish before its
  // context ends.
  server.script("item", {Step::delayed(10s), Step::delayed(10s)});

  auto [deadline_ctx, cancel_deadline] = Context::with_timeout(Context::background(), 200ms);
  auto r = client.get(deadline_ctx, server.base_uri() + "item", {});
  ASSERT_FALSE(r.has_value());
  // The message is exactly the context's text, with no method or URI put in front of it.
  EXPECT_EQ(r.error().message(), "context deadline exceeded");

  auto [ctx, cancel] = Context::with_cancel(Context::background());
  // The requesting thread's id, so the canceller waits until that thread is blocked on the socket
  // rather than cancelling before the request starts.
  const pid_t requester = ::gettid();
  // The cancel comes while the request waits for its reply, its thread asleep on the socket.
  std::jthread canceller([&, cancel = cancel] {
    EXPECT_TRUE(testing::eventually([&] { return testing::thread_sleeps(requester); }));
    cancel();
  });
  r = client.get(ctx, server.base_uri() + "item", {});
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message(), "context canceled");
  cancel_deadline();
  server.stop();
}

TEST(Http_client, TheRequestTimeLimitReadsAsADeadline) {
  Bc_test_server server(open_server());
  server.set_rows("item", {});
  server.script("item", {Step::delayed(5s)});
  http::Client_settings settings;
  // 300 ms against a reply delayed 5 s: the settings' limit ends the request, and its error
  // contains the same text as an ended context deadline.
  settings.request_timeout = 300ms;
  http::Client client(settings);
  auto r = client.get(Context::background(), server.base_uri() + "item", {});
  ASSERT_FALSE(r.has_value());
  EXPECT_NE(r.error().message().find("context deadline exceeded"), std::string::npos) << r.error().message();
  server.stop();
}

TEST(Http_client, TakesNoProxyFromTheEnvironmentAndFollowsNoRedirect) {
  Bc_test_server server(open_server());
  server.set_rows("item", {});
  // Every proxy variable points at port 1 on loopback, where nothing answers; if any were
  // honoured, the request would fail instead of returning the 302.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  setenv("HTTP_PROXY", "http://127.0.0.1:1", 1);
  setenv("ALL_PROXY", "http://127.0.0.1:1", 1);
  server.script("item", {Step::reply(302, "moved")});
  http::Client client;
  auto r = client.get(Context::background(), server.base_uri() + "item", {});
  // Removed before the assertions, since a failing ASSERT returns at once and would leave the
  // variables set for later tests.
  unsetenv("http_proxy");
  unsetenv("HTTP_PROXY");
  unsetenv("ALL_PROXY");
  ASSERT_TRUE(r.has_value()) << r.error().message();
  // The 302 comes back as the result with its own body, so no redirect was followed.
  EXPECT_EQ(r->status, 302);
  EXPECT_EQ(r->body, "moved");
}

TEST(Http_client, PostsFormFields) {
  // Default options here, unlike open_server, so tenant, client id, secret and scope must match
  // what the server expects before it issues a token.
  Bc_test_server server;
  http::Client client;
  const auto& o = server.options();
  auto r = client.post_form(Context::background(), server.url() + "/" + o.tenant + "/oauth2/v2.0/token", {},
                            {{"grant_type", "client_credentials"},
                             {"client_id", o.client_id},
                             {"client_secret", o.client_secret},
                             {"scope", o.scope}});
  ASSERT_TRUE(r.has_value()) << r.error().message();
  EXPECT_EQ(r->status, 200);
  // The reply carries the first token the server issued, showing the form fields arrived intact.
  EXPECT_NE(r->body.find(server.issued_tokens().at(0)), std::string::npos);
}

TEST(Http_client, FailsWithoutAStatusWhenNothingListens) {
  http::Client client;
  // Nothing listens on port 1, so the connect fails before any status exists; the error text still
  // starts with the method and URI.
  auto r = client.get(Context::background(), "http://127.0.0.1:1/x", {});
  ASSERT_FALSE(r.has_value());
  EXPECT_TRUE(r.error().message().starts_with("GET http://127.0.0.1:1/x: ")) << r.error().message();
}

// A host that takes the TCP connection and never answers the TLS handshake costs the handshake
// limit, not the longer connect limit.
TEST(Http_client, AStalledTlsHandshakeEndsAtItsOwnLimit) {
  // A bare socket, not the test server: the kernel completes TCP connections through its backlog,
  // but nothing ever speaks TLS.
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The zeroed address leaves the port at 0, so the kernel picks a free one, read back by
  // getsockname below.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(listener, 8), 0);  // the kernel completes the TCP part; nobody ever reads
  socklen_t len = sizeof a;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
  // The https scheme makes the client start a handshake the listener never answers.
  std::string uri = "https://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/x";

  http::Client_settings settings;
  settings.connect_timeout = 120s;
  // A 1 s handshake limit against a 120 s connect limit, so the elapsed time and the message tell
  // which limit ended the request.
  settings.tls_handshake_timeout = 1s;
  http::Client client(settings);
  auto started = std::chrono::steady_clock::now();
  auto r = client.get(Context::background(), uri, {});
  auto took = std::chrono::steady_clock::now() - started;
  ::close(listener);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message(), "GET " + uri + ": TLS handshake timeout (1 s)");
  EXPECT_LT(took, 60s);  // only a hang until the connect limit breaks this
}

TEST(Http_client, ParsesUris) {
  // An https URI without a port gets 443; the scheme is lower-cased and an IPv6 host keeps its
  // brackets. Other schemes, relative references and a raw space are refused.
  struct Case {
    const char* uri;
    bool ok;
    const char* scheme;
    const char* host;
    long port;
  } cases[] = {
      {"https://api.businesscentral.dynamics.com/v2.0/x", true, "https", "api.businesscentral.dynamics.com",
       443},
      {"http://127.0.0.1:8080/a?$filter=x%20gt%20y", true, "http", "127.0.0.1", 8080},
      {"HTTP://[::1]:99/", true, "http", "[::1]", 99},
      {"ftp://host/x", false, "", "", 0},
      {"/relative", false, "", "", 0},
      {"http://host/a b", false, "", "", 0},
  };
  for (const auto& c : cases) {
    auto p = http::parse_uri(c.uri);
    ASSERT_EQ(p.has_value(), c.ok) << c.uri;
    if (!c.ok) continue;
    EXPECT_EQ(p->scheme, c.scheme);
    EXPECT_EQ(p->host, c.host);
    EXPECT_EQ(p->port, c.port);
  }
  EXPECT_TRUE(http::is_loopback_host("LOCALHOST"));
  EXPECT_TRUE(http::is_loopback_host("[::1]"));
  EXPECT_FALSE(http::is_loopback_host("127.0.0.2"));
}

}  // namespace
}  // namespace bc2pg
