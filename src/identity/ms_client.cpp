/*
 * Obtains an access token by the OAuth 2.0 client-credentials grant and keeps the latest one under
 * a mutex. Acquire_token first checks the held token under the lock. When that token is not
 * recent, request_token runs outside the lock: it builds the tenant's token endpoint from the
 * authority URL, makes the shared HTTP client on first use, posts the form and reads the JSON
 * reply. A success is stored with its steady issue time and its wall-clock date, while a failure
 * leaves the held token as it was.
 */
#include "identity/ms_client.hpp"

#include <simdjson.h>

#include "http/http.hpp"
#include "platform/context.hpp"

namespace bc2pg {

namespace {

// A stored token stays recent for 300 s on the steady clock: one stored at T is recent at T+299 s
// and not at T+300 s.
constexpr auto recent_for = std::chrono::seconds(300);
constexpr auto token_request_limit = std::chrono::seconds(60);

// Any usage other than "bc" and "pbi", the empty one included, gets the last scope.
std::string scope_for(const std::string& usage) {
  if (usage == "bc") return "https://api.businesscentral.dynamics.com/.default";
  if (usage == "pbi") return "https://analysis.windows.net/powerbi/api/.default";
  return "https://graph.microsoft.com/.default";
}

bool is_unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The tenant goes into the URL path; escaping keeps any byte of it from changing the address.
std::string escape_path_segment(const std::string& text) {
  // Each byte outside the unreserved set becomes "%" plus two upper-case hex digits, high nibble
  // first, so "/" (0x2F) becomes "%2F" and the tenant stays a single path segment.
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char byte : text) {
    auto c = static_cast<unsigned char>(byte);
    if (is_unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// The token endpoint of the tenant at the authority, or why the authority cannot be used.
Result<std::string> token_endpoint(std::string authority, const std::string& tenant) {
  while (!authority.empty() && authority.back() == '/') authority.pop_back();
  std::string rest;
  bool secure = false;
  if (authority.starts_with("https://")) {
    secure = true;
    rest = authority.substr(8);
  } else if (authority.starts_with("http://")) {
    rest = authority.substr(7);
  } else {
    return fail("authority URL must begin with https://");
  }
  // The host and port are the text before the first "/", "?" or "#". A path after the host stays
  // in the authority and ends up before the tenant in the endpoint.
  std::string host_and_port = rest.substr(0, rest.find_first_of("/?#"));
  if (host_and_port.empty()) return fail("authority URL has no host");
  if (host_and_port.find('@') != std::string::npos)
    return fail("authority URL must not hold user information");
  if (rest.find_first_of("?#") != std::string::npos)
    return fail("authority URL must not hold a query or fragment");
  std::string host;
  if (host_and_port.starts_with("[")) {
    host = host_and_port.substr(0, host_and_port.find(']') + 1);
  } else {
    host = host_and_port.substr(0, host_and_port.find(':'));
  }
  // The request carries the client secret: unencrypted only to this machine.
  if (!secure && !http::is_loopback_host(host))
    return fail("authority URL must use https unless its host is a loopback address");
  return authority + "/" + escape_path_segment(tenant) + "/oauth2/v2.0/token";
}

// Puts "[redacted]" in place of the client secret in a text about to be returned. An empty secret
// is passed over, since find("") matches at every position.
std::string without_secret(std::string text, const std::string& secret) {
  if (secret.empty()) return text;
  for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
    text.replace(at, secret.size(), "[redacted]");
  return text;
}

// Yields the empty string when the member is missing or is not a string, so callers cannot tell a
// missing member from an empty one.
std::string string_member(simdjson::dom::element& reply, const char* name) {
  std::string_view value;
  if (reply[name].get(value) == simdjson::SUCCESS) return std::string(value);
  return "";
}

}  // namespace

Ms_client::Ms_client(Ms_client_config config, const std::string& usage, std::string authority_url)
    : config_(std::move(config)),
      usage_(usage),
      scope_(scope_for(usage)),
      clock_([] { return std::chrono::steady_clock::now(); }),
      wall_clock_([] { return std::chrono::system_clock::now(); }),
      authority_url_(std::move(authority_url)) {}

Ms_client::~Ms_client() = default;

void Ms_client::set_clock_for_testing(Clock_function now, Wall_clock_function wall_now) {
  clock_ = std::move(now);
  if (wall_now) wall_clock_ = std::move(wall_now);
}

std::chrono::steady_clock::time_point Ms_client::now() const { return clock_(); }

std::chrono::system_clock::time_point Ms_client::Auth_At() const {
  std::lock_guard lock(mutex_);
  return auth_at_;
}

bool Ms_client::is_token_recent_locked(std::chrono::steady_clock::time_point now) const {
  return is_valid_ && now < issued_at_ + recent_for;
}

bool Ms_client::Is_token_recent() const {
  std::lock_guard lock(mutex_);
  return is_token_recent_locked(now());
}

// The lock is dropped during the request. Callers that find no recent token at the same time each
// send their own request and each store their result, so the last one to finish leaves its token
// held.
Result<std::string> Ms_client::Acquire_token() {
  {
    std::lock_guard lock(mutex_);
    if (is_token_recent_locked(now())) return token_;
  }
  auto token = request_token();
  if (!token) return fail(token.error());
  std::lock_guard lock(mutex_);
  token_ = *token;
  // The issue time is read after the reply arrives, so the 300 s of recency count from the token's
  // arrival, not from when it was asked for.
  issued_at_ = now();
  auth_at_ = wall_clock_();
  is_valid_ = true;
  return std::move(*token);
}

Result<std::string> Ms_client::request_token() {
  if (config_.Client_secret.empty())
    return fail("failed to create credential from secret: secret can't be empty string");
  auto endpoint = token_endpoint(authority_url_, config_.Tenant_uid.Value());
  if (!endpoint) return fail("failed to create confidential client: " + endpoint.error().message());
  // The HTTP client is made once, by whichever thread comes first, and is shared by later
  // requests. Its only setting changed from the defaults is the 60 s request limit, the one bound
  // on a request sent under the background context.
  std::call_once(http_once_, [this] {
    http::Client_settings settings;
    settings.request_timeout = token_request_limit;
    http_ = std::make_unique<http::Client>(settings);
  });

  const std::string grant_failed = "failed to acquire token using silent(existing) and by credential: ";
  auto response = http_->post_form(Context::background(), *endpoint, {{"Accept", "application/json"}},
                                   {{"client_id", config_.Client_uid.Value()},
                                    {"client_secret", config_.Client_secret},
                                    {"scope", scope_},
                                    {"grant_type", "client_credentials"}});
  if (!response)
    return fail(grant_failed + without_secret(response.error().message(), config_.Client_secret));

  // The body is parsed whatever the status, because an error reply's error and error_description
  // members make up the failure text.
  simdjson::dom::parser parser;
  simdjson::dom::element reply;
  bool is_json = parser.parse(response->body).get(reply) == simdjson::SUCCESS && reply.is_object();
  // Example: status 401 with {"error":"invalid_client","error_description":"bad"} gives "token
  // request failed with status 401: invalid_client: bad". A body that is not a JSON object gives
  // only the status part.
  if (response->status != 200) {
    std::string reason = "token request failed with status " + std::to_string(response->status);
    if (is_json) {
      std::string code = string_member(reply, "error");
      std::string description = string_member(reply, "error_description");
      if (!code.empty()) reason += ": " + code;
      if (!description.empty()) reason += ": " + description;
    }
    return fail(grant_failed + without_secret(reason, config_.Client_secret));
  }
  if (!is_json) return fail(grant_failed + "token reply is not a JSON object");

  std::string access_token = string_member(reply, "access_token");
  if (access_token.empty()) {
    int64_t expires_in = 0;
    if (reply["expires_in"].get(expires_in) != simdjson::SUCCESS) expires_in = 0;
    return fail("no access token found in result: {token_type: " +
                without_secret(string_member(reply, "token_type"), config_.Client_secret) +
                ", expires_in: " + std::to_string(expires_in) + "}");
  }
  return access_token;
}

}  // namespace bc2pg
