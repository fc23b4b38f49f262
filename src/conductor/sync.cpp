// The table sync: one table from its first page to its lake procedure, and its trace in the ledger.
#include <fmt/format.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "conductor/conductor.hpp"
#include "page/page_text.hpp"
#include "pg/retry.hpp"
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

// A table's ledger writes get their own time (the conductor's ledger_write_window), so that a failure is
// recorded also after the table's deadline passed or the run was cancelled; within it a write
// that lost the connection is tried again, so a short database outage leaves no load open.
Result<int64_t> record_load_with_error(const Context& ctx, const Loader& loader, const Pg_copier& pc,
                                       const Table_run& run, const Error& joined) {
  return retry_on_connection_failure(ctx, [&] {
    return loader.New_load_with_error(ctx, pc.Parent_load_id, pc.Sink_table_id, pc.Load_scope,
                                      run.execution_start_at, run.start_uri, pc.Prior_modified_at,
                                      run.duration_fetch, joined);
  });
}

// A table that succeeded without rows leaves no load of its own, so an earlier failed attempt
// of this run would stay its latest: the parent load would end "Failed" and the report show the
// table failed, for a table that synced. Its success is then a load opened and ended at once,
// with no rows and without calling the lake procedure, which has nothing to take.
void record_success_without_rows(const Context& ctx, const Loader& loader, Pg_copier& pc,
                                 const Table_run& run) {
  // Both writes are tried again after a lost connection, as a failure's record is; the load is
  // opened at most once, so that a lost reply leaves no second load open beside it.
  auto id = retry_on_connection_failure(ctx, [&] {
    return loader.New_load_began_earlier_once(ctx, pc.Parent_load_id, pc.Sink_table_id, pc.Load_scope,
                                              run.execution_start_at, run.start_uri, pc.Prior_modified_at);
  });
  if (!id) {
    log::error("Failed to record load success to DB", {{"error", id.error()}, {"api_name", pc.Api_name}});
    return;
  }
  auto st = retry_on_connection_failure(ctx, [&] { return loader.End_load(ctx, *id, 0, std::nullopt); });
  if (!st) {
    log::error("Failed to record load success to DB", {{"error", st.error()}, {"api_name", pc.Api_name}});
    return;
  }
  pc.Failed_attempt_recorded = false;
}

void record(const Loader& loader, Pg_copier_interface& copier, const Table_run& run,
            std::chrono::milliseconds window) {
  Pg_copier& pc = copier.Pg_copier_get();
  pc.Errors = run.errors;
  if (run.errors.empty()) {
    // A sync that staged rows has its own load, which the lake procedure ended; one without rows
    // has none to follow a failure that this run recorded, so it writes one.
    if (pc.Failed_attempt_recorded && pc.Load_id == 0) {
      auto [ctx, cancel] = Context::with_timeout(Context::background(), window);
      record_success_without_rows(ctx, loader, pc, run);
      cancel();
    } else {
      pc.Failed_attempt_recorded = false;
    }
    return;
  }
  for (const Error& e : run.errors) log::error("Error in sync " + pc.Api_name, {{"error", e}});

  auto [ctx, cancel] = Context::with_timeout(Context::background(), window);
  Error joined(join_errors(run.errors));
  if (pc.Load_id != 0) {
    auto st = retry_on_connection_failure(
        ctx, [&] { return loader.End_load(ctx, pc.Load_id, run.total_rows_queued, joined); });
    if (st)
      pc.Failed_attempt_recorded = true;
    else
      log::error("Failed to record load failure to DB", {{"error", st.error()}, {"api_name", pc.Api_name}});
  } else {
    auto id = record_load_with_error(ctx, loader, pc, run, joined);
    if (id)
      pc.Failed_attempt_recorded = true;
    else
      log::error("Failed to record load error to DB", {{"error", id.error()}, {"api_name", pc.Api_name}});
  }
  cancel();
}

// A table that ends before its first step under a parent load: one failed table load.
void record_early_exit(const Loader& loader, int64_t parent_load_id, Pg_copier& pc, const Table_run& run,
                       const Error& e, std::chrono::milliseconds window) {
  pc.Parent_load_id = parent_load_id;
  // The scope that would have been read, as far as it is known without the ledger.
  pc.Load_scope = pc.Preferred_load_scope == Load_Scope::LOAD_SCOPE_DIFFERENTIAL ? Load_Scope::LOAD_SCOPE_FULL
                                                                                 : pc.Preferred_load_scope;
  auto [ctx, cancel] = Context::with_timeout(Context::background(), window);
  if (auto id = record_load_with_error(ctx, loader, pc, run, e); id)
    pc.Failed_attempt_recorded = true;
  else
    log::error("Failed to record load error to DB", {{"error", id.error()}, {"api_name", pc.Api_name}});
  cancel();
}
// The second thread of a table's page pipeline: fetches the page after the one being staged and
// decodes it as its body arrives, applying the clean-up's rules, so that the wait on the API and the
// decoding overlap the COPY. It holds at most one page (the sync's thread holds the other), and its
// thread's JSON parser serves every page of the table. Used by the sync's thread only.
class Page_ahead {
 public:
  struct Page {
    std::chrono::nanoseconds fetch_time{0};
    std::optional<Error> fetch_error;  // when set, nothing was decoded
    Load_rows_result rows;             // the decode's outcome after a successful fetch
  };

