/*
 * Builds, destroys and moves records field by field from a Table_def, and keeps a page's records
 * in one aligned buffer that grows as needed. A field's kind picks its C++ type through
 * with_field_type, and that type is placement-constructed, destroyed or move-constructed at the
 * field's offset. Record_store holds count_ live records in capacity_ slots, and slots past count_
 * are raw memory.
 */
#include "copier/table.hpp"

#include <cstring>
#include <new>

#include "copier/table_engine.hpp"
#include "platform/memory.hpp"

namespace bc2pg {

using table_engine::with_field_type;

// ---- Record_store ----

namespace {

// Constructs every field as T(), so optionals start absent and strings start empty.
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

// Move-constructs each field into the new slot and then destroys the source, which leaves the old
// slot as raw memory.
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
    // Destroys this store's records and frees its buffer before taking over the other's; the other
    // keeps its table but holds nothing.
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
  // Destroys the records but keeps the buffer, so the next page reuses it.
  for (size_t i = 0; i < count_; ++i) destroy_record(*table_, at(i));
  count_ = 0;
}

void Record_store::release() {
  clear();
  // The buffer must be freed with the same alignment that reserve allocated it with.
  if (data_) ::operator delete(data_, std::align_val_t(table_->record_align));
  data_ = nullptr;
  capacity_ = 0;
}

void Record_store::reserve(size_t n) {
  // Reserve never shrinks; a larger n allocates exactly n slots and relocates the live records
  // into them.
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
  // Capacity doubles, starting from 16 (16, 32, 64, and so on), so records are relocated only a
  // logarithmic number of times.
  if (count_ == capacity_) reserve(capacity_ ? capacity_ * 2 : 16);
  std::byte* record = at(count_);
  construct_record(*table_, record);
  ++count_;
  return record;
}

}  // namespace bc2pg
