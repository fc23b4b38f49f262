// One table end to end against the database's own speed. Pre-rendered pages are served by nginx
// on loopback (the test server answers only the token request); the bc2pg binary syncs them,
// and in the same run `psql \copy` loads the same rows, taken from the staging table as COPY
// text, into the same table: once in one COPY per table, once in one COPY per page as the sync
// stages them (the floor for a sync of that many pages). Runs alternate between the contenders;
// prints medians, the ratios taken within each run (paired) and the peak RSS of each, and the
// RSS against the largest page's JSON size. With the server's log at hand (BC2PG_BENCH_SERVER_LOG,
// set by bench/with_cluster.sh), every statement's time is logged and the time the server spent
// in each contender's COPYs is printed beside its wall time.
// bench/e2e_bench.sh builds everything, starts the cluster and runs this.
//
//   e2e_bench --bc2pg PATH [--baseline PATH] [--tables 1] [--workers 1] [--rows 100000]
//             [--page-size 5000] [--runs 5] [--table gl_entry] [--tiny 1]
//
// With --tables 1 the table is --table (gl_entry), synced by "sync_one_at_a_time"; with more,
// gl_entry and the next registry tables with at least 60 own fields, synced by "sync_concurrent"
// with --workers workers against as many psql sessions at once. --tiny 1 gives each record two
// members only (system_id and no), as a wide table's page of tiny records.
#include <fmt/format.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "conductor/copiers.hpp"
#include "conductor/harness.hpp"
#include "copier/table.hpp"
#include "support/bc_test_server.hpp"
#include "support/net.hpp"
#include "support/pg_fixture.hpp"
#include "support/table_fields.hpp"

