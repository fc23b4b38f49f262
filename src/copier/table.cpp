#include "copier/table.hpp"

#include <cstring>
#include <new>

#include "copier/table_engine.hpp"
#include "platform/memory.hpp"

namespace bc2pg {

using table_engine::with_field_type;

std::string table_engine::column_of(const char* name) {
  std::string column(name);
  if (!column.empty() && column[0] >= 'A' && column[0] <= 'Z')
    column[0] = static_cast<char>(column[0] - 'A' + 'a');
  return column;
}

std::string Field_def::column() const { return table_engine::column_of(name); }

std::string Field_def::api_key() const { return key ? std::string(key) : column(); }

std::vector<std::string> Table_def::Column_names() const {
  std::vector<std::string> columns;
  columns.reserve(fields.size() + 1);
  for (const Field_def& f : fields) columns.push_back(f.column());
  columns.emplace_back("load_id");
  return columns;
}

std::string Table_def::Insert_sql() const {
  std::vector<std::string> columns = Column_names();
  std::string sql = "\nINSERT INTO q.bc_";
  sql += Db_table_name;
  sql += " (";
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i) sql += ", ";
    sql += columns[i];
  }
  sql += ") \nVALUES \n(";
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i) sql += ", ";
    sql += '$';
    sql += std::to_string(i + 1);
  }
  sql += ')';
  return sql;
}

std::string Table_def::copy_message() const {
  return std::string("failed ") + record_name + "s Copy_using_pg: %w";
}

std::string Table_def::row_message() const {
  return std::string("failed to insert row into q.bc_") + Db_table_name + ": %w";
}

std::string Table_def::row_recording_message() const {
  return std::string(Db_table_name) + " Handle_row_error failed: %w, source_uid: %s, j_row_data: %s";
}

std::string_view sql_type(Field_kind kind) {
  switch (kind) {
    case Field_kind::text:
    case Field_kind::date_only:
    case Field_kind::time_only:
    case Field_kind::common_text:
      return "text";
    case Field_kind::number:
      return "double precision";
    case Field_kind::boolean:
      return "boolean";
    case Field_kind::integer:
      return "bigint";
    case Field_kind::date_time:
    case Field_kind::common_date_time:
      return "timestamptz";
    case Field_kind::bytes:
      return "bytea";
  }
  return "text";
}

std::string_view kind_name(Field_kind kind) {
  switch (kind) {
    case Field_kind::text:
    case Field_kind::common_text:
      return "text";
    case Field_kind::number:
      return "number";
    case Field_kind::boolean:
      return "boolean";
    case Field_kind::integer:
      return "integer";
    case Field_kind::date_time:
    case Field_kind::common_date_time:
      return "date-time";
    case Field_kind::date_only:
      return "Date_only";
    case Field_kind::time_only:
      return "Time_only";
    case Field_kind::bytes:
      return "bytes";
  }
  return "text";
}

// ---- Record_store ----

namespace {

void construct_record(const Table_def& table, std::byte* record) {
  for (const Field_def& f : table.fields)
    with_field_type(f.kind, [&]<class T>(std::type_identity<T>) { new (record + f.offset) T(); });
}

void destroy_record(const Table_def& table, std::byte* record) {
  for (const Field_def& f : table.fields)
    with_field_type(f.kind, [&]<class T>(std::type_identity<T>) {
      std::destroy_at(reinterpret_cast<T*>(record + f.offset));
    });
}

void relocate_record(const Table_def& table, std::byte* to, std::byte* from) {
  for (const Field_def& f : table.fields)
    with_field_type(f.kind, [&]<class T>(std::type_identity<T>) {
      T* source = reinterpret_cast<T*>(from + f.offset);
      new (to + f.offset) T(std::move(*source));
      std::destroy_at(source);
    });
}

}  // namespace

Record_store::Record_store(const Table_def& table) : table_(&table), size_of_record_(table.record_size) {}

Record_store::Record_store(Record_store&& other) noexcept
    : table_(other.table_),
      size_of_record_(other.size_of_record_),
      data_(std::exchange(other.data_, nullptr)),
      count_(std::exchange(other.count_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

Record_store& Record_store::operator=(Record_store&& other) noexcept {
  if (this != &other) {
    release();
    table_ = other.table_;
    size_of_record_ = other.size_of_record_;
    data_ = std::exchange(other.data_, nullptr);
    count_ = std::exchange(other.count_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

Record_store::~Record_store() { release(); }

void Record_store::clear() {
  for (size_t i = 0; i < count_; ++i) destroy_record(*table_, at(i));
  count_ = 0;
}

void Record_store::release() {
  clear();
  if (data_) ::operator delete(data_, std::align_val_t(table_->record_align));
  data_ = nullptr;
  capacity_ = 0;
}

void Record_store::reserve(size_t n) {
  if (n <= capacity_) return;
  auto* fresh =
      static_cast<std::byte*>(::operator new(n* size_of_record_, std::align_val_t(table_->record_align)));
  advise_huge_pages(fresh, n * size_of_record_);
  for (size_t i = 0; i < count_; ++i) relocate_record(*table_, fresh + i * size_of_record_, at(i));
  if (data_) ::operator delete(data_, std::align_val_t(table_->record_align));
  data_ = fresh;
  capacity_ = n;
}

std::byte* Record_store::append() {
  if (count_ == capacity_) reserve(capacity_ ? capacity_ * 2 : 16);
  std::byte* record = at(count_);
  construct_record(*table_, record);
  ++count_;
  return record;
}

}  // namespace bc2pg
