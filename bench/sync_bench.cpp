// The whole program end to end: the bc2pg binary syncs 8 tables of synthetic rows from the test
// BC server into a fresh copy of the throwaway cluster's template database with
// "sync_concurrent", once per worker count; prints rows/s and the process's peak RSS.
// Each page is answered after a fixed delay, standing in for the BC API's own time per page.
// bench/sync_bench.sh builds everything, starts the cluster and runs this.
//
//   sync_bench --bc2pg PATH [--rows 50000] [--small-rows 5000] [--workers 1,2,4,8]
//              [--page-size 1000] [--latency-ms 50]
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "conductor/copiers.hpp"
#include "conductor/harness.hpp"
#include "copier/table.hpp"
#include "support/bc_test_server.hpp"
#include "support/pg_fixture.hpp"
#include "support/table_fields.hpp"

namespace {

using namespace bc2pg;
using namespace bc2pg::testing;
using Clock = std::chrono::steady_clock;

// Defaults used for every flag that parse is not given; parse overwrites a field only when its
// flag appears with a value after it.
struct Options {
  // Absolute path of the binary under test; main prints the usage line and exits with 2 while this
  // is empty.
  std::string bc2pg;
  int64_t rows = 50'000;
  int64_t small_rows = 5'000;
  // Worker counts tried in this order for each row count; the first run with a nonzero rate in
  // each pass is the baseline of the speedup column.
  std::vector<int> workers{1, 2, 4, 8};
  int64_t page_size = 1'000;
  int latency_ms = 50;
};

// One table as the test server serves it: its API name and the fields server_fields gives for its
// definition.
struct Bench_table {
  std::string api_name;
  std::vector<Field> fields;
};

// gl_entry and the first seven other registry tables with at least 20 own fields.
std::vector<Bench_table> pick_tables() {
  // gl_entry is gathered apart so it comes first wherever the registry puts it; the others keep
  // registry order and stop at seven.
  std::vector<Bench_table> gl_entry, others;
  for (auto& copier : available_copiers(nullptr)) {
    const Table_def* def = table_def_of(*copier);
    if (!def) continue;
    Bench_table t{def->Api_name, server_fields(*def)};
    if (t.api_name == "gl_entry")
      gl_entry.push_back(std::move(t));
    else if (t.fields.size() >= 20 && others.size() < 7)
      others.push_back(std::move(t));
  }
  gl_entry.insert(gl_entry.end(), others.begin(), others.end());
  return gl_entry;
}

// Starts as a failure with zero seconds, so the early return after a failed vlot run reports
// FAILED and a rate of 0.
struct Run_figures {
  double seconds = 0;
  long max_rss_kb = 0;
  bool ok = false;
};

// Each call builds its own database copy and test server, so no run sees rows or ledger entries
// staged by another.
Run_figures run_once(const Options& o, const std::vector<Bench_table>& tables, int64_t rows, int workers) {
  Fresh_database db;
  Bc_test_server server;
  std::string names;
  for (const Bench_table& t : tables) {
    server.set_synthetic(t.api_name, t.fields, rows);
    // Rounds up so a partial last page gets its own step, for example 5,001 rows at 1,000 per page
    // give 6 steps.
    int64_t pages = (rows + o.page_size - 1) / o.page_size;
    std::vector<Step> steps(static_cast<size_t>(pages),
                            Step{200, "", std::chrono::milliseconds(o.latency_ms)});
    server.script(t.api_name, steps);
    // Comma-joined list for the -copiers flag, with no leading comma, for example "gl_entry,a,b".
    names += (names.empty() ? "" : ",") + t.api_name;
  }

  Work_dir dir;
  E2e_settings s;
  s.pg_conn_str = db.conn_str();
  s.max_concurrent = std::to_string(workers);
  s.max_fetch_size = std::to_string(o.page_size);
  s.single_process_timeout_minutes = "30";
  s.context_timeout_minutes = "5";
  // The plain env file is written before the vlot run, which reads it to write the encrypted one
  // that the sync run loads.
  auto keys = plain_env_keys(s, server.options());
  dir.write_plain_env(keys);
  std::map<std::string, std::string> env{
      {"USER_KEY", test_user_key}, {"BC_API_URL", server.url()}, {"MS_AUTHORITY_URL", server.url()}};
  Run_figures f;
  // The vlot run is outside the timing; only the sync process below, including its start-up, is
  // timed.
  Run_result vlot = run_process(dir.path(), o.bc2pg, {"-action", "vlot", "-env", "test"}, env);
  if (vlot.status != 0) {
    std::fprintf(stderr, "vlot failed (status %d):\n%s\n", vlot.status, vlot.log.c_str());
    return f;
  }
  auto t0 = Clock::now();
  Run_result r = run_process(dir.path(), o.bc2pg,
                             {"-action", "sync_concurrent", "-copiers", names, "-env", "test"}, env);
  f.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  f.max_rss_kb = r.max_rss_kb;

  // Rows staged per table are summed from each q.bc_<api_name> table; a value atoll cannot read
  // counts as 0.
  int64_t staged = 0;
  for (const Bench_table& t : tables)
    staged += std::atoll(db.scalar("SELECT count(*) FROM q.bc_" + t.api_name).c_str());
  std::string succeeded = db.scalar(
      "SELECT count(*) FROM etl.load WHERE execution_result = 'Success' AND sink_table_id IS NOT NULL");
  // A run counts only when the process exits 0, every table staged exactly `rows` rows, and the
  // ledger holds one successful load per table.
  f.ok = r.status == 0 && staged == rows * static_cast<int64_t>(tables.size()) &&
         succeeded == std::to_string(tables.size());
  if (!f.ok)
    std::fprintf(stderr, "run failed (status %d, %lld rows staged, %s tables succeeded):\n%s\n", r.status,
                 static_cast<long long>(staged), succeeded.c_str(), r.log.substr(0, 4000).c_str());
  return f;
}

// Flags are read in pairs; a last flag with no value after it is ignored, and an unknown flag is
// skipped with its value.
Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--bc2pg")
      o.bc2pg = std::filesystem::absolute(v).string();
    else if (k == "--rows")
      o.rows = std::atoll(v.c_str());
    else if (k == "--small-rows")
      o.small_rows = std::atoll(v.c_str());
    else if (k == "--page-size")
      o.page_size = std::atoll(v.c_str());
    else if (k == "--latency-ms")
      o.latency_ms = std::atoi(v.c_str());
    else if (k == "--workers") {
      // The given list replaces the defaults rather than adding to them: "--workers 2,4" runs only
      // 2 and 4.
      o.workers.clear();
      std::stringstream ss(v);
      for (std::string w; std::getline(ss, w, ',');) o.workers.push_back(std::atoi(w.c_str()));
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = parse(argc, argv);
  if (o.bc2pg.empty()) {
    std::fprintf(stderr,
                 "usage: sync_bench --bc2pg PATH [--rows N] [--small-rows N] [--workers 1,2,4,8] "
                 "[--page-size N] [--latency-ms N]\n");
    return 2;
  }
  auto tables = pick_tables();
  std::printf("tables:");
  for (auto& t : tables) std::printf(" %s(%zu)", t.api_name.c_str(), t.fields.size());
  std::printf("\npage size %lld, %d ms per page\n\n", static_cast<long long>(o.page_size), o.latency_ms);
  std::printf("%-10s %-8s %10s %12s %12s %8s\n", "rows/table", "workers", "seconds", "rows/s", "peak RSS MB",
              "speedup");

  bool all_ok = true;
  // The large row count runs first, then the small one, each with its own baseline.
  for (int64_t rows : {o.rows, o.small_rows}) {
    double base = 0;
    for (int w : o.workers) {
      // The small pass runs only the first worker count and 4; with the default workers that is 1
      // and 4. The test is on the row count, so if --rows equals --small-rows the first pass is
      // filtered too.
      if (rows == o.small_rows && w != o.workers.front() && w != 4) continue;
      Run_figures f = run_once(o, tables, rows, w);
      all_ok = all_ok && f.ok;
      // Rate over all tables, for example 50,000 rows times 8 tables in 40 s gives 10,000 rows/s.
      double rate = f.seconds > 0 ? static_cast<double>(rows * tables.size()) / f.seconds : 0;
      // A run with rate 0 leaves base at 0, so the next successful run becomes the baseline.
      if (base == 0) base = rate;
      std::printf("%-10lld %-8d %10.2f %12.0f %12.1f %7.2fx%s\n", static_cast<long long>(rows), w, f.seconds,
                  rate, f.max_rss_kb / 1024.0, base > 0 ? rate / base : 0.0, f.ok ? "" : "  FAILED");
      std::fflush(stdout);
    }
  }
  // Exit status 1 when any run failed, even though every row was still printed.
  return all_ok ? 0 : 1;
}
