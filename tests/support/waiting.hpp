// Waits of the tests on a condition rather than on the clock: a probe polled until it holds,
// within a bound that only a hang exceeds, and whether another thread has reached a blocking
// wait (so that a test ends that wait, not the call before it). Header-only; any thread.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace bc2pg::testing {

// Polls `probe` until it holds or `limit` passes; true when it held.
template <class Probe>
bool eventually(Probe probe, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (probe()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// True while the thread `tid` of this process sleeps in the kernel (on a condition variable, a
// socket, a timer): a thread that runs only the call under test is then inside its wait.
inline bool thread_sleeps(pid_t tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string stat = ss.str();
  // "tid (name) S ...": the name may hold blanks and parentheses, the state follows the last ')'.
  auto close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'S';
}

}  // namespace bc2pg::testing
