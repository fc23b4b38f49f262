// The table copier's hot path on gl_entry (108 columns): Load_rows' decode speed, the bulk COPY
// of 100,000 records against psql's \copy of the very same rows, and peak memory by page count.
// Needs a throwaway cluster (BC2PG_TEST_PG, scripts/pg) and psql on PATH.
//
//   cmake -S . -B build-bench -G Ninja -DBC2PG_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   ninja -C build-bench copier_bench && build-bench/copier_bench
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bc/gl_entry.hpp"
#include "copier/table_engine.hpp"
#include "support/pg_fixture.hpp"
#include "tools/staging_ddl.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using bc2pg::Field_kind;

// Every decode, encode and copy check compares its row count against rows_per_page, so changing it
// changes what counts as success. Ten pages of 10,000 give the 100,000 records of the copy
// comparison.
constexpr int rows_per_page = 10'000;
constexpr int pages = 10;

// Wall time since t0 in seconds. It uses the steady clock, so changes to the system clock do not
// skew the timings.
double seconds_since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// One cleaned gl_entry page with every member present, values shaped like a real ledger's.
std::string gl_entry_page(int page) {
  // Members follow the table's field order, so each record carries every field's api key exactly
  // once. The row number n is unique across pages (page 3, row 5 gives 30,005), and every value is
  // derived from it, so pages differ yet each run is reproducible.
  const bc2pg::Table_def& table = bc2pg::table_def_of<bc2pg::Gl_entry>();
  std::string out = "{\"@odata.context\":\"https://api/$metadata#gl_entry\",\"value\":[";
  char buf[128];
  for (int r = 0; r < rows_per_page; ++r) {
    long n = static_cast<long>(page) * rows_per_page + r;
    // The first record opens with "{" and later ones with ",{", so the array never ends with a
    // stray comma.
    out += r ? ",{" : "{";
    bool first = true;
    for (const bc2pg::Field_def& f : table.fields) {
      if (!first) out += ',';
      first = false;
      out += '"';
      out += f.api_key();
      out += "\":";
      switch (f.kind) {
        case Field_kind::common_text:
          // The etag member gets one fixed quoted string. Other common texts get an id-shaped
          // value built from n: n = 1 gives 00000001-1a2b-4c3d-8e9f-000000001eef, since 1 × 7919 =
          // 0x1eef.
          if (f.api_key() == "@odata.etag")
            std::snprintf(buf, sizeof buf, "\"W/\\\"JzE5OzEyMzQ1Njc4OTAxMjM0NTY3ODkwMTsn\\\"\"");
          else
            std::snprintf(buf, sizeof buf, "\"%08lx-1a2b-4c3d-8e9f-%012lx\"", n, n * 7919);
          out += buf;
          break;
        case Field_kind::text:
          // Columns whose name contains "description" or "name" get a long invoice sentence. The
          // rest get a short code, "C" plus n mod 100000, so the page holds both short and long
          // texts.
          if (f.column().find("description") != std::string::npos ||
              f.column().find("name") != std::string::npos)
            std::snprintf(buf, sizeof buf, "\"Invoice %ld for services, period 2024-%02ld\"", n, n % 12 + 1);
          else
            std::snprintf(buf, sizeof buf, "\"C%ld\"", n % 100000);
          out += buf;
          break;
        case Field_kind::number:
          // The integer part spans -500000 to 499999. For n = 20000: 740000 − 500000 gives 240000,
          // and n mod 100 gives ".00".
          std::snprintf(buf, sizeof buf, "%ld.%02ld", (n * 37) % 1000000 - 500000, n % 100);
          out += buf;
          break;
        case Field_kind::integer:
          out += std::to_string(n);
          break;
        case Field_kind::boolean:
          out += (n % 3 == 0) ? "true" : "false";
          break;
        case Field_kind::date_time:
        case Field_kind::common_date_time:
          // The day stays within 1 to 28, so every month and day pair is a valid date. The hour,
          // minute, second and millisecond are each taken from n as well.
          std::snprintf(buf, sizeof buf, "\"2024-%02ld-%02ldT%02ld:%02ld:%02ld.%03ldZ\"", n % 12 + 1,
                        n % 28 + 1, n % 24, n % 60, (n / 60) % 60, n % 1000);
          out += buf;
          break;
        case Field_kind::date_only:
          std::snprintf(buf, sizeof buf, "\"2024-%02ld-%02ld\"", n % 12 + 1, n % 28 + 1);
          out += buf;
          break;
        case Field_kind::time_only:
          out += "\"10:20:30\"";
          break;
        case Field_kind::bytes:
          out += "\"AAECAwQFBgc=\"";
          break;
      }
    }
    out += '}';
  }
  out += "]}";
  return out;
}