namespace {

using namespace bc2pg;
using namespace bc2pg::testing;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Options {
  std::string bc2pg;
  std::string baseline;  // another bc2pg binary, run alternately with the first
  int tables = 1;
  int workers = 1;
  int64_t rows = 100'000;
  int64_t page_size = 5'000;
  int runs = 5;
  std::string table = "gl_entry";
  bool tiny = false;
};

struct Bench_table {
  std::string api_name;
  std::vector<Field> fields;
  std::vector<std::string> columns;
};

// gl_entry first, then registry tables with at least 60 own fields, about as wide.
std::vector<Bench_table> pick_tables(int count, const std::string& first) {
  std::vector<Bench_table> gl_entry, others;
  for (auto& copier : available_copiers(nullptr)) {
    const Table_def* def = table_def_of(*copier);
    if (!def) continue;
    Bench_table t{def->Api_name, server_fields(*def), def->Column_names()};
    if (t.api_name == first)
      gl_entry.push_back(std::move(t));
    else if (t.fields.size() >= 60 && static_cast<int>(others.size()) < count - 1)
      others.push_back(std::move(t));
  }
  gl_entry.insert(gl_entry.end(), others.begin(), others.end());
  return gl_entry;
}

// nginx serving `root` on a free loopback port, for the life of this object.
class Static_server {
 public:
  explicit Static_server(const fs::path& dir) : dir_(dir) {
    port_ = closed_port();
    std::ofstream conf(dir / "nginx.conf");
    conf << fmt::format(
        "daemon off; worker_processes 2; user root; pid {0}/nginx.pid; error_log {0}/error.log;\n"
        "events {{ worker_connections 256; }}\n"
        "http {{ access_log off; sendfile on; tcp_nopush on; keepalive_requests 100000;\n"
        "  default_type application/json; client_body_temp_path {0}/tmp; proxy_temp_path {0}/tmp;\n"
        "  fastcgi_temp_path {0}/tmp; uwsgi_temp_path {0}/tmp; scgi_temp_path {0}/tmp;\n"
        "  server {{ listen 127.0.0.1:{1}; root {0}/www; location / {{ try_files $uri =404; }} }} }}\n",
        dir.string(), port_);
    conf.close();
    fs::create_directories(dir / "tmp");
    pid_ = fork();
    if (pid_ == 0) {
      std::string c = (dir / "nginx.conf").string(), e = (dir / "error.log").string(), p = dir.string();
      execl("/usr/sbin/nginx", "nginx", "-p", p.c_str(), "-c", c.c_str(), "-e", e.c_str(), nullptr);
      _exit(127);
    }
    for (int i = 0; i < 200 && !accepts_connections(port_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!accepts_connections(port_)) {
      std::fprintf(stderr, "nginx did not start (is it installed? apt-get install nginx-light)\n");
      std::exit(1);
    }
  }
  ~Static_server() {
    kill(pid_, SIGTERM);
    int st = 0;
    waitpid(pid_, &st, 0);
  }
  std::string url() const { return fmt::format("http://127.0.0.1:{}", port_); }
  fs::path root() const { return dir_ / "www"; }

 private:
  static bool accepts_connections(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
  }
  fs::path dir_;
  int port_ = 0;
  pid_t pid_ = -1;
};

// Writes the table's pages under the server's root at the company path; returns the largest
// page's size in bytes.
size_t render_pages(const Static_server& web, const std::string& company_path, const Bench_table& t,
                    const Options& o) {
  fs::path dir = web.root() / company_path.substr(1);
  fs::create_directories(dir);
  int64_t pages = (o.rows + o.page_size - 1) / o.page_size;
  size_t largest = 0;
  for (int64_t p = 0; p < pages; ++p) {
    std::string name = p == 0 ? t.api_name : fmt::format("{}-p{}", t.api_name, p + 1);
    std::string next =
        p + 1 < pages ? fmt::format("{}{}{}-p{}", web.url(), company_path, t.api_name, p + 2) : "";
    int64_t first = p * o.page_size;
    int64_t count = std::min(o.page_size, o.rows - first);
    std::string page;
    if (o.tiny) {
      page = R"({"@odata.context":"c","value":[)";
      for (int64_t r = 0; r < count; ++r)
        page += fmt::format(R"({}{{"system_id":"{:08x}-0000-0000-0000-000000000000","no":"C{}"}})",
                            r ? "," : "", first + r, first + r);
      page += "]";
      if (!next.empty()) page += fmt::format(R"(,"@odata.nextLink":"{}")", next);
      page += "}";
    } else {
      page = synthetic_page(t.fields, first, count, next);
    }
    largest = std::max(largest, page.size());
    std::ofstream(dir / name, std::ios::binary) << page;
  }
  return largest;
}

std::map<std::string, std::string> pg_env() {
  std::map<std::string, std::string> env{{"PATH", "/usr/bin:/bin"}};
  for (const char* k : {"PGHOST", "PGPORT", "PGUSER"})
    if (const char* v = std::getenv(k)) env[k] = v;
  return env;
}

struct Figures {
  double seconds = 0;
  long max_rss_kb = 0;
  double copy_seconds = 0;  // the server's time in the run's COPY statements, when its log is read
  double cpu_seconds = 0;   // the client process's own user and system time
};

// The statement times that the server logs (log_min_duration_statement = 0), read from where the
// last call stopped: the sum of the COPY statements' durations.
class Server_log {
 public:
  explicit Server_log(std::string path) : path_(std::move(path)) {
    if (!path_.empty()) at_ = fs::file_size(path_);
  }
  bool available() const { return !path_.empty(); }
  double copy_seconds_since_last() {
    if (path_.empty()) return 0;
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(at_));
    std::string line;
    double ms = 0;
    while (std::getline(in, line)) {
      size_t d = line.find("duration: ");
      if (d == std::string::npos) continue;
      // "statement: COPY ..." for the simple protocol (psql), "parse|bind|execute <unnamed>: COPY ..."
      // for the extended one (bc2pg).
      size_t ms_end = line.find(" ms  ", d);
      size_t text = ms_end == std::string::npos ? std::string::npos : line.find(": ", ms_end + 5);
      if (text == std::string::npos || line.compare(text + 2, 5, "COPY ") != 0) continue;
      ms += std::atof(line.c_str() + d + 10);
    }
    at_ = fs::file_size(path_);
    return ms / 1000;
  }

