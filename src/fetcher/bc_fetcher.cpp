/*
 * Builds the company's base URI once, then fetches pages from it, each attempt with a fresh bearer
 * token and fresh headers. Transport failures, token failures and retried statuses are tried
 * again, up to max_attempts times, with growing waits between attempts. A 200 reply's body is
 * returned, or is handed to a sink as it arrives. The fetch_page overloads wrap errors with the
 * URI and leave page_padding as spare capacity; Fetch_clean_json_data then cleans that page in
 * place. check_request_target runs on every attempt before anything is sent.
 */
#include "fetcher/bc_fetcher.hpp"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <string_view>

#include "http/http.hpp"
#include "identity/ms_client.hpp"
#include "platform/utf8.hpp"

namespace bc2pg {

namespace {

// Six attempts in all, so five waits come between them; with the 3000 ms base these are 3, 6, 12,
// 24 and 48 s.
constexpr int max_attempts = 6;

// Only blanks are encoded, so "system_modified_at gt T" becomes "system_modified_at%20gt%20T". The
// extra 8 reserved bytes cover the two blanks of the filter, each of which grows by 2.
std::string replace_blanks(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == ' ')
      out += "%20";
    else
      out += c;
  }
  return out;
}

// A reply body in an error text, which goes to the log and the ledger: at most
// error_body_limit bytes of it, marked when cut, and valid UTF-8 (NUL and bytes that are no
// UTF-8 replaced by U+FFFD), since the ledger refuses a text that is not.
constexpr size_t error_body_limit = 4096;

std::string body_for_error(std::string_view body) {
  std::string out;
  out.reserve(std::min(body.size(), error_body_limit) + 64);
  size_t i = 0;
  // The limit is checked before each piece, so out can run past error_body_limit by one sequence
  // or one 3-byte replacement.
  while (i < body.size() && out.size() < error_body_limit) {
    // A length of 0 marks a byte that starts no valid sequence; only that one byte is replaced,
    // and the next byte is tried as a new start.
    size_t n = utf8::sequence_length(body, i);
    if (n == 0 || body[i] == '\0') {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    out.append(body.substr(i, n));
    i += n;
  }
  // i counts body bytes consumed, not output bytes; a 10000-byte body cut at i = 4096 ends in "...
  // (cut: 4096 of 10000 bytes shown)".
  if (i < body.size()) out += fmt::format("... (cut: {} of {} bytes shown)", i, body.size());
  return out;
}

// 4xx replies are final except 408 and 429; everything else that is not 200 is retried. For
// example, 404 gives false while 429 and 503 give true.
bool is_retried_status(long status) {
  if (status == 200) return false;
  return !(status >= 400 && status <= 499 && status != 408 && status != 429);
}

}  // namespace

Bc_fetcher::Bc_fetcher(std::shared_ptr<Ms_client> client, std::chrono::seconds context_timeout,
                       int64_t max_fetch_size, std::string api_url, std::string tenant_uid,
                       std::string environment, std::string company_uid)
    : Context_timeout(context_timeout), Max_fetch_size(max_fetch_size), ms_client_(std::move(client)) {
  http::Client_settings settings;
  // One whole request, body included, gets Context_timeout, given to the client in milliseconds.
  settings.request_timeout = std::chrono::duration_cast<std::chrono::milliseconds>(Context_timeout);
  client_ = std::make_unique<http::Client>(settings);
  while (!api_url.empty() && api_url.back() == '/') api_url.pop_back();
  Base_uri = fmt::format("{}/v2.0/{}/{}/api/kelvora/custom/v1.0/companies({})/", api_url, tenant_uid,
                         environment, company_uid);
}

Bc_fetcher::~Bc_fetcher() = default;

long Bc_fetcher::connections_opened() const { return client_->connections_opened(); }

std::string Bc_fetcher::Uri_full(std::string_view api_name) const { return Base_uri + std::string(api_name); }

std::string Bc_fetcher::Uri_incremental(std::string_view api_name, const Timestamp& prior_modified_at) const {
  // The time is in UTC to the second; replace_blanks encodes only the blanks, so characters such
  // as ':' stay as they are.
  std::string filter = "system_modified_at gt " + prior_modified_at.rfc3339_utc_seconds();
  return Uri_full(api_name) + "?$filter=" + replace_blanks(filter);
}

// The bearer token goes only to the API itself, and only encrypted unless the API runs on
// this machine: a link elsewhere is refused rather than sent the token.
Status Bc_fetcher::check_request_target(const std::string& uri) const {
  auto target = http::parse_uri(uri);
  if (!target) return fail(target.error());
  auto base = http::parse_uri(Base_uri);
  if (!base) return fail(fmt::format("the API base URI cannot be used: {}", base.error().message()));
  if (base->scheme != "https" && !http::is_loopback_host(base->host))
    return fail(fmt::format("the API URL must use https unless its host is a loopback address, not {}://{}",
                            base->scheme, base->host));
  // Scheme and port must match exactly, while the host is compared without regard to case.
  if (target->scheme != base->scheme || strcasecmp(target->host.c_str(), base->host.c_str()) != 0 ||
      target->port != base->port)
    return fail(fmt::format(
        "refusing to send the API token to host {} (link {}://{}:{}); the API is at {}://{}:{}", target->host,
        target->scheme, target->host, target->port, base->scheme, base->host, base->port));
  return {};
}

