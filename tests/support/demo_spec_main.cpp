// bc_demo_spec: writes the test server's spec for the demo company: the tables of the minimal
// copier set, each with a few hundred to a few thousand synthetic rows built from the table's
// own field list (dates, decimals, BC blank dates, "_xHHHH_" escapes and empty texts included).
//
//   bc_demo_spec [--extra N] [--base N] [--spread N]
//
// With --extra every table gets N more rows, modified after all the others: the second batch
// that an incremental run picks up. A table has --base rows (300 unless given) and up to
// --spread - 1 more (2,700 unless given).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "conductor/copiers.hpp"
#include "copier/table.hpp"
#include "platform/json_write.hpp"
#include "support/table_fields.hpp"

int main(int argc, char** argv) {
  long extra = 0, base = 300, spread = 2700;
  bool usable = true;
  for (int i = 1; i < argc && usable; ++i) {
    if (std::strcmp(argv[i], "--extra") == 0 && i + 1 < argc)
      extra = std::strtol(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--base") == 0 && i + 1 < argc)
      base = std::strtol(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--spread") == 0 && i + 1 < argc)
      spread = std::strtol(argv[++i], nullptr, 10);
    else
      usable = false;
  }
  if (!usable || extra < 0 || base < 0 || spread < 1) {
    std::fprintf(stderr, "usage: bc_demo_spec [--extra N] [--base N] [--spread N] (N >= 0, spread >= 1)\n");
    return 2;
  }
  auto copiers = bc2pg::available_copiers(nullptr);
  std::string out = "{\"page_size\": 500, \"tables\": {";
  bool first_table = true;
  unsigned position = 0;
  for (std::string_view name : bc2pg::Minimal_copier_names) {
    ++position;
    for (auto& copier : copiers) {
      if (copier->Pg_copier_get().Api_name != name) continue;
      const bc2pg::Table_def* def = bc2pg::table_def_of(*copier);
      if (!def) break;
      // Sizes vary by table so that pages end at different places.
      long count = base + static_cast<long>((position * 733) % static_cast<unsigned long>(spread)) + extra;
      if (!first_table) out += ", ";
      first_table = false;
      bc2pg::json::append_string(out, name, false);
      out += ": {\"count\": " + std::to_string(count) +
             ", \"first_modified\": \"2026-11-30T22:00:00Z\", \"fields\": [";
      bool first_field = true;
      for (const bc2pg::testing::Field& f : bc2pg::testing::server_fields(*def)) {
        if (!first_field) out += ", ";
        first_field = false;
        out += '[';
        bc2pg::json::append_string(out, f.api_key, false);
        out += ", \"" + f.kind + "\"]";
      }
      out += "]}";
      break;
    }
  }
  out += "}}\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
