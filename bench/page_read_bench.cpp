// The page reader alone: a synthetic page of one table as fetched (the test server's records; a
// gl_entry page unless a table's API name is given), fed in chunks to the copier's reader as the
// sync feeds a body (libcurl hands a body over 16 KB at a time); prints the best round's thread
// CPU time per record and MB/s, so that two builds can be compared in turn on one machine.
//
//   page_read_bench [rows_per_page 5000] [rounds 20] [chunk_bytes 16384] [api_name gl_entry]
#include <time.h>

#include <cstdio>
#include <memory>
#include <string>

#include "conductor/copiers.hpp"
#include "copier/table.hpp"
#include "support/bc_test_server.hpp"
#include "support/table_fields.hpp"

using namespace bc2pg;

static double cpu_now() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

int main(int argc, char** argv) {
  int rows = argc > 1 ? atoi(argv[1]) : 5000;
  int rounds = argc > 2 ? atoi(argv[2]) : 20;
  size_t chunk = argc > 3 ? static_cast<size_t>(atol(argv[3])) : 16384;
  const std::string api_name = argc > 4 ? argv[4] : "gl_entry";
  std::unique_ptr<Pg_copier_interface> copier;
  for (auto& c : available_copiers(nullptr))
    if (c->Pg_copier_get().Api_name == api_name) copier = std::move(c);
  const Table_def* def = copier ? table_def_of(*copier) : nullptr;
  if (!def) {
    fprintf(stderr, "no table %s\n", api_name.c_str());
    return 1;
  }
  std::string page = testing::synthetic_page(testing::server_fields(*def), 1, rows, "http://x/next");
  double best = 1e9;
  for (int r = 0; r < rounds; ++r) {
    double t0 = cpu_now();
    copier->begin_ahead();
    for (size_t at = 0; at < page.size(); at += chunk)
      copier->feed_ahead(std::string_view(page).substr(at, chunk), page.size());
    auto res = copier->end_ahead();
    if (res.error || res.count != rows) {
      fprintf(stderr, "bad page\n");
      return 1;
    }
    copier->take_ahead();
    double t = cpu_now() - t0;
    if (t < best) best = t;
  }
  printf("%.0f ns/record, %.0f MB/s (page %.1f MB)\n", best / rows * 1e9, page.size() / best / 1e6,
         page.size() / 1e6);
}
