// One record as the tree reader decodes it, by its present values only: one entry per field that
// the record gave a value, in field order, with texts, bytes and points in time in one arena. The
// tree reader (record_decoder.hpp) builds a record here and writes it at once into the page's
// COPY text (Page_text), which is what a page is held as; the values are then emptied for the
// next record, and their memory kept. One thread at a time; move-only.
//
//   entries_:  [f0 v][f3 v][f7 v]     (field index, size, value or offset)
//   arena_:    text bytes, decoded bytes, Timestamps, back to back
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time.hpp"

namespace bc2pg {

class Record_values {
 public:
  struct Entry {
    uint32_t field;  // the field's index in its Table_def
    uint32_t size;   // the bytes in the arena (texts, bytes, points in time); 0 for inline values
    uint64_t value;  // the arena offset, or the bits of a number, an integer or a truth value
  };

  // The record's entries, in field order.
  std::span<const Entry> entries() const { return entries_; }
  // The arena's bytes.
  size_t bytes() const { return arena_.size(); }
  std::string_view bytes(const Entry& e) const { return {arena_.data() + e.value, e.size}; }
  double number(const Entry& e) const { return std::bit_cast<double>(e.value); }
  int64_t integer(const Entry& e) const { return static_cast<int64_t>(e.value); }
  bool boolean(const Entry& e) const { return e.value != 0; }
  Timestamp time(const Entry& e) const {
    Timestamp t;
    std::memcpy(&t, arena_.data() + e.value, sizeof t);
    return t;
  }

  // Empties the record and keeps its memory for the next.
  void clear() {
    entries_.clear();
    arena_.clear();
  }

  // Building: values go to the arena as they are read; the record's entries, sorted by field
  // with only the last of a field kept and absent ones dropped, are set by set_entries.
  uint64_t put_bytes(std::string_view bytes) {
    uint64_t at = arena_.size();
    arena_.append(bytes);
    return at;
  }
  // Drops the arena's bytes from `size` on (put since the arena held `size` bytes).
  void drop_bytes_after(size_t size) { arena_.resize(size); }
  uint64_t put_time(const Timestamp& t) {
    return put_bytes(std::string_view(reinterpret_cast<const char*>(&t), sizeof t));
  }
  // The record's entries become those of `pending` (in any order; a later one of a field
  // replaces an earlier one; an entry whose size is `absent` marks the field absent), which is
  // emptied.
  static constexpr uint32_t absent = UINT32_MAX;
  void set_entries(std::vector<Entry>& pending);

 private:
  std::vector<Entry> entries_;
  std::string arena_;
  // set_entries's memory for a record whose members come out of field order.
  std::vector<uint32_t> last_of_;  // per field given, its last pending entry
  std::vector<uint64_t> given_;    // the fields given, one bit each (all clear between records)
};

}  // namespace bc2pg
