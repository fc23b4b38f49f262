// The conductor's set-up, run modes, copier sets and end.
#include "conductor/conductor.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "bc/object_profile.hpp"
#include "conductor/copiers.hpp"
#include "pg/retry.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"
#include "platform/time.hpp"

namespace bc2pg {

namespace {

// Joins the copiers' API names with sep between them and nothing at either end: copiers a and b
// joined with ", " give "a, b". An empty list gives an empty string.
std::string join_names(const std::vector<Pg_copier_interface*>& copiers, std::string_view sep) {
  std::string out;
  for (auto* c : copiers) {
    if (!out.empty()) out += sep;
    out += c->Pg_copier_get().Api_name;
  }
  return out;
}

// A copier counts as failed exactly when its Errors list is non-empty. The retry mode relies on
// this after it clears a copier's errors and syncs it again.
bool has_failed(Pg_copier_interface& c) { return !c.Pg_copier_get().Errors.empty(); }

}  // namespace

// Max_concurrent is read from config before config is moved into Config. This works because
// members initialise in declaration order and Max_concurrent is declared before Config, so the
// read sees the unmoved value.
Conductor::Conductor(std::unique_ptr<bc2pg::Loader> loader, std::unique_ptr<Bc_fetcher> fetcher,
                     Rt_config config)
    : Loader(std::move(loader)),
      Fetcher(std::move(fetcher)),
      Max_concurrent(config.config.Max_concurrent),
      Config(std::move(config)) {}

// Preferred_load_scope is set before any copier is queued because Add_copier passes it to copiers
// that have no scope of their own.
Status Conductor::Perform_action(const Context& ctx) {
  Preferred_load_scope = Config.Load_scope;
  const Run_action& action = Config.Action;
  using Kind = Run_action::Kind;
  // An unknown sync action too queues its set, which then is not synced.
  if (action.is_sync()) {
    // Explicit copier names take precedence over the action's own set: when names are given, even
    // the minimal action queues only those names.
    if (!Config.Copier_names.empty())
      Add_specific_copiers(Config.Copier_names);
    else if (action.kind == Kind::sync_concurrent_minimal)
      Add_minimal_copiers();
    else
      Add_default_copiers();
  }

  Status result;
  // The profile branch leaves result at its default success value, so the profile action reports
  // success whatever its sync did.
  switch (action.kind) {
    case Kind::sync_one_at_a_time:
      result = Run_sync_one_at_a_time(ctx);
      break;
    case Kind::sync_concurrent:
    case Kind::sync_concurrent_minimal:
      result = Run_sync_concurrent(ctx);
      break;
    case Kind::sync_concurrent_with_retry:
      result = Run_sync_concurrent_with_retry(ctx);
      break;
    case Kind::profile:
      Run_profile(ctx);
      break;
    case Kind::vlot:
    case Kind::other_sync:
    case Kind::other:
      log::error("Invalid sync action", {{"action", action.name}});
      break;
  }
  // The run's outcome is also stated on its own line: a parent load that the ledger refused
  // would otherwise end the run without any error line.
  if (!result)
    log::error("Sync action ended with errors", {{"action", action.name}, {"error", result.error()}});
  return result;
}

// With a non-zero given id, that id is used and nothing is created. With zero or one queued
// copier, no parent load is opened and Parent_load_id keeps its value. Otherwise the ledger opens
// one. A failed connection wait or a failed ledger call returns its error, and the run mode then
// stops before any sync.
Status Conductor::setup_load(const Context& ctx, int64_t parent_load_id) {
  if (parent_load_id != 0) {
    Parent_load_id = parent_load_id;
    log::info("Using provided parent_load_id", {{"parent_load_id", Parent_load_id}});
    return {};
  }
  if (Copiers.size() <= 1) return {};
  // A database that is crowded as the run starts is waited out first, for as long as the pool
  // allows (its connects have their own limit); the parent load's call then has its own time.
  if (Loader->Db) {
    // The connection wait runs under the run's own ctx rather than the timed one, so only the
    // pool's connect limit bounds it.
    if (auto connected = Loader->Db->wait_until_connected(ctx); !connected) {
      Parent_load_id = 0;
      log::info("Setup new load for multiple copiers",
                {{"parent_load_id", Parent_load_id}, {"num_copiers", Copiers.size()}});
      return connected;
    }
  }
  // The run context has no deadline; a database that stopped answering must not hold the run.
  auto [open_ctx, release] = Context::with_timeout(ctx, ledger_write_window);
  auto id = Loader->New_parent_load(open_ctx, Preferred_load_scope);
  release();
  // On failure Parent_load_id becomes 0, so Close will not try to end a load that never opened.
  Parent_load_id = id ? *id : 0;
  log::info("Setup new load for multiple copiers",
            {{"parent_load_id", Parent_load_id}, {"num_copiers", Copiers.size()}});
  if (!id) return std::unexpected(id.error());
  return {};
}

// Drops every copier queued before the one whose API name equals restart_at: a queue of a, b, c
// with restart_at b leaves b, c. An empty or unmatched name leaves the queue whole.
void Conductor::apply_restart_at(std::string_view restart_at) {
  if (restart_at.empty()) return;
  auto it = std::find_if(Copiers.begin(), Copiers.end(),
                         [&](const Copier_ptr& c) { return c->Pg_copier_get().Api_name == restart_at; });
  if (it != Copiers.end()) Copiers.erase(Copiers.begin(), it);
}

// Unlike the concurrent modes, this mode ignores restart_at and syncs the full queue.
Status Conductor::Run_sync_one_at_a_time(const Context& ctx) {
  Preferred_load_scope = Config.Load_scope;
  if (auto st = setup_load(ctx, Config.Parent_load_id); !st) return st;
  Status synced = Sync_all_one_at_a_time(ctx);
  // Errors are logged before any return, so a run stopped by ctx still reports the tables that
  // failed earlier.
  log_copier_errors();
  log_failed_copier_names();
  // The context's error takes precedence over the failure count. Otherwise, 2 failed copiers out
  // of 5 give "2 of 5 copiers had errors".
  if (!synced) return synced;
  if (size_t failed = count_failed_copiers(); failed > 0)
    return fail(fmt::format("{} of {} copiers had errors", failed, Copiers.size()));
  log::info("Sync one at a time completed successfully", {{"num_copiers", Copiers.size()}});
  return {};
}

Status Conductor::Sync_all_one_at_a_time(const Context& ctx) {
  for (auto& copier : Copiers) {
    // The context is checked only between tables: a table already inside Sync is not cut short
    // here, but every later table is skipped.
    if (auto e = ctx.err()) return std::unexpected(*e);
    Sync(ctx, *copier);
  }
  return {};
}

Status Conductor::begin_concurrent_run(const Context& ctx) {
  Preferred_load_scope = Config.Load_scope;
  // The queue is cut before setup_load counts it, so a restart_at that leaves a single copier
  // means no parent load is opened.
  apply_restart_at(Config.Restart_at);
  return setup_load(ctx, Config.Parent_load_id);
}

Status Conductor::Run_sync_concurrent(const Context& ctx) {
  if (auto st = begin_concurrent_run(ctx); !st) return st;
  auto failed = Run_concurrent_with_cancel(ctx);
  // failed lists copiers in order of completion. Copiers the cancel left untaken are in not_synced
  // instead, and their names are logged after the failed ones.
  if (!failed.empty()) {
    log::error("Some copiers had errors during concurrent sync",
               {{"num_failed", failed.size()}, {"num_total", Copiers.size()}});
    log_failed_copier_names();
    log_not_synced_copier_names();
    return fail(fmt::format("{} of {} copiers had errors", failed.size(), Copiers.size()));
  }
  log::info("All concurrent copiers completed successfully", {{"num_copiers", Copiers.size()}});
  return {};
}

Status Conductor::Run_sync_concurrent_with_retry(const Context& ctx) {
  if (auto st = begin_concurrent_run(ctx); !st) return st;
  auto failed = Run_concurrent_with_cancel(ctx);
  if (failed.empty()) {
    log::info("All concurrent copiers completed successfully", {{"num_copiers", Copiers.size()}});
    return {};
  }

  // Failure does not end this mode: after the pause, each failed copier is synced once more on
  // this thread.
  log_failed_copier_names();
  Wait_before_retry();
  Retry_failed_copiers(ctx, failed);

  std::vector<Pg_copier_interface*> still_failing;
  // Retry_failed_copiers cleared each copier's Errors before its new sync, so has_failed now
  // reflects the retry alone.
  for (auto* c : failed)
    if (has_failed(*c)) still_failing.push_back(c);
  if (!still_failing.empty()) {
    log_failed_copier_names();
    log_not_synced_copier_names();
    return fail(fmt::format("{} copiers still failing after retry: {}", still_failing.size(),
                            join_names(still_failing, ", ")));
  }
  // The threshold cancel can leave copiers that no worker took; the retry does not take them,
  // so the run must not be reported as a success for them.
  if (!not_synced.empty()) {
    log_not_synced_copier_names();
    return fail(fmt::format("{} of {} copiers were not synced: {}", not_synced.size(), Copiers.size(),
                            join_names(not_synced, ", ")));
  }
  log::info("All copiers completed successfully after retry", {{"num_copiers", Copiers.size()}});
  return {};
}

void Conductor::Wait_before_retry() {
  log::info("Waiting before serial retry of failed copiers",
            {{"retry_delay", format_duration(Config.config.Retry_delay)}});
  // The sleep blocks this thread without watching any context, so a cancelled run still waits the
  // whole Retry_delay. A zero or negative delay skips the sleep.
  if (Config.config.Retry_delay > std::chrono::seconds::zero())
    std::this_thread::sleep_for(Config.config.Retry_delay);
}

void Conductor::Retry_failed_copiers(const Context& ctx, const std::vector<Pg_copier_interface*>& failed) {
  for (auto* copier : failed) {
    Pg_copier& pc = copier->Pg_copier_get();
    // Clearing Errors and Load_id first makes the state Sync leaves describe this attempt alone,
    // with no table load carried over from the failed one.
    pc.Errors.clear();
    pc.Load_id = 0;
    Sync(ctx, *copier);
    if (!pc.Errors.empty()) {
      for (const Error& e : pc.Errors) log::error("Retry failed", {{"api_name", pc.Api_name}, {"error", e}});
    } else {
      log::info("Retry success", {{"api_name", pc.Api_name}});
    }
  }
}

void Conductor::Run_profile(const Context& ctx) {
  Profile(ctx);
  log::info("Profile completed");
}

void Conductor::Profile(const Context& ctx) {
  // The profile copier is built here and never queued in Copiers, so the run modes' failure logs
  // and counts do not see it. Its scope is forced to full rather than taken from
  // Preferred_load_scope.
  auto copier = New_object_profile_copier(Loader->Db);
  copier->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
  Sync(ctx, *copier);
}

void Conductor::Close() {
  if (Parent_load_id != 0) {
    // Like the recorder's writes: its own time, so that a database that stopped answering
    // cannot hold the end of the run, and its failure on the log rather than lost.
    int64_t parent_load_id = Parent_load_id;
    auto [ctx, release] = Context::with_timeout(Context::background(), ledger_write_window);
    if (auto st = Finish_parent_load(ctx); !st)
      log::error("Failed to end parent load", {{"error", st.error()}, {"parent_load_id", parent_load_id}});
    release();
  }
  // The pool is closed whether or not the parent load ended.
  Loader->Close();
}

Status Conductor::Finish_parent_load(const Context& ctx) {
  Status st = retry_on_connection_failure(ctx, [&] { return Loader->End_parent_load(ctx, Parent_load_id); });
  // The id is zeroed even when the ledger call failed, so a later Close does not try to end the
  // same load again.
  Parent_load_id = 0;
  return st;
}

void Conductor::log_copier_errors() const {
  for (const auto& c : Copiers) {
    const Pg_copier& pc = c->Pg_copier_get();
    for (const Error& e : pc.Errors) log::error("Copier error", {{"error", e}, {"api_name", pc.Api_name}});
  }
}

size_t Conductor::count_failed_copiers() const {
  return static_cast<size_t>(
      std::count_if(Copiers.begin(), Copiers.end(), [](const Copier_ptr& c) { return has_failed(*c); }));
}

// Failed copiers are collected in queue order and logged as one line, one name per indented row: a
// and b give "Failed copiers:\n  a\n  b". Nothing is logged when none failed.
void Conductor::log_failed_copier_names() const {
  std::vector<Pg_copier_interface*> failed;
  for (const auto& c : Copiers)
    if (has_failed(*c)) failed.push_back(c.get());
  if (failed.empty()) return;
  log::error(fmt::format("Failed copiers:\n  {}", join_names(failed, "\n  ")));
}

void Conductor::log_not_synced_copier_names() const {
  // Nothing is logged when the last concurrent run left no copier untaken.
  if (not_synced.empty()) return;
  log::error(fmt::format("Copiers not synced after cancel:\n  {}", join_names(not_synced, "\n  ")));
}

// Copier sets.

void Conductor::Add_copier(Copier_ptr copier) {
  Pg_copier& pc = copier->Pg_copier_get();
  // A copier's own scope, when set, wins over the conductor's; only an unspecified scope takes the
  // run's scope.
  if (pc.Preferred_load_scope == Load_Scope::LOAD_SCOPE_UNSPECIFIED)
    pc.Preferred_load_scope = Preferred_load_scope;
  Copiers.push_back(std::move(copier));
}

void Conductor::Add_specific_copiers(const std::vector<std::string>& copier_names) {
  // The whole registry is built on each call; copiers that are not chosen are destroyed when
  // registry goes out of scope.
  auto registry = available_copiers(Loader->Db);
  for (const std::string& raw : copier_names) {
    // Names are matched after trimming, and a name that matches no registry copier is dropped
    // without a log line.
    std::string name = trim_space(raw);
    // The null check skips entries already moved into the queue, which is what keeps a repeated
    // name from matching again.
    auto it = std::find_if(registry.begin(), registry.end(),
                           [&](const Copier_ptr& c) { return c && c->Pg_copier_get().Api_name == name; });
    // A copier already queued by this call has left the registry list; its name then matches
    // nothing, so it is never queued twice.
    if (it != registry.end()) Add_copier(std::move(*it));
  }
}

void Conductor::Add_minimal_copiers() {
  // The 51 names go through Add_specific_copiers, so unknown names are skipped. The logged count
  // covers the whole queue, including any copier queued before this call.
  Add_specific_copiers(std::vector<std::string>(Minimal_copier_names.begin(), Minimal_copier_names.end()));
  log::info("Added minimal copiers to the queue", {{"count", Copiers.size()}});
}

void Conductor::Add_default_copiers() {
  // Every registry copier is queued in registry order, which is the order restart_at later cuts.
  for (auto& c : available_copiers(Loader->Db)) Add_copier(std::move(c));
  log::info("Added default copiers to the queue", {{"count", Copiers.size()}});
}

}  // namespace bc2pg
