// The members the test server fills for a registry table, from the table's declaration.
#pragma once

#include <vector>

#include "copier/table.hpp"
#include "support/bc_test_server.hpp"

namespace bc2pg::testing {

// The test server's name of a field kind; none for the six common fields, which the server
// adds to every row itself.
inline const char* server_kind(Field_kind kind) {
  switch (kind) {
    case Field_kind::text:
      return "text";
    case Field_kind::number:
      return "number";
    case Field_kind::boolean:
      return "boolean";
    case Field_kind::integer:
      return "integer";
    case Field_kind::date_time:
      return "date-time";
    case Field_kind::date_only:
      return "date-only";
    case Field_kind::time_only:
      return "time-only";
    case Field_kind::bytes:
      return "bytes";
    case Field_kind::common_text:
    case Field_kind::common_date_time:
      break;
  }
  return nullptr;
}

// A table's own fields as the server's members, in column order.
inline std::vector<Field> server_fields(const Table_def& def) {
  std::vector<Field> fields;
  for (const Field_def& f : def.fields)
    if (const char* kind = server_kind(f.kind)) fields.push_back(Field{f.api_key(), kind});
  return fields;
}

}  // namespace bc2pg::testing
