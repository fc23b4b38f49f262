// The BC fetcher: forms the company's base URI, gives each table's first-page URI, and fetches
// one page at a time with a bearer token, retries with growing waits and the page clean-up.
// One fetcher serves every worker: all operations are safe to call from several threads at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fetcher/clean.hpp"
#include "http/http.hpp"
#include "platform/context.hpp"
#include "platform/error.hpp"
#include "platform/time.hpp"

namespace bc2pg {

class Ms_client;

class Bc_fetcher {
 public:
  // The API host when the operator names none.
  static constexpr const char* default_api_url = "https://api.businesscentral.dynamics.com";

  // `client` is the fetcher's token holder; `api_url` the host of Base_uri (trailing "/" dropped).
  Bc_fetcher(std::shared_ptr<Ms_client> client, std::chrono::seconds context_timeout, int64_t max_fetch_size,
             std::string api_url, std::string tenant_uid, std::string environment, std::string company_uid);
  ~Bc_fetcher();
  Bc_fetcher(const Bc_fetcher&) = delete;
  Bc_fetcher& operator=(const Bc_fetcher&) = delete;

  // Fields, fixed once built.
  std::chrono::seconds Context_timeout;  // the time limit of one request
  int64_t Max_fetch_size;                // the page size asked for ("Prefer"); 0 or less asks for none
  std::string Base_uri;                  // the company's base URI, ending in "/"

  // Base_uri followed by `api_name`.
  std::string Uri_full(std::string_view api_name) const;
  // Uri_full with "?$filter=system_modified_at%20gt%20<UTC time to the second>Z".
  std::string Uri_incremental(std::string_view api_name, const Timestamp& prior_modified_at) const;

  // The page at `uri`, fetched and cleaned; errors of the fetch are wrapped with the URI, an
  // error of the clean-up is the JSON reader's own.
  Result<std::string> Fetch_clean_json_data(const Context& ctx, const std::string& uri);
  // The same, received and cleaned in `page`'s memory, which the caller reuses from page to page;
  // the cleaned page has the JSON parser's padding as spare capacity.
  Status Fetch_clean_json_data(const Context& ctx, const std::string& uri, std::string& page);
  // The page's body as received, in `page`'s memory with the JSON parser's padding as spare
  // capacity, for a reader that applies the clean-up's rules itself; errors as
  // Fetch_clean_json_data gives those of the fetch.
  Status fetch_page(const Context& ctx, const std::string& uri, std::string& page);
  // The page's body handed to `sink` as it arrives: only a 200 reply's body, and from one
  // attempt only (a 200 is never retried); errors as fetch_page gives them.
  Status fetch_page(const Context& ctx, const std::string& uri, const http::Body_sink& sink);
  // The page's body as received, after at most 6 attempts, received into `buffer`'s memory.
  Result<std::string> Fetch_data(const Context& ctx, const std::string& uri, std::string buffer = {});

  // Connections the web client has opened so far.
  long connections_opened() const;

  // The wait before attempt `attempt` (1 to 5): 3 s doubled for each attempt after the first.
  std::chrono::milliseconds backoff_before_attempt(int attempt) const {
    return backoff_base_ * (1 << (attempt - 1));
  }

  // Tests only: the first wait between attempts (3 s; each later wait doubles it).
  void set_backoff_base_for_testing(std::chrono::milliseconds base) { backoff_base_ = base; }

 private:
  Status check_request_target(const std::string& uri) const;
  // Fetch_data, the body of a 200 reply going to `sink` when one is given.
  Result<std::string> fetch(const Context& ctx, const std::string& uri, std::string buffer,
                            const http::Body_sink* sink);

  std::shared_ptr<Ms_client> ms_client_;
  std::unique_ptr<http::Client> client_;
  std::chrono::milliseconds backoff_base_{3000};
};

}  // namespace bc2pg
