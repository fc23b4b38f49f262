// The retry of a database write over a connection that failed: generic over what the write
// returns, so that every ledger call gets the same patience. Call from any thread; each try takes
// its own pooled connection.
#pragma once

#include <algorithm>
#include <chrono>

#include "pg/pg.hpp"
#include "platform/context.hpp"

namespace bc2pg {

// Runs the database write `write` (returning a Status or a Result) until it succeeds, fails for a
// reason other than the connection (an error the server reported, a reply that cannot be read)
// or `ctx` ends, pausing a little longer after each try; each try takes a fresh connection, as
// the pool drops a broken one. A short database outage then costs a failure record nothing.
template <class Write>
auto retry_on_connection_failure(const Context& ctx, Write&& write) -> decltype(write()) {
  auto pause = std::chrono::milliseconds(200);
  for (;;) {
    auto r = write();
    if (r || !pg::is_connection_failure(r.error())) return r;
    if (ctx.sleep(pause)) return r;
    pause = std::min<std::chrono::milliseconds>(pause * 2, std::chrono::seconds(2));
  }
}

}  // namespace bc2pg