 private:
  std::string path_;
  uintmax_t at_ = 0;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// psql's "\copy" of the table's columns to or from `file`; `direction` is "TO" or "FROM".
std::string copy_command(const Bench_table& t, const char* direction, const fs::path& file) {
  std::string columns;
  for (auto& c : t.columns) columns += (columns.empty() ? "" : ", ") + c;
  return fmt::format("\\copy q.bc_{} ({}) {} '{}'", t.api_name, columns, direction, file.string());
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--bc2pg")
      o.bc2pg = fs::absolute(v).string();
    else if (k == "--baseline")
      o.baseline = fs::absolute(v).string();
    else if (k == "--tables")
      o.tables = std::atoi(v.c_str());
    else if (k == "--workers")
      o.workers = std::atoi(v.c_str());
    else if (k == "--rows")
      o.rows = std::atoll(v.c_str());
    else if (k == "--page-size")
      o.page_size = std::atoll(v.c_str());
    else if (k == "--runs")
      o.runs = std::atoi(v.c_str());
    else if (k == "--table")
      o.table = v;
    else if (k == "--tiny")
      o.tiny = v == "1";
  }
  if (o.bc2pg.empty()) {
    std::fprintf(stderr,
                 "usage: e2e_bench --bc2pg PATH [--tables N] [--workers N] [--rows N] [--page-size N] "
                 "[--runs N]\n");
    return 2;
  }

