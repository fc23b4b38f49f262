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
    case Field_kind::Text:
      return "text";
    case Field_kind::Number:
      return "number";
    case Field_kind::Boolean:
      return "boolean";
    case Field_kind::Integer:
      return "integer";
    case Field_kind::Date_time:
      return "date-time";
    case Field_kind::Date_only:
      return "date-only";
    case Field_kind::Time_only:
      return "time-only";
    case Field_kind::Bytes:
      return "bytes";
    case Field_kind::Common_text:
    case Field_kind::Common_date_time:
      break;
  }
  return nullptr;
}

// A table's own fields as the server's members, in column order.
inline std::vector<Field> server_fields(const Table_def& def) {
  std::vector<Field> fields;
  for (const Field_def& f : def.Fields)
    if (const char* kind = server_kind(f.Kind)) fields.push_back(Field{f.Api_key(), kind});
  return fields;
}

}  // namespace bc2pg::testing
