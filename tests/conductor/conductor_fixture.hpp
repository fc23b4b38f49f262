// The set-up shared by the in-process conductor tests: the real loader, fetcher and table
// copiers against a test BC server, with the run's log captured. Used from one test at a time.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "conductor/conductor.hpp"
#include "conductor/harness.hpp"
#include "identity/ms_client.hpp"
#include "identity/uid.hpp"
#include "platform/log.hpp"
#include "support/bc_test_server.hpp"

namespace bc2pg::testing {

// Rows 1..count of a gl_entry page, each with its own entry number and system id.
inline std::vector<std::string> entry_rows(int count) {
  std::vector<std::string> rows;
  for (int i = 1; i <= count; ++i)
    rows.push_back(fmt::format(
        R"({{"system_id":"id-{0}","entry_no":{0},"system_modified_at":"2024-01-01T00:00:{1:02}Z"}})", i,
        i % 60));
  return rows;
}

// A conductor whose loader connects with `conn_str` (its pool set up with `pool_settings` besides
// what the ledger fixes) and whose fetcher reads `server`, retrying without the real back-off.
inline std::unique_ptr<Conductor> new_test_conductor(const Bc_test_server& server,
                                                     const std::string& conn_str, const Rt_config& conf,
                                                     pg::Pool_settings pool_settings = {}) {
  using namespace std::chrono_literals;
  auto loader = new_loader_from_conn_str(Context::background(), conn_str, pool_settings);
  EXPECT_TRUE(loader.has_value());
  if (!loader) return nullptr;
  const auto& o = server.options();
  auto ms = std::make_shared<Ms_client>(
      Ms_client_config{New_uid(o.tenant).first, New_uid(o.client_id).first, o.client_secret}, "bc",
      server.url());
  auto fetcher = std::make_unique<Bc_fetcher>(ms, 30s, 100, server.url(), o.tenant, o.environment, o.company);
  fetcher->set_backoff_base_for_testing(1ms);
  return std::make_unique<Conductor>(std::make_unique<Loader>(std::move(*loader)), std::move(fetcher), conf);
}

// Points the program's two hosts at `server`.
inline void use_server(const Bc_test_server& server) {
  setenv("BC_API_URL", server.url().c_str(), 1);
  setenv("MS_AUTHORITY_URL", server.url().c_str(), 1);
}

class Conductor_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace std::chrono_literals;
    use_server(server);
    log::set_sink_for_tests([this](std::string_view line) {
      std::lock_guard lock(log_mu);
      log_text += line;
    });
    conf.Action = parse_action("sync_concurrent");
    conf.Load_scope = Load_Scope::LOAD_SCOPE_FULL;
    conf.config.Single_process_timeout = 60s;
    conf.config.Retry_delay = 0s;
    conf.config.Max_concurrent = 1;
  }
  void TearDown() override { log::set_sink_for_tests(nullptr); }

  std::string log() {
    std::lock_guard lock(log_mu);
    return log_text;
  }
  int count_in_log(const std::string& text) { return testing::count_in_log(log(), text); }

  Bc_test_server server;
  Rt_config conf;
  std::mutex log_mu;
  std::string log_text;
};

}  // namespace bc2pg::testing
