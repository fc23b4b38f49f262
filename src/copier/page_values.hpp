// Decoded records held by their present values only: per record, one entry per field that the page
// gave a value, in field order, with texts, bytes and points in time in one arena. The decoder
// builds each record here and the encoder writes it at once into the page's COPY text
// (Page_text, below), which is what a page is held as. One thread at a time; move-only.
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

// A page as COPY sends it: per record, its fields in COPY's text format, each followed by a tab
// (the load's id and the line's end are added as the page is sent, since the load is opened
// once the page has decoded), and the records' ends. It is also all that the row-by-row fallback
// reads back, except the one thing the text does not keep: a point in time given in an offset
// other than UTC (written in UTC), or one outside what the text form reads back, is kept as it
// came. Built by the page decoder, record by record; one thread at a time; move-only.
//
//   text_:  f0\tf1\t...\tfn\t | f0\tf1\t... | ...
//   ends_:  one past each record's last tab
class Page_text {
 public:
  struct Time {
    uint32_t record;
    uint32_t field;
    Timestamp time;
  };

  size_t size() const { return ends_.size(); }
  // The record's fields, each followed by a tab.
  std::string_view line(size_t i) const {
    size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(begin, ends_[i] - begin);
  }
  // The points in time that the text does not give back as they came, by record and field.
  std::span<const Time> times() const { return times_; }
  size_t bytes() const { return text_.size(); }

  // Empties the page and keeps its memory for the next.
  void clear() {
    text_.clear();
    ends_.clear();
    times_.clear();
  }
  // Room for `records` records of `bytes` bytes in all, taken at once.
  void reserve(size_t records, size_t bytes);

  // Building: the encoder appends a record's fields to text(), notes its points in time with
  // keep_time, then ends it.
  std::string& text() { return text_; }
  void keep_time(uint32_t field, const Timestamp& t) {
    times_.push_back({static_cast<uint32_t>(ends_.size()), field, t});
  }
  void end_record() { ends_.push_back(text_.size()); }

 private:
  std::string text_;
  std::vector<size_t> ends_;
  std::vector<Time> times_;
};

// The memory of the pages that a table's copier holds while it syncs (the page in hand and the
// one decoded ahead), kept by the thread that syncs from table to table: a worker that took its
// pages' memory afresh for every table spent more time faulting it in than decoding. Grown to
// the largest pages the thread has seen; one thread at a time.
struct Page_memory {
  Page_text in_hand;
  Page_text ahead;
};

}  // namespace bc2pg
