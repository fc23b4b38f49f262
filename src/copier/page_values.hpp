// A decoded page held by its present values only: per record, one entry per field that the page
// gave a value, in field order, with texts, bytes and points in time in one arena for the page.
// A page of a wide table with few members per record stays as small as its values, whatever the
// table's width. Built by the page decoder, read by the COPY encoder and, where records with
// named fields are asked for, turned into them. One thread at a time; move-only.
//
//   entries_:  [f0 v][f3 v][f7 v] | [f0 v][f1 v] | ...     (field index, size, value or offset)
//   ends_:     3, 5, ...                                  (one past each record's last entry)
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

class Page_values;

// The memory of the pages that a table's copier holds while it syncs (the page in hand and the
// one decoded ahead), kept by the thread that syncs from table to table: a worker that took its
// pages' memory afresh for every table spent more time faulting it in than decoding. Grown to
// the largest pages the thread has seen; one thread at a time.
struct Page_memory;

class Page_values {
 public:
  struct Entry {
    uint32_t field;  // the field's index in its Table_def
    uint32_t size;   // the bytes in the arena (texts, bytes, points in time); 0 for inline values
    uint64_t value;  // the arena offset, or the bits of a number, an integer or a truth value
  };

  size_t size() const { return ends_.size(); }
  // The page's values and arena bytes, the measure of a page like it.
  size_t values() const { return entries_.size(); }
  size_t bytes() const { return arena_.size(); }
  // The entries of record `i`, in field order.
  std::span<const Entry> record(size_t i) const {
    size_t begin = i == 0 ? 0 : ends_[i - 1];
    return {entries_.data() + begin, ends_[i] - begin};
  }
  std::string_view bytes(const Entry& e) const { return {arena_.data() + e.value, e.size}; }
  double number(const Entry& e) const { return std::bit_cast<double>(e.value); }
  int64_t integer(const Entry& e) const { return static_cast<int64_t>(e.value); }
  bool boolean(const Entry& e) const { return e.value != 0; }
  Timestamp time(const Entry& e) const {
    Timestamp t;
    std::memcpy(&t, arena_.data() + e.value, sizeof t);
    return t;
  }

  // Empties the page and keeps its memory for the next.
  void clear() {
    entries_.clear();
    ends_.clear();
    arena_.clear();
  }
  // Room for a page of `records` records, `values` values and `bytes` bytes of arena, taken at
  // once: grown step by step, a large page would be copied and its fresh memory faulted in
  // several times over.
  void reserve(size_t records, size_t values, size_t bytes);

  // Building: values go to the arena as they are read; each record's entries, sorted by field
  // with only the last of a field kept and absent ones dropped, are added by end_record.
  uint64_t put_bytes(std::string_view bytes) {
    uint64_t at = arena_.size();
    arena_.append(bytes);
    return at;
  }
  uint64_t put_time(const Timestamp& t) {
    return put_bytes(std::string_view(reinterpret_cast<const char*>(&t), sizeof t));
  }
  // Adds the record whose entries are `pending` (in any order; a later one of a field replaces
  // an earlier one; an entry whose size is `absent` marks the field absent).
  static constexpr uint32_t absent = UINT32_MAX;
  void end_record(std::vector<Entry>& pending);

 private:
  std::vector<Entry> entries_;
  std::vector<size_t> ends_;
  std::string arena_;
};

struct Page_memory {
  Page_values in_hand;
  Page_values ahead;
};

}  // namespace bc2pg
