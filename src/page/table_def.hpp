// A table's definition as the page reader and the table engine both read it: the kinds of its
// fields and the static field table of each table, made by the declaration macros of
// copier/table.hpp. Immutable; safe from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bc2pg {

enum class Field_kind : uint8_t {
  // A table's own fields: optional.
  text,
  number,
  boolean,
  integer,
  date_time,
  date_only,
  time_only,
  bytes,
  // The six common fields: always hold a value ("" or the zero point in time when absent).
  common_text,
  common_date_time,
};

// One field of a table record, in column order.
struct Field_def {
  const char* name;  // the record's field name, "Entry_no"
  Field_kind kind;
  const char* key;  // the API key when it differs from the column, else nullptr
  uint32_t offset;  // the field's offset in the record

  // The staging column: Name with its first letter in lower case ("entry_no").
  std::string column() const;
  // The name of the page member that fills the field.
  std::string api_key() const;
};

// The fixed values of one table, from its declaration.
struct Table_def {
  const char* record_name;            // "Gl_entry"
  const char* Db_table_name;          // "gl_entry": the staging table without "bc_"
  const char* Api_name;               // "gl_entry"
  int64_t table_no;                   // the BC table number
  std::span<const Field_def> fields;  // every field, the six common ones included
  uint32_t record_size;               // sizeof and alignof the record
  uint32_t record_align;

  // The staging columns: the fields' columns in order, then "load_id".
  std::vector<std::string> Column_names() const;
  // "\nINSERT INTO q.bc_<table> (<columns>) \nVALUES \n($1, ..., $c)".
  std::string Insert_sql() const;
  // The per-table messages, with their placeholders as written: "failed <Record>s Copy_using_pg: %w",
  // "failed to insert row into q.bc_<table>: %w",
  // "<table> Handle_row_error failed: %w, source_uid: %s, j_row_data: %s".
  std::string copy_message() const;
  std::string row_message() const;
  std::string row_recording_message() const;
};

// The staging column type of a kind in PostgreSQL ("text", "double precision", ...).
std::string_view sql_type(Field_kind kind);
// The kind's name as table lines write it ("text", "number", ..., "date-time", "Date_only").
std::string_view kind_name(Field_kind kind);

}  // namespace bc2pg
