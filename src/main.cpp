// The entry point: performs the run and ends the process with the run's exit status, chosen
// here alone from the kind of the error that ended the run early.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "platform/log.hpp"

namespace {

using namespace bc2pg;

// Reports what ended the run as the program always has and returns the exit status: 0 after the
// usage that was asked for, 1 for an env file that cannot be loaded, 2 for the command line or a
// setting, and 0 for a run that reached its end, failed tables included.
int exit_status(const Status& run) {
  if (run) return 0;
  const Error& e = run.error();
  switch (e.kind()) {
    case Error_kind::help_requested:
      std::fputs(e.message().c_str(), stderr);
      return 0;
    case Error_kind::command_line:
      std::fputs(e.message().c_str(), stderr);
      return 2;
    case Error_kind::configuration:
      log::error("Error loading config", {{"error", e}});
      return 1;
    case Error_kind::setting:
    case Error_kind::unspecified:
      break;
  }
  std::fputs((e.message() + "\n").c_str(), stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // A log read through a pipe whose reader went away (`bc2pg ... | head`) must not end the run
  // half way with its parent load open: a write to it fails instead, and the logger drops the
  // line. Interrupts keep their default: no handler is installed for them.
  std::signal(SIGPIPE, SIG_IGN);
  Status outcome = run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  int status = exit_status(outcome);
  std::fflush(stderr);
  std::exit(status);
}