  auto tables = pick_tables(o.tables, o.table);
  Fresh_database db;
  const char* log_path = std::getenv("BC2PG_BENCH_SERVER_LOG");
  if (log_path) {
    db.exec("ALTER SYSTEM SET log_min_duration_statement = 0");
    db.exec("SELECT pg_reload_conf()");
  }
  Server_log server_log(log_path ? log_path : "");
  Bc_test_server token_server;
  char tmpl[] = "/tmp/bc2pg-e2e-bench.XXXXXX";
  fs::path dir = mkdtemp(tmpl);
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  int status = 0;
  {
    Static_server web(dir);
    std::string company_path = token_server.base_uri().substr(token_server.url().size());
    size_t largest_page = 0;
    for (const Bench_table& t : tables)
      largest_page = std::max(largest_page, render_pages(web, company_path, t, o));

    Work_dir work;
    E2e_settings s;
    s.pg_conn_str = db.conn_str();
    s.max_concurrent = std::to_string(o.workers);
    s.max_fetch_size = std::to_string(o.page_size);
    s.single_process_timeout_minutes = "30";
    s.context_timeout_minutes = "5";
    auto keys = plain_env_keys(s, token_server.options());
    work.write_plain_env(keys);
    std::map<std::string, std::string> env{
        {"USER_KEY", test_user_key}, {"BC_API_URL", web.url()}, {"MS_AUTHORITY_URL", token_server.url()}};
    if (auto r = run_process(work.path(), o.bc2pg, {"-action", "vlot", "-env", "test"}, env); r.status != 0) {
      std::fprintf(stderr, "vlot failed:\n%s\n", r.log.c_str());
      return 1;
    }
    std::string names;
    for (auto& t : tables) names += (names.empty() ? "" : ",") + t.api_name;
    std::vector<std::string> sync_args{"-action",  o.tables == 1 ? "sync_one_at_a_time" : "sync_concurrent",
                                       "-copiers", names,
                                       "-env",     "test"};
    auto truncate = [&] {
      for (auto& t : tables) db.exec("TRUNCATE q.bc_" + t.api_name);
      server_log.copy_seconds_since_last();  // what ran before the contender is not its own
    };
    int64_t expected = o.rows * static_cast<int64_t>(tables.size());
    auto staged = [&] {
      int64_t n = 0;
      for (auto& t : tables) n += std::atoll(db.scalar("SELECT count(*) FROM q.bc_" + t.api_name).c_str());
      return n;
    };
    auto run_bc2pg = [&](const std::string& binary) -> Figures {
      truncate();
      auto t0 = Clock::now();
      Run_result r = run_process(work.path(), binary, sync_args, env);
      Figures f{std::chrono::duration<double>(Clock::now() - t0).count(), r.max_rss_kb};
      f.copy_seconds = server_log.copy_seconds_since_last();
      f.cpu_seconds = r.cpu_seconds;
      if (r.status != 0 || staged() != expected) {
        std::fprintf(stderr, "bc2pg run failed (status %d, %lld rows staged):\n%s\n", r.status,
                     static_cast<long long>(staged()), r.log.substr(0, 4000).c_str());
        std::exit(1);
      }
      return f;
    };

    // The same rows as COPY text, for psql: the whole table in one file, and one file per page.
    run_bc2pg(o.bc2pg);
    std::vector<std::vector<fs::path>> page_files(tables.size());
    for (size_t i = 0; i < tables.size(); ++i) {
      const Bench_table& t = tables[i];
      fs::path file = dir / (t.api_name + ".copy");
      Run_result r = run_process(
          dir, "/usr/bin/psql",
          {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", db.name(), "-c", copy_command(t, "TO", file)},
          pg_env());
      if (r.status != 0) {
        std::fprintf(stderr, "psql COPY TO failed:\n%s\n", r.log.c_str());
        return 1;
      }
      std::ifstream in(file, std::ios::binary);
      std::ofstream out;
      std::string line;
      for (int64_t n = 0; std::getline(in, line); ++n) {
        if (n % o.page_size == 0) {
          out.close();
          page_files[i].push_back(dir / fmt::format("{}.page{}.copy", t.api_name, page_files[i].size() + 1));
          out.open(page_files[i].back(), std::ios::binary);
        }
        out << line << '\n';
      }
    }
    // One psql session per table, all at once; `paged` gives each page its own COPY statement
    // (its own transaction), as the sync stages them.
    auto run_psql = [&](bool paged) -> Figures {
      truncate();
      auto t0 = Clock::now();
      std::vector<std::thread> sessions;
      std::vector<Run_result> results(tables.size());
      for (size_t i = 0; i < tables.size(); ++i)
        sessions.emplace_back([&, i] {
          const Bench_table& t = tables[i];
          fs::path run_dir = dir / fmt::format("psql{}", i);
          fs::create_directories(run_dir);
          std::vector<std::string> args{"-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", db.name()};
          std::vector<fs::path> files{dir / (t.api_name + ".copy")};
          if (paged) files = page_files[i];
          for (const fs::path& f : files) {
            args.push_back("-c");
            args.push_back(copy_command(t, "FROM", f));
          }
          results[i] = run_process(run_dir, "/usr/bin/psql", args, pg_env());
        });
      for (auto& s : sessions) s.join();
      Figures f{std::chrono::duration<double>(Clock::now() - t0).count(), 0};
      f.copy_seconds = server_log.copy_seconds_since_last();
      for (auto& r : results) {
        f.max_rss_kb = std::max(f.max_rss_kb, r.max_rss_kb);
        if (r.status != 0) {
          std::fprintf(stderr, "psql failed:\n%s\n", r.log.c_str());
          std::exit(1);
        }
      }
      if (staged() != expected) {
        std::fprintf(stderr, "psql staged %lld rows\n", static_cast<long long>(staged()));
        std::exit(1);
      }
      return f;
    };

    std::printf("tables %d (%s), workers %d, %lld rows per table in pages of %lld, largest page %.1f MB\n",
                o.tables, names.c_str(), o.workers, static_cast<long long>(o.rows),
                static_cast<long long>(o.page_size), largest_page / 1e6);
    // The contenders: the binaries, psql with one COPY per table, psql with one COPY per page.
    std::vector<std::string> binaries{o.bc2pg};
    if (!o.baseline.empty()) binaries.push_back(o.baseline);
    std::vector<std::string> labels{"bc2pg"};
    if (!o.baseline.empty()) labels.push_back("baseline");
    labels.push_back("psql");
    labels.push_back("psql per page");
    size_t n = labels.size();
    auto run = [&](size_t c) {
      if (c < binaries.size()) return run_bc2pg(binaries[c]);
      return run_psql(c == n - 1);
    };
    std::vector<std::vector<double>> secs(n), rss(n), server(n), cpu(n);
    for (int i = 0; i < o.runs; ++i) {
      std::string line = fmt::format("run {}:", i + 1);
      for (size_t k = 0; k < n; ++k) {
        size_t c = (k + static_cast<size_t>(i)) % n;  // each run starts with the next contender
        Figures f = run(c);
        secs[c].push_back(f.seconds);
        rss[c].push_back(f.max_rss_kb / 1024.0);
        server[c].push_back(f.copy_seconds);
        cpu[c].push_back(f.cpu_seconds);
      }
      for (size_t c = 0; c < n; ++c) {
        line += fmt::format(" {} {:.2f} s ({:.0f} MB, cpu {:.2f} s", labels[c], secs[c].back(), rss[c].back(),
                            cpu[c].back());
        if (server_log.available()) line += fmt::format(", COPYs {:.2f} s", server[c].back());
        line += ")";
      }
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    }
    // Ratios of one run's figures to the same run's, then their median: the machine's load
    // changes between runs more than between the contenders of one run.
    auto ratios = [&](size_t a, size_t b, const std::vector<std::vector<double>>& v) {
      std::vector<double> r;
      for (size_t i = 0; i < v[a].size(); ++i)
        if (v[b][i] > 0) r.push_back(v[a][i] / v[b][i]);
      std::sort(r.begin(), r.end());
      return r;
    };
    auto paired = [&](size_t a, size_t b, const std::vector<std::vector<double>>& v) {
      return median(ratios(a, b, v));
    };
    // The median of the paired ratios, their range and their count.
    auto paired_range = [&](size_t a, size_t b, const std::vector<std::vector<double>>& v) {
      std::vector<double> r = ratios(a, b, v);
      if (r.empty()) return std::string("n=0");
      return fmt::format("{:.2f} ({:.2f}-{:.2f}, n={})", median(r), r.front(), r.back(), r.size());
    };
    size_t psql = n - 2, per_page = n - 1;
    std::printf("median psql %.2f s, psql per page %.2f s", median(secs[psql]), median(secs[per_page]));
    if (server_log.available())
      std::printf(" (server COPYs %.2f s, %.2f s)", median(server[psql]), median(server[per_page]));
    std::printf("\n");
    for (size_t c = 0; c < binaries.size(); ++c) {
      double mr = median(rss[c]);
      std::printf(
          "median %s %.2f s, paired ratio to psql %.2f, to psql per page %.2f, peak RSS %.0f MB = %.2fx the "
          "largest page\n",
          labels[c].c_str(), median(secs[c]), paired(c, psql, secs), paired(c, per_page, secs), mr,
          mr * 1024 * 1024 / static_cast<double>(largest_page));
      if (server_log.available())
        std::printf("  %s server COPYs %.2f s (paired ratio to psql's %.2f, to per page %.2f)\n",
                    labels[c].c_str(), median(server[c]), paired(c, psql, server),
                    paired(c, per_page, server));
    }
    double rows_total = static_cast<double>(o.rows) * static_cast<double>(tables.size());
    for (size_t c = 0; c < binaries.size(); ++c) {
      std::vector<double> per_rss = rss[c];
      std::sort(per_rss.begin(), per_rss.end());
      std::printf(
          "%s: wall / psql %s, / psql per page %s; peak RSS / largest page %.2f (%.2f-%.2f, n=%zu); "
          "client cpu %.3f s per 100,000 rows\n",
          labels[c].c_str(), paired_range(c, psql, secs).c_str(), paired_range(c, per_page, secs).c_str(),
          median(rss[c]) * 1024 * 1024 / static_cast<double>(largest_page),
          per_rss.front() * 1024 * 1024 / static_cast<double>(largest_page),
          per_rss.back() * 1024 * 1024 / static_cast<double>(largest_page), per_rss.size(),
          median(cpu[c]) * 1e5 / rows_total);
    }
    if (binaries.size() == 2)
      std::printf("paired ratio bc2pg to baseline %s (wall), %s (RSS), %s (client cpu)\n",
                  paired_range(0, 1, secs).c_str(), paired_range(0, 1, rss).c_str(),
                  paired_range(0, 1, cpu).c_str());
  }
  if (log_path) {
    db.exec("ALTER SYSTEM RESET log_min_duration_statement");
    db.exec("SELECT pg_reload_conf()");
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return status;
}
