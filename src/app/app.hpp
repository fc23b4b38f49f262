// The composition root: from the command line and the encrypted env file it builds the run's
// configuration, token holders, pool, ledger, fetcher and conductor, and performs the run's one
// action. The only reader of the decrypted configuration values and of the host variables. Runs
// on the main thread; what cannot be built is returned with the kind that decides the exit status.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conductor/conductor.hpp"
#include "config/config.hpp"
#include "fetcher/bc_fetcher.hpp"
#include "identity/ms_client.hpp"
#include "identity/uid.hpp"
#include "ledger/loader.hpp"
#include "platform/context.hpp"
#include "platform/error.hpp"

namespace bc2pg {

// The decrypted value of `key` as a Uid; "invalid UID: (<n> bytes, 36 expected) for key: <key>"
// (kind setting) when it is not exactly 36 bytes long.
Result<Uid> Must_decrypt_vlot_uid(const std::string& key);
// The decrypted MS_TENANT_UID, MS_CLIENT_UID (36 bytes each) and MS_CLIENT_SECRET.
Result<Ms_client_config> New_ms_client_config();
// A token holder for `usage` from freshly decrypted credentials, at the authority of
// MS_AUTHORITY_URL (else the default).
Result<std::shared_ptr<Ms_client>> New_ms_client(const std::string& usage);

// Load_config of `filepath_override`, its token holders made as New_ms_client makes one, from one
// decryption of the credentials.
Result<Config> Load_config(const std::string& filepath_override);
// Load_config of the environment's encrypted env file; logs "Loaded config successfully".
Result<Config> load_environment_config(const std::string& environment);

// The run configuration and the options' validation errors; no run configuration when an
// option failed.
using Command_prompt = std::pair<std::optional<Rt_config>, Errors>;
// Parses `args` (those after the program's name) and, unless the action is "vlot", loads the
// configuration. Fails when the parser or the configuration ends the run.
Result<Command_prompt> New_rt_config_from_command_prompt(const std::vector<std::string>& args);

// The Loader of the run, over the pool of the decrypted PG_CONN_STR; a string that cannot be
// parsed gives "Failed to create connection pool: <reason>" (kind setting).
Result<Loader> New_loader(const Context& ctx);
// The fetcher for the run: conf's "bc" token holder and its tenant, the decrypted S_BC_ENVIRONMENT
// and S_BC_COMPANY_UID, the host of BC_API_URL (else the default), and conf's request limit and
// page size.
Result<std::unique_ptr<Bc_fetcher>> New_bc_fetcher(const Config& conf);
// The loader, then the fetcher, then the conductor over both.
Result<std::unique_ptr<Conductor>> New_conductor(const Context& ctx, const Rt_config& conf);

// Builds the run configuration from `args` and performs its action. Failed tables, option
// errors and a failed "vlot" are logged and are no error; the error is what ended the run early.
Status run(const std::vector<std::string>& args);

}  // namespace bc2pg