Result<std::string> Bc_fetcher::Fetch_data(const Context& ctx, const std::string& uri, std::string buffer) {
  return fetch(ctx, uri, std::move(buffer), nullptr);
}

Result<std::string> Bc_fetcher::fetch(const Context& ctx, const std::string& uri, std::string buffer,
                                      const http::Body_sink* sink) {
  http::Headers headers;
  // The last attempt's failure says how many attempts were made.
  auto after_attempts = [&](std::string_view what, const Error& cause) {
    return fail(Error::wrap(
        fmt::format("failed to {} after {} attempts: {}", what, max_attempts, cause.message()), cause));
  };
  for (int attempt = 0; attempt < max_attempts; ++attempt) {
    bool last = attempt == max_attempts - 1;
    if (attempt > 0) {
      // A failed sleep, such as one ended by the context, ends the fetch at once without trying
      // again.
      if (auto e = ctx.sleep(backoff_before_attempt(attempt))) return fail(*e);
    }
    // A token is asked for on every attempt, so a failed acquisition is retried like a failed
    // request.
    auto token = ms_client_->Acquire_token();
    if (!token) {
      if (last) return after_attempts("acquire token", token.error());
      continue;
    }
    // The target does not change between attempts, so a refusal is returned at once rather than
    // retried.
    if (auto ok = check_request_target(uri); !ok)
      return fail(Error::wrap("failed to create request: " + ok.error().message(), ok.error()));

    // The header list is reused across attempts, so it is cleared before it is filled again.
    headers.clear();
    headers.emplace_back("Authorization", "Bearer " + *token);
    headers.emplace_back("Content-Type", "application/json");
    headers.emplace_back("Connection", "keep-alive");
    if (Max_fetch_size > 0)
      headers.emplace_back("Prefer", fmt::format("odata.maxpagesize={}", Max_fetch_size));

    // A failed attempt leaves the memory in `buffer`, and a retried reply's body is put back
    // there, so that every attempt receives into the same memory.
    auto response = sink ? client_->get(ctx, uri, headers, buffer, *sink)
                         : client_->get(ctx, uri, headers, buffer, page_padding);
    if (!response) {
      if (last) return after_attempts("execute request", response.error());
      continue;
    }
    long status = response->status;
    if (status == 200) {
      // A 200 whose body failed to arrive whole is an error without a retry.
      if (response->body_error) return fail(*response->body_error);
      return std::move(response->body);
    }
    if (!is_retried_status(status))
      return fail(fmt::format("api request failed with status: {} for uri: {}, body: {}", status, uri,
                              body_for_error(response->body)));
    if (last)
      return fail(fmt::format("api request failed with status: {} after {} attempts for uri: {}, body: {}",
                              status, max_attempts, uri, body_for_error(response->body)));
    // The retried reply's body memory becomes the next attempt's buffer.
    buffer = std::move(response->body);
  }
  return fail("unreachable");  // every path of the last attempt returns
}

Status Bc_fetcher::fetch_page(const Context& ctx, const std::string& uri, std::string& page) {
  auto body = Fetch_data(ctx, uri, std::move(page));
  if (!body)
    return fail(Error::wrap(fmt::format("failed to fetch data from uri {}: {}", uri, body.error().message()),
                            body.error()));
  page = std::move(*body);
  // Keeps at least page_padding bytes of spare capacity past the body, which the JSON parser reads
  // beyond the end.
  if (page.capacity() - page.size() < page_padding) page.reserve(page.size() + page_padding);
  return {};
}

Status Bc_fetcher::fetch_page(const Context& ctx, const std::string& uri, const http::Body_sink& sink) {
  // With a sink the body never lands in a buffer, so an empty one is passed and the result is
  // dropped.
  auto body = fetch(ctx, uri, {}, &sink);
  if (!body)
    return fail(Error::wrap(fmt::format("failed to fetch data from uri {}: {}", uri, body.error().message()),
                            body.error()));
  return {};
}

Status Bc_fetcher::Fetch_clean_json_data(const Context& ctx, const std::string& uri, std::string& page) {
  // The cleaned page is written back into the same string that received it.
  if (auto st = fetch_page(ctx, uri, page); !st) return st;
  return clean_page_reusing_buffer(page);
}

Result<std::string> Bc_fetcher::Fetch_clean_json_data(const Context& ctx, const std::string& uri) {
  std::string page;
  if (auto st = Fetch_clean_json_data(ctx, uri, page); !st) return fail(st.error());
  return page;
}

}  // namespace bc2pg
