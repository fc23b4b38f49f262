// The page clean-up against simdjson's bare parse of the same page, and pages fetched from the
// test server over one reused connection.
//
//   cmake -S . -B build-bench -G Ninja -DBC2PG_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   ninja -C build-bench fetch_bench && build-bench/fetch_bench [rows_per_fetched_page]
#include <simdjson.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "fetcher/bc_fetcher.hpp"
#include "fetcher/clean.hpp"
#include "identity/ms_client.hpp"
#include "identity/uid.hpp"
#include "support/bc_test_server.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using bc2pg::testing::Field;

// About 100 members a row, in the proportions of a wide ledger table such as gl_entry.
std::vector<Field> wide_fields() {
  // The 14-kind pattern repeats until there are 94 fields, named field_0 to field_93. Since 94 = 6
  // × 14 + 10, the first ten kinds appear seven times and the rest six, which makes 40 of the
  // fields text.
  std::vector<Field> f;
  const char* kinds[] = {"text", "text",      "text",   "number", "integer",   "date-only", "boolean",
                         "text", "date-time", "number", "text",   "time-only", "text",      "bytes"};
  for (int i = 0; f.size() < 94; ++i) f.push_back({"field_" + std::to_string(i), kinds[i % 14]});
  return f;
}

// The best of `runs` timings of `work`, in seconds.
template <class F>
double best_seconds(int runs, F&& work) {
  // The minimum of the runs is kept, so one-off stalls do not count. The work runs exactly `runs`
  // times.
  double best = 1e30;
  for (int r = 0; r < runs; ++r) {
    auto t0 = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return best;
}

void bench_clean_up() {
  // The page has 1000 rows plus a nextLink, so cleaning also covers the member that follows the
  // value array.
  std::string page =
      bc2pg::testing::synthetic_page(wide_fields(), 0, 1000, "http://127.0.0.1/next?$skiptoken=1000");
  // The padded copy and the single parser are reused by every rep, so the parse timing includes no
  // per-rep copying.
  simdjson::padded_string padded(page);
  simdjson::dom::parser parser;
  size_t sink = 0;
  const int reps = 20;
  double parse = best_seconds(5, [&] {
    for (int i = 0; i < reps; ++i) {
      simdjson::dom::element e;
      if (parser.parse(padded).get(e)) std::abort();
      // The results are summed into sink so the loops' work is used. sink is checked at the end
      // only to print an empty line if it is zero.
      sink += e.is_object();
    }
  });
  double clean = best_seconds(5, [&] {
    for (int i = 0; i < reps; ++i) {
      auto r = bc2pg::clean_removing_json_elements(page);
      if (!r) std::abort();
      sink += r->size();
    }
  });
  // As the fetcher cleans: in the page's own buffer, which serves page after page.
  std::string body;
  // The buffer is reserved for the page plus simdjson's padding, so later assigns of the same page
  // need no reallocation.
  body.reserve(page.size() + simdjson::SIMDJSON_PADDING);
  double in_place = best_seconds(5, [&] {
    for (int i = 0; i < reps; ++i) {
      body.assign(page);
      if (!bc2pg::clean_page_reusing_buffer(body)) std::abort();
      sink += body.size();
    }
  });
  // Megabytes processed per timing are the page size times 20 reps. Each ratio is that method's
  // time over the bare parse, so above 1 means slower.
  double mb = static_cast<double>(page.size()) * reps / 1e6;
  std::printf("page: 1000 rows x 100 members, %.2f MB\n", page.size() / 1e6);
  std::printf("simdjson parse:                        %8.1f MB/s\n", mb / parse);
  std::printf("clean_removing_json_elements (copy):   %8.1f MB/s  ratio %.2f\n", mb / clean, clean / parse);
  std::printf("clean_page_reusing_buffer (fetcher's): %8.1f MB/s  ratio %.2f (target <= 3)\n", mb / in_place,
              in_place / parse);
  if (sink == 0) std::puts("");
}

void bench_fetch(int rows_per_page) {
  const int pages = 200;
  bc2pg::testing::Bc_test_server server;
  // The server holds exactly pages × rows_per_page rows, so following the nextLinks yields 200
  // pages.
  server.set_synthetic("gl_entry", wide_fields(), int64_t{pages} * rows_per_page);
  const auto& o = server.options();
  auto holder = std::make_shared<bc2pg::Ms_client>(
      bc2pg::Ms_client_config{bc2pg::New_uid(o.tenant).first, bc2pg::New_uid(o.client_id).first,
                              o.client_secret},
      "bc", server.url());
  bc2pg::Bc_fetcher fetcher(holder, std::chrono::seconds(60), rows_per_page, server.url(), o.tenant,
                            o.environment, o.company);

  std::string uri = fetcher.Uri_full("gl_entry");
  int fetched = 0;
  size_t bytes = 0;
  simdjson::dom::parser parser;
  auto t0 = Clock::now();
  // Each cleaned page is parsed for @odata.nextLink. A page without one leaves uri empty, which
  // ends the loop.
  while (!uri.empty()) {
    auto page = fetcher.Fetch_clean_json_data(bc2pg::Context::background(), uri);
    if (!page) {
      std::fprintf(stderr, "fetch failed: %s\n", page.error().message().c_str());
      std::exit(1);
    }
    ++fetched;
    bytes += page->size();
    simdjson::dom::element e;
    std::string_view next;
    if (parser.parse(*page).get(e)) std::abort();
    uri = e["@odata.nextLink"].get(next) == simdjson::SUCCESS ? std::string(next) : "";
  }
  double s = std::chrono::duration<double>(Clock::now() - t0).count();
  std::printf("fetched %d pages of %d rows (%.1f MB cleaned) in %.2f s: %.0f pages/s\n", fetched,
              rows_per_page, bytes / 1e6, s, fetched / s);
  std::printf(
      "connections opened: client %ld, seen by the server %zu (target 1)\n", fetcher.connections_opened(),
      server.api_requests().empty() ? size_t{0} : [&] {
        std::vector<int> ports;
        for (const auto& r : server.api_requests()) ports.push_back(r.remote_port);
        std::sort(ports.begin(), ports.end());
        return static_cast<size_t>(std::unique(ports.begin(), ports.end()) - ports.begin());
      }());
}

}  // namespace

int main(int argc, char** argv) {
  // The page size defaults to 100. A zero, a negative value or an unparsable argument (atoi gives
  // 0) also falls back to 100.
  int rows_per_page = argc > 1 ? std::atoi(argv[1]) : 100;
  bench_clean_up();
  bench_fetch(rows_per_page > 0 ? rows_per_page : 100);
  return 0;
}
