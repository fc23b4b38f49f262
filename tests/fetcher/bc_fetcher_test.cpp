/*
 * Tests the fetcher that builds API addresses, sends authorized GET requests with a bearer token
 * and returns each page's body, using an in-process server that issues tokens and serves scripted
 * replies. Each test builds a Rig and calls Fetch_clean_json_data or Fetch_data with a Context,
 * then checks the returned page or error text and the requests the server recorded. The cases
 * cover how replies, dropped connections, token failures and deadlines are retried or ended, how
 * error bodies are bounded, where the token may be sent, and how pages follow their next links
 * over one connection.
 */
#include "fetcher/bc_fetcher.hpp"

#include <gtest/gtest.h>
#include <simdjson.h>
#include <stdlib.h>

#include <string>

#include "identity/ms_client.hpp"
#include "identity/uid.hpp"
#include "support/bc_test_server.hpp"

namespace bc2pg {
namespace {

using namespace std::chrono_literals;
using testing::Bc_test_server;
using testing::Step;

// A fetcher wired to an in-process test server for both the token and the API.
struct Rig {
  // Serves both the token endpoint and the API, and records each API request and each token it
  // issues for the assertions.
  Bc_test_server server;
  std::unique_ptr<Bc_fetcher> fetcher;

  // A max_fetch_size of zero or below sends no page-size preference, as
  // FetchesAPageWithExactlyTheHeadersItShould checks.
  explicit Rig(int64_t max_fetch_size = 0) {
    const auto& o = server.options();
    // The tenant and client id come from the server's options, so tokens are requested from this
    // server.
    Ms_client_config config{New_uid(o.tenant).first, New_uid(o.client_id).first, o.client_secret};
    auto holder = std::make_shared<Ms_client>(config, "bc", server.url());
    // Both the token client and the fetcher get the server's URL, so no request leaves the
    // process.
    fetcher = std::make_unique<Bc_fetcher>(holder, 60s, max_fetch_size, server.url(), o.tenant, o.environment,
                                           o.company);
    // A 1 ms base keeps the retry cases fast; with the default base, five waits would take
    // 3+6+12+24+48 = 93 s.
    fetcher->set_backoff_base_for_testing(1ms);
  }
};

std::string uri_of(const Rig& rig, const std::string& api_name) { return rig.fetcher->Uri_full(api_name); }

TEST(Bc_fetcher, BaseUriAndFirstPageUris) {
  // A null token holder is enough here: building addresses and computing waits sends no request.
  Bc_fetcher f(nullptr, 60s, 0, Bc_fetcher::default_api_url, "tenant-1", "production", "company-1");
  EXPECT_EQ(f.Base_uri,
            "https://api.businesscentral.dynamics.com/v2.0/tenant-1/production/api/kelvora/custom/v1.0/"
            "companies(company-1)/");
  // A full fetch address is just the base address followed by the API name, with no query.
  EXPECT_EQ(f.Uri_full("gl_entry"), f.Base_uri + "gl_entry");

  struct Case {
    const char* prior;
    const char* suffix;
  } cases[] = {
      {"2024-03-14T08:05:09.75Z", "gl_entry?$filter=system_modified_at%20gt%202024-03-14T08:05:09Z"},
      {"2024-03-14T08:05:09.999999999Z", "gl_entry?$filter=system_modified_at%20gt%202024-03-14T08:05:09Z"},
      {"2024-03-14T10:05:09+02:00", "gl_entry?$filter=system_modified_at%20gt%202024-03-14T08:05:09Z"},
      {"2024-01-01T00:30:00.5+05:30", "gl_entry?$filter=system_modified_at%20gt%202023-12-31T19:00:00Z"},
      {"0001-01-01T00:00:00Z", "gl_entry?$filter=system_modified_at%20gt%200001-01-01T00:00:00Z"},
  };
  // The filter is written in UTC with its fraction dropped, so "+02:00" at 10:05:09 gives
  // 08:05:09Z, and 00:30:00.5 at "+05:30" on January 1 gives 19:00:00Z on December 31.
  for (const auto& c : cases)
    EXPECT_EQ(f.Uri_incremental("gl_entry", *Timestamp::parse_rfc3339(c.prior)), f.Base_uri + c.suffix)
        << c.prior;

  // A loopback base URL keeps its http scheme and port, with the same path layout as the default
  // URL.
  Bc_fetcher local(nullptr, 60s, 0, "http://127.0.0.1:8080/", "t", "e", "c");
  EXPECT_EQ(local.Base_uri, "http://127.0.0.1:8080/v2.0/t/e/api/kelvora/custom/v1.0/companies(c)/");
}

TEST(Bc_fetcher, WaitsDoubleFromThreeSeconds) {
  Bc_fetcher f(nullptr, 60s, 0, Bc_fetcher::default_api_url, "t", "e", "c");
  std::chrono::milliseconds expected[] = {3s, 6s, 12s, 24s, 48s};
  // The wait before attempt k is 3 s doubled k-1 times, so attempt 5 waits 3 s * 16 = 48 s.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(f.backoff_before_attempt(k), expected[k - 1]) << k;
}

TEST(Bc_fetcher, FetchesAPageWithExactlyTheHeadersItShould) {
  // Zero and -1 must both leave out the Prefer header; only a positive size sends it.
  for (int64_t size : {int64_t{0}, int64_t{-1}, int64_t{500}}) {
    Rig rig(size);
    rig.server.set_rows("currency", {R"({"code":"EUR","name":""})"});
    auto page = rig.fetcher->Fetch_clean_json_data(Context::background(), uri_of(rig, "currency"));
    ASSERT_TRUE(page.has_value()) << page.error().message();
    // The page comes back cleaned: the empty "name" member is gone.
    EXPECT_NE(page->find(R"("value":[{"code":"EUR"}])"), std::string::npos) << *page;

    auto requests = rig.server.api_requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.method, "GET");
    EXPECT_TRUE(r.body.empty());
    // These four headers and no others, apart from Prefer, must be sent; the token must be the
    // first one the server issued.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"Authorization", "Bearer " + rig.server.issued_tokens().at(0)},
        {"Connection", "keep-alive"},
        {"Content-Type", "application/json"},
        {"Host", "127.0.0.1:" + std::to_string(rig.server.port())},
    };
    if (size > 0) expected.emplace_back("Prefer", "odata.maxpagesize=500");
    auto got = r.headers;
    // Sorting both lists makes the check independent of the order in which headers are sent.
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << "Max_fetch_size " << size;
  }
}

