// Failed connects as a server that refuses a session at its start causes them, in English and in
// German (a warehouse's lc_messages), sent by a stand-in front door (Fault_proxy::refuse_connects),
// and libpq's own refusals; each with what the program must make of it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bc2pg::testing {

struct Startup_refusal {
  enum class Outcome {
    waited_out,        // a connection failure: a write tries again until the server takes it
    slots_waited_for,  // no slot free: the pool itself waits for one
    refused,           // the connection string is refused: fails at once, no write tries again
  };
  std::string name;
  std::string reply;      // the front door's answer to the startup packet
  std::string conn_tail;  // appended to the connection string
  Outcome outcome;
  std::string text;  // how the failed connect's message ends, as the log and the ledger show it
};

std::vector<Startup_refusal> startup_refusals();

// Test output names a case by its name rather than by its bytes.
inline void PrintTo(const Startup_refusal& c, std::ostream* os) { *os << c.name; }

}  // namespace bc2pg::testing
