// The generic table engine's declaration side: field kinds, the static field table of a table
// (Table_def), the table copier template and the macros with which each src/bc/<table>.hpp
// declares its table. A copier is used by one thread at a time; table definitions are immutable.
//
// A table is declared once, in its header, as an X-macro list (see src/bc/object_profile.hpp):
//   #define BC2PG_TABLE_GL_ENTRY(TABLE, F, K)       (each line ends in a backslash)
//     TABLE(Gl_entry, gl_entry, 17, "gl_entry")
//     F(Entry_no, integer)
//     K(Change_type_1, text, "change_type")
//   namespace bc2pg { BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_ENTRY) }
// and its source file holds only
//   namespace bc2pg { BC2PG_DEFINE_TABLE(BC2PG_TABLE_GL_ENTRY) }
// TABLE gives the record name, the table name (Db_table_name), the BC table number and the API
// name; F a field whose API key is its column, K one whose API key differs. A field's column is
// its name with the first letter in lower case. The six common fields are added by the macros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "copier/pg_copier.hpp"
#include "page/table_def.hpp"
#include "platform/time.hpp"

namespace bc2pg {

// A page as a copier holds it (page/page_text.hpp): a table's declaration only passes it on.
class Page_text;

// A BC date without time, held exactly as the API sent it (never parsed), or absent.
struct Date_only : std::optional<std::string> {
  using std::optional<std::string>::optional;
  using std::optional<std::string>::operator=;
};

// A BC time of day without date, held exactly as the API sent it (never parsed), or absent.
struct Time_only : std::optional<std::string> {
  using std::optional<std::string>::optional;
  using std::optional<std::string>::operator=;
};

// A BC BLOB or media value (Base64 in the page).
using Bytes = std::vector<uint8_t>;

template <Field_kind K>
struct Field_type;
template <>
struct Field_type<Field_kind::text> {
  using type = std::optional<std::string>;
};
template <>
struct Field_type<Field_kind::number> {
  using type = std::optional<double>;
};
template <>
struct Field_type<Field_kind::boolean> {
  using type = std::optional<bool>;
};
template <>
struct Field_type<Field_kind::integer> {
  using type = std::optional<int64_t>;
};
template <>
struct Field_type<Field_kind::date_time> {
  using type = std::optional<Timestamp>;
};
template <>
struct Field_type<Field_kind::date_only> {
  using type = ::bc2pg::Date_only;
};
template <>
struct Field_type<Field_kind::time_only> {
  using type = ::bc2pg::Time_only;
};
template <>
struct Field_type<Field_kind::bytes> {
  using type = std::optional<::bc2pg::Bytes>;
};
template <>
struct Field_type<Field_kind::common_text> {
  using type = std::string;
};
template <>
struct Field_type<Field_kind::common_date_time> {
  using type = Timestamp;
};
template <Field_kind K>
using Field_type_t = typename Field_type<K>::type;

// Every table's definition, specialised by its declaration.
template <class Record>
const Table_def& table_def_of();

// The records of one page, built and destroyed field by field from the table's field table, so
// that no table file has to compile its record's constructors, destructor or moves (the costly
// part of a 100-field record). Contiguous; move-only.
class Record_store {
 public:
  explicit Record_store(const Table_def& table);
  Record_store(Record_store&& other) noexcept;
  Record_store& operator=(Record_store&& other) noexcept;
  Record_store(const Record_store&) = delete;
  Record_store& operator=(const Record_store&) = delete;
  ~Record_store();

  const Table_def& table() const { return *table_; }
  size_t size() const { return count_; }
  std::byte* at(size_t i) const { return data_ + i * size_of_record_; }
  void reserve(size_t n);
  // Appends a record whose optional fields are absent and whose common fields are "" or zero.
  std::byte* append();
  void clear();

 private:
  void release();
  const Table_def* table_;
  size_t size_of_record_;
  std::byte* data_ = nullptr;
  size_t count_ = 0;
  size_t capacity_ = 0;
};

// A page's records in page order: Rows of a table copier.
template <class Record>
class Record_list {
 public:
  Record_list() : store_(table_def_of<Record>()) {}

  size_t size() const { return store_.size(); }
  bool empty() const { return store_.size() == 0; }
  Record& operator[](size_t i) { return *reinterpret_cast<Record*>(store_.at(i)); }
  const Record& operator[](size_t i) const { return *reinterpret_cast<const Record*>(store_.at(i)); }
  Record* begin() { return size() ? &(*this)[0] : nullptr; }
  Record* end() { return begin() + size(); }
  const Record* begin() const { return size() ? &(*this)[0] : nullptr; }
  const Record* end() const { return begin() + size(); }
  // Appends a record with every field absent (common fields "" or the zero point in time).
  Record& add() { return *reinterpret_cast<Record*>(store_.append()); }

  Record_store& store() { return store_; }
  const Record_store& store() const { return store_; }