// Scripted steps are replied before the real rows, so attempts are the step count plus one when
// the call succeeds; 404 and 401 fail at once, while 429, 408, 5xx, the non-200 successes 204 and
// 201, and dropped connections are retried up to 6 attempts.
TEST(Bc_fetcher, StatusTable) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    size_t attempts;
    std::string error;  // empty: the page is returned
  } cases[] = {
      {"404 is not retried",
       {Step::reply(404, R"({"error":"nf"})")},
       1,
       "failed to fetch data from uri {uri}: api request failed with status: 404 for uri: {uri}, body: "
       R"({"error":"nf"})"},
      {"401 is not retried",
       {Step::reply(401, "denied")},
       1,
       "failed to fetch data from uri {uri}: api request failed with status: 401 for uri: {uri}, body: "
       "denied"},
      {"429 then 200 after one wait", {Step::reply(429, "slow down")}, 2, ""},
      {"408 is retried", {Step::reply(408, "t"), Step::reply(408, "t")}, 3, ""},
      {"503 six times",
       {Step::reply(503, "a"), Step::reply(503, "b"), Step::reply(503, "c"), Step::reply(503, "d"),
        Step::reply(503, "e"), Step::reply(503, "busy")},
       6,
       "failed to fetch data from uri {uri}: api request failed with status: 503 after 6 attempts for uri: "
       "{uri}, "
       "body: busy"},
      {"204 is retried", {Step::reply(204, "")}, 2, ""},
      {"201 is retried", {Step::reply(201, "x")}, 2, ""},
      {"500 then 200", {Step::reply(500, "oops")}, 2, ""},
      {"a dropped connection is retried", {Step::dropped()}, 2, ""},
  };
  for (auto& c : cases) {
    Rig rig;
    rig.server.set_rows("item", {R"({"no":"1000"})"});
    rig.server.script("item", c.steps);
    std::string uri = uri_of(rig, "item");
    auto page = rig.fetcher->Fetch_clean_json_data(Context::background(), uri);
    EXPECT_EQ(rig.server.api_requests().size(), c.attempts) << c.name;
    if (c.error.empty()) {
      ASSERT_TRUE(page.has_value()) << c.name << ": " << page.error().message();
      EXPECT_NE(page->find(R"({"no":"1000"})"), std::string::npos) << c.name;
    } else {
      ASSERT_FALSE(page.has_value()) << c.name;
      std::string expected = c.error;
      // Replaces every "{uri}" placeholder, five characters long, with the fetched address,
      // because it appears twice in each error text.
      for (size_t at; (at = expected.find("{uri}")) != std::string::npos;) expected.replace(at, 5, uri);
      EXPECT_EQ(page.error().message(), expected) << c.name;
    }
  }
}

