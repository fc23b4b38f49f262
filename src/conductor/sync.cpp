// The table sync: one table from its first page to its lake procedure, and its trace in the ledger.
#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "conductor/conductor.hpp"
#include "platform/log.hpp"

namespace bc2pg {

namespace {

using Clock = std::chrono::steady_clock;

// What one sync holds for itself; the recorder sees its final values.
struct Table_run {
  Timestamp execution_start_at;
  std::string start_uri;
  std::chrono::nanoseconds duration_fetch{0};
  std::chrono::nanoseconds duration_copy{0};
  int64_t total_rows_queued = 0;
  std::vector<Error> errors;
};

// A table's ledger writes get their own time (ledger_write_timeout), so that a failure is
// recorded also after the table's deadline passed or the run was cancelled; within it a write
// that lost the connection is tried again, so a short database outage leaves no load open.
Result<int64_t> record_load_with_error(const Context& ctx, const Loader& loader, const Pg_copier& pc,
                                       const Table_run& run, const Error& joined) {
  return Retry_on_connection_failure(ctx, [&] {
    return loader.New_load_with_error(ctx, pc.Parent_load_id, pc.Sink_table_id, pc.Load_scope,
                                      run.execution_start_at, run.start_uri, pc.Prior_modified_at,
                                      run.duration_fetch, joined);
  });
}

void record(const Loader& loader, Pg_copier_interface& copier, const Table_run& run) {
  Pg_copier& pc = copier.Pg_copier_get();
  pc.Errors = run.errors;
  if (run.errors.empty()) return;
  for (const Error& e : run.errors) log::error("Error in sync " + pc.Api_name, {{"error", e}});

  auto [ctx, cancel] = Context::with_timeout(Context::background(), ledger_write_timeout);
  Error joined(join_errors(run.errors));
  if (pc.Load_id != 0) {
    auto st = Retry_on_connection_failure(
        ctx, [&] { return loader.End_load(ctx, pc.Load_id, run.total_rows_queued, joined); });
    if (!st)
      log::error("Failed to record load failure to DB", {{"error", st.error()}, {"api_name", pc.Api_name}});
  } else {
    auto id = record_load_with_error(ctx, loader, pc, run, joined);
    if (!id)
      log::error("Failed to record load error to DB", {{"error", id.error()}, {"api_name", pc.Api_name}});
  }
  cancel();
}

// A table that ends before its first step under a parent load: one failed table load.
void record_early_exit(const Loader& loader, int64_t parent_load_id, Pg_copier& pc, const Table_run& run,
                       const Error& e) {
  pc.Parent_load_id = parent_load_id;
  // The scope that would have been read, as far as it is known without the ledger.
  pc.Load_scope = pc.Preferred_load_scope == Load_Scope::LOAD_SCOPE_DIFFERENTIAL ? Load_Scope::LOAD_SCOPE_FULL
                                                                                 : pc.Preferred_load_scope;
  auto [ctx, cancel] = Context::with_timeout(Context::background(), ledger_write_timeout);
  if (auto id = record_load_with_error(ctx, loader, pc, run, e); !id)
    log::error("Failed to record load error to DB", {{"error", id.error()}, {"api_name", pc.Api_name}});
  cancel();
}

// Every page of the table, staged in order; stops at the first error other than a failed
// progress update. True when the last page was read and staged.
bool stage_pages(const Context& ctx, const Loader& loader, Bc_fetcher& fetcher, Pg_copier_interface& copier,
                 Table_run& run) {
  Pg_copier& pc = copier.Pg_copier_get();
  bool load_opened = false;
  // A link back to a page already read would be followed for ever, staging its rows each time.
  std::unordered_set<std::string> fetched{pc.Next_uri};
  while (!pc.Next_uri.empty()) {
    if (auto e = ctx.err()) {
      run.errors.push_back(Error::wrap(
          fmt::format("copier {} timed out or was cancelled: {}", pc.Api_name, e->message()), *e));
      return false;
    }

    auto fetch_start = Clock::now();
    auto page = fetcher.Fetch_clean_json_data(ctx, pc.Next_uri);
    run.duration_fetch += Clock::now() - fetch_start;
    if (!page) {
      run.errors.push_back(page.error());
      return false;
    }

    Load_rows_result rows = copier.Load_rows(*page);
    pc.Next_uri = rows.next_uri;
    if (rows.error) {
      run.errors.push_back(*rows.error);
      return false;
    }
    if (!pc.Next_uri.empty() && !fetched.insert(pc.Next_uri).second) {
      run.errors.push_back(Error(fmt::format("next page link repeats an earlier page: {}", pc.Next_uri)));
      return false;
    }

    if (!load_opened && rows.count > 0) {
      auto id = loader.New_load_began_earlier(ctx, pc.Parent_load_id, pc.Sink_table_id, pc.Load_scope,
                                              run.execution_start_at, run.start_uri, pc.Prior_modified_at);
      if (!id) {
        pc.Load_id = 0;
        run.errors.push_back(id.error());
        return false;
      }
      pc.Load_id = *id;
      load_opened = true;
    }

    auto copy_start = Clock::now();
    auto [staged, copy_errors] = copier.Copy_using_pg_fallback_insert_each(ctx);
    if (!copy_errors.empty()) {
      run.errors.insert(run.errors.end(), copy_errors.begin(), copy_errors.end());
      return false;
    }
    run.total_rows_queued += staged;
    run.duration_copy += Clock::now() - copy_start;

    if (auto st = loader.Update_load_progress(ctx, pc.Load_id, run.total_rows_queued); !st)
      run.errors.push_back(st.error());
  }
  return true;
}

void call_lake(const Context& ctx, const Loader& loader, int64_t parent_load_id, Pg_copier& pc,
               Table_run& run) {
  auto lake = loader.Load_lake_from_queue(ctx, "bc", pc.Db_table_name, parent_load_id, pc.Load_id,
                                          pc.Load_scope, run.duration_fetch, run.duration_copy);
  if (!lake) {
    run.errors.push_back(lake.error());
    return;
  }
  if (lake->error_summary && !lake->error_summary->empty())
    run.errors.push_back(
        Error(fmt::format("load_lake_from_queue completed with error: {}", *lake->error_summary)));
  else if (lake->successful == false)
    // A lake procedure that reports failure has not taken the rows, even when it gives no
    // reason; the table must not count as synced. A NULL flag says nothing and is ignored.
    run.errors.push_back(Error("load_lake_from_queue completed without success"));
}

}  // namespace

void Conductor::Sync(const Context& ctx, Pg_copier_interface& copier) const {
  auto [table_ctx, release] = Context::with_timeout(ctx, Config.config.Single_process_timeout);
  Table_run run;
  run.execution_start_at = Timestamp::now();

  if (auto e = table_ctx.err()) {
    copier.Track_errors({*e});
    // Under a parent load the table must show in the ledger as failed: the parent load's end
    // would otherwise count only the tables that started, and read "Success" for a run whose
    // tables all failed. Nothing is fetched or staged for it.
    if (Parent_load_id != 0) record_early_exit(*Loader, Parent_load_id, copier.Pg_copier_get(), run, *e);
    release();
    return;
  }

  Pg_copier& pc = copier.Pg_copier_get();
  log::info("Started sync " + pc.Api_name + "...", {{"load_scope", String(pc.Preferred_load_scope)}});
  run.start_uri = Determine_uri(table_ctx, pc);
  pc.Parent_load_id = Parent_load_id;
  pc.Next_uri = run.start_uri;

  if (stage_pages(table_ctx, *Loader, *Fetcher, copier, run) && run.total_rows_queued >= 1)
    call_lake(table_ctx, *Loader, Parent_load_id, pc, run);

  record(*Loader, copier, run);
  copier.Close();
  release();
}

std::string Conductor::Determine_uri(const Context& ctx, Pg_copier& pc) const {
  switch (pc.Preferred_load_scope) {
    case Load_Scope::LOAD_SCOPE_FULL:
    case Load_Scope::LOAD_SCOPE_DIFFERENTIAL:
      pc.Load_scope = Load_Scope::LOAD_SCOPE_FULL;
      return Fetcher->Uri_full(pc.Api_name);
    case Load_Scope::LOAD_SCOPE_INCREMENTAL: {
      if (!pc.Prior_modified_at) {
        auto prior = Loader->Find_prior_modified_at(ctx, pc.Sink_table_id, Fetcher->Base_uri);
        if (prior) {
          pc.Prior_modified_at = *prior;
        } else {
          log::error(
              "Error finding prior modified at, falling back to full load...",
              {{"error", prior.error()}, {"sink_table_id", pc.Sink_table_id}, {"api_name", pc.Api_name}});
        }
      }
      if (pc.Prior_modified_at) {
        pc.Load_scope = Load_Scope::LOAD_SCOPE_INCREMENTAL;
        return Fetcher->Uri_incremental(pc.Api_name, *pc.Prior_modified_at);
      }
      pc.Load_scope = Load_Scope::LOAD_SCOPE_FULL;
      return Fetcher->Uri_full(pc.Api_name);
    }
    default:
      pc.Load_scope = pc.Preferred_load_scope;
      return "";
  }
}

}  // namespace bc2pg
