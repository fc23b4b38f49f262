// The run configuration: the configuration record read from the environment (filled from the
// encrypted env file) and the run configuration built from the command line around it.
// Built once at start on the main thread; read-only afterwards, so any thread may read it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/action.hpp"
#include "options/load_scope.hpp"

namespace bc2pg {

class Ms_client;

struct Config {
  std::shared_ptr<Ms_client> Bc_ms_client;   // token holder for the BC API scope
  std::shared_ptr<Ms_client> Pbi_ms_client;  // token holder for the Power BI scope (not used further)
  int64_t Log_level = 0;                     // debug -4, info 0, warn 4, error 8
  std::string Host_ip;
  std::string Local_ip;
  std::string Grpc_port;
  int64_t Full_sync_level = 0;
  std::string Full_sync_schedule;
  int64_t Incr_sync_level = 0;
  std::string Incr_sync_schedule;
  std::chrono::seconds Context_timeout{0};         // limit of one HTTP request
  std::chrono::seconds Single_process_timeout{0};  // deadline of one table's sync
  std::chrono::seconds Retry_delay{0};             // pause before the serial retry
  int64_t Max_concurrent = 0;
  int64_t Max_fetch_size = 0;
};

struct Rt_config {
  Config config;  // embedded: Config's fields are read as config.<field>
  Run_action Action;
  std::string Environment;
  Load_Scope Load_scope = Load_Scope::LOAD_SCOPE_UNSPECIFIED;
  std::string Restart_at;
  int64_t Parent_load_id = 0;
  std::vector<std::string> Copier_names;
};

}  // namespace bc2pg