  Page_ahead(Bc_fetcher& fetcher, Pg_copier_interface& copier)
      : fetcher_(fetcher), copier_(copier), thread_([this](const std::stop_token& stop) { run(stop); }) {}
  // A page still under way is abandoned and waited for: nothing of it is staged.
  ~Page_ahead() { discard(); }
  Page_ahead(const Page_ahead&) = delete;
  Page_ahead& operator=(const Page_ahead&) = delete;

  // True while a started page has not been collected.
  bool pending() const { return pending_; }

  // Starts fetching `uri` under a child of `ctx`; no page may be pending.
  void start(const Context& ctx, std::string uri) {
    auto [child, cancel] = Context::with_cancel(ctx);
    cancel_ = std::move(cancel);
    {
      std::lock_guard lock(mutex_);
      job_ctx_ = std::move(child);
      job_uri_ = std::move(uri);
      has_job_ = true;
      done_ = false;
    }
    pending_ = true;
    changed_.notify_all();
  }

  // Waits for the pending page; its records, when it decoded, wait for the copier's take_ahead.
  Page collect() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done_; });
    pending_ = false;
    if (cancel_) cancel_();  // releases the fetch's context
    cancel_ = nullptr;
    return std::move(result_);
  }

  // Cancels the pending page's fetch, if any, and waits for it to end.
  void discard() {
    if (!pending_) return;
    if (cancel_) cancel_();
    collect();
  }

 private:
  void run(const std::stop_token& stop) {
    for (;;) {
      Context ctx = Context::background();
      std::string uri;
      {
        std::unique_lock lock(mutex_);
        if (!changed_.wait(lock, stop, [&] { return has_job_; })) return;
        has_job_ = false;
        ctx = job_ctx_;
        uri = std::move(job_uri_);
      }
      Page page;
      auto fetch_start = Clock::now();
      // The page is decoded as its body arrives; only what end_ahead accepts is ever taken.
      copier_.begin_ahead();
      auto fetched = fetcher_.fetch_page(ctx, uri, [this](std::string_view bytes, size_t announced) {
        copier_.feed_ahead(bytes, announced);
      });
      Load_rows_result rows = copier_.end_ahead();
      page.fetch_time = Clock::now() - fetch_start;
      if (!fetched)
        page.fetch_error = fetched.error();
      else
        page.rows = std::move(rows);
      {
        std::lock_guard lock(mutex_);
        result_ = std::move(page);
        done_ = true;
      }
      changed_.notify_all();
    }
  }

  Bc_fetcher& fetcher_;
  Pg_copier_interface& copier_;
  bool pending_ = false;  // the sync's thread's only
  Context::Cancel cancel_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  Context job_ctx_ = Context::background();
  std::string job_uri_;
  bool has_job_ = false;
  bool done_ = false;
  Page result_;

  std::jthread thread_;  // last: stopped and joined before the members it uses go
};

// Every page of the table, staged in order; stops at the first error other than a failed
// progress update. True when the last page was read and staged. While a page is staged, the
// next one is fetched and decoded ahead; after a stop that page is discarded, never staged.
bool stage_pages(const Context& ctx, const Loader& loader, Bc_fetcher& fetcher, Pg_copier_interface& copier,
                 Table_run& run) {
  Pg_copier& pc = copier.Pg_copier_get();
  bool load_opened = false;
  // A link back to a page already read would be followed for ever, staging its rows each time.
  std::unordered_set<std::string> fetched{pc.Next_uri};
  Page_ahead ahead(fetcher, copier);
  while (!pc.Next_uri.empty()) {
    if (auto e = ctx.err()) {
      run.errors.push_back(Error::wrap(
          fmt::format("copier {} timed out or was cancelled: {}", pc.Api_name, e->message()), *e));
      return false;
    }

    if (!ahead.pending()) ahead.start(ctx, pc.Next_uri);
    Page_ahead::Page page = ahead.collect();
    run.duration_fetch += page.fetch_time;
    if (page.fetch_error) {
      run.errors.push_back(*page.fetch_error);
      return false;
    }

    Load_rows_result& rows = page.rows;
    pc.Next_uri = rows.next_uri;
    if (rows.error) {
      run.errors.push_back(*rows.error);
      return false;
    }
    if (!pc.Next_uri.empty() && !fetched.insert(pc.Next_uri).second) {
      run.errors.push_back(Error(fmt::format("next page link repeats an earlier page: {}", pc.Next_uri)));
      return false;
    }
    copier.take_ahead();
    if (!pc.Next_uri.empty()) ahead.start(ctx, pc.Next_uri);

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
    if (Parent_load_id != 0)
      record_early_exit(*Loader, Parent_load_id, copier.Pg_copier_get(), run, *e, ledger_write_window);
    release();
    return;
  }

  Pg_copier& pc = copier.Pg_copier_get();
  log::info("Started sync " + pc.Api_name + "...", {{"load_scope", String(pc.Preferred_load_scope)}});
  // The pages' memory is this thread's (a worker's, or the main thread's), lent to the table for
  // its sync and taken back after it.
  thread_local Page_memory memory;
  copier.swap_page_memory(memory);
  run.start_uri = Determine_uri(table_ctx, pc);
  pc.Parent_load_id = Parent_load_id;
  pc.Next_uri = run.start_uri;

  if (stage_pages(table_ctx, *Loader, *Fetcher, copier, run) && run.total_rows_queued >= 1)
    call_lake(table_ctx, *Loader, Parent_load_id, pc, run);

  record(*Loader, copier, run, ledger_write_window);
  copier.swap_page_memory(memory);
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
