// The concurrent workers: a feeder puts every queued copier into the copier channel, N workers
// sync them, a closer closes the completion channel once every worker has stopped, and the main
// thread counts the failures and cancels the remaining work when they pass the threshold.
#include <algorithm>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_set>
#include <vector>

#include "conductor/conductor.hpp"
#include "platform/channel.hpp"
#include "platform/log.hpp"

namespace bc2pg {

namespace {

using Copier_channel = Channel<Pg_copier_interface*>;

// The threshold cancel: the 7th failed copier in all, or the 3rd in a row.
constexpr int max_failures_in_all = 7;
constexpr int max_failures_in_a_row = 3;

}  // namespace

// The handle that Sync_copiers_concurrently returns: the completion channel the main thread
// drains, plus the threads that feed the work and later close that channel.
struct Conductor::Concurrent_work {
  int64_t num_workers = 0;
  std::shared_ptr<Copier_channel> completion_ch;
  // Declared last so that they are joined before the channels they use go away.
  std::jthread feeder;
  std::jthread closer;
};

Conductor::Concurrent_work Conductor::Sync_copiers_concurrently(const Context& ctx) {
  const size_t num_copiers = Copiers.size();
  auto copier_ch = std::make_shared<Copier_channel>(num_copiers);
  auto completion_ch = std::make_shared<Copier_channel>(num_copiers);
  // For example, Max_concurrent 4 with 487 copiers starts 4 workers, and Max_concurrent 10 with 3
  // copiers starts 3. A value of 0 or less starts none, and num_workers is clamped to 0.
  const int64_t n = std::min<int64_t>(Max_concurrent, static_cast<int64_t>(num_copiers));

  std::vector<std::jthread> workers;
  for (int64_t i = 1; i <= n; ++i) {
    // Each worker captures the channel pointers by value, so both channels live as long as any
    // worker does.
    workers.emplace_back([this, i, ctx, copier_ch, completion_ch] {
      for (;;) {
        std::optional<Pg_copier_interface*> copier;
        auto outcome = copier_ch->receive(ctx, copier);
        // When the run context ends, for example after the threshold cancel, the worker takes no
        // further copier. A sync already under way still finishes and is reported.
        if (outcome == Copier_channel::Outcome::context_ended) {
          log::error("Context done before worker finished", {{"worker_number", i}, {"error", *ctx.err()}});
          break;
        }
        if (outcome == Copier_channel::Outcome::closed) {
          log::info("Worker finished since copier channel closed", {{"worker_number", i}});
          break;
        }
        log::info("Worker started copier",
                  {{"worker_number", i}, {"api_name", (*copier)->Pg_copier_get().Api_name}});
        Sync(ctx, **copier);
        // This put takes no context, so every copier a worker synced reaches the main thread even
        // after a cancel.
        completion_ch->put(*copier);
      }
      log::info("Worker stopped", {{"worker_number", i}});
    });
  }
  log::info("Started workers for copiers", {{"num_workers", n}, {"num_copiers", num_copiers}});

  // The feeder walks this list of pointers rather than Copiers itself. Copiers still owns the
  // copiers and must outlive the work.
  std::vector<Pg_copier_interface*> queue;
  queue.reserve(num_copiers);
  for (auto& c : Copiers) queue.push_back(c.get());

  Concurrent_work work;
  work.num_workers = std::max<int64_t>(n, 0);
  work.completion_ch = completion_ch;
  // The feeder closes the copier channel both when it finishes and when the context ends, so that
  // waiting workers see it closed and stop. It returns without closing only when the channel was
  // already closed.
  work.feeder = std::jthread([ctx, copier_ch, queue = std::move(queue)] {
    for (Pg_copier_interface* c : queue) {
      auto outcome = copier_ch->put(ctx, c);
      if (outcome == Copier_channel::Outcome::closed) return;
      if (outcome == Copier_channel::Outcome::context_ended) {
        log::error("Context done before finished adding copiers", {{"error", *ctx.err()}});
        copier_ch->close();
        return;
      }
    }
    log::info("Finished adding all copiers to channel", {{"num_copiers", queue.size()}});
    copier_ch->close();
  });
  // The closer takes ownership of the workers and joins them all before closing the completion
  // channel. That close is what ends the main thread's receive loop.
  work.closer = std::jthread([completion_ch, workers = std::move(workers)]() mutable {
    for (auto& w : workers) w.join();
    completion_ch->close();
    log::info("All workers finished, closed completion channel");
  });
  return work;
}

// Drains completions until every worker has stopped. It returns the copiers that had errors, in
// completion order.
std::vector<Pg_copier_interface*> Conductor::Run_concurrent_with_cancel(const Context& ctx) {
  auto [run_ctx, cancel] = Context::with_cancel(ctx);
  Concurrent_work work = Sync_copiers_concurrently(run_ctx);

  int num_with_errors = 0;
  int num_sequential_errors = 0;
  bool cancelled = false;
  std::vector<Pg_copier_interface*> copiers_with_errs;
  std::unordered_set<Pg_copier_interface*> completed;

  while (auto copier = work.completion_ch->receive()) {
    completed.insert(*copier);
    Pg_copier& pc = (*copier)->Pg_copier_get();
    if (!pc.Errors.empty()) {
      copiers_with_errs.push_back(*copier);
      for (const Error& e : pc.Errors)
        log::error("Error in concurrent sync", {{"error", e}, {"api_name", pc.Api_name}});
      ++num_sequential_errors;
      ++num_with_errors;
    } else {
      // A success resets the run of failures. For example, fail, fail, ok, fail, fail ends with 2
      // in a row and 4 in all, which triggers no cancel.
      num_sequential_errors = 0;
    }
    // The cancelled flag makes the cancel and its warning happen once. Later completions are still
    // counted and collected.
    if (!cancelled &&
        (num_with_errors >= max_failures_in_all || num_sequential_errors >= max_failures_in_a_row)) {
      log::warn("Too many errors, canceling remaining concurrent work",
                {{"num_sequential_errors", num_sequential_errors}, {"num_with_errors", num_with_errors}});
      cancel();
      cancelled = true;
    }
  }
  // Releases the run context even when the threshold was never reached.
  cancel();

  not_synced.clear();
  // After a cancel, not_synced holds every copier that never completed, in registry order. Without
  // a cancel it stays empty.
  if (cancelled)
    for (auto& c : Copiers)
      if (!completed.contains(c.get())) not_synced.push_back(c.get());
  return copiers_with_errs;
}

}  // namespace bc2pg
