// End-to-end harness: runs the built bc2pg binary in a working directory of its own, with a plain
// env file written by the test, "-action vlot", then the action under test; collects its exit
// status, its log and its peak memory. Used from one thread at a time.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/bc_test_server.hpp"

namespace bc2pg::testing {

// 48 bytes: the AES-256 key and the initialisation vector of the encrypted env file.
inline const std::string test_user_key = "0123456789abcdef0123456789abcdefFEDCBA9876543210";

struct Run_result {
  int status = -1;         // the exit status, or -1 when the process did not exit normally
  std::string log;         // standard error and standard output
  long max_rss_kb = 0;     // the process's peak resident set
  double cpu_seconds = 0;  // the process's user and system time
  int signal = 0;          // the signal that ended the process, when one did
};

// Runs `binary args...` in `dir` with exactly `env` as its environment, its standard output and
// error going to `out_fd` when one is given (the result's log is then empty), else to a log file.
inline Run_result run_process(const std::filesystem::path& dir, const std::string& binary,
                              const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& env, int out_fd = -1) {
  std::filesystem::path out_path = dir / "run.log";
  pid_t pid = fork();
  if (pid == 0) {
    // As from a shell: the test process ignores SIGPIPE (its HTTP server does), and an ignored
    // signal would stay ignored across exec.
    signal(SIGPIPE, SIG_DFL);
    if (chdir(dir.c_str()) != 0) _exit(127);
    int fd = out_fd >= 0 ? out_fd : open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) _exit(127);
    dup2(fd, 1);
    dup2(fd, 2);
    std::vector<std::string> argv_s{binary};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_s;
    for (auto& [k, v] : env) env_s.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& e : env_s) envp.push_back(e.data());
    envp.push_back(nullptr);
    execve(binary.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  Run_result r;
  int wstatus = 0;
  struct rusage usage {};
  if (pid > 0 && wait4(pid, &wstatus, 0, &usage) == pid) {
    if (WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) r.signal = WTERMSIG(wstatus);
    r.max_rss_kb = usage.ru_maxrss;
    r.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  }
  std::ifstream in(out_path);
  std::stringstream ss;
  ss << in.rdbuf();
  r.log = ss.str();
  return r;
}

// A working directory with config/.env.test; removed at the end.
class Work_dir {
 public:
  Work_dir() {
    char tmpl[] = "/tmp/bc2pg-e2e.XXXXXX";
    dir_ = mkdtemp(tmpl);
    std::filesystem::create_directories(dir_ / "config");
  }
  ~Work_dir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Work_dir(const Work_dir&) = delete;
  Work_dir& operator=(const Work_dir&) = delete;

  const std::filesystem::path& path() const { return dir_; }

  // Writes the plain env file: USER_KEY first, then `keys` in order.
  void write_plain_env(const std::vector<std::pair<std::string, std::string>>& keys) const {
    std::ofstream out(dir_ / "config" / ".env.test");
    out << "USER_KEY=" << test_user_key;
    for (auto& [k, v] : keys) out << "\n" << k << "=" << v;
  }

 private:
  std::filesystem::path dir_;
};

// The settings of one end-to-end run; each becomes a line of the plain env file.
struct E2e_settings {
  std::string pg_conn_str;
  std::string max_concurrent = "4";
  std::string max_fetch_size = "100";
  std::string single_process_timeout_minutes = "5";
  std::string retry_delay_minutes = "-1";  // negative: taken unchanged, so the retry does not wait
  std::string context_timeout_minutes = "1";
};

inline const std::string test_tenant_uid = "11111111-2222-3333-4444-555555555555";
inline const std::string test_client_uid = "66666666-7777-8888-9999-000000000000";
inline const std::string test_company_uid = "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee";

inline std::vector<std::pair<std::string, std::string>> plain_env_keys(const E2e_settings& s) {
  return {
      {"S_MS_TENANT_UID", test_tenant_uid},
      {"S_MS_CLIENT_UID", test_client_uid},
      {"S_MS_CLIENT_SECRET", "client-secret-for-tests"},
      {"S_PG_CONN_STR", s.pg_conn_str},
      {"S_BC_ENVIRONMENT", "sandbox"},
      {"S_BC_COMPANY_UID", test_company_uid},
      {"LOG_LEVEL", "info"},
      {"HOST_IP", "127.0.0.1"},
      {"LOCAL_IP", "127.0.0.1"},
      {"GRPC_PORT", "50051"},
      {"FULL_SYNC_LEVEL", "1"},
      {"FULL_SYNC_SCHEDULE", "0 1 * * *"},
      {"INCR_SYNC_LEVEL", "1"},
      {"INCR_SYNC_SCHEDULE", "0 * * * *"},
      {"MAX_CONCURRENT", s.max_concurrent},
      {"MAX_FETCH_SIZE", s.max_fetch_size},
      {"CONTEXT_TIMEOUT_MINUTES", s.context_timeout_minutes},
      {"SINGLE_PROCESS_TIMEOUT_MINUTES", s.single_process_timeout_minutes},
      {"RETRY_DELAY_MINUTES", s.retry_delay_minutes},
  };
}

// The plain env file's keys for a run against `server`: its tenant, client, secret,
// environment and company in place of the fixed test values.
inline std::vector<std::pair<std::string, std::string>> plain_env_keys(const E2e_settings& s,
                                                                       const Server_options& server) {
  auto keys = plain_env_keys(s);
  for (auto& [k, v] : keys) {
    if (k == "S_MS_TENANT_UID") v = server.tenant;
    if (k == "S_MS_CLIENT_UID") v = server.client_id;
    if (k == "S_MS_CLIENT_SECRET") v = server.client_secret;
    if (k == "S_BC_ENVIRONMENT") v = server.environment;
    if (k == "S_BC_COMPANY_UID") v = server.company;
  }
  return keys;
}

// The number of log entries whose text (level, message and attributes) contains `text`.
inline int count_in_log(const std::string& log, const std::string& text) {
  int n = 0;
  for (size_t pos = log.find(text); pos != std::string::npos; pos = log.find(text, pos + text.size())) ++n;
  return n;
}

// The log lines that contain `text`, in order.
inline std::vector<std::string> log_lines_with(const std::string& log, const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find(text) != std::string::npos) out.push_back(line);
  return out;
}

// The position of the first occurrence of `text` in the log (npos when absent), for order checks.
inline size_t log_pos(const std::string& log, const std::string& text) { return log.find(text); }

}  // namespace bc2pg::testing