// A worker's page memory serves every attempt at a page: neither a retried reply nor an attempt
// that received no reply at all leaves the page to be received into fresh memory.
TEST(Bc_fetcher, EveryAttemptReceivesIntoTheCallersMemory) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"the first attempt", {}},
      {"after a retried status", {Step::reply(503, "busy")}},
      {"after a dropped connection", {Step::dropped()}},
      {"after two dropped connections", {Step::dropped(), Step::dropped()}},
  };
  for (auto& c : cases) {
    Rig rig;
    rig.server.set_rows("item", {R"({"no":"1000"})"});
    rig.server.script("item", c.steps);
    std::string buffer;
    // Reserving 1 MiB gives the reply room to arrive without reallocation, so a changed data
    // pointer can only mean fresh memory was used.
    buffer.reserve(1 << 20);
    const char* memory = buffer.data();
    auto body = rig.fetcher->Fetch_data(Context::background(), uri_of(rig, "item"), std::move(buffer));
    ASSERT_TRUE(body.has_value()) << c.name << ": " << body.error().message();
    EXPECT_NE(body->find(R"({"no":"1000"})"), std::string::npos) << c.name;
    // The returned body must live in the buffer passed in, even after failed attempts.
    EXPECT_EQ(body->data(), memory) << c.name;
    EXPECT_EQ(rig.server.api_requests().size(), c.steps.size() + 1) << c.name;
  }
}

// An error text goes to the log and the ledger: the reply body in it is bounded and valid UTF-8.
bool is_valid_utf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Reads the sequence length from the lead byte: 110xxxxx starts 2 bytes, 1110xxxx 3, 11110xxx
    // 4, and any other non-ASCII lead byte is rejected.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A NUL byte counts as invalid, so the check also proves that NULs in a reply body were
    // replaced.
    if (n == 0 || i + n > s.size() || c == 0) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
    i += n;
  }
  return true;
}

// Bodies of up to 4096 bytes are shown whole; longer ones are cut after 4096 bytes and marked with
// the shown and total sizes, e.g. 3 << 20 = 3145728 bytes.
TEST(Bc_fetcher, TheReplyBodyInAnErrorIsBoundedAndValidUtf8) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    std::string expected_body;  // the text after "body: "
  } cases[] = {
      {"invalid bytes are replaced", 404, "no\xff\xfe such", "no\xEF\xBF\xBD\xEF\xBF\xBD such"},
      {"a NUL is replaced", 404, std::string("a\0b", 3),
       "a\xEF\xBF\xBD"
       "b"},
      {"valid UTF-8 stays", 404,
       "gr\xC3\xB6\xC3\x9F"
       "e",
       "gr\xC3\xB6\xC3\x9F"
       "e"},
      {"a 4 KB body is whole", 404, std::string(4096, 'x'), std::string(4096, 'x')},
      {"a 3 MB body is cut and marked", 404, std::string(3 << 20, 'y'),
       std::string(4096, 'y') + "... (cut: 4096 of 3145728 bytes shown)"},
      {"a cut never splits a character", 404, std::string(4095, 'z') + "\xC3\xB6tail",
       std::string(4095, 'z') + "\xC3\xB6... (cut: 4097 of 4101 bytes shown)"},
  };
  for (auto& c : cases) {
    Rig rig;
    rig.server.script("item", {Step::reply(c.status, c.body)});
    std::string uri = uri_of(rig, "item");
    auto page = rig.fetcher->Fetch_clean_json_data(Context::background(), uri);
    ASSERT_FALSE(page.has_value()) << c.name;
    const std::string& m = page.error().message();
    EXPECT_TRUE(is_valid_utf8(m)) << c.name;
    std::string prefix = "failed to fetch data from uri " + uri +
                         ": api request failed with status: 404 for uri: " + uri + ", body: ";
    ASSERT_TRUE(m.starts_with(prefix)) << c.name;
    EXPECT_EQ(m.substr(prefix.size()), c.expected_body) << c.name;
  }
}