// ru_maxrss is the process's high-water mark, in kilobytes on Linux, and it only grows. Each page
// count's peak is therefore measured in its own child process.
long peak_rss_kb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Heap bytes held by the records' texts beyond the record itself (short texts live inline).
size_t text_heap_bytes(const bc2pg::Record_list<bc2pg::Gl_entry>& rows) {
  const bc2pg::Table_def& table = bc2pg::table_def_of<bc2pg::Gl_entry>();
  size_t bytes = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::byte* record = rows.store().at(i);
    for (const bc2pg::Field_def& f : table.fields) {
      const std::string* s = nullptr;
      // Common texts are held as plain strings. Text, date-only and time-only fields are held as
      // optional strings, and an absent one adds nothing. Other kinds hold no text.
      if (f.kind == Field_kind::common_text) {
        s = &bc2pg::table_engine::field<std::string>(record, f);
      } else if (f.kind == Field_kind::text || f.kind == Field_kind::date_only ||
                 f.kind == Field_kind::time_only) {
        const auto& v = bc2pg::table_engine::field<std::optional<std::string>>(record, f);
        if (v) s = &*v;
      }
      // Only texts with a capacity above 15 are counted, taken as the inline limit. Each adds its
      // capacity plus one for the terminator, so a text with capacity 40 adds 41 bytes.
      if (s && s->capacity() > 15) bytes += s->capacity() + 1;
    }
  }
  return bytes;
}

std::string psql_copy_command(const std::string& conn, const std::string& file) {
  const bc2pg::Table_def& table = bc2pg::table_def_of<bc2pg::Gl_entry>();
  std::string columns;
  // Columns are joined with ", " in table order, so psql maps the file's fields to the same
  // columns that append_copy_rows writes.
  for (const std::string& c : table.Column_names()) columns += (columns.empty() ? "" : ", ") + c;
  // The command runs through the shell via std::system, with the connection string and the \copy
  // statement each in double quotes.
  return "psql -q -X -v ON_ERROR_STOP=1 \"" + conn + "\" -c \"\\copy q.bc_gl_entry (" + columns + ") from '" +
         file + "'\"";
}

// Stages `page_count` pages one after the other (each generated, decoded, copied, dropped) and
// prints the process's peak RSS. Runs in a child process so that peaks do not mix.
int memory_run(int page_count, const std::string& conn) {
  // The child is a fresh process, so it opens its own pool from the connection string it was
  // given.
  auto pool = bc2pg::pg::Pool::create(bc2pg::Context::background(), conn);
  if (!pool) return 1;
  auto copier = bc2pg::New_gl_entry_copier(*pool);
  for (int p = 0; p < page_count; ++p) {
    std::string page = gl_entry_page(p);
    if (copier->Load_rows(page).error) return 1;
    // The page's JSON is replaced by an empty string before the copy, so its buffer is not counted
    // alongside the copy.
    page = std::string();
    auto [count, error] = copier->Copy_using_pg(bc2pg::Context::background());
    // Any error or short count returns 1 before the peak is printed, which the parent sees as no
    // number.
    if (error || count != rows_per_page) return 1;
  }
  // The peak is the only thing printed on stdout, and child_peak_rss parses it as one long.
  std::printf("%ld\n", peak_rss_kb());
  (*pool)->close();
  return 0;
}