 private:
  Record_store store_;
};

class Table_copier_base;

// Rows of a table copier: the page in hand as records with named fields, made from the page's
// values when a caller first looks at them after the page changed (the sync itself never does).
// Absent while no page is in hand. Changes made to these records stay with them: they are not
// what COPY stages.
template <class Record>
class Page_records {
 public:
  explicit Page_records(const Table_copier_base& owner) : owner_(owner) {}
  Page_records(const Page_records&) = delete;
  Page_records& operator=(const Page_records&) = delete;

  bool has_value() const;
  explicit operator bool() const { return has_value(); }
  Record_list<Record>& operator*() const { return list(); }
  Record_list<Record>* operator->() const { return &list(); }

 private:
  Record_list<Record>& list() const;

  const Table_copier_base& owner_;
  mutable std::optional<Record_list<Record>> made_;
  mutable uint64_t made_from_ = 0;  // the page generation that made_ shows
};

// Everything of a table copier that does not depend on its record type. Not for direct use:
// each table's copier is Table_copier<Record>.
class Table_copier_base : public Pg_copier, public Pg_copier_interface {
 public:
  const Table_def& table() const { return *table_; }

  Pg_copier& Pg_copier_get() override { return *this; }
  void Track_errors(const std::vector<Error>& errors) override;
  void Close() override;
  std::pair<int64_t, std::optional<Error>> Copy_using_pg(const Context& ctx) override;
  std::pair<int64_t, std::vector<Error>> Copy_using_pg_fallback_insert_each(const Context& ctx) override;
  Load_rows_result Load_rows(std::string_view page) override;
  Load_rows_result decode_ahead(std::string_view page) override;
  void begin_ahead() override;
  void feed_ahead(std::string_view bytes, size_t announced = 0) override;
  Load_rows_result end_ahead() override;
  void take_ahead() override;
  void swap_page_memory(Page_memory& memory) override;

  // The page in hand, nullptr when there is none; its generation changes with every new page.
  const Page_text* page() const;
  uint64_t page_generation() const { return generation_; }

  ~Table_copier_base() override;

 protected:
  Table_copier_base(const Table_def& table, pg::Pool_ptr db);

 private:
  // The page reader and the pages it reads into, defined with the engine so that no table's
  // declaration depends on the page reader: made once with the copier and reached once per call,
  // never per record.
  struct Pages;

  const Table_def* table_;
  std::unique_ptr<Pages> pages_;
  bool has_page_ = false;
  uint64_t generation_ = 0;
  // The size of the last page taken: the next one is decoded into room for one like it.
  size_t last_bytes_ = 0, last_values_ = 0;
};

template <class Record>
bool Page_records<Record>::has_value() const {
  return owner_.page() != nullptr;
}

// Turns a page's values into records (defined with the engine, so that table files do not
// compile it).
void materialize_page(const Table_def& table, const Page_text& page, Record_store& rows);

template <class Record>
Record_list<Record>& Page_records<Record>::list() const {
  if (!made_) made_.emplace();
  if (made_from_ != owner_.page_generation()) {
    const Page_text* page = owner_.page();
    if (page)
      materialize_page(table_def_of<Record>(), *page, made_->store());
    else
      made_->store().clear();
    made_from_ = owner_.page_generation();
  }
  return *made_;
}

// The copier of one table: the base, then Rows (absent until a page is loaded, and after Close).
template <class Record>
class Table_copier final : public Table_copier_base {
 public:
  explicit Table_copier(pg::Pool_ptr db)
      : Table_copier_base(table_def_of<Record>(), std::move(db)), Rows(*this) {}
  Table_copier(const Table_copier&) = delete;
  Table_copier& operator=(const Table_copier&) = delete;

  Page_records<Record> Rows;
};

// The table definition behind a copier built by a table's constructor, or nullptr.
inline const Table_def* table_def_of(Pg_copier_interface& copier) {
  auto* table_copier = dynamic_cast<Table_copier_base*>(&copier);
  return table_copier ? &table_copier->table() : nullptr;
}

}  // namespace bc2pg

// ---- The declaration macros. ----
// Inside the record nothing but the fields may be named: a field may carry the record's own
// name (record Retention_period has a field Retention_period), which hides the record's name
// within its braces; the record therefore declares no constructor and no member function.