// A 200 whose body ends early fails on the first attempt, with a transport error that starts with
// "GET" and the address.
TEST(Bc_fetcher, ABodyCutShortOnA200IsNotRetried) {
  Rig rig;
  rig.server.set_rows("item", {R"({"no":"1000"})", R"({"no":"2000"})"});
  rig.server.script("item", {Step::truncated()});
  std::string uri = uri_of(rig, "item");
  auto page = rig.fetcher->Fetch_clean_json_data(Context::background(), uri);
  ASSERT_FALSE(page.has_value());
  EXPECT_TRUE(page.error().message().starts_with("failed to fetch data from uri " + uri + ": GET " + uri))
      << page.error().message();
  EXPECT_EQ(rig.server.api_requests().size(), 1u);
}

TEST(Bc_fetcher, NoResponseSixTimes) {
  Rig rig;
  rig.server.set_rows("item", {});
  // Six dropped connections use up every attempt, so the error reports 6 attempts.
  std::vector<Step> drops(6, Step::dropped());
  rig.server.script("item", drops);
  std::string uri = uri_of(rig, "item");
  auto page = rig.fetcher->Fetch_clean_json_data(Context::background(), uri);
  ASSERT_FALSE(page.has_value());
  EXPECT_TRUE(page.error().message().starts_with("failed to fetch data from uri " + uri +
                                                 ": failed to execute request after 6 attempts: GET " + uri))
      << page.error().message();
}

TEST(Bc_fetcher, ADeadlineThatPassesDuringAWaitEndsTheCallAtOnce) {
  Rig rig;
  rig.server.set_rows("item", {});
  rig.server.script("item", std::vector<Step>(6, Step::reply(503, "busy")));
  // Attempts at about 0, 0.2 and 0.6 s; the deadline at 1 s falls in the 0.8 s wait before attempt 3.
  rig.fetcher->set_backoff_base_for_testing(200ms);
  auto [ctx, cancel] = Context::with_timeout(Context::background(), 1000ms);
  std::string uri = uri_of(rig, "item");
  auto page = rig.fetcher->Fetch_clean_json_data(ctx, uri);
  cancel();
  ASSERT_FALSE(page.has_value());
  EXPECT_EQ(page.error().message(), "failed to fetch data from uri " + uri + ": context deadline exceeded");
  EXPECT_EQ(rig.server.api_requests().size(), 3u);
}

TEST(Bc_fetcher, AnEndedContextStopsBeforeTheFirstWait) {
  Rig rig;
  rig.server.set_rows("item", {});
  rig.server.script("item", {Step::reply(503, "busy")});
  // The context is canceled before the call, so no request at all is sent.
  auto [ctx, cancel] = Context::with_cancel(Context::background());
  cancel();
  std::string uri = uri_of(rig, "item");
  auto page = rig.fetcher->Fetch_clean_json_data(ctx, uri);
  ASSERT_FALSE(page.has_value());
  EXPECT_EQ(page.error().message(), "failed to fetch data from uri " + uri + ": context canceled");
  EXPECT_EQ(rig.server.api_requests().size(), 0u);
}

TEST(Bc_fetcher, NoTokenAfterSixAttempts) {
  Rig rig;
  rig.server.set_rows("item", {});
  // Six token failures use up every attempt, so no API request is made.
  rig.server.script_token(std::vector<testing::Token_failure>(6));
  std::string uri = uri_of(rig, "item");
  auto page = rig.fetcher->Fetch_clean_json_data(Context::background(), uri);
  ASSERT_FALSE(page.has_value());
  EXPECT_TRUE(page.error().message().starts_with("failed to fetch data from uri " + uri +
                                                 ": failed to acquire token after 6 attempts: "))
      << page.error().message();
  // The error keeps the token server's error code but must not contain the client secret.
  EXPECT_NE(page.error().message().find("AADSTS7000215"), std::string::npos) << page.error().message();
  EXPECT_EQ(page.error().message().find(rig.server.options().client_secret), std::string::npos);
  EXPECT_EQ(rig.server.api_requests().size(), 0u);
}

TEST(Bc_fetcher, ATokenFailureIsRetried) {
  Rig rig;
  rig.server.set_rows("item", {R"({"no":"1"})"});
  // Two token failures are retried and the third succeeds, still with a single API request.
  rig.server.script_token(std::vector<testing::Token_failure>(2));
  auto page = rig.fetcher->Fetch_clean_json_data(Context::background(), uri_of(rig, "item"));
  ASSERT_TRUE(page.has_value()) << page.error().message();
  EXPECT_EQ(rig.server.api_requests().size(), 1u);
}

