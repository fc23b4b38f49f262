/*
 * Tests Ms_client's client-credentials token requests against Token_endpoint, an httplib server on
 * a loopback port. Token age is driven by Manual_clock instead of real time. The fixture points
 * each client at the endpoint's URL and installs both hand-moved clocks. Each test then checks the
 * posted form, the scope chosen from the usage, when a held token is reused or renewed, and the
 * exact error texts. The endpoint's counters show how many requests reached it and how many ran at
 * once.
 */
#include "identity/ms_client.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "config/config_files.hpp"
#include "config/env.hpp"

namespace bc2pg {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// A token endpoint on a free loopback port. Tokens are "token-<n>" by request number; a reply
// can be scripted; with `hold_until_two` each request waits (at most 20 s) until two requests
// are being served at once, which proves that callers do not wait for each other.
class Token_endpoint {
 public:
  Token_endpoint() {
    // The pattern takes any single path segment as the tenant, so one handler serves whatever
    // tenant the client sends; the tests check the path itself.
    server_.Post(R"(/([^/]+)/oauth2/v2\.0/token)",
                 [this](const httplib::Request& request, httplib::Response& response) {
                   // Every field the handler touches is shared with the test thread and other
                   // handler threads, so it runs under mutex_; wait_for below releases the lock
                   // while waiting.
                   std::unique_lock lock(mutex_);
                   // The request number names the token, so the second request gets token-2 even
                   // when an earlier reply was a scripted refusal.
                   int number = ++requests_;
                   last_ = request;
                   ++in_flight_;
                   max_in_flight_ = std::max(max_in_flight_, in_flight_);
                   // Wakes a handler held below, so the first request sees the second raise
                   // max_in_flight_ to 2.
                   changed_.notify_all();
                   // The wait releases the lock, letting a second request in; with no second
                   // caller it gives up after 20 s and still replies.
                   if (hold_until_two_) changed_.wait_for(lock, 20s, [this] { return max_in_flight_ >= 2; });
                   --in_flight_;
                   response.status = status_;
                   // An empty body_ means the default token reply; a scripted body is sent as it
                   // is, with the scripted status.
                   response.set_content(
                       body_.empty() ? R"({"token_type":"Bearer","expires_in":3599,"access_token":"token-)" +
                                           std::to_string(number) + "\"}"
                                     : body_,
                       "application/json");
                 });
    // Binds before listening, so the port is known as soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Polls in 1 ms steps, up to 10,000 times, until the server thread is accepting.
    for (int i = 0; i < 10000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
    if (!server_.is_running()) ADD_FAILURE() << "the token endpoint did not start within 10 s";
  }
  ~Token_endpoint() {
    // stop must come first: listen_after_bind blocks until then, so joining first would never
    // return.
    server_.stop();
    thread_.join();
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void reply(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  void hold_until_two() {
    std::lock_guard lock(mutex_);
    hold_until_two_ = true;
  }
  int requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int max_in_flight() {
    std::lock_guard lock(mutex_);
    return max_in_flight_;
  }
  httplib::Request last() {
    std::lock_guard lock(mutex_);
    return last_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int requests_ = 0;
  int in_flight_ = 0;
  int max_in_flight_ = 0;
  bool hold_until_two_ = false;
  int status_ = 200;
  std::string body_;
  httplib::Request last_;
};

// Clocks that tests move by hand: the steady clock that ages tokens and the wall clock.
struct Manual_clock {
  // Atomic because clients read the clock from their own threads while a test moves it, as the
  // two-caller test does.
  std::atomic<int64_t> seconds{1'000'000};
  std::atomic<int64_t> wall_seconds{1'700'000'000};
  Ms_client::Clock_function function() {
    // The closure captures this, so the clock must outlive every client using it; the fixture
    // member does, as clients are test locals.
    return [this] { return std::chrono::steady_clock::time_point(std::chrono::seconds(seconds.load())); };
  }
  Ms_client::Wall_clock_function wall_function() {
    return
        [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(wall_seconds.load())); };
  }
};

class Ms_client_test : public ::testing::Test {
 protected:
  void SetUp() override { authority = endpoint.url(); }

  // Builds a client for the given usage and secret against the current authority, then swaps in
  // the manual clocks; tests change authority first to aim a client elsewhere.
  std::unique_ptr<Ms_client> holder(const std::string& usage = "bc", std::string secret = test_secret) {
    auto client = std::make_unique<Ms_client>(
        Ms_client_config{New_uid(test_tenant).first, New_uid(test_client).first, std::move(secret)}, usage,
        authority);
    client->set_clock_for_testing(clock.function(), clock.wall_function());
    return client;
  }

  std::string authority;
  Token_endpoint endpoint;
  Manual_clock clock;
};

TEST_F(Ms_client_test, RequestsByTheClientCredentialsGrant) {
  // A secret with &, =, +, space and % checks that the form encoding carries it through unchanged.
  auto client = holder("bc", "a&b=c+d %e");
  auto token = client->Acquire_token();
  ASSERT_TRUE(token) << token.error().message();
  EXPECT_EQ(*token, "token-1");
  httplib::Request request = endpoint.last();
  EXPECT_EQ(request.path, "/" + test_tenant + "/oauth2/v2.0/token");
  EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.get_param_value("client_id"), test_client);
  EXPECT_EQ(request.get_param_value("client_secret"), "a&b=c+d %e");
  EXPECT_EQ(request.get_param_value("scope"), "https://api.businesscentral.dynamics.com/.default");
  EXPECT_EQ(request.get_param_value("grant_type"), "client_credentials");
}

TEST_F(Ms_client_test, TheScopeFollowsTheUsage) {
  struct Case {
    const char* usage;
    const char* scope;
  } cases[] = {{"bc", "https://api.businesscentral.dynamics.com/.default"},
               {"pbi", "https://analysis.windows.net/powerbi/api/.default"},
               {"BC", "https://graph.microsoft.com/.default"},
               {"", "https://graph.microsoft.com/.default"},
               {"graph", "https://graph.microsoft.com/.default"}};
  for (const Case& c : cases) {
    auto client = holder(c.usage);
    EXPECT_EQ(client->scope(), c.scope) << c.usage;
    // The scope actually sent must match the one the client reports.
    ASSERT_TRUE(client->Acquire_token());
    EXPECT_EQ(endpoint.last().get_param_value("scope"), c.scope) << c.usage;
  }
}

TEST_F(Ms_client_test, ATokenIsReusedFor299SecondsAndRenewedAt300) {
  auto client = holder();
  EXPECT_FALSE(client->Is_token_recent());
  EXPECT_EQ(*client->Acquire_token(), "token-1");
  EXPECT_TRUE(client->Is_token_recent());
  // At 299 s the held token is still reused and no second request is sent.
  clock.seconds += 299;
  EXPECT_EQ(*client->Acquire_token(), "token-1");
  EXPECT_EQ(endpoint.requests(), 1);
  // One more second reaches 300 s: the token is no longer recent, the next call fetches token-2,
  // and that one is then reused.
  clock.seconds += 1;
  EXPECT_FALSE(client->Is_token_recent());
  EXPECT_EQ(*client->Acquire_token(), "token-2");
  EXPECT_EQ(endpoint.requests(), 2);
  EXPECT_EQ(*client->Acquire_token(), "token-2");
  EXPECT_EQ(endpoint.requests(), 2);
}

// The wall clock may be stepped either way while a token is held; its age follows the steady
// clock alone, and Auth_At keeps the wall-clock time at which it was obtained.
TEST_F(Ms_client_test, ATokensAgeIgnoresStepsOfTheWallClock) {
  struct Case {
    const char* name;
    int64_t wall_step;
    int64_t steady_step;
    bool recent;
  } cases[] = {
      {"wall clock stepped back an hour, 300 s passed", -3600, 300, false},
      {"wall clock stepped back a day, 299 s passed", -86400, 299, true},
      {"wall clock stepped forward an hour, 10 s passed", 3600, 10, true},
      {"wall clock unchanged, 300 s passed", 0, 300, false},
  };
  for (const Case& c : cases) {
    auto client = holder();
    // The endpoint's count is shared across cases, so each case measures its own requests from
    // this baseline.
    int before = endpoint.requests();
    ASSERT_TRUE(client->Acquire_token()) << c.name;
    // The wall-clock reading at the time of the request, which Auth_At must keep even after the
    // wall clock moves.
    auto obtained_at = std::chrono::system_clock::time_point(std::chrono::seconds(clock.wall_seconds.load()));
    EXPECT_EQ(client->Auth_At(), obtained_at) << c.name;
    clock.wall_seconds += c.wall_step;
    clock.seconds += c.steady_step;
    EXPECT_EQ(client->Is_token_recent(), c.recent) << c.name;
    ASSERT_TRUE(client->Acquire_token()) << c.name;
    // A recent token means the second acquire sent nothing, one request in all; otherwise two.
    EXPECT_EQ(endpoint.requests() - before, c.recent ? 1 : 2) << c.name;
  }
}

TEST_F(Ms_client_test, AnEmptySecretIsRefusedBeforeAnyRequest) {
  auto client = holder("bc", "");
  // Tried twice: the refusal repeats each time and nothing ever reaches the endpoint.
  for (int i = 0; i < 2; ++i) {
    auto token = client->Acquire_token();
    ASSERT_FALSE(token);
    EXPECT_EQ(token.error().message(),
              "failed to create credential from secret: secret can't be empty string");
  }
  EXPECT_EQ(endpoint.requests(), 0);
}

TEST_F(Ms_client_test, ARefusedGrantKeepsTheStaleTokenUnused) {
  auto client = holder();
  ASSERT_TRUE(client->Acquire_token());
  // The held token is now 300 s old, so the next acquire must ask again, and this time gets the
  // scripted 401.
  clock.seconds += 300;
  endpoint.reply(
      401, std::string(R"({"error":"invalid_client","error_description":"AADSTS7000215: Invalid client )") +
               "secret provided: " + test_secret + R"(","error_codes":[7000215]})");
  auto token = client->Acquire_token();
  ASSERT_FALSE(token);
  // The error keeps the endpoint's error code and description, but the secret echoed back in the
  // reply is replaced by [redacted].
  EXPECT_EQ(token.error().message(),
            "failed to acquire token using silent(existing) and by credential: token request failed with "
            "status 401: "
            "invalid_client: AADSTS7000215: Invalid client secret provided: [redacted]");
  // The stale token is not handed out and stays not recent.
  EXPECT_FALSE(client->Is_token_recent());
  endpoint.reply(200, "");
  // Request 2 was the refused one, so the renewed token is token-3.
  EXPECT_EQ(*client->Acquire_token(), "token-3");
}

TEST_F(Ms_client_test, RepliesWithoutAToken) {
  struct Case {
    int status;
    const char* body;
    const char* error;
  } cases[] = {
      {200, R"({"token_type":"Bearer","expires_in":3599})",
       "no access token found in result: {token_type: Bearer, expires_in: 3599}"},
      {200, "<html>",
       "failed to acquire token using silent(existing) and by credential: token reply is not a JSON object"},
      {500, "<html>oops</html>",
       "failed to acquire token using silent(existing) and by credential: token request failed with status "
       "500"},
  };
  for (const Case& c : cases) {
    // The scripted reply stays in place for later requests; a new client per case means no token
    // carries over from an earlier case.
    endpoint.reply(c.status, c.body);
    auto token = holder()->Acquire_token();
    ASSERT_FALSE(token) << c.body;
    EXPECT_EQ(token.error().message(), c.error);
  }
}

TEST_F(Ms_client_test, SecretsTravelUnencryptedOnlyToLoopbackHosts) {
  struct Case {
    std::string authority;
    bool allowed;
  } cases[] = {
      {"http://example.com", false},
      {"http://127.0.0.1.example.com:8080", false},
      {"http://user@127.0.0.1:1", false},
      {"ftp://127.0.0.1", false},
      {"login.microsoftonline.com", false},
      {"http://localhost:1/", true},
      {"http://[::1]:1", true},
      {"http://LocalHost:1", true},
  };
  for (const Case& c : cases) {
    // Set before holder so the new client is built against this authority.
    authority = c.authority;
    auto token = holder()->Acquire_token();
    ASSERT_FALSE(token) << c.authority;
    // Allowed authorities still fail later, at the request, because nothing listens on port 1;
    // only refused ones fail while the client is built.
    bool refused_before_request =
        token.error().message().starts_with("failed to create confidential client: ");
    EXPECT_EQ(refused_before_request, !c.allowed) << c.authority << ": " << token.error().message();
    // No error text, allowed or refused, may contain the secret.
    EXPECT_EQ(token.error().message().find(test_secret), std::string::npos);
  }
  // None of these authorities is the endpoint, so it receives nothing.
  EXPECT_EQ(endpoint.requests(), 0);
}

TEST_F(Ms_client_test, TwoCallersOnAStaleHolderEachGetAToken) {
  auto client = holder();
  ASSERT_EQ(*client->Acquire_token(), "token-1");
  // The held token is now stale for both callers at once.
  clock.seconds += 300;
  // Each request waits until both are in flight, so if one caller blocked the other, max_in_flight
  // would stay at 1 after a 20 s stall.
  endpoint.hold_until_two();
  Result<std::string> first = fail("not run"), second = fail("not run");
  std::thread a([&] { first = client->Acquire_token(); });
  std::thread b([&] { second = client->Acquire_token(); });
  a.join();
  b.join();
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  // Each caller gets its own fresh token: token-2 and token-3 in either order.
  EXPECT_NE(*first, *second);
  EXPECT_TRUE(*first == "token-2" || *first == "token-3");
  EXPECT_TRUE(*second == "token-2" || *second == "token-3");
  // Both requests were in flight at once: the lock is not held while a token is requested.
  EXPECT_EQ(endpoint.max_in_flight(), 2);
  // A third acquire reuses one of the two tokens, so the total stays at three requests: the first
  // plus the two concurrent ones.
  auto kept = client->Acquire_token();
  EXPECT_TRUE(*kept == *first || *kept == *second);
  EXPECT_EQ(endpoint.requests(), 3);
}

}  // namespace
}  // namespace bc2pg