#define BC2PG_FIELD_MEMBER_(Name, Kind) ::bc2pg::Field_type_t<::bc2pg::Field_kind::Kind> Name;
#define BC2PG_KEY_FIELD_MEMBER_(Name, Kind, Key) BC2PG_FIELD_MEMBER_(Name, Kind)
#define BC2PG_RECORD_OPEN_(Record, table, number, api_name) \
  struct Record {                                           \
    ::std::string Source_uid;
#define BC2PG_IGNORE_TABLE_(Record, table, number, api_name)
#define BC2PG_IGNORE_FIELD_(Name, Kind)
#define BC2PG_IGNORE_KEY_FIELD_(Name, Kind, Key)
#define BC2PG_RECORD_TRAILER_(Record, table, number, api_name)                       \
  static_assert(::std::is_standard_layout_v<Record>);                                \
  template <>                                                                        \
  const ::bc2pg::Table_def& table_def_of<Record>();                                  \
  using Record##_copier = ::bc2pg::Table_copier<Record>;                             \
  extern template class ::bc2pg::Table_copier<Record>;                               \
  /* A new copier of the table; touches no database and cannot fail. */              \
  ::std::unique_ptr<Record##_copier> New_##table##_copier(::bc2pg::pg::Pool_ptr db); \
  /* The same, as the registry holds it. */                                          \
  ::std::unique_ptr<::bc2pg::Pg_copier_interface> registry_new_##table##_copier(::bc2pg::pg::Pool_ptr db);

// The record struct, the copier type and the constructor's declaration.
#define BC2PG_DECLARE_TABLE(X)                                        \
  X(BC2PG_RECORD_OPEN_, BC2PG_FIELD_MEMBER_, BC2PG_KEY_FIELD_MEMBER_) \
  ::bc2pg::Timestamp Created_at;                                      \
  ::std::string Created_by_uid;                                       \
  ::bc2pg::Timestamp Modified_at;                                     \
  ::std::string Modified_by_uid;                                      \
  ::std::string Source_hash;                                          \
  }                                                                   \
  ;                                                                   \
  X(BC2PG_RECORD_TRAILER_, BC2PG_IGNORE_FIELD_, BC2PG_IGNORE_KEY_FIELD_)

#define BC2PG_FIELD_DEF_(Name, Kind) \
  {#Name, ::bc2pg::Field_kind::Kind, nullptr, static_cast<uint32_t>(offsetof(record_type, Name))},
#define BC2PG_KEY_FIELD_DEF_(Name, Kind, Key) \
  {#Name, ::bc2pg::Field_kind::Kind, Key, static_cast<uint32_t>(offsetof(record_type, Name))},
#define BC2PG_DEF_OPEN_(Record, table, number, api_name)            \
  namespace table##_table_ {                                        \
    using record_type = Record;                                     \
    constexpr ::bc2pg::Field_def fields[] = {                       \
      {"Source_uid", ::bc2pg::Field_kind::common_text, "system_id", \
       static_cast<uint32_t>(offsetof(record_type, Source_uid))},
#define BC2PG_DEF_TRAILER_(Record, table, number, api_name)                                                 \
  /* A page's COPY text names its fields by 16-bit indices, the largest marking a record's end. */          \
  static_assert(::std::size(table##_table_::fields) < 0xFFFF);                                              \
  template <>                                                                                               \
  const ::bc2pg::Table_def& table_def_of<Record>() {                                                        \
    static constexpr ::bc2pg::Table_def def{                                                                \
        #Record, #table, api_name, number, table##_table_::fields, sizeof(Record), alignof(Record)};        \
    return def;                                                                                             \
  }                                                                                                         \
  template class ::bc2pg::Table_copier<Record>;                                                             \
  ::std::unique_ptr<Record##_copier> New_##table##_copier(::bc2pg::pg::Pool_ptr db) {                       \
    return ::std::make_unique<Record##_copier>(::std::move(db));                                            \
  }                                                                                                         \
  /* The registry's entry: lets the registry build every table without including its header. */             \
  ::std::unique_ptr<::bc2pg::Pg_copier_interface> registry_new_##table##_copier(::bc2pg::pg::Pool_ptr db) { \
    return New_##table##_copier(::std::move(db));                                                           \
  }

// The field table, the copier's instantiation and the constructor.
#define BC2PG_DEFINE_TABLE(X)                                                      \
  X(BC2PG_DEF_OPEN_, BC2PG_FIELD_DEF_, BC2PG_KEY_FIELD_DEF_){                      \
      "Created_at", ::bc2pg::Field_kind::common_date_time, "system_created_at",    \
      static_cast<uint32_t>(offsetof(record_type, Created_at))},                   \
      {"Created_by_uid", ::bc2pg::Field_kind::common_text, "system_created_by",    \
       static_cast<uint32_t>(offsetof(record_type, Created_by_uid))},              \
      {"Modified_at", ::bc2pg::Field_kind::common_date_time, "system_modified_at", \
       static_cast<uint32_t>(offsetof(record_type, Modified_at))},                 \
      {"Modified_by_uid", ::bc2pg::Field_kind::common_text, "system_modified_by",  \
       static_cast<uint32_t>(offsetof(record_type, Modified_by_uid))},             \
      {"Source_hash", ::bc2pg::Field_kind::common_text, "@odata.etag",             \
       static_cast<uint32_t>(offsetof(record_type, Source_hash))},                 \
  }                                                                                \
  ;                                                                                \
  }                                                                                \
  X(BC2PG_DEF_TRAILER_, BC2PG_IGNORE_FIELD_, BC2PG_IGNORE_KEY_FIELD_)
