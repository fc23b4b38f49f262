/*
 * Turns the command-line arguments into one performed action. It parses the options, loads the
 * decrypted configuration unless the action is vlot, then either writes the encrypted env file or
 * builds the loader, then the fetcher, then the conductor, and hands the action to the conductor.
 * Credentials and the connection string come from Must_decrypt_vlot_prop, while host URLs come
 * only from the process environment. Each builder returns the first failure it meets, so nothing
 * after it is built.
 */
#include "app/app.hpp"

#include <cstdlib>

#include "config/env.hpp"
#include "config/load_config.hpp"
#include "config/rt_config.hpp"
#include "platform/log.hpp"
#include "vlot/secure_filer.hpp"

namespace bc2pg {

namespace {

// The sync actions and "profile": the conductor performs them to their end; failed tables are
// reported in the log and the load ledger only.
Status perform_with_conductor(const Rt_config& rt_config) {
  Context ctx = Context::background();
  auto conductor = New_conductor(ctx, rt_config);
  if (!conductor) return fail(conductor.error());
  (void)(*conductor)->Perform_action(ctx);
  (*conductor)->Close();
  return {};
}

// The operator's value of a host variable, else the default. Read from the process environment
// only: the env file may not name a host that would receive the secret or the token.
std::string host_from_environment(const char* key, const char* default_url) {
  const char* value = std::getenv(key);
  // An empty value counts as unset: MS_AUTHORITY_URL="" gives the default authority.
  return value != nullptr && *value != '\0' ? value : default_url;
}

std::string authority_url() {
  return host_from_environment("MS_AUTHORITY_URL", Ms_client::default_authority_url);
}

void write_encrypted_env_file(const Rt_config& rt_config) {
  Env_filepaths paths = Determine_env_file(rt_config.Environment);
  // A failure here is only logged; run still returns success for the vlot action.
  if (auto created = Create_vlot(paths.Env_filepath, paths.Vlot_filepath); !created) {
    log::error("Error creating .vlot file", {{"error", created.error()}});
    return;
  }
  log::info("Created .vlot file successfully");
}

}  // namespace

Result<Uid> Must_decrypt_vlot_uid(const std::string& key) {
  auto value = Must_decrypt_vlot_prop(key);
  if (!value) return fail(value.error());
  // New_uid returns the Uid together with a validity flag; the message reports only the length,
  // for example "(35 bytes, 36 expected)".
  auto [uid, valid] = New_uid(std::move(*value));
  // The decrypted text is withheld: it came from an encrypted value.
  if (!valid)
    return fail(Error::of_kind(Error_kind::setting, "invalid UID: (" + std::to_string(uid.Value().size()) +
                                                        " bytes, 36 expected) for key: " + key));
  return uid;
}

Result<Ms_client_config> New_ms_client_config() {
  Ms_client_config config;
  // Tenant, then client, then secret; the first value that fails to decrypt or validate stops the
  // rest.
  auto tenant = Must_decrypt_vlot_uid("MS_TENANT_UID");
  if (!tenant) return fail(tenant.error());
  config.Tenant_uid = std::move(*tenant);
  auto client = Must_decrypt_vlot_uid("MS_CLIENT_UID");
  if (!client) return fail(client.error());
  config.Client_uid = std::move(*client);
  auto secret = Must_decrypt_vlot_prop("MS_CLIENT_SECRET");
  if (!secret) return fail(secret.error());
  config.Client_secret = std::move(*secret);
  return config;
}

Result<std::shared_ptr<Ms_client>> New_ms_client(const std::string& usage) {
  auto config = New_ms_client_config();
  if (!config) return fail(config.error());
  // Decrypts the credentials again on every call, unlike the holders made through Load_config
  // below.
  return std::make_shared<Ms_client>(std::move(*config), usage, authority_url());
}

Result<Config> Load_config(const std::string& filepath_override) {
  // The holders of the record share one decryption of the credentials and one reading of the host.
  std::optional<std::pair<Ms_client_config, std::string>> shared;
  return Load_config(filepath_override,
                     [&shared](const std::string& usage) -> Result<std::shared_ptr<Ms_client>> {
                       // Filled on the first successful call only; a failed decryption leaves it
                       // empty, so a later call tries again.
                       if (!shared) {
                         auto config = New_ms_client_config();
                         if (!config) return fail(config.error());
                         shared.emplace(std::move(*config), authority_url());
                       }
                       // Every holder gets the same credentials and host and differs only in its
                       // usage.
                       return std::make_shared<Ms_client>(shared->first, usage, shared->second);
                     });
}

Result<Config> load_environment_config(const std::string& environment) {
  Env_filepaths paths = Determine_env_file(environment);
  auto config = Load_config(paths.Vlot_filepath);
  if (!config) return fail(config.error());
  log::info("Loaded config successfully", {{"config", paths.Vlot_filepath}});
  return config;
}

Result<Command_prompt> New_rt_config_from_command_prompt(const std::vector<std::string>& args) {
  Options options = Runtime_options();
  auto parsed = options.Parse(args);
  if (!parsed) return fail(parsed.error());
  // The parser stopped without a hard error: its validation errors go back with no run
  // configuration, and run logs them.
  if (!*parsed) return Command_prompt{std::nullopt, options.Errors()};
  options.Log_values();

  Rt_config rt;
  std::string load_scope = options.Get_value("load_scope");
  rt.Copier_names = split_copier_names(options.Get_value("copiers"));
  rt.Environment = options.Get_value("env");
  // The action is known before any configuration is read, so vlot can skip loading an encrypted
  // file that may not exist yet.
  rt.Action = parse_action(options.Get_value("action"));
  // Writing the encrypted env file must not need one already: a new installation has none yet.
  if (rt.Action.kind != Run_action::Kind::vlot) {
    auto config = load_environment_config(rt.Environment);
    if (!config) return fail(config.error());
    rt.config = std::move(*config);
  }
  rt.Load_scope = String_to_load_scope(load_scope);
  rt.Restart_at = options.Get_value("restart_at");
  rt.Parent_load_id = options.Get_int_value("parent_load_id");
  return Command_prompt{std::move(rt), {}};
}

Result<Loader> New_loader(const Context& ctx) {
  auto conn_str = Must_decrypt_vlot_prop("PG_CONN_STR");
  if (!conn_str) return fail(conn_str.error());
  auto loader = new_loader_from_conn_str(ctx, *conn_str);
  // The wrapped error keeps the pool's own error and is given kind setting, which the header ties
  // to the exit status.
  if (!loader)
    return fail(Error::wrap("Failed to create connection pool: " + loader.error().message(), loader.error())
                    .in_kind(Error_kind::setting));
  return loader;
}

Result<std::unique_ptr<Bc_fetcher>> New_bc_fetcher(const Config& conf) {
  // Checked before anything is decrypted, so a configuration without a BC holder costs no
  // decryption.
  if (!conf.Bc_ms_client)
    return fail(
        Error::of_kind(Error_kind::setting, "the configuration holds no token holder for the BC API"));
  auto environment = Must_decrypt_vlot_prop("S_BC_ENVIRONMENT");
  if (!environment) return fail(environment.error());
  auto company_uid = Must_decrypt_vlot_prop("S_BC_COMPANY_UID");
  if (!company_uid) return fail(company_uid.error());
  // The tenant passed to the fetcher is read from the token holder itself, so both use the same
  // tenant.
  return std::make_unique<Bc_fetcher>(conf.Bc_ms_client, conf.Context_timeout, conf.Max_fetch_size,
                                      host_from_environment("BC_API_URL", Bc_fetcher::default_api_url),
                                      conf.Bc_ms_client->Tenant_uid().Value(), std::move(*environment),
                                      std::move(*company_uid));
}

Result<std::unique_ptr<Conductor>> New_conductor(const Context& ctx, const Rt_config& conf) {
  auto loader = New_loader(ctx);
  if (!loader) return fail(loader.error());
  auto fetcher = New_bc_fetcher(conf.config);
  if (!fetcher) return fail(fetcher.error());
  // Both parts are moved into the conductor, which owns them from here on.
  return std::make_unique<Conductor>(std::make_unique<Loader>(std::move(*loader)), std::move(*fetcher), conf);
}

Status run(const std::vector<std::string>& args) {
  auto prompt = New_rt_config_from_command_prompt(args);
  if (!prompt) return fail(prompt.error());
  auto& [rt_config, errors] = *prompt;
  // Option errors are logged and the run ends with success.
  if (!errors.empty()) {
    for (const Error& e : errors) log::error("Error parsing runtime options", {{"error", e}});
    return {};
  }
  // No run configuration and no errors also ends the run with success, doing nothing.
  if (!rt_config) return {};

  const Run_action& action = rt_config->Action;
  switch (action.kind) {
    case Run_action::Kind::sync_one_at_a_time:
    case Run_action::Kind::sync_concurrent:
    case Run_action::Kind::sync_concurrent_with_retry:
    case Run_action::Kind::sync_concurrent_minimal:
    case Run_action::Kind::other_sync:  // the conductor refuses it
    case Run_action::Kind::profile:
      return perform_with_conductor(*rt_config);
    case Run_action::Kind::vlot:
      write_encrypted_env_file(*rt_config);
      // Its failure is logged inside write_encrypted_env_file, so vlot always ends with success.
      break;
    case Run_action::Kind::other:
      log::error("Unhandled action", {{"action", action.name}});
      break;
  }
  return {};
}

}  // namespace bc2pg
