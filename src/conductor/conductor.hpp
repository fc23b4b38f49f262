// The conductor: queues a copier set, runs the action's mode (one at a time, concurrent, concurrent
// with a serial retry, or the object profile) and syncs each table from its first page to its lake
// procedure. Its operations run on the main thread, except Sync, which the concurrent workers also
// run; while workers run the conductor is only read, and each copier is synced by one thread at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/config.hpp"
#include "copier/pg_copier.hpp"
#include "fetcher/bc_fetcher.hpp"
#include "ledger/loader.hpp"
#include "options/load_scope.hpp"
#include "platform/context.hpp"
#include "platform/error.hpp"

namespace bc2pg {

// The time of a ledger write that runs outside any table's deadline (a table's failure record,
// the run's parent load): a database that stopped answering cannot hold the run for longer.
inline constexpr std::chrono::seconds ledger_write_timeout{30};

class Conductor {
 public:
  using Copier_ptr = std::unique_ptr<Pg_copier_interface>;

  // Takes ownership of the loader (closed by Close) and the fetcher; the queue starts empty,
  // Preferred_load_scope full and no parent load.
  Conductor(std::unique_ptr<bc2pg::Loader> loader, std::unique_ptr<Bc_fetcher> fetcher, Rt_config config);

  // Runs the action of the run configuration under `ctx` to its end, workers included; the run
  // mode's error, which has already been logged (failed tables never stop a run).
  Status Perform_action(const Context& ctx);
  // Ends the parent load when one is set (its error logged, the call bounded in time) and
  // closes the pool. Call once.
  void Close();
  // Ends the parent load and forgets it, also when the ledger call failed; the call's error. A
  // call that failed for the connection is tried again until `ctx` ends.
  Status Finish_parent_load(const Context& ctx);

  // Copier sets: each queues copiers with Add_copier; none fails.
  void Add_copier(Copier_ptr copier);
  // The registry copiers whose API names equal the trimmed names, in the names' order, once each.
  void Add_specific_copiers(const std::vector<std::string>& copier_names);
  void Add_minimal_copiers();
  void Add_default_copiers();

  // Run modes; each returns the error that describes a failed run, or none.
  Status Run_sync_one_at_a_time(const Context& ctx);
  Status Run_sync_concurrent(const Context& ctx);
  Status Run_sync_concurrent_with_retry(const Context& ctx);
  // The object profile: one full sync of the object-profile table, whatever the options say.
  void Run_profile(const Context& ctx);
  void Profile(const Context& ctx);

  // Syncs the queue in order on this thread; the run context's error when it ended first.
  Status Sync_all_one_at_a_time(const Context& ctx);
  // The pause before the serial retry: a plain sleep of Retry_delay.
  void Wait_before_retry();
  // Syncs each failed copier once more, in order, with empty errors and no table load.
  void Retry_failed_copiers(const Context& ctx, const std::vector<Pg_copier_interface*>& failed);

  // Syncs the queue on min(Max_concurrent, C) workers and cancels the remaining work after the
  // 7th failure in all or the 3rd in a row; returns the failed copiers in order of completion,
  // only after every worker has stopped.
  std::vector<Pg_copier_interface*> Run_concurrent_with_cancel(const Context& ctx);

  // Syncs one table; afterwards its Errors hold this sync's errors (empty: it succeeded) and the
  // copier holds no page. Safe on several copiers at once.
  void Sync(const Context& ctx, Pg_copier_interface& copier) const;
  // The first page's URI (empty for an unknown preferred scope); sets Load_scope and may set
  // Prior_modified_at.
  std::string Determine_uri(const Context& ctx, Pg_copier& pc) const;

  // Fields, read by the run modes and the table syncs.
  std::unique_ptr<bc2pg::Loader> Loader;
  std::unique_ptr<Bc_fetcher> Fetcher;
  std::vector<Copier_ptr> Copiers;
  int64_t Max_concurrent = 0;
  Load_Scope Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
  int64_t Parent_load_id = 0;
  Rt_config Config;
  // The time of each ledger write that runs outside any table's deadline.
  std::chrono::milliseconds ledger_write_window = ledger_write_timeout;

  // The queued copiers, in queue order, that the last concurrent run never synced because its
  // threshold cancel came first.
  std::vector<Pg_copier_interface*> not_synced;

 private:
  struct Concurrent_work;
  // Starts the workers, the feeder and the closer under the run's cancellable context.
  Concurrent_work Sync_copiers_concurrently(const Context& ctx);
  Status setup_load(const Context& ctx, int64_t parent_load_id);
  void apply_restart_at(std::string_view restart_at);
  // What both concurrent modes do first: the run's scope, the queue from restart_at, the parent load.
  Status begin_concurrent_run(const Context& ctx);
  void log_copier_errors() const;
  size_t count_failed_copiers() const;
  void log_failed_copier_names() const;
  void log_not_synced_copier_names() const;
};

}  // namespace bc2pg
