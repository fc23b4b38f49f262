// Internal pieces of the generic table engine shared by its source files: typed access to a
// record's fields through the field table, and the encoders of one record. Not for table files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "copier/table.hpp"
#include "page/page_text.hpp"

namespace bc2pg::table_engine {

template <class T>
T& field(std::byte* record, const Field_def& f) {
  return *reinterpret_cast<T*>(record + f.offset);
}
template <class T>
const T& field(const std::byte* record, const Field_def& f) {
  return *reinterpret_cast<const T*>(record + f.offset);
}

// Calls fn(std::type_identity<T>{}) with T the field type of `kind`.
template <class Fn>
void with_field_type(Field_kind kind, Fn&& fn) {
  switch (kind) {
    case Field_kind::text:
      fn(std::type_identity<Field_type_t<Field_kind::text>>{});
      break;
    case Field_kind::number:
      fn(std::type_identity<Field_type_t<Field_kind::number>>{});
      break;
    case Field_kind::boolean:
      fn(std::type_identity<Field_type_t<Field_kind::boolean>>{});
      break;
    case Field_kind::integer:
      fn(std::type_identity<Field_type_t<Field_kind::integer>>{});
      break;
    case Field_kind::date_time:
      fn(std::type_identity<Field_type_t<Field_kind::date_time>>{});
      break;
    case Field_kind::date_only:
      fn(std::type_identity<Field_type_t<Field_kind::date_only>>{});
      break;
    case Field_kind::time_only:
      fn(std::type_identity<Field_type_t<Field_kind::time_only>>{});
      break;
    case Field_kind::bytes:
      fn(std::type_identity<Field_type_t<Field_kind::bytes>>{});
      break;
    case Field_kind::common_text:
      fn(std::type_identity<Field_type_t<Field_kind::common_text>>{});
      break;
    case Field_kind::common_date_time:
      fn(std::type_identity<Field_type_t<Field_kind::common_date_time>>{});
      break;
  }
}

// Appends the records of `page` from `next` on as lines of COPY's text format, `load_id` last,
// until `out` holds at least `limit` bytes or the page ends; returns the next record.
size_t append_copy_rows(std::string& out, const Table_def& table, const Page_text& page, size_t next,
                        int64_t load_id, size_t limit);
// The records of `page` with named fields, into `rows` (emptied first): what the page's COPY
// text and its kept points in time give back.
void materialize(const Table_def& table, const Page_text& page, Record_store& rows);
// The record's values in PostgreSQL's text input form for Insert_sql, NULL for absent fields.
std::vector<pg::Param> insert_params(const Table_def& table, const std::byte* record, int64_t load_id);
// The record as its row's JSON for etl.row_error.
std::string row_json(const Table_def& table, const std::byte* record);

// Standard Base64 with padding.
void append_base64(std::string& out, const Bytes& bytes);

// A message format of Table_def with its placeholders filled: %w by `error`, the first %s by
// `source_uid`, the second by `json`. Only the table's own fixed formats are filled.
std::string fill(std::string_view format, std::string_view error, std::string_view source_uid = {},
                 std::string_view json = {});

}  // namespace bc2pg::table_engine
