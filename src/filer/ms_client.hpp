// The identity token holder: obtains an access token for one resource (usage) by the
// client-credentials grant and reuses it while it is recent. One holder per usage per run;
// Acquire_token may be called from several threads at once.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "config/uid.hpp"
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

// Decrypts MS_TENANT_UID, MS_CLIENT_UID (36 bytes each) and MS_CLIENT_SECRET; stops the run on
// failure.
Ms_client_config New_ms_client_config();

class Ms_client {
 public:
  using Clock_function = std::function<std::chrono::system_clock::time_point()>;

  // `usage` picks the scope: "bc", "pbi", anything else the Graph scope.
  Ms_client(Ms_client_config config, const std::string& usage);
  ~Ms_client();
  Ms_client(const Ms_client&) = delete;
  Ms_client& operator=(const Ms_client&) = delete;

  // A recent token (issued less than 300 s ago) or a new one from the identity platform.
  Result<std::string> Acquire_token();
  // True when a token is held and was issued less than 300 s before now.
  bool Is_token_recent() const;

  // The credentials' tenant id (the BC API base URI names it) and client id.
  const Uid& Tenant_uid() const { return config_.Tenant_uid; }
  const Uid& Client_uid() const { return config_.Client_uid; }
  // The scope requested for this holder's usage.
  const std::string& Scope() const { return scope_; }

  // For tests only, before the first call: replaces the clock that dates tokens.
  void Set_clock_for_testing(Clock_function now);

 private:
  bool is_token_recent_locked(std::chrono::system_clock::time_point now) const;
  Result<std::string> request_token();
  std::chrono::system_clock::time_point now() const;

  Ms_client_config config_;
  std::string usage_;
  std::string scope_;
  std::unique_ptr<http::Client> http_;
  Clock_function clock_;

  std::string authority_url_;
  std::once_flag http_once_;

  // Guards token_, issued_at_ and is_valid_ only; the token request runs outside the lock.
  // Invariant: is_valid_ implies token_ is not empty and issued_at_ is when it was obtained.
  mutable std::mutex mutex_;
  std::string token_;
  std::chrono::system_clock::time_point issued_at_{};
  bool is_valid_ = false;
};

// A holder for `usage` built from New_ms_client_config().
std::shared_ptr<Ms_client> New_ms_client(const std::string& usage);

}  // namespace bc2pg