TEST(Bc_fetcher, TheTokenGoesOnlyToTheApiHost) {
  Rig rig;
  rig.server.set_rows("item", {});
  std::string port = std::to_string(rig.server.port());
  // Picks a port that differs from the server's and is still valid, wrapping 65535 to 1.
  std::string other_port = std::to_string(rig.server.port() == 65535 ? 1 : rig.server.port() + 1);
  // The path looks like a real next link, so only the scheme, host and port decide the refusal.
  std::string path = "/v2.0/x/y/api/kelvora/custom/v1.0/companies(z)/item?$skiptoken=1";
  struct Case {
    std::string link;
    std::string host;
  } cases[] = {
      {"https://evil.example" + path, "evil.example"},
      {"http://localhost:" + port + path, "localhost"},
      {"https://127.0.0.1:" + port + path, "127.0.0.1"},
      {"http://127.0.0.1:" + other_port + path, "127.0.0.1"},
      {"http://127.0.0.2:" + port + path, "127.0.0.2"},
  };
  // A link to another host, to "localhost", over https to the same address, or to another port is
  // refused before any request is made.
  for (const auto& c : cases) {
    auto page = rig.fetcher->Fetch_clean_json_data(Context::background(), c.link);
    ASSERT_FALSE(page.has_value()) << c.link;
    EXPECT_TRUE(
        page.error().message().starts_with("failed to fetch data from uri " + c.link +
                                           ": failed to create request: refusing to send the API token to "
                                           "host " +
                                           c.host))
        << page.error().message();
  }
  EXPECT_EQ(rig.server.api_requests().size(), 0u);

  // An address with a space fails to parse before any host check or request.
  auto bad = rig.fetcher->Fetch_clean_json_data(Context::background(), "http://127.0.0.1:" + port + "/a b");
  ASSERT_FALSE(bad.has_value());
  EXPECT_NE(bad.error().message().find(": failed to create request: parse "), std::string::npos)
      << bad.error().message();
}

TEST(Bc_fetcher, PlainHttpOnlyToThisMachine) {
  Rig rig;
  // Base_uri is a writable field; a non-loopback host over http must be refused before sending.
  rig.fetcher->Base_uri = "http://10.1.2.3/v2.0/t/e/api/kelvora/custom/v1.0/companies(c)/";
  auto page = rig.fetcher->Fetch_clean_json_data(Context::background(), rig.fetcher->Uri_full("item"));
  ASSERT_FALSE(page.has_value());
  EXPECT_NE(
      page.error().message().find("failed to create request: the API URL must use https unless its host is a "
                                  "loopback address"),
      std::string::npos)
      << page.error().message();
}

TEST(Bc_fetcher, FollowsPagesWithTheFilterAndPageSize) {
  Rig rig(10);
  std::vector<testing::Field> fields = {
      {"entry_no", "integer"}, {"description", "text"}, {"amount", "number"}};
  // Serves 25 synthetic rows of these fields, paged by the size the fetcher asks for.
  rig.server.set_synthetic("gl_entry", fields, 25);
  struct Case {
    std::string uri;
    std::vector<size_t> pages;
  } cases[] = {
      {rig.fetcher->Uri_full("gl_entry"), {10, 10, 5}},
      // Row i is modified at first + i s + 0.25 s; the filter's cut seconds take row 9 along.
      {rig.fetcher->Uri_incremental("gl_entry", *Timestamp::parse_rfc3339("2024-01-01T00:00:09.9Z")),
       {10, 6}},
  };
  simdjson::dom::parser parser;
  for (const auto& c : cases) {
    std::string uri = c.uri;
    std::vector<size_t> pages;
    while (!uri.empty()) {
      auto page = rig.fetcher->Fetch_clean_json_data(Context::background(), uri);
      ASSERT_TRUE(page.has_value()) << page.error().message();
      simdjson::dom::element e;
      ASSERT_EQ(parser.parse(*page).get(e), simdjson::SUCCESS);
      pages.push_back(simdjson::dom::array(e["value"]).size());
      std::string_view next;
      // An absent next link ends the loop for this case.
      uri = e["@odata.nextLink"].get(next) == simdjson::SUCCESS ? std::string(next) : "";
      // Guards against a next link that never ends.
      ASSERT_LT(pages.size(), 10u);
    }
    EXPECT_EQ(pages, c.pages) << c.uri;
  }
  // All five pages of both cases must reuse one kept-alive connection and one cached token.
  EXPECT_EQ(rig.fetcher->connections_opened(), 1);
  EXPECT_EQ(rig.server.issued_tokens().size(), 1u);
}

}  // namespace
}  // namespace bc2pg
