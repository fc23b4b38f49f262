// The identity token holder: obtains an access token for one resource (usage) by the
// client-credentials grant and reuses it while it is recent. One holder per usage per run;
// Acquire_token may be called from several threads at once.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "identity/uid.hpp"
#include "platform/error.hpp"

namespace bc2pg {

namespace http {
class Client;
}

struct Ms_client_config {
  Uid Tenant_uid;
  Uid Client_uid;
  std::string Client_secret;
};

class Ms_client {
 public:
  // Tokens age on a steady clock, which no step of the wall clock moves; the wall clock only
  // dates them (Auth_At).
  using Clock_function = std::function<std::chrono::steady_clock::time_point()>;
  using Wall_clock_function = std::function<std::chrono::system_clock::time_point()>;

  // The identity platform's host when the operator names none.
  static constexpr const char* default_authority_url = "https://login.microsoftonline.com";

  // `usage` picks the scope: "bc", "pbi", anything else the Graph scope. `authority_url` is the
  // identity platform's host; one that may not carry the secret fails each Acquire_token.
  Ms_client(Ms_client_config config, const std::string& usage, std::string authority_url);
  ~Ms_client();
  Ms_client(const Ms_client&) = delete;
  Ms_client& operator=(const Ms_client&) = delete;

  // A recent token (issued less than 300 s ago) or a new one from the identity platform.
  Result<std::string> Acquire_token();
  // True when a token is held and was issued less than 300 s before now.
  bool Is_token_recent() const;
  // When the held token was obtained, on the wall clock; the epoch before the first token.
  std::chrono::system_clock::time_point Auth_At() const;

  // The credentials' tenant id (the BC API base URI names it) and client id.
  const Uid& Tenant_uid() const { return config_.Tenant_uid; }
  const Uid& Client_uid() const { return config_.Client_uid; }
  // The scope requested for this holder's usage.
  const std::string& scope() const { return scope_; }

  // For tests only, before the first call: replaces the clock that ages tokens and, when given,
  // the wall clock that dates them.
  void set_clock_for_testing(Clock_function now, Wall_clock_function wall_now = nullptr);

 private:
  bool is_token_recent_locked(std::chrono::steady_clock::time_point now) const;
  Result<std::string> request_token();
  std::chrono::steady_clock::time_point now() const;

  Ms_client_config config_;
  std::string usage_;
  std::string scope_;
  std::unique_ptr<http::Client> http_;
  Clock_function clock_;
  Wall_clock_function wall_clock_;

  std::string authority_url_;
  std::once_flag http_once_;

  // Guards token_, issued_at_, auth_at_ and is_valid_ only; the token request runs outside the
  // lock. Invariant: is_valid_ implies token_ is not empty and issued_at_ (steady) and auth_at_
  // (wall) are when it was obtained.
  mutable std::mutex mutex_;
  std::string token_;
  std::chrono::steady_clock::time_point issued_at_{};
  std::chrono::system_clock::time_point auth_at_{};
  bool is_valid_ = false;
};

}  // namespace bc2pg