long child_peak_rss(const char* self, int page_count, const std::string& conn) {
  // The child is this same executable in --memory mode, with the connection string in single
  // quotes, run through popen's shell.
  std::string cmd = std::string(self) + " --memory " + std::to_string(page_count) + " '" + conn + "'";
  FILE* f = popen(cmd.c_str(), "r");
  long kb = -1;
  // The result stays -1 if popen fails or the child prints no number.
  if (f && std::fscanf(f, "%ld", &kb) != 1) kb = -1;
  if (f) pclose(f);
  return kb;
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly three arguments after "--memory" select the child mode used by child_peak_rss. That
  // mode skips database setup and uses the given connection.
  if (argc == 4 && std::string(argv[1]) == "--memory") return memory_run(std::atoi(argv[2]), argv[3]);

  // Line buffering makes each result appear as soon as it is printed, even when stdout is a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  bc2pg::testing::Fresh_database db;
  // The staging table is created in the fresh database before any copy runs.
  db.exec(bc2pg::staging_ddl(bc2pg::table_def_of<bc2pg::Gl_entry>()));
  auto pool = bc2pg::pg::Pool::create(bc2pg::Context::background(), db.conn_str());
  if (!pool) {
    std::fprintf(stderr, "%s\n", pool.error().message().c_str());
    return 1;
  }

  std::vector<std::string> page_texts;
  // All pages are generated up front, so JSON generation stays out of every timing.
  for (int p = 0; p < pages; ++p) page_texts.push_back(gl_entry_page(p));
  auto copier = bc2pg::New_gl_entry_copier(*pool);
  copier->Load_id = 1;

  // Decode: the best of five Load_rows of one 10,000-row page.
  double best_decode = 1e30;
  // run % pages picks pages 0 to 4, so each of the five runs decodes a different page.
  for (int run = 0; run < 5; ++run) {
    auto t0 = Clock::now();
    auto r = copier->Load_rows(page_texts[run % pages]);
    best_decode = std::min(best_decode, seconds_since(t0));
    if (r.error || r.count != rows_per_page) {
      std::fprintf(stderr, "decode failed\n");
      return 1;
    }
  }
  // Throughput is based on page 0's size, and the pages are of similar size.
  double page_mb = static_cast<double>(page_texts[0].size()) / 1e6;
  std::printf("decode: Load_rows of a %d-row gl_entry page (%.1f MB of JSON): %.1f ms, %.0f MB/s\n",
              rows_per_page, page_mb, best_decode * 1e3, page_mb / best_decode);
  // Rows still holds the page from the last decode run.
  size_t heap = text_heap_bytes(*copier->Rows);
  std::printf("memory: a gl_entry record holds %zu bytes in Rows plus %.0f bytes of long texts on average\n",
              sizeof(bc2pg::Gl_entry), static_cast<double>(heap) / rows_per_page);

  {
    std::string text;
    double best_encode = 1e30;
    for (int run = 0; run < 5; ++run) {
      text.clear();
      auto t0 = Clock::now();
      // The text is cleared before each run, so every timing encodes the page from empty.
      bc2pg::table_engine::append_copy_rows(text, bc2pg::table_def_of<bc2pg::Gl_entry>(), *copier->page(), 0,
                                            copier->Load_id, SIZE_MAX);
      best_encode = std::min(best_encode, seconds_since(t0));
    }
    std::printf("encode: COPY text of a %d-row page (%.1f MB): %.1f ms\n", rows_per_page, text.size() / 1e6,
                best_encode * 1e3);
  }

  // COPY: ours, then psql's \copy of the same rows (our COPY text, written to a file).
  std::string file = "/tmp/bc2pg_copier_bench_" + std::to_string(getpid()) + ".copy";
  {
    // The file holds all ten pages as encoded by append_copy_rows, so psql loads the same rows as
    // Copy_using_pg.
    std::ofstream out(file, std::ios::binary);
    for (const std::string& page : page_texts) {
      if (copier->Load_rows(page).error) return 1;
      std::string text;
      bc2pg::table_engine::append_copy_rows(text, bc2pg::table_def_of<bc2pg::Gl_entry>(), *copier->page(), 0,
                                            copier->Load_id, SIZE_MAX);
      out << text;
    }
  }
  const std::string copy_cmd = psql_copy_command(db.conn_str(), file);
  double best_ours = 1e30, best_psql = 1e30;
  for (int run = 0; run < 3; ++run) {
    // The table is truncated and checkpointed before each contender. Both then start from an empty
    // table with no dirty buffers left over from the previous load.
    db.exec("TRUNCATE q.bc_gl_entry");
    db.exec("CHECKPOINT");
    double ours = 0;
    for (const std::string& page : page_texts) {
      // Load_rows runs outside the timed region. Only Copy_using_pg is timed, summed over the ten
      // pages.
      if (copier->Load_rows(page).error) return 1;
      auto t0 = Clock::now();
      auto [count, error] = copier->Copy_using_pg(bc2pg::Context::background());
      ours += seconds_since(t0);
      if (error || count != rows_per_page) {
        std::fprintf(stderr, "copy failed: %s\n", error ? error->message().c_str() : "short count");
        return 1;
      }
    }
    db.exec("TRUNCATE q.bc_gl_entry");
    db.exec("CHECKPOINT");
    // psql's time includes starting the process and connecting.
    auto t0 = Clock::now();
    if (std::system(copy_cmd.c_str()) != 0) {
      std::fprintf(stderr, "psql \\copy failed\n");
      return 1;
    }
    double theirs = seconds_since(t0);
    std::printf("copy run %d: Copy_using_pg %.3f s, psql \\copy %.3f s\n", run + 1, ours, theirs);
    best_ours = std::min(best_ours, ours);
    best_psql = std::min(best_psql, theirs);
  }
  std::printf("copy: %d gl_entry records in %d pages: Copy_using_pg %.3f s, psql \\copy %.3f s, ratio %.2f\n",
              rows_per_page * pages, pages, best_ours, best_psql, best_ours / best_psql);
  std::remove(file.c_str());
  copier->Close();
  (*pool)->close();

  // From the second page on, the previous page's records are still held while the next page
  // arrives (Rows lasts until the next Load_rows), so 2 pages is the steady state.
  long one = child_peak_rss(argv[0], 1, db.conn_str());
  long two = child_peak_rss(argv[0], 2, db.conn_str());
  long ten = child_peak_rss(argv[0], pages, db.conn_str());
  // Each percentage compares the ten-page peak with a smaller one. For example, one = 200,000 KB
  // and ten = 210,000 KB gives +5.0 %.
  std::printf(
      "memory: peak RSS staging 1 page %.1f MB, 2 pages %.1f MB, %d pages %.1f MB (%+.1f %% on 1 page, "
      "%+.1f %% on 2 pages)\n",
      one / 1024.0, two / 1024.0, pages, ten / 1024.0, 100.0 * (ten - one) / one, 100.0 * (ten - two) / two);
  return 0;
}
